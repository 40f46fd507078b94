/*
 * Sums the music loop and the short sounds into a 32-bit mono buffer, then clamps it and copies it
 * to each channel. The control methods only change state under the mutex; mixing moves the
 * positions and the fade.
 */
#include "frontend/mixer.hpp"

#include <algorithm>

namespace frontend {

namespace {

constexpr float music_volume = 0.5f;
constexpr float effect_volume = 0.8f;
constexpr float fade_seconds = 0.15f;

}  // namespace

Mixer::Mixer(int rate)
    : rate_(std::max(1, rate)), fade_per_frame_(1.0f / (fade_seconds * float(std::max(1, rate)))) {
  voices_.reserve(max_voices);
}

void Mixer::set_music(std::shared_ptr<const SoundClip> clip) {
  std::lock_guard lock(mutex_);
  music_ = std::move(clip);
  music_at_ = 0;
}

void Mixer::set_music_on(bool on) {
  std::lock_guard lock(mutex_);
  // Rewinds only once the fade has reached silence; switched on during a fade-out, the loop
  // carries on from where it is.
  if (on && !music_on_ && music_gain_ == 0.0f) music_at_ = 0;
  music_on_ = on;
}

bool Mixer::music_on() const {
  std::lock_guard lock(mutex_);
  return music_on_;
}

void Mixer::play(std::shared_ptr<const SoundClip> clip) {
  if (!clip || clip->samples.empty()) return;
  std::lock_guard lock(mutex_);
  // New voices go to the back, so the front is the oldest.
  if (int(voices_.size()) >= max_voices) voices_.erase(voices_.begin());
  voices_.push_back({std::move(clip), 0});
}

int Mixer::voices() const {
  std::lock_guard lock(mutex_);
  return int(voices_.size());
}

void Mixer::mix(std::int16_t* out, int frames, int channels) {
  std::lock_guard lock(mutex_);
  sum_.assign(std::size_t(std::max(frames, 0)), 0);
  const bool music = music_ && !music_->samples.empty();
  for (int i = 0; i < frames && music; ++i) {
    const float target = music_on_ ? 1.0f : 0.0f;
    if (music_gain_ < target) music_gain_ = std::min(target, music_gain_ + fade_per_frame_);
    if (music_gain_ > target) music_gain_ = std::max(target, music_gain_ - fade_per_frame_);
    // A silent loop holds its position.
    if (music_gain_ == 0.0f) continue;
    sum_[std::size_t(i)] += std::int32_t(music_->samples[music_at_] * music_gain_ * music_volume);
    if (++music_at_ == music_->samples.size()) music_at_ = 0;
  }
  for (Voice& v : voices_) {
    const auto& samples = v.clip->samples;
    const std::size_t n = std::min(std::size_t(std::max(frames, 0)), samples.size() - v.at);
    for (std::size_t i = 0; i < n; ++i)
      sum_[i] += std::int32_t(float(samples[v.at + i]) * effect_volume);
    v.at += n;
  }
  // Finished voices go only after the loop, since erasing inside it would upset the iteration.
  std::erase_if(voices_, [](const Voice& v) { return v.at >= v.clip->samples.size(); });
  for (int i = 0; i < frames; ++i) {
    // Two effects at 30000 add up to 48000 after scaling, which is held to 32767 instead of
    // wrapping.
    const auto s = std::int16_t(std::clamp<std::int32_t>(sum_[std::size_t(i)], -32768, 32767));
    for (int c = 0; c < channels; ++c)
      out[std::size_t(i) * std::size_t(channels) + std::size_t(c)] = s;
  }
}

}  // namespace frontend
