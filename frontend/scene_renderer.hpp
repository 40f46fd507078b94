#pragma once
// Draws a SceneView: the ground and every shape under one sun (with shadows) and a sky-and-ground
// ambient, one instanced draw call per shape kind, then the world's text labels. The shadow pass
// draws each kind once more, into the shadow map.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/font_texture.hpp"
#include "frontend/gl_objects.hpp"
#include "frontend/scene_view.hpp"
#include "frontend/shadow_map.hpp"

namespace frontend {

class SceneRenderer {
 public:
  static constexpr int default_shadow_map_size = 2048;

  // A shadow map size of 0 draws no shadows (cheaper on a slow device).
  SceneRenderer(const GlApi& gl, FontTexture& font, int shadow_map_size = default_shadow_map_size);
  ~SceneRenderer();

  // Sorts the instances by kind and sets the labels' text; no GL work.
  void build(const SceneView& view, glm::ivec2 drawable);
  // Draws what build() made into the default framebuffer, clearing it first.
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
  void draw_shapes(bool casters_only);

  const GlApi& gl_;
  FontTexture& font_;
  GlProgram shapes_;
  GlProgram depth_;
  GlProgram labels_;
  std::unique_ptr<ShadowMap> shadow_;
  std::array<ShapeMesh, shape_kind_count> meshes_;
  GlBuffer instance_buffer_;
  GlVertexArray label_vao_;
  GlBuffer label_buffer_;
  QuadIndexBuffer label_indices_;

  struct Uniforms {
    GLint view_projection, light_towards, light_colour, sky, ground, view_forward;
    GLint shadow_matrix, shadow_texel, shadow_normal_offset;
    GLint depth_view_projection, label_view_projection;
  } uniforms_{};

  glm::ivec2 drawable_{0};
  glm::mat4 view_projection_{1.0f};
  glm::mat4 light_view_projection_{1.0f};
  float shadow_texel_world_ = 0.0f;
  glm::vec3 view_forward_{0.0f, 0.0f, 1.0f};
  glm::vec4 ground_{0.0f};
  Lighting light_;
  std::vector<Instance> instances_;  // grouped by kind
  std::array<std::size_t, shape_kind_count + 1> kind_start_{};
  std::vector<LabelVertex> label_vertices_;
  int draw_calls_ = 0;
};

}  // namespace frontend
