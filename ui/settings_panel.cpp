/*
 * Ties the three switches to the preference store in both directions. load() reads the stored
 * words into the buttons and keeps pointers to them; the handlers bound by bind() write the new
 * state back under its key, and the two toggles also act on the running music or sound. The
 * quality choice is only stored and shown here, and show_quality() draws on the pointer that
 * load() sets.
 */
#include "ui/settings_panel.hpp"

#include <algorithm>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/preferences.hpp"
#include "platform/ui/stage.hpp"
#include "ui/screen_names.hpp"
#include "ui/ui_game.hpp"
#include "world/game_init.hpp"

using platform::ui::Button;
using screen_names::named;

void SettingsPanel::bind(platform::ui::Component& view) {
  screen_names::find_as<Button>(view, named("音乐按钮", {"设置列表"}))
      ->on_changed()
      .set<&SettingsPanel::音乐开关>(this);
  screen_names::find_as<Button>(view, named("音效按钮", {"设置列表"}))
      ->on_changed()
      .set<&SettingsPanel::音效开关>(this);
  screen_names::find(view, named("画质按钮", {"设置列表"}))
      ->on_click()
      .set<&SettingsPanel::画质切换>(this);
}

void SettingsPanel::load(const platform::ui::Component& view) {
  auto& preferences = screen_.engine().preferences();
  // A key never stored, or holding a word other than "off", counts as on.
  auto on = [&](std::string_view key) { return preferences.get(key).value_or("on") != "off"; };
  music_toggle_ = screen_names::find_as<Button>(view, named("音乐按钮", {"设置列表"}));
  sound_toggle_ = screen_names::find_as<Button>(view, named("音效按钮", {"设置列表"}));
  if (music_toggle_) music_toggle_->set_selected(on(UI_Game::kMusicKey));
  if (sound_toggle_) sound_toggle_->set_selected(on(UI_Game::kSoundKey));
  // Without a sound button the sound stays on, as music_on() has it for the music.
  screen_.stage().set_sound_enabled(!sound_toggle_ || sound_toggle_->selected());
  quality_button_ = screen_names::find_as<Button>(view, named("画质按钮", {"设置列表"}));
  show_quality(
      preferences.get(UI_Game::kQualityKey).value_or(std::string(UI_Game::kQualityChoices[0])));
}

void SettingsPanel::音乐开关(platform::ui::EventContext& context) {
  const bool on = context.sender->as<Button>()->selected();
  // With no GameInit there is no music to switch here; the choice is still stored.
  if (GameInit::Ptr()) UI_Game::set_active(GameInit::Ptr()->背景音乐, on);
  remember_setting(UI_Game::kMusicKey, on);
}

void SettingsPanel::音效开关(platform::ui::EventContext& context) {
  const bool on = context.sender->as<Button>()->selected();
  screen_.stage().set_sound_enabled(on);
  remember_setting(UI_Game::kSoundKey, on);
}

// The next choice; after one this version does not know (a newer version's), Auto.
void SettingsPanel::画质切换() {
  constexpr auto& choices = UI_Game::kQualityChoices;
  auto& preferences = screen_.engine().preferences();
  const std::string stored =
      preferences.get(UI_Game::kQualityKey).value_or(std::string(choices[0]));
  const auto at = std::find(choices.begin(), choices.end(), stored);
  // The end is tested first, so an unknown word never reaches at + 1. With choices A, B and C, a
  // stored B gives C and a stored C wraps round to A.
  const std::string_view next = at == choices.end() || at + 1 == choices.end() ? choices[0] : at[1];
  preferences.set(UI_Game::kQualityKey, next);
  show_quality(next);
}

void SettingsPanel::show_quality(std::string_view choice) {
  if (!quality_button_) return;
  constexpr auto& choices = UI_Game::kQualityChoices;
  // An unknown word is titled as the first choice, but showing it leaves the stored word as it is
  // until the next click.
  const bool known = std::find(choices.begin(), choices.end(), choice) != choices.end();
  const std::string id = "settings.quality." + std::string(known ? choice : choices[0]);
  quality_button_->set_title_id(id);
  if (const std::string* words = screen_.stage().strings().find(id))
    quality_button_->set_title(*words);
}

void SettingsPanel::remember_setting(std::string_view key, bool on) {
  screen_.engine().preferences().set(key, on ? "on" : "off");
}
