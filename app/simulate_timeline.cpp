/*
 * Samples money and income once a game minute and, once a game second, notes what the player has
 * newly reached. Both run from observe on the same clock of played seconds. check_milestones files
 * the times under the current season and keeps the first sighting of each thing, so rereading an
 * unchanged record adds nothing; milestones turns the result into JSON.
 */
#include "app/simulate_timeline.hpp"

#include <array>

#include "data/task_table.hpp"
#include "player/game_global.hpp"

namespace app {

using Json = nlohmann::ordered_json;

namespace {

// Keys into 科技数据; an area left out here gets no milestones.
constexpr std::array kAreas = {"种植区", "生产区", "管理区"};

const 任务定义* task_of(std::int32_t id) {
  for (const 任务定义& task : 任务配置表::任务列表())
    if (task.id == id) return &task;
  return nullptr;
}

}  // namespace

void Timeline::observe(double played, double sales) {
  // The due time moves on by a fixed second, so late frames do not shift the rhythm; after a long
  // frame the next calls catch up one check at a time.
  if (played >= next_check_) {
    check_milestones(played);
    next_check_ += 1;
  }
  // The small tolerance accepts a sum of frame times that rounding left just short of the minute.
  if (played + 1e-9 < next_sample_) return;
  const PlayerData& record = GameGlobal::当前角色();
  // Sales are a running total: 1200 at one sample and 1500 at the next give an income of 300.
  samples_.push_back({next_sample_ / 60, record.金币(), sales - sales_at_sample_,
                      static_cast<double>(record.离线1分钟收益())});
  sales_at_sample_ = sales;
  next_sample_ += 60;
}

void Timeline::check_milestones(double played) {
  const PlayerData& record = GameGlobal::当前角色();
  const std::int32_t season = GameGlobal::career().season;
  // The first season seen counts from 0, later ones from the check that noticed them.
  if (seasons_.empty() || seasons_.back().season != season)
    seasons_.push_back({season, seasons_.empty() ? 0 : played, {}, {}, {}, {}, {}});
  Season& now = seasons_.back();
  for (const char* area : kAreas) {
    const Technological* state = record.科技数据.find(area);
    if (!state) continue;
    auto& levels = now.area_levels[area];
    // Levels skipped between two checks are filled in: a jump from 1 to 3 notes 2 and 3 at the
    // same time.
    for (std::int32_t level = 1; level <= state->等级; ++level)
      if (levels.try_emplace(level, played).second) news_.push_back(played);
  }
  for (std::int32_t star = 1; star <= record.当前星级; ++star)
    if (now.stars.try_emplace(star, played).second) news_.push_back(played);
  for (std::int32_t id : record.已完成任务ID) {
    if (!now.tasks_reached.try_emplace(id, played).second) continue;
    news_.push_back(played);
    // Fixed now, because the multiplier may differ later: a reward of 500 at 1.2 stays 600.
    if (const 任务定义* row = task_of(id))
      now.task_rewards[id] = static_cast<double>(row->reward) * GameGlobal::earnings_multiplier();
  }
  for (std::int32_t id : record.已领取奖励任务ID) now.tasks_claimed.try_emplace(id, played);
}

Json Timeline::milestones() const {
  Json areas = Json::object(), stars = Json::array(), tasks = Json::array();
  if (!seasons_.empty()) {
    const Season& first = seasons_.front();
    for (const auto& [area, levels] : first.area_levels) {
      Json list = Json::array();
      for (const auto& [level, seconds] : levels)
        list.push_back({{"level", level}, {"seconds", seconds}});
      areas[area] = std::move(list);
    }
    for (const auto& [star, seconds] : first.stars)
      stars.push_back({{"star", star}, {"seconds", seconds}});
    for (const auto& [id, seconds] : first.tasks_reached) {
      const 任务定义* row = task_of(id);
      const auto paid = first.task_rewards.find(id);
      Json task = {{"id", id},
                   {"name", row ? row->name : std::string()},
                   {"reward", paid == first.task_rewards.end() ? 0.0 : paid->second},
                   {"reached_seconds", seconds}};
      // An unclaimed task has no claimed_seconds key at all.
      if (auto claimed = first.tasks_claimed.find(id); claimed != first.tasks_claimed.end())
        task["claimed_seconds"] = claimed->second;
      tasks.push_back(std::move(task));
    }
  }
  Json seasons = Json::array();
  for (const Season& s : seasons_) {
    Json season_stars = Json::array();
    // A star at 900 seconds in a season begun at 600 has season_seconds 300.
    for (const auto& [star, seconds] : s.stars)
      season_stars.push_back(
          {{"star", star}, {"seconds", seconds}, {"season_seconds", seconds - s.started}});
    seasons.push_back({{"season", s.season},
                       {"started_seconds", s.started},
                       {"tasks_claimed", s.tasks_claimed.size()},
                       {"stars", std::move(season_stars)}});
  }
  return {{"areas", std::move(areas)},
          {"stars", std::move(stars)},
          {"tasks", std::move(tasks)},
          {"seasons", std::move(seasons)}};
}

}  // namespace app
