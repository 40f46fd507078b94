#include "scenery/uv_scroll.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"

void UVScroll::declare(platform::engine::Declaration<UVScroll>& d) {
  d.field("SpeedX", &UVScroll::SpeedX);
  d.field("SpeedY", &UVScroll::SpeedY);
  d.field("Direction", &UVScroll::Direction);
}

// A pattern that nobody sees is not worth scrolling.
void UVScroll::on_created() {
  set_idle(!engine().config().drawn);
}

void UVScroll::on_first_frame() {
  if (auto* shape = object().get<platform::engine::Shape>()) material = &shape->material;
}

namespace {

// fmod(x, 1), which gives back any x between -1 and 1 as it is: most frames' offsets are.
float wrapped(float x) {
  return x > -1 && x < 1 ? x : std::fmod(x, 1.0f);
}

}  // namespace

void UVScroll::on_frame() {
  if (!material) return;
  const float dt = frame_time();
  deltX = wrapped(deltX + SpeedX * dt * Direction);
  deltY = wrapped(deltY + SpeedY * dt * Direction);
  material->set_texture_offset("_MainTex", {deltX, deltY});
}
