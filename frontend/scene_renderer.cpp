/*
 * Turns a SceneView into GL draws of shapes, shadows and world labels, in a target that show then
 * puts on the window. set_look makes the shadow maps a tier needs; build culls, sorts the casters
 * into still and moving, and fills one instance array for the shadow and colour passes; submit
 * uploads it and draws shadows, shapes and labels in that order. So a frame runs set_look, build,
 * submit, show. Still shadows stay in their map from frame to frame and are drawn again only after
 * a change, which caster keys and the light's view reveal.
 */
#include "frontend/scene_renderer.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "frontend/colour.hpp"
#include "frontend/shape_mesh.hpp"
#include "frontend/text_layout.hpp"

namespace frontend {

namespace {

// Shared by the colour pass and, with DEPTH_ONLY defined, the shadow pass.
const char* const shape_vertex_source = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in float a_stretch;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec4 i_size_pattern;
layout(location = 9) in vec4 i_colour;
layout(location = 10) in vec4 i_uv;
uniform mat4 u_view_projection;
#ifndef DEPTH_ONLY
uniform mat4 u_shadow_matrix;
uniform float u_shadow_normal_offset;
out vec3 v_normal;
out vec2 v_uv;
out vec3 v_colour;
out float v_pattern;
out float v_height;
out vec4 v_shadow;
#endif
void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec3 size = i_size_pattern.xyz;
  vec3 scale = size;
  // Capsule halves keep round ends: scaled by the smaller width, moved apart by the rest.
  if (a_stretch != 0.0) {
    scale.y = min(size.x, size.z);
  }
  vec3 p = a_position * scale;
  p.y += a_stretch * max(size.y - scale.y, 0.0) * 0.5;
  vec4 world = model * vec4(p, 1.0);
  gl_Position = u_view_projection * world;
#ifndef DEPTH_ONLY
  v_normal = normalize(mat3(model) * (a_normal / max(scale, vec3(1e-3))));
  v_uv = a_uv * i_uv.xy + i_uv.zw;
  v_colour = i_colour.rgb;
  v_pattern = i_size_pattern.w;
  v_height = world.y;
  // Looked up a little off the surface, so that it does not shadow itself.
  v_shadow = u_shadow_matrix * vec4(world.xyz + v_normal * u_shadow_normal_offset, 1.0);
#endif
}
)";

// Writes no colour: the shadow pass needs only the depth that rasterising leaves behind.
const char* const depth_fragment_source = R"(
precision mediump float;
void main() {}
)";

// Compiled twice, with and without SOFT_SHADOWS, so the number of lookups is settled per program
// and not per pixel. A point gets the lesser light of the two maps, and one outside the light's
// view counts as fully lit.
const char* const shape_fragment_source = R"(
precision highp float;
uniform vec3 u_light_towards;
uniform vec3 u_light_colour;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform vec3 u_view_forward;
uniform highp sampler2DShadow u_shadow;         // of what stands still, drawn when it changes
uniform highp sampler2DShadow u_moving_shadow;  // of what moved lately, drawn every frame
uniform float u_shadow_texel;  // 0 without shadows
uniform vec4 u_moving_area;    // where the moving shadows fall (min, max); empty without
in vec3 v_normal;
in vec2 v_uv;
in vec3 v_colour;
in float v_pattern;
in float v_height;
in vec4 v_shadow;
out vec4 o_colour;

// Four filtered lookups around the point, or one (its own two by two texels) where the tier
// saves the cost.
float lit_in(highp sampler2DShadow map, vec3 p, float d) {
#ifdef SOFT_SHADOWS
  return 0.25 * (texture(map, vec3(p.xy + vec2(-d, -d), p.z)) +
                 texture(map, vec3(p.xy + vec2(d, -d), p.z)) +
                 texture(map, vec3(p.xy + vec2(-d, d), p.z)) +
                 texture(map, vec3(p.xy + vec2(d, d), p.z)));
#else
  return texture(map, p);
#endif
}

// How much of the sun reaches here.
float sunlit() {
  vec3 p = v_shadow.xyz;
  if (u_shadow_texel == 0.0 || any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) {
    return 1.0;
  }
  float d = 0.75 * u_shadow_texel;
  float lit = lit_in(u_shadow, p, d);
  if (all(greaterThanEqual(p.xy, u_moving_area.xy)) && all(lessThanEqual(p.xy, u_moving_area.zw))) {
    lit = min(lit, lit_in(u_moving_shadow, p, d));
  }
  return lit;
}

// 1 where fract(x) is below `share`, smoothed over a pixel.
float band(float x, float share) {
  float w = fwidth(x);
  float f = fract(x);
  return smoothstep(share + w, share - w, f) * smoothstep(-w, w, f);
}

