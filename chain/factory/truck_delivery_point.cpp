/*
 * Runs the row of waiting places before the barrier and lets one truck at a time through to the
 * sale. Each tick admits arriving trucks, schedules a move up when place 0 is empty, and schedules
 * the call to the truck waiting there. That truck's 去交付 calls back into 货车去交付 to free the place,
 * and its sale sends 交付完成, which clears 有人交付 for the next one.
 */
#include "chain/factory/truck_delivery_point.hpp"

#include <algorithm>
#include <string>

#include "chain/factory/money_effect.hpp"
#include "chain/factory/truck_queue_places.hpp"
#include "platform/engine/engine.hpp"
#include "chain/stations.hpp"

namespace {

using State = GameGlobal::货车状态;
const platform::engine::OpName k放行("放行");

}  // namespace

void 货车交付点::declare(platform::engine::Declaration<货车交付点>& d) {
  d.field("起落杆", &货车交付点::起落杆);
  d.field("结算特效", &货车交付点::结算特效);
  d.field("加钱特效", &货车交付点::加钱特效);
  d.field("货车假", &货车交付点::货车假);
  d.op<&货车交付点::Init>("Init");
  d.op<&货车交付点::叫货车来排队>("叫货车来排队");
  d.op<&货车交付点::向前排队>("向前排队");
  d.op<&货车交付点::叫货车去交货>("叫货车去交货");
  d.op<&货车交付点::交付完成>("交付完成");
  d.op<&货车交付点::假动画>("假动画");
  d.op<&货车交付点::控制货车交付>("控制货车交付");
}

void 货车交付点::on_first_frame() {
  // A pointer to the shared list, so trucks registered later are seen too; the places below are
  // copied once.
  货车列表 = &货车::货车列表();
  if (chain::Stations::current()) 货车交付等待区列表 = chain::Stations::current()->货车交付等待区列表;
}

货车交付等待区* 货车交付点::place(std::int32_t k) const {
  return chain::place_at(货车交付等待区列表, k);
}

void 货车交付点::Init() {
  当前货车队列.clear();
  for (const auto& ref : 货车交付等待区列表) {
    if (auto* p = ref.get()) {
      p->有人预定 = false;
      p->有人已到 = false;
      p->当前货车.reset();
    }
  }
  有人交付 = false;
  让位货车.reset();
}

void 货车交付点::叫货车来排队() {
  auto* head = place(0);
  if (!head) return;

  if (货车列表) {
    chain::admit_trucks(*货车列表, State::到交货队列拐点, 货车交付等待区列表, 当前货车队列,
                        &货车::找空闲货车交付点);
  }

  // This is reached on every tick while place 0 stays empty, so several calls can be pending; once
  // one fills the place, the others find it reserved and return.
  if (!head->有人预定 && !head->当前货车) invoke("向前排队", 1);

  if (有人交付) return;
  if (head->有人预定 && head->当前货车 && head->当前货车->state == State::等待交货) {
    // Set when the call is scheduled, not when it runs, so the ticks in between do not schedule it
    // again.
    有人交付 = true;
    invoke("叫货车去交货", 1);
  }
}

void 货车交付点::向前排队() {
  chain::move_queue_forward(当前货车队列, 货车交付等待区列表, &货车::当前交付点索引,
                            &货车::找空闲货车交付点);
}

void 货车交付点::叫货车去交货() {
  auto* head = place(0);
  auto* truck = head ? head->当前货车.get() : nullptr;
  if (!truck) return;
  // The tutorial's truck was put in place 0 without an index, and 去交付 refuses any truck whose
  // index is not 0.
  truck->当前交付点索引 = 0;
  truck->去交付();
  if (auto* barrier = 起落杆.get()) engine().send_upwards(*barrier, k放行);
}

void 货车交付点::货车去交付(货车& truck) {
  auto* head = place(0);
  if (head) {
    head->有人预定 = false;
    head->当前货车.reset();
  }
  std::erase_if(当前货车队列, [&](const auto& queued) { return queued.get() == &truck; });
  // The displaced truck never left 当前货车队列, so giving back the place's two fields is enough.
  if (head && 货车假.get() == &truck && 让位货车) {
    head->有人预定 = true;
    head->当前货车 = 让位货车;
    让位货车.reset();
  }
}

platform::engine::SceneObject* 货车交付点::spawn(const platform::engine::TemplateRef& effect) {
  auto* made = engine().instantiate(effect, &object());
  if (made) GameGlobal::实例化物体().emplace_back(made);
  return made;
}

void 货车交付点::交付完成(std::int64_t 金币) {
  有人交付 = false;
  spawn(结算特效);
  if (auto* made = spawn(加钱特效)) {
    if (auto* effect = made->get<::加钱特效>())
      effect->SetValue("+" + GameGlobal::金币文本(static_cast<double>(金币)));
  }
}

void 货车交付点::假动画() {
  auto* fake = 货车假.get();
  auto* head = place(0);
  if (!fake || !head) return;
  fake->object().set_active(true);
  // On a repeated call the fake truck already holds the place and must not be recorded as the one
  // it displaced.
  if (head->当前货车.get() != fake) 让位货车 = head->当前货车;
  head->有人预定 = true;
  head->当前货车 = fake;
}

void 货车交付点::控制货车交付() {
  static const platform::engine::OpName k去交付("去交付");
  if (有人交付 || !货车列表) return;
  const auto waiting = std::find_if(货车列表->begin(), 货车列表->end(), [](const auto& truck) {
    return truck && truck->state == State::等待交货;
  });
  if (waiting == 货车列表->end()) return;
  engine().send_upwards((*waiting)->object(), k去交付);
  if (auto* barrier = 起落杆.get()) engine().send_upwards(*barrier, k放行);
  有人交付 = true;
}
