#pragma once
// The milk tanker: drives its delivery path and its return path in a loop, resting 5 s at each
// end.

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

  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  std::vector<platform::engine::ObjectRef> target;
  std::int32_t state = 0;
  platform::engine::ObjectRef tempTarget;
  std::int32_t targetIndex = 0;
  float speed = 0;
  platform::engine::ObjectRef smoke;
};
