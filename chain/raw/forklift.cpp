/*
 * Takes a forklift round its loop, from the pile to the yard and back, by one state field that
 * several callers advance. on_frame does the driving, and 移动 carries the state to take on arrival.
 * Polls started in on_first_frame pick up states in which it stands and choose the next target.
 * The loading queue places it through 去装货排队, and the unloading point calls it forward through 去卸货.
 * A place index of -1 means that no place is held; a held place has to be freed while its index is
 * still known.
 */
#include "chain/raw/forklift.hpp"

#include "chain/raw/forklift_loading_place.hpp"
#include "chain/raw/forklift_loading_queue.hpp"
#include "chain/raw/forklift_unloading_point.hpp"
#include "platform/engine/engine.hpp"
#include "chain/stations.hpp"

namespace {

using State = GameGlobal::叉车状态;

void set_shown(const platform::engine::ObjectRef& object, bool shown) {
  if (auto* o = object.get()) o->set_active(shown);
}

叉车卸货点* unloading_point() {
  return chain::Stations::current() ? chain::Stations::current()->_叉车卸货点.get() : nullptr;
}

}  // namespace

void 叉车::declare(platform::engine::Declaration<叉车>& d) {
  d.field("序号", &叉车::序号);
  d.field("移动速度", &叉车::移动速度);
  d.field("空状态", &叉车::空状态);
  d.field("满状态", &叉车::满状态);
  d.op<&叉车::Init>("Init");
  d.op<&叉车::等待上货>("等待上货");
  d.op<&叉车::装货完毕>("装货完毕");
  d.op<&叉车::叉车送货路上>("叉车送货路上");
  d.op<&叉车::找空闲叉车卸货点>("找空闲叉车卸货点");
  d.op<&叉车::去卸货>("去卸货");
  d.op<&叉车::开始卸货>("开始卸货");
  d.op<&叉车::卸货完成>("卸货完成");
  d.op<&叉车::叉车巡逻>("叉车巡逻");
  d.op<&叉车::去上货等待区>("去上货等待区");
  d.op<&叉车::空>("空");
  d.op<&叉车::满>("满");
  d.op<&叉车::卸货完成状态切换>("卸货完成状态切换");
}

void 叉车::on_first_frame() {
  controller = object().get<platform::engine::CharacterMover>();
  // These keep running for the forklift's whole life; each returns at once unless the state is one
  // it serves, so a stop lasts up to half a second before the next move.
  for (const char* op : {"等待上货", "叉车送货路上", "找空闲叉车卸货点", "开始卸货", "叉车巡逻"})
    invoke_repeating(op, 0, 0.5);
  startPosition = object().position();
  started_ = true;
}

void 叉车::Init() {
  // One that never ran has no start recorded and stands where the scene put it.
  if (started_) object().set_position(startPosition);
  // An unload under way would end after the reset and send it on patrol.
  cancel_invoke("卸货完成");
  // Has to come before the indexes are cleared below, since the held place is found through
  // 当前卸货点索引. Otherwise the place would stay booked with nobody coming.
  if (叉车卸货等待区* place = held_unloading_place()) place->空出();
  state = State::空闲;
  idle_since = engine().time();
  target.reset();
  叉车送货路上索引 = -1;
  当前上货队列索引 = -1;
  当前卸货点索引 = -1;
  当前巡逻点索引 = -1;
  装货次数 = 0;
  空();
}

void 叉车::on_frame() {
  switch (state) {
    case State::去排队等待点:
      移动("", 40, State::到了排队等待点);
      break;
    case State::去装货排队:
      移动("", 40, State::到装货队列中);
      break;
    case State::去送货的路上:
      移动("", 40, State::装货完毕);
      break;
    case State::去卸货排队:
      移动("", 40, State::到了卸货队列);
      break;
    case State::走向卸货点:
      移动("", 40, State::到了卸货点);
      break;
    case State::巡逻:
      移动("", 40, State::卸货完成);
      break;
    case State::空闲:
    case State::到了排队等待点:
    case State::到装货队列中:
    case State::排队等待装货:
    case State::装货完毕:
    case State::找卸货排队位置:
    case State::到了卸货队列:
    case State::到了卸货点:
    case State::开始卸货:
    case State::卸货完成:
      break;  // until a repeating call, the loading queue or the unloading point moves it on
  }
}

// Leaves the place itself untouched: the queue manager frees the old one and hands over the new
// one around this call.
void 叉车::去装货排队(叉车上货等待区& place, int 队列位置) {
  空();
  engine().log().info("我是{}号叉车，找空闲点{}", 序号, 队列位置);
  target = &place.object();
  state = State::去装货排队;
  当前上货队列索引 = 队列位置;
}

void 叉车::等待上货() {
  if (state != State::到装货队列中) return;
  if (auto* o = target.get()) {
    if (auto* place = o->get<叉车上货等待区>()) place->有人已到 = true;
    空();
  }
  state = State::排队等待装货;
}

void 叉车::装货完毕() {
  // The first load makes the count 1 and returns; the second makes it 2, shows the full model and
  // sends the forklift off.
  if (++装货次数 < 2) return;
  满();
  装货次数 = 0;
  // The manager reads 当前上货队列索引 to free the place, so the index may be cleared only after this
  // call.
  if (chain::Stations::current() && chain::Stations::current()->_叉车上货队列管理)
    chain::Stations::current()->_叉车上货队列管理->叉车装货完毕(*this);
  当前上货队列索引 = -1;
  state = State::装货完毕;
}

