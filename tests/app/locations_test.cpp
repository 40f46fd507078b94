// Where the game looks for its assets and keeps the player's files.

#include "app/locations.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/app/run_binary.hpp"

namespace fs = std::filesystem;

namespace {

// Sets (or unsets, for nullopt) an environment variable while it lives.
class ScopedVariable {
 public:
  // The old value is copied into old_ before setenv runs, since the pointer that getenv returns
  // may not survive the change. Only the pointer to the name is kept, so the name must outlive the
  // object, as a string literal does.
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  // A variable that was absent before is removed again, not left empty, so the tests that run
  // later in this process find the environment as it was.
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Locations, AssetsBesideTheBinaryComeBeforeTheInstalledOnes) {
  const test::TestFolder root("cocoa-locations");
  // The binary is a path only and is never created: the lookup works from where it would lie.
  const fs::path binary = root / "bin" / "cocoa-factory";
  EXPECT_EQ(app::find_assets(binary), std::nullopt);
  fs::create_directories(root / "share" / "cocoa-factory" / "Data");
  EXPECT_EQ(app::find_assets(binary), root / "share" / "cocoa-factory");
  fs::create_directories(root / "bin" / "assets");
  EXPECT_EQ(app::find_assets(binary), root / "share" / "cocoa-factory")
      << "a folder without the tables holds no assets";
  fs::create_directories(root / "bin" / "assets" / "Data");
  EXPECT_EQ(app::find_assets(binary), root / "bin" / "assets");
  EXPECT_TRUE(app::asset_candidates({}).empty()) << "no binary, nothing beside it";
}

TEST(Locations, TheFoldersFollowTheXdgVariablesAndFallBackToTheHome) {
  // Fixes the home folder, so the expected paths below can be written out in full.
  const ScopedVariable home("HOME", "/home/player");
  struct Case {
    std::optional<std::string> xdg;
    fs::path data, state;
  };
  const Case cases[] = {
      {std::nullopt, "/home/player/.local/share/cocoa-factory",
       "/home/player/.local/state/cocoa-factory"},
      {"/xdg", "/xdg/cocoa-factory", "/xdg/cocoa-factory"},
      {"", "/home/player/.local/share/cocoa-factory", "/home/player/.local/state/cocoa-factory"},
      // The XDG rules: a relative value is ignored.
      {"relative", "/home/player/.local/share/cocoa-factory",
       "/home/player/.local/state/cocoa-factory"},
  };
  for (const auto& c : cases) {
    // Both variables get the same value, which is why "/xdg" leads to one folder for data and
    // state. They are put back at the end of each round.
    const ScopedVariable data("XDG_DATA_HOME", c.xdg), state("XDG_STATE_HOME", c.xdg);
    EXPECT_EQ(app::default_data_dir(), c.data) << c.xdg.value_or("(unset)");
    EXPECT_EQ(app::default_state_dir(), c.state) << c.xdg.value_or("(unset)");
  }
}

}  // namespace
