#pragma once
// A cocoa tree: two harvests, then bare until it regrows after the growth time technology's
// seconds (复活最大时间 where the table has no value). The three looks each carry an animator
// that the tree switches on and off as a whole; a harvest shows its progress on a bar above
// the tree.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/engine/animator.hpp"
#include "platform/engine/builtin_components.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/game_state.hpp"
#include "platform/engine/handles.hpp"

namespace platform::ui {
class UIPanel;
}

namespace chain {

// The value and maximum of the harvest's progress. The tree keeps its own, so the progress
// is there whether or not a panel shows it.
struct ProgressValue {
  double value = 0;
  double max = 100;
};

}  // namespace chain

class Tree : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<Tree>& d);

  // Harvestable: a harvest is left and nobody holds the tree.
  bool 可采集() const { return 采集次数 > 0 && !占用中; }
  // Counts the changes of any tree's harvests or hold made through these operations, for a
  // search over the trees to tell whether its last answer still stands.
  static std::uint64_t changes() { return changes_(); }

  // Between harvests the tree has nothing to do in a frame.
  void on_first_frame() override {
    Init();
    set_idle(!采集中);
  }
  void on_frame() override;

  // Set-up, and the world reset: full again, free, the looks still.
  void Init();
  // Shows the look of the harvests left; a bare tree starts regrowing.
  void 更新状态();
  void 开始采集();
  void 采集1次();
  void 解除占用() {
    占用中 = false;
    ++changes_();
  }
  void 等待树重生();
  void 采集结束();
  // Seconds from bare to full: what the player bought, read when the tree goes bare.
  float 重生时间() const;
  void duang();
  void 关闭duang();

  platform::engine::ObjectRef 空状态;
  platform::engine::ObjectRef 半状态;
  platform::engine::ObjectRef 满状态;
  platform::engine::ObjectRef duang状态;
  float 复活最大时间 = 300;
  std::int32_t time = 0;
  bool 采集中 = false;
  // The world UI panel above the tree, optional; it is shown while a harvest runs and its
  // root progress bar follows 采树进度条.
  platform::engine::ObjectRef curUIPanel;
  chain::ProgressValue 采树进度条;
  bool 占用中 = false;
  std::int32_t 采集次数 = 2;

 private:
  // Counted per running game (platform/engine/game_state.hpp).
  struct PerGame {
    std::uint64_t changes = 0;
  };
  static std::uint64_t& changes_() { return platform::engine::per_game<PerGame>().changes; }

  void enable_look_animators(bool enabled);
  void set_panel_shown(bool shown);
  void show_progress() const;

  // Looked up once: finding either again on every frame of a harvest costs a walk of the scene.
  platform::engine::Ref<platform::ui::UIPanel> panel_;
  platform::engine::Ref<platform::engine::Camera> camera_;
  // Where the camera was from the bar when it last turned the bar towards it, in this harvest.
  glm::vec3 bar_faced_to_{0};
  bool bar_faced_ = false;
};