vec3 patterned(vec3 base, vec2 uv, int pattern) {
  if (pattern == 1) {  // belt: dark cleats across the run
    return base * mix(1.0, 0.68, band(uv.y, 0.35));
  }
  if (pattern == 2) {  // water: drifting crests
    float crest = sin((uv.y + 0.12 * sin(uv.x * 6.2832)) * 6.2832);
    return mix(base, vec3(1.0), 0.28 * smoothstep(0.75, 0.98, crest));
  }
  if (pattern == 3) {  // road: pale edges and a dashed centre line
    float across = abs(uv.x - 0.5);
    float w = fwidth(uv.x);
    float centre = smoothstep(0.035 + w, 0.035 - w, across) * band(uv.y, 0.5);
    float edge = smoothstep(0.44 - w, 0.44 + w, across) * smoothstep(0.48 + w, 0.48 - w, across);
    return mix(base, vec3(0.96, 0.93, 0.82), max(centre, edge));
  }
  if (pattern == 4) {  // tiles: every other square a shade darker
    vec2 cell = floor(uv);
    return base * mix(1.0, 0.88, mod(cell.x + cell.y, 2.0));
  }
  if (pattern == 5) {  // grass: broad patches of lighter and darker green
    float n = sin(uv.x * 6.2832) * sin(uv.y * 6.2832 + 1.7) + 0.5 * sin((uv.x + 0.6 * uv.y) * 15.7);
    return base * (1.0 + 0.07 * n);
  }
  return base;
}

void main() {
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 base = patterned(v_colour, v_uv, int(v_pattern + 0.5));
  float sun = max(dot(n, u_light_towards), 0.0) * sunlit();
  vec3 ambient = mix(u_ground, u_sky, 0.5 + 0.5 * n.y);
  vec3 lit = base * (ambient + u_light_colour * sun * 0.52);
  // Walls darken a little towards the ground, as if the floor shaded them.
  float contact = mix(0.8, 1.0, clamp(v_height / 60.0, 0.0, 1.0));
  lit *= mix(contact, 1.0, abs(n.y));
  // Surfaces seen edge-on darken, which outlines round shapes softly.
  float facing = abs(dot(n, u_view_forward));
  lit *= mix(0.78, 1.0, smoothstep(0.0, 0.45, facing));
  o_colour = vec4(lit, 1.0);
}
)";

// The positions are already in world space, laid out by build_labels, so no model matrix is
// applied.
const char* const label_vertex_source = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec4 a_outline_colour;
layout(location = 4) in vec2 a_shading;
uniform mat4 u_view_projection;
out vec2 v_uv;
out vec4 v_colour;
out vec4 v_outline_colour;
out vec2 v_shading;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  v_outline_colour = a_outline_colour;
  v_shading = a_shading;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

// Joined at start-up because sdf_text_glsl has to stand between the declarations and main, which
// calls sdf_text from it.
const std::string label_fragment_source = std::string(R"(
// High precision: texture coordinates are in atlas pixels.
precision highp float;
uniform sampler2D u_font;
in vec2 v_uv;
in vec4 v_colour;
in vec4 v_outline_colour;
in vec2 v_shading;
out vec4 o_colour;
)") + sdf_text_glsl + R"(
void main() {
  float field = texture(u_font, v_uv / vec2(textureSize(u_font, 0))).r;
  o_colour = sdf_text(field, v_shading.x, v_shading.y, v_colour, v_outline_colour);
}
)";

constexpr float label_outline = 0.08f;  // of the text size
// The ground lies this far below its height, so that floors laid at that height win the depth
// test instead of flickering against it.
constexpr float ground_clearance = 1.0f;
// Shadows are fitted to what the camera sees up to this height above the ground.
constexpr float shadow_caster_height = 400.0f;

// Undoes the packing of batch_of, where a batch is kind times mesh_detail_count plus detail. With
// two details, batch 5 is kind 2, detail 1.
ShapeKind kind_of_batch(std::size_t batch) {
  return ShapeKind(batch / mesh_detail_count);
}

MeshDetail detail_of_batch(std::size_t batch) {
  return MeshDetail(batch % mesh_detail_count);
}

// Boxes and planes have one mesh, the fine one. Drawn across fewer pixels than
// `coarse_below`, a round shape takes its coarse mesh (at 32, twelve segments around are within
// half a pixel of a circle; the cheaper tiers accept more).
std::size_t batch_of(const ShapeInstance& s, float pixels_per_unit, float coarse_below) {
  const bool round = s.kind != ShapeKind::box && s.kind != ShapeKind::plane;
  // The first column's length is the scale along x and stands for all three axes, so an unevenly
  // scaled model is measured by x alone.
  const float scale = glm::length(glm::vec3(s.model[0]));
  // For example, a size of 20 at scale 1 and 1.5 pixels per unit is 30 pixels across: coarse under
  // a bound of 32, while a size of 22 gives 33 and stays fine.
  const float across = std::max({s.size.x, s.size.y, s.size.z}) * scale * pixels_per_unit;
  const MeshDetail detail =
      round && across < coarse_below ? MeshDetail::coarse : MeshDetail::fine;
  return std::size_t(s.kind) * mesh_detail_count + std::size_t(detail);
}

// An axis-aligned box in clip space, where the view spans -1 to 1 on each axis.
struct ClipBox {
  glm::vec3 min, max;
};

