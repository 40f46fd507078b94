/*
 * Fills the engine's component registry: the world owner is added directly under its scene name,
 * the two chains and the scenery through their own register functions.
 */
#include "world/game_components.hpp"

#include "chain/factory/factory_chain.hpp"
#include "chain/raw/raw_chain.hpp"
#include "platform/engine/registry.hpp"
#include "scenery/scenery.hpp"
#include "world/game_init.hpp"

namespace world {

void register_game_components(platform::engine::ComponentRegistry& registry) {
  registry.add<GameInit>("GameInit");
  chain::register_raw_chain(registry);
  chain::register_factory_chain(registry);
  scenery::register_scenery(registry);
}

}  // namespace world
