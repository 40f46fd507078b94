#pragma once
// Mixes the music loop and short sounds into an output buffer. The game says what plays; the
// audio thread pulls samples, so every member locks. Clips must be at the mixer's rate.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "frontend/sound_clip.hpp"

namespace frontend {

class Mixer {
 public:
  static constexpr int default_rate = 44100;
  static constexpr int max_voices = 8;  // short sounds at once; the oldest gives way

  explicit Mixer(int rate = default_rate);

  int rate() const { return rate_; }

  // The loop that plays while the music is on. A new clip starts from its beginning.
  void set_music(std::shared_ptr<const SoundClip> clip);
  // On: the loop starts from its beginning (if it was off). Off: it fades out quickly.
  void set_music_on(bool on);
  bool music_on() const;
  // A short sound, once.
  void play(std::shared_ptr<const SoundClip> clip);
  int voices() const;

  // Fills `frames` frames of `channels` interleaved samples (the same on every channel).
  void mix(std::int16_t* out, int frames, int channels);

 private:
  struct Voice {
    std::shared_ptr<const SoundClip> clip;
    std::size_t at = 0;
  };

  const int rate_;
  const float fade_per_frame_;
  mutable std::mutex mutex_;
  std::shared_ptr<const SoundClip> music_;
  std::size_t music_at_ = 0;
  bool music_on_ = false;
  float music_gain_ = 0.0f;  // ramps towards 1 or 0 so that starts and stops do not click
  std::vector<Voice> voices_;
  std::vector<std::int32_t> sum_;
};

}  // namespace frontend
