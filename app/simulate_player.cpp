#include "app/simulate_player.hpp"

#include <algorithm>
#include <array>

#include "data/vocabulary.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/stage.hpp"
#include "player/chain_model.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "player/season.hpp"
#include "player/staff.hpp"
#include "player/technology_offers.hpp"

namespace app {

namespace ui = platform::ui;
namespace engine = platform::engine;

namespace {

// How often the player looks at the screen, in game seconds; the tutorial goes a step a second.
constexpr double kDecisionSeconds = 3;
constexpr double kTutorialSeconds = 1;

constexpr std::array kAreas = {"种植区", "生产区", "管理区"};

// The tutorial's buttons in the order it shows them; the player presses the one shown.
constexpr std::array kTutorialButtons = {
    "点击进入游戏按钮", "引导开始按钮", "第一步",   "第二步",   "第三步",  "第四步",
    "第五步",           "第六步",       "第七步",   "第八步",   "第九步",  "第十步",
    "第十一步",         "第十二步",     "第十三步", "第十四步", "结束按钮"};

// A boost's entry on the HUD and the button of its panel that starts it.
struct Boost {
  const char* entry;
  const char* start;
};
constexpr std::array kBoosts = {
    Boost{"视频激励显示按钮", "视频激励按钮"}, Boost{"采集加速显示按钮", "采集加速按钮"},
    Boost{"叉车加速显示按钮", "叉车加速按钮"}, Boost{"货车加速显示按钮", "货车加速按钮"}};

// A facility: its unlock spot on the map, the record's level of its kind at which that spot
// sells the next one, and the price.
struct FacilitySpot {
  const char* spot;
  const char* owned;  // the record's name of the level
  std::int32_t PlayerData::*level;
  std::int32_t sells_at;
  std::int64_t price;
};
const FacilitySpot kFacilitySpots[] = {
    {"解锁1", "奶厂解锁牛等级", &PlayerData::奶厂解锁牛等级, 0, GameGlobal::解锁牛1金币},
    {"解锁2", "奶厂解锁牛等级", &PlayerData::奶厂解锁牛等级, 1, GameGlobal::解锁牛2金币},
    {"电池组1加号", "晾晒场电池组等级", &PlayerData::晾晒场电池组等级, 0,
     GameGlobal::解锁电池组1金币},
    {"电池组2加号", "晾晒场电池组等级", &PlayerData::晾晒场电池组等级, 1,
     GameGlobal::解锁电池组2金币},
    {"办公室锁", "办公室装饰等级", &PlayerData::办公室装饰等级, 0, GameGlobal::办公室装修},
    {"前台锁", "前台装饰等级", &PlayerData::前台装饰等级, 0, GameGlobal::前台装修},
    {"巧克力店锁", "巧克力店装饰等级", &PlayerData::巧克力店装饰等级, 0, GameGlobal::巧克力店装修},
};

bool shown(const ui::Component& c, std::string_view name) {
  if (!c.visible() || !c.gears_pass()) return false;
  if (c.name() == name) return true;
  for (int i = 0; i < c.child_count(); ++i)
    if (shown(*c.child_at(i), name)) return true;
  return false;
}

bool shown(engine::Engine& engine, std::string_view name) {
  auto* stage = engine.service<ui::Stage>();
  return stage && shown(stage->main_view(), name);
}

bool doubling_ready(engine::Engine& engine) {
  auto* stage = engine.service<ui::Stage>();
  const ui::Component* button = stage ? stage->main_view().child("离线收益按钮") : nullptr;
  return button && !button->muted();
}

std::int32_t level_of(std::string_view name) {
  const Technological* state = GameGlobal::当前角色().科技数据.find(name);
  return state ? state->等级 : 0;
}

// Every level a purchase can raise: (area, technology, facility spot or manager, level), with
// the kind of purchase that raises it from 1 on.
struct Owned {
  std::string area;
  std::string name;
  std::int32_t level;
  const char* kind;
};

std::vector<Owned> owned() {
  std::vector<Owned> out;
  for (const char* area : kAreas)
    for (data::Tech tech : data::techs_of(*data::tech_named(area)))
      out.push_back({area, std::string(data::name(tech)), level_of(data::name(tech)), "level"});
  for (const FacilitySpot& f : kFacilitySpots)
    if (f.sells_at == 0) out.push_back({"", f.owned, GameGlobal::当前角色().*f.level, "facility"});
  for (data::Staff staff : data::kStaff)
    out.push_back({std::string(data::name(data::area_of(staff))), std::string(data::name(staff)),
                   GameGlobal::career().level(staff), "hire"});
  return out;
}

}  // namespace

std::vector<Offer> current_offers(engine::Engine& engine) {
  const PlayerData& record = GameGlobal::当前角色();
  std::vector<Offer> offers;
  for (const char* area : kAreas) {
    const data::Tech area_tech = *data::tech_named(area);
    for (data::Tech tech : data::techs_of(area_tech)) {
      const auto offer = player::technology_offer(record, tech);
      if (!offer) continue;
      const bool level = offer->kind == player::TechnologyOffer::Kind::level;
      offers.push_back({level ? Offer::Kind::level : Offer::Kind::unlock, area,
                        std::string(data::name(tech)), offer->price,
                        player::next_level_gain(record, tech).value_or(0)});
    }
    if (player::area_can_rise(record, area_tech))
      offers.push_back({Offer::Kind::area, area, area, 0});
  }
  for (const FacilitySpot& f : kFacilitySpots) {
    const engine::SceneObject* spot = engine.find(f.spot);
    if (record.*f.level != f.sells_at || !spot || !spot->active()) continue;
    PlayerData bought = record;
    bought.*f.level += 1;
    offers.push_back({Offer::Kind::facility, "", f.spot, static_cast<double>(f.price),
                      player::purchase_gain(record, bought)});
  }
  const double sales = player::chain_pace(record).sales_per_minute;
  for (data::Staff staff : data::kStaff) {
    const auto price = player::staff_price(GameGlobal::career(), staff);
    if (!price) continue;
    player::Career hired = GameGlobal::career();
    hired.staff[data::index(staff)] += 1;
    const double gain = sales * (player::earnings_multiplier(hired) /
                                     player::earnings_multiplier(GameGlobal::career()) -
                                 1);
    offers.push_back({Offer::Kind::hire, std::string(data::name(data::area_of(staff))),
                      std::string(data::name(staff)), *price, gain});
  }
  if (player::season_open(record) && player::fame_to_gain(GameGlobal::career()) > 0)
    offers.push_back({Offer::Kind::season, "", "赛季按钮", 0});
  return offers;
}

std::optional<Offer> greedy_choice(const std::vector<Offer>& offers, double money,
                                   double income_per_minute, double reach_minutes) {
  // What a level that adds nothing now is worth: a share of the income, for its part in the
  // area level.
  constexpr double kNothingNowShare = 0.03;
  const double income = std::max(income_per_minute, 1.0);
  const auto payback = [&](const Offer& o) {
    return o.price / std::max(o.gain, income * kNothingNowShare);
  };
  const auto wait = [&](const Offer& o) { return std::max(0.0, o.price - money) / income; };
  const Offer* best = nullptr;
  const Offer* season = nullptr;
  bool factory_left = false, hire_soon = false;
  for (const Offer& o : offers) {
    if (o.kind == Offer::Kind::area) return o;
    if (o.kind == Offer::Kind::season) {
      season = &o;
      continue;
    }
    factory_left = factory_left || o.kind != Offer::Kind::hire;
    hire_soon = hire_soon || (o.kind == Offer::Kind::hire && wait(o) <= kHirePatienceMinutes);
    if (wait(o) > reach_minutes) continue;
    if (!best || wait(o) + payback(o) < wait(*best) + payback(*best)) best = &o;
  }
  if (best && best->price <= money) return *best;
  // While the money is saved for it, what pays for itself before the saving is done costs it
  // nothing: the quickest of those.
  const Offer* meanwhile = nullptr;
  if (best)
    for (const Offer& o : offers)
      if (o.kind != Offer::Kind::season && o.price <= money && payback(o) <= wait(*best) &&
          (!meanwhile || payback(o) < payback(*meanwhile)))
        meanwhile = &o;
  if (meanwhile) return *meanwhile;
  if (season && !factory_left && !hire_soon) return *season;
  return std::nullopt;
}

void AutoPlayer::restart() {
  plan_.clear();
  next_decision_ = 0;
}

void AutoPlayer::act(engine::Engine& engine, double played) {
  if (plan_.empty() && engine.time() >= next_decision_) decide(engine);
  if (plan_.empty()) return;
  const Press p = std::move(plan_.front());
  plan_.pop_front();
  // A plan whose next button is not there is given up; the next look makes a new one.
  if (!press(engine, p, played)) plan_.clear();
}

void AutoPlayer::decide(engine::Engine& engine) {
  const PlayerData& record = GameGlobal::当前角色();
  next_decision_ = engine.time() + kDecisionSeconds;
  auto click = [&](const char* name) { plan_.push_back({Press::How::click, name, std::nullopt}); };

  if (!record.新手引导已完成 || shown(engine, "点击进入游戏按钮")) {
    // A returning player looks at the screen once it has settled: the offline earnings first.
    next_decision_ = engine.time() + (record.新手引导已完成 ? kDecisionSeconds : kTutorialSeconds);
    for (const char* button : kTutorialButtons)
      if (shown(engine, button)) return click(button);
    return;
  }
  // A reward's pop-up is read and closed.
  if (shown(engine, "奖励确定按钮")) return click("奖励确定按钮");
  // The offline earnings: the players who spend double them while the doubling is there to use.
  if (shown(engine, "离线收益按钮"))
    return click(strategy_ != Strategy::idle && doubling_ready(engine) ? "离线收益按钮"
                                                                       : "离线收益提升按钮");
  if (strategy_ == Strategy::idle) return;

  if (shown(engine, "任务完成")) {
    click("任务完成");
    return click("完成");
  }
  if (shown(engine, "投资显示按钮")) {
    click("投资显示按钮");
    return click("投资按钮");
  }
  for (const Boost& boost : kBoosts) {
    if (!shown(engine, boost.entry)) continue;
    click(boost.entry);
    return click(boost.start);
  }
  const double income = player::chain_pace(record).sales_per_minute;
  const double reach = leave_at_ ? std::max(0.0, *leave_at_ - engine.time()) / 60
                                 : std::numeric_limits<double>::infinity();
  if (auto offer = greedy_choice(current_offers(engine), record.金币(), income, reach))
    plan_purchase(*offer);
}

void AutoPlayer::plan_tap(const std::string& object) {
  plan_.push_back({Press::How::map_down, object, std::nullopt});
  plan_.push_back({Press::How::map_up, object, std::nullopt});
}

void AutoPlayer::plan_purchase(const Offer& offer) {
  using How = Press::How;
  if (offer.kind == Offer::Kind::facility) {
    plan_tap(offer.name);
    plan_.push_back({How::click, "接受解锁按钮", offer});
    return;
  }
  if (offer.kind == Offer::Kind::season) {
    plan_.push_back({How::click, "赛季按钮", std::nullopt});
    plan_.push_back({How::click, "开始新赛季按钮", offer});
    return;
  }
  plan_tap(offer.area + "热点");
  if (offer.kind == Offer::Kind::hire) {
    plan_.push_back({How::click, "员工标签按钮", std::nullopt});
    plan_.push_back({How::click, offer.name + "雇佣按钮", offer});
  } else if (offer.kind == Offer::Kind::area) {
    plan_.push_back({How::click, "区域升级按钮", offer});
  } else {
    plan_.push_back({How::click, offer.name, std::nullopt});
    plan_.push_back({How::click,
                     offer.kind == Offer::Kind::level ? "科技升级按钮" : "科技升级未解锁按钮带金币",
                     offer});
  }
  // An area level that reveals a plot closes the panel itself.
  plan_.push_back({How::click, "科技面板关闭按钮", std::nullopt, true});
}

bool AutoPlayer::press(engine::Engine& engine, const Press& p, double played) {
  const double spent_before = MoneyLedger::current().purchases;
  const std::int32_t area_before = p.buys ? level_of(p.buys->area) : 0;
  const player::Career career_before = GameGlobal::career();
  const std::vector<Owned> before = owned();
  bool pressed = false;
  if (p.how != Press::How::click) {
    if (engine::SceneObject* object = engine.find(p.name); object && object->active()) {
      if (p.how == Press::How::map_down) {
        engine.pointer(engine::PointerKind::down, *object);
      } else {
        engine::ObjectRef self(object);
        engine.pointer(engine::PointerKind::up, *object);
        if (self) engine.pointer(engine::PointerKind::click, *object);
      }
      pressed = true;
    }
  } else if (auto* stage = engine.service<ui::Stage>()) {
    pressed = stage->click(p.name);
    stage->clear_pointer();
  }
  if (!pressed) {
    if (p.if_shown) return true;
    ++misses_[p.name];
    return false;
  }
  // Whatever the press bought (the tutorial's steps buy too), by the level it raised.
  const double spent = MoneyLedger::current().purchases - spent_before;
  bool bought = false;
  if (spent > 0) {
    const std::vector<Owned> after = owned();
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (after[i].level == before[i].level) continue;
      const bool unlock = before[i].level == 0 && std::string_view(after[i].kind) == "level";
      purchases_.push_back(
          {played, unlock ? "unlock" : after[i].kind, after[i].area, after[i].name,
           after[i].level, spent});
      bought = true;
    }
  }
  const player::Career& career = GameGlobal::career();
  const bool new_season = career.season > career_before.season;
  if (new_season)
    seasons_.push_back({played, career.season, career.fame - career_before.fame, career.fame,
                        GameGlobal::earnings_multiplier()});
  if (!p.buys) return true;
  const bool done = p.buys->kind == Offer::Kind::area     ? level_of(p.buys->area) > area_before
                    : p.buys->kind == Offer::Kind::season ? new_season
                                                          : bought;
  if (done) return true;
  ++misses_[p.name + " (nothing bought)"];
  return false;
}

}  // namespace app