// The bounds of a shape in the clip space of an orthographic view (whose clip w is 1
// everywhere): its box, taken there.
ClipBox clip_box(const glm::mat4& view_projection, const ShapeInstance& s) {
  glm::vec3 half = 0.5f * s.size;
  // A capsule shorter than its width is a sphere of that width.
  if (s.kind == ShapeKind::capsule)
    half.y = 0.5f * std::max(s.size.y, std::min(s.size.x, s.size.z));
  const glm::mat4 m = view_projection * s.model;
  const glm::vec3 centre(m[3]);
  // Each side of the box reaches as far along a clip axis as its column's absolute value times its
  // half length, and the three add up. Half lengths 2 along (0.6, 0.8, 0) and 1 along (-0.8, 0.6,
  // 0) reach 1.2 + 0.8 = 2 in x and 1.6 + 0.6 = 2.2 in y.
  const glm::vec3 reach = glm::abs(glm::vec3(m[0])) * half.x + glm::abs(glm::vec3(m[1])) * half.y +
                          glm::abs(glm::vec3(m[2])) * half.z;
  return {centre - reach, centre + reach};
}

// Whether any part of the box falls inside the view.
bool in_view(const ClipBox& box) {
  // Touching the edge counts as inside. Since bounds are compared and not the shape, a turned
  // shape near a corner may pass unseen, which costs a draw but loses nothing.
  return glm::all(glm::lessThanEqual(box.min, glm::vec3(1.0f))) &&
         glm::all(glm::greaterThanEqual(box.max, glm::vec3(-1.0f)));
}

// What a caster's shadow depends on, as one number: the same number next frame means the same
// shadow.
std::uint64_t caster_key(const ShapeInstance& s) {
  // Colour, pattern and texture placement are left out, as they do not alter a shadow. The raw
  // bits are hashed, so the slightest move gives another key and sort_casters takes the shape for
  // a new one.
  struct {
    glm::mat4 model;
    glm::vec3 size;
    float kind;
  } shape{s.model, s.size, float(s.kind)};
  // Sixteen floats, three and one, with no padding between them: padding bytes have no set value
  // and could change the key of an unmoved shape.
  static_assert(sizeof(shape) == 20 * sizeof(float));
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(&shape), sizeof(shape)));
}

}  // namespace

// The texels a box of the light's clip space covers, with a margin of two.
TexelArea SceneRenderer::texels_of(glm::vec2 min, glm::vec2 max, float texels) {
  // With 1024 texels, a box from 0 to 0.5 covers 512 to 768, and 510 to 770 with the margin. The
  // margin takes in points just beside a caster whose filtered lookups, up to 0.75 of a texel
  // away, still touch its shadow. The clamps keep a box that hangs over the edge within the map.
  const glm::vec2 lo = glm::floor((glm::max(min, -1.0f) * 0.5f + 0.5f) * texels) - 2.0f;
  const glm::vec2 hi = glm::ceil((glm::min(max, 1.0f) * 0.5f + 0.5f) * texels) + 2.0f;
  return {glm::ivec2(glm::max(lo, 0.0f)), glm::ivec2(glm::min(hi, texels))};
}

// Where the casters of one list and not the other lie; both are sorted by key.
TexelArea SceneRenderer::changed_between(const std::vector<StillCaster>& a,
                                         const std::vector<StillCaster>& b) {
  TexelArea changed;
  // Walks both lists in step, as in a merge: the smaller key is missing from the other list, so
  // its area is joined in, and equal keys are passed over in pairs. Keys 3, 5 against 5, 8 join
  // the areas of 3 and 8. Twin shapes share a key, and if one of them goes, the unpaired entry
  // still counts as a change.
  auto i = a.begin(), j = b.begin();
  while (i != a.end() || j != b.end()) {
    if (j == b.end() || (i != a.end() && i->key < j->key)) {
      changed = changed.joined((i++)->area);
    } else if (i == a.end() || j->key < i->key) {
      changed = changed.joined((j++)->area);
    } else {
      ++i;
      ++j;
    }
  }
  return changed;
}

SceneRenderer::ShapeProgram::ShapeProgram(const GlApi& gl, bool soft_shadows)
    : program(build_program(
          gl, soft_shadows ? "scene shapes" : "scene shapes (one shadow lookup)",
          shape_vertex_source,
          std::string(soft_shadows ? "#define SOFT_SHADOWS\n" : "") + shape_fragment_source)) {
  // GL answers -1 for a uniform that the program does not use and ignores values set there, so
  // submit_shapes can feed both variants with the same calls.
  const auto uniform = [&](const char* name) { return gl.GetUniformLocation(program.id(), name); };
  view_projection = uniform("u_view_projection");
  light_towards = uniform("u_light_towards");
  light_colour = uniform("u_light_colour");
  sky = uniform("u_sky");
  ground = uniform("u_ground");
  view_forward = uniform("u_view_forward");
  shadow_matrix = uniform("u_shadow_matrix");
  shadow_texel = uniform("u_shadow_texel");
  moving_area = uniform("u_moving_area");
  shadow_normal_offset = uniform("u_shadow_normal_offset");
  // Uniform1i acts on the current program, hence UseProgram first. The program remembers its
  // sampler units, so setting them once is enough; 1 and 2 must match the units that submit_shapes
  // binds the maps to.
  gl.UseProgram(program.id());
  gl.Uniform1i(uniform("u_shadow"), 1);
  gl.Uniform1i(uniform("u_moving_shadow"), 2);
}

