#pragma once
// The drying worker: carries each unloaded unit from the forklifts' unloading point to the
// drying unloading point and spreads it out.

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 叉车卸货点;

class 晾晒工 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<晾晒工>& d);

  enum class State : std::int32_t {
    空闲 = 0,  // at the waiting spot, or walking to the pick-up point
    搬货 = 1,  // lifting a unit at the pick-up point, then carrying it
    晾晒中 = 2,
    晾晒完毕 = 3,
  };

  void on_first_frame() override { controller = object().get<platform::engine::CharacterMover>(); }
  void on_frame() override;

  // The world reset: idle at the waiting spot, empty-handed.
  void Init();
  void 去搬货(State 到目标后的状态);
  // To the drying unloading point; the argument is not used, the arrival state is always 晾晒中.
  void 去送货(State 到目标后的状态);
  // Events of "晾晒端箱子" (the box is lifted) and "晾晒撒" (the box is spread out).
  void 端货完成();
  void 卸货完成();
  void 移动(std::string_view 触发字段, int 停止距离, State 到目标后的状态,
            std::string_view 到目标后的动画名);
  void 播放动画(std::string_view name, float time) { curAnimator.play(object(), name, time); }

  chain::AnimationCue curAnimator;
  State state = State::空闲;
  platform::engine::ObjectRef target;
  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  float 移动速度 = 0;
  bool 完成端货 = false;

 private:
  // Spread out: straight back for the next unit while one waits, else to the waiting spot.
  void fetch_again_or_wait(const 叉车卸货点& unloaded);
};
