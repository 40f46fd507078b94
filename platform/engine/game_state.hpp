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

#include <cstddef>
#include <vector>

namespace platform::engine {

class GameState {
 public:
  GameState() = default;
  // The parts go in the reverse order of their making, while this state is still current.
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  // The part of type T, made (default-constructed) on first use.
  template <class T>
  T& get() {
    const std::size_t slot = slot_of<T>();
    if (slot < slots_.size() && slots_[slot].part) [[likely]]
      return *static_cast<T*>(slots_[slot].part);
    return make<T>(slot);
  }

  // The state the game's names reach. Outside every engine (a test of one table or one
  // record), a state of the process's own, which no engine shares.
  static GameState& current() { return current_ ? *current_ : standalone(); }
  void make_current() { current_ = this; }
  bool is_current() const { return current_ == this; }

  // Makes a state current for a block, and the one current before again after it.
  class Scope {
   public:
    explicit Scope(GameState& state) : before_(current_) { state.make_current(); }
    ~Scope() { current_ = before_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    GameState* before_;
  };

 private:
  struct Slot {
    void* part = nullptr;
    void (*destroy)(void*) = nullptr;
  };

  static std::size_t next_slot();
  template <class T>
  static std::size_t slot_of() {
    static const std::size_t slot = next_slot();
    return slot;
  }
  template <class T>
  T& make(std::size_t slot) {
    // A part may reach other parts as it is made; its own slot is filled after.
    T* part = new T();
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = {part, [](void* p) { delete static_cast<T*>(p); }};
    made_.push_back(slot);
    return *part;
  }
  static GameState& standalone();

  static inline GameState* current_ = nullptr;
  std::vector<Slot> slots_;
  std::vector<std::size_t> made_;  // slots in the order their parts were made
};

// The current game's part of type T.
template <class T>
T& per_game() {
  return GameState::current().get<T>();
}

}  // namespace platform::engine
