#pragma once
// The engine's scene flattened for the renderer, once a frame: every shape and label of an
// active object, the main camera, the scene objects behind the drawn shapes (for taps) and the
// interface panels that float in the world (a view of their own on a scene object, such as a
// tree's harvest bar). Its buffers are kept from frame to frame, so a steady scene costs no
// allocation.

#include <cstddef>
#include <optional>
#include <vector>

#include "frontend/scene_view.hpp"
#include "platform/engine/builtin_components.hpp"
#include "platform/engine/handles.hpp"
#include "platform/engine/registry.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/component.hpp"

namespace frontend::bridge {

struct WorldPanel {
  const platform::ui::Component* root;
  glm::vec3 position;  // of its scene object: the panel is drawn standing on it
};

// A rectangle of the ground, in world x and z.
struct GroundRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
};

class SceneSnapshot {
 public:
  explicit SceneSnapshot(const platform::engine::ComponentRegistry& registry);

  void build(const platform::engine::Scene& scene);

  const SceneView& view() const { return view_; }
  // The scene object a drawn shape belongs to; nullptr when it has been destroyed since.
  platform::engine::SceneObject* object_of(std::size_t instance) const {
    return instance < sources_.size() ? sources_[instance].get() : nullptr;
  }
  // The first active main camera of the last build; nullptr when the scene has none.
  platform::engine::Camera* main_camera() const;
  const std::vector<WorldPanel>& panels() const { return panels_; }
  // The map: the floors laid over the ground (the areas of the factory) or, where there are
  // none, the ground itself; none for a scene without floors.
  const std::optional<GroundRect>& map_bounds() const { return map_bounds_; }

 private:
  void add_shape(const platform::engine::Shape& shape);
  void add_label(const platform::engine::Label& label);
  void add_panel(const platform::engine::Component& panel);
  void find_map_bounds();

  const platform::engine::ComponentType* shape_type_;
  const platform::engine::ComponentType* label_type_;
  const platform::engine::ComponentType* camera_type_;
  const platform::engine::ComponentType* panel_type_;  // null without an interface
  SceneView view_;
  std::size_t label_count_ = 0;
  std::vector<platform::engine::ObjectRef> sources_;  // by instance
  std::vector<WorldPanel> panels_;
  platform::engine::ObjectRef camera_object_;
  platform::engine::Camera* camera_ = nullptr;
  bool have_floor_ = false;
  struct Floor {
    float height;
    GroundRect area;
  };
  std::vector<Floor> floors_;
  std::optional<GroundRect> map_bounds_;
};

// The renderer's kind and pattern for the engine's names; unknown names draw as a plain box.
ShapeKind shape_kind(std::string_view name);
Pattern pattern(std::string_view name);

}  // namespace frontend::bridge
