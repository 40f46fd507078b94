#include "frontend/bridge/pointer_router.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "frontend/picking.hpp"

namespace frontend::bridge {

namespace engine = platform::engine;

namespace {

// Where a ray meets the horizontal plane at `height`; none for a ray along it.
std::optional<glm::vec3> on_ground(const Ray& ray, float height) {
  if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
  const float t = (height - ray.origin.y) / ray.direction.y;
  return ray.origin + t * ray.direction;
}

}  // namespace

PointerRouter::PointerRouter(engine::Engine& engine, const SceneSnapshot& scene,
                             platform::ui::Stage* stage, PointerSettings settings)
    : engine_(engine), scene_(scene), stage_(stage), settings_(settings) {
  set_drawable(glm::ivec2(design_size));
}

void PointerRouter::set_drawable(glm::ivec2 drawable, SafeInsets safe) {
  drawable = glm::max(drawable, glm::ivec2(1));
  drawable_ = glm::vec2(drawable);
  viewport_ = DesignViewport::fit(drawable, design_size, safe);
  // The interface is letterboxed: its screen is the design area at the fitted scale; its bars
  // and covers reach past the safe area to the screen's edges.
  if (stage_) {
    const glm::vec2 area = design_size * viewport_.scale;
    stage_->set_screen_size({area.x, area.y});
    const glm::vec2 spare = viewport_.room() / viewport_.scale;
    stage_->set_spare({spare.x, spare.y});
  }
}

platform::ui::Vec2 PointerRouter::design(glm::vec2 at) const {
  const glm::vec2 d = viewport_.to_design(at);
  return {d.x, d.y};
}

void PointerRouter::send(engine::PointerKind kind, glm::vec2 at) {
  if (engine::SceneObject* target = target_.get())
    engine_.pointer(kind, *target, engine::PointerEvent{at.x, at.y});
}

void PointerRouter::press(glm::vec2 at) {
  if (gesture_ != Gesture::none) cancel();
  start_ = last_ = at;
  dragging_ = false;
  target_.reset();
  if (stage_) {
    stage_->set_pointer(design(at));
    if (stage_->touch_target() != nullptr) {
      gesture_ = Gesture::interface;
      stage_->pointer_down(design(at));
      return;
    }
  }
  gesture_ = Gesture::scene;
  if (auto hit = pick_instance(scene_.view(), at, drawable_)) target_ = scene_.object_of(*hit);
  send(engine::PointerKind::down, at);
}

void PointerRouter::move(glm::vec2 at) {
  if (gesture_ == Gesture::none) return;
  if (stage_) stage_->set_pointer(design(at));
  if (gesture_ == Gesture::interface) return;
  if (!dragging_ && glm::distance(at, start_) >= settings_.drag_distance) {
    dragging_ = true;
    send(engine::PointerKind::drag_start, at);
    pan(start_, at);
  } else if (dragging_) {
    send(engine::PointerKind::drag, at);
    pan(last_, at);
  }
  last_ = at;
}

void PointerRouter::release(glm::vec2 at) {
  if (gesture_ == Gesture::none) return;
  if (gesture_ == Gesture::interface) {
    stage_->pointer_up(design(at));
  } else {
    if (at != last_) move(at);
    send(engine::PointerKind::up, at);
    if (!dragging_) send(engine::PointerKind::click, at);
  }
  if (stage_) stage_->clear_pointer();
  gesture_ = Gesture::none;
  target_.reset();
}

void PointerRouter::cancel() {
  // A cancelled press is a gesture of the camera (a second finger's pinch), never a tap: the
  // object hears it become a drag before it lifts, as a press that moved would.
  if (gesture_ == Gesture::scene) {
    if (!dragging_) send(engine::PointerKind::drag_start, last_);
    send(engine::PointerKind::up, last_);
  }
  // An interface press released away from its component clicks nothing.
  if (gesture_ == Gesture::interface) stage_->pointer_up({-1e6f, -1e6f});
  if (stage_) stage_->clear_pointer();
  gesture_ = Gesture::none;
  target_.reset();
}

std::optional<PointerRouter::Reach> PointerRouter::reach() const {
  const Camera& view = scene_.view().camera;
  const float height = scene_.view().ground_height;
  const auto centre = on_ground(screen_ray(view, 0.5f * drawable_, drawable_), height);
  if (!centre) return std::nullopt;
  Reach r{{centre->x, centre->z}, glm::vec2(0.0f), glm::vec2(0.0f)};
  for (glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(drawable_.x, 0.0f), drawable_,
                           glm::vec2(0.0f, drawable_.y)}) {
    const auto at = on_ground(screen_ray(view, corner, drawable_), height);
    if (!at) return std::nullopt;
    r.low = glm::min(r.low, glm::vec2(at->x, at->z) - r.centre);
    r.high = glm::max(r.high, glm::vec2(at->x, at->z) - r.centre);
  }
  // The camera may have zoomed since the snapshot; an orthographic view grows with its size.
  if (const engine::Camera* camera = scene_.main_camera(); camera && view.orthographic_size > 0) {
    const float grown = camera->orthographic_size / view.orthographic_size;
    r.low *= grown;
    r.high *= grown;
  }
  return r;
}

