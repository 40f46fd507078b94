/*
 * Gathers the scene's stations, paths, places and decorations in one struct, with one current
 * instance per running game. Stations and agents fetch the current pointer when they need a
 * neighbour and read the member they want, testing both for null. A visitor template lists the
 * scene-set members by name, so that code which loads or checks them needs no list of its own. The
 * two tree searches are the exception: they are working state and are not visited.
 */
#pragma once
// The scene's references to the world's stations, paths and places, which the world owner
// (GameInit) holds as the map sets them and the stations reach through Stations::current(): the
// chain's classes find each other here without knowing the world owner.

#include <string>
#include <vector>

#include "chain/factory/chocolate_pile.hpp"
#include "chain/factory/line_robot.hpp"
#include "chain/factory/shelf.hpp"
#include "chain/factory/shelf_worker.hpp"
#include "chain/factory/truck_delivery_place.hpp"
#include "chain/factory/truck_delivery_point.hpp"
#include "chain/factory/truck_loading_place.hpp"
#include "chain/factory/truck_loading_point.hpp"
#include "chain/factory/truck_loading_queue.hpp"
#include "chain/factory/warehouse_pile.hpp"
#include "chain/factory/warehouse_robot.hpp"
#include "chain/raw/collection_pile.hpp"
#include "chain/raw/drying_carrier.hpp"
#include "chain/raw/drying_unloading_point.hpp"
#include "chain/raw/drying_worker.hpp"
#include "chain/raw/forklift_loading_place.hpp"
#include "chain/raw/forklift_loading_queue.hpp"
#include "chain/raw/forklift_unloading_place.hpp"
#include "chain/raw/forklift_unloading_point.hpp"
#include "chain/raw/harvest_handover_place.hpp"
#include "chain/raw/milk_farm.hpp"
#include "chain/raw/pile_loader.hpp"
#include "chain/raw/robot_arm.hpp"
#include "chain/raw/tree.hpp"
#include "chain/raw/tree_search.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/game_state.hpp"
#include "platform/engine/handles.hpp"

namespace chain {

// A new scene reference needs two entries, the member here and its line in visit_fields at the
// same position. A member without that line compiles but is not seen by any visitor.
struct Stations {
  // Ref leads straight to a component of type T, while ObjectRef leads to the scene object, from
  // which a component must still be fetched with get<T>(). Either may yield null, so users test
  // the result of get().
  template <class T>
  using Ref = platform::engine::Ref<T>;
  template <class T>
  using RefList = std::vector<platform::engine::Ref<T>>;
  using ObjectRef = platform::engine::ObjectRef;
  using ObjectList = std::vector<platform::engine::ObjectRef>;

  // The running game's, set by the world owner while it lives (platform/engine/game_state.hpp).
  struct PerGame {
    // Null while no world owner has set it. The tanker, the pile loader and the robot arm test it
    // before use and skip the work that needs it.
    Stations* current = nullptr;
  };
  // Returns the pointer itself by reference, so the same call serves to read it and to set or
  // clear it. The slot belongs to the running game, so two games do not see each other's stations.
  static Stations*& current() { return platform::engine::per_game<PerGame>().current; }

  // Calls v.field(name, member) for every scene reference, in declaration order: the scene
  // loader's declaration and the scene check walk the same list.
  template <class Visitor>
  static void visit_fields(Visitor& v);

