/*
 * Queues rewards and shows them one at a time in a single panel. show() appends to the queue,
 * next() moves the front entry into the panel's parts, and the controller's page says whether the
 * panel is open: 0 closed, 1 open. The OK button also calls next(), so a click either brings up
 * the following reward or, with the queue empty, closes the panel.
 */
#include "ui/reward_pop_up.hpp"

#include "platform/ui/picture.hpp"
#include "platform/ui/stage.hpp"
#include "platform/ui/transition.hpp"
#include "ui/screen_names.hpp"
#include "ui/ui_game.hpp"

void RewardPopUp::bind(platform::ui::Component& view) {
  奖励控制器 = screen_names::controller(view, screen_names::named("奖励"));
  奖励面板 = screen_names::find(view, screen_names::named("奖励面板"));
  if (platform::ui::Component* ok =
          screen_names::find(view, screen_names::named("奖励确定按钮", {"奖励面板"})))
    ok->on_click().set([this](platform::ui::EventContext&) { next(); });
}

void RewardPopUp::show(std::string icon, std::string title, std::string text) {
  rewards_.push_back({std::move(icon), std::move(title), std::move(text)});
  // With the panel already open, the new entry waits for the button.
  if (奖励控制器 && 奖励控制器->selected() == 0) next();
}

bool RewardPopUp::busy() const {
  return !rewards_.empty() || (奖励控制器 && 奖励控制器->selected() != 0);
}

void RewardPopUp::next() {
  if (!奖励控制器 || !奖励面板) return;
  if (rewards_.empty()) {
    奖励控制器->set_selected(0);
    return;
  }
  // Leaves the queue before it is shown, so busy() relies on the controller's page for the reward
  // on screen.
  const Reward reward = std::move(rewards_.front());
  rewards_.pop_front();
  platform::ui::Component& panel = *奖励面板;
  if (auto* icon =
          panel.child_as<platform::ui::Loader>(screen_names::named("奖励图标", {"奖励面板"}).name))
    icon->set_url(reward.icon);
  if (auto* title = panel.child(screen_names::named("奖励标题", {"奖励面板"}).name))
    title->set_text(reward.title);
  if (auto* text = panel.child(screen_names::named("奖励描述", {"奖励面板"}).name))
    text->set_text(reward.text);
  奖励控制器->set_selected(1);
  if (auto* pop = panel.transition(screen_names::named("奖励弹出", {"奖励面板"}).name)) pop->play();
  screen_.stage().play_sound("reward");
}
