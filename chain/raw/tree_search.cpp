/*
 * Answers from the last result while a snapshot of frame, change counters and lists still matches,
 * and walks both lists again otherwise.
 */
#include "chain/raw/tree_search.hpp"

#include "platform/engine/engine.hpp"

namespace chain {

Tree* TreeSearch::first(platform::engine::Engine& engine, const Trees& first, const Trees& second) {
  const auto& scene = engine.scene();
  const Moment now{&engine,
                   engine.clock().frames(),
                   Tree::changes(),
                   scene.activity_changes(),
                   scene.objects_made(),
                   scene.objects_destroyed(),
                   {&first, &second}};
  if (known_ && now == asked_) return answer_.get();
  answer_.reset();
  for (const Trees* trees : now.lists) {
    for (const auto& tree : *trees) {
      if (tree && tree->object().active() && tree->可采集()) {
        answer_ = tree;
        break;
      }
    }
    if (answer_) break;
  }
  // A null answer is kept as well; known_ tells it apart from a search never made.
  asked_ = now;
  known_ = true;
  return answer_.get();
}

}  // namespace chain
