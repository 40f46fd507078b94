#pragma once
// `cocoa-factory check`: loads every asset and reports every problem with its file and place.

#include <string>
#include <vector>

#include "app/options.hpp"

namespace app {

std::vector<std::string> check_assets(const Options& options);
int run_check(const Options& options);

}  // namespace app
