// The two effects of a sale. Each leaves the list of transient objects on its first frame and
// destroys itself a moment later.

#include <algorithm>

#include "chain/factory/money_effect.hpp"
#include "chain/factory/settlement_effect.hpp"
#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"

namespace {

void leave_after(platform::engine::SceneObject& object, double seconds) {
  object.scene().destroy(object, seconds);
  std::erase(GameGlobal::实例化物体(), object.ref());
}

platform::engine::Label* first_label(platform::engine::SceneObject& object) {
  if (auto* label = object.get<platform::engine::Label>()) return label;
  for (auto* child : object.children()) {
    if (auto* label = first_label(*child)) return label;
  }
  return nullptr;
}

}  // namespace

void 结算特效::on_first_frame() {
  leave_after(object(), 1.0);
}

void 加钱特效::on_first_frame() {
  leave_after(object(), kSeconds);
}

void 加钱特效::on_frame() {
  object().translate_world(object().up() * (kRise * frame_time()));
}

void 加钱特效::SetValue(const std::string& 金币) {
  if (auto* label = first_label(object())) label->text = 金币;
}
