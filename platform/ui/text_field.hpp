#pragma once
// A text field. A text with a text id takes its words from the strings file.

#include "platform/ui/component.hpp"

namespace platform::ui {

class TextField : public Component {
 public:
  static constexpr Kind kind_of = Kind::text;

  TextField() : Component(Kind::text) {}

  const std::string& text() const override { return text_; }
  void set_text(std::string text) override { text_ = std::move(text); }

  const std::string& text_id() const { return text_id_; }
  void set_text_id(std::string id) { text_id_ = std::move(id); }

 private:
  std::string text_;
  std::string text_id_;
};

}  // namespace platform::ui
