#pragma once
// The settings' rows that only a platform can offer (the page's files, its storage, a
// clipboard): hidden in the package, shown and given their action by the window or the page.

#include <functional>
#include <string_view>

namespace platform::ui {
class Stage;
}

namespace app {

// Shows the row of that name in the settings' list, a tap on it doing `action`.
void offer_setting_row(platform::ui::Stage* stage, std::string_view name,
                       std::function<void()> action);

// The row that says whether the game is kept safe on this device: shown, in its safe words or
// its warning ones.
void show_kept_safe(platform::ui::Stage* stage, bool safe);

// The floating message over the screen, in the words of that id.
void float_message(platform::ui::Stage* stage, std::string_view id);

}  // namespace app
