/*
 * Declares 锁头 under its own name as the component's one field.
 */
#include "chain/raw/milk_farm_plus_sign.hpp"

void 奶场加号::declare(platform::engine::Declaration<奶场加号>& d) {
  d.field("锁头", &奶场加号::锁头);
}