// Both shape programs are built here whatever the look, so a later change of tier picks another
// without compiling. The depth program shares the shapes' vertex source, which keeps shadows and
// shapes in the same places.
SceneRenderer::SceneRenderer(const GlApi& gl, FontTexture& font, const TierLook& look)
    : gl_(gl),
      font_(font),
      soft_shapes_(gl, true),
      hard_shapes_(gl, false),
      depth_(build_program(gl, "scene shadows",
                           std::string("#define DEPTH_ONLY\n") + shape_vertex_source,
                           depth_fragment_source)),
      labels_(build_program(gl, "scene labels", label_vertex_source, label_fragment_source)),
      instance_buffer_(gl),
      label_vao_(gl),
      label_buffer_(gl),
      label_indices_(gl),
      target_(gl) {
  const auto uniform = [&](const GlProgram& p, const char* name) {
    return gl_.GetUniformLocation(p.id(), name);
  };
  depth_view_projection_ = uniform(depth_, "u_view_projection");
  label_view_projection_ = uniform(labels_, "u_view_projection");
  set_look(look);
  gl_.UseProgram(labels_.id());
  gl_.Uniform1i(uniform(labels_, "u_font"), 0);

  // One mesh and vertex array for each batch number, so that draw_shapes can index meshes_ by
  // batch directly.
  for (std::size_t batch = 0; batch < meshes_.size(); ++batch) {
    const Mesh mesh = make_shape_mesh(kind_of_batch(batch), detail_of_batch(batch));
    mesh_bytes_ += double(mesh.vertices.size() * sizeof(MeshVertex) +
                          mesh.indices.size() * sizeof(std::uint16_t));
    ShapeMesh& m = meshes_[batch];
    m = {GlVertexArray(gl), GlBuffer(gl), GlBuffer(gl), GLsizei(mesh.indices.size())};
    gl_.BindVertexArray(m.vao.id());
    gl_.BindBuffer(GL_ARRAY_BUFFER, m.vertices.id());
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(MeshVertex)),
                   mesh.vertices.data(), GL_STATIC_DRAW);
    // The index buffer's binding is recorded in the current vertex array, so this has to follow
    // BindVertexArray. The vertex buffer is recorded by each VertexAttribPointer call instead.
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices.id());
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint16_t)),
                   mesh.indices.data(), GL_STATIC_DRAW);
    const auto attribute = [&](GLuint at, GLint n, std::size_t offset) {
      gl_.EnableVertexAttribArray(at);
      gl_.VertexAttribPointer(at, n, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MeshVertex, normal));
    attribute(2, 2, offsetof(MeshVertex, uv));
    attribute(3, 1, offsetof(MeshVertex, stretch));
    // These advance once per instance, not per vertex. Their pointers are left to draw_shapes, as
    // they differ from one batch to the next.
    for (GLuint at = 4; at <= 10; ++at) {
      gl_.EnableVertexAttribArray(at);
      gl_.VertexAttribDivisor(at, 1);
    }
  }

  // The pointers set below refer to label_buffer_ itself, so submit_labels can refill it each
  // frame without setting them again.
  gl_.BindVertexArray(label_vao_.id());
  gl_.BindBuffer(GL_ARRAY_BUFFER, label_buffer_.id());
  const auto attribute = [&](GLuint at, GLint n, GLenum type, bool normalise, std::size_t offset) {
    gl_.EnableVertexAttribArray(at);
    gl_.VertexAttribPointer(at, n, type, normalise ? GL_TRUE : GL_FALSE, sizeof(LabelVertex),
                            reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, false, offsetof(LabelVertex, position));
  attribute(1, 2, GL_FLOAT, false, offsetof(LabelVertex, uv));
  // Normalised bytes: 255 reaches the shader as 1.0.
  attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(LabelVertex, colour));
  attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(LabelVertex, outline_colour));
  attribute(4, 2, GL_FLOAT, false, offsetof(LabelVertex, shading));
  gl_.BindVertexArray(0);
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::set_look(const TierLook& look) {
  // Asking whether shadow_ exists makes the constructor's call create the maps even if the sizes
  // already agree. Going from medium to low keeps the size of 1024 but drops the moving shadows,
  // so that remakes the maps too.
  const bool same_maps = look.shadow_map_size == look_.shadow_map_size &&
                         look.moving_shadows == look_.moving_shadows &&
                         (shadow_ != nullptr) == (look.shadow_map_size > 0);
  // Stored before the early return, since the sample count, the soft lookups and the coarse bound
  // take effect without new maps.
  look_ = look;
  if (same_maps) return;
  // The old maps are let go before new ones are made, so that both sets do not take up memory
  // together.
  shadow_.reset();
  moving_shadow_.reset();
  if (look.shadow_map_size > 0) {
    shadow_ = std::make_unique<ShadowMap>(gl_, look.shadow_map_size);
    if (look.moving_shadows) moving_shadow_ = std::make_unique<ShadowMap>(gl_, look.shadow_map_size);
  }
  // New maps hold anything: the still casters are drawn again, and the moving map is cleared
  // whole at its first pass.
  still_drawn_ = false;
  moving_drawn_area_ = whole_map;
  // The last build's shadow batches belonged to the old maps. caster_ages_ is kept, so casters
  // that had settled go straight into the new still map.
  moving_batches_ = still_batches_ = {};
  moving_casters_.clear();
}

