// The spending side of the main screen: the technology panel of an area, technology levels
// and unlocks, area levels with their reveals, and the unlock panel of the facilities.

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "data/production_table.hpp"
#include "platform/engine/engine.hpp"
#include "player/chain_model.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "ui/screen_names.hpp"
#include "ui/screen_numbers.hpp"
#include "ui/ui_game.hpp"
#include "world/game_init.hpp"

namespace {

const Technological* state_of(std::string_view name) {
  return GameGlobal::当前角色().科技数据.find(name);
}
std::int32_t level_of(std::string_view name) {
  const Technological* state = state_of(name);
  return state ? state->等级 : 0;
}

// What an unlock spot offers: its text's id, its price, the record's level of its kind and the top
// level, beyond which it is not sold again. Both cow spots offer the next cow group and both
// battery spots the next pack, so the panel shows the price that accept charges. `spot` is
// the level the spot itself stands for (the first or the second of a pair).
struct Facility {
  std::string_view describe;
  std::int64_t price;
  std::int32_t PlayerData::*level;
  std::int32_t top;
  std::int32_t spot = 1;
};


std::optional<Facility> facility(std::int32_t index, const PlayerData& record) {
  switch (index) {
    case 1:
    case 2:
      if (record.奶厂解锁牛等级 <= 0)
        return Facility{"unlock.cows.1", GameGlobal::解锁牛1金币, &PlayerData::奶厂解锁牛等级, 2,
                        index};
      return Facility{"unlock.cows.2", GameGlobal::解锁牛2金币, &PlayerData::奶厂解锁牛等级, 2,
                      index};
    case 3:
    case 4:
      if (record.晾晒场电池组等级 <= 0)
        return Facility{"unlock.battery.1", GameGlobal::解锁电池组1金币,
                        &PlayerData::晾晒场电池组等级, 2, index - 2};
      return Facility{"unlock.battery.2", GameGlobal::解锁电池组2金币,
                      &PlayerData::晾晒场电池组等级, 2, index - 2};
    case 5:
      return Facility{"unlock.office", GameGlobal::办公室装修, &PlayerData::办公室装饰等级, 1};
    case 6:
      return Facility{"unlock.front_desk", GameGlobal::前台装修, &PlayerData::前台装饰等级, 1};
    case 7:
      return Facility{"unlock.shop", GameGlobal::巧克力店装修, &PlayerData::巧克力店装饰等级, 1};
    default:
      return std::nullopt;
  }
}

// A planting plot that an area level opens: the effect shown while it opens (the camera frames
// it), the lock it takes away, and the operation that ends the reveal.
struct PlotReveal {
  std::int32_t level;
  platform::engine::ObjectRef GameInit::*effect;
  platform::engine::ObjectRef GameInit::*lock;
  const char* finished;
};

const PlotReveal kPlotReveals[] = {
    {2, &GameInit::区域2升级特效, &GameInit::区域2锁, "区域2升级结束"},
    {3, &GameInit::区域3升级特效, &GameInit::区域3锁, "区域3升级结束"},
    {4, &GameInit::区域4升级特效, &GameInit::区域4锁, "区域4升级结束"},
};

constexpr double kPlotRevealSeconds = 3;
constexpr double kMilkFarmBuildSeconds = 5.3;

}  // namespace

void UI_Game::点击类型(std::string_view 区域名称) {
  _区域名称 = std::string(区域名称);
  if (!_mainView) return;
  List* list = nullptr;
  using screen_names::TechnologyPage;
  TechnologyPage page = TechnologyPage::none;
  if (区域名称 == "种植区") {
    list = 种植区列表, page = TechnologyPage::planting;
  } else if (区域名称 == "生产区") {
    list = 生产区列表, page = TechnologyPage::production;
  } else if (区域名称 == "管理区") {
    list = 管理区列表, page = TechnologyPage::management;
  } else {
    return;
  }
  const int items = static_cast<int>(data::techs_of(*data::tech_named(区域名称)).size());
  technology_page->set_selected(screen_names::page(page));
  show_area_tab(区域名称);
  for (int i = 0; i < items; ++i)
    if (Button* item = list->item_at(i)) item->on_click().add<&UI_Game::选择科技按钮>(this);
  for (int i = items - 1; i >= 0; --i) press_item(*list, i);
  screens->set_selected(screen_names::page(screen_names::Screen::technology));
}

