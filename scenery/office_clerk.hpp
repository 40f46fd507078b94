#pragma once
// The office clerk: types at the desk and now and then leaves it to search the cabinet,
// switching between its seated and its walking figure.

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 办公室文员 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<办公室文员>& d);

  platform::engine::ObjectRef 文员打字;
  platform::engine::ObjectRef 文员移动;
  std::int32_t state = 0;
};
