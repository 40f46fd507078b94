#pragma once
// One technology's state in the player record: its level (an area's level for an area name)
// and whether the player has unlocked it.

#include <cstdint>

class Technological {
 public:
  Technological(std::int32_t 等级, bool 解锁状态) : 等级(等级), 解锁状态(解锁状态) {}

  std::int32_t 等级;
  bool 解锁状态;

  friend bool operator==(const Technological&, const Technological&) = default;
};
