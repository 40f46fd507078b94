#include "chain/raw/tree.hpp"

void Tree::declare(platform::engine::Declaration<Tree>& d) {
  d.field("空状态", &Tree::空状态);
  d.field("半状态", &Tree::半状态);
  d.field("满状态", &Tree::满状态);
  d.field("duang状态", &Tree::duang状态);
  d.field("复活最大时间", &Tree::复活最大时间);
  d.field("time", &Tree::time);
  d.field("curUIPanel", &Tree::curUIPanel);
}
