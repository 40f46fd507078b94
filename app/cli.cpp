#include "app/cli.hpp"

#include <cstdio>

#include "app/check.hpp"
#include "app/options.hpp"
#include "app/play.hpp"
#include "app/save.hpp"
#include "app/session.hpp"
#include "app/simulate.hpp"

namespace app {

int run_cli(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = parse_options(args);
  if (parsed.help) {
    std::fputs(usage().c_str(), stdout);
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "cocoa-factory: %s\n", parsed.error.c_str());
    std::fputs(usage().c_str(), stderr);
    return 2;
  }
  const Options& options = *parsed.options;
  if (options.command == "check") return run_check(options);
  if (options.command == "run") return run_headless(options);
  if (options.command == "save") return run_save(options);
  if (options.command == "simulate") return run_simulate(options);
  return run_play(options);
}

}  // namespace app
