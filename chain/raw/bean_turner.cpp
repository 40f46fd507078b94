#include "chain/raw/bean_turner.hpp"

void 晾晒场翻豆工::declare(platform::engine::Declaration<晾晒场翻豆工>& d) {
  d.field("翻豆工巡逻路径", &晾晒场翻豆工::翻豆工巡逻路径);
  d.field("移动速度", &晾晒场翻豆工::移动速度);
}
