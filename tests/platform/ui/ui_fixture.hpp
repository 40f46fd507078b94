#pragma once
// The real UI package and strings file, loaded once per test into a fresh stage.

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "platform/ui/package.hpp"
#include "platform/ui/stage.hpp"

namespace ui_test {

inline std::string problems_text(const platform::ui::Problems& problems) {
  std::string out;
  for (const auto& p : problems) out += p.text() + "\n";
  return out;
}

class RealPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.set_stderr_level(platform::engine::LogLevel::off);
    platform::engine::ResourceStore store(COCOA_ASSETS, log_);
    platform::ui::Problems problems;
    auto xml = store.load_text("Data/语言_英文");
    ASSERT_TRUE(xml);
    strings_ = platform::ui::Strings::parse(*xml, "Data/语言_英文.xml", problems);
    auto load = platform::ui::load_package(store, "UI/package", &strings_);
    problems.insert(problems.end(), load.problems.begin(), load.problems.end());
    ASSERT_TRUE(problems.empty()) << problems_text(problems);
    package_ = load.package;
    stage_ = std::make_unique<platform::ui::Stage>(package_, strings_);
  }

  platform::ui::Component& main() { return stage_->main_view(); }
  platform::ui::Controller& c2() { return *main().controller("c2"); }
  template <class T = platform::ui::Component>
  T* get(std::string_view name) {
    platform::ui::Component* c = main().child(name);
    return c ? c->as<T>() : nullptr;
  }

  platform::engine::Log log_;
  platform::ui::Strings strings_;
  platform::ui::Package package_;
  std::unique_ptr<platform::ui::Stage> stage_;
};

}  // namespace ui_test
