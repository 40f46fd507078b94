#pragma once
// Draws a SceneView: every shape under one sun and a sky-and-ground ambient, one instanced
// draw call per shape kind, then the world's text labels.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "frontend/font_texture.hpp"
#include "frontend/gl_objects.hpp"
#include "frontend/scene_view.hpp"

namespace frontend {

class SceneRenderer {
 public:
  SceneRenderer(const GlApi& gl, FontTexture& font);

  // Sorts the instances by kind and sets the labels' text; no GL work.
  void build(const SceneView& view, glm::ivec2 drawable);
  // Clears the framebuffer to the view's background and draws what build() made.
  void submit();
  void draw(const SceneView& view, glm::ivec2 drawable) {
    build(view, drawable);
    submit();
  }

  int draw_calls() const { return draw_calls_; }

 private:
  struct Instance {
    glm::mat4 model;
    glm::vec4 size_pattern;  // size, pattern
    glm::vec4 colour;
    glm::vec4 uv;  // tiling, offset
  };
  struct LabelVertex {
    glm::vec3 position;
    glm::vec2 uv;  // atlas pixels
    std::uint32_t colour;
    std::uint32_t outline_colour;
    glm::vec2 shading;  // weight, outline
  };
  struct ShapeMesh {
    GlVertexArray vao;
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei index_count = 0;
  };

  void build_labels(const SceneView& view);

  const GlApi& gl_;
  FontTexture& font_;
  GlProgram shapes_;
  GlProgram labels_;
  std::array<ShapeMesh, shape_kind_count> meshes_;
  GlBuffer instance_buffer_;
  GlVertexArray label_vao_;
  GlBuffer label_buffer_;
  QuadIndexBuffer label_indices_;

  struct Uniforms {
    GLint view_projection, light_towards, light_colour, sky, ground, view_forward;
    GLint label_view_projection;
  } uniforms_{};

  glm::ivec2 drawable_{0};
  glm::mat4 view_projection_{1.0f};
  glm::vec3 view_forward_{0.0f, 0.0f, 1.0f};
  glm::vec4 background_{0.0f};
  Lighting light_;
  std::vector<Instance> instances_;  // grouped by kind
  std::array<std::size_t, shape_kind_count + 1> kind_start_{};
  std::vector<LabelVertex> label_vertices_;
  int draw_calls_ = 0;
};

}  // namespace frontend
