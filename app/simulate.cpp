#include "app/simulate.hpp"

#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/save_file.hpp"
#include "app/session.hpp"
#include "app/simulate_casual.hpp"
#include "app/simulate_chart.hpp"
#include "app/simulate_player.hpp"
#include "app/simulate_stations.hpp"
#include "app/simulate_timeline.hpp"
#include "platform/engine/files.hpp"
#include "platform/engine/preferences.hpp"
#include "player/chain_model.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "player/record_json.hpp"
#include "player/staff.hpp"

namespace app {

namespace engine = platform::engine;
using Json = nlohmann::ordered_json;
using UtcTime = engine::Clock::UtcTime;

namespace {

// Every simulation of a new player starts on the same day, in the morning unless its sessions
// say otherwise, so that runs agree.
const UtcTime kFirstDay = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5};
const UtcTime kFirstMorning = kFirstDay + std::chrono::hours{8};
// After a restart the player has this long to collect the offline earnings.
constexpr double kCollectSeconds = 120;
// How often the watcher looks for agents the map has shown since.
constexpr double kFindAgentsSeconds = 10;

// The clock's time of a record's time; the first morning for a time the clock cannot hold
// (a record that never stored one reads 0001-01-01).
UtcTime utc_of(player::DateTime t) {
  using Years = std::chrono::duration<std::int64_t, std::ratio<31'556'952>>;
  const auto since = t - player::DateTime::from(kFirstMorning);
  // Checked before the cast: a 64-bit count of nanoseconds, the usual system_clock duration, spans
  // about 292 years each way, so a time in year 1 would overflow it.
  if (std::chrono::abs(since) > Years(200)) return kFirstMorning;
  return kFirstMorning + std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
}

// What the screen tells of the record: the chain's steady pace by the model, its slowest station
// and what each technology's next level would add (none at the top), boosts left out.
Json chain_model(const PlayerData& record) {
  const player::ChainPace pace = player::chain_pace(record);
  Json stations = Json::object();
  for (std::size_t i = 0; i < player::kStationCount; ++i) {
    const auto station = static_cast<player::Station>(i);
    stations[std::string(player::station_id(station))] = pace.goods_per_minute[i];
  }
  Json next_levels = Json::object();
  for (std::size_t i = 0; i < data::kTechCount; ++i) {
    const auto tech = static_cast<data::Tech>(i);
    if (data::is_area(tech)) continue;
    const auto gain = player::next_level_gain(record, tech);
    next_levels[std::string(data::name(tech))] = gain ? Json(*gain) : Json();
  }
  return {{"sales_per_minute", pace.sales_per_minute},
          {"goods_per_minute", std::move(stations)},
          {"bottleneck", std::string(player::station_id(pace.bottleneck))},
          {"next_levels", std::move(next_levels)}};
}

void add(MoneyLedger& to, const MoneyLedger& from) {
  to.sales += from.sales;
  to.rewards += from.rewards;
  to.investment += from.investment;
  to.offline += from.offline;
  to.purchases += from.purchases;
  to.left_behind += from.left_behind;
  to.sale_count += from.sale_count;
  to.goods_sold += from.goods_sold;
}

Strategy strategy_named(const std::string& name) {
  if (name == "idle") return Strategy::idle;
  if (name == "casual") return Strategy::casual;
  return Strategy::greedy;
}

UtcTime plus_minutes(UtcTime t, double minutes) {
  return t + std::chrono::duration_cast<UtcTime::duration>(
                 std::chrono::duration<double>(minutes * 60));
}

// A failed write is logged and returned as false, so finish_report can still produce its other
// outputs.
bool write_file(const std::filesystem::path& file, const std::string& text, engine::Log& log) {
  std::string error;
  if (engine::write_whole_file(file, text, error)) return true;
  log.error("{}", error);
  return false;
}

// One line on stderr that redraws itself, and only on a terminal: logs of scripts stay clean.
class ProgressLine {
 public:
  explicit ProgressLine(double total_seconds)
      : total_(total_seconds), shown_(::isatty(STDERR_FILENO) == 1) {}
  ~ProgressLine() {
    // The redrawn line has no newline of its own; one is added only if something was drawn.
    if (drawn_) std::fputc('\n', stderr);
  }

