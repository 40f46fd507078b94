/*
 * Drives one truck round its circuit as a state machine. In a driving state, on_frame takes a step
 * through 移动, and reaching the end of the path sets the state that waits for the next event. The
 * queues, the delivery point, or a repeating or delayed call then start the next leg by adding
 * waypoints to 目标路径 and setting a driving state. Methods that start a leg rely on 移动 having
 * emptied the path and zeroed 路径索引 on arrival.
 */
#include "chain/factory/truck.hpp"

#include "chain/factory/screen_hooks.hpp"
#include "chain/raw/walking.hpp"
#include "platform/engine/engine.hpp"
#include "player/chain_model.hpp"
#include "player/money_ledger.hpp"
#include "chain/stations.hpp"

namespace {

using State = GameGlobal::货车状态;

}  // namespace

void 货车::declare(platform::engine::Declaration<货车>& d) {
  d.field("序号", &货车::序号);
  d.field("state", &货车::state);
  d.field("移动速度", &货车::移动速度);
  d.field("是假车", &货车::是假车);
  d.field("当前货物量", &货车::当前货物量);
  d.op<&货车::Init>("Init");
  d.op<&货车::去上货的路上>("去上货的路上");
  d.op<&货车::去排队点>("去排队点");
  d.op<&货车::找空闲货车装货点>("找空闲货车装货点");
  d.op<&货车::检测是否有货>("检测是否有货");
  d.op<&货车::装货完毕>("装货完毕");
  d.op<&货车::去交付>("去交付");
  d.op<&货车::开始交付>("开始交付");
  d.op<&货车::交付完成>("交付完成");
}

// A fake truck stays out of the shared list, so the delivery point's admission, which walks that
// list, does not queue it; 假动画 puts it in place 0 instead.
void 货车::on_created() {
  if (!是假车) 货车列表().emplace_back(this);
}

void 货车::on_first_frame() {
  startPosition = object().position();
  // Lets Init tell a recorded depot from the zero vector startPosition begins with, which would
  // otherwise become the truck's position.
  start_recorded_ = true;
  controller = object().get<platform::engine::CharacterMover>();
  // Both calls keep firing every second wherever the truck is; their state checks make them do
  // nothing outside 空闲 and 检测是否有货.
  invoke_repeating("去上货的路上", 0, 1);
  invoke_repeating("检测是否有货", 0, 1);
}

void 货车::on_frame() {
  switch (state) {
    case State::去上货的路上:
      return 移动("", kStopDistance, State::找空闲货车排队点);
    case State::去排队点:
      return 移动("", kStopDistance, State::到排队点);
    case State::去上货点:
      return 移动("", kStopDistance, State::检测是否有货);
    case State::去交货队列拐点:
      return 移动("", kStopDistance, State::到交货队列拐点);
    case State::去空闲货车交付点:
      return 移动("", kStopDistance, State::等待交货);
    case State::去交货:
      return 移动("", kStopDistance, State::到交货点);
    case State::到交货点:
      return 开始交付();
    case State::巡逻:
      return 移动("", kStopDistance, State::空闲);
    case State::空闲:
    case State::找空闲货车排队点:
    case State::到排队点:
    case State::找空闲货车装货点:
    case State::检测是否有货:
    case State::装货:
    case State::装货完毕:
    case State::到交货队列拐点:
    case State::找空闲货车交付点:
    case State::等待交货:
    case State::开始交货:
    case State::交货完成:
      return;  // until a repeating call, a queue or the delivery point moves it on
  }
}

void 货车::Init() {
  目标路径.clear();
  // A stale index would leave the next road without a waypoint to drive to.
  路径索引 = 0;
  if (start_recorded_) object().set_position(startPosition);
  target.reset();
  state = State::空闲;
  // A load taken just before the reset would otherwise send the truck off along the delivery
  // road from its depot.
  cancel_invoke("装货完毕");
}

void 货车::append(const std::vector<platform::engine::ObjectRef>& road) {
  目标路径.insert(目标路径.end(), road.begin(), road.end());
}

void 货车::去上货的路上() {
  if (state != State::空闲 || !chain::Stations::current()) return;
  object().set_position(startPosition);
  append(chain::Stations::current()->货车装货路径);
  state = State::去上货的路上;
}

void 货车::找空闲货车排队点(const platform::engine::ObjectRef& target,
                            std::int32_t 目标上货点索引) {
  当前上货点索引 = 目标上货点索引;
  this->target = target;
  if (chain::Stations::current()) {
    const auto& places = chain::Stations::current()->货车装货等待区列表;
    if (目标上货点索引 >= 0 && static_cast<std::size_t>(目标上货点索引) < places.size())
      目标路径.push_back(places[static_cast<std::size_t>(目标上货点索引)].object());
  }
  // A truck moved up while still driving keeps its old place as the first waypoint and has the new
  // one behind it.
  路径索引 = 0;
  state = State::去排队点;
}

void 货车::找空闲货车装货点() {
  const chain::Stations* world = chain::Stations::current();
  if (!world || world->货车装货点列表.empty()) return;
  目标路径.push_back(world->货车装货点列表.front().object());
  当前上货点索引 = -1;
  state = State::去上货点;
  // Frees place 0 and takes this truck out of the queue, so the row can move up in the same tick.
  if (auto* queue = world->_货车装货队列管理.get()) queue->货车去装货(*this);
}