  // The order within a list matters: a search takes the first tree that is active and harvestable,
  // so trees placed early are harvested first.
  RefList<Tree> 树列表_1;
  RefList<Tree> 树列表_2;
  RefList<Tree> 树列表_3;
  RefList<Tree> 树列表_4;
  // The idle harvesters' search of plots 1 and 2, and of plots 3 and 4.
  chain::TreeSearch near_trees, far_trees;
  RefList<采集交货等待区> 采集交货等待区列表_1;
  RefList<采集交货等待区> 采集交货等待区列表_2;
  // Index 0 is the front of the queue, where the pile loader serves; a forklift standing further
  // back gets nothing from it until it has moved up.
  RefList<叉车上货等待区> 叉车上货等待区列表_1;
  RefList<叉车上货等待区> 叉车上货等待区列表_2;
  RefList<叉车卸货等待区> 叉车卸货等待区列表_1;
  RefList<叉车卸货等待区> 叉车卸货等待区列表_2;
  ObjectList 叉车送货路上列表;
  ObjectList 叉车巡逻点列表_1;
  ObjectList 叉车巡逻点列表_2;
  // Agents are held here as plain scene objects, so reading a harvester's state takes a component
  // lookup on the entry.
  ObjectList 采树工列表;
  ObjectList 叉车列表;
  ObjectList 货车列表;
  ObjectList 生产线列表;
  ObjectList 生产线锁列表;
  RefList<货车装货点> 货车装货点列表;
  RefList<货车装货等待区> 货车装货等待区列表;
  ObjectList 货车巡逻点列表;
  RefList<货车交付等待区> 货车交付等待区列表;
  ObjectList 货车装货路径;
  ObjectList 货车交付路径;
  ObjectList 货车交付点路径;
  ObjectList 货车交付完成路径;
  // The tanker copies these points into its own list at the start of the delivery leg and drives
  // them in list order. With three points, indexes 0 and 1 are passed on the way and index 2 ends
  // the leg. Changing the list during a leg has no effect until the next one.
  ObjectList _奶罐车送奶路径;
  // Driven in the same way on the way back; its last point is where the tanker rests before the
  // next delivery.
  ObjectList _奶罐返回路径;
  ObjectRef _奶罐车装奶朝向;
  Ref<奶场> _牛奶厂;
  ObjectRef _牛奶厂位置;
  Ref<叉车卸货点> _叉车卸货点;
  Ref<货车交付点> _货车交付点;
  // The pile loader takes its units from this pile's 累积次数, one for each load. Without the pile it
  // treats the stock as empty and stays idle.
  Ref<堆放采集点> _堆放采集点;
  Ref<堆放点上货工> _堆放点上货工;
  Ref<晾晒卸货点> _晾晒工人卸货点;
  Ref<晾晒工> _晾晒工;
  Ref<上架工> _上架工;
  ObjectRef _晾晒工人等候点;
  ObjectRef _晾晒工人搬货点;
  ObjectRef _上架工人等候点;
  // Its _货物数量 is the stock the robot arm draws on, one box per transfer; an unset shelf leaves the
  // arm idle.
  Ref<货架> _货架;
  ObjectRef _叉车上货等待区拐点;
  Ref<叉车上货队列管理> _叉车上货队列管理;
  Ref<货车装货队列管理> _货车装货队列管理;
  Ref<货车装货点> _货车装货点;
  ObjectRef 区域2树;
  ObjectRef 区域3树;
  ObjectRef 区域4树;
  ObjectRef 区域2升级特效;
  ObjectRef 区域3升级特效;
  ObjectRef 区域4升级特效;
  ObjectRef 区域2锁;
  ObjectRef 区域3锁;
  ObjectRef 区域4锁;
  ObjectRef 背景音乐;
  // The two sounds are held as strings and not as references, so a visitor has to accept
  // std::string members too.
  std::string 开界面音效;
  std::string 关界面音效;
  // The only template reference among the members; a visitor needs a case for this type as well.
  platform::engine::TemplateRef 建筑锤子特效;
  ObjectRef _牛奶厂锁;
  Ref<晾晒搬运工人> _晾晒搬运工人;
  Ref<机械臂> _机械臂;
  ObjectRef _电池组1;
  ObjectRef _电池组2;
  ObjectRef _电池组1加号;
  ObjectRef _电池组2加号;
  ObjectRef _牛奶生产线;
  ObjectRef _牛奶生产线锁;
  ObjectRef _搅拌机;
  ObjectRef _搅拌机锁;
  ObjectRef _办公室装饰;
  ObjectRef _前台装饰;
  ObjectRef _巧克力店装饰;
  ObjectRef _办公室锁;
  ObjectRef _前台锁;
  ObjectRef _巧克力店锁;
  ObjectList 所有人物列表;
  ObjectList 所有地面文字列表;
  RefList<生产线机器人> 生产线机器人列表;
  RefList<仓库巧克力堆放点> 仓库巧克力堆放点列表;
  RefList<巧克力堆放点> 巧克力堆放点列表;
  Ref<仓库机器人> _仓库机器人;
  ObjectRef 引导界面;
};

// Hands over pointers to members, not values, so no Stations instance is needed to walk the list;
// a visitor that wants a value applies the pointer to an instance of its own. Its field function
// must accept each member type used: typed references, object references, lists of both, strings
// and the template reference. The body stays in the header so that it can be instantiated for any
// visitor.
template <class Visitor>
void Stations::visit_fields(Visitor& v) {
  // The compiler does not check the string against the member beside it, so a renamed member or a
  // copied line needs both halves looked at.
  v.field("树列表_1", &Stations::树列表_1);
  v.field("树列表_2", &Stations::树列表_2);
  v.field("树列表_3", &Stations::树列表_3);
  v.field("树列表_4", &Stations::树列表_4);
  v.field("采集交货等待区列表_1", &Stations::采集交货等待区列表_1);
  v.field("采集交货等待区列表_2", &Stations::采集交货等待区列表_2);
  v.field("叉车上货等待区列表_1", &Stations::叉车上货等待区列表_1);
  v.field("叉车上货等待区列表_2", &Stations::叉车上货等待区列表_2);
  v.field("叉车卸货等待区列表_1", &Stations::叉车卸货等待区列表_1);
  v.field("叉车卸货等待区列表_2", &Stations::叉车卸货等待区列表_2);
  v.field("叉车送货路上列表", &Stations::叉车送货路上列表);
  v.field("叉车巡逻点列表_1", &Stations::叉车巡逻点列表_1);
  v.field("叉车巡逻点列表_2", &Stations::叉车巡逻点列表_2);
  v.field("采树工列表", &Stations::采树工列表);
  v.field("叉车列表", &Stations::叉车列表);
  v.field("货车列表", &Stations::货车列表);
  v.field("生产线列表", &Stations::生产线列表);
  v.field("生产线锁列表", &Stations::生产线锁列表);
  v.field("货车装货点列表", &Stations::货车装货点列表);
  v.field("货车装货等待区列表", &Stations::货车装货等待区列表);
  v.field("货车巡逻点列表", &Stations::货车巡逻点列表);
  v.field("货车交付等待区列表", &Stations::货车交付等待区列表);
  v.field("货车装货路径", &Stations::货车装货路径);
  v.field("货车交付路径", &Stations::货车交付路径);
  v.field("货车交付点路径", &Stations::货车交付点路径);
  v.field("货车交付完成路径", &Stations::货车交付完成路径);
  v.field("_奶罐车送奶路径", &Stations::_奶罐车送奶路径);
  v.field("_奶罐返回路径", &Stations::_奶罐返回路径);
  v.field("_奶罐车装奶朝向", &Stations::_奶罐车装奶朝向);
  v.field("_牛奶厂", &Stations::_牛奶厂);
  v.field("_牛奶厂位置", &Stations::_牛奶厂位置);
  v.field("_叉车卸货点", &Stations::_叉车卸货点);
  v.field("_货车交付点", &Stations::_货车交付点);
  v.field("_堆放采集点", &Stations::_堆放采集点);
  v.field("_堆放点上货工", &Stations::_堆放点上货工);
  v.field("_晾晒工人卸货点", &Stations::_晾晒工人卸货点);
  v.field("_晾晒工", &Stations::_晾晒工);
  v.field("_上架工", &Stations::_上架工);
  v.field("_晾晒工人等候点", &Stations::_晾晒工人等候点);
  v.field("_晾晒工人搬货点", &Stations::_晾晒工人搬货点);
  v.field("_上架工人等候点", &Stations::_上架工人等候点);
  v.field("_货架", &Stations::_货架);
  v.field("_叉车上货等待区拐点", &Stations::_叉车上货等待区拐点);
  v.field("_叉车上货队列管理", &Stations::_叉车上货队列管理);
  v.field("_货车装货队列管理", &Stations::_货车装货队列管理);
  v.field("_货车装货点", &Stations::_货车装货点);
  v.field("区域2树", &Stations::区域2树);
  v.field("区域3树", &Stations::区域3树);
  v.field("区域4树", &Stations::区域4树);
  v.field("区域2升级特效", &Stations::区域2升级特效);
  v.field("区域3升级特效", &Stations::区域3升级特效);
  v.field("区域4升级特效", &Stations::区域4升级特效);
  v.field("区域2锁", &Stations::区域2锁);
  v.field("区域3锁", &Stations::区域3锁);
  v.field("区域4锁", &Stations::区域4锁);
  v.field("背景音乐", &Stations::背景音乐);
  // From here the member type changes to std::string for two entries, then to a template
  // reference, before the object and component references resume.
  v.field("开界面音效", &Stations::开界面音效);
  v.field("关界面音效", &Stations::关界面音效);
  v.field("建筑锤子特效", &Stations::建筑锤子特效);
  v.field("_牛奶厂锁", &Stations::_牛奶厂锁);
  v.field("_晾晒搬运工人", &Stations::_晾晒搬运工人);
  v.field("_机械臂", &Stations::_机械臂);
  v.field("_电池组1", &Stations::_电池组1);
  v.field("_电池组2", &Stations::_电池组2);
  v.field("_电池组1加号", &Stations::_电池组1加号);
  v.field("_电池组2加号", &Stations::_电池组2加号);
  v.field("_牛奶生产线", &Stations::_牛奶生产线);
  v.field("_牛奶生产线锁", &Stations::_牛奶生产线锁);
  v.field("_搅拌机", &Stations::_搅拌机);
  v.field("_搅拌机锁", &Stations::_搅拌机锁);
  v.field("_办公室装饰", &Stations::_办公室装饰);
  v.field("_前台装饰", &Stations::_前台装饰);
  v.field("_巧克力店装饰", &Stations::_巧克力店装饰);
  v.field("_办公室锁", &Stations::_办公室锁);
  v.field("_前台锁", &Stations::_前台锁);
  v.field("_巧克力店锁", &Stations::_巧克力店锁);
  v.field("所有人物列表", &Stations::所有人物列表);
  v.field("所有地面文字列表", &Stations::所有地面文字列表);
  v.field("生产线机器人列表", &Stations::生产线机器人列表);
  v.field("仓库巧克力堆放点列表", &Stations::仓库巧克力堆放点列表);
  v.field("巧克力堆放点列表", &Stations::巧克力堆放点列表);
  v.field("_仓库机器人", &Stations::_仓库机器人);
  v.field("引导界面", &Stations::引导界面);
}

}  // namespace chain
