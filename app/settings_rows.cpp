/*
 * Finds rows of the settings list and the floating text by name under the stage's main view and
 * changes them. When the stage or a needed component is missing, a call returns without changing
 * anything.
 */
#include "app/settings_rows.hpp"

#include "platform/ui/button.hpp"
#include "platform/ui/list.hpp"
#include "platform/ui/stage.hpp"
#include "platform/ui/transition.hpp"

namespace app {

namespace {

platform::ui::List* settings_rows(platform::ui::Stage* stage) {
  return stage ? stage->main_view().child_as<platform::ui::List>("设置列表") : nullptr;
}

}  // namespace

void offer_setting_row(platform::ui::Stage* stage, std::string_view name,
                       std::function<void()> action) {
  auto* rows = settings_rows(stage);
  auto* row = rows ? rows->child(name) : nullptr;
  if (!row) return;
  row->set_visible(true);
  row->on_click().add([action = std::move(action)](platform::ui::EventContext&) { action(); });
  // The list is laid out again so that the row just shown gets its place.
  rows->arrange();
}

void show_kept_safe(platform::ui::Stage* stage, bool safe) {
  auto* rows = settings_rows(stage);
  auto* row = rows ? rows->child_as<platform::ui::Button>("存档保管按钮") : nullptr;
  if (!row) return;
  row->set_selected(safe);
  // Later calls for a row already shown only switch its selected state.
  if (!row->visible()) {
    row->set_visible(true);
    rows->arrange();
  }
}

void float_message(platform::ui::Stage* stage, std::string_view id) {
  if (!stage) return;
  auto* text = stage->main_view().child("文字动效文本");
  auto* rise = stage->main_view().transition("文字动效");
  const std::string* words = stage->strings().find(id);
  // An unknown id leaves the old text and plays nothing.
  if (!text || !rise || !words) return;
  text->set_text(*words);
  rise->play();
}

}  // namespace app
