// The sound output in a browser: a Web Audio context (audio_device.js) whose script node pulls
// the mixer's samples on the page's thread, from the first touch on.

#include <emscripten/emscripten.h>

#include <cstdint>

#include "frontend/audio_device.hpp"

extern "C" EMSCRIPTEN_KEEPALIVE void cocoa_audio_mix(frontend::Mixer* mixer, std::int16_t* out,
                                                     int frames) {
  mixer->mix(out, frames, 2);
}

// The page's side, in audio_device.js.
extern "C" {
int cocoa_audio_open(frontend::Mixer* mixer, int rate);
void cocoa_audio_pause(int paused);
void cocoa_audio_close();
}

namespace frontend {

AudioDevice::AudioDevice(Mixer& mixer) : mixer_(mixer) {
  device_ = static_cast<std::uint32_t>(cocoa_audio_open(&mixer_, mixer_.rate()));
  if (device_ == 0) error_ = "this browser has no Web Audio";
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) cocoa_audio_close();
}

void AudioDevice::set_paused(bool paused) {
  if (device_ == 0 || paused == paused_) return;
  paused_ = paused;
  cocoa_audio_pause(paused ? 1 : 0);
}

}  // namespace frontend
