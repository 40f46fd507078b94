// What the main screen shows around the rules: what can be bought and what the next level
// gives, the income, the coins of a sale flying to the counter, the sound and quality settings
// that last across runs, the HUD's columns closing up, and the pop-ups of reward moments.

#include <algorithm>
#include <cmath>

#include "chain/factory/screen_hooks.hpp"
#include "data/production_table.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/transition.hpp"
#include "player/chain_model.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "player/technology_offers.hpp"
#include "ui/camera_framing.hpp"
#include "ui/screen_names.hpp"
#include "ui/screen_numbers.hpp"
#include "ui/ui_game.hpp"

#include <algorithm>
#include "world/game_init.hpp"

namespace ui = platform::ui;

namespace {

// These strings are the area keys and also the prefixes of widget names, such as 种植区标签 and 种植区按钮.
// Their order fixes the index in area_tabs_.
constexpr std::array kAreaNames = {"种植区", "生产区", "管理区"};

// Where the map shows above an open technology panel.
constexpr ui::Vec2 kAbovePanel{375, 430};
// Below this a sale is under the HUD's top bar, not seen.
constexpr float kHudBottom = 150;

constexpr float kCoinSeconds = 0.7f;
constexpr float kCoinStagger = 0.06f;
constexpr float kCoinSpread = 46;
constexpr float kCoinSize = 52;

constexpr float kFramingSize = 1200;

std::string_view area_title_id(std::string_view area) {
  if (area == "种植区") return "tech.area.planting";
  if (area == "生产区") return "tech.area.production";
  return "tech.area.management";
}

const 生产定义* row_of(std::string_view area, std::string_view tech, std::int32_t level) {
  return 生产配置表::通过科技等级查找(area, tech, level);
}

}  // namespace

// An id without a text comes back as itself, so a missing entry shows on screen as its id instead
// of a blank.
std::string UI_Game::words(std::string_view id) const {
  const std::string* text = stage().strings().find(id);
  return text ? *text : std::string(id);
}

void UI_Game::bind_presentation(UiComponent& view) {
  收入文本 = screen_names::find_as<TextField>(view, screen_names::named("收入文本"));
  科技下一级描述 = screen_names::find(view, screen_names::named("科技下一级描述"));
  科技收益文本 = screen_names::find(view, screen_names::named("科技收益文本"));
  满级文字 = screen_names::find(view, screen_names::named("满级文字", {"科技满级图"}));
  for (std::size_t i = 0; i < kAreaNames.size(); ++i) {
    const std::string area = kAreaNames[i];
    auto open = [this, area](ui::EventContext&) { open_area(area); };
    area_tabs_[i] = view.child_as<Button>(area + "标签");
    if (area_tabs_[i]) area_tabs_[i]->on_click().set(open);
    if (Button* hud = view.child_as<Button>(area + "按钮")) hud->on_click().set(open);
  }
  cues_.set_no_gain_text(words("tech.row.no_gain"));
  cues_.bind(view);
  cues_.bind_map(engine().scene(), &UI_Game::facility_price,
                 {english_words("tech.area.planting"), english_words("tech.area.production"),
                  english_words("tech.area.management")});
  if (GameInit::Ptr()) {
    std::array<std::string, player::kStationCount> slowest;
    for (std::size_t i = 0; i < slowest.size(); ++i)
      slowest[i] = words("map.slowest", fmt::arg("station", words(player::station_id(
                                                             static_cast<player::Station>(i)))));
    bottleneck_.bind(engine().scene(), *GameInit::Ptr(), std::move(slowest));
  }
  for (std::size_t i = 0; i < coins_.size(); ++i)
    coins_[i].coin = view.child_as<Image>("飞金币" + std::to_string(i + 1));
  if (金币文本背景) {
    const ui::Rect r = 金币文本背景->absolute_rect();
    counter_ = {r.x + r.h / 2, r.y + r.h / 2};
  }
  金币跳动 = screen_names::transition(view, screen_names::named("金币跳动"));
  rewards.bind(view);
  星级加成文本 = screen_names::find(view, screen_names::named("星级加成文本"));
  下一颗星文本 = screen_names::find(view, screen_names::named("下一颗星文本"));
  show_star_bonus();
  settings.load(view);
  staff.bind(view);
  season.bind(view);
  if (auto* camera = engine().main_camera(); camera && camera->object().parent()) {
    start_rig_ = camera->object().parent()->position();
    start_size_ = camera->orthographic_size;
  }
}

