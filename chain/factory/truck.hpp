#pragma once
// A truck: drives its circuit from the depot through the loading queue to the loading point,
// on through the delivery queue to the delivery point, where its load is sold, and back. A
// fake truck (是假车) is sent through the delivery point once by the tutorial.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/game_state.hpp"
#include "platform/engine/builtin_components.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"
#include "player/game_global.hpp"

class 货车 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<货车>& d);

  static constexpr int kStopDistance = 30;

  // Every truck that is not fake, in the order they were first activated; never shrinks.
  struct PerGame {
    std::vector<platform::engine::Ref<货车>> 货车列表;
  };
  static std::vector<platform::engine::Ref<货车>>& 货车列表() {
    return platform::engine::per_game<PerGame>().货车列表;
  }

  GameGlobal::货车状态 State() const { return state; }
  void State(GameGlobal::货车状态 value) { state = value; }

  void on_created() override;
  void on_first_frame() override;
  void on_frame() override;

  // Back at the depot, idle, with no route. A truck not yet on the road stays where it is.
  void Init();
  // Repeating: at the depot, sets out along the loading road.
  void 去上货的路上();
  // From the loading queue: drive to loading place `目标上货点索引` (at `target`).
  void 找空闲货车排队点(const platform::engine::ObjectRef& target, std::int32_t 目标上货点索引);
  void 去排队点() {}
  // From the loading queue: drive from the head place to the loading point.
  void 找空闲货车装货点();
  // Repeating: at the loading point, takes the whole load on offer.
  void 检测是否有货();
  // One second after loading: releases the loading point and takes the delivery road.
  void 装货完毕();
  // From the delivery point: drive to delivery place `交付点索引` (at `target`).
  void 找空闲货车交付点(const platform::engine::ObjectRef& target, std::int32_t 交付点索引);
  // From the delivery point: leave place 0 through the barrier.
  void 去交付();
  // The sale, on the tick after reaching the delivery point.
  void 开始交付();
  // One second after the sale: the return road.
  void 交付完成();
  // One step along 目标路径; at its end the state becomes `到目标后的状态`. The walking
  // animation name is not used.
  void 移动(std::string_view 动画名, std::int32_t 停止距离, GameGlobal::货车状态 到目标后的状态);

  std::int32_t 序号 = 0;
  GameGlobal::货车状态 state = GameGlobal::货车状态::空闲;
  float 移动速度 = 5;
  platform::engine::ObjectRef target;
  glm::vec3 startPosition{0.0f};
  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  std::int32_t 当前上货点索引 = -1;
  std::int32_t 当前交付点索引 = -1;
  std::int32_t 路径索引 = 0;
  bool 是假车 = false;
  std::vector<platform::engine::ObjectRef> 目标路径;
  float 当前货物量 = 0;
  std::int32_t 当前巡逻点索引 = -1;

 private:
  void append(const std::vector<platform::engine::ObjectRef>& road);
  // The end-of-path actions of the return road; false when the truck is gone.
  bool finish_return_road();

  bool start_recorded_ = false;  // startPosition holds the depot
};
