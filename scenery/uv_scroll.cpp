#include "scenery/uv_scroll.hpp"

void UVScroll::declare(platform::engine::Declaration<UVScroll>& d) {
  d.field("SpeedX", &UVScroll::SpeedX);
  d.field("SpeedY", &UVScroll::SpeedY);
  d.field("Direction", &UVScroll::Direction);
}
