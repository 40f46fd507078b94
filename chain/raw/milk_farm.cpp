/*
 * Shows and hides the cow groups, their unlock signs and the pipe by the cow level stored with the
 * current player role. The refresh without an argument sets both groups and both signs from that
 * level, while the indexed form changes one group and leaves the other as it stands. Both end with
 * the same pipe check.
 */
#include "chain/raw/milk_farm.hpp"

#include "platform/engine/scene_object.hpp"
#include "player/game_global.hpp"

namespace {

void set_shown(const platform::engine::ObjectRef& object, bool shown) {
  if (auto* o = object.get()) o->set_active(shown);
}

void set_shown(const std::vector<platform::engine::ObjectRef>& objects, bool shown) {
  for (const auto& object : objects) set_shown(object, shown);
}

}  // namespace

void 奶场::declare(platform::engine::Declaration<奶场>& d) {
  d.field("_unlockOne", &奶场::_unlockOne);
  d.field("_unlockTwo", &奶场::_unlockTwo);
  d.field("_奶厂管道", &奶场::_奶厂管道);
  d.field("cowsOne", &奶场::cowsOne);
  d.field("cowsTwo", &奶场::cowsTwo);
  d.op<&奶场::Init>("Init");
  // The cast picks the overload without an argument; the bare name would be ambiguous between the
  // two.
  d.op<static_cast<void (奶场::*)()>(&奶场::ShowCows)>("ShowCows");
  d.op<&奶场::动画>("动画");
}

// Level 0 shows both signs and no cows; level 1 swaps _unlockOne for cowsOne and keeps _unlockTwo;
// from level 2 on both groups stand and both signs are gone.
void 奶场::ShowCows() {
  const std::int32_t level = GameGlobal::当前角色().奶厂解锁牛等级;
  set_shown(_unlockOne, level <= 0);
  set_shown(_unlockTwo, level < 2);
  set_shown(cowsOne, level > 0);
  set_shown(cowsTwo, level > 1);
  show_pipe_for_level();
}

void 奶场::ShowCows(std::int32_t index) {
  if (index == 1) {
    set_shown(_unlockOne, false);
    set_shown(cowsOne, true);
  } else if (index == 2) {
    set_shown(_unlockTwo, false);
    set_shown(cowsTwo, true);
  }
  // The pipe goes by the stored level, not by index: with index 2 and a stored level of 1 the cows
  // appear but the pipe stays as it was.
  show_pipe_for_level();
}

void 奶场::show_pipe_for_level() {
  if (GameGlobal::当前角色().奶厂解锁牛等级 > 1) set_shown(_奶厂管道, true);
}
