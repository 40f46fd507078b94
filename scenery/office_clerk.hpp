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

  static constexpr double kLeavePeriod = 30;

  enum class State : std::int32_t {
    坐着 = 0,
    离座 = 1,  // the walking figure is out at the cabinet
  };

  void on_first_frame() override;
  // Seated again: the typing figure shows, the walking one is switched off.
  void 回到座位();
  // Only while seated: the walking figure takes over and goes to the cabinet.
  void 离开座位();

  platform::engine::ObjectRef 文员打字;
  platform::engine::ObjectRef 文员移动;
  State state = State::坐着;
};
