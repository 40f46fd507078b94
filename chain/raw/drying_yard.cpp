/*
 * Fills the unlock panel with a pack's fixed texts and its price, through the callback kept for
 * the running game.
 */
#include "chain/raw/drying_yard.hpp"

#include "player/game_global.hpp"

void 晾晒场::declare(platform::engine::Declaration<晾晒场>& d) {
  d.op<&晾晒场::OnClickUnlockBattery>("OnClickUnlockBattery");
}

void 晾晒场::OnClickUnlockBattery(std::int32_t index) {
  // Calling an empty std::function would throw, so the prompt gives up first.
  if (!显示解锁界面()) return;
  if (index == 0) {
    显示解锁界面()("Battery 1 Unlock", "You will unlock the battery 1 and blowers",
                 GameGlobal::金币文本(GameGlobal::解锁电池组1金币));
  } else {
    显示解锁界面()("Battery 2 Unlock",
                 "You will unlock the battery 2 and automatic mechanical conveyor",
                 GameGlobal::金币文本(GameGlobal::解锁电池组2金币));
  }
}
