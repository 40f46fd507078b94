#include "app/options.hpp"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "app/help.hpp"
#include "app/locations.hpp"
#include "frontend/quality.hpp"
#include "platform/text/number_text.hpp"
#include "scenery/area_hot_spot.hpp"
#include "world/languages.hpp"

namespace app {

namespace fs = std::filesystem;
using platform::text::parse_number;

namespace {

// The waking day over which a casual player's sessions are spread unless --at places them.
constexpr double kWakingFrom = 8 * 60, kWakingTo = 22 * 60;
constexpr int kMostSessions = 48;

// "HH:MM" or "H:MM", a time of day.
std::optional<double> parse_clock(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3)
    return std::nullopt;
  int hours = 0, minutes = 0;
  for (char c : text.substr(0, colon)) {
    if (c < '0' || c > '9') return std::nullopt;
    hours = hours * 10 + (c - '0');
  }
  for (char c : text.substr(colon + 1)) {
    if (c < '0' || c > '9') return std::nullopt;
    minutes = minutes * 10 + (c - '0');
  }
  if (hours > 23 || minutes > 59) return std::nullopt;
  return hours * 60.0 + minutes;
}

// "08:00,12:30,...": times of day, each later than the one before.
std::optional<std::vector<double>> parse_clock_list(std::string_view text) {
  std::vector<double> times;
  while (true) {
    const auto comma = text.find(',');
    const auto time = parse_clock(text.substr(0, comma));
    if (!time || (!times.empty() && *time <= times.back())) return std::nullopt;
    times.push_back(*time);
    if (comma == std::string_view::npos) return times;
    text.remove_prefix(comma + 1);
  }
}

// One line when two sessions of the plan would overlap, the last of a day and the first of the
// next included.
std::string overlap_of(const CasualPlan& plan) {
  const std::vector<double> times = plan.times_of_day();
  for (std::size_t i = 0; i < times.size(); ++i) {
    const double next = i + 1 < times.size() ? times[i + 1] : times.front() + 24 * 60;
    if (next - times[i] <= plan.minutes)
      return fmt::format("sessions of {:g} minutes at {} and {} overlap", plan.minutes,
                         time_of_day_text(times[i]), time_of_day_text(next));
  }
  return "";
}

// The preference file, its backup, temporary and set-aside copies and the folder's lock: a
// whole file written over one of them would replace the saved game.
bool is_save_file_of(const fs::path& file, const fs::path& data_dir) {
  std::error_code ec;
  const auto folder_of = [&](const fs::path& path) {
    return fs::weakly_canonical(fs::absolute(path, ec), ec).parent_path();
  };
  if (folder_of(file) != folder_of(data_dir / "x")) return false;
  const std::string name = file.filename().string();
  return name.starts_with("prefs.json") || name == "cocoa-factory.lock";
}

// "en or zh-Hans"
std::string language_list() {
  std::string list;
  const auto all = world::languages();
  for (std::size_t i = 0; i < all.size(); ++i)
    list += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + std::string(all[i].code);
  return list;
}

}  // namespace

std::string time_of_day_text(double minutes) {
  const auto m = static_cast<long long>(std::floor(minutes + 0.5));
  return fmt::format("{:02}:{:02}", m / 60 % 24, m % 60);
}

std::vector<double> CasualPlan::times_of_day() const {
  if (!at.empty()) return at;
  std::vector<double> times;
  for (int i = 0; i < sessions; ++i)
    times.push_back(sessions == 1 ? kWakingFrom
                                  : std::round(kWakingFrom + i * (kWakingTo - kWakingFrom) /
                                                                 (sessions - 1)));
  return times;
}

long long fixed_frames(double seconds, double dt) {
  return static_cast<long long>(std::ceil(seconds / dt - 1e-9));
}

