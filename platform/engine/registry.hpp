#pragma once
// The component classes a run knows, by scene name and by C++ type.

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/engine/declaration.hpp"

namespace platform::engine {

class ComponentRegistry {
 public:
  // Registers T under its scene name; T may declare `static void declare(Declaration<T>&)`.
  template <class T>
  const ComponentType& add(std::string_view name) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentType type;
    type.name = std::string(name);
    type.cpp_type = typeid(T);
    type.make = [] { return std::unique_ptr<Component>(new T()); };
    type.ticks = !std::is_same_v<decltype(&T::on_frame), void (Component::*)()>;
    type.pointer_events =
        !std::is_same_v<decltype(&T::on_pointer_down), void (Component::*)(const PointerEvent&)> ||
        !std::is_same_v<decltype(&T::on_pointer_up), void (Component::*)(const PointerEvent&)> ||
        !std::is_same_v<decltype(&T::on_drag_start), void (Component::*)(const PointerEvent&)> ||
        !std::is_same_v<decltype(&T::on_drag), void (Component::*)(const PointerEvent&)> ||
        !std::is_same_v<decltype(&T::on_click), void (Component::*)(const PointerEvent&)>;
    if constexpr (requires(Declaration<T> & d) { T::declare(d); }) {
      Declaration<T> declaration(type);
      T::declare(declaration);
    }
    return insert(std::move(type));
  }

  const ComponentType* find(std::string_view name) const;
  // The type registered for a C++ class; a class never registered is a programming error.
  const ComponentType& type_of(std::type_index type) const;
  const std::deque<ComponentType>& types() const { return types_; }

 private:
  const ComponentType& insert(ComponentType type);

  std::deque<ComponentType> types_;  // stable addresses
  std::map<std::string, const ComponentType*, std::less<>> by_name_;
  std::map<std::type_index, const ComponentType*> by_type_;
};

}  // namespace platform::engine
