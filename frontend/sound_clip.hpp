#pragma once
// Sounds in memory: mono 16-bit samples at the mixer's rate, read from Ogg Vorbis files (the
// music) or PCM WAV files (short effects).

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace frontend {

struct SoundClip {
  int rate = 0;  // samples a second
  std::vector<std::int16_t> samples;

  double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

// A sound file of either kind, told apart by its first bytes, at its own rate and mixed down
// to mono. Throws std::runtime_error naming the file and what is wrong with it.
SoundClip read_sound(const std::filesystem::path& path);
SoundClip parse_sound(std::string_view bytes, std::string_view name);
// A PCM WAV of 8 or 16 bits, any channel count.
SoundClip parse_wav(std::string_view bytes, std::string_view name);
// An Ogg Vorbis stream, decoded whole.
SoundClip parse_vorbis(std::string_view bytes, std::string_view name);

// The clip at another rate, by linear interpolation (enough for short effects and soft music).
SoundClip resample(const SoundClip& clip, int rate);

}  // namespace frontend
