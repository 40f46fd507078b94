/*
 * Publishes the unloading point's reset as a named operation.
 */
#include "chain/raw/drying_unloading_point.hpp"

void 晾晒卸货点::declare(platform::engine::Declaration<晾晒卸货点>& d) {
  d.op<&晾晒卸货点::Init>("Init");
}
