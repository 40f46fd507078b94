#pragma once
// Draws a SceneView: the ground and every shape the camera sees under one sun (with shadows) and
// a sky-and-ground ambient, one instanced draw call per shape kind and mesh detail (round shapes
// drawn small take a coarser mesh), then the world's text labels.
// Shadows come from two maps: one of the casters that have kept still for a while, drawn again
// only where they change (all of it when the light's view does), and one of the casters that
// moved lately, drawn
// every frame (the cheapest tier has only the first). The scene is drawn into buffers of its
// own size, which the window's framebuffer shows stretched: the render scale.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/font_texture.hpp"
#include "frontend/gl_objects.hpp"
#include "frontend/quality.hpp"
#include "frontend/scene_target.hpp"
#include "frontend/scene_view.hpp"
#include "frontend/shadow_map.hpp"
#include "frontend/shape_mesh.hpp"

namespace frontend {

class SceneRenderer {
 public:
  // A caster unchanged for this many frames (ten seconds at 60 a second) joins the still
  // shadows, which are drawn again whenever they change: long enough that agents' stops seldom
  // redraw them.
  static constexpr std::uint32_t frames_to_settle = 600;

  SceneRenderer(const GlApi& gl, FontTexture& font,
                const TierLook& look = look_of(QualityTier::high));
  ~SceneRenderer();

  // The tier's shadows, multisampling and shape detail from the next frame on; shadow maps of
  // another size are made anew.
  void set_look(const TierLook& look);
  const TierLook& look() const { return look_; }

  // Sorts the instances by kind and sets the labels' text for a scene of `size` pixels; no GL
  // work.
  void build(const SceneView& view, glm::ivec2 size);
  // Draws what build() made into the scene's own buffers, clearing them first.
  void submit();
  // submit() in its three passes, in this order, for timing each alone: the shadow map, the
  // shapes, the labels.
  void submit_shadows();
  void submit_shapes();
  void submit_labels();
  // Stretches the drawn scene over the window's framebuffer (`drawable` pixels), which stays
  // bound for the interface.
  void show(glm::ivec2 drawable);
  // A frame at the window's own size, for tools and tests.
  void draw(const SceneView& view, glm::ivec2 drawable) {
    build(view, drawable);
    submit();
    show(drawable);
  }

  int draw_calls() const { return draw_calls_; }
  // How many times the still casters' shadow map has been drawn anew.
  int still_shadow_redraws() const { return still_redraws_; }
  // Of the last build: the shapes in the camera's view (the ground among them) and the casters
  // drawn into the moving shadows.
  std::size_t shapes_seen() const { return seen_.size(); }
  std::size_t moving_casters() const { return moving_casters_.size(); }
  // What the scene's drawing holds on the GPU, in bytes: its buffers, shadow maps and meshes.
  double gpu_bytes() const;
  glm::ivec2 size() const { return drawable_; }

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
  // The shape shader with the uniforms set every frame; with four shadow lookups or one.
  struct ShapeProgram {
    ShapeProgram(const GlApi& gl, bool soft_shadows);
    GlProgram program;
    GLint view_projection, light_towards, light_colour, sky, ground, view_forward;
    GLint shadow_matrix, shadow_texel, moving_area, shadow_normal_offset;
  };
  struct ShapeMesh {
    GlVertexArray vao;
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei index_count = 0;
  };

  // A batch for each kind of shape and detail of its mesh, kind by kind.
  static constexpr std::size_t batch_count = shape_kind_count * mesh_detail_count;
  // Where each batch's instances start in the instance buffer, and where the last ends.
  struct Batches {
    std::array<std::size_t, batch_count + 1> start{};
  };
  struct CasterAge {
    std::uint64_t key;
    std::uint32_t frames;  // how many frames in a row it has been seen, up to the settling age
  };

  void sort_casters(const SceneView& view);
  Batches append_batches(const std::vector<const ShapeInstance*>& shapes, float pixels_per_unit);
  bool moving_in_shadows() const {
    return moving_shadow_ && moving_batches_.start.back() > moving_batches_.start[0];
  }
  void build_labels(const SceneView& view);
  void draw_shapes(const Batches& batches, bool casters_only);

  const GlApi& gl_;
  FontTexture& font_;
  TierLook look_{};
  ShapeProgram soft_shapes_, hard_shapes_;
  GlProgram depth_;
  GlProgram labels_;
  std::unique_ptr<ShadowMap> shadow_;          // the still casters'
  std::unique_ptr<ShadowMap> moving_shadow_;   // the moving casters', where the tier has them
  std::array<ShapeMesh, batch_count> meshes_;  // by batch
  GlBuffer instance_buffer_;
  GlVertexArray label_vao_;
  GlBuffer label_buffer_;
  QuadIndexBuffer label_indices_;

  SceneTarget target_;
  GLint depth_view_projection_ = -1, label_view_projection_ = -1;
  double mesh_bytes_ = 0;
  std::size_t instance_bytes_ = 0, label_bytes_ = 0;

  glm::ivec2 drawable_{1};  // the scene's size in pixels
  glm::mat4 view_projection_{1.0f};
  glm::mat4 light_view_projection_{1.0f};
  float shadow_texel_world_ = 0.0f;
  glm::vec3 view_forward_{0.0f, 0.0f, 1.0f};
  glm::vec4 ground_{0.0f};
  Lighting light_;
  ShapeInstance ground_instance_;
  std::vector<const ShapeInstance*> seen_;
  std::vector<Instance> instances_;    // the batches below, one after the other
  std::vector<std::size_t> batch_of_;  // of each shape being appended
  Batches colour_batches_, moving_batches_, still_batches_;
  // The casters of the last frame by key, and this frame's.
  std::vector<CasterAge> caster_ages_, next_ages_;
  std::vector<const ShapeInstance*> moving_casters_, still_casters_;
  // A still caster and the shadow map's texels it covers.
  struct StillCaster {
    std::uint64_t key;
    TexelArea area;
  };
  std::vector<StillCaster> still_now_;  // this frame's, by key
  // What the still shadow map holds, by key, and the light's view it was drawn in.
  std::vector<StillCaster> drawn_still_;
  glm::mat4 drawn_light_view_projection_{0.0f};
  // Where the still casters changed since the still map was last drawn: all that its next pass
  // clears and draws again.
  TexelArea still_changed_;
  static TexelArea texels_of(glm::vec2 min, glm::vec2 max, float texels);
  static TexelArea changed_between(const std::vector<StillCaster>& a,
                                   const std::vector<StillCaster>& b);
  TexelArea moving_area_;  // this frame's moving casters'
  // What the moving shadow map holds besides clear texels; all of it before the first pass.
  static constexpr TexelArea whole_map{glm::ivec2(0), glm::ivec2(1 << 30)};
  TexelArea moving_drawn_area_ = whole_map;
  bool still_drawn_ = false;
  bool redraw_still_ = false;  // at the next submit
  int still_redraws_ = 0;
  std::vector<LabelVertex> label_vertices_;
  int draw_calls_ = 0;
};

}  // namespace frontend
