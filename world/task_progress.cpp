// The task rows' reached and rewarded flags, kept in line with the record's two id lists.

#include <algorithm>

#include "data/task_table.hpp"
#include "player/game_global.hpp"
#include "world/game_init.hpp"

namespace {

// Sets the flag on every task row of each id; ids without a row are ignored. Flags are only
// ever set.
void set_flags(const std::vector<std::int32_t>& ids, bool 任务定义::*flag) {
  for (const auto id : ids) {
    for (auto& task : 任务配置表::任务列表()) {
      if (task.id == id) task.*flag = true;
    }
  }
}

}  // namespace

void GameInit::刷新任务列表() {
  const PlayerData& record = GameGlobal::当前角色();
  set_flags(record.已完成任务ID, &任务定义::finiState);
  set_flags(record.已领取奖励任务ID, &任务定义::rewardState);
}

void GameInit::start_again() {
  Init();
  for (auto& task : 任务配置表::任务列表()) task.finiState = task.rewardState = false;
  刷新任务列表();
  刷新游戏数据();
}

// Every matching task is checked, not only the current one. An id is kept once: with a task for
// each of hundreds of levels, appending it again on every upgrade past its level would grow the
// record with every purchase; the flags come out the same.
void GameInit::刷新任务进度(std::string_view 区域名称, std::string_view 科技名称) {
  PlayerData& record = GameGlobal::当前角色();
  const Technological* technology = record.科技数据.find(科技名称);
  auto& reached = record.已完成任务ID;
  for (const auto& task : 任务配置表::任务列表()) {
    if (task.area == 区域名称 && task.target == 科技名称 && technology &&
        technology->等级 >= task.targetParams &&
        std::find(reached.begin(), reached.end(), task.id) == reached.end()) {
      reached.push_back(task.id);
    }
  }
  刷新任务列表();
}
