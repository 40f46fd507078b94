/*
 * Sorts the active components of a scene into flat lists for the renderer, telling them apart by
 * comparing component type addresses. A build clears the lists, walks the scene once, and copies
 * shapes, labels, floating panels and the first main camera as it meets them. Instances and their
 * source objects are appended together, so one index serves both. Planes met on the walk are also
 * recorded as floors, the lowest of them setting the ground, and the map's bounds are worked out
 * last because they depend on the final ground height.
 */
#include "frontend/bridge/scene_snapshot.hpp"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <utility>

#include "platform/engine/scene_object.hpp"
#include "platform/ui/ui_panel.hpp"

namespace frontend::bridge {

namespace engine = platform::engine;

namespace {

// World units a pattern's repeat spans; stripes, waves and dashes repeat along the shape's
// length (local z) only.
glm::vec2 pattern_tiling(Pattern p, const glm::vec3& size) {
  // The repeat count never drops below one: a box 600 long with a period of 40 gets 15 repeats,
  // and one 20 long gets a single stretched repeat.
  const auto along = [&](float period) { return glm::vec2(1.0f, std::max(1.0f, size.z / period)); };
  const auto both = [&](float period) {
    return glm::max(glm::vec2(size.x, size.z) / period, glm::vec2(1.0f));
  };
  switch (p) {
    case Pattern::none:
      return glm::vec2(1.0f);
    case Pattern::stripes:
      return along(40.0f);
    case Pattern::waves:
      return along(200.0f);
    case Pattern::dashes:
      return along(120.0f);
    case Pattern::checker:
      return both(100.0f);
    case Pattern::grass:
      return both(400.0f);
  }
  return glm::vec2(1.0f);
}

}  // namespace

// The match is exact and case-sensitive. "box" needs no test of its own because it falls through
// to the default.
ShapeKind shape_kind(std::string_view name) {
  if (name == "cylinder") return ShapeKind::cylinder;
  if (name == "sphere") return ShapeKind::sphere;
  if (name == "capsule") return ShapeKind::capsule;
  if (name == "cone") return ShapeKind::cone;
  if (name == "plane") return ShapeKind::plane;
  return ShapeKind::box;
}

Pattern pattern(std::string_view name) {
  if (name == "stripes") return Pattern::stripes;
  if (name == "waves") return Pattern::waves;
  if (name == "dashes") return Pattern::dashes;
  if (name == "checker") return Pattern::checker;
  if (name == "grass") return Pattern::grass;
  return Pattern::none;
}

// Looking the types up once lets build compare plain pointers for each component. The panel type
// is searched by name and may be null; no component then matches it, since the address of a type
// is never null.
SceneSnapshot::SceneSnapshot(const engine::ComponentRegistry& registry)
    : shape_type_(&registry.type_of(typeid(engine::Shape))),
      label_type_(&registry.type_of(typeid(engine::Label))),
      camera_type_(&registry.type_of(typeid(engine::Camera))),
      panel_type_(registry.find("UIPanel")) {
  view_.camera.far_plane = 20000.0f;
}

// camera_ is a raw pointer from the last build, so it is handed out only while the handle to its
// scene object still resolves.
engine::Camera* SceneSnapshot::main_camera() const {
  return camera_object_ ? camera_ : nullptr;
}

void SceneSnapshot::build(const engine::Scene& scene) {
  view_.instances.clear();
  sources_.clear();
  panels_.clear();
  // Only the count restarts here. The old labels stay in place so that add_label can overwrite
  // them and reuse their strings' memory.
  label_count_ = 0;
  camera_ = nullptr;
  camera_object_.reset();
  // The ground height and colour keep their old values; clearing this flag makes the first plane
  // of the new walk replace them, whatever its height.
  have_floor_ = false;
  floors_.clear();
  scene.for_each_active([&](engine::Component& c) {
    const engine::ComponentType* type = &c.type();
    if (type == shape_type_) {
      add_shape(static_cast<const engine::Shape&>(c));
    } else if (type == label_type_) {
      add_label(static_cast<const engine::Label&>(c));
    } else if (type == panel_type_) {
      add_panel(c);
    } else if (type == camera_type_ && !camera_) {
      auto& camera = static_cast<engine::Camera&>(c);
      // A camera that is not main leaves camera_ null, so the search goes on until the first main
      // one.
      if (camera.main) {
        camera_ = &camera;
        camera_object_ = &c.object();
      }
    }
  });
  // Drops what a longer earlier build left behind: with 10 labels before and 7 now, the last 3 go.
  view_.labels.erase(view_.labels.begin() + std::ptrdiff_t(label_count_), view_.labels.end());
  // Without a main camera the view keeps the pose it had before.
  if (camera_) {
    const engine::SceneObject& o = camera_->object();
    view_.camera.position = o.position();
    view_.camera.rotation = o.rotation();
    view_.camera.orthographic_size = camera_->orthographic_size;
  }
  find_map_bounds();
}

// Joins the rectangles of the floors above the ground. If that yields nothing, as with a single
// plane, a second pass takes them all; with no floors the bounds stay empty.
void SceneSnapshot::find_map_bounds() {
  map_bounds_.reset();
  const auto take = [&](bool raised_only) {
    for (const Floor& f : floors_) {
      if (raised_only && f.height <= view_.ground_height) continue;
      if (!map_bounds_) {
        map_bounds_ = f.area;
      } else {
        map_bounds_->min = glm::min(map_bounds_->min, f.area.min);
        map_bounds_->max = glm::max(map_bounds_->max, f.area.max);
      }
    }
  };
  take(true);
  if (!map_bounds_) take(false);
}

void SceneSnapshot::add_shape(const engine::Shape& shape) {
  const engine::SceneObject& o = shape.object();
  ShapeInstance& s = view_.instances.emplace_back();
  s.kind = shape_kind(shape.kind);
  // The object's rotation, and its position moved by the offset in the object's own axes.
  const glm::mat3 turn = glm::mat3_cast(o.rotation());
  s.model = glm::mat4(turn);
  s.model[3] = glm::vec4(o.position() + turn * shape.offset, 1.0f);
  s.size = shape.size;
  s.colour = shape.colour;
  s.pattern = pattern(shape.pattern);
  // Belts, water and roads run along a shape's local z. A box or plane laid out longer along
  // x is the same shape turned a quarter, so it is drawn turned and its pattern runs along it.
  const bool runs =
      s.pattern == Pattern::stripes || s.pattern == Pattern::waves || s.pattern == Pattern::dashes;
  // The new x axis is the old -z and the new z axis the old x, which is a true rotation and not a
  // mirror image. Swapping the sizes keeps the same area covered: 2600 by 140 becomes 140 by 2600.
  // This has to come before the tiling, which reads size.z.
  if (runs && (s.kind == ShapeKind::box || s.kind == ShapeKind::plane) && s.size.x > s.size.z) {
    const glm::vec4 x = s.model[0];
    s.model[0] = -s.model[2];
    s.model[2] = x;
    std::swap(s.size.x, s.size.z);
  }
  s.uv_tiling = pattern_tiling(s.pattern, s.size);
  s.uv_offset = shape.material.offset;
  sources_.emplace_back(&o);
  // The lowest floor of the scene is the ground that fills the view beyond it.
  if (s.kind == ShapeKind::plane) {
    const float height = s.model[3].y;
    // The plane's extent on the ground, however it is turned about the vertical.
    const glm::vec2 centre(s.model[3].x, s.model[3].z);
    // Each turned axis adds its share to both world directions. A 100 by 40 plane turned 45
    // degrees gets half extents of about 49.5 each way; turned 90 degrees, 20 by 50.
    const glm::vec2 half = 0.5f * (glm::abs(glm::vec2(s.model[0].x, s.model[0].z)) * s.size.x +
                                   glm::abs(glm::vec2(s.model[2].x, s.model[2].z)) * s.size.z);
    floors_.push_back({height, {centre - half, centre + half}});
    // The comparison is strict, so among planes of equal height the first one met gives the ground
    // its colour.
    if (!have_floor_ || height < view_.ground_height) {
      view_.ground_height = height;
      view_.ground = shape.colour;
    }
    have_floor_ = true;
  }
}

void SceneSnapshot::add_label(const engine::Label& label) {
  if (label.text.empty()) return;
  // Grows the list only when all the kept entries are in use. A reused entry still holds an
  // earlier label, so a field set only under some condition would show an old value.
  if (label_count_ == view_.labels.size()) view_.labels.emplace_back();
  WorldLabel& l = view_.labels[label_count_++];
  const engine::SceneObject& o = label.object();
  l.position = o.position();
  l.text.assign(label.text);
  l.size = label.size;
  l.colour = label.colour;
  l.billboard = label.billboard;
  l.rotation = o.rotation();
}

void SceneSnapshot::add_panel(const engine::Component& component) {
  const auto& panel = static_cast<const platform::ui::UIPanel&>(component);
  // The main view is the screen itself, drawn over everything.
  if (panel.main || !panel.root()) return;
  // The root is stored as a plain pointer, so the entry is good only as long as the panel's root
  // lives.
  panels_.push_back({panel.root(), panel.object().position()});
}

}  // namespace frontend::bridge
