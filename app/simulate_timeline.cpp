#include "app/simulate_timeline.hpp"

#include <array>

#include "data/task_table.hpp"
#include "player/game_global.hpp"

namespace app {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::array kAreas = {"种植区", "生产区", "管理区"};

const 任务定义* task_of(std::int32_t id) {
  for (const 任务定义& task : 任务配置表::任务列表)
    if (task.id == id) return &task;
  return nullptr;
}

}  // namespace

void Timeline::observe(double played, double sales) {
  if (played >= next_check_) {
    check_milestones(played);
    next_check_ += 1;
  }
  if (played + 1e-9 < next_sample_) return;
  const PlayerData& record = GameGlobal::当前角色;
  samples_.push_back({next_sample_ / 60, record.金币(), sales - sales_at_sample_,
                      static_cast<double>(record.离线1分钟收益())});
  sales_at_sample_ = sales;
  next_sample_ += 60;
}

void Timeline::check_milestones(double played) {
  const PlayerData& record = GameGlobal::当前角色;
  for (const char* area : kAreas) {
    const Technological* state = record.科技数据.find(area);
    if (!state) continue;
    auto& levels = area_levels_[area];
    for (std::int32_t level = 1; level <= state->等级; ++level) levels.try_emplace(level, played);
  }
  for (std::int32_t star = 1; star <= record.当前星级; ++star) stars_.try_emplace(star, played);
  for (std::int32_t id : record.已完成任务ID) tasks_reached_.try_emplace(id, played);
  for (std::int32_t id : record.已领取奖励任务ID) tasks_claimed_.try_emplace(id, played);
}

double Timeline::seconds_to_area_level(const std::string& area, std::int32_t level) const {
  auto it = area_levels_.find(area);
  if (it == area_levels_.end()) return -1;
  auto at = it->second.find(level);
  return at == it->second.end() ? -1 : at->second;
}

Json Timeline::milestones() const {
  Json areas = Json::object();
  for (const auto& [area, levels] : area_levels_) {
    Json list = Json::array();
    for (const auto& [level, seconds] : levels)
      list.push_back({{"level", level}, {"seconds", seconds}});
    areas[area] = std::move(list);
  }
  Json stars = Json::array();
  for (const auto& [star, seconds] : stars_)
    stars.push_back({{"star", star}, {"seconds", seconds}});
  Json tasks = Json::array();
  for (const auto& [id, seconds] : tasks_reached_) {
    const 任务定义* row = task_of(id);
    Json task = {{"id", id},
                 {"name", row ? row->name : std::string()},
                 {"reward", row ? row->reward : 0},
                 {"reached_seconds", seconds}};
    if (auto claimed = tasks_claimed_.find(id); claimed != tasks_claimed_.end())
      task["claimed_seconds"] = claimed->second;
    tasks.push_back(std::move(task));
  }
  return {{"areas", std::move(areas)}, {"stars", std::move(stars)}, {"tasks", std::move(tasks)}};
}

}  // namespace app
