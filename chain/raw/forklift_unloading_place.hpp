#pragma once
// A forklift unloading waiting place in front of the unloading point, and the rule by which a
// forklift chooses one.

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/handles.hpp"

class 叉车卸货等待区 : public platform::engine::Component {
 public:
  void 空出() {
    有人预定 = false;
    有人已到 = false;
  }

  bool 有人预定 = false;
  bool 有人已到 = false;
};

namespace chain {

// The place a forklift goes to in its list of unloading places, or -1 to stay as it is.
// Holding place `held`, the first free place at or ahead of it (it releases the held one);
// holding none (-1), the first free place behind every held place, so that it never passes
// a forklift that waits.
int unloading_place_for(const std::vector<platform::engine::Ref<叉车卸货等待区>>& places, int held);

}  // namespace chain