void PointerRouter::pan(glm::vec2 from, glm::vec2 to) {
  // The ground point under the finger stays under it: the rig moves by the difference of the
  // two points. The view is orthographic, so that difference does not depend on where the
  // camera was when the rays were cast.
  const Camera& view = scene_.view().camera;
  const float height = scene_.view().ground_height;
  const auto a = on_ground(screen_ray(view, from, drawable_), height);
  const auto b = on_ground(screen_ray(view, to, drawable_), height);
  if (!a || !b) return;
  move_rig(glm::vec2(a->x - b->x, a->z - b->z));
}

void PointerRouter::move_rig(glm::vec2 move, bool onto_map) {
  engine::Camera* camera = scene_.main_camera();
  const auto r = reach();
  if (!camera || !r) return;
  engine::SceneObject& camera_object = camera->object();
  engine::SceneObject& rig = camera_object.parent() ? *camera_object.parent() : camera_object;
  if (const auto& bounds = scene_.map_bounds()) {
    // The camera may have moved since the snapshot (several drags in one frame).
    const glm::vec3 since = camera_object.position() - scene_.view().camera.position;
    move = pan_within(r->centre + glm::vec2(since.x, since.z), move, *bounds, r->low, r->high,
                      onto_map);
  }
  if (move != glm::vec2(0.0f)) rig.translate_world({move.x, 0.0f, move.y});
}

glm::vec2 pan_within(glm::vec2 centre, glm::vec2 move, const GroundRect& bounds, glm::vec2 low,
                     glm::vec2 high, bool onto_map) {
  // Where the centre may be for the view to lie on the map; the map's middle where it is the
  // narrower of the two.
  glm::vec2 least = bounds.min - low, most = bounds.max - high;
  for (int axis = 0; axis < 2; ++axis)
    if (least[axis] > most[axis])
      least[axis] = most[axis] = 0.5f * (bounds.min[axis] + bounds.max[axis]) -
                                 0.5f * (low[axis] + high[axis]);
  // A view already outside (the game framed a place there) may come back but not go further.
  if (!onto_map) {
    least = glm::min(least, centre);
    most = glm::max(most, centre);
  }
  return glm::clamp(centre + move, least, most) - centre;
}

void PointerRouter::zoom_steps(float steps) {
  zoom_by(std::pow(settings_.zoom_per_step, steps));
}

void PointerRouter::zoom_by(float factor) {
  engine::Camera* camera = scene_.main_camera();
  if (!camera || !(factor > 0.0f)) return;
  float most = settings_.max_orthographic_size;
  const auto r = reach();
  const auto& bounds = scene_.map_bounds();
  if (r && bounds) {
    // No further out than the whole view still lies on the map.
    const glm::vec2 map = bounds->max - bounds->min, view = r->high - r->low;
    if (view.x > 0 && view.y > 0)
      most = std::min(most, camera->orthographic_size * std::min(map.x / view.x, map.y / view.y));
  }
  most = std::max(most, settings_.min_orthographic_size);
  const float before = camera->orthographic_size;
  const float wanted = before / factor;
  // A view the game framed larger than that may come in, but not go further out.
  camera->orthographic_size =
      std::clamp(wanted, settings_.min_orthographic_size, std::max(most, std::min(before, wanted)));
  // Grown about its centre, the view may now reach past an edge: it moves back onto the map.
  if (camera->orthographic_size > before) move_rig(glm::vec2(0.0f), true);
}

}  // namespace frontend::bridge
