#pragma once
// The developer's overlay (`--dev`): an ImGui window over the game with the frame times and a
// graph of them, game seconds, the scene's size and the goods chain's counters. It only reads
// the game; a player's run never makes one.

#include <array>
#include <cstddef>
#include <string>

#include "frontend/bridge/chain_counters.hpp"
#include "frontend/desktop/imgui_layer.hpp"
#include "platform/engine/engine.hpp"
#include "player/money_rate.hpp"

union SDL_Event;

namespace frontend::bridge {

// How long the parts of the last frame took.
struct FrameTimes {
  float step_ms = 0.0f;   // the game's frame
  float build_ms = 0.0f;  // flattening the scene and the interface
  float draw_ms = 0.0f;   // handing the frame to GL, before it is shown
  float frame_ms = 0.0f;  // from the last frame's end to this one's, waits included
  float frames_per_second = 0.0f;
};

class DeveloperOverlay {
 public:
  DeveloperOverlay(platform::engine::Engine& engine, Window& window);

  // True when the overlay takes the event from the game.
  bool handle(const SDL_Event& event) { return imgui_.handle(event); }
  void set_frame_times(const FrameTimes& times);

  // The overlay's widgets for this frame; `shapes` and `commands` are what the frame draws.
  void build(std::size_t shapes, std::size_t commands);
  void draw() { imgui_.draw(); }

  const ChainCounters& counters() const { return counters_; }
  double money_per_minute() const { return rate_.per_minute(); }
  int vertex_count() const { return imgui_.vertex_count(); }

 private:
  static constexpr std::size_t history = 120;  // frames in the graph

  platform::engine::Engine& engine_;
  ImGuiLayer imgui_;
  FrameTimes times_;
  std::array<float, history> frame_ms_{};
  std::size_t next_ = 0;  // where the next frame time goes; the oldest is there too
  ChainCounters counters_;
  MoneyRate rate_;
  std::string text_;
};

}  // namespace frontend::bridge
