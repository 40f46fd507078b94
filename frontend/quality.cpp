#include "frontend/quality.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace frontend {

namespace {

constexpr std::array<std::string_view, quality_tier_count> tier_names = {"low", "medium", "high"};

// A frame this much longer than the period is late; one within the other bound kept the rate.
constexpr float slow_over = 1.25f;
constexpr float kept_within = 1.1f;
// A step of the render scale, in width and height: about a fifth of the pixels.
constexpr float scale_step = 0.9f;
// Windows after a raise in which a slow one shows that the raise was too much.
constexpr int raise_answer_windows = 2;

QualityTier fixed_tier(QualitySetting setting, QualityTier automatic) {
  switch (setting) {
    case QualitySetting::high:
      return QualityTier::high;
    case QualitySetting::low:
    case QualitySetting::battery:
      return QualityTier::low;
    case QualitySetting::automatic:
      break;
  }
  return automatic;
}

}  // namespace

std::string_view quality_tier_name(QualityTier tier) {
  return tier_names[std::size_t(tier)];
}

TierLook look_of(QualityTier tier, bool battery) {
  TierLook look{};
  switch (tier) {
    case QualityTier::high:
      look = {2048, true, true, 4, 32.0f, 4'000'000.0f, 60};
      break;
    case QualityTier::medium:
      look = {1024, true, false, 0, 48.0f, 800'000.0f, 60};
      break;
    case QualityTier::low:
      // Still things keep their shadows, which are drawn again only when they change.
      look = {1024, false, false, 0, 96.0f, 450'000.0f, 60};
      break;
  }
  if (battery) {
    look.max_scene_pixels = 300'000.0f;
    look.frame_rate = 30;
  }
  return look;
}

glm::ivec2 scene_size(glm::ivec2 drawable, const TierLook& look, float fraction) {
  if (drawable.x <= 0 || drawable.y <= 0) return {1, 1};
  const float pixels = float(drawable.x) * float(drawable.y);
  const float cap = std::min(1.0f, std::sqrt(look.max_scene_pixels / pixels));
  const float floor = std::min(1.0f, std::sqrt(min_scene_pixels / pixels));
  const float scale =
      std::max(floor, cap * std::clamp(fraction, QualityGovernor::min_fraction, 1.0f));
  const glm::ivec2 size(std::lround(float(drawable.x) * scale),
                        std::lround(float(drawable.y) * scale));
  return glm::clamp(size, glm::ivec2(1), drawable);
}

QualityGovernor::QualityGovernor(QualitySetting setting, QualityTier start, float start_fraction)
    : setting_(setting),
      auto_start_(start),
      start_fraction_(std::clamp(start_fraction, min_fraction, 1.0f)),
      tier_(fixed_tier(setting, start)),
      look_(look_of(tier_, setting == QualitySetting::battery)),
      fraction_(start_fraction_) {}

void QualityGovernor::set_setting(QualitySetting setting) {
  if (setting == setting_) return;
  *this = QualityGovernor(setting, auto_start_, start_fraction_);
}

void QualityGovernor::frame(float seconds) {
  if (seconds >= pause_seconds || !(seconds > 0.0f)) return;
  if (settling_ > 0) {
    --settling_;
    return;
  }
  window_[window_count_++] = seconds;
  window_sum_ += seconds;
  if (window_count_ < window_frames && (window_sum_ < window_seconds || window_count_ < 3)) return;
  std::sort(window_, window_ + window_count_);
  // Slow when more than a fifth of the frames were late; room when at most one was.
  const float late = window_[window_count_ - window_count_ / 5 - 1];
  const float kept = window_[window_count_ - 2];
  window_count_ = 0;
  window_sum_ = 0.0f;
  judge(late, kept);
}

void QualityGovernor::judge(float late, float kept) {
  const float period = 1.0f / float(look_.frame_rate);
  if (windows_since_raise_ >= 0) ++windows_since_raise_;
  if (late > period * slow_over) {
    room_windows_ = 0;
    if (windows_since_raise_ >= 0 && windows_since_raise_ <= raise_answer_windows)
      raise_wait_ = std::min(2 * raise_wait_, longest_raise_wait);
    windows_since_raise_ = -1;
    lower(late);
  } else if (kept <= period * kept_within) {
    if (++room_windows_ >= raise_wait_) {
      room_windows_ = 0;
      raise();
    }
  } else {
    room_windows_ = 0;
  }
}

// The pixels a frame costs go with the scene's area: a frame twice too long loses about half.
void QualityGovernor::lower(float middle) {
  const float period = 1.0f / float(look_.frame_rate);
  const float wanted = std::min(scale_step, 0.95f * std::sqrt(period / middle));
  if (fraction_ > min_fraction) {
    fraction_ = std::max(min_fraction, fraction_ * wanted);
    return;
  }
  if (setting_ != QualitySetting::automatic || tier_ == QualityTier::low) return;
  set_tier(QualityTier(int(tier_) - 1));
}

void QualityGovernor::raise() {
  if (fraction_ < 1.0f) {
    fraction_ = std::min(1.0f, fraction_ / scale_step);
  } else if (setting_ == QualitySetting::automatic && tier_ != QualityTier::high) {
    set_tier(QualityTier(int(tier_) + 1));
  } else {
    return;
  }
  windows_since_raise_ = 0;
}

glm::ivec2 QualityGovernor::fit(glm::ivec2 drawable) {
  drawable_pixels_ = float(std::max(drawable.x, 0)) * float(std::max(drawable.y, 0));
  return scene_size(drawable, look_, fraction_);
}

// The new tier starts with about the pixels the old one had, as far as its bounds allow.
void QualityGovernor::set_tier(QualityTier tier) {
  const auto most = [&] {
    return drawable_pixels_ > 0 ? std::min(look_.max_scene_pixels, drawable_pixels_)
                                : look_.max_scene_pixels;
  };
  const float before = most();
  tier_ = tier;
  look_ = look_of(tier, setting_ == QualitySetting::battery);
  fraction_ = std::clamp(fraction_ * std::sqrt(before / most()), min_fraction, 1.0f);
  settling_ = settling_frames;
}

}  // namespace frontend
