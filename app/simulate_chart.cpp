#include "app/simulate_chart.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr double kWidth = 900, kHeight = 500;
constexpr double kLeft = 70, kRight = 20, kTop = 40, kBottom = 50;

struct Series {
  const char* label;
  const char* colour;
  // A pointer to member, so one loop can scale and draw either value of a sample.
  double Sample::*value;
};
constexpr Series kSeries[] = {{"money", "#c0392b", &Sample::money},
                              {"income a minute", "#2471a3", &Sample::income_per_minute}};

// Tick steps of 1, 2, 5 x a power of ten, about six of them over the range.
double nice_step(double range) {
  // The range must be above 0 for the logarithm. Ten hours give 1.67 and a power of 1, so the step
  // is 2.
  const double rough = range / 6;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * power >= rough) return m * power;
  // Reached when 5 is too small: 48 hours give 8, so the step is 10.
  return 10 * power;
}

std::string amount(double v) {
  if (v >= 1e9) return fmt::format("{:g}b", v / 1e9);
  if (v >= 1e6) return fmt::format("{:g}m", v / 1e6);
  if (v >= 1e3) return fmt::format("{:g}k", v / 1e3);
  return fmt::format("{:g}", v);
}

}  // namespace

std::string money_chart_svg(const std::vector<Sample>& samples, std::string_view hours_label) {
  const double hours = samples.empty() ? 1 : std::max(samples.back().minute / 60, 1.0 / 60);
  double top = 10;
  for (const Sample& s : samples)
    for (const Series& series : kSeries) top = std::max(top, s.*series.value);
  const double decades = std::ceil(std::log10(top));
  const double plot_w = kWidth - kLeft - kRight, plot_h = kHeight - kTop - kBottom;
  auto x_of = [&](double h) { return kLeft + h / hours * plot_w; };
  // Amounts below 1 sit on the axis.
  auto y_of = [&](double v) {
    return kTop + plot_h - std::log10(std::max(v, 1.0)) / decades * plot_h;
  };

  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
      "viewBox=\"0 0 {0} {1}\" font-family=\"sans-serif\" font-size=\"12\">\n"
      "<rect width=\"{0}\" height=\"{1}\" fill=\"white\"/>\n",
      kWidth, kHeight);
  for (int d = 0; d <= decades; ++d) {
    const double y = y_of(std::pow(10, d));
    svg += fmt::format(
        "<line x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\" stroke=\"#ddd\"/>\n"
        "<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{}</text>\n",
        kLeft, y, kWidth - kRight, y, kLeft - 6, y + 4, amount(std::pow(10, d)));
  }
  const double step = nice_step(hours);
  for (double h = 0; h <= hours + 1e-9; h += step) {
    const double x = x_of(h);
    svg += fmt::format(
        "<line x1=\"{:.1f}\" y1=\"{}\" x2=\"{:.1f}\" y2=\"{}\" stroke=\"#ddd\"/>\n"
        "<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{:g}</text>\n",
        x, kTop, x, kTop + plot_h, x, kTop + plot_h + 18, h);
  }
  svg += fmt::format(
      "<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n"
      "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"#888\"/>\n",
      kLeft + plot_w / 2, kHeight - 12, hours_label, kLeft, kTop, plot_w, plot_h);
  double legend_x = kLeft;
  for (const Series& series : kSeries) {
    std::string points;
    for (const Sample& s : samples)
      points += fmt::format("{:.1f},{:.1f} ", x_of(s.minute / 60), y_of(s.*series.value));
    svg += fmt::format(
        "<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"1.5\" points=\"{}\"/>\n"
        "<rect x=\"{}\" y=\"14\" width=\"14\" height=\"4\" fill=\"{}\"/>\n"
        "<text x=\"{}\" y=\"20\">{}</text>\n",
        series.colour, points, legend_x, series.colour, legend_x + 20, series.label);
    legend_x += 160;
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace app
