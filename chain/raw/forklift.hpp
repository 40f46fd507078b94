#pragma once
// A forklift: queues at the pile, takes two loads, drives the delivery route to the drying
// yard, queues for the unloading point, unloads there and patrols back.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "chain/raw/forklift_unloading_place.hpp"
#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"
#include "platform/engine/game_state.hpp"
#include "player/game_global.hpp"

class 叉车上货等待区;

class 叉车 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<叉车>& d);

  // What one running game keeps of these (platform/engine/game_state.hpp).
  struct PerGame {
    std::vector<platform::engine::Ref<叉车>> 叉车列表_1, 叉车列表_2;
  };
  // Every forklift, in the order they were created; the unloading point walks it.
  static std::vector<platform::engine::Ref<叉车>>& 叉车列表_1() {
    return platform::engine::per_game<PerGame>().叉车列表_1;
  }
  // Made empty; nothing fills or reads it.
  static std::vector<platform::engine::Ref<叉车>>& 叉车列表_2() {
    return platform::engine::per_game<PerGame>().叉车列表_2;
  }

  void on_created() override { 叉车列表_1().emplace_back(this); }
  void on_first_frame() override;
  void on_frame() override;

  // The world reset: back at the start, idle and empty, holding no place.
  void Init();
  // Given a loading place by the manager (also how it moves up the queue).
  void 去装货排队(叉车上货等待区& place, int 队列位置);
  void 等待上货();
  // One load from its loading place; the second makes it full.
  void 装货完毕();
  void 叉车送货路上();
  void 找空闲叉车卸货点();
  // Called to the unloading point from the front unloading place.
  void 去卸货();
  void 开始卸货();
  void 卸货完成();
  void 叉车巡逻();
  void 去上货等待区();
  void 空();
  void 满();
  void 卸货完成状态切换() { 空(); }
  void 移动(std::string_view 动画名, int 停止距离, GameGlobal::叉车状态 到目标后的状态);
  void 播放动画(std::string_view name, float time) { curAnimator.play(object(), name, time); }

  // The unloading places of its number: list 1 up to 8, list 2 from 9; null when unset.
  const std::vector<platform::engine::Ref<叉车卸货等待区>>* 卸货等待区列表() const;

  std::int32_t 序号 = 0;
  GameGlobal::叉车状态 state = GameGlobal::叉车状态::空闲;
  float 移动速度 = 5;
  platform::engine::ObjectRef target;
  platform::engine::ObjectRef 空状态;
  platform::engine::ObjectRef 满状态;
  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  std::int32_t 当前上货队列索引 = -1;
  std::int32_t 当前卸货点索引 = -1;
  std::int32_t 装货次数 = 0;
  std::int32_t 当前巡逻点索引 = -1;
  std::int32_t 叉车送货路上索引 = -1;
  glm::vec3 startPosition{0.0f};
  // When it last became idle (game seconds): the loading queue serves the longest idle first.
  double idle_since = 0;

 private:
  叉车卸货等待区* held_unloading_place() const;
  bool started_ = false;
};
