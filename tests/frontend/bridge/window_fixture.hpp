#pragma once
// A small scene (a shed that records its pointer events, a chimney, a sign with a bar floating
// over it, a hidden object, the music object and a camera on its rig) and a small interface
// package, in one engine.

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

#include "frontend/bridge/scene_snapshot.hpp"
#include "frontend/picking.hpp"
#include "platform/engine/builtin_components.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/package.hpp"
#include "platform/ui/stage.hpp"
#include "platform/ui/ui_panel.hpp"

namespace window_test {

// Writes down the pointer events that reach its object.
class Probe : public platform::engine::Component {
 public:
  void on_pointer_down(const platform::engine::PointerEvent&) override { events.push_back("down"); }
  void on_pointer_up(const platform::engine::PointerEvent&) override { events.push_back("up"); }
  void on_drag_start(const platform::engine::PointerEvent&) override {
    events.push_back("drag start");
  }
  void on_drag(const platform::engine::PointerEvent&) override { events.push_back("drag"); }
  void on_click(const platform::engine::PointerEvent&) override { events.push_back("click"); }
  std::vector<std::string> events;
};

class WindowScene : public ::testing::Test {
 protected:
  static constexpr const char* fixture = COCOA_TEST_FIXTURES "/window";

  void SetUp() override {
    engine_ = std::make_unique<platform::engine::Engine>(
        platform::engine::EngineConfig{fixture, "", "test"});
    engine_->log().set_stderr_level(platform::engine::LogLevel::off);
    engine_->log().set_capture(platform::engine::LogLevel::warning);
    engine_->registry().add<Probe>("Probe");
    auto load = platform::ui::load_package(engine_->resources());
    ASSERT_TRUE(load.ok()) << load.problems.front().text();
    stage_ = std::make_shared<platform::ui::Stage>(load.package);
    platform::ui::install_stage(*engine_, stage_);
    ASSERT_TRUE(engine_->load_scene("Scenes/factory").ok());
    engine_->step(1.0f / 30);
  }

  platform::engine::SceneObject& object(std::string_view path) {
    auto* o = engine_->scene().find_path(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  Probe& shed() { return *object("/Shed").get<Probe>(); }
  // A floor laid over the ground: a plane of `size` (x, z) turned `yaw` degrees.
  void add_floor(std::string name, glm::vec3 position, glm::vec2 size, float yaw = 0.0f) {
    auto* floor = engine_->scene().create(std::move(name));
    floor->set_position(position);
    floor->set_rotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    auto* shape = floor->add<platform::engine::Shape>();
    shape->kind = "plane";
    shape->size = {size.x, 1.0f, size.y};
  }

  // Where a world point is drawn in a framebuffer of `drawable` pixels.
  static glm::vec2 on_screen(const frontend::SceneView& view, glm::vec3 world, glm::vec2 drawable) {
    return glm::vec2(frontend::screen_point(view.camera, world, drawable));
  }

  std::unique_ptr<platform::engine::Engine> engine_;
  std::shared_ptr<platform::ui::Stage> stage_;
};

}  // namespace window_test
