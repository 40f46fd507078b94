#pragma once
// The milk tanker: drives its delivery path and its return path in a loop, resting 5 s at each
// end. It carries nothing the chain counts.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/builtin_components.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 奶罐车 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<奶罐车>& d);

  // Each leg starts by taking on its path; at each end the tanker rests 5 s (卸奶, 装奶).
  enum class State : std::int32_t {
    出发送奶 = 0,
    送奶路上 = 1,
    到了搅拌机 = 2,
    卸奶 = 3,
    出发返回 = 4,
    返回路上 = 5,
    回到奶厂 = 6,
    装奶 = 7,
  };

  void on_first_frame() override { controller = object().get<platform::engine::CharacterMover>(); }
  void on_frame() override;

  void 移动(int 停止距离, State 到达后状态);
  void 卸货();
  void 返回() { state = State::出发返回; }
  void 装货() { state = State::出发送奶; }

  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  std::vector<platform::engine::ObjectRef> target;
  State state = State::出发送奶;
  platform::engine::ObjectRef tempTarget;
  std::int32_t targetIndex = 0;
  float speed = 0;
  platform::engine::ObjectRef smoke;

 private:
  // The points of the next leg after those still ahead, and on the road.
  void set_out();
};
