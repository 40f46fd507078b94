#pragma once
// The forklift loading-queue manager: hands idle forklifts the loading places and moves the
// queue up when the front forklift is full. The queue and the places agree at all times: a
// newcomer joins behind every waiting forklift, and the forklift that is full is the one
// that leaves the queue. With more forklifts than places, the one idle longest is served
// first, so that none waits for ever.

#include <vector>

#include "chain/raw/forklift.hpp"
#include "chain/raw/forklift_loading_place.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 叉车上货队列管理 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<叉车上货队列管理>& d);

  void on_first_frame() override;
  void on_frame() override { 叫叉车来排队(); }

  // The world reset: nobody queued, every place free.
  void Init();
  // Gives each idle forklift among the first 叉车数量 a place at the back of the queue, the
  // longest idle first.
  void 叫叉车来排队();
  // The forklift is full and leaves its place; the others move up a second later.
  void 叉车装货完毕(叉车& full);
  void 向前排队();

  std::vector<platform::engine::ObjectRef> 叉车列表;
  std::vector<platform::engine::Ref<叉车上货等待区>> 叉车上货等待区列表;
  std::vector<platform::engine::Ref<叉车>> 当前叉车队列;

 private:
  std::vector<platform::engine::Ref<叉车>> forklifts_;  // the 叉车 of each object of 叉车列表
  std::vector<叉车*> idle_;                             // this tick's idle ones, by turn
};
