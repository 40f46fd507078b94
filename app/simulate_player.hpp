#pragma once
// The automatic player of `simulate`. It plays only as a finger would: it presses the buttons
// of the interface that are shown and taps the map's hot spots and unlock spots, one press a
// frame. It enters, follows the tutorial, collects the offline earnings, and then, every few
// game seconds, the greedy player claims a reached task, takes the investment and any boost
// on offer, and buys by value (greedy_choice; an area level that is due comes first: it costs
// nothing), a manager's hire or level among the offers; once the factory has nothing left to
// buy and a new season is open, it sells the factory for one. The casual player does the same
// while its short sessions last (simulate_casual.hpp keeps their times); the idle player only
// collects.

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"

namespace app {

enum class Strategy { greedy, idle, casual };

// Something to buy, read from the record and the tables.
struct Offer {
  enum class Kind { level, unlock, area, facility, hire, season };
  Kind kind = Kind::level;
  std::string area;  // the area whose hot spot opens its panel; empty for a facility, a season
  std::string name;  // the technology, the area, the facility's unlock spot, the manager
  double price = 0;
  double gain = 0;  // what it adds to the sales a minute now, as the screen tells it
};

// What the record and the tables offer now: each technology's next level below its cap, each
// unlock the area allows, each area level that is due, the next facility of each kind whose
// spot is on the map and each manager's hire or next level, each with what it would add to the
// sales; and a new season once selling the factory would bring fame.
std::vector<Offer> current_offers(platform::engine::Engine& engine);
// The greedy choice, by value: a due area level first (it is free); else the offer that pays
// for itself soonest, counting the wait for the money at the income a minute. While that one is
// not yet affordable, an affordable offer that pays for itself before the money for it is saved
// (the quickest such), else nothing. An offer that adds nothing now is judged as if it added a
// small share of the income: it still counts toward the area level. An offer whose money would
// take longer than `reach_minutes` to come is not waited for (the player will have left by then).
// A new season once nothing of the factory is left to buy and no manager's next level is within
// kHirePatienceMinutes of income (managers stay for every season, the money does not).
std::optional<Offer> greedy_choice(const std::vector<Offer>& offers, double money,
                                   double income_per_minute,
                                   double reach_minutes = std::numeric_limits<double>::infinity());
// How long the greedy player waits at the top for a manager's next level, in minutes.
inline constexpr double kHirePatienceMinutes = 60;

struct Purchase {
  double seconds = 0;  // of play
  std::string kind;    // level, unlock, facility, hire
  std::string area;
  std::string name;
  std::int32_t level = 0;  // reached by it
  double price = 0;
};

// A new season started: when, which, the fame it brought and what every earning is multiplied
// by from then on.
struct SeasonStart {
  double seconds = 0;
  std::int32_t season = 0;
  std::int32_t fame_gained = 0;
  std::int32_t fame = 0;
  double multiplier = 1;
};

class AutoPlayer {
 public:
  explicit AutoPlayer(Strategy strategy) : strategy_(strategy) {}

  // After each frame, with the seconds played so far: at most one press.
  void act(platform::engine::Engine& engine, double played);
  // A new run of the game (after a restart): plans made for the old one are dropped.
  void restart();
  // The game seconds of a run after which the player closes the game (none: it stays); it waits
  // for no money that would come later.
  void leave_at(std::optional<double> seconds) { leave_at_ = seconds; }

  const std::vector<Purchase>& purchases() const { return purchases_; }
  const std::vector<SeasonStart>& seasons() const { return seasons_; }
  // Presses that found nothing shown to press, by name: a sign that the screen changed.
  const std::map<std::string, int>& misses() const { return misses_; }

 private:
  struct Press {
    // A finger on a scene object goes down in one frame and lifts in a later one (a hot spot
    // times the press); on the interface a click is a press of its own.
    enum class How { click, map_down, map_up };
    How how = How::click;
    std::string name;
    std::optional<Offer> buys;
    // Left out without a miss when it is not there (a panel that closed itself).
    bool if_shown = false;
  };

  void decide(platform::engine::Engine& engine);
  void plan_purchase(const Offer& offer);
  void plan_tap(const std::string& object);
  bool press(platform::engine::Engine& engine, const Press& p, double played);

  Strategy strategy_;
  std::deque<Press> plan_;
  double next_decision_ = 0;
  std::optional<double> leave_at_;
  std::vector<Purchase> purchases_;
  std::vector<SeasonStart> seasons_;
  std::map<std::string, int> misses_;
};

}  // namespace app
