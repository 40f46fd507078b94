// The command line: every option, and one clear line for every bad argument.

#include "app/options.hpp"

#include <gtest/gtest.h>

#include "app/help.hpp"
#include "app/locations.hpp"

namespace {

// Each call passes the arguments without the program's name. A successful parse fills options;
// otherwise options is empty, and error, help or version tells why, so the tests assert on options
// before they read through it.
app::ParseResult parse(std::vector<std::string> args) {
  return app::parse_options(args);
}

TEST(Options, ReadsEveryOption) {
  auto r = parse({"run", "--headless", "--seconds", "10", "--dt", "0.05", "--script", "s.txt",
                  "--assets", "A", "--data-dir", "D", "--log-level", "info", "--report", "r.json",
                  "--dev"});
  ASSERT_TRUE(r.options) << r.error;
  const auto& o = *r.options;
  EXPECT_EQ(o.command, "run");
  EXPECT_TRUE(o.headless);
  EXPECT_DOUBLE_EQ(o.seconds, 10);
  EXPECT_DOUBLE_EQ(o.dt, 0.05);
  EXPECT_EQ(o.script, std::filesystem::path("s.txt"));
  EXPECT_EQ(o.assets, std::filesystem::path("A"));
  EXPECT_EQ(o.data_dir, std::filesystem::path("D"));
  // No --log-file is given, so the log follows --data-dir: D puts it at D/cocoa-factory.log.
  // Without --data-dir it goes to the state folder instead, as the test of the defaults shows.
  EXPECT_EQ(o.log_file, std::filesystem::path("D") / "cocoa-factory.log");
  EXPECT_EQ(o.log_level, platform::engine::LogLevel::info);
  EXPECT_TRUE(o.dev);
  // The language stays empty when it is not asked for, which keeps "not given" apart from a chosen
  // one.
  EXPECT_FALSE(o.language);
  EXPECT_EQ(parse({"play", "--language", "zh-Hans"}).options->language, "zh-Hans");
}

TEST(Options, SimulateReadsItsOptionsAndLeavesTheDataFolderAlone) {
  auto r = parse({"simulate", "--hours", "2.5", "--strategy", "idle", "--from", "rec.json",
                  "--away", "30", "--plot", "curve.svg", "--report", "r.json"});
  ASSERT_TRUE(r.options) << r.error;
  const auto& o = *r.options;
  EXPECT_DOUBLE_EQ(o.hours, 2.5);
  EXPECT_EQ(o.strategy, "idle");
  EXPECT_EQ(o.from, std::filesystem::path("rec.json"));
  EXPECT_EQ(o.away_minutes, 30);
  EXPECT_EQ(o.plot, std::filesystem::path("curve.svg"));
  EXPECT_FALSE(o.log_file) << "no log in the player's data folder unless asked";
  // Simulate has defaults of its own: its frame time is kSimulateDt, and it logs errors only,
  // where play starts at warnings.
  EXPECT_DOUBLE_EQ(o.dt, app::kSimulateDt);
  EXPECT_EQ(o.log_level, platform::engine::LogLevel::error);
  // Given outright, the frame time and the log level replace simulate's defaults, while the
  // strategy left out here becomes greedy.
  auto defaults = parse({"simulate", "--hours", "1", "--dt", "0.05", "--log-level", "info"});
  ASSERT_TRUE(defaults.options) << defaults.error;
  EXPECT_EQ(defaults.options->strategy, "greedy");
  EXPECT_DOUBLE_EQ(defaults.options->dt, 0.05);
  EXPECT_EQ(defaults.options->log_level, platform::engine::LogLevel::info);
}

TEST(Options, TheCasualPlayerTakesItsSessionsTheirLengthTimesAndSpread) {
  auto r = parse({"simulate", "--hours", "168", "--strategy", "casual", "--at", "7:30,12:00,21:45",
                  "--session-minutes", "8", "--spread", "20", "--seed", "7"});
  ASSERT_TRUE(r.options) << r.error;
  const app::CasualPlan& plan = r.options->casual;
  EXPECT_EQ(plan.sessions, 3) << "as many as --at gives";
  // Times of day are minutes after midnight: 7:30 is 7 * 60 + 30 = 450, 12:00 is 720 and 21:45 is
  // 21 * 60 + 45 = 1305.
  EXPECT_EQ(plan.times_of_day(), (std::vector<double>{450, 720, 1305}));
  EXPECT_DOUBLE_EQ(plan.minutes, 8);
  EXPECT_DOUBLE_EQ(plan.spread_minutes, 20);
  EXPECT_EQ(plan.seed, 7u);

  // Without --at, the sessions are spread evenly over the waking day.
  struct Case {
    std::vector<std::string> args;
    std::vector<double> times;
  };
  // The waking day runs from 480 (08:00) to 1320 (22:00), with a session at both ends. The gap is
  // the 840 minutes between them divided by one less than the sessions: 840 / 5 = 168 for the
  // default six, 840 / 2 = 420 for three. A single session has no gap to divide and stays at 480.
  for (const Case& c : {Case{{}, {480, 648, 816, 984, 1152, 1320}},
                        Case{{"--sessions", "1"}, {480}},
                        Case{{"--sessions", "3"}, {480, 900, 1320}}}) {
    std::vector<std::string> args = {"simulate", "--hours", "24", "--strategy", "casual"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto parsed = parse(args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    // The times are compared exactly, which works because every expected value is a whole number
    // of minutes, and a double holds those without rounding.
    EXPECT_EQ(parsed.options->casual.times_of_day(), c.times);
    EXPECT_DOUBLE_EQ(parsed.options->casual.minutes, 5);
    EXPECT_DOUBLE_EQ(parsed.options->casual.spread_minutes, 0);
  }
}

TEST(Options, DefaultsToPlayWithTheUsersDataFolder) {
  auto r = parse({});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->command, "play");
  // The expected folders come from the same functions the parser is meant to use, so the test
  // holds whatever HOME and the XDG variables are on the machine that runs it.
  EXPECT_EQ(r.options->data_dir, app::default_data_dir());
  EXPECT_EQ(r.options->log_file, app::default_state_dir() / "cocoa-factory.log");
  EXPECT_EQ(r.options->log_level, platform::engine::LogLevel::warning);
  EXPECT_DOUBLE_EQ(r.options->dt, 1.0 / 30.0);
}

TEST(Options, SaveTakesItsActionAndFileBeforeTheOptions) {
  // The action and the file are read by position, right after the command, and the options follow
  // them. The space in the name needs no quoting, since no shell splits these arguments.
  auto r = parse({"save", "import", "my save.json", "--data-dir", "d"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->command, "save");
  EXPECT_EQ(r.options->save_action, "import");
  EXPECT_EQ(r.options->save_file, "my save.json");
  EXPECT_EQ(r.options->data_dir, "d");
  // The transfer code takes no file: it is printed.
  r = parse({"save", "code", "--data-dir", "d"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->save_action, "code");
  EXPECT_EQ(r.options->data_dir, "d");
}

TEST(Options, PlayTakesTheWindowsOptions) {
  auto r = parse({"play", "--battery", "--screenshot", "shot.png", "--dt", "0.02"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_TRUE(r.options->battery);
  EXPECT_EQ(r.options->screenshot, std::filesystem::path("shot.png"));
  EXPECT_DOUBLE_EQ(r.options->seconds, 3) << "a screenshot after three seconds unless told";
  EXPECT_DOUBLE_EQ(r.options->dt, 0.02);
  // The quality is empty unless asked for, as the language is, so the caller can tell that the
  // player chose none.
  EXPECT_FALSE(r.options->quality);
  // An explicit --seconds wins over the three seconds that --screenshot brings.
  auto later = parse({"play", "--screenshot", "shot.png", "--seconds", "10", "--quality", "low"});
  ASSERT_TRUE(later.options);
  EXPECT_DOUBLE_EQ(later.options->seconds, 10);
  EXPECT_EQ(later.options->quality, "low");
  EXPECT_FALSE(parse({}).options->battery);
}

TEST(Options, HelpAndVersionAreAskedOfAnyCommandAndRunNothing) {
  struct Case {
    std::vector<std::string> args;
    // Just one of the two is true in each row. The options stay empty in both cases, so a caller
    // that starts a command only when it has options starts nothing here.
    bool help, version;
    std::string command;  // whose help
  };
  // A request for help also wins over a mistake that stands before it: in "run --seconds x -h" the
  // x is no number, yet the result is run's help and no error. The command is kept for --version
  // too, and is empty when none was named.
  const Case cases[] = {
      {{"--help"}, true, false, ""},
      {{"-h"}, true, false, ""},
      {{"help"}, true, false, ""},
      {{"help", "simulate"}, true, false, "simulate"},
      {{"run", "--help"}, true, false, "run"},
      // Before what the command itself needs: save's file, run's --headless.
      {{"save", "--help"}, true, false, "save"},
      {{"run", "--seconds", "x", "-h"}, true, false, "run"},
      {{"--version"}, false, true, ""},
      {{"save", "export", "--version"}, false, true, "save"},
      {{"simulate", "--version"}, false, true, "simulate"},
  };
  for (const auto& c : cases) {
    auto r = parse(c.args);
    EXPECT_FALSE(r.options) << c.args.front();
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.help, c.help) << c.args.front();
    EXPECT_EQ(r.version, c.version) << c.args.front();
    EXPECT_EQ(r.command, c.command);
  }
}

TEST(Options, EveryCommandHasAPageWithItsUsageAndAnExample) {
  for (const std::string command : {"play", "run", "check", "simulate", "save", "help"}) {
    const std::string page = app::help_text(command);
    // Searching backwards from position 0 can match only at the very start, so this asks that the
    // page begins with its usage line.
    EXPECT_EQ(page.rfind("usage: cocoa-factory " + command, 0), 0u) << page;
    EXPECT_NE(page.find("example"), std::string::npos) << command;
    // The line break and the two spaces ask for an indented line with the command typed out. The
    // usage line at the top of the page cannot satisfy this, as no line break comes before it.
    EXPECT_NE(page.find("\n  cocoa-factory " + command), std::string::npos) << command;
  }
  // An empty name gives the overview of the commands. Each must stand at the start of an indented
  // line with a space after it, so a mention inside a sentence or a longer word does not count.
  const std::string overview = app::help_text("");
  for (const std::string command : {"play", "run", "check", "simulate", "save"})
    EXPECT_NE(overview.find("\n  " + command + " "), std::string::npos) << command;
}

TEST(Options, RejectsBadArgumentsWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    // The whole message is compared, so a change of wording in the parser, or a new name in one of
    // its lists of choices, must be made here as well.
    std::string error;
  };
  // Some rows rest on arithmetic. A session that ends just as the next begins counts as an
  // overlap: 30 minutes from 08:00 reach 08:30, and 20 minutes from 23:50 reach 00:10 of the next
  // day. With 48 sessions the gap is 840 / 47, about 17.9 minutes, which is told as 08:18 and is
  // shorter than the 30 minutes asked for. One hour at 1e-12 s makes 3.6e15 frames, above the
  // limit of 1e12, and 1e9 s at 1e-300 s is more than a double can hold.
  const Case cases[] = {
      {{"fly"}, "unknown command \"fly\" (play, run, check, simulate, save, help)"},
      {{"help", "fly"}, "help: unknown command \"fly\" (play, run, check, simulate, save, help)"},
      {{"help", "run", "check"}, "help takes one COMMAND, got \"check\""},
      {{"run", "--seconds", "5"}, "run needs --headless (the window is \"play\")"},
      {{"run", "--headless"}, "run needs --seconds N"},
      {{"run", "--headless", "--seconds", "1", "--language", "fr"},
       "--language needs en or zh-Hans, got \"fr\""},
      {{"play", "--language"}, "--language needs en or zh-Hans"},
      {{"simulate", "--hours", "1", "--language", "en"}, "--language belongs to play and run"},
      {{"run", "--headless", "--seconds", "abc"}, "--seconds needs a positive number, got \"abc\""},
      {{"run", "--headless", "--seconds", "-3"}, "--seconds needs a positive number, got \"-3\""},
      {{"run", "--headless", "--seconds"}, "--seconds needs a number"},
      {{"run", "--headless", "--seconds", "5", "--dt", "2"},
       "--dt must be at most 1 second, got \"2\""},
      {{"--log-level", "loud"}, "--log-level needs info, warning, error or off, got \"loud\""},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"save"}, "save needs export FILE, import FILE|CODE or code"},
      {{"save", "load", "a.json"}, "save needs export FILE, import FILE|CODE or code"},
      {{"save", "import"}, "save import needs a FILE or a CODE"},
      {{"save", "export", "--data-dir", "d"}, "save export needs a FILE"},
      {{"run", "--headless", "--seconds", "1", "--screenshot", "a.png"},
       "--screenshot belongs to play"},
      {{"play", "--screenshot"}, "--screenshot needs a value"},
      {{"play", "--quality", "ultra"}, "--quality needs auto, high, low or battery, got \"ultra\""},
      {{"run", "--headless", "--seconds", "1", "--quality", "low"}, "--quality belongs to play"},
      {{"simulate"}, "simulate needs --hours H"},
      {{"simulate", "--hours", "0"}, "--hours needs a positive number, got \"0\""},
      {{"simulate", "--hours", "1", "--strategy"}, "--strategy needs greedy, idle or casual"},
      {{"simulate", "--hours", "1", "--sessions", "3"},
       "--sessions belongs to simulate --strategy casual"},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--away", "30"},
       "the casual player is away between its sessions: no --away"},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--sessions", "0"},
       "--sessions needs a whole number from 1 to 48, got \"0\""},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--sessions", "2.5"},
       "--sessions needs a whole number from 1 to 48, got \"2.5\""},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--seed", "-1"},
       "--seed needs a whole number from 0 to 4294967295, got \"-1\""},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--session-minutes", "0"},
       "--session-minutes needs minutes above 0 and up to 720, got \"0\""},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--spread", "-5"},
       "--spread needs minutes from 0 to 720, got \"-5\""},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--at", "12:00,08:00"},
       "--at needs up to 48 times of day in order, as 08:00,12:30, got \"12:00,08:00\""},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--at", "24:00"},
       "--at needs up to 48 times of day in order, as 08:00,12:30, got \"24:00\""},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--at", "8:5"},
       "--at needs up to 48 times of day in order, as 08:00,12:30, got \"8:5\""},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--at", "08:00,"},
       "--at needs up to 48 times of day in order, as 08:00,12:30, got \"08:00,\""},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--at", "08:00,12:00", "--sessions",
        "3"},
       "--sessions 3 and the 2 times of --at disagree"},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--at", "08:00,08:30",
        "--session-minutes", "30"},
       "sessions of 30 minutes at 08:00 and 08:30 overlap"},
      // The last of a day and the first of the next.
      {{"simulate", "--hours", "1", "--strategy", "casual", "--at", "00:10,23:50",
        "--session-minutes", "20"},
       "sessions of 20 minutes at 23:50 and 00:10 overlap"},
      {{"simulate", "--hours", "1", "--strategy", "casual", "--sessions", "48",
        "--session-minutes", "30"},
       "sessions of 30 minutes at 08:00 and 08:18 overlap"},
      {{"simulate", "--hours", "1", "--seconds", "5"},
       "simulate counts its time in --hours, not --seconds"},
      {{"simulate", "--hours", "1", "--script", "s.txt"},
       "simulate plays by itself and takes no --script"},
      {{"check", "--away", "5"}, "--away belongs to simulate"},
      {{"simulate", "--hours", "1", "--dt", "0.5"},
       "simulate needs --dt of at most 0.15 s (its taps on the map last one frame)"},
      // Each in range, but together endless.
      {{"run", "--headless", "--seconds", "1e9", "--dt", "1e-300"},
       "--seconds 1000000000 at --dt 1e-300 makes more than 1e+12 frames"},
      {{"play", "--screenshot", "a.png", "--dt", "4.9e-324"},
       "--seconds 3 at --dt 5e-324 makes more than 1e+12 frames"},
      {{"simulate", "--hours", "1", "--dt", "1e-12"},
       "--hours 1 at --dt 1e-12 makes more than 1e+12 frames"},
      // An option is never the value of the one before it.
      {{"run", "--headless", "--seconds", "1", "--data-dir", "--dev"}, "--data-dir needs a value"},
      {{"run", "--headless", "--script", "--seconds", "1"}, "--script needs a value"},
      {{"run", "--headless", "--seconds", "--dt", "0.1"}, "--seconds needs a number"},
      {{"--log-level", "--dev"}, "--log-level needs info, warning, error or off"},
      // Nothing a command writes goes over the files of the saved game.
      {{"run", "--headless", "--seconds", "1", "--data-dir", "d", "--report", "d/prefs.json"},
       "--report d/prefs.json is a file of the saved game in d; write elsewhere"},
      {{"save", "export", "./d/../d/prefs.json.bak", "--data-dir", "d"},
       "save export ./d/../d/prefs.json.bak is a file of the saved game in d; write elsewhere"},
      {{"simulate", "--hours", "1", "--data-dir", "d/", "--plot", "d/cocoa-factory.lock"},
       "--plot d/cocoa-factory.lock is a file of the saved game in d/; write elsewhere"},
      {{"play", "--data-dir", "d", "--log-file", "d/prefs.json"},
       "--log-file d/prefs.json is a file of the saved game in d; write elsewhere"},
  };
  // The rows also fix how a value is told from an option. A number with a single dash, such as -3,
  // is taken as the value and then refused for its range, while a word with two dashes means that
  // the value is missing. A path to the saved game is recognised however it is spelled:
  // ./d/../d/prefs.json.bak is the backup in d, though the message repeats it as typed.
  for (const auto& c : cases) {
    auto r = parse(c.args);
    // An error never comes with options, so nothing can run on arguments that were understood only
    // in part.
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.error, c.error);
    // The message is printed as a single line, and the tests that run the binary count on that.
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace
