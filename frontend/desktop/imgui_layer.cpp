/*
 * Feeds SDL mouse events to Dear ImGui and renders its output with one shader program, one vertex
 * array and a font texture. A frame runs from begin_frame() through the tools' own ImGui calls to
 * draw(), which closes it and passes the draw lists to submit(). Windows claimed during a frame
 * become, at draw(), the rectangles that handle() tests presses against. handle(), begin_frame()
 * and draw() each select this layer's context first, since ImGui works on one global current
 * context.
 */
#include "frontend/desktop/imgui_layer.hpp"

#include <SDL2/SDL.h>
#include <imgui.h>

#include <cfloat>
#include <cstddef>
#include <cstdint>

#include "frontend/window.hpp"

namespace frontend {

namespace {

const char* const vertex_source = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

const char* const fragment_source = R"(
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
void main() { o_colour = v_colour * texture(u_texture, v_uv); }
)";

// ImGui keeps a texture's GL name in its pointer-sized id.
ImTextureID texture_id(GLuint name) {
  // The name travels through an integer of pointer size, because a GLuint may be narrower than a
  // pointer; gl_name() reverses it.
  return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(name));
}
GLuint gl_name(ImTextureID id) {
  return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id));
}

}  // namespace

ImGuiLayer::ImGuiLayer(Window& window)
    : window_(window),
      gl_(window.gl()),
      context_(nullptr),
      program_(build_program(gl_, "developer tools", vertex_source, fragment_source)),
      vao_(gl_),
      vertices_(gl_),
      indices_(gl_),
      font_(gl_) {
  // Another context may be in use by the caller, so it is remembered here and put back at the end
  // of the constructor.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  make_current();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing written beside the game
  io.LogFilename = nullptr;
  io.BackendRendererName = "cocoa-factory";

  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  // This call builds the font atlas if need be and lends its pixels. They belong to ImGui, so they
  // are uploaded before ClearTexData() frees them.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  gl_.BindTexture(GL_TEXTURE_2D, font_.id());
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  io.Fonts->SetTexID(texture_id(font_.id()));
  io.Fonts->ClearTexData();

  // Uniform1i writes to the program in use, so the program is selected first. The sampler reads
  // unit 0, the unit submit() binds textures on.
  gl_.UseProgram(program_.id());
  gl_.Uniform1i(gl_.GetUniformLocation(program_.id(), "u_texture"), 0);
  projection_uniform_ = gl_.GetUniformLocation(program_.id(), "u_projection");
  // The vertex array must be bound before the index buffer and the attributes, because it records
  // both. submit() relies on this: it binds the vertex array and then fills the index buffer
  // without binding it again.
  gl_.BindVertexArray(vao_.id());
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  const auto attribute = [&](GLuint at, GLint n, GLenum type, bool normalise, std::size_t offset) {
    gl_.EnableVertexAttribArray(at);
    gl_.VertexAttribPointer(at, n, type, normalise ? GL_TRUE : GL_FALSE, sizeof(ImDrawVert),
                            reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, false, offsetof(ImDrawVert, pos));
  attribute(1, 2, GL_FLOAT, false, offsetof(ImDrawVert, uv));
  // The colour is four bytes, normalised so that 255 reaches the shader as 1.0.
  attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(ImDrawVert, col));
  gl_.BindVertexArray(0);
  if (previous) ImGui::SetCurrentContext(previous);
}

ImGuiLayer::~ImGuiLayer() {
  ImGui::DestroyContext(context_);
}

void ImGuiLayer::make_current() const {
  ImGui::SetCurrentContext(context_);
}

bool ImGuiLayer::handle(const SDL_Event& e) {
  make_current();
  ImGuiIO& io = ImGui::GetIO();
  const auto button = [](Uint8 b) {
    // ImGui's button numbers are 0 left, 1 right and 2 middle; -1 marks a button that is not
    // passed on.
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
  };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      io.MousePos = ImVec2(float(e.motion.x), float(e.motion.y));
      // Motion is always recorded, but is kept from the game only while a press that began over
      // ImGui lasts. Plain hovering still reaches the game.
      return pressed_here_;
    case SDL_MOUSEBUTTONDOWN: {
      io.MousePos = ImVec2(float(e.button.x), float(e.button.y));
      const int b = button(e.button.button);
      if (b < 0) return false;
      io.MouseDown[b] = true;
      // ImGui knows whether the pointer is over it from the last frame; a finger that lands
      // without hovering first is caught by the windows' places.
      const glm::vec2 at(e.button.x, e.button.y);
      // The right and bottom edges are exclusive: a window at x 10 with width 100 takes x from 10
      // to 109.
      for (const glm::vec4& r : claimed_last_frame_)
        if (at.x >= r.x && at.y >= r.y && at.x < r.z && at.y < r.w) pressed_here_ = true;
      if (io.WantCaptureMouse) pressed_here_ = true;
      return pressed_here_;
    }
    case SDL_MOUSEBUTTONUP: {
      const int b = button(e.button.button);
      if (b >= 0) io.MouseDown[b] = false;
      // Read before the left button clears it, so that the release ending a press over ImGui is
      // taken as well.
      const bool ours = pressed_here_;
      if (b == 0) pressed_here_ = false;
      return ours;
    }
    case SDL_MOUSEWHEEL:
      if (!io.WantCaptureMouse) return false;
      io.MouseWheel += e.wheel.preciseY;
      return true;
    case SDL_WINDOWEVENT:
      // ImGui reads this position as no mouse at all, so nothing stays hovered once the pointer
      // has left.
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
      return false;
    default:
      return false;
  }
}

