#pragma once
// The delivery point: lets the queued trucks through the barrier one at a time; each load is
// sold there.

#include <cstdint>
#include <vector>

#include "chain/factory/truck.hpp"
#include "chain/factory/truck_delivery_place.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 货车交付点 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<货车交付点>& d);

  void on_first_frame() override;
  void on_frame() override { 叫货车来排队(); }

  // Empty queue, every place free, nobody delivering.
  void Init();
  // Admits the trucks at the turn of the queue, moves the row up a second after place 0 is
  // free, and calls the truck standing in place 0 a second after it may go.
  void 叫货车来排队();
  void 向前排队();
  // The truck in place 0 goes through the barrier.
  void 叫货车去交货();
  // A truck has left place 0; its own entry leaves the queue.
  void 货车去交付(货车& 货车);
  // The sale is done: the next truck may be called; the effects show the money.
  void 交付完成(std::int64_t 金币);
  // The tutorial's truck appears in place 0.
  void 假动画();
  // Lets the first regular truck waiting in place 0 through; no game code calls it.
  void 控制货车交付();

  bool 有人交付 = false;
  platform::engine::ObjectRef 起落杆;
  platform::engine::TemplateRef 结算特效;
  platform::engine::TemplateRef 加钱特效;
  std::vector<platform::engine::Ref<货车>> 当前货车队列;
  const std::vector<platform::engine::Ref<货车>>* 货车列表 = nullptr;
  std::vector<platform::engine::Ref<货车交付等待区>> 货车交付等待区列表;
  platform::engine::Ref<货车> 货车假;

 private:
  货车交付等待区* place(std::int32_t k) const;
  platform::engine::SceneObject* spawn(const platform::engine::TemplateRef& effect);

  // The truck that held place 0 when the tutorial's truck took it; it gets the place back
  // once the tutorial's truck has gone through.
  platform::engine::Ref<货车> 让位货车;
};
