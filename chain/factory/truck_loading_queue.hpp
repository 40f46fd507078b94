#pragma once
// The truck loading-queue manager: admits arriving trucks to the waiting places, moves the row
// up and sends the head truck to the loading point when it is free. The queue is decided anew
// on every tick from the flags of the places and the loading point.

#include <vector>

#include "chain/factory/truck.hpp"
#include "chain/factory/truck_loading_place.hpp"
#include "chain/factory/truck_loading_point.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 货车装货队列管理 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<货车装货队列管理>& d);

  void on_first_frame() override;
  void on_frame() override { 叫货车来排队(); }

  // Empty queue, every place free.
  void Init();
  // Serves the head, moves the row up, admits the trucks at the end of the loading road.
  void 叫货车来排队();
  // The truck in place 0 drives to the loading point.
  void 叫货车去装货();
  // The truck has left place 0 for the loading point.
  void 货车去装货(货车& 货车);
  // Every queued truck one place forward, once place 0 is free.
  void 向前排队();

  std::vector<platform::engine::Ref<货车>> 货车列表;
  std::vector<platform::engine::Ref<货车装货等待区>> 货车上货等待区列表;
  std::vector<platform::engine::Ref<货车>> 当前货车队列;
  platform::engine::Ref<::货车装货点> 货车装货点;

 private:
  货车装货等待区* place(std::int32_t k) const;
};
