#pragma once
// The shelf worker: carries boxes from the drying unloading point to the shelf. A fake worker
// (是假人) walks the same cycle between its three fake spots and changes no count.

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

namespace chain {
struct Stations;
}  // namespace chain

class 上架工 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<上架工>& d);

  static constexpr int kStopDistance = 60;

  enum class State : std::int32_t {
    去取货 = 0,  // walking to the pick-up point while boxes wait there, else standing
    搬运 = 1,    // picking a box up, then carrying it to the shelf
    上架中 = 2,
    上架完毕 = 3,
  };

  void on_first_frame() override;
  void on_frame() override;

  void Init();
  // Walks to `target` with the empty-handed or the carrying walk.
  void 去搬货(State 到目标后的状态);
  void 去送货(State 到目标后的状态);
  void 移动(const std::string& 动画名, std::int32_t 停止距离, State 到目标后的状态,
            const std::string& 到目标后的动画);
  void 播放动画(const std::string& name, float time);
  // Animation events: the box is in hand ("晾晒端箱子"), the box is on the shelf ("货架摆放").
  void 端货完成();
  void 卸货完成();

  chain::AnimationCue curAnimator;
  State state = State::去取货;
  platform::engine::ObjectRef target;
  platform::engine::ObjectRef 货架假;
  platform::engine::ObjectRef 取货点假;
  platform::engine::ObjectRef 等候点假;
  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  float 移动速度 = 5;
  bool 完成端货 = false;
  bool 是假人 = false;

 private:
  // A box on the shelf: straight back for the next while the forklifts' unloading point holds
  // goods, else to the waiting spot.
  void fetch_again_or_wait(const chain::Stations& world);
};
