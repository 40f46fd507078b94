#pragma once
// The settings panel's switches that last: the music, the sound and the drawing quality, each
// kept in the preference store beside the record under a key of its own (UI_Game::kMusicKey,
// kSoundKey, kQualityKey).

#include <string_view>

#include "platform/ui/button.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/event.hpp"

class UI_Game;

class SettingsPanel {
 public:
  explicit SettingsPanel(UI_Game& screen) : screen_(screen) {}

  // The switches' changes bound.
  void bind(platform::ui::Component& view);
  // The switches as the player left them, in this run or an earlier one.
  void load(const platform::ui::Component& view);
  // The music plays unless the player turned it off.
  bool music_on() const { return !music_toggle_ || music_toggle_->selected(); }

 private:
  void 音乐开关(platform::ui::EventContext& context);
  void 音效开关(platform::ui::EventContext& context);
  void 画质切换();
  // The quality button titled after the choice stored.
  void show_quality(std::string_view choice);
  void remember_setting(std::string_view key, bool on);

  UI_Game& screen_;
  platform::ui::Button* music_toggle_ = nullptr;
  platform::ui::Button* sound_toggle_ = nullptr;
  platform::ui::Button* quality_button_ = nullptr;
};
