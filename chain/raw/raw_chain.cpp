/*
 * Ties the component classes of the raw-material chain to the names the registry knows them by. It
 * does nothing but add entries to the registry passed in, and the class headers are included
 * because each entry names its class as a template argument.
 */
#include "chain/raw/raw_chain.hpp"

#include "chain/raw/bean_turner.hpp"
#include "chain/raw/blade.hpp"
#include "chain/raw/collection_pile.hpp"
#include "chain/raw/drying_carrier.hpp"
#include "chain/raw/drying_unloading_point.hpp"
#include "chain/raw/drying_worker.hpp"
#include "chain/raw/drying_yard.hpp"
#include "chain/raw/forklift.hpp"
#include "chain/raw/forklift_loading_place.hpp"
#include "chain/raw/forklift_loading_queue.hpp"
#include "chain/raw/forklift_unloading_place.hpp"
#include "chain/raw/forklift_unloading_point.hpp"
#include "chain/raw/harvest_handover_place.hpp"
#include "chain/raw/harvester.hpp"
#include "chain/raw/milk_farm.hpp"
#include "chain/raw/milk_farm_plus_sign.hpp"
#include "chain/raw/milk_farm_worker.hpp"
#include "chain/raw/milk_tanker.hpp"
#include "chain/raw/pile_loader.hpp"
#include "chain/raw/robot_arm.hpp"
#include "chain/raw/tree.hpp"
#include "platform/engine/registry.hpp"

namespace chain {

void register_raw_chain(platform::engine::ComponentRegistry& registry) {
  // A class is known by the string given here, not by its C++ identifier: renaming the class alone
  // leaves the scene name as it was, while changing the string cuts off a scene that still uses
  // the old one.
  registry.add<Tree>("Tree");
  registry.add<采树工>("采树工");
  registry.add<采集交货等待区>("采集交货等待区");
  registry.add<堆放采集点>("堆放采集点");
  registry.add<堆放点上货工>("堆放点上货工");
  registry.add<叉车>("叉车");
  registry.add<叉车上货等待区>("叉车上货等待区");
  registry.add<叉车上货队列管理>("叉车上货队列管理");
  registry.add<叉车卸货等待区>("叉车卸货等待区");
  registry.add<叉车卸货点>("叉车卸货点");
  registry.add<晾晒卸货点>("晾晒卸货点");
  registry.add<晾晒工>("晾晒工");
  registry.add<晾晒搬运工人>("晾晒搬运工人");
  registry.add<晾晒场翻豆工>("晾晒场翻豆工");
  registry.add<晾晒场>("晾晒场");
  registry.add<机械臂>("机械臂");
  registry.add<刀片>("刀片");
  registry.add<奶场>("奶场");
  registry.add<奶罐车>("奶罐车");
  // This class declares no fields or operations; the entry still gives its name a type.
  registry.add<奶厂工人>("奶厂工人");
  registry.add<奶场加号>("奶场加号");
}

}  // namespace chain
