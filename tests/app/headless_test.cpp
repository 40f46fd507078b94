// The command as a user runs it: a headless run on a small scene ends cleanly and writes its log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/app/run_binary.hpp"

namespace fs = std::filesystem;
using test::run_binary;

namespace {

// Tests that inspect stored files pass dir_ as --data-dir, so a second run given the same folder
// finds what the first one left.
class Headless : public ::testing::Test {
 protected:
  // Absent at first: the run makes it.
  test::TestFolder dir_{"cocoa-headless", test::FolderStart::absent};
};

TEST_F(Headless, RunsAndEndsCleanly) {
  auto r =
      run_binary("run --headless --seconds 2 --assets " COCOA_TEST_FIXTURES "/demo --data-dir " +
                 dir_.string());
  EXPECT_EQ(r.code, 0) << r.output;
  // The folder did not exist before, so this also shows that the run created it.
  EXPECT_TRUE(fs::exists(dir_ / "cocoa-factory.log"));
}

TEST_F(Headless, ScriptErrorsAreLoggedAndTheRunGoesOn) {
  // An ofstream creates no directories, so without this the script would never be written.
  fs::create_directories(dir_);
  // One line for each outcome: a valid tap, a tap on an object that is not there, and text that
  // does not parse. Both times fall within the 2 seconds, so the second tap comes due before the
  // run ends.
  std::ofstream(dir_ / "s.txt") << "0.5 tap Shed\n1 tap Nothing\nnonsense\n";
  auto r = run_binary("run --headless --seconds 2 --script " + (dir_ / "s.txt").string() +
                      " --assets " COCOA_TEST_FIXTURES "/demo --data-dir " + dir_.string());
  EXPECT_EQ(r.code, 0) << r.output;
  // Script errors carry the file name and a line number counted from 1.
  EXPECT_NE(r.output.find("s.txt:2: no active scene object \"Nothing\" to tap"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("s.txt:3: expected"), std::string::npos) << r.output;
}

TEST_F(Headless, BadArgumentsExitNonZeroWithOneLine) {
  auto r = run_binary("run --headless --seconds nope");
  EXPECT_EQ(r.code, 2);
  // The whole output is compared, so a single extra line, such as a log message, fails the test.
  EXPECT_EQ(r.output,
            "cocoa-factory: --seconds needs a positive number, got \"nope\" "
            "(see: cocoa-factory help run)\n");
}

TEST_F(Headless, HelpAndTheVersionAreWrittenToStdoutAndRunNothing) {
  const auto help = run_binary("run --help --data-dir " + dir_.string());
  EXPECT_EQ(help.code, 0);
  // rfind with position 0 can match only at the very start, which makes this a "starts with" test.
  EXPECT_EQ(help.output.rfind("usage: cocoa-factory run --headless", 0), 0u) << help.output;
  EXPECT_EQ(run_binary("help save").output, run_binary("save --help").output);
  const auto version = run_binary("check --version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.output, "cocoa-factory " COCOA_VERSION "\n");
  // This means something only because the fixture leaves the folder absent, and because the help
  // command above was given it as --data-dir.
  EXPECT_FALSE(fs::exists(dir_)) << "help touched the data folder";
}

TEST_F(Headless, StartsThePublisherSdkAndLogsIn) {
  // The lines sought below are logged at info level, which the console does not show by default.
  auto r = run_binary("run --headless --seconds 5 --log-level info --data-dir " + dir_.string());
  ASSERT_EQ(r.code, 0) << r.output;
  auto init = r.output.find("***SDK初始化开始***");
  auto login = r.output.find("***2.开始登录***");
  auto done = r.output.find("***登录 结束***");
  // These must be ASSERTs: npos is the largest size_t, so a missing later line would still pass
  // the "less than" checks below.
  ASSERT_NE(init, std::string::npos) << r.output;
  ASSERT_NE(login, std::string::npos) << r.output;
  ASSERT_NE(done, std::string::npos) << r.output;
  // The order follows ThirdSDK: its first frame asks for Init, the successful answer to Init asks
  // for Login, and the answer to Login writes the last line.
  EXPECT_LT(init, login);
  EXPECT_LT(login, done);
}

// Whether a record was stored is an error line of the log that asks nothing of the player: a
// normal start says nothing on the console unless it is asked for information.
TEST_F(Headless, RecordIsStoredAndReadBackByTheNextRunQuietlyOnTheConsole) {
  auto first = run_binary("run --headless --seconds 10 --data-dir " + dir_.string());
  ASSERT_EQ(first.code, 0) << first.output;
  // The console stays empty although the log file checked next holds an error line.
  EXPECT_EQ(first.output, "");
  EXPECT_NE(test::file_text(dir_ / "cocoa-factory.log").find(" error 不存在qiaokeli\n"),
            std::string::npos);
  EXPECT_NE(test::file_text(dir_ / "prefs.json").find("moppnlgd"), std::string::npos);

  auto second =
      run_binary("run --headless --seconds 2 --log-level info --data-dir " + dir_.string());
  ASSERT_EQ(second.code, 0) << second.output;
  // "不存在qiaokeli" contains "存在qiaokeli", so the " error " in front is what keeps the first run's
  // message from matching here.
  EXPECT_NE(second.output.find(" error 存在qiaokeli\n"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("不存在qiaokeli"), std::string::npos);
  const std::string log = test::file_text(dir_ / "cocoa-factory.log");
  EXPECT_NE(log.find(" error 存在qiaokeli\n"), std::string::npos) << log;
}

TEST_F(Headless, CheckPassesOnTheShippedAssets) {
  auto r = run_binary("check");
  EXPECT_EQ(r.code, 0) << r.output;
}

TEST_F(Headless, CheckReportsProblemsAndExitsNonZero) {
  auto bad = run_binary("check --assets " COCOA_TEST_FIXTURES "/engine --scene Scenes/syntax");
  EXPECT_EQ(bad.code, 1) << bad.output;
  EXPECT_NE(bad.output.find("Scenes/syntax: line 3"), std::string::npos) << bad.output;
}

// A file the command line names that cannot be used is one line saying why, never a read
// that waits or a write reported as done.
TEST_F(Headless, FilesThatCannotBeUsedSayWhy) {
  // The name holds a space, hence the single quotes around it in the cases below. The call also
  // creates dir_ itself, while "none" is never made, so a report inside it has no parent folder.
  fs::create_directories(dir_ / "a folder");
  const std::string demo =
      " --assets " COCOA_TEST_FIXTURES "/demo --data-dir " + (dir_ / "d").string();
  struct Case {
    std::string args;
    int code;
    const char* says;
  };
  // A script that cannot be read exits with 2, like a bad argument; a report that cannot be
  // written exits with 1.
  const Case cases[] = {
      {"run --headless --seconds 1 --script '" + (dir_ / "a folder").string() + "'", 2,
       "a directory, not a regular file"},
      {"run --headless --seconds 1 --report " + (dir_ / "none" / "r.json").string(), 1,
       "No such file or directory"},
      {"run --headless --seconds 1 --report '" + (dir_ / "a folder").string() + "'", 1,
       "it is a directory; the game writes a regular file or a new name"},
  };
  for (const auto& c : cases) {
    auto r = run_binary(c.args + demo);
    EXPECT_EQ(r.code, c.code) << c.args << ": " << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
    // "Success" is the system's text for error number 0, so finding it would mean a failure was
    // reported without its real cause.
    EXPECT_EQ(r.output.find("Success"), std::string::npos) << r.output;
  }
}

}  // namespace
