/*
 * Builds the text that the command line prints about itself from one constant table, which also
 * decides what counts as a command. parse_options tests words with is_command and puts
 * command_list in its error lines, while help_text picks one page or lays out the whole table. A
 * row added here is therefore accepted, listed and documented at once, but its options are parsed
 * elsewhere and the pages repeat them by hand, so both must change together. Nothing here keeps
 * state, and each call builds a new string.
 */
#include "app/help.hpp"

#include <array>

namespace app {

namespace {

// One row of the table. The views point at string literals, which live as long as the program, so
// a row can be constexpr and copied freely.
struct CommandHelp {
  // Compared exactly, case included. It must be unique, as the first match wins in help_text, and
  // shorter than 12 characters to leave a gap in the overview's column.
  std::string_view name;
  std::string_view summary;  // one line, for the overview
  std::string_view page;     // usage, what it does, its own options, an example
};

// Raw string: line breaks and indentation are printed as typed. The text starts right after the
// opening parenthesis, so no blank line comes first, and it ends with a newline that help_text
// counts on. A closing parenthesis directly followed by a double quote would end the literal
// early.
constexpr std::string_view kCommonOptions = R"(options of every command:
  --assets DIR        the game's assets (default: those installed with the game)
  --data-dir DIR      the saved game and settings (default: $XDG_DATA_HOME/cocoa-factory,
                      else ~/.local/share/cocoa-factory); the log goes there too when given
  --log-level LEVEL   what the log keeps: info, warning, error or off (default: warning)
  --log-file FILE     the log (default: $XDG_STATE_HOME/cocoa-factory/cocoa-factory.log,
                      else ~/.local/state/cocoa-factory/cocoa-factory.log)
  --scene PATH        the scene to load, in the assets (default: Scenes/factory)
  --dev               the development shortcuts (key A or the HUD's "Dev: new plot": the
                      second planting plot's reveal)
  --version           the game's version
  --help, -h          this help
)";

// The order of the rows is the order shown to the player, in error lines and in the overview
// alike. The size must equal the number of rows: a larger one would add rows with an empty name,
// and then is_command("") would be true and help_text("") would return an empty page instead of
// the overview.
constexpr std::array<CommandHelp, 6> kCommands{{
    {"play", "the game in a window (the default command)",
     R"(usage: cocoa-factory play [--battery] [--quality Q] [--dev] [--script FILE] [--seconds N]
       cocoa-factory play --screenshot FILE [--seconds N] [--dt S] [--quality Q]
                          [--script FILE]

The game in a window. Closing the window saves the game and pays the offline earnings due.
It needs a display; a screenshot run needs none.

  --battery           cap the frame rate at 30 instead of 60 (--quality battery)
  --quality Q         draw at auto, high, low or battery quality, whatever the
                      settings panel keeps (a screenshot run draws Auto's first look)
  --dev               also the developer's overlay: frame times, the chain's counters
  --language LANG     en or zh-Hans for this run, whatever the settings say (default: the
                      one chosen in the settings, else the system's, else English)
  --script FILE       timed actions to play, as for run (cocoa-factory help run)
  --seconds N         quit after N game seconds
  --screenshot FILE   run N game seconds (default 3) at the fixed step, write the last
                      frame to FILE as a PNG and quit: the same picture on every run
  --dt S              the fixed step of a screenshot run, in seconds (default 1/30)

examples:
  cocoa-factory play --battery
  cocoa-factory play --screenshot factory.png --seconds 10
)"},
    {"run", "the game with no window, for a number of game seconds",
     R"(usage: cocoa-factory run --headless --seconds N [--dt S] [--script FILE] [--report FILE]

The game with no window: N game seconds at a fixed step, as fast as the machine goes, then
the quit sequence, which saves the game.

  --headless          no window (required: the window is play)
  --seconds N         the game seconds to run
  --dt S              the fixed step, in seconds (default 1/30, at most 1)
  --script FILE       timed actions, one a line, # starting a comment:
                        2   click 点击进入游戏按钮   press an interface component
                        5   tap   种植区热点        tap a scene object
                        8   key   a                 a key going down
  --report FILE       at the end, a JSON object: seconds, record, controllers, visible,
                      active
  --language LANG     en or zh-Hans for this run (as for play)

example:
  cocoa-factory run --headless --seconds 60 --script actions.txt --report report.json
)"},
    {"check", "validate every asset",
     R"(usage: cocoa-factory check [--assets DIR] [--scene PATH]

Loads every asset (tables, strings, scenes, templates, animations, the interface) and
reports each problem on a line of its own, with its file and place. Exits non-zero when
there is one.

example:
  cocoa-factory check --assets ./assets
)"},
    {"simulate", "an automatic player, for balancing",
     R"(usage: cocoa-factory simulate --hours H [--strategy greedy|idle|casual] [--from RECORD]
                              [--away MINUTES] [--report FILE] [--plot FILE.svg] [--dt S]
                              [--sessions N] [--session-minutes M] [--at HH:MM,...]
                              [--spread MINUTES] [--seed N]

The real game, headless, played by an automatic player for H game hours. The player's own
save is never touched; the log keeps errors only unless --log-level says otherwise.

  --hours H           the game hours to play; for casual, the hours of the clock
  --strategy NAME     greedy (default: claims tasks and boosts, buys what pays back
                      soonest), idle (follows the tutorial, then only collects) or casual
                      (plays as greedy in short sessions, the game closed between them)
  --from RECORD       start from a save file, a preference file or a record's text
  --away MINUTES      close the game for this long, then start it again
  --report FILE       what the player saw, as JSON
  --plot FILE.svg     the money over the hours, as a chart
  --dt S              the fixed step, in seconds (default 0.1, at most 0.15)

casual:
  --sessions N        sessions a day (default 6, spread from 08:00 to 22:00)
  --session-minutes M how long each one lasts (default 5)
  --at HH:MM,...      the times of day they start, on the game's clock (UTC)
  --spread MINUTES    move each start by up to this much, earlier or later (default 0)
  --seed N            of those moves (default 1)

examples:
  cocoa-factory simulate --hours 72 --report sim.json --plot curve.svg
  cocoa-factory simulate --hours 168 --strategy casual --spread 30 --report week.json
)"},
    {"save", "export the saved game to a file or a transfer code, or import one",
     R"(usage: cocoa-factory save export FILE [--data-dir DIR]
       cocoa-factory save code [--data-dir DIR]
       cocoa-factory save import FILE|CODE [--data-dir DIR]

export writes the saved game of the data folder to FILE, with a checksum that tells a damaged
copy; code prints it as a transfer code, a line of text that the game on a phone takes in its
settings (Transfer code). import checks FILE (its checksum and the game in it), or a transfer
code (CF1..., or the link that carries one), and makes it the saved game (not while the game
runs); the save it replaces is kept.

example:
  cocoa-factory save export ~/factory-backup.json
  cocoa-factory save import CF1.ePmPW2m...
)"},
    {"help", "this overview, or a command's options",
     R"(usage: cocoa-factory help [COMMAND]
       cocoa-factory COMMAND --help

The commands, or the options of one command with an example.

example:
  cocoa-factory help simulate
)"},
}};

}  // namespace

std::string version_line() {
  // The std::string comes first because two character pointers cannot be added.
  return std::string("cocoa-factory ") + COCOA_VERSION + "\n";
}

std::string command_list() {
  std::string list;
  for (const auto& command : kCommands) {
    // The separator goes before every name but the first, which gives "play, run, check, simulate,
    // save, help" with no comma left at the end.
    if (!list.empty()) list += ", ";
    list += command.name;
  }
  return list;
}

bool is_command(std::string_view name) {
  for (const auto& command : kCommands)
    if (command.name == name) return true;
  return false;
}

std::string help_text(std::string_view command) {
  std::string text;
  for (const auto& c : kCommands) {
    // An empty or unknown name matches no row, so the loop runs out and the overview below is
    // built.
    if (c.name != command) continue;
    text += c.page;
    // Each page ends with a newline, so this one makes a blank line before the common options. The
    // help command goes without them, since parse_options returns for it before it reads any
    // option.
    if (c.name != "help") text += "\n" + std::string(kCommonOptions);
    return text;
  }
  // The version line brings its own newline, so the description starts on the next line. The two
  // literals side by side are joined into one when compiled.
  text = version_line() + "An idle chocolate-factory game.\n\n"
                          "usage: cocoa-factory [COMMAND] [OPTION...]\n\ncommands:\n";
  for (const auto& c : kCommands) {
    text += "  " + std::string(c.name);
    // Pads the name to 12 columns so that the summaries line up: "play" gets 8 spaces, "simulate"
    // 4. The subtraction is unsigned, so a name over 12 characters would wrap to a huge count and
    // the string constructor would throw.
    text += std::string(12 - c.name.size(), ' ');
    text += std::string(c.summary) + "\n";
  }
  text += "\n" + std::string(kCommonOptions);
  text += "\ncocoa-factory help COMMAND shows a command's own options, with an example.\n";
  return text;
}

}  // namespace app