void 叉车::叉车送货路上() {
  if (state != State::装货完毕 || !chain::Stations::current()) return;
  const auto& route = chain::Stations::current()->叉车送货路上列表;
  // Reaching a route point gives 装货完毕 again, so the next poll comes back here. With 3 points the
  // index runs 0, 1, 2; at 3 it goes back to -1 and the search for an unloading place begins.
  if (++叉车送货路上索引 < static_cast<int>(route.size())) {
    target = route[static_cast<std::size_t>(叉车送货路上索引)];
    state = State::去送货的路上;
  } else {
    叉车送货路上索引 = -1;
    state = State::找卸货排队位置;
  }
}

const std::vector<platform::engine::Ref<叉车卸货等待区>>* 叉车::卸货等待区列表() const {
  if (!chain::Stations::current()) return nullptr;
  return 序号 <= 8 ? &chain::Stations::current()->叉车卸货等待区列表_1 : &chain::Stations::current()->叉车卸货等待区列表_2;
}

// The place this forklift has booked, or null when the index is -1, lies outside the list or the
// entry is gone.
叉车卸货等待区* 叉车::held_unloading_place() const {
  const auto* places = 卸货等待区列表();
  if (!places || 当前卸货点索引 < 0 || 当前卸货点索引 >= static_cast<int>(places->size()))
    return nullptr;
  return (*places)[static_cast<std::size_t>(当前卸货点索引)].get();
}

// Run while looking for a place after the route, and while waiting behind the front place,
// so that a waiting forklift moves up to a free place ahead of it.
void 叉车::找空闲叉车卸货点() {
  // Place 0 is left out: nothing is ahead of it, and from there 去卸货 takes over.
  const bool waiting_behind = state == State::到了卸货队列 && 当前卸货点索引 > 0;
  if (state != State::找卸货排队位置 && !waiting_behind) return;
  const auto* places = 卸货等待区列表();
  if (!places || places->empty()) return;
  const int i = chain::unloading_place_for(*places, 当前卸货点索引);
  if (i < 0) return;
  // The old place is looked up by the index that is about to be overwritten, so it is freed first.
  if (叉车卸货等待区* held = held_unloading_place()) held->空出();
  叉车卸货等待区& place = *(*places)[static_cast<std::size_t>(i)];
  当前卸货点索引 = i;
  place.有人预定 = true;
  target = &place.object();
  state = State::去卸货排队;
}

void 叉车::去卸货() {
  // Called by message, so it checks for itself that the forklift really stands at the front place.
  if (state != State::到了卸货队列 || 当前卸货点索引 != 0) return;
  const auto* places = 卸货等待区列表();
  if (!places || places->empty()) return;
  // Freed on departure, not after unloading, so the forklift behind can move up at its next poll.
  if (auto* front = places->front().get()) front->空出();
  当前卸货点索引 = -1;
  if (auto* point = unloading_point()) target = &point->object();
  state = State::走向卸货点;
}

void 叉车::开始卸货() {
  if (state != State::到了卸货点) return;
  if (auto* point = unloading_point()) {
    // Takes the point's rotation, so the forklift faces the way the point is set up whatever
    // direction it came from.
    object().set_rotation(point->object().rotation());
    point->开始卸货();
  }
  播放动画("卸货", 0);
  state = State::开始卸货;
  // The unload ends by this delay of 3 seconds, not by an animation event; Init cancels it by the
  // same name.
  invoke("卸货完成", 3);
}

void 叉车::卸货完成() {
  if (auto* point = unloading_point()) {
    // Lowering the flag lets the point call the next forklift.
    point->有人卸货 = false;
    point->货物数量 += 1;
  }
  state = State::卸货完成;
}

void 叉车::叉车巡逻() {
  if (state != State::卸货完成 || !chain::Stations::current()) return;
  空();
  const auto& patrol =
      序号 <= 8 ? chain::Stations::current()->叉车巡逻点列表_1 : chain::Stations::current()->叉车巡逻点列表_2;
  // Walks the list as the delivery route does: arrival gives 卸货完成 again, and past the last point
  // the index returns to -1 and the forklift is idle.
  if (++当前巡逻点索引 < static_cast<int>(patrol.size())) {
    target = patrol[static_cast<std::size_t>(当前巡逻点索引)];
    state = State::巡逻;
  } else {
    当前巡逻点索引 = -1;
    state = State::空闲;
    // The loading queue sorts by this time, so it is stamped at the moment the forklift becomes
    // available.
    idle_since = engine().time();
  }
}

void 叉车::去上货等待区() {
  if (state != State::空闲 || !chain::Stations::current() || chain::Stations::current()->叉车上货等待区列表_1.empty()) return;
  空();
  target = chain::Stations::current()->_叉车上货等待区拐点;
  state = State::去排队等待点;
}

void 叉车::空() {
  set_shown(空状态, true);
  set_shown(满状态, false);
}

void 叉车::满() {
  set_shown(空状态, false);
  set_shown(满状态, true);
}

void 叉车::移动(std::string_view 动画名, int 停止距离, State 到目标后的状态) {
  // The player's forklift speed scales this forklift's own: 1.5 with the default 5 gives 7.5.
  chain::move_agent(*this, 动画名, 停止距离, GameGlobal::当前角色().叉车移动速度() * 移动速度,
                    到目标后的状态, "等待");
}
