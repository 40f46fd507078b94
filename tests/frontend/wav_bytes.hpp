#pragma once
// WAV files made in memory, for the tests of the sound reader and of the game's sounds.

#include <cstdint>
#include <string>
#include <vector>

namespace wav_test {

inline void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

// Samples are written as they are given, in `bits` bits each, channels interleaved.
inline std::string bytes(int rate, int channels, int bits, const std::vector<int>& samples,
                         bool with_data = true) {
  std::string body = "WAVEfmt ";
  put(body, 16, 4);
  put(body, 1, 2);  // PCM
  put(body, std::uint32_t(channels), 2);
  put(body, std::uint32_t(rate), 4);
  put(body, std::uint32_t(rate * channels * bits / 8), 4);
  put(body, std::uint32_t(channels * bits / 8), 2);
  put(body, std::uint32_t(bits), 2);
  if (with_data) {
    body += "data";
    put(body, std::uint32_t(samples.size() * std::size_t(bits / 8)), 4);
    for (int s : samples) put(body, std::uint32_t(s), bits / 8);
  }
  std::string out = "RIFF";
  put(out, std::uint32_t(body.size()), 4);
  return out + body;
}

}  // namespace wav_test