// The instance and label sizes are those of the last upload. A frame without labels leaves
// label_bytes_ alone, as the buffer keeps its store as well. The font atlas and the label indices
// are not counted.
double SceneRenderer::gpu_bytes() const {
  const auto map = [](const std::unique_ptr<ShadowMap>& m) { return m ? m->bytes() : 0.0; };
  return target_.bytes() + map(shadow_) + map(moving_shadow_) + mesh_bytes_ +
         double(instance_bytes_ + label_bytes_);
}

// Prepares the frame without touching gl_. The shapes' data is copied into instances_ in a set
// order: the colour pass, the moving casters, then the still ones if their map is due for a
// redraw. Each set of batches holds absolute positions in that one array, so the three must come
// from the same build.
void SceneRenderer::build(const SceneView& view, glm::ivec2 size) {
  drawable_ = glm::max(size, glm::ivec2(1));
  const glm::ivec2 drawable = drawable_;
  const float aspect = drawable.y > 0 ? float(drawable.x) / float(drawable.y) : 1.0f;
  view_projection_ = projection_matrix(view.camera, aspect) * view_matrix(view.camera);
  view_forward_ = view.camera.forward();
  ground_ = view.ground;
  light_ = view.light;

  // The ground covers what the camera sees, and the shadows are fitted to it.
  const GroundFootprint footprint =
      camera_footprint(view.camera, aspect, view.ground_height, shadow_caster_height);
  if (shadow_) {
    const LightFrame light = light_frame(footprint, view.light.direction, shadow_->size());
    light_view_projection_ = light.view_projection;
    // World units per texel. sort_casters uses the inverse as the shadow pass's pixels per unit,
    // so 0.5 here means 2 texels a unit; submit_shapes scales the lookup offset by it.
    shadow_texel_world_ = light.texel;
  }

  const glm::vec3 middle = 0.5f * (footprint.min + footprint.max);
  // Adds 100 units on each side, the plane being centred on the footprint's middle.
  const glm::vec3 span = footprint.max - footprint.min + 200.0f;
  ground_instance_.kind = ShapeKind::plane;
  ground_instance_.model = glm::translate(
      glm::mat4(1.0f), glm::vec3(middle.x, view.ground_height - ground_clearance, middle.z));
  ground_instance_.size = glm::vec3(span.x, 0.0f, span.z);
  ground_instance_.colour = view.ground;

  // Only what the camera sees is drawn; a kind value out of range (a bad cast upstream) is left
  // out.
  const auto known = [](ShapeKind kind) { return std::size_t(kind) < shape_kind_count; };
  seen_.clear();
  // Added without the checks below, since it is laid out from the camera's own footprint. It comes
  // from outside view.instances, so sort_casters never meets it.
  seen_.push_back(&ground_instance_);
  for (const ShapeInstance& s : view.instances) {
    // The kind is checked first, because append_batches would count an unknown one past the last
    // batch.
    if (known(s.kind) && in_view(clip_box(view_projection_, s))) seen_.push_back(&s);
  }
  instances_.clear();
  // The view is twice orthographic_size high, so 720 pixels at a size of 360 make one pixel per
  // unit.
  colour_batches_ =
      append_batches(seen_, float(drawable.y) / (2.0f * view.camera.orthographic_size));
  // Cleared here because sort_casters is skipped without shadow maps, and old positions would
  // point into an array that has just been refilled.
  moving_batches_ = still_batches_ = {};
  if (shadow_) sort_casters(view);
  build_labels(view);
}

