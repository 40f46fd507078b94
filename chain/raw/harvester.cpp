#include "chain/raw/harvester.hpp"

void 采树工::declare(platform::engine::Declaration<采树工>& d) {
  d.field("序号", &采树工::序号);
  d.field("移动速度", &采树工::移动速度);
}
