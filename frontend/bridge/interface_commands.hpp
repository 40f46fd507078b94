#pragma once
// The UI layer's draw items as the renderer's commands. The package's icons are painted once
// into an atlas; the texts some icons carry are drawn over their pictures.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/gl_api.hpp"
#include "frontend/image.hpp"
#include "frontend/ui_command_writer.hpp"
#include "platform/ui/draw_list.hpp"
#include "platform/ui/icon.hpp"

namespace frontend::bridge {

class PackageIcons {
 public:
  struct IconText {
    Rect box;  // in the unit box
    glm::vec4 colour;
    std::string text;
  };
  struct Entry {
    glm::vec4 uv;
    std::vector<IconText> texts;
  };

  // The icons must outlive this (the stage's package holds them).
  explicit PackageIcons(const platform::ui::IconSet& icons);

  const Image& atlas() const { return atlas_; }
  const Entry* find(const platform::ui::Icon* icon) const {
    auto it = entries_.find(icon);
    return it == entries_.end() ? nullptr : &it->second;
  }

 private:
  Image atlas_;
  std::unordered_map<const platform::ui::Icon*, Entry> entries_;
};

// Appends the items' commands, moved by `offset` design pixels (world panels are laid out at
// the origin and drawn where their object is). `atlas` is the texture of icons.atlas().
void append_items(UiCommandWriter& out, std::span<const platform::ui::DrawItem> items,
                  const PackageIcons& icons, GLuint atlas, glm::vec2 offset = glm::vec2(0.0f));

}  // namespace frontend::bridge
