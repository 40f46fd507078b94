#pragma once
// What the game sounds like: the background music loops while its scene object ("背景音乐",
// which the game switches on and off) is active, and the interface's clicks play while the
// interface's sound is on. Sounds are Ogg Vorbis or WAV files (Audio/<name>.ogg, else .wav) in
// the assets, read when first needed; one that cannot be read is reported once and stays silent.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "frontend/mixer.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/stage.hpp"

namespace frontend::bridge {

inline constexpr std::string_view music_object_name = "背景音乐";

// A named sound of the assets' Audio folder at its own rate; nullptr with the reason in `error`.
std::shared_ptr<const SoundClip> read_sound_asset(const platform::engine::ResourceStore& resources,
                                                  std::string_view name, std::string& error);

class SoundDirector {
 public:
  SoundDirector(platform::engine::Engine& engine, Mixer& mixer);

  // Once a frame, after the game's step.
  void update();
  // Told the name of every sound of the interface as it plays (a phone vibrates on some).
  void set_cue_listener(std::function<void(std::string_view)> listener) {
    cue_listener_ = std::move(listener);
  }

 private:
  std::shared_ptr<const SoundClip> clip(std::string_view name);
  platform::engine::SceneObject* music_object();

  platform::engine::Engine& engine_;
  Mixer& mixer_;
  std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> clips_;
  platform::engine::ObjectRef music_object_;
  bool looked_for_music_ = false;
  bool music_loaded_ = false;
  std::function<void(std::string_view)> cue_listener_;
};

}  // namespace frontend::bridge
