/*
 * Marks what the player can afford, with badges on technology rows, areas, manager cards and map
 * spots, and mutes buttons priced out of reach. bind() collects the widgets of a view and
 * bind_map() adds badges to the scene; both make the next update() read everything again.
 * Otherwise update() compares a fingerprint of the levels: a difference makes read_offers() store
 * new prices before show() weighs them against the money, while a change of money alone runs
 * show() on the stored prices. The widget pointers are borrowed, so bind() has to run again when
 * the view is rebuilt.
 */
#include "ui/affordability_cues.hpp"

#include <string>

#include "platform/engine/builtin_components.hpp"
#include "platform/ui/list.hpp"
#include "platform/ui/ui_panel.hpp"
#include "player/chain_model.hpp"
#include "player/game_global.hpp"
#include "player/staff.hpp"
#include "player/technology_offers.hpp"
#include "scenery/area_hot_spot.hpp"
#include "ui/screen_names.hpp"
#include "ui/technology_values.hpp"

namespace engine = platform::engine;
namespace ui = platform::ui;

namespace {

constexpr const char* kBadge = "可购买";
constexpr const char* kValue = "数值文字";
constexpr const char* kMapBadgeView = "可购买标记";
// How high over its spot a map badge floats, in world units.
constexpr float kMapBadgeHeight = 160;

std::string list_of(data::Tech area) {
  return std::string(data::name(area)) + "列表";
}

void set_shown(ui::Component* c, bool shown) {
  if (c) c->set_visible(shown);
}

// Acts only on a real change, since show() runs after each change of money. An empty or dead
// reference is passed over.
void set_shown(const engine::ObjectRef& object, bool shown) {
  if (engine::SceneObject* o = object.get(); o && o->active_self() != shown) o->set_active(shown);
}

// A badge over a spot of the map: the badge view of the package, floating above it.
engine::ObjectRef make_map_badge(engine::Scene& scene, engine::SceneObject& spot) {
  // Created unplaced so that its view and position are set before place() puts it into the scene.
  engine::SceneObject* badge = scene.create_unplaced(kMapBadgeView, &spot, false);
  badge->add<ui::UIPanel>()->view = kMapBadgeView;
  badge->set_local_position({0, kMapBadgeHeight, 0});
  scene.place(*badge);
  return engine::ObjectRef(badge);
}

template <class F>
void walk(engine::SceneObject& o, F& f) {
  f(o);
  for (engine::SceneObject* child : o.children()) walk(*child, f);
}

}  // namespace

// The widgets are dropped but the prices of panel_ and unlock_ stay, so the new buttons are muted
// by them at the next show().
void AffordabilityCues::bind(Component& view) {
  rows_.clear();
  for (Area& a : areas_) {
    a.badges.clear();
    if (auto* list = view.child_as<ui::List>(list_of(a.area))) {
      int i = 0;
      for (data::Tech tech : data::techs_of(a.area)) {
        // The index advances even where the list has no item, which keeps items and technologies
        // in step: with the second item absent, the third technology still takes index 2.
        ui::Button* item = list->item_at(i++);
        if (!item) continue;
        rows_.push_back({tech, item, item->child(kBadge), item->child(kValue), std::nullopt});
      }
    }
    for (const char* suffix : {"标签", "按钮"})
      if (Component* c = view.child(std::string(data::name(a.area)) + suffix))
        if (Component* badge = c->child(kBadge)) a.badges.push_back(badge);
  }
  panel_.parts.clear();
  for (const char* name : {"科技升级按钮", "科技升级未解锁按钮带金币"})
    if (Component* c = view.child(name)) panel_.parts.push_back(c);
  unlock_.parts.clear();
  for (const char* name : {"接受解锁按钮", "解锁金币"})
    if (Component* c = view.child(name)) unlock_.parts.push_back(c);
  managers_.clear();
  for (data::Staff staff : data::kStaff) {
    const std::string name(data::name(staff));
    Component* card = view.child(name);
    if (!card) continue;
    Manager m{staff, card->child(screen_names::staff_card::badge.name), {}};
    if (Component* hire = card->child(name + std::string(screen_names::staff_card::hire_suffix)))
      m.hire.parts.push_back(hire);
    managers_.push_back(std::move(m));
  }
  staff_tab_badge_ = screen_names::find(view, screen_names::named("可购买", {"员工标签按钮"}));
  // The new rows hold no prices yet, and an unchanged fingerprint alone would not fetch them.
  changed_ = true;
}

void AffordabilityCues::bind_map(engine::Scene& scene, FacilityPrice facility_price,
                                 const std::array<std::string, 3>& signs) {
  facility_price_ = facility_price;
  spots_.clear();
  std::array<engine::SceneObject*, 3> sign_of{}, hot_spot_of{};
  std::vector<std::pair<std::int32_t, engine::SceneObject*>> unlock_spots;
  auto visit = [&](engine::SceneObject& o) {
    // signs[i] belongs to areas_[i], so both must be in the same order. The first label with the
    // sign's text wins.
    for (std::size_t i = 0; i < areas_.size(); ++i) {
      const std::string_view area = data::name(areas_[i].area);
      if (const auto* label = o.get<engine::Label>();
          label && label->text == signs[i] && !sign_of[i])
        sign_of[i] = &o;
      if (o.get<功能区域>() && o.name() == std::string(area) + "热点") hot_spot_of[i] = &o;
    }
    if (const auto* trigger = o.get<engine::EventTrigger>();
        trigger && trigger->op == "显示解锁界面")
      if (const auto* index = std::get_if<std::int32_t>(&trigger->arg))
        unlock_spots.emplace_back(*index, &o);
  };
  for (engine::SceneObject* root : scene.roots()) walk(*root, visit);
  // Badges are made only after the walk, so the tree does not change while its children are
  // visited. An area with neither sign nor hot spot gets an empty reference, which set_shown()
  // ignores.
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    engine::SceneObject* over = sign_of[i] ? sign_of[i] : hot_spot_of[i];
    areas_[i].map_badge = over ? make_map_badge(scene, *over) : engine::ObjectRef();
  }
  for (const auto& [index, spot] : unlock_spots)
    spots_.push_back({index, make_map_badge(scene, *spot), std::nullopt});
  changed_ = true;
}

