#pragma once
// The command line: a command and its options, parsed without side effects.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/log.hpp"

namespace app {

// How the casual player of `simulate` plays: a few short sessions a day, the game closed between
// them. Times of day are on the game's clock (UTC).
struct CasualPlan {
  int sessions = 6;       // a day
  double minutes = 5;     // each
  std::vector<double> at;  // minutes after midnight; empty: spread evenly over the waking day
  double spread_minutes = 0;  // each start moved by up to this much, earlier or later
  std::uint32_t seed = 1;     // of those moves

  // The times of day of the sessions, in minutes after midnight, earliest first.
  std::vector<double> times_of_day() const;
};

// A time of day in minutes after midnight as "HH:MM", to the nearest minute.
std::string time_of_day_text(double minutes);

struct Options {
  std::string command = "play";  // play, run, check, simulate, save (help never runs)
  std::string save_action;       // save: export, import or code
  std::filesystem::path save_file;  // export's and import's FILE, or import's transfer code
  std::filesystem::path assets;  // empty: the binary's own (app/locations.hpp)
  std::filesystem::path data_dir;
  std::optional<std::filesystem::path> log_file;
  platform::engine::LogLevel log_level = platform::engine::LogLevel::warning;
  bool headless = false;
  double seconds = 0;
  double dt = 1.0 / 30.0;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> report;
  std::string scene = "Scenes/factory";
  bool dev = false;
  // play and run: the language of this run ("en", "zh-Hans"), over the one the settings keep.
  std::optional<std::string> language;
  // play: cap the frame rate at 30 to spare a battery (the quality setting "battery").
  bool battery = false;
  // play: the drawing's quality ("auto", "high", "low" or "battery") in place of the one the
  // settings panel keeps, which it leaves as it is.
  std::optional<std::string> quality;
  // play: run --seconds of game time at the fixed --dt, write the last frame here, then quit.
  std::optional<std::filesystem::path> screenshot;
  // simulate: game hours to play, how the automatic player plays, the record to start from,
  // minutes of a closed game before it starts again, and the chart of the curve.
  double hours = 0;
  std::string strategy = "greedy";  // greedy, idle or casual
  std::optional<std::filesystem::path> from;
  std::optional<double> away_minutes;
  std::optional<std::filesystem::path> plot;
  CasualPlan casual;
};

// The frame time of a simulation unless --dt says otherwise.
inline constexpr double kSimulateDt = 0.1;

// A run of more frames is refused: at a thousand frames a second it would last thirty years.
inline constexpr double kMostFrames = 1e12;
// The frames of a run of `seconds` game seconds at a fixed `dt`, the last one partial.
long long fixed_frames(double seconds, double dt);

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // one line, when options is empty
  // The command named on the line ("" when none was), for help and error lines.
  std::string command;
  // Asked for: the help of `command` (the overview when "") or the version. Nothing runs.
  bool help = false;
  bool version = false;
};

ParseResult parse_options(const std::vector<std::string>& args);

}  // namespace app