void ImGuiLayer::begin_frame(float seconds) {
  make_current();
  ImGuiIO& io = ImGui::GetIO();
  const glm::ivec2 size = window_.size();
  const glm::vec2 ratio = window_.pixel_ratio();
  io.DisplaySize = ImVec2(float(size.x), float(size.y));
  io.DisplayFramebufferScale = ImVec2(ratio.x, ratio.y);
  // ImGui requires a positive time step, so a zero or negative one becomes a tenth of a
  // millisecond.
  io.DeltaTime = seconds > 0.0f ? seconds : 1e-4f;
  claimed_.clear();
  ImGui::NewFrame();
}

void ImGuiLayer::claim_current_window() {
  const ImVec2 p = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  claimed_.emplace_back(p.x, p.y, p.x + size.x, p.y + size.y);
}

void ImGuiLayer::draw() {
  make_current();
  ImGui::Render();
  // The finished frame's rectangles become the ones handle() tests. The older list lands in
  // claimed_, where begin_frame() empties it and its storage is used again.
  claimed_last_frame_.swap(claimed_);
  submit(*ImGui::GetDrawData());
}

void ImGuiLayer::submit(const ImDrawData& data) {
  vertices_drawn_ = data.TotalVtxCount;
  const glm::ivec2 drawable = window_.drawable_size();
  // A minimised window can have a drawable of zero size. The vertex count is already stored by
  // then, so it is updated even when nothing is drawn.
  if (data.CmdListsCount == 0 || drawable.x <= 0 || drawable.y <= 0) return;
  gl_.Viewport(0, 0, drawable.x, drawable.y);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  // Colours blend by source alpha, while alpha has its own factors, so that drawing over an opaque
  // framebuffer leaves it opaque: 0.5 over 1 gives 0.5 + 1 * 0.5 = 1.
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.Enable(GL_SCISSOR_TEST);
  gl_.UseProgram(program_.id());
  // ImGui's points, y down, to clip space.
  const float l = data.DisplayPos.x, r = l + data.DisplaySize.x;
  const float t = data.DisplayPos.y, b = t + data.DisplaySize.y;
  // Stored column by column, as GL expects. For an 800 by 600 display at the origin, x is scaled
  // by 2/800 and shifted by -1, y by -2/600 and shifted by 1, so (0, 0) lands at (-1, 1), the top
  // left, and (400, 300) at the centre.
  const float projection[16] = {
      2.0f / (r - l),    0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r),
      (t + b) / (b - t), 0, 1};
  gl_.UniformMatrix4fv(projection_uniform_, 1, GL_FALSE, projection);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindVertexArray(vao_.id());
  const ImVec2 scale = data.FramebufferScale;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    // The two buffers are refilled for each list, so a list must be drawn before the next one is
    // uploaded.
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.VtxBuffer.Size * sizeof(ImDrawVert)),
                   list.VtxBuffer.Data, GL_STREAM_DRAW);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.IdxBuffer.Size * sizeof(ImDrawIdx)),
                   list.IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) continue;  // none are made here
      // Clip rectangles come in ImGui's points and are scaled to framebuffer pixels here; at a
      // scale of 2, x 50 becomes 100.
      const float x0 = (cmd.ClipRect.x - l) * scale.x, y0 = (cmd.ClipRect.y - t) * scale.y;
      const float x1 = (cmd.ClipRect.z - l) * scale.x, y1 = (cmd.ClipRect.w - t) * scale.y;
      if (x1 <= x0 || y1 <= y0) continue;
      // GL counts scissor rows from the bottom. In a drawable 1200 high, a clip from y 100 to 300
      // starts at 1200 - 300 = 900 and is 200 high.
      gl_.Scissor(GLint(x0), GLint(float(drawable.y) - y1), GLsizei(x1 - x0), GLsizei(y1 - y0));
      gl_.BindTexture(GL_TEXTURE_2D, gl_name(cmd.GetTexID()));
      // The last argument is a byte offset into the bound index buffer: with 16-bit indices,
      // IdxOffset 300 is byte 600.
      gl_.DrawElements(GL_TRIANGLES, GLsizei(cmd.ElemCount),
                       sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(cmd.IdxOffset * sizeof(ImDrawIdx)));
    }
  }
  gl_.BindVertexArray(0);
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.Disable(GL_BLEND);
}

}  // namespace frontend