void 货车::检测是否有货() {
  if (state != State::检测是否有货) return;
  // target still refers to the loading point: 移动 set it from the waypoint, and clearing the path
  // on arrival leaves it alone.
  auto* point = target ? target->get<货车装货点>() : nullptr;
  if (!point || !(point->当前货物量 > 0)) return;
  当前货物量 = point->当前货物量;
  // Leaving the checked state now keeps the next repeating call from taking the same load again
  // during the one-second wait.
  state = State::装货完毕;
  invoke("装货完毕", 1);
}

void 货车::装货完毕() {
  static const platform::engine::OpName k装货完毕("装货完毕");
  if (auto* point = target.get()) engine().send_upwards(*point, k装货完毕);
  if (chain::Stations::current()) append(chain::Stations::current()->货车交付路径);
  state = State::去交货队列拐点;
}

void 货车::找空闲货车交付点(const platform::engine::ObjectRef& target, std::int32_t 交付点索引) {
  当前交付点索引 = 交付点索引;
  目标路径.push_back(target);
  state = State::去空闲货车交付点;
}

void 货车::去交付() {
  const chain::Stations* world = chain::Stations::current();
  if (state != State::等待交货 || 当前交付点索引 != 0 || !world) return;
  // Place 0 is cleared before point->货车去交付 runs, because that call may hand the place to a truck
  // that gave way to the tutorial's; clearing afterwards would undo it.
  if (!world->货车交付等待区列表.empty()) {
    if (auto* front = world->货车交付等待区列表.front().get()) {
      front->有人预定 = false;
      front->有人已到 = false;
    }
  }
  当前交付点索引 = -1;
  append(world->货车交付点路径);
  if (auto* point = world->_货车交付点.get()) point->货车去交付(*this);
  state = State::去交货;
}

void 货车::开始交付() {
  static const platform::engine::OpName k交付完成("交付完成");
  PlayerData& record = GameGlobal::当前角色();
  const float price = record.商品售价() + record.牛奶巧克力价格();
  const float value = 当前货物量 * price;
  // Stars, fame and the managers raise what a load sells for.
  const double raised =
      value * player::star_multiplier(record.当前星级) * GameGlobal::earnings_multiplier();
  // The fraction is dropped before doubling: a load of 3 at price 2.5 with multipliers of 1 gives
  // 7.5, so 7, and 14 when doubled, not 15.
  std::int64_t money = static_cast<std::int64_t>(raised);  // toward zero
  if (GameGlobal::双倍收益()) money *= 2;
  GameGlobal::earn(static_cast<double>(money));
  MoneyLedger::current().sales += static_cast<double>(money);
  MoneyLedger::current().sale_count += 1;
  MoneyLedger::current().goods_sold += static_cast<double>(当前货物量);
  if (chain::Stations::current()) {
    if (auto* point = chain::Stations::current()->_货车交付点.get())
      engine().send_upwards(point->object(), k交付完成, money);
  }
  GameGlobal::Save();
  if (chain::ScreenHooks::sold())
    chain::ScreenHooks::sold()({static_cast<double>(money), object().position()});
  if (是假车 && chain::ScreenHooks::demo_truck_sold()) chain::ScreenHooks::demo_truck_sold()();
  当前货物量 = 0;
  // on_frame calls this method on each tick spent in 到交货点, so the state has to change here for one
  // arrival to count as one sale.
  state = State::交货完成;
  invoke("交付完成", 1);
}

void 货车::交付完成() {
  // If Init ran during the one-second wait, the state is 空闲 and this late call does nothing.
  if (state != State::交货完成 || !chain::Stations::current()) return;
  append(chain::Stations::current()->货车交付完成路径);
  state = State::巡逻;
}

void 货车::移动(std::string_view, std::int32_t 停止距离, GameGlobal::货车状态 到目标后的状态) {
  if (路径索引 >= 0 && static_cast<std::size_t>(路径索引) < 目标路径.size())
    target = 目标路径[static_cast<std::size_t>(路径索引)];
  // Read from the player's record on each step, so a changed speed applies from the next tick; a
  // record speed of 2 and a 移动速度 of 5 give 10.
  const float speed = GameGlobal::当前角色().货车移动速度() * 移动速度;
  const auto result = chain::walk_path_step(object(), 目标路径, 路径索引, 停止距离, speed, movedir,
                                            controller.get(), frame_time());
  if (result != chain::PathResult::arrived) return;
  // A fake truck ends here: its object has been given to destroy, so no new state is set.
  if (state == State::巡逻 && !finish_return_road()) return;
  state = 到目标后的状态;
  目标路径.clear();
  路径索引 = 0;
}

bool 货车::finish_return_road() {
  if (!是假车) {
    object().set_position(startPosition);
    return true;
  }
  if (chain::ScreenHooks::demo_truck_finished()) chain::ScreenHooks::demo_truck_finished()();
  engine().scene().destroy(object());
  return false;
}
