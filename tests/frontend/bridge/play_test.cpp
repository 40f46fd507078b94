// `cocoa-factory play` as a player starts it, in SDL's offscreen window: a screenshot run, and
// a window closed by the system, which must end through the game's quit sequence.

#include <gtest/gtest.h>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/image.hpp"
#include "tests/support/files.hpp"

extern char** environ;

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

class Play : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window's drivers leak at exit, which is none of the game's doing.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  }

  // Starts the program with its stderr on a pipe.
  pid_t start(std::vector<std::string> args) {
    args.insert(args.begin(), COCOA_BINARY);
    args.insert(args.end(), {"--data-dir", dir_.string(), "--log-level", "info"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipe_ends[2];
    EXPECT_EQ(::pipe(pipe_ends), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    pid_t pid = 0;
    EXPECT_EQ(::posix_spawn(&pid, COCOA_BINARY, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    output_ = ::fdopen(pipe_ends[0], "r");
    return pid;
  }
  // Reads the program's stderr up to the end, or up to a line holding `until`.
  std::string read(const std::string& until = {}) {
    std::string text;
    char line[4096];
    while (std::fgets(line, sizeof line, output_)) {
      text += line;
      if (!until.empty() && std::string(line).find(until) != std::string::npos) break;
    }
    return text;
  }
  int finish(pid_t pid) {
    std::fclose(output_);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The data folder: the program makes it.
  test::TestFolder dir_{"cocoa-play", test::FolderStart::absent};
  FILE* output_ = nullptr;
};

TEST_F(Play, AScreenshotRunWritesTheLastFrameAndEndsCleanly) {
  const fs::path shot = dir_ / "shot.png";
  const pid_t pid = start({"play", "--assets", COCOA_TEST_FIXTURES "/demo", "--screenshot",
                           shot.string(), "--seconds", "0.5"});
  const std::string output = read();
  ASSERT_EQ(finish(pid), 0) << output;
  const frontend::Image image = frontend::read_png(shot);
  EXPECT_EQ(image.width, 450);
  EXPECT_EQ(image.height, 975);
  // The ground, the shed and its shadow: not one flat colour.
  EXPECT_GT(frontend::count_differing_pixels(image, frontend::Image(450, 975), 30), 100000u);
}

TEST_F(Play, TheDeveloperOverlayIsInThePictureOnlyWithDev) {
  const auto shot = [&](bool dev) {
    const fs::path file = dir_ / (dev ? "dev.png" : "plain.png");
    std::vector<std::string> args = {"play",         "--assets",    COCOA_TEST_FIXTURES "/demo",
                                     "--screenshot", file.string(), "--seconds",
                                     "0.5"};
    if (dev) args.push_back("--dev");
    const pid_t pid = start(args);
    const std::string output = read();
    EXPECT_EQ(finish(pid), 0) << output;
    return frontend::read_png(file);
  };
  const frontend::Image plain = shot(false), again = shot(false), dev = shot(true);
  EXPECT_EQ(frontend::count_differing_pixels(plain, again, 0), 0u) << "a player's run is exact";
  // The overlay's window in the top left; the rest of the picture is the same.
  EXPECT_GT(frontend::count_differing_pixels(plain, dev, 8), 450u * 975u / 20);
  EXPECT_EQ(plain.pixel(440, 960), dev.pixel(440, 960));
}

TEST_F(Play, AScreenshotThatCannotBeWrittenFailsTheRun) {
  const pid_t pid = start({"play", "--assets", COCOA_TEST_FIXTURES "/demo", "--screenshot",
                           (dir_ / "no such folder" / "shot.png").string(), "--seconds", "0.1"});
  const std::string output = read();
  EXPECT_EQ(finish(pid), 1);
  EXPECT_THAT(output, HasSubstr("shot.png"));
}

TEST_F(Play, ClosingTheWindowRunsTheQuitSequence) {
  // SDL turns the system's request to end the program into the window's quit event.
  const pid_t pid = start({"play"});
  const std::string started = read("drawing with");
  ASSERT_THAT(started, HasSubstr("drawing with"));
  ::kill(pid, SIGTERM);
  const std::string output = read();
  EXPECT_EQ(finish(pid), 0) << started << output;
  const std::string exit_save = "退出游戏保存数据";
  const auto first = output.find(exit_save);
  ASSERT_NE(first, std::string::npos) << output;
  EXPECT_EQ(output.find(exit_save, first + 1), std::string::npos) << "the exit save told twice";
  EXPECT_TRUE(fs::exists(dir_ / "prefs.json"));
}

// The variables that name a display, unset while it lives and restored after.
class NoDisplay {
 public:
  NoDisplay() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
  }
  ~NoDisplay() {
    for (const auto& [name, value] : saved_)
      if (value) ::setenv(name, value->c_str(), 1);
  }

 private:
  static constexpr const char* kNames[] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(Play, WithoutADisplayOnlyAScreenshotRunStarts) {
  const NoDisplay no_display;
  pid_t pid = start({"play"});
  std::string output = read();
  EXPECT_EQ(finish(pid), 1);
  EXPECT_THAT(output, HasSubstr("no display"));
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json")) << "the game ran unseen";

  const fs::path shot = dir_ / "shot.png";
  pid = start({"play", "--assets", COCOA_TEST_FIXTURES "/demo", "--screenshot", shot.string(),
               "--seconds", "0.2"});
  output = read();
  EXPECT_EQ(finish(pid), 0) << output;
  EXPECT_EQ(frontend::read_png(shot).width, 450);
}

}  // namespace
