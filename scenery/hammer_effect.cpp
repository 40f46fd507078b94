/*
 * Destroys its own object 5 s after the first frame.
 */
#include "scenery/hammer_effect.hpp"

#include "platform/engine/engine.hpp"

void 建筑锤子特效::on_first_frame() {
  engine().scene().destroy(object(), kLifetime);
}
