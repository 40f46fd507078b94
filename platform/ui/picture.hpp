#pragma once
// Pictures: an image shows a fixed icon of the package; a loader shows the icon its url names
// (the game points it at a button's icon at run time).

#include "platform/ui/component.hpp"

namespace platform::ui {

class Image : public Component {
 public:
  static constexpr Kind kind_of = Kind::image;

  Image() : Component(Kind::image) {}

  const std::string& icon() const { return icon_; }
  void set_icon(std::string icon) { icon_ = std::move(icon); }

 private:
  std::string icon_;
};

class Loader : public Component {
 public:
  static constexpr Kind kind_of = Kind::loader;

  Loader() : Component(Kind::loader) {}

  const std::string& url() const { return url_; }
  void set_url(std::string url) { url_ = std::move(url); }

 private:
  std::string url_;
};

}  // namespace platform::ui
