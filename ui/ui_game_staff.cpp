// The staff page of the technology panel: a card for each manager with what it does now and at
// its next level, its hire or level-up button; the hire's reveal; and the chores that hired
// managers do while the game is open.

#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "player/staff.hpp"
#include "ui/screen_names.hpp"
#include "ui/screen_numbers.hpp"
#include "ui/ui_game.hpp"

namespace {

// What the strings file and the package call each manager.
struct StaffLooks {
  const char* words;  // "staff.<words>.name", "staff.<words>.chore"
  const char* icon;
};
constexpr std::array<StaffLooks, data::kStaffCount> kLooks = {
    StaffLooks{"farm", "staff_farm"}, StaffLooks{"factory", "staff_factory"},
    StaffLooks{"office", "staff_office"}};

const StaffLooks& looks(data::Staff staff) {
  return kLooks[data::index(staff)];
}

std::string staff_words(data::Staff staff, const char* what) {
  return fmt::format("staff.{}.{}", looks(staff).words, what);
}

// A manager's value as the card writes it: 2, 2.5.
std::string value_text(float value) {
  return fmt::format("{}", value);
}

}  // namespace

void UI_Game::open_staff_page() {
  if (!technology_page) return;
  technology_page->set_selected(screen_names::page(screen_names::TechnologyPage::staff));
  show_area_tab("");
  if (staff_tab_) staff_tab_->set_selected(true);
  show_staff();
}

std::string UI_Game::staff_effect(data::Staff staff, std::int32_t level, bool with_next) const {
  player::Career at = GameGlobal::career;
  at.staff[data::index(staff)] = level;
  const bool top = !with_next || level >= 员工配置表::top_level(staff);
  player::Career next = at;
  next.staff[data::index(staff)] = level + 1;
  if (staff == data::Staff::管理区经理) {
    const std::string now = time_away_text(player::offline_cap_minutes(at));
    const std::string pay = value_text(static_cast<float>(player::away_pay_bonus(at) * 100));
    if (top) return words("staff.away", fmt::arg("now", now), fmt::arg("pay", pay));
    return words("staff.away.next", fmt::arg("now", now),
                 fmt::arg("next", time_away_text(player::offline_cap_minutes(next))),
                 fmt::arg("pay", pay),
                 fmt::arg("pay_next",
                          value_text(static_cast<float>(player::away_pay_bonus(next) * 100))));
  }
  const std::string now = value_text(player::staff_value(at, staff));
  if (top) return words("staff.sales", fmt::arg("now", now));
  return words("staff.sales.next", fmt::arg("now", now),
               fmt::arg("next", value_text(player::staff_value(next, staff))));
}

void UI_Game::show_staff() {
  const player::Career& career = GameGlobal::career;
  for (data::Staff staff : data::kStaff) {
    const StaffCard& card = staff_cards_[data::index(staff)];
    const std::int32_t level = career.level(staff);
    if (card.level)
      card.level->set_text(level > 0 ? words("staff.level", fmt::arg("level", level))
                                     : words("staff.not_hired"));
    if (card.effect) card.effect->set_text(staff_effect(staff, level, true));
    const auto price = player::staff_price(career, staff);
    if (card.hire) {
      card.hire->set_visible(price.has_value());
      card.hire->set_title(words(level > 0 ? "staff.raise" : "staff.hire"));
      if (UiComponent* num = card.hire->child(screen_names::staff_card::hire_price.name);
          num && price)
        num->set_text(screen_numbers::price(*price));
    }
    if (card.top) card.top->set_visible(!price);
  }
}

// A hire shows who was hired and what it takes over; a level says what it adds now.
void UI_Game::hire(data::Staff staff) {
  player::Career& career = GameGlobal::career;
  const auto price = player::staff_price(career, staff);
  if (!price || !can_afford(*price)) return;
  PlayerData& record = GameGlobal::当前角色;
  record.金币(record.金币() - *price);
  MoneyLedger::current().purchases += *price;
  const std::int32_t level = ++career.staff[data::index(staff)];
  GameGlobal::Save();
  engine().log().info("{} 升级到 {} 级", data::name(staff), level);
  stage().play_sound("purchase");
  刷新数据();
  show_staff();
  const std::string name = words(staff_words(staff, "name"));
  if (level == 1) {
    show_reward(looks(staff).icon, words("staff.hired.title", fmt::arg("name", name)),
                words(staff_words(staff, "chore")) + " " + staff_effect(staff, level, false) + ".");
  } else {
    飘字提示(words("staff.raised", fmt::arg("name", name), fmt::arg("level", level),
                   fmt::arg("effect", staff_effect(staff, level, false))));
  }
}

// While the game is open and the tutorial done, each hired manager keeps its chore going: a
// boost that ends starts again at once, and the investment is taken as soon as it is offered.
void UI_Game::do_staff_chores() {
  const PlayerData& record = GameGlobal::当前角色;
  if (!已经进入游戏 || !record.新手引导已完成) return;
  const player::Career& career = GameGlobal::career;
  if (career.hired(data::Staff::种植区经理)) {
    if (!(record.采集加速比例 > 1.0f)) start_speed_boost(SpeedBoost::harvest);
    if (!(record.叉车加速比例 > 1.0f)) start_speed_boost(SpeedBoost::forklift);
  }
  if (career.hired(data::Staff::生产区经理) && !(record.货车加速比例 > 1.0f))
    start_speed_boost(SpeedBoost::truck);
  if (career.hired(data::Staff::管理区经理) && 投资显示按钮->visible()) {
    计算投资();
    pay_investment(words("staff.collected",
                         fmt::arg("name", words(staff_words(data::Staff::管理区经理, "name"))),
                         fmt::arg("amount", screen_numbers::coins(投资获得金币))));
  }
}