// The casters the light sees (planes cast nothing worth the cost) go to the still shadows or
// the moving ones by how long they have kept their place: a caster is known from frame to frame
// by its key, and one that is new counts as moving (in the first frame of a scene, as still).
void SceneRenderer::sort_casters(const SceneView& view) {
  // Also true after a frame without casters, so a scene that fills up from nothing starts out
  // still.
  const bool first = caster_ages_.empty();
  next_ages_.clear();
  moving_casters_.clear();
  still_casters_.clear();
  still_now_.clear();
  const float texels = float(shadow_->size());
  // Starts inside out, so that the first caster sets both ends: in_view has already made sure that
  // its box begins at 1 or below and ends at -1 or above.
  glm::vec2 moving_min(1.0f), moving_max(-1.0f);
  for (const ShapeInstance& s : view.instances) {
    if (std::size_t(s.kind) >= shape_kind_count || s.kind == ShapeKind::plane) continue;
    const std::uint64_t key = caster_key(s);
    // Relies on caster_ages_ being sorted by key, which the end of the previous call saw to.
    const auto was =
        std::lower_bound(caster_ages_.begin(), caster_ages_.end(), key,
                         [](const CasterAge& a, std::uint64_t k) { return a.key < k; });
    // If frames_to_settle were 3, a new caster would count 1, 2, 3 and turn still in its third
    // frame. A moved one has a new key and so begins at 1 again. The cap keeps the count from
    // growing for ever.
    const std::uint32_t age = was != caster_ages_.end() && was->key == key
                                  ? std::min(was->frames + 1, frames_to_settle)
                                  : (first ? frames_to_settle : 1);
    // Recorded before the view test, so casters outside the light's view, or ones whose moving
    // shadow is not drawn, go on ageing and can enter the still map once settled.
    next_ages_.push_back({key, age});
    const ClipBox box = clip_box(light_view_projection_, s);
    if (!in_view(box)) continue;
    if (age < frames_to_settle) {
      if (!moving_shadow_) continue;  // the tier draws no shadows of what moves
      moving_casters_.push_back(&s);
      moving_min = glm::min(moving_min, glm::vec2(box.min));
      moving_max = glm::max(moving_max, glm::vec2(box.max));
    } else {
      still_casters_.push_back(&s);
      still_now_.push_back({key, texels_of(box.min, box.max, texels)});
    }
  }
  // Sorted before the swap, as the next frame searches this list by key.
  std::sort(next_ages_.begin(), next_ages_.end(),
            [](const CasterAge& a, const CasterAge& b) { return a.key < b.key; });
  caster_ages_.swap(next_ages_);
  const float texels_per_unit = 1.0f / shadow_texel_world_;
  moving_batches_ = append_batches(moving_casters_, texels_per_unit);
  moving_area_ = moving_casters_.empty() ? TexelArea{} : texels_of(moving_min, moving_max, texels);
  // The still map is drawn again where a caster joined or left it; all of it when the light's
  // view moved.
  std::sort(still_now_.begin(), still_now_.end(),
            [](const StillCaster& a, const StillCaster& b) { return a.key < b.key; });
  // drawn_still_ lists what the map holds, still_now_ what it should hold. Texel areas can be
  // compared only under the same light view, so a moved view or an undrawn map takes the whole.
  const TexelArea changed = !still_drawn_ || light_view_projection_ != drawn_light_view_projection_
                                ? whole_map
                                : changed_between(drawn_still_, still_now_);
  if (!changed.empty()) {
    drawn_still_.swap(still_now_);
    drawn_light_view_projection_ = light_view_projection_;
    still_drawn_ = true;
    // Joined, not replaced: a change from an earlier build may still be waiting for its submit.
    still_changed_ = still_changed_.joined(changed);
    redraw_still_ = true;
    ++still_redraws_;
  }
  // A redraw waits for the next submit, however many builds come first.
  if (redraw_still_) still_batches_ = append_batches(still_casters_, texels_per_unit);
}

// Appends the shapes to the instance buffer grouped by kind and mesh detail, keeping their order
// in each group; `pixels_per_unit` is the pass's scale, which picks the detail.
SceneRenderer::Batches SceneRenderer::append_batches(
    const std::vector<const ShapeInstance*>& shapes, float pixels_per_unit) {
  // A counting sort. With base 10 and shapes in batches 2, 0, 2 of three, the counts make start
  // 10, 11, 10, 12, and the running sum turns that into 10, 11, 11, 13: batch 0 is entry 10, batch
  // 1 is empty, and batch 2 is entries 11 and 12.
  Batches b;
  const std::size_t base = instances_.size();
  b.start.fill(base);
  // Remembers each shape's batch from the counting loop for the placing loop, so that both agree.
  batch_of_.clear();
  for (const ShapeInstance* s : shapes) {
    batch_of_.push_back(batch_of(*s, pixels_per_unit, look_.coarse_below_pixels));
    ++b.start[batch_of_.back() + 1];
  }
  for (std::size_t k = 0; k + 1 < b.start.size(); ++k) b.start[k + 1] += b.start[k] - base;
  // Where each batch writes next. It is a copy, because draw_shapes still needs the starts
  // unchanged.
  std::array<std::size_t, batch_count> next;
  std::copy(b.start.begin(), b.start.end() - 1, next.begin());
  instances_.resize(base + shapes.size());
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const ShapeInstance* s = shapes[i];
    // The pattern travels as a float in the size's fourth part, and the fragment shader rounds it
    // back to a whole number. Taking the shapes in order keeps their order within a batch.
    instances_[next[batch_of_[i]]++] = {s->model, glm::vec4(s->size, float(s->pattern)), s->colour,
                                        glm::vec4(s->uv_tiling, s->uv_offset)};
  }
  return b;
}

void SceneRenderer::build_labels(const SceneView& view) {
  label_vertices_.clear();
  Font& font = font_.font();
  for (const WorldLabel& label : view.labels) {
    // A billboard takes the camera's own axes and so faces it squarely; other labels lie in the
    // plane that their rotation gives.
    const glm::vec3 right =
        label.billboard ? view.camera.right() : label.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up =
        label.billboard ? view.camera.up() : label.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    const TextStyle style{label.size, label.bold, 0.0f};
    const TextBlock block = set_text(font, label.text, style);
    const std::uint32_t fill = pack_rgba8(label.colour), outline = pack_rgba8(label.outline_colour);
    const float outline_units = sdf_outline_units(label_outline);
    // Text space runs y down from the block's top-left; the label's centre is its position.
    const glm::vec2 centre = 0.5f * block.size;
    for (const GlyphQuad& g : glyph_quads(font, block, style, block.size.x, Align::centre)) {
      // Measured from the block's centre: in a block of 40 by 10, its top-left corner is at (-20,
      // -5), which the corner function places 20 to the left and 5 up.
      const glm::vec2 a = g.min - centre, b = g.max - centre;
      const glm::vec2 ta = g.atlas_min, tb = g.atlas_max;
      const auto corner = [&](float x, float y, float u, float v) {
        label_vertices_.push_back({label.position + right * x - up * y,
                                   {u, v},
                                   fill,
                                   outline,
                                   {g.weight, outline_units}});
      };
      // Goes round the quad from the top left. submit_labels counts on exactly four vertices for
      // each glyph.
      corner(a.x, a.y, ta.x, ta.y);
      corner(b.x, a.y, tb.x, ta.y);
      corner(b.x, b.y, tb.x, tb.y);
      corner(a.x, b.y, ta.x, tb.y);
    }
  }
}

