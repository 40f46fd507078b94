#pragma once
// Dear ImGui on our window: one ImGui context, the window's pointer fed to it, and its draw
// lists drawn through our GL table over whatever the frame already holds. For developer
// tools only; the game's own screens never go through it.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "frontend/gl_objects.hpp"

struct ImGuiContext;
struct ImDrawData;
union SDL_Event;

namespace frontend {

class Window;

class ImGuiLayer {
 public:
  // Throws std::runtime_error when its shaders cannot be built.
  explicit ImGuiLayer(Window& window);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // The mouse and the wheel; true when ImGui takes the event (the pointer is over one of its
  // windows, or a press began there), so that the game must not see it.
  bool handle(const SDL_Event& event);

  // Starts a frame of `seconds` since the last one; ImGui's calls are made between this and
  // draw(), with this layer's context current.
  void begin_frame(float seconds);
  // Called between ImGui's Begin and End of a window: a press there is ImGui's even when no
  // motion came before it (a finger lands without hovering).
  void claim_current_window();
  // Ends the frame and draws it into the current framebuffer.
  void draw();

  // Vertices of the last frame drawn, for tests.
  int vertex_count() const { return vertices_drawn_; }

 private:
  void make_current() const;
  void submit(const ImDrawData& data);

  Window& window_;
  const GlApi& gl_;
  ImGuiContext* context_;
  GlProgram program_;
  GlVertexArray vao_;
  GlBuffer vertices_;
  GlBuffer indices_;
  GlTexture font_;
  GLint projection_uniform_ = -1;
  bool pressed_here_ = false;  // a press began over ImGui and has not ended
  std::vector<glm::vec4> claimed_, claimed_last_frame_;  // x0, y0, x1, y1 in points
  int vertices_drawn_ = 0;
};

}  // namespace frontend
