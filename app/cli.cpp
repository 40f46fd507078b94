#include "app/cli.hpp"

#include <cstdio>

namespace app {

int run_cli(int, char**) {
  std::fprintf(stderr, "cocoa-factory: no command is available yet\n");
  return 2;
}

}  // namespace app
