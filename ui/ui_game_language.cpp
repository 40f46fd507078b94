// The main screen in the language of the run: the settings panel's language row, the texts that
// reach the screen in English (the tables', the map's signs', the lower layers'), and a change
// of language while the game runs.

#include "platform/engine/builtin_components.hpp"
#include "platform/engine/engine.hpp"
#include "ui/screen_names.hpp"
#include "ui/screen_setup.hpp"
#include "ui/ui_game.hpp"

namespace {

bool has_letters(std::string_view text) {
  for (char c : text)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return false;
}

template <class F>
void each_object(platform::engine::SceneObject& o, const F& f) {
  f(o);
  for (platform::engine::SceneObject* child : o.children()) each_object(*child, f);
}

}  // namespace

std::string UI_Game::phrase(std::string_view english) const {
  if (auto translated = stage().strings().translate(english)) return *std::move(translated);
  const auto* language = engine().service<ScreenLanguage>();
  if (has_letters(english) && language && language->language().code != world::english().code &&
      untranslated_.emplace(english).second)
    engine().log().warning("no {} words for \"{}\": shown in English", language->language().code,
                           english);
  return std::string(english);
}

std::string UI_Game::english_words(std::string_view id) const {
  const auto* language = engine().service<ScreenLanguage>();
  const std::string* text = language ? language->english().find(id) : nullptr;
  return text ? *text : words(id);
}

void UI_Game::bind_language(UiComponent& view) {
  language_button_ =
      screen_names::find_as<Button>(view, screen_names::named("语言按钮", {"设置列表"}));
  if (language_button_)
    language_button_->on_click().set([this](platform::ui::EventContext&) { next_language(); });
  sign_sources_.clear();
  for (platform::engine::SceneObject* root : engine().scene().roots())
    each_object(*root, [this](platform::engine::SceneObject& o) {
      if (auto* label = o.get<platform::engine::Label>(); label && has_letters(label->text))
        sign_sources_.emplace_back(label, label->text);
    });
  show_language();
}

void UI_Game::next_language() {
  auto* language = engine().service<ScreenLanguage>();
  if (!language) return;
  const auto all = world::languages();
  std::size_t at = 0;
  while (at < all.size() && all[at].code != language->language().code) ++at;
  language->set_language(all[(at + 1) % all.size()]);
  show_language();
}

// Every text the screen wrote itself is written again in the new words; the texts of text ids
// took them from the stage.
void UI_Game::show_language() {
  if (language_button_)
    if (const auto* language = engine().service<ScreenLanguage>())
      language_button_->set_title(
          words("settings.language", fmt::arg("language", language->language().name)));
  for (const auto& [label, english] : sign_sources_)
    if (label) label->text = phrase(english);
  刷新数据();
  主页任务显示();
  income_shown_ = -1;
  cues_.refresh();
}
