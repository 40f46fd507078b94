/*
 * Entries live in a vector in the order added, and slot_ maps each known technology to its index
 * there, -1 while absent.
 */
#include "player/technology_map.hpp"

#include <algorithm>

namespace player {

bool TechnologyMap::emplace(std::string_view name, Technological state) {
  if (contains(name)) return false;
  if (const auto tech = data::tech_named(name)) {
    // Taken before the append, the size is the new entry's index: the third entry gets slot 2.
    slot_[data::index(*tech)] = static_cast<std::int32_t>(entries_.size());
  }
  entries_.emplace_back(std::string(name), state);
  return true;
}

const Technological* TechnologyMap::find(std::string_view name) const {
  if (const auto tech = data::tech_named(name)) return find(*tech);
  // A name outside the vocabulary has no slot, so only these are searched linearly.
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.first == name; });
  return found == entries_.end() ? nullptr : &found->second;
}

Technological* TechnologyMap::find(std::string_view name) {
  return const_cast<Technological*>(std::as_const(*this).find(name));
}

}  // namespace player
