#include "chain/raw/drying_worker.hpp"

void 晾晒工::declare(platform::engine::Declaration<晾晒工>& d) {
  d.field("移动速度", &晾晒工::移动速度);
}
