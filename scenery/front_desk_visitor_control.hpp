#pragma once
// Brings the front-desk visitors in, in waves: every 20 s, the first at once.

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 前台流动人员控制 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<前台流动人员控制>& d);

  static constexpr double kWavePeriod = 20;

  void on_first_frame() override;
  // Switches every visitor on and sends it to the desk from the door.
  void 创建客人();

  // Set in the scene; nothing reads it.
  platform::engine::ObjectRef 出生点1;
  std::vector<platform::engine::ObjectRef> 客人列表;
};
