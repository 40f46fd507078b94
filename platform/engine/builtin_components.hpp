#pragma once
// The engine's own components: the character mover, the camera, the visuals the renderer
// draws (shapes and labels) and the event trigger that wires a click to a named operation.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

namespace platform::engine {

class ComponentRegistry;

// Moves its object by a displacement; the map has no obstacles, so it only translates.
class CharacterMover : public Component {
 public:
  void move(const glm::vec3& displacement) { object().translate_world(displacement); }
};

// The main camera is a child of the camera rig; the view is orthographic.
class Camera : public Component {
 public:
  static void declare(Declaration<Camera>& d);
  float orthographic_size = 600;
  bool main = false;
};

// A surface's material: the offset of its pattern, which scrollers move.
struct Material {
  glm::vec2 offset{0.0f};
  // Only the main texture ("_MainTex") scrolls; other names are ignored.
  void set_texture_offset(std::string_view texture, const glm::vec2& value) {
    if (texture == "_MainTex") offset = value;
  }
};

// The visual of an object: box, cylinder, sphere, capsule, cone or plane.
class Shape : public Component {
 public:
  static void declare(Declaration<Shape>& d);
  std::string kind = "box";
  glm::vec3 size{100.0f};
  glm::vec3 offset{0.0f};  // centre relative to the object
  glm::vec4 colour{0.8f, 0.8f, 0.8f, 1.0f};
  std::string pattern;  // "" (plain), "stripes", "waves", "dashes", "checker", "grass"
  Material material;
};

// A text drawn in the world.
class Label : public Component {
 public:
  static void declare(Declaration<Label>& d);
  std::string text;
  float size = 40;
  glm::vec4 colour{1.0f};
  bool billboard = true;  // faces the camera
};

// A click on this object calls a named operation, with a constant argument, on the target
// object's components (its own object when no target is set).
class EventTrigger : public Component {
 public:
  static void declare(Declaration<EventTrigger>& d);
  ObjectRef target;
  std::string op;
  Arg arg;
  void on_click(const PointerEvent&) override;
};

// A constant argument as scene fields and animation events write it: an integer (int, or
// int64 when it does not fit), another number (float) or a string. False for anything else.
template <class AnyJson>
bool arg_from_json(const AnyJson& v, Arg& out) {
  if (v.is_number_integer()) {
    auto i = v.template get<std::int64_t>();
    if (i >= INT32_MIN && i <= INT32_MAX)
      out = static_cast<std::int32_t>(i);
    else
      out = i;
  } else if (v.is_number()) {
    out = v.template get<float>();
  } else if (v.is_string()) {
    out = v.template get<std::string>();
  } else {
    return false;
  }
  return true;
}

template <>
struct FieldTraits<Arg> {
  static constexpr std::string_view kind = "argument";
  static bool assign(Arg& out, const Json& v, FieldContext& ctx);
};

void register_builtin_components(ComponentRegistry& registry);

}  // namespace platform::engine
