#pragma once
// The task table: the tasks in the order they are offered, each asking for a technology level
// and paying a money reward. The reached and rewarded flags are set from the player record.

#include <cstdint>
#include <string>
#include <vector>

#include "data/config_parser_base.hpp"
#include "platform/engine/game_state.hpp"

class 任务定义 {
 public:
  std::int32_t id = 0;
  std::string area;
  std::string areaTitle;
  std::int32_t areaIndex = -1;
  std::string name;
  std::string description;
  std::string target;
  std::int32_t targetIndex = -1;
  std::int32_t targetParams = 0;
  std::string rewardType;
  std::int64_t reward = 0;
  bool finiState = false;
  bool rewardState = false;
};

class 任务配置表 : public Common::ConfigParserBase {
 public:
  void ReadOneLine() override;

  // The first task whose reward is not collected; once all are, the first one not reached;
  // nothing when every task is both.
  static 任务定义* GetDef();

  static void reset() { 任务列表().clear(); }

  // One running game's tasks (platform/engine/game_state.hpp).
  struct PerGame {
    std::vector<任务定义> 任务列表;
  };
  static std::vector<任务定义>& 任务列表() { return platform::engine::per_game<PerGame>().任务列表; }
};
