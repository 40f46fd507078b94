/*
 * Loads the strings and the package on the first request, collects what went wrong on the way, and
 * builds a new Stage before each test that derives from the fixture. A recorded problem fails
 * SetUp before the stage exists, and gtest then skips the test body, so test bodies and the
 * accessors use the stage without a check.
 */
#pragma once
// The real UI package and strings file, read once per test program; each test gets a fresh
// stage made from them.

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

struct RealAssets {
  platform::ui::Strings strings;
  platform::ui::Package package;
  platform::ui::Problems problems;

  static const RealAssets& get() {
    static const RealAssets assets = [] {
      RealAssets a;
      platform::engine::Log log;
      log.set_stderr_level(platform::engine::LogLevel::off);
      platform::engine::ResourceStore store(COCOA_ASSETS, log);
      auto xml = store.load_text("Data/语言_英文");
      // A missing file is noted and parsing goes on with empty text, so the problems of the
      // package are gathered in the same run.
      if (!xml) a.problems.push_back({"Data/语言_英文", "", "missing"});
      a.strings = platform::ui::Strings::parse(xml.value_or(""), "Data/语言_英文.xml", a.problems);
      auto load = platform::ui::load_package(store, "UI/package", &a.strings);
      a.problems.insert(a.problems.end(), load.problems.begin(), load.problems.end());
      a.package = load.package;
      return a;
    }();
    return assets;
  }
};

class RealPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    const RealAssets& assets = RealAssets::get();
    ASSERT_TRUE(assets.problems.empty()) << problems_text(assets.problems);
    package_ = assets.package;
    stage_ = std::make_unique<platform::ui::Stage>(package_, assets.strings);
  }

  platform::ui::Component& main() { return stage_->main_view(); }
  // The main view must have a controller named c2, as the result is dereferenced unchecked.
  platform::ui::Controller& c2() { return *main().controller("c2"); }
  template <class T = platform::ui::Component>
  T* get(std::string_view name) {
    platform::ui::Component* c = main().child(name);
    return c ? c->as<T>() : nullptr;
  }

  platform::ui::Package package_;
  std::unique_ptr<platform::ui::Stage> stage_;
};

}  // namespace ui_test
