#include "player/game_global.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "player/record_json.hpp"
#include "player/record_review.hpp"

namespace {

// The pattern "0.##": at most two decimals, a half rounded away from zero, no trailing zeros.
// Like the platform's own formatting it rounds the value's first 15 significant digits, so
// 1.005 reads 1.01.
std::string two_decimals(double value) {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  const std::string scientific = fmt::format("{:.14e}", std::fabs(value));  // d.ddd…e±xx
  const std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
  const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));

  // hundredths = digits × 10^(exponent - 12), rounded
  std::string hundredths;
  const int shift = exponent - 12;
  if (shift >= 0) {
    hundredths = digits + std::string(static_cast<std::size_t>(shift), '0');
  } else if (-shift <= static_cast<int>(digits.size())) {
    const auto kept = digits.size() - static_cast<std::size_t>(-shift);
    hundredths = digits.substr(0, kept);
    if (digits[kept] >= '5') {
      std::size_t at = hundredths.size();
      while (at > 0 && hundredths[at - 1] == '9') hundredths[--at] = '0';
      if (at == 0)
        hundredths.insert(hundredths.begin(), '1');
      else
        ++hundredths[at - 1];
    }
  }
  hundredths.erase(0, std::min(hundredths.find_first_not_of('0'), hundredths.size()));
  if (hundredths.empty()) return "0";
  if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');

  std::string text = value < 0 ? "-" : "";
  text += hundredths.substr(0, hundredths.size() - 2);
  std::string fraction = hundredths.substr(hundredths.size() - 2);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

}  // namespace

std::string GameGlobal::金币文本(double 金币) {
  if (金币 < 1'000) return two_decimals(金币);
  if (金币 < 1'000'000) return two_decimals(金币 / 1'000) + "k";
  if (金币 < 1'000'000'000) return two_decimals(金币 / 1'000'000) + "m";
  return two_decimals(金币 / 1'000'000'000) + "m+";
}

double GameGlobal::获取离线收益() {
  const double per_minute = 当前角色.离线1分钟收益();
  const double away = 当前角色.离线时长;
  if (!(away > 0)) return 0;  // a clock set back (or nothing stored) earns nothing
  return std::min<double>(away, 离线最大时长) * per_minute;
}

void GameGlobal::Save() {
  if (!preferences_) {
    if (log_) log_->error("GameGlobal.Save: 没有偏好存储");
    return;
  }
  const std::string text = store_record();
  if (log_) log_->info("{}", text);
}

std::string GameGlobal::store_record() {
  std::string text = player::encode_record(当前角色);
  if (!preferences_) return text;
  // Only a record that makes sense becomes the copy that start-up falls back on.
  const auto review = player::review_record(当前角色);
  if (review.sound()) {
    preferences_->set(kLastGoodRecordKey, text);
    last_good_withheld_ = false;
  } else if (!last_good_withheld_ && log_) {
    last_good_withheld_ = true;
    log_->error("{}: the record makes no sense ({}); it is stored, but not as {}", kRecordKey,
                review.usable() ? review.repairs.front() : review.refusal, kLastGoodRecordKey);
  }
  preferences_->set(kRecordKey, text);
  return text;
}

void GameGlobal::bind(platform::engine::Log& log, platform::engine::PreferenceStore& preferences) {
  log_ = &log;
  preferences_ = &preferences;
}

void GameGlobal::reset() {
  rand = std::mt19937();
  当前角色 = PlayerData();
  是单击 = true;
  是点ui = true;
  生产线索引 = 1;
  双倍收益 = false;
  是否隐藏工人 = false;
  是否无限缩放 = false;
  实例化物体.clear();
  world_refresh = nullptr;
  log_ = nullptr;
  preferences_ = nullptr;
  last_good_withheld_ = false;
}
