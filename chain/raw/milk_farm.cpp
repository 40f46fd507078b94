#include "chain/raw/milk_farm.hpp"

void 奶场::declare(platform::engine::Declaration<奶场>& d) {
  d.field("_unlockOne", &奶场::_unlockOne);
  d.field("_unlockTwo", &奶场::_unlockTwo);
  d.field("_奶厂管道", &奶场::_奶厂管道);
  d.field("cowsOne", &奶场::cowsOne);
  d.field("cowsTwo", &奶场::cowsTwo);
}
