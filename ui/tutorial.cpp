#include "ui/tutorial.hpp"

#include <fmt/format.h>

#include <cmath>

#include "chain/factory/screen_hooks.hpp"
#include "chain/factory/truck_delivery_point.hpp"
#include "data/production_table.hpp"
#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "player/technology_offers.hpp"
#include "ui/screen_names.hpp"
#include "ui/screen_numbers.hpp"
#include "ui/technology_values.hpp"
#include "ui/ui_game.hpp"
#include "world/game_init.hpp"

namespace package = screen_names::package;

void UI_引导::declare(platform::engine::Declaration<UI_引导>& d) {
  d.op<&UI_引导::下一步>("下一步");
  d.op<&UI_引导::动画结束>("动画结束");
  d.op<&UI_引导::引导结束>("引导结束");
}

UI_引导::~UI_引导() {
  if (Ptr() != this) return;
  Ptr() = nullptr;
  chain::ScreenHooks::demo_truck_finished() = nullptr;
  chain::ScreenHooks::demo_truck_sold() = nullptr;
}

void UI_引导::on_created() {
  Ptr() = this;
  chain::ScreenHooks::demo_truck_finished() = [] {
    if (Ptr()) Ptr()->动画结束();
  };
  // The sale is what the demonstration shows: the last page follows it, not the truck's long
  // road home.
  chain::ScreenHooks::demo_truck_sold() = [] {
    if (Ptr()) Ptr()->invoke("动画结束", kAfterDemonstrationSale);
  };
}

template <auto Action>
void UI_引导::bind(const ScreenName& button, bool fresh) {
  _mainView->child(button.name)->on_click().set([this, fresh](platform::ui::EventContext&) {
    if (fresh) cancel_invokes();
    (this->*Action)();
  });
}

// Needs the main screen's first frame, which comes first on the same scene object.
void UI_引导::on_first_frame() {
  if (!UI_Game::Ptr() || !UI_Game::Ptr()->引导) {
    engine().log().error("{}: UI_引导 needs the main screen's tutorial component", object().path());
    return;
  }
  _mainView = UI_Game::Ptr()->引导;
  pages =
      _mainView->controller(screen_names::named(package::tutorial_pages, {package::tutorial}).name);
  index = 0;
  pages->set_selected(0);
  bind<&UI_引导::第二步>(screen_names::named("第二步", {package::tutorial}), true);
  bind<&UI_引导::第三步>(screen_names::named("第三步", {package::tutorial}), false);
  bind<&UI_引导::第四步>(screen_names::named("第四步", {package::tutorial}), false);
  bind<&UI_引导::第五步>(screen_names::named("第五步", {package::tutorial}), true);
  bind<&UI_引导::第六步>(screen_names::named("第六步", {package::tutorial}), true);
  bind<&UI_引导::第七步>(screen_names::named("第七步", {package::tutorial}), true);
  bind<&UI_引导::第八步>(screen_names::named("第八步", {package::tutorial}), true);
  bind<&UI_引导::第九步>(screen_names::named("第九步", {package::tutorial}), true);
  bind<&UI_引导::第十步>(screen_names::named("第十步", {package::tutorial}), true);
  bind<&UI_引导::第十二步>(screen_names::named("第十二步", {package::tutorial}), false);
  bind<&UI_引导::第十三步>(screen_names::named("第十三步", {package::tutorial}), false);
  bind<&UI_引导::第十四步>(screen_names::named("第十四步", {package::tutorial}), false);
  bind<&UI_引导::引导结束>(screen_names::named("结束按钮", {package::tutorial}), false);
  // What the ring shows answers a tap as the step's own button does.
  if (platform::ui::Component* ring =
          _mainView->child(screen_names::named("引导圈", {package::tutorial}).name))
    ring->on_click().set([this](platform::ui::EventContext&) {
      for (const ScreenName* step : kRingSteps)
        if (platform::ui::Component* button = _mainView->child(step->name);
            button && button->shown()) {
          button->dispatch_click();
          return;
        }
    });
}

void UI_引导::on_frame() {
  if (GameGlobal::当前角色().新手引导已完成 && UI_Game::Ptr()) UI_Game::Ptr()->关闭引导();
}

void UI_引导::下一步() {
  index += 1;
  if (pages) pages->set_selected(index);
}

void UI_引导::动画结束() {
  if (pages) pages->set_selected(kEndPage);
  cancel_invokes();
}

void UI_引导::引导结束() {
  GameGlobal::当前角色().新手引导已完成 = true;
  GameGlobal::Save();
  cancel_invokes();
  if (!UI_Game::Ptr()) return;
  UI_Game::Ptr()->关闭引导();
  UI_Game::Ptr()->show_start_view();
}

void UI_引导::frame(const glm::vec3& rig_position) {
  UI_Game::Ptr()->move_camera(rig_position);
}