void UI_Game::选择科技按钮(platform::ui::EventContext& context) {
  auto* button = context.sender->as<Button>();
  if (!button) return;
  当前科技组件 = button;
  _科技名 = button->name();
  生产图片->set_url(button->icon());
  当前组件等级文本 = button->child("等级文字");
  科技名称->set_text(button->title());

  const PlayerData& record = GameGlobal::当前角色();
  const std::int32_t area_level = level_of(_区域名称);
  const std::int32_t level = level_of(_科技名);
  const Technological* state = state_of(_科技名);
  const bool unlocked = state && state->解锁状态;
  const std::int32_t total = record.当前总区域等级(_区域名称);
  const std::int32_t most = record.当前区域最大等级(_区域名称);

  if (当前组件等级文本) 当前组件等级文本->set_text(std::to_string(level));
  区域升级按钮->set_visible(total >= most && area_level < GameGlobal::区域最大等级);
  区域进度条->set_max(most);
  区域进度条->set_value(total);
  区域等级文本->set_text(words("tech.item.level") + std::to_string(area_level));

  当前科技数据 = 生产配置表::通过科技等级查找(_区域名称, _科技名, level);
  const std::string description = 当前科技数据 ? phrase(当前科技数据->描述) : std::string();
  const std::string price = screen_numbers::price(当前科技数据 ? double(当前科技数据->消耗金币()) : 0.0);
  科技描述->set_text(description);
  科技描述2->set_text(description);

  std::int32_t cap = 0;
  if (unlocked) {
    const 生产定义* at_area = 生产配置表::通过区域等级查找(_区域名称, _科技名, area_level);
    cap = at_area ? at_area->等级上限 : 0;
    科技未解锁图示->set_visible(false);
    科技解锁按钮->set_visible(false);
    科技进度条->set_visible(true);
    科技进度条等级->set_visible(true);
    科技描述->set_visible(true);
    科技描述2->set_visible(false);
    科技进度条等级->set_text(fmt::format("{}/{}", level, cap));
    科技进度条->set_max(cap);
    科技进度条->set_value(level);
    const bool below_cap = level < cap;
    科技升级按钮->set_visible(below_cap);
    if (below_cap)
      科技升级按钮->child(screen_names::named(screen_names::package::price, {"科技升级按钮"}).name)
          ->set_text(price);
    科技满级图->set_visible(!below_cap);
  } else {
    const std::int32_t required = 当前科技数据 ? 当前科技数据->区域等级限制 : 0;
    const bool too_low = area_level < required;
    科技未解锁图示->set_visible(too_low);
    科技解锁按钮->set_visible(!too_low);
    if (!too_low)
      科技解锁按钮
          ->child(
              screen_names::named(screen_names::package::price, {"科技升级未解锁按钮带金币"}).name)
          ->set_text(price);
    科技进度条->set_visible(false);
    科技进度条等级->set_visible(false);
    科技描述->set_visible(false);
    科技描述2->set_visible(true);
    科技升级按钮->set_visible(false);
    科技满级图->set_visible(false);
  }
  describe_selection(area_level, level, unlocked, cap);
}

// Money enough for the price, or the player is told; money equal to the price is enough.
bool UI_Game::can_afford(double price) {
  if (GameGlobal::当前角色().金币() >= price) return true;
  tell_short_of_money();
  return false;
}

void UI_Game::tell_short_of_money() {
  飘字提示(words("message.short_of_money"));
  engine().log().info("金币不足");
}

// After a technology purchase: its sound, the money, the panel at the new level and the world.
void UI_Game::technology_bought(std::string_view sound) {
  stage().play_sound(sound);
  刷新数据();
  当前科技组件->on_click().call(当前科技组件);
  if (GameInit::Ptr()) GameInit::Ptr()->刷新游戏数据();
}

void UI_Game::科技升级() {
  const auto gain = selected_gain();
  switch (buy_next_level()) {
    case Purchase::short_of_money:
      tell_short_of_money();
      break;
    case Purchase::bought:
      tell_gain(gain);
      break;
    case Purchase::at_cap:
    case Purchase::nothing:
      break;
  }
}