// Each kind's instances, one draw call per kind and mesh detail.
void SceneRenderer::draw_shapes(const Batches& batches, bool casters_only) {
  for (std::size_t k = 0; k < batch_count; ++k) {
    const std::size_t count = batches.start[k + 1] - batches.start[k];
    const bool plane = kind_of_batch(k) == ShapeKind::plane;
    if (count == 0) continue;
    // Planes are seen from both sides; every other shape is closed.
    if (plane || casters_only) {
      gl_.Disable(GL_CULL_FACE);
    } else {
      gl_.Enable(GL_CULL_FACE);
    }
    gl_.BindVertexArray(meshes_[k].vao.id());
    // DrawElementsInstanced takes no first instance, so a batch is reached by moving the pointers
    // to its first record: one starting at entry 11 begins 11 records into the buffer.
    const std::size_t base = batches.start[k] * sizeof(Instance);
    const auto attribute = [&](GLuint at, std::size_t offset) {
      // Captures the buffer bound to GL_ARRAY_BUFFER, which must be instance_buffer_ here.
      // submit_shadows binds it, and submit_labels binds its own only after the last shapes.
      gl_.VertexAttribPointer(at, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + offset));
    };
    // A matrix takes four attribute locations, one for each column.
    for (GLuint column = 0; column < 4; ++column) {
      attribute(4 + column, offsetof(Instance, model) + column * sizeof(glm::vec4));
    }
    attribute(8, offsetof(Instance, size_pattern));
    attribute(9, offsetof(Instance, colour));
    attribute(10, offsetof(Instance, uv));
    gl_.DrawElementsInstanced(GL_TRIANGLES, meshes_[k].index_count, GL_UNSIGNED_SHORT, nullptr,
                              GLsizei(count));
    ++draw_calls_;
  }
  // Leaves culling off whatever the last batch was, so that the labels that follow show from both
  // sides.
  gl_.Disable(GL_CULL_FACE);
}

// Shadows come first because the shapes sample them, and labels last because they blend over the
// shapes and are tested against their depth. submit_shadows has to run even without shadow maps,
// as it uploads the instances for the colour pass.
void SceneRenderer::submit() {
  submit_shadows();
  submit_shapes();
  submit_labels();
}

