#include "world/game_components.hpp"

#include "chain/factory/factory_chain.hpp"
#include "chain/factory/screen_hooks.hpp"
#include "chain/factory/truck.hpp"
#include "chain/raw/drying_yard.hpp"
#include "chain/raw/forklift.hpp"
#include "chain/raw/raw_chain.hpp"
#include "data/config_parser.hpp"
#include "platform/engine/registry.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "scenery/area_hot_spot.hpp"
#include "scenery/scenery.hpp"
#include "world/game_init.hpp"

namespace world {

void register_game_components(platform::engine::ComponentRegistry& registry) {
  registry.add<GameInit>("GameInit");
  chain::register_raw_chain(registry);
  chain::register_factory_chain(registry);
  scenery::register_scenery(registry);
}

void reset_game_statics() {
  GameGlobal::reset();
  MoneyLedger::reset();
  ConfigParser::reset();
  GameInit::per_game() = {};
  功能区域::open_area_panel() = nullptr;
  chain::ScreenHooks::current() = {};
  叉车::叉车列表_1().clear();
  叉车::叉车列表_2().clear();
  晾晒场::显示解锁界面() = nullptr;
  货车::货车列表().clear();
}

}  // namespace world
