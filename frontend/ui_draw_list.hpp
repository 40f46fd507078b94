#pragma once
// What the interface draws in one frame: a flat list of commands in design pixels (origin at
// the top-left of the 750 x 1624 portrait, y down), drawn in order, later over earlier.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <variant>
#include <vector>

#include "frontend/gl_api.hpp"
#include "frontend/icons.hpp"
#include "frontend/text_layout.hpp"

namespace frontend {

struct Rect {
  glm::vec2 position{0.0f};  // top-left
  glm::vec2 size{0.0f};
};

struct FillRect {
  Rect rect;
  glm::vec4 colour{1.0f};
};

// A rounded panel or button: optional vertical gradient, border and soft drop shadow. An
// ellipse panel fills the ellipse inside its rectangle and ignores the radius.
struct Panel {
  Rect rect;
  bool ellipse = false;
  glm::vec4 fill{1.0f};
  glm::vec4 fill_bottom{-1.0f};  // negative alpha: same as fill
  float radius = 16.0f;
  float border_width = 0.0f;
  glm::vec4 border_colour{0.0f, 0.0f, 0.0f, 1.0f};
  float shadow_blur = 0.0f;  // 0: no shadow
  glm::vec2 shadow_offset{0.0f, 6.0f};
  glm::vec4 shadow_colour{0.0f, 0.0f, 0.0f, 0.35f};
};

struct TextRun {
  Rect box;  // aligned within; wraps at its width when `wrap`
  std::string text;
  float size = 32.0f;
  glm::vec4 colour{1.0f};
  Align align = Align::start;
  Align vertical_align = Align::start;
  bool bold = false;
  bool wrap = false;
  float outline = 0.0f;  // in parts of the text size, up to about 0.1
  glm::vec4 outline_colour{0.0f, 0.0f, 0.0f, 1.0f};
};

struct ImageQuad {
  Rect rect;
  GLuint texture = 0;  // premultiplied RGBA
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 tint{1.0f};
};

struct IconQuad {
  Rect rect;
  Icon icon = Icon::circle;
  glm::vec4 tint{1.0f};   // white keeps the icon's own colours
  float rotation = 0.0f;  // radians, clockwise on screen
};

// Clips what follows to a rectangle (within any clip already in force) until its PopClip.
struct PushClip {
  Rect rect;
};
struct PopClip {};

using UiCommand = std::variant<FillRect, Panel, TextRun, ImageQuad, IconQuad, PushClip, PopClip>;
using UiDrawList = std::vector<UiCommand>;

}  // namespace frontend
