#include "ui/screen_numbers.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace screen_numbers {

namespace {

// Thousands and up; past the last unit the number keeps growing in front of it.
constexpr std::array<std::string_view, 11> kUnits = {"K",  "M",  "B",  "T",  "Qa", "Qi",
                                                     "Sx", "Sp", "Oc", "No", "Dc"};

enum class Rounding { down, up };

double rounded(double value, Rounding rounding) {
  // A hair of slack so that 1.23 stored as 1.2299999 is not shown as 1.22.
  return rounding == Rounding::down ? std::floor(value + 1e-9) : std::ceil(value - 1e-9);
}

std::string shown(double amount, Rounding rounding) {
  if (!(amount > 0)) return "0";  // nothing, a debt the game never makes, or not a number
  if (const double whole = rounded(amount, rounding); whole < 1'000) return fmt::format("{}", whole);
  std::size_t unit = 0;
  double scaled = amount / 1'000;
  while (scaled >= 1'000 && unit + 1 < kUnits.size()) {
    scaled /= 1'000;
    ++unit;
  }
  // Three significant digits: 1.23, 12.3, 123.
  const int decimals = scaled < 10 ? 2 : scaled < 100 ? 1 : 0;
  const double factor = std::pow(10.0, decimals);
  double value = rounded(scaled * factor, rounding) / factor;
  if (value >= 1'000 && unit + 1 < kUnits.size()) {  // 999.9K rounded up is 1M
    value /= 1'000;
    ++unit;
  }
  std::string text = fmt::format("{:.{}f}", value, value < 10 ? 2 : value < 100 ? 1 : 0);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text + std::string(kUnits[unit]);
}

}  // namespace

std::string coins(double amount) {
  return shown(amount, Rounding::down);
}

std::string price(double amount) {
  return shown(amount, Rounding::up);
}

std::string quantity(double amount) {
  if (!(amount < 1'000)) return coins(amount);
  if (!(amount > 0)) return "0";
  std::string text = fmt::format("{:.2f}", std::floor(amount * 100 + 1e-6) / 100);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string duration(double seconds) {
  const auto whole =
      seconds > 0 ? static_cast<std::int64_t>(std::ceil(seconds - 1e-6)) : std::int64_t{0};
  const std::int64_t h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
  if (h > 0) return fmt::format("{}:{:02}:{:02}", h, m, s);
  return fmt::format("{}:{:02}", m, s);
}

}  // namespace screen_numbers
