#include "frontend/audio_device.hpp"

#include <SDL2/SDL.h>
#include <alsa/asoundlib.h>

namespace frontend {

namespace {

// ALSA's library writes each step of a failed device search to stderr, eight lines on a machine
// without a sound card; the game's own line when it plays silent says all a player needs.
void ignore_alsa_message(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) : mixer_(mixer) {
  snd_lib_error_set_handler(&ignore_alsa_message);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = std::string("cannot start SDL audio: ") + SDL_GetError();
    return;
  }
  SDL_AudioSpec want{};
  want.freq = mixer.rate();
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;  // about 23 ms: short enough for a click to feel immediate
  want.callback = &AudioDevice::fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // SDL converts whatever the device wants from this format and rate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    error_ = std::string("cannot open the sound output: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  channels_ = have.channels;
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::set_paused(bool paused) {
  if (device_ == 0 || paused == paused_) return;
  paused_ = paused;
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioDevice::fill(void* self, std::uint8_t* stream, int bytes) {
  auto& device = *static_cast<AudioDevice*>(self);
  // A frame is one sample for each channel: 4096 bytes in stereo are 2048 samples, so 1024 frames.
  const int frames = bytes / int(sizeof(std::int16_t)) / device.channels_;
  device.mixer_.mix(reinterpret_cast<std::int16_t*>(stream), frames, device.channels_);
}

}  // namespace frontend
