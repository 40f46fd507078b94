// The engine's side of the interface: panels on scene objects and the stage as a service.

#include "platform/ui/ui_panel.hpp"

#include "platform/engine/engine.hpp"
#include "platform/ui/progress_bar.hpp"
#include "platform/ui/transition.hpp"
#include "ui_fixture.hpp"

namespace {

namespace engine = platform::engine;
namespace ui = platform::ui;

class UIPanelTest : public ui_test::RealPackage {
 protected:
  void SetUp() override {
    RealPackage::SetUp();
    engine_.log().set_stderr_level(engine::LogLevel::off);
    engine_.log().set_capture(engine::LogLevel::error);
    // The raw pointer is taken first, because stage_ gives up the stage in the move on the next
    // line.
    stage = stage_.get();
    ui::install_stage(engine_, std::move(stage_));
  }

  // view and main are filled in between create_unplaced and place, so the panel already has both
  // when its object enters the scene. UIPanel must be registered by then, since the result of find
  // is dereferenced unchecked.
  ui::UIPanel* panel(std::string_view view, bool main) {
    auto* object = engine_.scene().create_unplaced("panel", nullptr, true);
    auto* p = static_cast<ui::UIPanel*>(object->add_component(*engine_.registry().find("UIPanel")));
    p->view = std::string(view);
    p->main = main;
    engine_.scene().place(*object);
    return p;
  }

  engine::Engine engine_{engine::EngineConfig{COCOA_ASSETS, {}, "test"}};
  ui::Stage* stage = nullptr;
};

TEST_F(UIPanelTest, StageIsTheEnginesServiceAndMovesOnEachFrame) {
  EXPECT_EQ(engine_.service<ui::Stage>(), stage);
  auto* transition = stage->main_view().transition("文字动效");
  transition->play();
  // One step hands the stage its 0.25 s, so a transition started at 0 then stands at that time.
  engine_.step(0.25f);
  EXPECT_FLOAT_EQ(transition->time(), 0.25f);
}

TEST_F(UIPanelTest, MainPanelIsTheScreenAndOthersGetTheirOwnCopy) {
  EXPECT_EQ(panel("", true)->root(), &stage->main_view());
  auto* first = panel("采树进度条", false);
  auto* second = panel("采树进度条", false);
  ASSERT_NE(first->root_as<ui::ProgressBar>(), nullptr);
  EXPECT_NE(first->root(), second->root());

  // Destroying one panel's object must leave the other panel's view alone.
  engine_.scene().destroy_immediate(first->object());
  EXPECT_NE(second->root(), nullptr);
}

TEST_F(UIPanelTest, ViewThePackageLacksIsOneErrorAndNoRoot) {
  auto* p = panel("没有", false);
  EXPECT_EQ(p->root(), nullptr);
  EXPECT_TRUE(
      engine_.log().captured_contains("/panel: UIPanel: the UI package has no view \"没有\""));
}

// Runs outside the fixture, whose SetUp would install a stage. The type is therefore registered by
// hand, and the panel answers with a null root and a log line that names the object's path.
TEST(UIPanelWithoutStage, ReportsTheMissingStage) {
  engine::Engine e(engine::EngineConfig{COCOA_ASSETS, {}, "test"});
  e.log().set_stderr_level(engine::LogLevel::off);
  e.log().set_capture(engine::LogLevel::error);
  e.registry().add<ui::UIPanel>("UIPanel");
  auto* object = e.scene().create("panel");
  EXPECT_EQ(object->add<ui::UIPanel>()->root(), nullptr);
  EXPECT_TRUE(e.log().captured_contains("/panel: UIPanel without an interface stage"));
}

}  // namespace
