#pragma once
// The casual player of `simulate`: a few short sessions a day at set times, the game closed
// between them, as a phone's player opens it, collects, taps the boosts, buys what the screen
// marks and leaves. Here: when the sessions fall on the game's clock, and what each one saw
// (what the player came back to, what was bought, how long nothing on offer was affordable),
// by session and by day.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.hpp"
#include "app/simulate_player.hpp"
#include "platform/engine/engine.hpp"

struct MoneyLedger;
class PlayerData;

namespace app {

// A session on the game's clock.
struct SessionSlot {
  double start = 0;        // seconds from the first start
  double seconds = 0;      // how long the game stays open
  int day = 1;             // the calendar day it starts on, the first start's day being 1
  double time_of_day = 0;  // its start, in minutes after midnight
};

// The sessions that start within `hours` of the first start. `first_minute` is the first
// start's minutes after the midnight of its day; it is the first session. The later ones come
// at the plan's times of day, each moved by its seeded share of the spread, none earlier than a
// minute after the one before ends.
std::vector<SessionSlot> casual_schedule(const CasualPlan& plan, double first_minute, double hours);
// A new player's first start: the first time of day of the first day, moved as the others.
double casual_first_minute(const CasualPlan& plan);

// What the sessions saw, kept while they are played and reported at the end.
class CasualDiary {
 public:
  // A session begins: its slot, the seconds played before it, the purchases made before it.
  void open(const SessionSlot& slot, double played, std::size_t purchases_before);
  // Each frame of the session, the first before its first step: what the player came back to,
  // and each second whether anything on offer is affordable.
  void watch(platform::engine::Engine& engine);
  // The game has quit: the record it stored, what this run of the game earned and spent, and
  // every purchase so far.
  void close(const PlayerData& stored, const MoneyLedger& run,
             const std::vector<Purchase>& purchases);

  // Each session: its times, what it came back to, what was bought, the longest stretch with
  // nothing affordable, the money and levels it left.
  nlohmann::ordered_json sessions() const;
  // The same by day.
  nlohmann::ordered_json days() const;
  // The game's clock at a moment of play: seconds from the first start.
  double clock_of(double played) const;

 private:
  struct Seen {
    SessionSlot slot;
    double played_at_start = 0;
    std::size_t first_purchase = 0;
    // What the game came back to.
    double away_minutes = 0;
    double offline_per_minute = 0;
    double money_at_start = 0;
    // While it was open.
    double next_look = 0;
    double nothing_since = -1;  // since when nothing was affordable; -1: something is
    double longest_nothing = 0;
    double played_seconds = 0;
    // When it closed.
    double offline_paid = 0;
    double sales = 0;
    double rewards = 0;
    double investment = 0;
    double spent = 0;
    double money_at_end = 0;
    std::vector<Purchase> bought;
    std::vector<std::pair<std::string, std::int32_t>> areas;  // each area's level
    std::int32_t stars = 0;
  };
  void note_affordable(double now, bool affordable);

  std::vector<Seen> seen_;
};

}  // namespace app