  void update(double played, double money) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    // At most five redraws a second of real time. The first call gets past this because drawn_ is
    // still false.
    if (drawn_ && now - last_ < std::chrono::milliseconds(200)) return;
    last_ = now;
    drawn_ = true;
    constexpr int kWidth = 30;
    // played passes total_ in the run after the time away, since it goes on counting. Without the
    // cap, kWidth - filled would turn negative and become a huge string length.
    const double done = std::min(played / total_, 1.0);
    // An hour played of four gives 0.25 * 30 = 7.5, cut to 7 marks and 23 blanks.
    const int filled = static_cast<int>(done * kWidth);
    std::fprintf(stderr, "\rsimulate [%s%s] %6.1f/%.1f h  money %s ",
                 std::string(filled, '#').c_str(), std::string(kWidth - filled, ' ').c_str(),
                 played / 3600, total_ / 3600, GameGlobal::金币文本(money).c_str());
    std::fflush(stderr);
  }

 private:
  double total_;
  bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point last_;
};

// The whole of one simulation: the runs of the game, the player and what was seen.
class Simulation {
 public:
  // `seconds`: the seconds of play expected, for the progress line.
  Simulation(const Options& options, double seconds)
      : options_(options), player_(strategy_named(options.strategy)), progress_(seconds) {
    game_ = options;
    game_.data_dir.clear();  // preferences in memory only
  }

  // Runs the game on a device that holds `preferences` (none: a new player) with the UTC clock
  // at `utc`, calling `stop` before each frame until it says so; the quit sequence then stores
  // what the device keeps. False when the scene did not load.
  bool run(const engine::PreferenceValues& preferences, UtcTime utc,
           const std::function<bool(engine::Engine&)>& stop);

  // `more`: keys of the report for one strategy alone; `clock`, when given, places a moment of
  // play on the game's clock (seconds from the first start) for purchases and milestones.
  int finish_report(Json more = Json::object(), const std::function<double(double)>& clock = {});

  double played() const { return played_; }
  // What the device kept when the game last quit, and the player's record among it.
  const engine::PreferenceValues& kept() const { return kept_; }
  std::optional<std::string> stored() const;
  UtcTime quit_at() const { return quit_at_; }
  const MoneyLedger& ledger() const { return ledger_; }
  // What the last run of the game earned and spent.
  const MoneyLedger& last_run() const { return last_run_; }
  AutoPlayer& player() { return player_; }
  void note_away(double minutes, double per_minute, double paid) {
    away_ = Json{{"minutes", minutes},
                 {"offline_per_minute", per_minute},
                 {"counted_minutes",
                  std::min(minutes, player::offline_cap_minutes(GameGlobal::career()))},
                 {"rate", options_.strategy == "idle" ? 1 : 2},
                 {"paid", paid}};
  }

 private:
  Json accounting() const;
  Json waits() const;
  Json days() const;
  std::string season_lines() const;
  std::pair<double, double> longest_without_news() const;

  Options options_;
  Options game_;
  AutoPlayer player_;
  Timeline timeline_;
  StationWatch stations_;
  ProgressLine progress_;
  MoneyLedger ledger_;
  MoneyLedger last_run_;
  double played_ = 0;
  std::optional<double> start_money_;
  engine::PreferenceValues kept_;
  UtcTime quit_at_;
  Json away_;
  Json model_;
};

std::optional<std::string> Simulation::stored() const {
  auto it = kept_.find(GameGlobal::kRecordKey);
  if (it == kept_.end()) return std::nullopt;
  return it->second;
}

bool Simulation::run(const engine::PreferenceValues& preferences, UtcTime utc,
                     const std::function<bool(engine::Engine&)>& stop) {
  Session session(game_);
  engine::Engine& engine = session.engine();
  for (const auto& [key, value] : preferences) engine.preferences().set(key, value);
  engine.clock().fix_utc(utc);
  if (!session.start()) return false;
  if (!start_money_) start_money_ = GameGlobal::当前角色().金币();
  player_.restart();
  stations_.find_agents(engine);
  double next_find = kFindAgentsSeconds;
  const auto dt = static_cast<float>(options_.dt);
  while (!stop(engine)) {
    session.step(dt);
    played_ += options_.dt;
    stations_.observe(dt);
    player_.act(engine, played_);
    timeline_.observe(played_, ledger_.sales + MoneyLedger::current().sales);
    if (engine.time() >= next_find) {
      stations_.find_agents(engine);
      next_find += kFindAgentsSeconds;
    }
    progress_.update(played_, GameGlobal::当前角色().金币());
  }
  model_ = chain_model(GameGlobal::当前角色());
  session.finish();
  stations_.forget_agents();
  last_run_ = MoneyLedger::current();
  add(ledger_, last_run_);
  kept_ = engine.preferences().values();
  quit_at_ = engine.utc_now();
  return true;
}

