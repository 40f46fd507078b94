#pragma once

namespace app {

// The command line of cocoa-factory; returns the process exit code.
int run_cli(int argc, char** argv);

}  // namespace app
