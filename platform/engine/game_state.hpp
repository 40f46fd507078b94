#pragma once
// What one running game keeps besides its scene: the player's record, the tables' indexes, the
// vehicle lists, the screen hooks. Each layer of the game keeps its part in a type of its own;
// the state holds one object of each type, made on first use and destroyed with the engine in
// the reverse order. The engine knows these parts only by type.
//
// The game reaches its state through its own names (GameGlobal::当前角色(), GameInit::Ptr()),
// which look in the current state: that of the engine made, stepped, loaded or pointed at last
// (each Engine makes its own current then), so that two engines in one process see each their
// own and nothing of one game is left over for the next.

#include <array>
#include <cstddef>
#include <vector>

namespace platform::engine {

class GameState {
 public:
  GameState() = default;
  // The parts go in the reverse order of their making, while this state is current.
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  // The part of type T, made (default-constructed) on first use.
  template <class T>
  T& get() {
    const std::size_t slot = slot_of<T>;
    if (void* part = parts_[slot]) [[likely]]
      return *static_cast<T*>(part);
    return make<T>(slot);
  }

  // The current state's part of type T: one load and a test, as the game reaches its record
  // and tables many times a frame. Each type keeps the current state's part in a cell of its
  // own, which making another state current fills again.
  template <class T>
  static T& current_part() {
    if (void* part = cell_of<T>) [[likely]]
      return *static_cast<T*>(part);
    return current().make<T>(slot_of<T>);
  }

  // The state the game's names reach. Outside every engine (a test of one table or one
  // record), a state of the process's own, which no engine shares.
  static GameState& current() { return *current_; }
  void make_current() {
    if (current_ != this) [[unlikely]]
      switch_to(this);
  }
  bool is_current() const { return current_ == this; }

  // Makes a state current for a block, and the one current before again after it.
  class Scope {
   public:
    explicit Scope(GameState& state) : before_(current_) { state.make_current(); }
    ~Scope() { before_->make_current(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    GameState* before_;
  };

 private:
  // Gives out the next slot, whose type keeps the current state's part in *cell.
  static std::size_t next_slot(void** cell);
  // Makes state current, its parts in every type's cell.
  static void switch_to(GameState* state);
  // Room for every type of part the game has, with some to spare; next_slot() stops the
  // program at start-up when a new type finds none.
  static constexpr std::size_t kSlots = 64;

  // Each type's cell: the current state's part of it, or nothing yet.
  template <class T>
  static inline void* cell_of = nullptr;
  // Each type's slot, the same in every state, given out once before the game starts.
  template <class T>
  static inline const std::size_t slot_of = next_slot(&cell_of<T>);

  template <class T>
  [[gnu::noinline]] T& make(std::size_t slot) {
    // A part may reach other parts as it is made; its own slot is filled after.
    T* part = new T();
    parts_[slot] = part;
    if (current_ == this) cell_of<T> = part;
    destroyers_[slot] = [](void* p) { delete static_cast<T*>(p); };
    made_.push_back(slot);
    return *part;
  }

  static GameState standalone_;
  static inline std::array<void**, kSlots> cells_{};  // each slot's cell, by slot
  static inline GameState* current_ = &standalone_;
  std::array<void*, kSlots> parts_{};
  std::array<void (*)(void*), kSlots> destroyers_{};
  std::vector<std::size_t> made_;  // slots in the order their parts were made
};

// The current game's part of type T.
template <class T>
T& per_game() {
  return GameState::current_part<T>();
}

}  // namespace platform::engine
