/*
 * Hands the arguments to run_cli and exits with its code.
 */
#include "app/cli.hpp"

int main(int argc, char** argv) {
  return app::run_cli(argc, argv);
}
