/*
 * Publishes the pile's reset and its count-up as named operations.
 */
#include "chain/raw/collection_pile.hpp"

void 堆放采集点::declare(platform::engine::Declaration<堆放采集点>& d) {
  d.op<&堆放采集点::Init>("Init");
  d.op<&堆放采集点::交货完毕>("交货完毕");
}
