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

  void on_first_frame() override { controller = object().get<platform::engine::CharacterMover>(); }
  void on_frame() override;

  void 移动(int 停止距离, int 到达后状态);
  void 卸货();
  void 返回() { state = 4; }
  void 装货() { state = 0; }

  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  std::vector<platform::engine::ObjectRef> target;
  std::int32_t state = 0;
  platform::engine::ObjectRef tempTarget;
  std::int32_t targetIndex = 0;
  float speed = 0;
  platform::engine::ObjectRef smoke;
};
