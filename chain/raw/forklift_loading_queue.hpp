#pragma once
// The forklift loading-queue manager: hands idle forklifts the free loading places and moves
// the queue up when the front forklift is full.

#include <vector>

#include "chain/raw/forklift.hpp"
#include "chain/raw/forklift_loading_place.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handles.hpp"

class 叉车上货队列管理 : public platform::engine::Component {
 public:
  std::vector<platform::engine::ObjectRef> 叉车列表;
  std::vector<platform::engine::Ref<叉车上货等待区>> 叉车上货等待区列表;
  std::vector<platform::engine::Ref<叉车>> 当前叉车队列;
};
