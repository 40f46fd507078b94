#pragma once
// The bridge between the engine and the UI layer. A scene object shows a view of the package
// through a UIPanel: the screen itself (main) or its own copy of a named view, such as the bar
// that floats above a tree being harvested. The stage is the engine's UI service and moves on
// once per frame.

#include <memory>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/ui/stage.hpp"

namespace platform::engine {
class Engine;
}

namespace platform::ui {

class UIPanel : public engine::Component {
 public:
  static void declare(engine::Declaration<UIPanel>& d);

  // The view's name in the package; unused for the main view.
  std::string view;
  // The stage's main view (the screen) instead of a copy of `view`.
  bool main = false;

  // The view's root component; nullptr before creation, or when there is no stage or no
  // such view (logged once, at creation).
  ui::Component* root() const { return root_; }
  template <class T>
  T* root_as() const {
    return root_ ? root_->as<T>() : nullptr;
  }

  void on_created() override;
  void on_destroyed() override;

 private:
  ui::Component* root_ = nullptr;
  Stage* stage_ = nullptr;  // the stage that made a copied view, to give it back
};

// Makes the stage the engine's UI for the rest of the engine's life: it is provided as the
// service Stage, advanced once per frame by a frame hook (which keeps it), and UIPanel is
// registered.
void install_stage(engine::Engine& engine, std::shared_ptr<Stage> stage);

}  // namespace platform::ui
