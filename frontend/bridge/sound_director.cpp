/*
 * Turns the scene's state and the interface's queued sounds into mixer calls, once a frame. The
 * update looks up the music object, loads its clip the first time it is active, switches the
 * mixer's music to match, then plays what the stage has queued. Clips for both go through one
 * cache, which reads them from the assets, resamples them to the mixer's rate and keeps them by
 * name.
 */
#include "frontend/bridge/sound_director.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace frontend::bridge {

namespace engine = platform::engine;

namespace {

// The music object starts switched off, so a search for active objects would miss it.
engine::SceneObject* find_any(engine::SceneObject& o, std::string_view name) {
  if (o.name() == name) return &o;
  for (engine::SceneObject* child : o.children())
    if (engine::SceneObject* found = find_any(*child, name)) return found;
  return nullptr;
}

}  // namespace

std::shared_ptr<const SoundClip> read_sound_asset(const engine::ResourceStore& resources,
                                                  std::string_view name, std::string& error) {
  // The music is compressed; a short effect is not worth a decoder's start.
  const std::string stem = "Audio/" + std::string(name);
  std::optional<std::filesystem::path> file = resources.resolve(stem + ".ogg", &error);
  if (!file) file = resources.resolve(stem + ".wav", &error);
  if (!file) return nullptr;
  // A file that fails to decode becomes a null result with its reason, so it ends as a warning in
  // clip() and not as an exception in the frame.
  try {
    return std::make_shared<const SoundClip>(read_sound(*file));
  } catch (const std::runtime_error& e) {
    error = e.what();
    return nullptr;
  }
}

SoundDirector::SoundDirector(engine::Engine& engine, Mixer& mixer)
    : engine_(engine), mixer_(mixer) {}

std::shared_ptr<const SoundClip> SoundDirector::clip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::string error;
  std::shared_ptr<const SoundClip> loaded;
  if (auto read = read_sound_asset(engine_.resources(), name, error))
    loaded = std::make_shared<const SoundClip>(resample(*read, mixer_.rate()));
  if (!loaded) engine_.log().warning("sound \"{}\" stays silent: {}", name, error);
  // A null clip is stored too, so a sound that cannot be read costs one search and one warning,
  // not one for every play.
  clips_.emplace(std::string(name), loaded);
  return loaded;
}

engine::SceneObject* SoundDirector::music_object() {
  if (engine::SceneObject* o = music_object_.get()) return o;
  // Looked for once, and again only if the object it found has gone.
  if (looked_for_music_ && music_object_ == engine::ObjectRef()) return nullptr;
  looked_for_music_ = true;
  music_object_.reset();
  for (engine::SceneObject* root : engine_.scene().roots()) {
    if (engine::SceneObject* found = find_any(*root, music_object_name)) {
      music_object_ = found;
      break;
    }
  }
  return music_object_.get();
}

void SoundDirector::update() {
  const engine::SceneObject* music = music_object();
  const bool on = music && music->active();
  if (on && !music_loaded_) {
    mixer_.set_music(clip(music_object_name));
    // Set even when the clip came back null, and kept if the object is replaced later, so
    // set_music runs once.
    music_loaded_ = true;
  }
  if (on != mixer_.music_on()) mixer_.set_music_on(on);
  if (auto* stage = engine_.service<platform::ui::Stage>())
    for (const std::string& sound : stage->take_sounds()) {
      mixer_.play(clip(sound));
      if (cue_listener_) cue_listener_(sound);
    }
}

}  // namespace frontend::bridge
