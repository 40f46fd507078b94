#pragma once
// The curve of a simulation as an SVG picture: money and income a minute over the hours (of
// play, or of the clock for a player who comes and goes), on a logarithmic scale (the amounts
// grow by orders of magnitude).

#include <string>
#include <string_view>
#include <vector>

#include "app/simulate_timeline.hpp"

namespace app {

std::string money_chart_svg(const std::vector<Sample>& samples,
                            std::string_view hours_label = "hours of play");

}  // namespace app