Json Simulation::accounting() const {
  const auto stored_record = stored();
  const auto final_record =
      stored_record ? player::decode_record(*stored_record, nullptr) : std::nullopt;
  const double start = start_money_.value_or(0);
  const double end = final_record ? final_record->金币() : 0;
  const double gifts = ledger_.investment + ledger_.offline;
  const double balance =
      ledger_.sales + ledger_.rewards + gifts - ledger_.purchases - ledger_.left_behind;
  return {{"start_money", start},
          {"end_money", end},
          {"change", end - start},
          {"sales", ledger_.sales},
          {"sale_count", ledger_.sale_count},
          {"goods_sold", ledger_.goods_sold},
          {"rewards", ledger_.rewards},
          {"gifts", gifts},
          {"gifts_by_kind", {{"investment", ledger_.investment}, {"offline", ledger_.offline}}},
          {"purchases", ledger_.purchases},
          {"left_behind", ledger_.left_behind},
          {"balance", balance},
          {"unexplained", end - start - balance}};
}

// Each day of play: the purchases and hires made in it and the seasons started.
Json Simulation::days() const {
  constexpr double kDay = 24 * 3600;
  // Whole seconds: the run's last step may pass its end by a fraction of one, which is no day.
  const auto count =
      std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(std::floor(played_) / kDay)));
  std::vector<Json> days(count);
  for (std::size_t d = 0; d < count; ++d)
    days[d] = {{"day", d + 1}, {"purchases", 0}, {"hires", 0}, {"seasons", 0}};
  const auto day_of = [&](double seconds) {
    return std::min(count - 1, static_cast<std::size_t>(seconds / kDay));
  };
  const auto add_one = [](Json& day, const char* what) { day[what] = day[what].get<int>() + 1; };
  for (const Purchase& p : player_.purchases())
    add_one(days[day_of(p.seconds)], p.kind == "hire" ? "hires" : "purchases");
  for (const SeasonStart& season : player_.seasons()) add_one(days[day_of(season.seconds)], "seasons");
  return Json(days);
}

// One line for each new season, for a person at the end of the run.
std::string Simulation::season_lines() const {
  std::string out;
  for (const SeasonStart& season : player_.seasons())
    out += fmt::format("season {} at {:.1f} h: +{} fame, {} in all, earnings x{:.2f}\n",
                       season.season, season.seconds / 3600, season.fame_gained, season.fame,
                       season.multiplier);
  return out;
}

// The waits between purchases: the first purchase, and the longest gap in the first day of play
// and over the whole run.
Json Simulation::waits() const {
  constexpr double kDay = 24 * 3600;
  double last = 0, longest = 0, longest_in_first_day = 0, longest_ends = 0;
  for (const Purchase& p : player_.purchases()) {
    const double gap = p.seconds - last;
    if (gap > longest) {
      longest = gap;
      longest_ends = p.seconds;
    }
    if (p.seconds <= kDay) longest_in_first_day = std::max(longest_in_first_day, gap);
    last = p.seconds;
  }
  const auto& purchases = player_.purchases();
  const auto [without_news, without_news_ends] = longest_without_news();
  return {{"first_purchase_seconds", purchases.empty() ? -1 : purchases.front().seconds},
          {"longest_seconds", longest},
          {"longest_ends_seconds", longest_ends},
          {"longest_in_first_day_seconds", longest_in_first_day},
          {"longest_without_news_seconds", without_news},
          {"longest_without_news_ends_seconds", without_news_ends}};
}

// The longest stretch of play without anything new: an area level (a plot, the milk farm or
// higher caps), a star, a facility, a manager's hire or level (each with its reveal) or a task
// reached, in any season; up to the end of the run.
std::pair<double, double> Simulation::longest_without_news() const {
  std::vector<double> news = timeline_.news();
  for (const Purchase& p : player_.purchases())
    if (p.kind == "facility" || p.kind == "hire") news.push_back(p.seconds);
  news.push_back(played_);
  std::sort(news.begin(), news.end());
  double last = 0, longest = 0, ends = 0;
  for (double t : news) {
    if (t - last > longest) {
      longest = t - last;
      ends = t;
    }
    last = t;
  }
  return {longest, ends};
}

