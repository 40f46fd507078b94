#include "chain/raw/forklift.hpp"

void 叉车::declare(platform::engine::Declaration<叉车>& d) {
  d.field("序号", &叉车::序号);
  d.field("移动速度", &叉车::移动速度);
  d.field("空状态", &叉车::空状态);
  d.field("满状态", &叉车::满状态);
}