ParseResult parse_options(const std::vector<std::string>& args) {
  ParseResult result;
  Options o;
  o.data_dir = default_data_dir();
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  std::size_t i = 0;
  if (i < args.size() && !args[i].starts_with("-")) {
    o.command = args[i++];
    if (!is_command(o.command))
      return fail("unknown command \"" + o.command + "\" (" + command_list() + ")");
    result.command = o.command;
  }
  if (o.command == "help") {
    result.help = true;
    result.command.clear();
    if (i < args.size() && !args[i].starts_with("-")) {
      result.command = args[i++];
      if (!is_command(result.command))
        return fail("help: unknown command \"" + result.command + "\" (" + command_list() + ")");
    }
    if (i < args.size()) return fail("help takes one COMMAND, got \"" + args[i] + "\"");
    return result;
  }
  // Asked anywhere on the line, help and the version win over what else is there (a save
  // command without its file, for one).
  for (std::size_t j = i; j < args.size(); ++j) {
    if (args[j] == "--help" || args[j] == "-h") result.help = true;
    if (args[j] == "--version") result.version = true;
  }
  if (result.help || result.version) return result;
  if (o.command == "save") {
    if (i >= args.size() || (args[i] != "export" && args[i] != "import" && args[i] != "code"))
      return fail("save needs export FILE, import FILE|CODE or code");
    o.save_action = args[i++];
    if (o.save_action != "code") {
      if (i >= args.size() || args[i].empty() || args[i].starts_with("-"))
        return fail("save " + o.save_action +
                    (o.save_action == "import" ? " needs a FILE or a CODE" : " needs a FILE"));
      o.save_file = args[i++];
    }
  }
  bool seconds_given = false;
  bool data_dir_given = false;
  bool hours_given = false;
  bool log_level_given = false;
  bool dt_given = false;
  std::vector<std::string> simulate_only;
  std::vector<std::string> casual_only;
  bool sessions_given = false;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The next argument, unless it is the next option (a value never starts with "--").
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--dev") {
      o.dev = true;
    } else if (a == "--battery") {
      o.battery = true;
    } else if (a == "--hours" || a == "--away") {
      if (!value(v)) return fail(a + " needs a number");
      double n = 0;
      // A year of play is far more than any balance question needs.
      if (!parse_number(v, n) || !(n > 0) || n > 24 * 366 * (a == "--away" ? 60 : 1))
        return fail(a + " needs a positive number, got \"" + v + "\"");
      if (a == "--hours") {
        o.hours = n;
        hours_given = true;
      } else {
        o.away_minutes = n;
      }
      simulate_only.push_back(a);
    } else if (a == "--strategy") {
      if (!value(v) || (v != "greedy" && v != "idle" && v != "casual"))
        return fail("--strategy needs greedy, idle or casual" +
                    (v.empty() ? "" : ", got \"" + v + "\""));
      o.strategy = v;
      simulate_only.push_back(a);
    } else if (a == "--sessions" || a == "--seed") {
      const bool sessions = a == "--sessions";
      const double most = sessions ? kMostSessions : 4294967295.0;
      double n = 0;
      if (!value(v) || !parse_number(v, n) || n != std::floor(n) || n < (sessions ? 1 : 0) ||
          n > most)
        return fail(fmt::format("{} needs a whole number from {} to {:.0f}{}", a, sessions ? 1 : 0,
                                most, v.empty() ? "" : ", got \"" + v + "\""));
      if (sessions) {
        o.casual.sessions = static_cast<int>(n);
        sessions_given = true;
      } else {
        o.casual.seed = static_cast<std::uint32_t>(n);
      }
      casual_only.push_back(a);
    } else if (a == "--session-minutes" || a == "--spread") {
      const bool length = a == "--session-minutes";
      double n = 0;
      // A session of a whole day is no session; a spread of half a day moves a start anywhere.
      if (!value(v) || !parse_number(v, n) || (length ? !(n > 0) : !(n >= 0)) || n > 12 * 60)
        return fail(a + (length ? " needs minutes above 0 and up to 720"
                                : " needs minutes from 0 to 720") +
                    (v.empty() ? "" : ", got \"" + v + "\""));
      (length ? o.casual.minutes : o.casual.spread_minutes) = n;
      casual_only.push_back(a);
    } else if (a == "--at") {
      std::optional<std::vector<double>> times;
      if (value(v)) times = parse_clock_list(v);
      if (!times || times->size() > kMostSessions)
        return fail("--at needs up to 48 times of day in order, as 08:00,12:30" +
                    (v.empty() ? "" : std::string(", got \"") + v + "\""));
      o.casual.at = std::move(*times);
      casual_only.push_back(a);
    } else if (a == "--seconds" || a == "--dt") {
      if (!value(v)) return fail(a + " needs a number");
      double n = 0;
      if (!parse_number(v, n) || !(n > 0) || n > 1e9)
        return fail(a + " needs a positive number, got \"" + v + "\"");
      (a == "--seconds" ? o.seconds : o.dt) = n;
      if (a == "--seconds") seconds_given = true;
      if (a == "--dt") dt_given = true;
      if (a == "--dt" && n > 1) return fail("--dt must be at most 1 second, got \"" + v + "\"");
    } else if (a == "--assets" || a == "--data-dir" || a == "--log-file" || a == "--script" ||
               a == "--report" || a == "--scene" || a == "--screenshot" || a == "--from" ||
               a == "--plot" || a == "--quality") {
      if (!value(v) || v.empty()) return fail(a + " needs a value");
      if (a == "--assets") o.assets = v;
      if (a == "--data-dir") {
        o.data_dir = v;
        data_dir_given = true;
      }
      if (a == "--log-file") o.log_file = fs::path(v);
      if (a == "--script") o.script = fs::path(v);
      if (a == "--report") o.report = fs::path(v);
      if (a == "--scene") o.scene = v;
      if (a == "--screenshot") o.screenshot = fs::path(v);
      if (a == "--from") o.from = fs::path(v);
      if (a == "--plot") o.plot = fs::path(v);
      if (a == "--quality" && !frontend::parse_quality_setting(v))
        return fail("--quality needs auto, high, low or battery, got \"" + v + "\"");
      if (a == "--quality") o.quality = v;
      if (a == "--from" || a == "--plot") simulate_only.push_back(a);
    } else if (a == "--language") {
      if (!value(v) || !world::find_language(v))
        return fail("--language needs " + language_list() +
                    (v.empty() ? "" : ", got \"" + v + "\""));
      o.language = v;
    } else if (a == "--log-level") {
      if (!value(v)) return fail("--log-level needs info, warning, error or off");
      auto level = platform::engine::parse_log_level(v);
      if (!level) return fail("--log-level needs info, warning, error or off, got \"" + v + "\"");
      o.log_level = *level;
      log_level_given = true;
    } else {
      return fail("unknown option \"" + a + "\"");
    }
  }
  if (o.command == "run") {
    if (!o.headless) return fail("run needs --headless (the window is \"play\")");
    if (!seconds_given) return fail("run needs --seconds N");
  }
  if (o.screenshot && o.command != "play") return fail("--screenshot belongs to play");
  if (o.quality && o.command != "play") return fail("--quality belongs to play");
  if (o.language && o.command != "play" && o.command != "run")
    return fail("--language belongs to play and run");
  if (o.command != "simulate" && !simulate_only.empty())
    return fail(simulate_only.front() + " belongs to simulate");
  if (o.strategy != "casual" && !casual_only.empty())
    return fail(casual_only.front() + " belongs to simulate --strategy casual");
  if (o.strategy == "casual") {
    if (o.away_minutes) return fail("the casual player is away between its sessions: no --away");
    if (!o.casual.at.empty()) {
      if (sessions_given && o.casual.sessions != static_cast<int>(o.casual.at.size()))
        return fail(fmt::format("--sessions {} and the {} times of --at disagree",
                                o.casual.sessions, o.casual.at.size()));
      o.casual.sessions = static_cast<int>(o.casual.at.size());
    }
    if (std::string overlap = overlap_of(o.casual); !overlap.empty()) return fail(overlap);
  }
  if (o.command == "simulate") {
    if (!hours_given) return fail("simulate needs --hours H");
    if (seconds_given) return fail("simulate counts its time in --hours, not --seconds");
    if (o.script) return fail("simulate plays by itself and takes no --script");
    // The game's own warnings would drown the progress line.
    if (!log_level_given) o.log_level = platform::engine::LogLevel::error;
    // Days of play at a tenth of a second a frame; the chain runs the same at it (a map tap
    // still lasts one frame, well within a hot spot's tap).
    if (!dt_given) o.dt = kSimulateDt;
    // A tap on a map hot spot lasts one frame, and counts only up to the hot spot's limit.
    if (o.dt > static_cast<double>(功能区域::kTapSeconds))
      return fail("simulate needs --dt of at most 0.15 s (its taps on the map last one frame)");
  }
  if (o.screenshot && !seconds_given) o.seconds = 3;
  // Checked as a ratio: each is in range, but a tiny --dt makes the count of frames endless.
  const double run_seconds = o.command == "simulate" ? o.hours * 3600 : o.seconds;
  if (!(run_seconds / o.dt <= kMostFrames))
    return fail(fmt::format("{} at --dt {} makes more than {:g} frames",
                            o.command == "simulate" ? fmt::format("--hours {}", o.hours)
                                                    : fmt::format("--seconds {}", o.seconds),
                            o.dt, kMostFrames));
  // The log lives in the state folder, apart from the save, but a data folder named on the
  // command line keeps its run's log with it. A simulation writes no log unless asked.
  const bool log_given = o.log_file.has_value();
  if (!o.log_file && o.command != "simulate")
    o.log_file = (data_dir_given ? o.data_dir : default_state_dir()) / "cocoa-factory.log";
  // What a command writes never goes over the files the game keeps its save in.
  const std::optional<fs::path> export_file =
      o.save_action == "export" ? std::optional(o.save_file) : std::nullopt;
  const std::pair<const char*, const std::optional<fs::path>*> outputs[] = {
      {"--report", &o.report},         {"--plot", &o.plot},
      {"--screenshot", &o.screenshot}, {"--log-file", log_given ? &o.log_file : nullptr},
      {"save export", &export_file},
  };
  for (const auto& [option, file] : outputs) {
    if (!file || !*file || !is_save_file_of(**file, o.data_dir)) continue;
    return fail(fmt::format("{} {} is a file of the saved game in {}; write elsewhere", option,
                            (*file)->string(), o.data_dir.string()));
  }
  result.options = std::move(o);
  return result;
}

}  // namespace app
