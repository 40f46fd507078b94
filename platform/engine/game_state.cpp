#include "platform/engine/game_state.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform::engine {

GameState GameState::standalone_;

GameState::~GameState() {
  GameState* const before = current_;
  current_ = this;
  // A part going may still reach the parts made before it, never those made after.
  while (!made_.empty()) {
    const std::size_t slot = made_.back();
    made_.pop_back();
    destroyers_[slot](parts_[slot]);
    parts_[slot] = nullptr;
  }
  current_ = before == this ? &standalone_ : before;
}

std::size_t GameState::next_slot() {
  static std::atomic<std::size_t> slots{0};
  const std::size_t slot = slots++;
  if (slot >= kSlots) {
    std::fputs("the game state has more types of part than its slots (GameState::kSlots)\n",
               stderr);
    std::abort();
  }
  return slot;
}

}  // namespace platform::engine