void UI_Game::update_presentation() {
  cues_.update(GameGlobal::当前角色(), GameGlobal::career(), stage().strings());
  const double now = engine().time();
  const bool new_second = static_cast<long long>(now) != static_cast<long long>(now - frame_time());
  income_.add(now, MoneyLedger::current().sales);
  staff.do_chores();
  if (new_second) {
    show_income();
    season.show();
    hints.show();
    bottleneck_.update(GameGlobal::当前角色());
  }
  move_coins();
}

// Income from the sales of the last five minutes; nothing before the first sale. The rate moves
// every frame between sales, so the text is rewritten only when what it shows changes.
void UI_Game::show_income() {
  if (!收入文本) return;
  const double rate = income_.per_minute();
  std::string shown = rate >= 0.5 ? screen_numbers::coins(std::round(rate)) : std::string();
  if (shown == income_shown_) return;
  income_shown_ = std::move(shown);
  收入文本->set_text(income_shown_.empty()
                         ? std::string()
                         : words("hud.income", fmt::arg("amount", income_shown_)));
}

void UI_Game::describe_selection(std::int32_t area_level, std::int32_t level, bool unlocked,
                                 std::int32_t cap) {
  const auto tech = data::tech_named(_科技名);
  if (!tech) return;
  const std::string area = words(area_title_id(_区域名称));
  std::string next;
  std::optional<double> price;
  auto next_row = [&](std::int32_t at) {
    const 生产定义* row = row_of(_区域名称, _科技名, at);
    return row ? words("tech.next", fmt::arg("next", phrase(row->描述))) : std::string();
  };
  if (unlocked && level < cap) {
    next = next_row(level + 1);
    price = 当前科技数据 ? std::optional(double(当前科技数据->消耗金币())) : std::nullopt;
  } else if (unlocked) {
    const auto lifting = player::area_level_lifting(*tech, area_level, level);
    if (lifting) {
      next = words("tech.cap.next", fmt::arg("area", area), fmt::arg("area_level", *lifting));
      if (满级文字)
        满级文字->set_text(words("tech.cap", fmt::arg("level", cap), fmt::arg("area", area),
                                 fmt::arg("area_level", *lifting)));
    } else {
      next = words("tech.top.next");
      if (满级文字) 满级文字->set_text(words("tech.max"));
    }
  } else {
    const std::int32_t required = 当前科技数据 ? 当前科技数据->区域等级限制 : 0;
    if (area_level < required) {
      科技未解锁图示->set_title(
          words("tech.locked_at", fmt::arg("area", area), fmt::arg("level", required)));
    } else {
      next = next_row(level + 1);
      price = 当前科技数据 ? std::optional(double(当前科技数据->消耗金币())) : std::nullopt;
    }
  }
  if (科技下一级描述) 科技下一级描述->set_text(next);
  if (科技收益文本) {
    const auto [text, gains] = price ? gain_text(*tech) : std::pair{std::string(), false};
    科技收益文本->set_text(text);
    科技收益文本->set_muted(!gains);
  }
  cues_.set_panel_price(price);
}

// What the selected level would add now, as the chain's slowest station allows, and whether it
// adds anything; a level that adds nothing says which station holds the chain back.
std::pair<std::string, bool> UI_Game::gain_text(data::Tech tech) const {
  const PlayerData& record = GameGlobal::当前角色();
  const double gain = player::next_level_gain(record, tech).value_or(0);
  const player::ChainPace pace = player::chain_pace(record);
  if (player::noticeable(gain, pace.sales_per_minute))
    return {words("tech.gain", fmt::arg("amount", screen_numbers::coins(gain))), true};
  if (tech == data::Tech::货车容量) return {words("tech.gain.away"), false};
  return {words("tech.gain.none", fmt::arg("station", words(player::station_id(pace.bottleneck)))),
          false};
}

void UI_Game::show_area_tab(std::string_view area) {
  for (std::size_t i = 0; i < kAreaNames.size(); ++i)
    if (area_tabs_[i]) area_tabs_[i]->set_selected(area == kAreaNames[i]);
  staff.leave_tab();
}

// A tab of the panel or an area button of the HUD: the area's panel, its part of the map
// above it.
void UI_Game::open_area(std::string_view area) {
  const glm::vec3* centre = area == "种植区"   ? &GameGlobal::摄像机种植区位置
                            : area == "生产区" ? &GameGlobal::摄像机生产区位置
                                               : &GameGlobal::摄像机管理区位置;
  // A framing position is the ground point the view centres on.
  frame_point(*centre, kAbovePanel);
  点击类型(area);
}