void UI_引导::第二步() {
  frame(GameGlobal::摄像机种植区位置);
}
// The panel opens on what step 4 buys, as step 8 does for step 9.
void UI_引导::第三步() {
  UI_Game& screen = *UI_Game::Ptr();
  screen.点击类型("种植区");
  UI_Game::press_item(*screen.种植区列表, kStepFourItem);
  show_price(screen_names::named(package::price, {package::tutorial, "第四步"}));
}
void UI_引导::第四步() {
  UI_Game::press_item(*UI_Game::Ptr()->种植区列表, kStepFourItem);
  buy("引导文字5", "tutorial.text.5");
}
void UI_引导::第五步() {
  index = 5;
  UI_Game::Ptr()->返回主界面();
}
void UI_引导::第六步() {
  index = 6;
  UI_Game::Ptr()->返回主界面();
}
void UI_引导::第七步() {
  frame(GameGlobal::摄像机生产区位置);
}
// The panel opens on what step 9 buys, so its texts and price are the ones the step speaks of.
void UI_引导::第八步() {
  UI_Game& screen = *UI_Game::Ptr();
  screen.点击类型("生产区");
  UI_Game::press_item(*screen.生产区列表, kStepNineItem);
  show_price(screen_names::named(package::price, {package::tutorial, "第九步"}));
}
void UI_引导::第九步() {
  UI_Game::press_item(*UI_Game::Ptr()->生产区列表, kStepNineItem);
  buy("引导文字10", "tutorial.text.10");
}
void UI_引导::第十步() {
  frame(GameGlobal::摄像机管理区位置);
  index = 10;
  UI_Game::Ptr()->返回主界面();
}
void UI_引导::第十二步() {
  UI_Game::Ptr()->点击类型("管理区");
  show_price(screen_names::named(package::price, {package::tutorial, "第十三步"}));
}
void UI_引导::第十三步() {
  buy("引导文字14", "tutorial.text.14");
}
// The demonstration truck drives to the delivery point, framed in the part of the map that the
// waiting hint leaves free; the last page follows its sale.
void UI_引导::第十四步() {
  UI_Game& screen = *UI_Game::Ptr();
  screen.返回主界面();
  if (auto* point = GameInit::Ptr() ? GameInit::Ptr()->_货车交付点.get() : nullptr)
    screen.frame_point(point->object().position(), kDeliveryAt);
  else
    frame(GameGlobal::摄像机货车交付点位置);
  if (GameInit::Ptr() && GameInit::Ptr()->_货车交付点) GameInit::Ptr()->_货车交付点->假动画();
}

// A purchase step's button shows the price of the level it buys; none at the cap.
void UI_引导::show_price(const ScreenName& price) {
  const UI_Game& screen = *UI_Game::Ptr();
  const auto tech = data::tech_named(screen._科技名);
  const bool for_sale = tech && player::technology_offer(GameGlobal::当前角色(), *tech);
  // `price` is the text's row, inside its step's button.
  platform::ui::Component* step = _mainView->child(price.parent.second);
  if (auto* text = step ? step->child(price.name) : nullptr)
    text->set_text(for_sale && screen.当前科技数据
                       ? screen_numbers::price(double(screen.当前科技数据->消耗金币()))
                       : std::string());
}

// A purchase step buys as the panel does, and the page after it says what came of it: the
// level bought and what it changed, or why nothing was bought (at the cap after a restart in
// the middle of the tutorial, or short of money). No floating message covers that page.
void UI_引导::buy(const char* page_text, const char* words_after) {
  UI_Game& screen = *UI_Game::Ptr();
  const auto gain = screen.selected_gain();
  const UI_Game::Purchase result = screen.buy_next_level();
  const std::string tech = screen.当前科技组件 ? screen.当前科技组件->title() : std::string();
  const platform::ui::Strings& strings = screen.strings();
  std::string said;
  switch (result) {
    case UI_Game::Purchase::bought: {
      const auto bought = data::tech_named(screen._科技名);
      if (!bought) break;
      const std::int32_t level = GameGlobal::当前角色().科技数据.level(*bought);
      // The level's own description says what it gives, in its unit.
      const 生产定义* row = 生产配置表::row(*bought, level);
      said = screen.words(
          "tutorial.bought", fmt::arg("tech", tech), fmt::arg("level", level),
          fmt::arg("now", row ? screen.phrase(row->描述)
                              : tech_values::value_at(*bought, level, strings)));
      if (gain)
        said += " " + screen.words("tutorial.bought.gain",
                                   fmt::arg("amount", screen_numbers::coins(*gain)));
      break;
    }
    case UI_Game::Purchase::at_cap:
      said = screen.words("tutorial.skip.cap", fmt::arg("tech", tech));
      break;
    case UI_Game::Purchase::short_of_money:
      said = screen.words("tutorial.skip.money", fmt::arg("tech", tech));
      break;
    case UI_Game::Purchase::nothing:
      break;
  }
  const std::string after = screen.words(words_after);
  if (auto* text = _mainView->child(page_text))
    text->set_text(said.empty() ? after : said + " " + after);
}
