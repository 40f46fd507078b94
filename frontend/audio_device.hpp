#pragma once
// The sound output, fed by a Mixer: SDL's default device on SDL's audio thread (desktop), or
// the page's Web Audio (web). Where there is no device (a server, a test) the game runs silent
// and says why once.

#include <cstdint>
#include <string>

#include "frontend/mixer.hpp"

namespace frontend {

class AudioDevice {
 public:
  explicit AudioDevice(Mixer& mixer);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool is_open() const { return device_ != 0; }
  // A paused device plays nothing and costs nothing (the window is hidden).
  void set_paused(bool paused);
  // Why there is no sound, when is_open() is false.
  const std::string& error() const { return error_; }

 private:
  static void fill(void* self, std::uint8_t* stream, int bytes);

  Mixer& mixer_;
  std::uint32_t device_ = 0;
  int channels_ = 2;
  bool paused_ = false;
  std::string error_;
};

}  // namespace frontend
