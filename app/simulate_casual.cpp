#include "app/simulate_casual.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "player/chain_model.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"

namespace app {

using Json = nlohmann::ordered_json;

namespace {

constexpr double kDayMinutes = 24 * 60;
// The game stays closed at least this long between two sessions, whatever the spread.
constexpr double kShortestAbsence = 1;
// How often the diary looks whether anything on offer is affordable, in game seconds.
constexpr double kLookSeconds = 1;

constexpr std::array kAreas = {"种植区", "生产区", "管理区"};

// The seeded moves of the sessions' starts, one for each time of day of each day in turn: the
// same plan gives the same days.
class Shifts {
 public:
  explicit Shifts(const CasualPlan& plan) : random_(plan.seed), spread_(plan.spread_minutes) {}
  double next() {
    if (spread_ <= 0) return 0;
    const double unit = static_cast<double>(random_()) / 4294967296.0;  // [0, 1)
    return spread_ * (2 * unit - 1);
  }

 private:
  std::mt19937 random_;
  double spread_;
};

Json areas_json(const std::vector<std::pair<std::string, std::int32_t>>& areas) {
  Json out = Json::object();
  for (const auto& [area, level] : areas) out[area] = level;
  return out;
}

}  // namespace

double casual_first_minute(const CasualPlan& plan) {
  Shifts shifts(plan);
  return std::max(0.0, plan.times_of_day().front() + shifts.next());
}

std::vector<SessionSlot> casual_schedule(const CasualPlan& plan, double first_minute,
                                         double hours) {
  const std::vector<double> times = plan.times_of_day();
  const double end = first_minute + hours * 60;
  std::vector<SessionSlot> slots;
  auto add = [&](double minute) {
    slots.push_back({(minute - first_minute) * 60, plan.minutes * 60,
                     static_cast<int>(std::floor(minute / kDayMinutes)) + 1,
                     minute - std::floor(minute / kDayMinutes) * kDayMinutes});
  };
  add(first_minute);
  Shifts shifts(plan);
  for (int day = 0;; ++day) {
    for (double time : times) {
      double minute = day * kDayMinutes + time + shifts.next();
      // The first session itself, or a time of day before it.
      if (minute <= first_minute + 1e-9) continue;
      const SessionSlot& last = slots.back();
      minute = std::max(minute, first_minute + (last.start + last.seconds) / 60 + kShortestAbsence);
      if (minute >= end) return slots;
      add(minute);
    }
  }
}

void CasualDiary::open(const SessionSlot& slot, double played, std::size_t purchases_before) {
  Seen seen;
  seen.slot = slot;
  seen.played_at_start = played;
  seen.first_purchase = purchases_before;
  seen_.push_back(std::move(seen));
}

void CasualDiary::watch(platform::engine::Engine& engine) {
  Seen& seen = seen_.back();
  const PlayerData& record = GameGlobal::当前角色();
  const double now = engine.time();
  if (now == 0) {
    // The game has just started: the record it loaded and what it offers for the time away.
    seen.money_at_start = record.金币();
    seen.away_minutes = record.离线时长已计算 ? record.离线时长 : 0;
    // As the game pays it: the stars add to it.
    seen.offline_per_minute = record.离线1分钟收益() * player::star_multiplier(record.当前星级);
  }
  seen.played_seconds = now;
  if (now + 1e-9 < seen.next_look) return;
  seen.next_look += kLookSeconds;
  const double money = record.金币();
  const auto offers = current_offers(engine);
  note_affordable(now, std::any_of(offers.begin(), offers.end(), [&](const Offer& o) {
                    return o.kind == Offer::Kind::area || o.price <= money;
                  }));
}

void CasualDiary::note_affordable(double now, bool affordable) {
  Seen& seen = seen_.back();
  if (!affordable && seen.nothing_since < 0) seen.nothing_since = now;
  if (seen.nothing_since < 0) return;
  seen.longest_nothing = std::max(seen.longest_nothing, now - seen.nothing_since);
  if (affordable) seen.nothing_since = -1;
}

void CasualDiary::close(const PlayerData& stored, const MoneyLedger& run,
                        const std::vector<Purchase>& purchases) {
  Seen& seen = seen_.back();
  // A stretch that lasted to the end of the session.
  note_affordable(seen.played_seconds, true);
  seen.offline_paid = run.offline;
  seen.sales = run.sales;
  seen.rewards = run.rewards;
  seen.investment = run.investment;
  seen.spent = run.purchases;
  seen.money_at_end = stored.金币();
  seen.bought.assign(purchases.begin() + static_cast<std::ptrdiff_t>(seen.first_purchase),
                     purchases.end());
  seen.areas.clear();
  for (const char* area : kAreas) {
    const Technological* state = stored.科技数据.find(area);
    seen.areas.emplace_back(area, state ? state->等级 : 0);
  }
  seen.stars = stored.当前星级;
}

double CasualDiary::clock_of(double played) const {
  for (const Seen& seen : seen_)
    if (played <= seen.played_at_start + seen.played_seconds + 1e-6)
      return seen.slot.start + std::max(0.0, played - seen.played_at_start);
  return seen_.empty() ? played : seen_.back().slot.start + (played - seen_.back().played_at_start);
}

Json CasualDiary::sessions() const {
  Json out = Json::array();
  for (std::size_t i = 0; i < seen_.size(); ++i) {
    const Seen& s = seen_[i];
    const double counted = std::min<double>(s.away_minutes, GameGlobal::离线最大时长);
    Json came_back = {{"away_minutes", s.away_minutes},
                      {"counted_minutes", counted},
                      {"offline_per_minute", s.offline_per_minute},
                      {"money", s.money_at_start}};
    Json bought = Json::array();
    for (const Purchase& p : s.bought)
      bought.push_back({{"clock_seconds", clock_of(p.seconds)},
                        {"kind", p.kind},
                        {"area", p.area},
                        {"name", p.name},
                        {"level", p.level},
                        {"price", p.price}});
    out.push_back({{"session", i + 1},
                   {"day", s.slot.day},
                   {"time_of_day", time_of_day_text(s.slot.time_of_day)},
                   {"start_seconds", s.slot.start},
                   {"end_seconds", s.slot.start + s.played_seconds},
                   {"played_seconds_before", s.played_at_start},
                   {"came_back_to", std::move(came_back)},
                   {"offline_paid", s.offline_paid},
                   {"sales", s.sales},
                   {"rewards", s.rewards},
                   {"investment", s.investment},
                   {"purchases", s.bought.size()},
                   {"spent", s.spent},
                   {"bought", std::move(bought)},
                   {"longest_nothing_affordable_seconds", s.longest_nothing},
                   {"money_at_end", s.money_at_end},
                   {"areas", areas_json(s.areas)},
                   {"stars", s.stars}});
  }
  return out;
}

Json CasualDiary::days() const {
  Json out = Json::array();
  for (std::size_t i = 0; i < seen_.size();) {
    const int day = seen_[i].slot.day;
    std::size_t sessions = 0, purchases = 0, fewest = 0;
    double played = 0, offline = 0, sales = 0, rewards = 0, investment = 0, spent = 0, longest = 0;
    const Seen* last = nullptr;
    for (; i < seen_.size() && seen_[i].slot.day == day; ++i) {
      const Seen& s = seen_[i];
      fewest = sessions == 0 ? s.bought.size() : std::min(fewest, s.bought.size());
      ++sessions;
      purchases += s.bought.size();
      played += s.played_seconds;
      offline += s.offline_paid;
      sales += s.sales;
      rewards += s.rewards;
      investment += s.investment;
      spent += s.spent;
      longest = std::max(longest, s.longest_nothing);
      last = &s;
    }
    out.push_back({{"day", day},
                   {"sessions", sessions},
                   {"played_seconds", played},
                   {"offline_paid", offline},
                   {"sales", sales},
                   {"rewards", rewards},
                   {"investment", investment},
                   {"purchases", purchases},
                   {"fewest_purchases_in_a_session", fewest},
                   {"spent", spent},
                   {"longest_nothing_affordable_seconds", longest},
                   {"money_at_end", last->money_at_end},
                   {"areas", areas_json(last->areas)},
                   {"stars", last->stars}});
  }
  return out;
}

}  // namespace app
