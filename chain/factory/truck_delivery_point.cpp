#include "chain/factory/truck_delivery_point.hpp"

void 货车交付点::declare(platform::engine::Declaration<货车交付点>& d) {
  d.field("起落杆", &货车交付点::起落杆);
  d.field("结算特效", &货车交付点::结算特效);
  d.field("加钱特效", &货车交付点::加钱特效);
  d.field("货车假", &货车交付点::货车假);
}
