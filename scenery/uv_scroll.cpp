#include "scenery/uv_scroll.hpp"

#include <cmath>

#include "platform/engine/scene_object.hpp"

void UVScroll::declare(platform::engine::Declaration<UVScroll>& d) {
  d.field("SpeedX", &UVScroll::SpeedX);
  d.field("SpeedY", &UVScroll::SpeedY);
  d.field("Direction", &UVScroll::Direction);
}

void UVScroll::on_first_frame() {
  if (auto* shape = object().get<platform::engine::Shape>()) material = &shape->material;
}

void UVScroll::on_frame() {
  if (!material) return;
  deltX = std::fmod(deltX + SpeedX * frame_time() * Direction, 1.0f);
  deltY = std::fmod(deltY + SpeedY * frame_time() * Direction, 1.0f);
  material->set_texture_offset("_MainTex", {deltX, deltY});
}
