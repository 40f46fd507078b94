#include "chain/raw/milk_tanker.hpp"

void 奶罐车::declare(platform::engine::Declaration<奶罐车>& d) {
  d.field("speed", &奶罐车::speed);
  d.field("smoke", &奶罐车::smoke);
}
