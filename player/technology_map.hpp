#pragma once
// The record's technology states by name, in the order they were added (the stored form keeps
// that order). The game's own names are also reachable by index, so a value read on every
// walking step costs two loads; names outside the vocabulary are kept too, so a record from
// a newer table set loses nothing when it is stored again.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/vocabulary.hpp"
#include "player/technological.hpp"

namespace player {

class TechnologyMap {
 public:
  using Entry = std::pair<std::string, Technological>;

  TechnologyMap() { slot_.fill(-1); }

  // Adds the entry unless the name is present; false when it was.
  bool emplace(std::string_view name, Technological state);

  Technological* find(std::string_view name);
  const Technological* find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }

  const Technological* find(data::Tech tech) const {
    const auto slot = slot_[data::index(tech)];
    return slot < 0 ? nullptr : &entries_[static_cast<std::size_t>(slot)].second;
  }
  Technological* find(data::Tech tech) {
    return const_cast<Technological*>(std::as_const(*this).find(tech));
  }
  // The level of a technology; 0 when the record does not hold it.
  std::int32_t level(data::Tech tech) const {
    const Technological* state = find(tech);
    return state ? state->等级 : 0;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.cbegin(); }
  auto end() const { return entries_.cend(); }

  friend bool operator==(const TechnologyMap& a, const TechnologyMap& b) {
    return a.entries_ == b.entries_;
  }

 private:
  std::vector<Entry> entries_;
  std::array<std::int32_t, data::kTechCount> slot_;
};

}  // namespace player
