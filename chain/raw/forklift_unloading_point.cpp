#include "chain/raw/forklift_unloading_point.hpp"

void 叉车卸货点::declare(platform::engine::Declaration<叉车卸货点>& d) {
  d.field("list", &叉车卸货点::list);
}
