#pragma once
// The forklift unloading point at the drying yard: one forklift unloads at a time, and the
// units unloaded wait here for the drying worker.

#include <vector>

#include "platform/engine/animator.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 叉车卸货点 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<叉车卸货点>& d);

  void on_first_frame() override { invoke_repeating("控制叉车卸货", 0, 1); }

  // The world reset: nobody unloading, nothing waiting.
  void Init();
  // Calls the earliest-created forklift waiting at a front unloading place, when free.
  void 控制叉车卸货();
  // The machinery plays its unloading.
  void 开始卸货();

  bool 有人卸货 = false;
  std::vector<platform::engine::Ref<platform::engine::Animator>> list;
  float 货物数量 = 0;
};