int Simulation::finish_report(Json more, const std::function<double(double)>& clock) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  bool ok = true;
  if (options_.plot && clock) {
    // On the clock, the last minute of each session: what the player leaves the game with.
    const std::vector<Sample>& samples = timeline_.samples();
    std::vector<Sample> on_clock;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const double at = clock(samples[i].minute * 60);
      if (i + 1 < samples.size() && clock(samples[i + 1].minute * 60) - at < 61) continue;
      on_clock.push_back(samples[i]);
      on_clock.back().minute = at / 60;
    }
    ok = write_file(*options_.plot, money_chart_svg(on_clock, "hours since the first start"), log) &&
         ok;
  } else if (options_.plot) {
    ok = write_file(*options_.plot, money_chart_svg(timeline_.samples()), log) && ok;
  }
  Json chain = stations_.report(played_);
  std::fputs(station_table(chain).c_str(), stdout);
  std::fputs(season_lines().c_str(), stdout);
  if (!options_.report) return ok ? 0 : 1;

  Json report;
  report["strategy"] = options_.strategy;
  report["hours"] = options_.hours;
  report["dt"] = options_.dt;
  report["seconds"] = played_;
  Json samples = Json::array();
  for (const Sample& s : timeline_.samples())
    samples.push_back({{"minute", s.minute},
                       {"money", s.money},
                       {"income_per_minute", s.income_per_minute},
                       {"offline_per_minute", s.offline_per_minute}});
  report["samples"] = std::move(samples);
  Json milestones = timeline_.milestones();
  if (clock) {
    for (auto& [area, levels] : milestones["areas"].items())
      for (auto& level : levels) level["clock_seconds"] = clock(level["seconds"].get<double>());
    for (auto& star : milestones["stars"])
      star["clock_seconds"] = clock(star["seconds"].get<double>());
  }
  report["milestones"] = std::move(milestones);
  Json purchases = Json::array();
  for (const Purchase& p : player_.purchases()) {
    purchases.push_back({{"seconds", p.seconds},
                         {"kind", p.kind},
                         {"area", p.area},
                         {"name", p.name},
                         {"level", p.level},
                         {"price", p.price}});
    if (clock) purchases.back()["clock_seconds"] = clock(p.seconds);
  }
  report["purchases"] = std::move(purchases);
  Json seasons = Json::array();
  for (const SeasonStart& season : player_.seasons()) {
    seasons.push_back({{"seconds", season.seconds},
                       {"season", season.season},
                       {"fame_gained", season.fame_gained},
                       {"fame", season.fame},
                       {"multiplier", season.multiplier}});
    if (clock) seasons.back()["clock_seconds"] = clock(season.seconds);
  }
  report["seasons"] = std::move(seasons);
  report["days"] = days();
  report["waits"] = waits();
  report["chain"] = std::move(chain);
  report["chain_model"] = model_;
  report["accounting"] = accounting();
  if (!away_.is_null()) report["away"] = away_;
  report["misses"] = player_.misses();
  for (auto& [key, value] : more.items()) report[key] = std::move(value);
  const auto stored_record = stored();
  Json record = stored_record ? Json::parse(*stored_record, nullptr, false) : Json();
  report["record"] = record.is_discarded() ? Json(*stored_record) : std::move(record);
  return write_file(*options_.report, report.dump(2) + "\n", log) && ok ? 0 : 1;
}

// The casual player's days: each session a run of the game, started on the clock at its time
// and quit at its end; the device keeps what the game stored in between. A new player starts
// on the first day at the first session's time, a stored record at the moment it was stored.
int play_casual(const Options& options, engine::PreferenceValues device,
                std::optional<UtcTime> stored_at) {
  const CasualPlan& plan = options.casual;
  const UtcTime midnight =
      stored_at ? std::chrono::floor<std::chrono::days>(*stored_at) : kFirstDay;
  const double first_minute =
      stored_at ? std::chrono::duration<double>(*stored_at - midnight).count() / 60
                : casual_first_minute(plan);
  const std::vector<SessionSlot> slots = casual_schedule(plan, first_minute, options.hours);
  Simulation simulation(options, static_cast<double>(slots.size()) * plan.minutes * 60);
  CasualDiary diary;
  for (const SessionSlot& slot : slots) {
    diary.open(slot, simulation.played(), simulation.player().purchases().size());
    simulation.player().leave_at(slot.seconds);
    if (!simulation.run(device, plus_minutes(midnight, first_minute + slot.start / 60),
                        [&](engine::Engine& engine) {
                          diary.watch(engine);
                          return engine.time() >= slot.seconds - 1e-9;
                        }))
      return 1;
    device = simulation.kept();
    const auto stored = simulation.stored();
    const auto record = stored ? player::decode_record(*stored, nullptr) : std::nullopt;
    diary.close(record.value_or(PlayerData{}), simulation.last_run(),
                simulation.player().purchases());
  }
  // Purchases and milestones are counted in seconds of play; the sessions place them on the
  // clock too.
  Json times = Json::array();
  for (double minute : plan.times_of_day()) times.push_back(time_of_day_text(minute));
  Json more = {{"plan",
                {{"sessions_a_day", plan.sessions},
                 {"times_of_day", std::move(times)},
                 {"session_minutes", plan.minutes},
                 {"spread_minutes", plan.spread_minutes},
                 {"seed", plan.seed}}},
               {"sessions", diary.sessions()},
               {"days", diary.days()}};
  return simulation.finish_report(std::move(more), [&](double played) {
    return diary.clock_of(played);
  });
}

}  // namespace