// Holds the levels and flags the offers are read from; money is left out on purpose, as update()
// compares it separately. A record value that read_offers() comes to depend on needs a slot here
// and room in Fingerprint, or the cues stay stale until something else changes.
AffordabilityCues::Fingerprint AffordabilityCues::fingerprint(const PlayerData& record,
                                                             const player::Career& career) {
  Fingerprint f{};
  std::size_t i = 0;
  for (std::size_t t = 0; t < data::kTechCount; ++t) {
    const Technological* state = record.科技数据.find(static_cast<data::Tech>(t));
    // -1 tells a technology absent from the record from one at level 0.
    f[i++] = state ? state->等级 : -1;
    f[i++] = state && state->解锁状态;
  }
  for (std::int32_t level : {record.奶厂解锁牛等级, record.晾晒场电池组等级, record.办公室装饰等级,
                             record.前台装饰等级, record.巧克力店装饰等级})
    f[i++] = level;
  f[i++] = record.新手引导已完成;
  for (data::Staff staff : data::kStaff) f[i++] = career.level(staff);
  return f;
}

void AffordabilityCues::update(const PlayerData& record, const player::Career& career,
                               const platform::ui::Strings& strings) {
  // Money going from 90 to 100 with no level changed reaches only the second branch, which spares
  // working out the offers again.
  if (const Fingerprint now = fingerprint(record, career); changed_ || now != read_at_) {
    read_at_ = now;
    read_offers(record, career, strings);
    show(record.金币());
  } else if (money_shown_ != record.金币()) {
    show(record.金币());
  }
}

void AffordabilityCues::read_offers(const PlayerData& record, const player::Career& career,
                                    const platform::ui::Strings& strings) {
  changed_ = false;
  tutorial_done_ = record.新手引导已完成;
  const double sales = player::chain_pace(record).sales_per_minute;
  for (Row& row : rows_) {
    const auto offer = player::technology_offer(record, row.tech);
    row.price = offer ? std::optional(offer->price) : std::nullopt;
    row.adds =
        offer && player::noticeable(player::next_level_gain(record, row.tech).value_or(0), sales);
    if (!row.value) continue;
    // With no text set for this case the usual values stay, though show() still hides the badge
    // because adds is false.
    const bool no_gain = offer && !row.adds && !no_gain_text_.empty();
    row.value->set_muted(no_gain);
    row.value->set_text(no_gain ? no_gain_text_
                                : tech_values::current_and_next(row.tech,
                                                                record.科技数据.level(row.tech),
                                                                offer.has_value(), strings));
  }
  for (Area& a : areas_) a.can_rise = player::area_can_rise(record, a.area);
  for (Spot& s : spots_)
    s.price = facility_price_ ? facility_price_(s.index, record) : std::nullopt;
  for (Manager& m : managers_) m.hire.price = player::staff_price(career, m.staff);
}

void AffordabilityCues::show(double money) {
  money_shown_ = money;
  // Each flag starts from can_rise, and affordable rows and managers can only raise it, so the
  // area badges are set after both loops.
  for (Area& a : areas_) a.affordable = a.can_rise;
  for (const Row& row : rows_) {
    // An exact match is enough: at a price of 100, money of 100 shows the badge and 99 does not.
    // Without an offer there is no price and so no badge.
    const bool affordable = row.price && *row.price <= money && row.adds;
    set_shown(row.badge, affordable);
    if (affordable) areas_[data::index(data::area_of(row.tech))].affordable = true;
  }
  bool staff_affordable = false;
  for (const Manager& m : managers_) {
    const bool affordable = m.hire.price && *m.hire.price <= money;
    set_shown(m.badge, affordable);
    mute(m.hire, money);
    if (affordable) {
      staff_affordable = true;
      areas_[data::index(data::area_of(m.staff))].affordable = true;
    }
  }
  set_shown(staff_tab_badge_, staff_affordable);
  for (const Area& a : areas_) {
    for (Component* badge : a.badges) set_shown(badge, a.affordable);
    set_shown(a.map_badge, a.affordable);
  }
  // The unlock spots answer only once the tutorial is over.
  for (const Spot& s : spots_) set_shown(s.badge, tutorial_done_ && s.price && *s.price <= money);
  mute(panel_, money);
  mute(unlock_, money);
}

// A button without a price is not muted, unlike the badges, where no price means hidden.
void AffordabilityCues::mute(const PricedButton& button, double money) {
  const bool short_of_money = button.price && *button.price > money;
  for (Component* part : button.parts) part->set_muted(short_of_money);
}

// Applies at once against the money last shown; before the first show() there is none, and the
// price waits for it. An empty price lifts the mute.
void AffordabilityCues::set_panel_price(std::optional<double> price) {
  panel_.price = price;
  if (money_shown_) mute(panel_, *money_shown_);
}

void AffordabilityCues::set_unlock_price(std::optional<double> price) {
  unlock_.price = price;
  if (money_shown_) mute(unlock_, *money_shown_);
}

// Answers as of the last show(), so a purchase counts only after the next update(). It is also
// true when the area itself can rise, even with no row or manager affordable.
bool AffordabilityCues::area_has_offer(data::Tech area) const {
  return areas_[data::index(area)].affordable;
}
