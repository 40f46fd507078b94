/*
 * Ties the quoted names used in scene data to the members of the engine's own components, and adds
 * those components to a registry. A member can be renamed freely, but changing a quoted name
 * breaks the data that uses it.
 */
#include "platform/engine/builtin_components.hpp"

#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/registry.hpp"

namespace platform::engine {

void Camera::declare(Declaration<Camera>& d) {
  d.field("orthographic_size", &Camera::orthographic_size);
  d.field("main", &Camera::main);
}

// material is not declared, so scene data cannot set it; code moves it through set_texture_offset.
void Shape::declare(Declaration<Shape>& d) {
  d.field("kind", &Shape::kind);
  d.field("size", &Shape::size);
  d.field("offset", &Shape::offset);
  d.field("colour", &Shape::colour);
  d.field("pattern", &Shape::pattern);
}

void Label::declare(Declaration<Label>& d) {
  d.field("text", &Label::text);
  d.field("size", &Label::size);
  d.field("colour", &Label::colour);
  d.field("billboard", &Label::billboard);
}

void EventTrigger::declare(Declaration<EventTrigger>& d) {
  d.field("target", &EventTrigger::target);
  d.field("op", &EventTrigger::op);
  d.field("arg", &EventTrigger::arg);
}

// Goes through send_message, so a click does nothing while the receiving object is inactive.
void EventTrigger::on_click(const PointerEvent&) {
  SceneObject* to = target ? target.get() : &object();
  engine().send_message(*to, op, arg);
}

// Null is a valid value here and means no argument. Otherwise 5 becomes an int32, 3000000000 an
// int64 and 2.5 a float, while true or a list is reported and leaves out unchanged.
bool FieldTraits<Arg>::assign(Arg& out, const Json& v, FieldContext& ctx) {
  if (v.is_null()) {
    out = std::monostate{};
    return true;
  }
  if (arg_from_json(v, out)) return true;
  ctx.error("expected a number, a string or null, got " + detail::describe(v));
  return false;
}

void register_builtin_components(ComponentRegistry& registry) {
  registry.add<Animator>("Animator");
  registry.add<CharacterMover>("CharacterMover");
  registry.add<Camera>("Camera");
  registry.add<Shape>("Shape");
  registry.add<Label>("Label");
  registry.add<EventTrigger>("EventTrigger");
}

}  // namespace platform::engine
