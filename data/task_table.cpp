/*
 * Reads one task row into the running game's list and picks the current task by scanning that list
 * in table order.
 */
#include "data/task_table.hpp"

#include <algorithm>

void 任务配置表::ReadOneLine() {
  任务定义 task;
  task.id = ReadNumber();
  task.area = ReadString();
  task.areaTitle = ReadString();
  task.areaIndex = ReadNumber();
  task.name = ReadString();
  task.description = ReadString();
  task.target = ReadString();
  task.targetIndex = ReadNumber();
  task.targetParams = ReadNumber();
  task.rewardType = ReadString();
  task.reward = ReadLong();
  任务列表().push_back(std::move(task));
}

// The result points into the vector, so it must not be kept across a push_back or reset().
任务定义* 任务配置表::GetDef() {
  auto first = [](auto unfinished) -> 任务定义* {
    const auto found = std::find_if(任务列表().begin(), 任务列表().end(), unfinished);
    return found == 任务列表().end() ? nullptr : &*found;
  };
  if (auto* task = first([](const 任务定义& t) { return !t.rewardState; })) return task;
  return first([](const 任务定义& t) { return !t.finiState; });
}
