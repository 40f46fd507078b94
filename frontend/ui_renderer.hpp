#pragma once
// Draws a frame's interface commands over the scene in as few draw calls as their textures and
// clips allow: solid quads, rounded panels, text and icons share one batch.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "frontend/design_viewport.hpp"
#include "frontend/font_texture.hpp"
#include "frontend/gl_objects.hpp"
#include "frontend/ui_draw_list.hpp"

namespace frontend {

// Sends a picture to the GPU as a premultiplied RGBA texture, for ImageQuad.
GlTexture upload_texture(const GlApi& gl, const Image& image);

class UiRenderer {
 public:
  UiRenderer(const GlApi& gl, FontTexture& font);

  // Turns the commands into vertices (baking any new glyphs); no GL work.
  void build(const UiDrawList& commands, const DesignViewport& viewport);
  // Draws what build() made into the current framebuffer.
  void submit();
  void draw(const UiDrawList& commands, const DesignViewport& viewport) {
    build(commands, viewport);
    submit();
  }

  int draw_calls() const { return int(batches_.size()); }
  std::size_t vertex_count() const { return vertices_.size(); }

 private:
  struct Vertex {
    glm::vec2 position;  // framebuffer pixels
    glm::vec2 uv;        // image: 0..1; text: atlas pixels
    glm::vec2 local;     // panels: pixels from the centre
    std::uint32_t colour;
    std::uint32_t colour2;  // border or outline
    glm::vec4 shape;  // panels: half width, half height, radius, border; text: weight, outline
    glm::vec2 mode;   // kind of fill, edge softness
  };
  struct Batch {
    GLuint image;
    glm::ivec4 scissor;  // GL framebuffer x, y, width, height; width < 0 for none
    std::size_t first_index;
    std::size_t index_count;
  };
  struct Corners {
    glm::vec2 p[4];  // top-left, top-right, bottom-right, bottom-left
  };

  void quad(const Corners& at, const Corners& uv, const Corners& local, std::uint32_t top,
            std::uint32_t bottom, std::uint32_t colour2, glm::vec4 shape, glm::vec2 mode,
            GLuint image);
  void panel(const Panel& p);
  void text(const TextRun& t);
  void rect_quad(const Rect& r, glm::vec4 uv, glm::vec4 colour, float mode, GLuint image,
                 float rotation = 0.0f);
  Corners pixels(const Rect& r, float grow = 0.0f) const;

  const GlApi& gl_;
  FontTexture& font_;
  GlProgram program_;
  GlVertexArray vao_;
  GlBuffer vertex_buffer_;
  QuadIndexBuffer indices_;
  GlTexture icons_;
  GLint viewport_uniform_ = -1;

  DesignViewport viewport_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<glm::ivec4> clips_;  // in framebuffer pixels from the top-left
};

}  // namespace frontend