void UI_Game::frame_point(const glm::vec3& world, ui::Vec2 at) {
  auto* camera = engine().main_camera();
  if (!camera) return;
  // The size is set first because the place of a ground point on the screen depends on it.
  camera->orthographic_size = kFramingSize;
  framing::show_at(*camera, world, at, stage().full_screen_size());
}

void UI_Game::show_start_view() {
  auto* camera = engine().main_camera();
  if (!camera || !camera->object().parent() || start_size_ <= 0) return;
  camera->object().parent()->set_position(start_rig_);
  camera->orthographic_size = start_size_;
}

// A sale seen on the main HUD sends its coins to the counter, with the sale's sound.
void UI_Game::on_sale(const chain::Sale& sale) {
  刷新数据();
  auto* camera = engine().main_camera();
  if (!_mainView || !camera || screens->selected() != screen_names::page(screen_names::Screen::hud))
    return;
  const ui::Vec2 screen = stage().full_screen_size();
  const ui::Vec2 at = framing::screen_point(*camera, sale.where, screen);
  if (at.x < 0 || at.x > screen.x || at.y < kHudBottom || at.y > screen.y) return;
  fly_coins(at);
  stage().play_sound("sale");
}

// There is one set of coins, so a new sale during a flight takes them over and starts them again
// from the new place.
void UI_Game::fly_coins(ui::Vec2 from) {
  for (std::size_t i = 0; i < coins_.size(); ++i) {
    CoinFlight& c = coins_[i];
    if (!c.coin) continue;
    // Spread round the sale, then a curve up to the counter, one after another.
    const float angle = static_cast<float>(i) * 0.785398f;
    // The step is an eighth of a turn, so coin 0 starts 46 to the right of the sale and coin 2
    // starts 46 below it, y growing downwards.
    c.from = {from.x + kCoinSpread * std::cos(angle), from.y + kCoinSpread * std::sin(angle)};
    // The bend lies a fifth of the way across and 160 higher: from x 500 to a counter at 100 it is
    // at x 420.
    c.control = {c.from.x + (counter_.x - c.from.x) * 0.2f, c.from.y - 160};
    c.age = 0;
    c.delay = static_cast<float>(i) * kCoinStagger;
    c.flying = true;
  }
}

void UI_Game::move_coins() {
  for (CoinFlight& c : coins_) {
    if (!c.flying) continue;
    c.age += frame_time();
    // Negative during the delay, when the coin waits. With a delay of 0.18, an age of 0.53 gives
    // 0.5.
    const float t = (c.age - c.delay) / kCoinSeconds;
    if (t < 0) continue;
    if (t >= 1) {
      c.flying = false;
      c.coin->set_visible(false);
      if (金币跳动) 金币跳动->play();
      continue;
    }
    // Slow at first, quick into the counter.
    const float u = t * t, v = 1 - u;
    // A quadratic Bezier curve over u, the square of t: at half time u is 0.25, and start, bend
    // and counter weigh 0.5625, 0.375 and 0.0625.
    const float x = v * v * c.from.x + 2 * v * u * c.control.x + u * u * counter_.x;
    const float y = v * v * c.from.y + 2 * v * u * c.control.y + u * u * counter_.y;
    // Half the size is taken off to keep the coin's centre on the curve. Placing before showing
    // avoids a flash at the old spot.
    c.coin->set_position({x - kCoinSize / 2, y - kCoinSize / 2});
    c.coin->set_visible(true);
  }
}

void UI_Game::show_reward(std::string icon, std::string title, std::string text) {
  rewards.show(std::move(icon), std::move(title), std::move(text));
}

std::string UI_Game::time_away_text(double minutes) const {
  // The fraction of a minute is dropped. 135 gives 2 hours 15 minutes, and 120 takes the
  // whole-hours text, so no 0 minutes appears.
  const auto whole = static_cast<long long>(minutes);
  if (whole < 60) return words("time.minutes", fmt::arg("minutes", whole));
  if (whole < 24 * 60 && whole % 60 == 0)
    return words("time.whole_hours", fmt::arg("hours", whole / 60));
  if (whole < 24 * 60)
    return words("time.hours", fmt::arg("hours", whole / 60), fmt::arg("minutes", whole % 60));
  // Minutes are left out from a day on: 2945 is 2 days and 65 minutes, shown as 2 days and 1 hour.
  return words("time.days", fmt::arg("days", whole / (24 * 60)),
               fmt::arg("hours", whole % (24 * 60) / 60));
}
