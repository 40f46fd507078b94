/*
 * Draws one card for each manager from the player's career and spends coins to raise a manager's
 * level. bind() keeps pointers to the card parts it finds, show() refills them from the career,
 * and hire() charges, saves and then calls show() again, so the cards follow the record. effect()
 * writes the sentence that both the cards and the hire messages use. do_chores() works apart from
 * the cards: it reads the career and the running boosts, and drives the boost panel for the hired
 * managers.
 */
#include "ui/staff_page.hpp"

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
// Read by data::index, so the rows keep the order of that index; a moved row would give a manager
// another one's words and icon.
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

void StaffPage::bind(platform::ui::Component& view) {
  for (data::Staff staff : data::kStaff) {
    const std::string name(data::name(staff));
    platform::ui::Component* card = view.child(name);
    // A card missing from the view leaves its entry's pointers null, and show() skips those.
    if (!card) continue;
    Card& c = cards_[data::index(staff)];
    c.level = card->child(screen_names::staff_card::level.name);
    c.effect = card->child(screen_names::staff_card::effect.name);
    c.hire = card->child_as<platform::ui::Button>(
        name + std::string(screen_names::staff_card::hire_suffix));
    c.top = card->child(screen_names::staff_card::top.name);
    if (c.hire) c.hire->on_click().set([this, staff](platform::ui::EventContext&) { hire(staff); });
  }
  tab_ = screen_names::find_as<platform::ui::Button>(view, screen_names::named("员工标签按钮"));
  if (tab_) tab_->on_click().set([this](platform::ui::EventContext&) { open(); });
}

void StaffPage::open() {
  if (!screen_.technology_page) return;
  screen_.technology_page->set_selected(screen_names::page(screen_names::TechnologyPage::staff));
  screen_.show_area_tab("");
  if (tab_) tab_->set_selected(true);
  show();
}

void StaffPage::leave_tab() {
  if (tab_) tab_->set_selected(false);
}

std::string StaffPage::effect(data::Staff staff, std::int32_t level, bool with_next) const {
  // A copy, so trying out a level changes nothing in the player's career. The level comes from the
  // caller and replaces the one held.
  player::Career at = GameGlobal::career();
  at.staff[data::index(staff)] = level;
  // The short sentence serves two cases: hire() asks for no next level, and a manager at the top
  // has none. Otherwise a card at level 1 reads `at` at level 1 and `next` at level 2.
  const bool top = !with_next || level >= 员工配置表::top_level(staff);
  player::Career next = at;
  next.staff[data::index(staff)] = level + 1;
  if (staff == data::Staff::管理区经理) {
    const std::string now = screen_.time_away_text(player::offline_cap_minutes(at));
    // The cast to float sheds the tail that a double product can carry into the text: 0.07 * 100
    // is 7.000000000000001 as a double and 7 as a float.
    const std::string pay = value_text(static_cast<float>(player::away_pay_bonus(at) * 100));
    if (top) return screen_.words("staff.away", fmt::arg("now", now), fmt::arg("pay", pay));
    return screen_.words(
        "staff.away.next", fmt::arg("now", now),
        fmt::arg("next", screen_.time_away_text(player::offline_cap_minutes(next))),
        fmt::arg("pay", pay),
        fmt::arg("pay_next", value_text(static_cast<float>(player::away_pay_bonus(next) * 100))));
  }
  const std::string now = value_text(player::staff_value(at, staff));
  if (top) return screen_.words("staff.sales", fmt::arg("now", now));
  return screen_.words("staff.sales.next", fmt::arg("now", now),
                       fmt::arg("next", value_text(player::staff_value(next, staff))));
}

void StaffPage::show() {
  const player::Career& career = GameGlobal::career();
  for (data::Staff staff : data::kStaff) {
    const Card& card = cards_[data::index(staff)];
    const std::int32_t level = career.level(staff);
    if (card.level)
      card.level->set_text(level > 0 ? screen_.words("staff.level", fmt::arg("level", level))
                                     : screen_.words("staff.not_hired"));
    if (card.effect) card.effect->set_text(effect(staff, level, true));
    // No price means no level left to buy: the button then hides and the top mark shows, never
    // both.
    const auto price = player::staff_price(career, staff);
    if (card.hire) {
      card.hire->set_visible(price.has_value());
      card.hire->set_title(screen_.words(level > 0 ? "staff.raise" : "staff.hire"));
      if (platform::ui::Component* num =
              card.hire->child(screen_names::staff_card::hire_price.name);
          num && price)
        num->set_text(screen_numbers::price(*price));
    }
    if (card.top) card.top->set_visible(!price);
  }
}

// A hire shows who was hired and what it takes over; a level says what it adds now.
void StaffPage::hire(data::Staff staff) {
  player::Career& career = GameGlobal::career();
  // Taken before the level rises, since the price is read from the career as it stands.
  const auto price = player::staff_price(career, staff);
  if (!price || !screen_.can_afford(*price)) return;
  PlayerData& record = GameGlobal::当前角色();
  record.金币(record.金币() - *price);
  MoneyLedger::current().purchases += *price;
  // `career` is a reference, so this raises the player's own level, ahead of the save and the
  // redraw. The result is the new level: a first hire goes from 0 to 1, which picks the reveal
  // below instead of the floating message.
  const std::int32_t level = ++career.staff[data::index(staff)];
  GameGlobal::Save();
  screen_.engine().log().info("{} 升级到 {} 级", data::name(staff), level);
  screen_.stage().play_sound("purchase");
  screen_.刷新数据();
  show();
  const std::string name = screen_.words(staff_words(staff, "name"));
  if (level == 1) {
    screen_.show_reward(
        looks(staff).icon, screen_.words("staff.hired.title", fmt::arg("name", name)),
        screen_.words(staff_words(staff, "chore")) + " " + effect(staff, level, false) + ".");
  } else {
    screen_.飘字提示(screen_.words("staff.raised", fmt::arg("name", name), fmt::arg("level", level),
                                   fmt::arg("effect", effect(staff, level, false))));
  }
}

// While the game is open and the tutorial done, each hired manager keeps its chore going: a
// boost that ends starts again at once, and the investment is taken as soon as it is offered.
void StaffPage::do_chores() {
  const PlayerData& record = GameGlobal::当前角色();
  if (!screen_.已经进入游戏 || !record.新手引导已完成) return;
  const player::Career& career = GameGlobal::career();
  if (career.hired(data::Staff::种植区经理)) {
    // A ratio above 1 counts as a boost still running; at 1 or below the boost is started again on
    // this call.
    if (!(record.采集加速比例 > 1.0f))
      screen_.boosts.start_speed_boost(BoostPanel::SpeedBoost::harvest);
    if (!(record.叉车加速比例 > 1.0f))
      screen_.boosts.start_speed_boost(BoostPanel::SpeedBoost::forklift);
  }
  if (career.hired(data::Staff::生产区经理) && !(record.货车加速比例 > 1.0f))
    screen_.boosts.start_speed_boost(BoostPanel::SpeedBoost::truck);
  if (career.hired(data::Staff::管理区经理) && screen_.boosts.投资显示按钮->visible()) {
    // Worked out first, because the message passed to pay_investment() reads 投资获得金币 while it is
    // being built.
    screen_.boosts.计算投资();
    screen_.boosts.pay_investment(
        screen_.words("staff.collected",
                      fmt::arg("name", screen_.words(staff_words(data::Staff::管理区经理, "name"))),
                      fmt::arg("amount", screen_numbers::coins(screen_.boosts.投资获得金币))));
  }
}