UI_Game::Purchase UI_Game::buy_next_level() {
  if (!当前科技数据) return Purchase::nothing;
  PlayerData& record = GameGlobal::当前角色();
  const double price = 当前科技数据->消耗金币();
  Technological* state = record.科技数据.find(_科技名);
  if (!state) return Purchase::nothing;
  const 生产定义* at_area = 生产配置表::通过区域等级查找(_区域名称, _科技名, level_of(_区域名称));
  if (state->等级 >= (at_area ? at_area->等级上限 : 0)) return Purchase::at_cap;
  if (record.金币() < price) return Purchase::short_of_money;
  state->等级 += 1;
  record.金币(record.金币() - price);
  MoneyLedger::current().purchases += price;
  award_stars();
  if (GameInit::Ptr()) GameInit::Ptr()->刷新任务进度(_区域名称, _科技名);
  主页任务显示();
  GameGlobal::Save();
  engine().log().info("{} 升级到 {} 级", _科技名, state->等级);
  technology_bought("purchase");
  return Purchase::bought;
}

void UI_Game::科技解锁() {
  if (!当前科技数据 || level_of(_区域名称) < 当前科技数据->区域等级限制) return;
  PlayerData& record = GameGlobal::当前角色();
  const double price = 当前科技数据->消耗金币();
  Technological* state = record.科技数据.find(_科技名);
  if (!can_afford(price) || !state) return;
  const auto gain = selected_gain();
  state->解锁状态 = true;
  state->等级 += 1;
  record.金币(record.金币() - price);
  MoneyLedger::current().purchases += price;
  award_stars();
  GameGlobal::Save();
  technology_bought("unlock");
  tell_gain(gain);
}

// What the selected technology's next level (or its unlock) would add to the sales now, when a
// player would notice it.
std::optional<double> UI_Game::selected_gain() const {
  const auto tech = data::tech_named(_科技名);
  if (!tech) return std::nullopt;
  const PlayerData& record = GameGlobal::当前角色();
  const auto gain = player::next_level_gain(record, *tech);
  if (!gain || !player::noticeable(*gain, player::chain_pace(record).sales_per_minute))
    return std::nullopt;
  return gain;
}

// A purchase that raised the sales says by how much, so the player sees it pay.
void UI_Game::tell_gain(std::optional<double> gain) {
  if (gain)
    飘字提示(words("purchase.added", fmt::arg("amount", screen_numbers::coins(*gain))));
}

void UI_Game::区域升级() {
  PlayerData& record = GameGlobal::当前角色();
  if (record.当前总区域等级(_区域名称) < record.当前区域最大等级(_区域名称)) {
    engine().log().info("区域等级不足");
    return;
  }
  Technological* area = record.科技数据.find(_区域名称);
  if (!area) return;
  area->等级 += 1;
  GameGlobal::Save();
  if (当前科技组件) 当前科技组件->on_click().call(当前科技组件);

  if (GameInit::Ptr()) reveal(area->等级);

  if (award_stars()) GameGlobal::Save();
}

// The part of the map that the new area level opens, if any, framed where the interface
// leaves the map free: the panel closes so that the player watches it.
void UI_Game::reveal(std::int32_t area_level) {
  GameInit& world = *GameInit::Ptr();
  auto watch = [&](const platform::engine::ObjectRef& where) {
    返回主界面();
    if (const auto* o = where.get()) frame_point(o->position(), kFreeMapCentre);
    stage().play_sound("reveal");
  };
  if (_区域名称 == "种植区") {
    for (const PlotReveal& plot : kPlotReveals) {
      if (plot.level != area_level) continue;
      watch(world.*plot.effect);
      set_active(world.*plot.effect, true);
      set_active(world.*plot.lock, false);
      invoke(plot.finished, kPlotRevealSeconds);
      hints.wait_until(engine().time() + kPlotRevealSeconds + 1);
    }
  } else if (_区域名称 == "管理区" && area_level == 2) {
    set_active(world._牛奶厂锁, false);
    watch(world._牛奶厂位置);
    if (auto* hammer = engine().instantiate(world.建筑锤子特效, world._牛奶厂位置.get()))
      hammer->set_local_position(glm::vec3(0));
    invoke("牛奶厂建筑结束", kMilkFarmBuildSeconds);
    hints.wait_until(engine().time() + kMilkFarmBuildSeconds + 1);
  }
}

// A developer's shortcut to watch the second plot's reveal: key A, or the developer's button on
// a phone. A player's build ignores the key and never shows the button.
void UI_Game::开发快捷键() {
  if (engine().config().developer && engine().input().key_went_down("a")) show_second_plot_reveal();
}