// Tells the three kinds apart by their keys: "format" marks a save file, the record key a
// preference file, and anything else, including text that is not JSON, is tried as the record
// itself.
std::optional<std::string> record_from_file_text(std::string_view text, std::string& error) {
  std::string record(text);
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_object() && j.contains("format")) {
    SaveFileRead save = read_save_file(text);
    if (!save.record) {
      error = save.error;
      return std::nullopt;
    }
    record = *save.record;
  } else if (j.is_object() && j.contains(GameGlobal::kRecordKey)) {
    if (!j[GameGlobal::kRecordKey].is_string()) {
      error = "the stored record under " + std::string(GameGlobal::kRecordKey) + " is not a text";
      return std::nullopt;
    }
    record = j[GameGlobal::kRecordKey].get<std::string>();
  }
  std::string reason;
  // Decoding only checks here; the text is returned unconverted. run_simulate relies on this check
  // when it dereferences its own decode of the result.
  if (!player::decode_record(record, &reason)) {
    error = "not a player record (" + reason + ")";
    return std::nullopt;
  }
  return record;
}

std::optional<std::string> career_from_file_text(std::string_view text) {
  const Json j = Json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  if (j.contains("format")) {
    SaveFileRead save = read_save_file(text);
    for (auto& [key, carried] : save.beside)
      if (key == GameGlobal::kCareerKey) return std::move(carried);
    return std::nullopt;
  }
  const auto it = j.find(std::string(GameGlobal::kCareerKey));
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

int run_simulate(const Options& options) {
  // What the device holds at the first start: nothing for a new player.
  engine::PreferenceValues device;
  std::optional<UtcTime> stored_at;
  if (options.from) {
    // A save file, a preference file or a bare record.
    const auto read =
        engine::read_whole_file(*options.from, engine::PreferenceFile::kMaxFileBytes);
    std::string error = "cannot read it (" + read.reason + ")";
    std::optional<std::string> record, career;
    if (read.text) {
      record = record_from_file_text(*read.text, error);
      career = career_from_file_text(*read.text);
    }
    if (!record) {
      std::fprintf(stderr, "cocoa-factory: --from %s: %s\n", options.from->string().c_str(),
                   error.c_str());
      return 2;
    }
    // The game goes on from the moment the record was last stored: no time away at the start.
    stored_at = utc_of(player::decode_record(*record, nullptr)->离线时间);
    device[std::string(GameGlobal::kRecordKey)] = std::move(*record);
    if (career) device[std::string(GameGlobal::kCareerKey)] = std::move(*career);
  }
  if (options.strategy == "casual") return play_casual(options, std::move(device), stored_at);

  const double seconds = options.hours * 3600;
  Simulation simulation(options, seconds);
  const double start = simulation.played();
  if (!simulation.run(device, stored_at.value_or(kFirstMorning), [&](engine::Engine&) {
        return simulation.played() - start >= seconds - 1e-9;
      }))
    return 1;

  if (options.away_minutes) {
    const double minutes = *options.away_minutes;
    const UtcTime back = plus_minutes(simulation.quit_at(), minutes);
    double per_minute = 0;
    const double offline_before = simulation.ledger().offline;
    if (!simulation.run(simulation.kept(), back, [&](engine::Engine& engine) {
          if (engine.time() == 0) per_minute = GameGlobal::当前角色().离线1分钟收益();
          return engine.time() >= kCollectSeconds ||
                 (MoneyLedger::current().offline > 0 && engine.time() >= 1);
        }))
      return 1;
    simulation.note_away(minutes, per_minute, simulation.ledger().offline - offline_before);
  }
  return simulation.finish_report();
}

}  // namespace app
