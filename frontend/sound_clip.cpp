/*
 * Turns sound bytes into mono 16-bit clips and changes their sample rate. read_sound loads a whole
 * file and hands it to parse_sound, which picks a decoder by the leading bytes; both decoders
 * average the channels of each frame into one sample. Input they refuse raises std::runtime_error
 * with the sound's name in front. Parsing keeps the source's rate, so a caller that needs another
 * passes the clip on to resample.
 */
#include "frontend/sound_clip.hpp"

// The decoder's code is in Debian's libstb; this file needs its declarations only.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace frontend {

namespace {

// Little-endian. Each char passes through uint8_t first, since a negative char would sign-extend
// and spoil the higher bytes. The caller must make sure that four bytes exist at `at`.
std::uint32_t read_u32(std::string_view b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
         std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t read_u16(std::string_view b, std::size_t at) {
  return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

}  // namespace

SoundClip parse_wav(std::string_view b, std::string_view name) {
  const auto fail = [&](const std::string& why) -> SoundClip {
    throw std::runtime_error(std::string(name) + ": " + why);
  };
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
    return fail("not a WAV file");
  int channels = 0, bits = 0, rate = 0;
  std::string_view data;
  bool have_format = false, have_data = false;
  // The condition guarantees a whole 8-byte chunk header, so the reads stay in range and b.size()
  // - body below cannot wrap.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id = b.substr(at, 4);
    const std::size_t size = read_u32(b, at + 4);
    const std::size_t body = at + 8;
    if (size > b.size() - body) return fail("chunk \"" + std::string(id) + "\" runs past the end");
    if (id == "fmt ") {
      if (size < 16) return fail("format chunk too short");
      if (read_u16(b, body) != 1) return fail("only PCM samples are supported");
      channels = read_u16(b, body + 2);
      // A rate of 2^31 or more turns negative here and is refused after the loop.
      rate = int(read_u32(b, body + 4));
      bits = read_u16(b, body + 14);
      have_format = true;
    } else if (id == "data") {
      // Only a view is taken; decoding waits until the loop ends, so the format chunk may come
      // after the data.
      data = b.substr(body, size);
      have_data = true;
    }
    // Chunks are padded to an even length that their size leaves out: a 5-byte body takes 6 bytes.
    at = body + size + (size & 1);
  }
  if (!have_format) return fail("no format chunk");
  if (!have_data) return fail("no data chunk");
  if (channels < 1 || rate <= 0) return fail("bad channel count or rate");
  if (bits != 8 && bits != 16) return fail(std::to_string(bits) + "-bit samples are not supported");
  const std::size_t frame = std::size_t(channels) * std::size_t(bits / 8);
  SoundClip clip;
  clip.rate = rate;
  // A partial frame at the end is dropped: 10 bytes of 16-bit stereo give 2 samples.
  clip.samples.resize(data.size() / frame);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    int sum = 0;
    for (int c = 0; c < channels; ++c) {
      const std::size_t at = i * frame + std::size_t(c) * std::size_t(bits / 8);
      // 8-bit samples are unsigned around 128, so 0 becomes -32768 and 255 becomes 32512.
      sum += bits == 8 ? (static_cast<int>(static_cast<std::uint8_t>(data[at])) - 128) * 256
                       : static_cast<int>(static_cast<std::int16_t>(read_u16(data, at)));
    }
    clip.samples[i] = std::int16_t(sum / channels);
  }
  return clip;
}

SoundClip parse_vorbis(std::string_view b, std::string_view name) {
  if (b.size() > std::size_t(std::numeric_limits<int>::max()))
    throw std::runtime_error(std::string(name) + ": too large");
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(b.data()),
                                              int(b.size()), &channels, &rate, &decoded);
  // The decoder allocates its output with malloc; owning it before the checks frees it on the
  // throwing paths too.
  const std::unique_ptr<short, void (*)(void*)> owned(decoded, std::free);
  if (frames < 0 || !decoded) throw std::runtime_error(std::string(name) + ": not an Ogg Vorbis stream");
  if (channels < 1 || rate <= 0) throw std::runtime_error(std::string(name) + ": bad channel count or rate");
  SoundClip clip;
  clip.rate = rate;
  clip.samples.resize(std::size_t(frames));
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    int sum = 0;
    // Samples are interleaved: in stereo, frame 3 is at indices 6 and 7.
    for (int c = 0; c < channels; ++c) sum += decoded[i * std::size_t(channels) + std::size_t(c)];
    clip.samples[i] = std::int16_t(sum / channels);
  }
  return clip;
}

SoundClip parse_sound(std::string_view bytes, std::string_view name) {
  return bytes.starts_with("OggS") ? parse_vorbis(bytes, name) : parse_wav(bytes, name);
}

SoundClip read_sound(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  std::stringstream bytes;
  bytes << in.rdbuf();
  return parse_sound(bytes.str(), path.string());
}

SoundClip resample(const SoundClip& clip, int rate) {
  if (clip.rate == rate || clip.rate <= 0 || rate <= 0 || clip.samples.empty()) return clip;
  SoundClip out;
  out.rate = rate;
  const double step = double(clip.rate) / rate;
  // Going from 22050 to 44100 gives a step of 0.5, so 10 samples become 20.
  const std::size_t n = std::size_t(std::floor(double(clip.samples.size()) / step));
  out.samples.resize(n);
  const std::size_t last = clip.samples.size() - 1;
  for (std::size_t i = 0; i < n; ++i) {
    const double at = double(i) * step;
    // Clamping makes the tail hold the last sample: with 10 samples, position 9.5 blends sample 9
    // with itself.
    const std::size_t a = std::min(std::size_t(at), last), b = std::min(a + 1, last);
    const double t = at - double(a);
    out.samples[i] = std::int16_t(std::lround(clip.samples[a] * (1.0 - t) + clip.samples[b] * t));
  }
  return out;
}

}  // namespace frontend
