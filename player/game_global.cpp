/*
 * Writes money as short text, works out the pay for time away, counts earned money and stores the
 * player's state. It all works on the running game's PerGame, and a save stores nothing until bind
 * has supplied the preference store. Save goes through store_record, which encodes the record and
 * the career and hands each, with its review, to store_checked. The review decides whether the
 * last good copy is renewed as well.
 */
#include "player/game_global.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "player/chain_model.hpp"
#include "player/protected_keys.hpp"
#include "player/record_json.hpp"
#include "player/record_review.hpp"
#include "player/season.hpp"
#include "player/staff.hpp"

namespace {

// The pattern "0.##": at most two decimals, a half rounded away from zero, no trailing zeros.
// Like the platform's own formatting it rounds the value's first 15 significant digits, so
// 1.005 reads 1.01. Worked in buffers of its own: the money text is written at every save.
std::string two_decimals(double value) {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  std::array<char, 32> scientific;  // d.ddd…e±xx
  const char* const begin = scientific.data();
  // The buffer gets no terminating null, so end marks where the text stops. The sign is left out
  // here and put back at the end.
  const char* const end =
      fmt::format_to_n(scientific.data(), scientific.size(), "{:.14e}", std::fabs(value)).out;
  std::array<char, 15> digits;
  digits[0] = scientific[0];
  std::copy_n(scientific.begin() + 2, 14, digits.begin() + 1);
  const char* e = std::find(begin, end, 'e') + 1;
  int exponent = 0;
  std::from_chars(*e == '+' ? e + 1 : e, end, exponent);

  // hundredths = digits × 10^(exponent - 12), rounded
  std::array<char, 340> hundredths;
  std::size_t size = 0;
  // For 1.005 the digits are 100500000000000 and the shift is -12: three digits stay, 100, and the
  // next one, 5, rounds them up to 101, read as 1.01.
  const int shift = exponent - 12;
  if (shift >= 0) {
    // From 1e12 up, all 15 digits are whole hundredths and zeros fill the rest; the largest double
    // needs 311 places, within the 340.
    size = std::copy(digits.begin(), digits.end(), hundredths.begin()) - hundredths.begin();
    std::fill_n(hundredths.begin() + std::ptrdiff_t(size), shift, '0');
    size += std::size_t(shift);
  } else if (-shift <= static_cast<int>(digits.size())) {
    // At 0.005 no digit is kept and the first one alone decides the rounding. Anything with a
    // smaller exponent skips both branches and ends as 0.
    size = digits.size() - static_cast<std::size_t>(-shift);
    std::copy_n(digits.begin(), size, hundredths.begin());
    if (digits[size] >= '5') {
      std::size_t at = size;
      while (at > 0 && hundredths[at - 1] == '9') hundredths[--at] = '0';
      // Every kept digit was a 9, or none was kept: 9.999 leaves 000 here and becomes 1000, so 10.
      if (at == 0) {
        std::copy_backward(hundredths.begin(), hundredths.begin() + std::ptrdiff_t(size),
                           hundredths.begin() + std::ptrdiff_t(size) + 1);
        hundredths[0] = '1';
        ++size;
      } else {
        ++hundredths[at - 1];
      }
    }
  }
  const char* first = hundredths.data();
  const char* last = first + size;
  while (first != last && *first == '0') ++first;
  // Returning before the sign is written keeps -0.001 from reading -0.
  if (first == last) return "0";
  // At least three digits: the units and the two decimals.
  std::array<char, 3> padded{'0', '0', '0'};
  // Five hundredths are the single digit 5, padded to 005 and so written 0.05.
  if (last - first < 3) {
    std::copy(first, last, padded.end() - (last - first));
    first = padded.data();
    last = first + 3;
  }
  std::array<char, 344> text;
  std::size_t at = 0;
  if (value < 0) text[at++] = '-';
  at = std::copy(first, last - 2, text.begin() + std::ptrdiff_t(at)) - text.begin();
  const char* fraction_end = last;
  while (fraction_end != last - 2 && fraction_end[-1] == '0') --fraction_end;
  if (fraction_end != last - 2) {
    text[at++] = '.';
    at = std::copy(last - 2, fraction_end, text.begin() + std::ptrdiff_t(at)) - text.begin();
  }
  return std::string(text.data(), at);
}

}  // namespace

// An amount below zero takes the first branch whatever its size, so -2500 is written without a
// unit.
std::string GameGlobal::金币文本(double 金币) {
  if (金币 < 1'000) return two_decimals(金币);
  if (金币 < 1'000'000) return two_decimals(金币 / 1'000) + "k";
  if (金币 < 1'000'000'000) return two_decimals(金币 / 1'000'000) + "m";
  return two_decimals(金币 / 1'000'000'000) + "m+";
}

double GameGlobal::获取离线收益() {
  const double per_minute = 当前角色().离线1分钟收益();
  const double away = 当前角色().离线时长;
  if (!(away > 0)) return 0;  // a clock set back (or nothing stored) earns nothing
  // The cap limits the minutes before the multipliers apply, so stars, fame and managers raise the
  // pay even of an absence cut short by it.
  return std::min<double>(away, player::offline_cap_minutes(career())) * per_minute *
         player::star_multiplier(当前角色().当前星级) * earnings_multiplier() *
         (1 + player::away_pay_bonus(career()));
}

double GameGlobal::earnings_multiplier() {
  return player::earnings_multiplier(career());
}

void GameGlobal::earn(double money) {
  当前角色().金币(当前角色().金币() + money);
  // A negative amount lowers the record's money but leaves the career's total as it was, so that
  // total never shrinks here.
  if (money > 0) career().earned += money;
}

void GameGlobal::Save() {
  platform::engine::Log* const log = per_game().log;
  if (!per_game().preferences) {
    if (log) log->error("GameGlobal.Save: 没有偏好存储");
    return;
  }
  const std::string_view text = store_record();
  if (log) log->info("{}", text);
}

// Stores a text under its key, and under its last good key only when it makes sense (start-up
// falls back on that copy); says once, until it makes sense again, when it does not.
template <class Review>
void GameGlobal::store_checked(std::string_view key, std::string_view last_good,
                               std::string_view what, std::string_view text, const Review& review,
                               bool& withheld) {
  if (review.sound()) {
    withheld = false;
  } else if (platform::engine::Log* const log = per_game().log; !withheld && log) {
    // Set only when the message is really written, so without a log the complaint is still due
    // once one is bound.
    withheld = true;
    // front() needs at least one repair in the list whenever a review is usable but not sound.
    log->error("{}: the {} makes no sense ({}); it is stored, but not as {}", key, what,
               review.usable() ? review.repairs.front() : review.refusal, last_good);
  }
  player::store_protected(*per_game().preferences, key, text, review.sound());
}

std::string_view GameGlobal::store_record() {
  PerGame& game = per_game();
  // The view points to text kept by the record's encoder. The career has an encoder of its own, so
  // encoding it below leaves this text intact for the caller.
  const std::string_view text = game.encoder.encode(game.当前角色);
  if (!game.preferences) return text;
  store_checked(kRecordKey, kLastGoodRecordKey, "record", text,
                player::review_record(game.当前角色), game.last_good_withheld);
  store_checked(kCareerKey, kLastGoodCareerKey, "career", game.career_encoder.encode(game.career),
                player::review_career(game.career), game.last_good_career_withheld);
  return text;
}

// Only the addresses are kept, so both objects must outlive their use here.
void GameGlobal::bind(platform::engine::Log& log, platform::engine::PreferenceStore& preferences) {
  per_game().log = &log;
  per_game().preferences = &preferences;
}
