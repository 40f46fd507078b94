/*
 * Takes a snapshot of the goods chain by walking the world owner's references from trees to
 * trucks, then adding the sales totals from the money ledger. Two helpers turn an empty reference
 * or an inactive object into null, and what they reject adds nothing. The counts start at zero and
 * are built afresh on each call.
 */
#include "frontend/bridge/chain_counters.hpp"

#include <cstddef>
#include <cstdint>

#include "chain/factory/truck.hpp"
#include "chain/raw/forklift.hpp"
#include "player/money_ledger.hpp"
#include "world/game_init.hpp"

namespace frontend::bridge {

namespace {

template <class T>
const T* active(const platform::engine::Ref<T>& ref) {
  const T* c = ref.get();
  return c && c->object().active() ? c : nullptr;
}

// For references to whole objects: the active test comes first, and only then is the T component
// looked up.
template <class T>
const T* active_component(const platform::engine::ObjectRef& ref) {
  const platform::engine::SceneObject* o = ref.get();
  return o && o->active() ? o->get<T>() : nullptr;
}

}  // namespace

ChainCounters read_chain_counters() {
  ChainCounters n;
  const GameInit* world = GameInit::Ptr();
  // Returning here leaves the sales at zero too, since the ledger is read only at the end.
  if (!world) return n;
  n.world = true;
  for (const auto* plot : {&world->树列表_1, &world->树列表_2, &world->树列表_3, &world->树列表_4})
    for (const auto& tree : *plot)
      if (const Tree* t = active(tree)) n.cocoa_on_trees += t->采集次数;
  if (const auto* pile = active(world->_堆放采集点)) n.collection_pile = pile->累积次数;
  for (const auto& forklift : world->叉车列表)
    if (const auto* f = active_component<叉车>(forklift)) n.on_forklifts += f->装货次数;
  if (const auto* point = active(world->_叉车卸货点)) n.unloading_point = point->货物数量;
  if (const auto* point = active(world->_晾晒工人卸货点)) n.drying_point = point->货物数量();
  if (const auto* shelf = active(world->_货架)) n.shelf = shelf->货物数量();
  // Piles carry their line's number, 1 to 3.
  const auto add = [](std::array<float, 3>& by_line, std::int32_t line, float amount) {
    if (line >= 1 && line <= int(by_line.size())) by_line[std::size_t(line - 1)] += amount;
  };
  for (const auto& ref : world->巧克力堆放点列表)
    if (const auto* pile = active(ref)) add(n.line_piles, pile->堆放点标识, pile->当前货物数量);
  for (const auto& ref : world->仓库巧克力堆放点列表)
    if (const auto* pile = active(ref)) add(n.warehouse, pile->仓库标识, pile->_货物数量);
  for (const auto& truck : world->货车列表)
    if (const auto* t = active_component<货车>(truck)) n.on_trucks += t->当前货物量;
  if (const auto* queue = active(world->_货车装货队列管理))
    n.trucks_in_loading_queue = int(queue->当前货车队列.size());
  if (const auto* point = world->_货车交付点.get())
    n.trucks_in_delivery_queue = int(point->当前货车队列.size());
  n.sales = MoneyLedger::current().sale_count;
  n.sales_money = MoneyLedger::current().sales;
  return n;
}

}  // namespace frontend::bridge
