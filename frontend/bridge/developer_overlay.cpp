/*
 * Gathers the frame's figures and lays them out as one ImGui window. The caller's frame times go
 * into a ring buffer for the graph, while build() reads the chain counters, feeds the money rate
 * and then describes the widgets. Drawing is a separate step, so set_frame_times() should come
 * before build() for the window to show the newest times.
 */
#include "frontend/bridge/developer_overlay.hpp"

#include <imgui.h>

#include "player/game_global.hpp"

namespace frontend::bridge {

DeveloperOverlay::DeveloperOverlay(platform::engine::Engine& engine, Window& window)
    : engine_(engine), imgui_(window) {}

// Once next_ has passed 119 it wraps to 0, so each new time replaces the oldest one.
void DeveloperOverlay::set_frame_times(const FrameTimes& times) {
  times_ = times;
  frame_ms_[next_] = times.frame_ms;
  next_ = (next_ + 1) % history;
}

// The counters and the rate are updated before the window is opened, so counters() and
// money_per_minute() stay current even while it is folded.
void DeveloperOverlay::build(std::size_t shapes, std::size_t commands) {
  counters_ = read_chain_counters();
  rate_.add(engine_.time(), counters_.sales_money);
  std::size_t active = 0;
  engine_.scene().for_each_active([&](const platform::engine::Component&) { ++active; });

  // ImGui counts time in seconds: a 20 ms frame is passed as 0.02.
  imgui_.begin_frame(times_.frame_ms / 1000.0f);
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  // Top left, under the money bar: clear of the enter button and the panels that rise from
  // the bottom. It can be moved and folded away.
  ImGui::SetNextWindowPos(ImVec2(8, 0.1f * screen.y), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.75f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_NoFocusOnAppearing;
  const bool open = ImGui::Begin("Developer", nullptr, flags);
  imgui_.claim_current_window();  // folded, its title bar still takes presses
  if (open) {
    ImGui::Text("%.0f fps, frame %.1f ms", times_.frames_per_second, times_.frame_ms);
    ImGui::Text("game %.2f  build %.2f  draw %.2f ms", times_.step_ms, times_.build_ms,
                times_.draw_ms);
    // Passing next_ as the offset starts the graph at the oldest entry, so time runs left to right
    // across the wrap. The scale is fixed at 0 to 50 ms, which keeps heights comparable between
    // frames.
    ImGui::PlotLines("##frame times", frame_ms_.data(), int(history), int(next_), nullptr, 0.0f,
                     50.0f, ImVec2(260, 40));
    ImGui::Separator();
    ImGui::Text("game seconds %.1f", engine_.time());
    ImGui::Text("%zu objects, %zu active components", engine_.scene().object_count(), active);
    ImGui::Text("%zu shapes, %zu interface commands", shapes, commands);
    ImGui::Separator();
    const ChainCounters& n = counters_;
    if (!n.world) {
      ImGui::TextDisabled("no factory in this scene");
    } else {
      ImGui::Text("cocoa on trees %d, on the pile %d", n.cocoa_on_trees, n.collection_pile);
      ImGui::Text("on forklifts %d, unloaded %.0f", n.on_forklifts, n.unloading_point);
      ImGui::Text("drying yard %.0f, shelf %.0f", n.drying_point, n.shelf);
      ImGui::Text("line piles %.0f / %.0f / %.0f", n.line_piles[0], n.line_piles[1],
                  n.line_piles[2]);
      ImGui::Text("warehouse %.0f / %.0f / %.0f", n.warehouse[0], n.warehouse[1], n.warehouse[2]);
      ImGui::Text("on trucks %.0f; queued: %d loading, %d delivery", n.on_trucks,
                  n.trucks_in_loading_queue, n.trucks_in_delivery_queue);
      // The joined text is shown unformatted, so a percent sign in it could not be taken for a
      // format.
      text_ = GameGlobal::金币文本(n.sales_money) + " from " + std::to_string(n.sales) +
              " sales, " + GameGlobal::金币文本(rate_.per_minute()) + " a minute";
      ImGui::TextUnformatted(text_.c_str());
    }
  }
  // ImGui needs End() after every Begin(), even when Begin() returned false for a folded window.
  ImGui::End();
}

}  // namespace frontend::bridge
