#include "chain/raw/drying_carrier.hpp"

void 晾晒搬运工人::declare(platform::engine::Declaration<晾晒搬运工人>& d) {
  d.field("移动速度", &晾晒搬运工人::移动速度);
  d.field("搬货点", &晾晒搬运工人::搬货点);
  d.field("送货点", &晾晒搬运工人::送货点);
}
