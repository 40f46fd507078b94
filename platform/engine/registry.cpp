/*
 * Keeps the component types in a deque and finds them through two maps of pointers into it, by
 * scene name and by C++ class; add() builds an entry and insert() stores it.
 */
#include "platform/engine/registry.hpp"

#include <stdexcept>

namespace platform::engine {

const ComponentType& ComponentRegistry::insert(ComponentType type) {
  // A name already held keeps its first entry; the new one is dropped.
  if (auto it = by_name_.find(type.name); it != by_name_.end()) return *it->second;
  types_.push_back(std::move(type));
  const ComponentType* stored = &types_.back();
  by_name_.emplace(stored->name, stored);
  // A class added under a second name is still found here by its first.
  by_type_.emplace(stored->cpp_type, stored);
  return *stored;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

const ComponentType& ComponentRegistry::type_of(std::type_index type) const {
  auto it = by_type_.find(type);
  if (it == by_type_.end())
    throw std::logic_error(std::string("component class not registered: ") + type.name());
  return *it->second;
}

const FieldBinding* ComponentType::find_field(std::string_view name) const {
  for (const auto& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace platform::engine
