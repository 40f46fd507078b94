/*
 * Switches which state is current by refilling every registered type's cell from that state's
 * parts, and hands out the slots that index them.
 */
#include "platform/engine/game_state.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform::engine {

GameState GameState::standalone_;

GameState::~GameState() {
  GameState* const before = current_;
  // Parts that look up the current state in their destructors must find this one.
  switch_to(this);
  // A part going may still reach the parts made before it, never those made after.
  while (!made_.empty()) {
    const std::size_t slot = made_.back();
    // Popped first, so a part made during the destructor is pushed on top and destroyed by this
    // same loop.
    made_.pop_back();
    destroyers_[slot](parts_[slot]);
    parts_[slot] = nullptr;
    if (cells_[slot]) *cells_[slot] = nullptr;
  }
  switch_to(before == this ? &standalone_ : before);
}

std::size_t GameState::next_slot(void** cell) {
  static std::atomic<std::size_t> slots{0};
  const std::size_t slot = slots++;
  if (slot >= kSlots) {
    std::fputs("the game state has more types of part than its slots (GameState::kSlots)\n",
               stderr);
    std::abort();
  }
  cells_[slot] = cell;
  *cell = current_->parts_[slot];
  return slot;
}

void GameState::switch_to(GameState* state) {
  current_ = state;
  for (std::size_t slot = 0; slot < kSlots; ++slot)
    if (cells_[slot]) *cells_[slot] = state->parts_[slot];
}

}  // namespace platform::engine