void SceneRenderer::submit_shadows() {
  font_.sync();
  draw_calls_ = 0;
  gl_.BindBuffer(GL_ARRAY_BUFFER, instance_buffer_.id());
  instance_bytes_ = instances_.size() * sizeof(Instance);
  // Gives the buffer a new store, so the driver need not wait for draws that still read the last
  // one.
  gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(instance_bytes_), instances_.data(), GL_STREAM_DRAW);
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LEQUAL);
  gl_.Disable(GL_BLEND);
  // The view matrix mirrors the left-handed world, so outward faces wind clockwise on screen.
  gl_.FrontFace(GL_CW);
  gl_.CullFace(GL_BACK);
  // Returns only after the upload and the depth and winding state, which submit_shapes depends on
  // as well.
  if (!shadow_ || (!redraw_still_ && !moving_in_shadows())) return;
  gl_.Enable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more so on slanted faces, so that lit surfaces
  // do not shade themselves. It is disabled again below, or the colour pass would be shifted too.
  gl_.PolygonOffset(2.0f, 4.0f);
  gl_.UseProgram(depth_.id());
  gl_.UniformMatrix4fv(depth_view_projection_, 1, GL_FALSE,
                       glm::value_ptr(light_view_projection_));
  if (redraw_still_) {
    // Given only the changed area, while the batches hold every still caster in the light's view,
    // since an unchanged one may overlap that area.
    shadow_->begin_pass(still_changed_);
    draw_shapes(still_batches_, true);
    shadow_->end_pass();
    redraw_still_ = false;
    still_changed_ = {};
  }
  if (moving_in_shadows()) {
    // Only what the last pass drew needs clearing: the rest of the map is clear already.
    moving_shadow_->begin_pass(moving_drawn_area_.joined(moving_area_));
    draw_shapes(moving_batches_, true);
    moving_shadow_->end_pass();
    // When nothing moves, this pass is skipped and old shadows stay in the map. They do not show,
    // as submit_shapes then passes an empty area, and this record has them cleared at the next
    // pass.
    moving_drawn_area_ = moving_area_;
  }
  gl_.Disable(GL_POLYGON_OFFSET_FILL);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::submit_shapes() {
  target_.bind(drawable_, look_.msaa_samples);
  gl_.Viewport(0, 0, drawable_.x, drawable_.y);
  // Cleared to the ground's colour, so a spot that the ground plane misses does not stand out.
  gl_.ClearColor(ground_.x, ground_.y, ground_.z, 1.0f);
  gl_.ClearDepthf(1.0f);
  // Clear obeys the depth mask: with writes off, the old depths would remain.
  gl_.DepthMask(GL_TRUE);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const ShapeProgram& shapes = look_.soft_shadows ? soft_shapes_ : hard_shapes_;
  gl_.UseProgram(shapes.program.id());
  gl_.UniformMatrix4fv(shapes.view_projection, 1, GL_FALSE, glm::value_ptr(view_projection_));
  // Points from the surface to the sun, against the light's direction, which must not be zero as
  // normalize divides by its length.
  const glm::vec3 towards = -glm::normalize(light_.direction);
  gl_.Uniform3f(shapes.light_towards, towards.x, towards.y, towards.z);
  gl_.Uniform3f(shapes.light_colour, light_.colour.x, light_.colour.y, light_.colour.z);
  gl_.Uniform3f(shapes.sky, light_.sky_ambient.x, light_.sky_ambient.y, light_.sky_ambient.z);
  gl_.Uniform3f(shapes.ground, light_.ground_ambient.x, light_.ground_ambient.y,
                light_.ground_ambient.z);
  gl_.Uniform3f(shapes.view_forward, view_forward_.x, view_forward_.y, view_forward_.z);
  // Texture coordinates in 0..1 from the light's clip space.
  const glm::mat4 to_texture =
      glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)), glm::vec3(0.5f));
  // The scale acts first, then the shift: -1 becomes -0.5 + 0.5 = 0, and 1 becomes 1. Depth goes
  // the same way, to match what the map stores.
  const glm::mat4 shadow_matrix = to_texture * light_view_projection_;
  gl_.UniformMatrix4fv(shapes.shadow_matrix, 1, GL_FALSE, glm::value_ptr(shadow_matrix));
  // Zero makes the shader return full sun before any lookup, so the units left without a map below
  // do not matter.
  gl_.Uniform1f(shapes.shadow_texel, shadow_ ? 1.0f / float(shadow_->size()) : 0.0f);
  // An empty area (min above max) when nothing moves.
  const glm::vec4 moving_area =
      shadow_ && moving_in_shadows()
          ? glm::vec4(moving_area_.min, moving_area_.max) / float(shadow_->size())
          : glm::vec4(1.0f, 1.0f, 0.0f, 0.0f);
  // Texels divided by the map's size: 256 to 512 of 1024 becomes 0.25 to 0.5, the same range as
  // the shader's shadow coordinates.
  gl_.Uniform4f(shapes.moving_area, moving_area.x, moving_area.y, moving_area.z, moving_area.w);
  // Tied to the texel's size in the world, so the offset grows as the map gets coarser.
  gl_.Uniform1f(shapes.shadow_normal_offset, 2.5f * shadow_texel_world_);
  gl_.ActiveTexture(GL_TEXTURE1);
  gl_.BindTexture(GL_TEXTURE_2D, shadow_ ? shadow_->texture() : 0);
  gl_.ActiveTexture(GL_TEXTURE2);
  gl_.BindTexture(GL_TEXTURE_2D, moving_shadow_ ? moving_shadow_->texture() : 0);
  gl_.ActiveTexture(GL_TEXTURE0);
  draw_shapes(colour_batches_, false);
}

void SceneRenderer::submit_labels() {
  if (!label_vertices_.empty()) {
    const std::size_t quads = label_vertices_.size() / 4;
    // Bound before the indices are reserved and drawn, because an index buffer belongs to the
    // vertex array that is current.
    gl_.BindVertexArray(label_vao_.id());
    label_indices_.reserve(quads);
    gl_.BindBuffer(GL_ARRAY_BUFFER, label_buffer_.id());
    label_bytes_ = label_vertices_.size() * sizeof(LabelVertex);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(label_bytes_), label_vertices_.data(),
                   GL_STREAM_DRAW);
    gl_.UseProgram(labels_.id());
    gl_.UniformMatrix4fv(label_view_projection_, 1, GL_FALSE,
                         glm::value_ptr(view_projection_));
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, font_.id());
    gl_.Enable(GL_BLEND);
    // The source factor of one expects colours already multiplied by their alpha.
    gl_.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Labels are still hidden by nearer shapes, but write no depth, so the clear corners of one
    // glyph's quad do not cut into the next.
    gl_.DepthMask(GL_FALSE);
    gl_.DrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++draw_calls_;
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
  }
  // Outside the condition, so the interface drawn afterwards finds the depth test off even in a
  // frame without labels.
  gl_.Disable(GL_DEPTH_TEST);
  gl_.BindVertexArray(0);
}

// Takes the window's size, where build took the scene's own, which may be smaller. It has to
// follow submit, which fills the target.
void SceneRenderer::show(glm::ivec2 drawable) {
  target_.show(drawable);
}

}  // namespace frontend