// Framed where the area upgrade frames it; the plot's lock stays, as the plot is not bought.
void UI_Game::show_second_plot_reveal() {
  const PlotReveal& second = kPlotReveals[0];
  if (GameInit::Ptr()) {
    if (const auto* effect = (GameInit::Ptr()->*second.effect).get())
      frame_point(effect->position(), kFreeMapCentre);
    set_active(GameInit::Ptr()->*second.effect, true);
  }
  invoke(second.finished, kPlotRevealSeconds);
}

void UI_Game::plot_opened(platform::engine::ObjectRef effect, platform::engine::ObjectRef trees,
                          const std::vector<platform::engine::Ref<Tree>>& tree_list) {
  set_active(effect, false);
  set_active(trees, true);
  for (const auto& tree : tree_list)
    if (auto* object = tree.object().get()) engine().send_message(*object, "duang");
  show_reward("plot", words("reward.plot.title"), words("reward.plot.text"));
}

void UI_Game::区域2升级结束() {
  if (GameInit* world = GameInit::Ptr())
    plot_opened(world->区域2升级特效, world->区域2树, world->树列表_2);
}

void UI_Game::区域3升级结束() {
  if (GameInit* world = GameInit::Ptr())
    plot_opened(world->区域3升级特效, world->区域3树, world->树列表_3);
}

void UI_Game::区域4升级结束() {
  if (GameInit* world = GameInit::Ptr())
    plot_opened(world->区域4升级特效, world->区域4树, world->树列表_4);
}

void UI_Game::牛奶厂建筑结束() {
  if (GameInit::Ptr()) set_active(GameInit::Ptr()->_牛奶厂.object(), true);
  show_reward("milk_farm", words("reward.milk_farm.title"), words("reward.milk_farm.text"));
}

void UI_Game::显示解锁界面(std::string_view title, std::string_view describe,
                           std::string_view coin) {
  cues_.set_unlock_price(std::nullopt);
  screens->set_selected(screen_names::page(screen_names::Screen::unlock));
  UiComponent* panel = screen_names::find(*_mainView, screen_names::named("解锁界面"));
  // The drying yard's batteries come with their words in English.
  panel->child(screen_names::named("解锁描述", {"解锁界面"}).name)->set_text(phrase(describe));
  panel->child(screen_names::named("解锁标题", {"解锁界面"}).name)->set_text(phrase(title));
  screen_names::find(*_mainView, screen_names::named("解锁金币"))->set_text(std::string(coin));
}

void UI_Game::显示解锁界面(std::int32_t index) {
  const PlayerData& record = GameGlobal::当前角色();
  if (!_mainView || GameGlobal::是点ui() || !record.新手引导已完成) return;
  unlockIndex = index;
  const auto offer = facility(index, record);
  if (!offer) {
    显示解锁界面("", "", "");
    return;
  }
  显示解锁界面(words("unlock.title"), words(offer->describe),
               screen_numbers::price(static_cast<double>(offer->price)));
  cues_.set_unlock_price(facility_price(index, record));
}

// Of a pair of spots selling the same next group, only the spot of that group answers, so one
// badge shows, where the group will stand.
std::optional<double> UI_Game::facility_price(std::int32_t index, const PlayerData& record) {
  const auto offered = facility(index, record);
  if (!offered || record.*offered->level >= offered->top) return std::nullopt;
  if (offered->spot != record.*offered->level + 1) return std::nullopt;
  return static_cast<double>(offered->price);
}

// The unlock panel's accept button. A facility already at its top level is not sold again,
// and the star for owning every facility comes once, with the purchase that completes them.
void UI_Game::接受解锁() {
  返回主界面();
  PlayerData& record = GameGlobal::当前角色();
  if (const auto bought = facility(unlockIndex, record)) {
    std::int32_t& level = record.*bought->level;
    if (level >= bought->top) {
      engine().log().info("设施已全部解锁: {}", unlockIndex);
    } else if (!can_afford(static_cast<double>(bought->price))) {
      return;
    } else {
      record.金币(record.金币() - static_cast<double>(bought->price));
      MoneyLedger::current().purchases += static_cast<double>(bought->price);
      level += 1;
      stage().play_sound("unlock");
    }
  }
  award_stars();
  刷新数据();
  if (GameInit::Ptr()) GameInit::Ptr()->刷新游戏数据();
  GameGlobal::Save();
}
