#include "ui/layout_requirements.hpp"

#include <gtest/gtest.h>

#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"

namespace {

platform::ui::PackageLoad load(const std::string& root) {
  platform::engine::Log log;
  log.set_stderr_level(platform::engine::LogLevel::off);
  platform::engine::ResourceStore store(root, log);
  return platform::ui::load_package(store, "UI/package");
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(LayoutRequirements, TheRealPackageHasEveryNameTheScreensUse) {
  auto loaded = load(COCOA_ASSETS);
  ASSERT_TRUE(loaded.ok());
  auto errors = check_layout(loaded.package);
  EXPECT_TRUE(errors.empty()) << joined(errors);
}

}  // namespace
