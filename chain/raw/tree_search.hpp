#pragma once
// The first harvestable tree of two plots' lists, in list order, as an idle harvester looks for
// one each second. Idle harvesters ask together, and the answer stays the same until a tree's
// harvests or hold change or something is shown, hidden, made or destroyed: it is kept for the
// rest of the frame while none of that happens, so a dozen of them cost one walk over the trees.

#include <cstdint>
#include <vector>

#include "chain/raw/tree.hpp"
#include "platform/engine/handles.hpp"

namespace platform::engine {
class Engine;
}

namespace chain {

class TreeSearch {
 public:
  using Trees = std::vector<platform::engine::Ref<Tree>>;

  // Null when no tree of either list is active and harvestable.
  Tree* first(platform::engine::Engine& engine, const Trees& first, const Trees& second);

 private:
  struct Moment {
    const void* engine = nullptr;
    std::uint64_t frame = 0, trees = 0, activity = 0, made = 0, destroyed = 0;
    const Trees* lists[2] = {nullptr, nullptr};
    bool operator==(const Moment&) const = default;
  };
  Moment asked_;
  bool known_ = false;
  platform::engine::Ref<Tree> answer_;
};

}  // namespace chain
