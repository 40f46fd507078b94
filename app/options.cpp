#include "app/options.hpp"

#include <fmt/format.h>

#include <cmath>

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
      if (!value(v) || (v != "greedy" && v != "idle"))
        return fail("--strategy needs greedy or idle" + (v.empty() ? "" : ", got \"" + v + "\""));
      o.strategy = v;
      simulate_only.push_back(a);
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
