#pragma once
// What the player can buy now, shown wherever it can be bought: a badge on each technology row,
// on the technology panel's area tabs, on the HUD's area buttons and over the areas and unlock
// spots of the map, on each manager's card and the staff tab; the panel's buy buttons, the
// managers' hire buttons and the unlock panel's accept button muted, their price in another
// colour, while the money is short. Each row also shows its value now and after the next level.
// A level that would add nothing to the sales now (the chain's slowest station is elsewhere)
// gets no badge for being affordable, and its row says so.
//
// The offers (what is for sale and at what price) are read anew only when a level, an unlock,
// a facility, a manager or the tutorial's end changed; a change of money alone only compares it
// with the prices kept. The components are looked up once, when the screen binds them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/staff_table.hpp"
#include "data/vocabulary.hpp"
#include "platform/engine/handles.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/strings.hpp"

class PlayerData;
namespace player {
struct Career;
}

class AffordabilityCues {
 public:
  using Component = platform::ui::Component;
  // The price the unlock panel's accept button charges for a spot's facility index; none when
  // the spot sells nothing more.
  using FacilityPrice = std::optional<double> (*)(std::int32_t index, const PlayerData& record);

  // The main view's rows, tabs, buttons and badges; what the layout lacks is left out.
  void bind(Component& view);
  // Badges over the map's areas and unlock spots, made in the scene. An area's badge floats
  // over its sign (the label that reads `signs`, by area), else over its hot spot.
  void bind_map(platform::engine::Scene& scene, FacilityPrice facility_price,
                const std::array<std::string, 3>& signs);

  // Once a frame: the offers if what decides them changed, the signs if the money changed. The
  // rows' values are written in the words of `strings`.
  void update(const PlayerData& record, const player::Career& career,
              const platform::ui::Strings& strings);
  // The offers and the rows' values read again at the next update (the words changed).
  void refresh() { changed_ = true; }

  // The price of what the technology panel's shown buy button buys; none hides no cue.
  void set_panel_price(std::optional<double> price);
  void set_unlock_price(std::optional<double> price);

  // What a row that would add nothing to the sales now says instead of its values.
  void set_no_gain_text(std::string text) { no_gain_text_ = std::move(text); }

  // For tests and the HUD: whether anything of an area can be bought or raised now.
  bool area_has_offer(data::Tech area) const;

 private:
  struct Row {
    data::Tech tech;
    platform::ui::Button* item = nullptr;
    Component* badge = nullptr;
    Component* value = nullptr;
    std::optional<double> price;  // of its next level or its unlock, when for sale
    bool adds = false;            // the next level would raise the sales now
  };
  struct Area {
    data::Tech area = data::Tech::种植区;
    std::vector<Component*> badges;  // its tab and its HUD button
    platform::engine::ObjectRef map_badge;
    bool can_rise = false;  // free, so always within reach
    bool affordable = false;
  };
  struct Spot {
    std::int32_t index;
    platform::engine::ObjectRef badge;
    std::optional<double> price;
  };
  struct PricedButton {
    std::vector<Component*> parts;  // muted together while the money is short
    std::optional<double> price;
  };
  struct Manager {
    data::Staff staff;
    Component* badge = nullptr;
    PricedButton hire;
  };

  static Area area(data::Tech tech) {
    Area a;
    a.area = tech;
    return a;
  }
  // Everything the offers follow from: each technology's level and unlock, the facilities'
  // levels and whether the tutorial is done.
  using Fingerprint = std::array<std::int32_t, 2 * data::kTechCount + 6 + data::kStaffCount>;
  static Fingerprint fingerprint(const PlayerData& record, const player::Career& career);
  void read_offers(const PlayerData& record, const player::Career& career,
                   const platform::ui::Strings& strings);
  void show(double money);
  static void mute(const PricedButton& button, double money);

  std::vector<Row> rows_;
  std::array<Area, 3> areas_{area(data::Tech::种植区), area(data::Tech::生产区),
                             area(data::Tech::管理区)};
  std::vector<Spot> spots_;
  std::vector<Manager> managers_;
  Component* staff_tab_badge_ = nullptr;
  FacilityPrice facility_price_ = nullptr;
  PricedButton panel_;
  PricedButton unlock_;
  std::string no_gain_text_;
  bool tutorial_done_ = false;
  bool changed_ = true;
  Fingerprint read_at_{};
  std::optional<double> money_shown_;
};
