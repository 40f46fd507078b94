// The world refresh (what is shown for the player's levels) and the world reset (every station
// back to its start). The refresh writes only active flags; the reset changes none.

#include <algorithm>
#include <cmath>

#include "chain/factory/truck.hpp"
#include "chain/raw/forklift.hpp"
#include "chain/raw/harvester.hpp"
#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "world/game_init.hpp"

namespace {

using data::Tech;
using platform::engine::ObjectRef;

// Calls the operation "Init" of the component, shown or hidden; a class without it is skipped.
template <class T>
void call_init(platform::engine::Engine& engine, T* component) {
  static const platform::engine::OpName kInit("Init");
  if (component) engine.call(*component, kInit);
}

void set_active(const ObjectRef& object, bool active) {
  if (auto* o = object.get()) o->set_active(active);
}

template <class T>
void set_active(const platform::engine::Ref<T>& component, bool active) {
  set_active(component.object(), active);
}

// The first n objects of the list are shown, the rest hidden; an object listed twice follows
// its first place. n is a count of the technology values, truncated toward zero.
void show_first(const std::vector<ObjectRef>& list, float count) {
  const double n = std::trunc(static_cast<double>(count));
  for (const auto& object : list) {
    const auto first = std::find(list.begin(), list.end(), object) - list.begin();
    set_active(object, static_cast<double>(first) < n);
  }
}

// Shows the object of a list entry, when the list has one there.
void set_entry_active(const std::vector<ObjectRef>& list, std::size_t index, bool active) {
  if (index < list.size()) set_active(list[index], active);
}

// A section of the refresh between its two log lines.
template <class Work>
void section(platform::engine::Log& log, std::string_view before, std::string_view after,
             Work&& work) {
  log.info("{}", before);
  work();
  log.info("{}", after);
}

template <class Work>
void section(platform::engine::Log& log, std::string_view line, Work&& work) {
  section(log, line, line, std::forward<Work>(work));
}

}  // namespace

void GameInit::刷新游戏数据() {
  auto& log = engine().log();
  const PlayerData& record = GameGlobal::当前角色();
  const auto level = [&](Tech tech) { return record.科技数据.level(tech); };

  section(log, "加载采树工 1", "加载采树工 2", [&] { show_first(采树工列表, record.人工数量()); });
  section(log, "加载叉车 1", [&] { show_first(叉车列表, record.叉车数量()); });
  section(log, "加载货车 1", [&] { show_first(货车列表, record.货车数量()); });
  section(log, "生产线", [&] {
    for (const auto& line : 生产线列表) set_active(line, false);
    if (record.生产线2()) set_entry_active(生产线列表, 0, true);
    if (record.生产线3()) set_entry_active(生产线列表, 1, true);
    set_entry_active(生产线锁列表, 0, !record.生产线2());
    set_entry_active(生产线锁列表, 1, !record.生产线3());
  });
  section(log, "奶场", [&] {
    const auto management = level(Tech::管理区);
    set_active(_牛奶厂锁, management < 2);
    set_active(_牛奶厂, management > 1);
    call_init(engine(), _牛奶厂.get());
  });
  section(log, "晾晒场", [&] {
    const auto batteries = record.晾晒场电池组等级;
    set_active(_电池组1, batteries > 0);
    set_active(_电池组2, batteries > 1);
    set_active(_电池组1加号, batteries <= 0);
    set_active(_电池组2加号, batteries < 2);
    set_active(_晾晒搬运工人, batteries < 2);
  });
  section(log, "牛奶生产线", [&] {
    set_active(_牛奶生产线, record.牛奶生产线());
    set_active(_牛奶生产线锁, !record.牛奶生产线());
  });
  section(log, "搅拌机", [&] {
    set_active(_搅拌机, record.搅拌机());
    set_active(_搅拌机锁, !record.搅拌机());
  });
  const auto planting = level(Tech::种植区);
  section(log, "种植区地块2", [&] {
    set_active(区域2树, planting > 1);
    set_active(区域2锁, planting < 2);
  });
  section(log, "种植区地块3", [&] {
    set_active(区域3树, planting > 2);
    set_active(区域3锁, planting < 3);
  });
  section(log, "种植区地块4", [&] {
    set_active(区域4树, planting > 3);
    set_active(区域4锁, planting < 4);
  });
  section(log, "办公室装饰", [&] {
    set_active(_办公室装饰, record.办公室装饰等级 > 0);
    set_active(_办公室锁, record.办公室装饰等级 <= 0);
  });
  section(log, "前台装饰", [&] {
    set_active(_前台装饰, record.前台装饰等级 > 0);
    set_active(_前台锁, record.前台装饰等级 <= 0);
  });
  section(log, "巧克力店装饰", [&] {
    set_active(_巧克力店装饰, record.巧克力店装饰等级 > 0);
    set_active(_巧克力店锁, record.巧克力店装饰等级 <= 0);
  });
}

namespace {

template <class T>
void reset_all(platform::engine::Engine& engine,
               const std::vector<platform::engine::Ref<T>>& list) {
  for (const auto& ref : list) call_init(engine, ref.get());
}

// The reset of the component of class T on each object of the list.
template <class T>
void reset_carriers(platform::engine::Engine& engine, const std::vector<ObjectRef>& objects) {
  for (const auto& object : objects) {
    if (auto* o = object.get()) call_init(engine, o->get<T>());
  }
}

}  // namespace

void GameInit::Init() {
  auto& e = engine();
  for (const auto* trees : {&树列表_1, &树列表_2, &树列表_3, &树列表_4}) reset_all(e, *trees);
  reset_carriers<采树工>(e, 采树工列表);
  reset_carriers<叉车>(e, 叉车列表);
  reset_carriers<货车>(e, 货车列表);
  reset_all(e, 生产线机器人列表);
  reset_all(e, 仓库巧克力堆放点列表);
  reset_all(e, 巧克力堆放点列表);
  call_init(e, _堆放采集点.get());
  call_init(e, _堆放点上货工.get());
  call_init(e, _叉车上货队列管理.get());
  call_init(e, _晾晒工人卸货点.get());
  call_init(e, _晾晒工.get());
  call_init(e, _叉车卸货点.get());
  call_init(e, _上架工.get());
  call_init(e, _货架.get());
  call_init(e, _晾晒搬运工人.get());
  call_init(e, _机械臂.get());
  call_init(e, _货车装货队列管理.get());
  call_init(e, _货车交付点.get());
  call_init(e, _货车装货点.get());
  call_init(e, _仓库机器人.get());
  for (const auto& object : GameGlobal::实例化物体()) {
    if (auto* o = object.get()) e.scene().destroy(*o);
  }
  GameGlobal::实例化物体().clear();
}
