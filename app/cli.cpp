/*
 * Turns the argument list into one command and its exit code. The parser's outcomes are taken in
 * order: text asked for goes to stdout with 0, a bad line to stderr with 2, and a set of options
 * goes on to its command. An empty assets folder is filled in from the binary's place first, so
 * the commands get one that is set.
 */
#include "app/cli.hpp"

#include <cstdio>

#include "app/check.hpp"
#include "app/help.hpp"
#include "app/locations.hpp"
#include "app/options.hpp"
#include "app/play.hpp"
#include "app/save.hpp"
#include "app/session.hpp"
#include "app/simulate.hpp"

namespace app {

int run_cli(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = parse_options(args);
  if (parsed.version) {
    std::fputs(version_line().c_str(), stdout);
    return 0;
  }
  if (parsed.help) {
    std::fputs(help_text(parsed.command).c_str(), stdout);
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "cocoa-factory: %s (see: cocoa-factory help%s%s)\n",
                 parsed.error.c_str(), parsed.command.empty() ? "" : " ",
                 parsed.command.c_str());
    return 2;
  }
  Options& options = *parsed.options;
  if (options.assets.empty()) {
    const auto self = executable_path();
    const auto found = find_assets(self);
    if (!found) {
      std::string looked;
      for (const auto& candidate : asset_candidates(self))
        looked += (looked.empty() ? "" : " and ") + candidate.string();
      std::fprintf(stderr, "cocoa-factory: no assets found beside the game (looked in %s); "
                   "give --assets DIR\n", looked.empty() ? "no folder" : looked.c_str());
      return 1;
    }
    options.assets = *found;
  }
  if (options.command == "check") return run_check(options);
  if (options.command == "run") return run_headless(options);
  if (options.command == "save") return run_save(options);
  if (options.command == "simulate") return run_simulate(options);
  // What is left is play, named or by default; help was answered above and never gets here.
  return run_play(options);
}

}  // namespace app
