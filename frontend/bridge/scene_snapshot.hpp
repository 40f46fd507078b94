#pragma once
// The engine's scene flattened for the renderer, once a frame: every shape and label of an
// active object, the main camera and the scene objects behind the drawn shapes (for taps). Its
// buffers are kept from frame to frame, so a steady scene costs no allocation.

#include <cstddef>
#include <vector>

#include "frontend/scene_view.hpp"
#include "platform/engine/builtin_components.hpp"
#include "platform/engine/handles.hpp"
#include "platform/engine/registry.hpp"
#include "platform/engine/scene.hpp"

namespace frontend::bridge {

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

 private:
  void add_shape(const platform::engine::Shape& shape);
  void add_label(const platform::engine::Label& label);

  const platform::engine::ComponentType* shape_type_;
  const platform::engine::ComponentType* label_type_;
  const platform::engine::ComponentType* camera_type_;
  SceneView view_;
  std::size_t label_count_ = 0;
  std::vector<platform::engine::ObjectRef> sources_;  // by instance
  platform::engine::ObjectRef camera_object_;
  platform::engine::Camera* camera_ = nullptr;
  bool have_floor_ = false;
};

// The renderer's kind and pattern for the engine's names; unknown names draw as a plain box.
ShapeKind shape_kind(std::string_view name);
Pattern pattern(std::string_view name);

}  // namespace frontend::bridge
