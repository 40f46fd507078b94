#pragma once
// A made-up factory and main screen to show and measure the renderers before the game's own
// scene is connected: the demo program, the benchmarks and the screenshots use it.

#include "frontend/scene_view.hpp"
#include "frontend/ui_draw_list.hpp"

namespace frontend::demo {

// The factory at `seconds` into its loop (belts and water scroll, trucks drive). More tree
// rows make a bigger scene: each row adds 40 shapes.
SceneView sample_factory(float seconds, int tree_rows = 8);

// The main screen over it: money, stars, boosts, a technology list and a floating message.
UiDrawList sample_main_screen(float seconds);

}  // namespace frontend::demo
