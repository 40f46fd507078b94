#pragma once
// GameInit, the world owner: starts and ends a run (the UI strings, the player record, the
// tables, the task flags, the world refresh), stamps and saves the time of the player's
// presence every 5 seconds, and holds the scene's references to the world, which every other
// class reaches through Ptr.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/game_state.hpp"
#include "platform/engine/handles.hpp"

class GameInit : public platform::engine::Component {
 public:
  // What one running game keeps of these (platform/engine/game_state.hpp).
  struct PerGame {
    GameInit* Ptr = nullptr;
    std::function<void(std::int32_t rate)> collect_offline_earnings;
  };
  static PerGame& per_game() { return platform::engine::per_game<PerGame>(); }
  template <class T>
  using Ref = platform::engine::Ref<T>;
  template <class T>
  using RefList = std::vector<platform::engine::Ref<T>>;
  using ObjectRef = platform::engine::ObjectRef;
  using ObjectList = std::vector<platform::engine::ObjectRef>;

  static void declare(platform::engine::Declaration<GameInit>& d);
  // Calls v.field(name, member) for every scene reference, in declaration order: the scene
  // loader's declaration and the scene check walk the same list.
  template <class Visitor>
  static void visit_fields(Visitor& v);

  // The live instance: set as the first step of start-up; cleared only when the component
  // itself goes away, so that nothing reads a dead one.
  static GameInit*& Ptr() { return per_game().Ptr; }

  // Set by the main screen while it lives: collects the offline earnings not yet collected in
  // this run at the given rate (`UI_Game.收取离线收益`). Unset, the shutdown pays nothing.
  static std::function<void(std::int32_t rate)>& collect_offline_earnings() {
    return per_game().collect_offline_earnings;
  }

  ~GameInit() override;

  void on_created() override;
  void on_first_frame() override;
  void on_application_quit() override;
  void on_destroyed() override;

  // Stamps the record's time of presence with the current UTC time and saves it.
  void 保存离线时间();
  // Shows, hides and enables the world's objects to match the player's levels.
  void 刷新游戏数据();
  // The world reset: every worker, vehicle and station back to its starting state, and the
  // transient objects destroyed. Each station is reached through its operation "Init".
  void Init();
  // Copies the record's reached and rewarded task ids onto the task rows' flags.
  void 刷新任务列表();
  // The world of a new season: every station back to its start, the task flags those of the
  // record as it now is, and what is shown as its levels call for.
  void start_again();
  // Marks reached every task of that area and technology whose level the technology now has.
  void 刷新任务进度(std::string_view 区域名称, std::string_view 科技名称);

  RefList<Tree> 树列表_1;
  RefList<Tree> 树列表_2;
  RefList<Tree> 树列表_3;
  RefList<Tree> 树列表_4;
  // The idle harvesters' search of plots 1 and 2, and of plots 3 and 4.
  chain::TreeSearch near_trees, far_trees;
  RefList<采集交货等待区> 采集交货等待区列表_1;
  RefList<采集交货等待区> 采集交货等待区列表_2;
  RefList<叉车上货等待区> 叉车上货等待区列表_1;
  RefList<叉车上货等待区> 叉车上货等待区列表_2;
  RefList<叉车卸货等待区> 叉车卸货等待区列表_1;
  RefList<叉车卸货等待区> 叉车卸货等待区列表_2;
  ObjectList 叉车送货路上列表;
  ObjectList 叉车巡逻点列表_1;
  ObjectList 叉车巡逻点列表_2;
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
  ObjectList _奶罐车送奶路径;
  ObjectList _奶罐返回路径;
  ObjectRef _奶罐车装奶朝向;
  Ref<奶场> _牛奶厂;
  ObjectRef _牛奶厂位置;
  Ref<叉车卸货点> _叉车卸货点;
  Ref<货车交付点> _货车交付点;
  Ref<堆放采集点> _堆放采集点;
  Ref<堆放点上货工> _堆放点上货工;
  Ref<晾晒卸货点> _晾晒工人卸货点;
  Ref<晾晒工> _晾晒工;
  Ref<上架工> _上架工;
  ObjectRef _晾晒工人等候点;
  ObjectRef _晾晒工人搬货点;
  ObjectRef _上架工人等候点;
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
  std::string 开界面音效;
  std::string 关界面音效;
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

 private:
  void install_ui_strings();
  // Before the tables: a new player's record, or the stored text to settle.
  void load_record();
  // Once the tables are loaded: the stored record checked and made current, or a new one.
  void settle_record();
  void settle_career();
  void keep_before_repair(std::string_view key, std::string_view what, const std::string& stored,
                          const std::vector<std::string>& repairs);
  // The version of the tables the stored record was last brought up to, kept beside it.
  std::int32_t stored_tables_version();
  void note_tables_version();
  void shut_down();

  // Some copy held a record; the newest usable one, when any.
  bool record_found_ = false;
  std::optional<std::string> stored_record_;
  // The quit and the destruction after it both save; the log tells of the exit save once.
  bool exit_save_logged_ = false;
};

template <class Visitor>
void GameInit::visit_fields(Visitor& v) {
  v.field("树列表_1", &GameInit::树列表_1);
  v.field("树列表_2", &GameInit::树列表_2);
  v.field("树列表_3", &GameInit::树列表_3);
  v.field("树列表_4", &GameInit::树列表_4);
  v.field("采集交货等待区列表_1", &GameInit::采集交货等待区列表_1);
  v.field("采集交货等待区列表_2", &GameInit::采集交货等待区列表_2);
  v.field("叉车上货等待区列表_1", &GameInit::叉车上货等待区列表_1);
  v.field("叉车上货等待区列表_2", &GameInit::叉车上货等待区列表_2);
  v.field("叉车卸货等待区列表_1", &GameInit::叉车卸货等待区列表_1);
  v.field("叉车卸货等待区列表_2", &GameInit::叉车卸货等待区列表_2);
  v.field("叉车送货路上列表", &GameInit::叉车送货路上列表);
  v.field("叉车巡逻点列表_1", &GameInit::叉车巡逻点列表_1);
  v.field("叉车巡逻点列表_2", &GameInit::叉车巡逻点列表_2);
  v.field("采树工列表", &GameInit::采树工列表);
  v.field("叉车列表", &GameInit::叉车列表);
  v.field("货车列表", &GameInit::货车列表);
  v.field("生产线列表", &GameInit::生产线列表);
  v.field("生产线锁列表", &GameInit::生产线锁列表);
  v.field("货车装货点列表", &GameInit::货车装货点列表);
  v.field("货车装货等待区列表", &GameInit::货车装货等待区列表);
  v.field("货车巡逻点列表", &GameInit::货车巡逻点列表);
  v.field("货车交付等待区列表", &GameInit::货车交付等待区列表);
  v.field("货车装货路径", &GameInit::货车装货路径);
  v.field("货车交付路径", &GameInit::货车交付路径);
  v.field("货车交付点路径", &GameInit::货车交付点路径);
  v.field("货车交付完成路径", &GameInit::货车交付完成路径);
  v.field("_奶罐车送奶路径", &GameInit::_奶罐车送奶路径);
  v.field("_奶罐返回路径", &GameInit::_奶罐返回路径);
  v.field("_奶罐车装奶朝向", &GameInit::_奶罐车装奶朝向);
  v.field("_牛奶厂", &GameInit::_牛奶厂);
  v.field("_牛奶厂位置", &GameInit::_牛奶厂位置);
  v.field("_叉车卸货点", &GameInit::_叉车卸货点);
  v.field("_货车交付点", &GameInit::_货车交付点);
  v.field("_堆放采集点", &GameInit::_堆放采集点);
  v.field("_堆放点上货工", &GameInit::_堆放点上货工);
  v.field("_晾晒工人卸货点", &GameInit::_晾晒工人卸货点);
  v.field("_晾晒工", &GameInit::_晾晒工);
  v.field("_上架工", &GameInit::_上架工);
  v.field("_晾晒工人等候点", &GameInit::_晾晒工人等候点);
  v.field("_晾晒工人搬货点", &GameInit::_晾晒工人搬货点);
  v.field("_上架工人等候点", &GameInit::_上架工人等候点);
  v.field("_货架", &GameInit::_货架);
  v.field("_叉车上货等待区拐点", &GameInit::_叉车上货等待区拐点);
  v.field("_叉车上货队列管理", &GameInit::_叉车上货队列管理);
  v.field("_货车装货队列管理", &GameInit::_货车装货队列管理);
  v.field("_货车装货点", &GameInit::_货车装货点);
  v.field("区域2树", &GameInit::区域2树);
  v.field("区域3树", &GameInit::区域3树);
  v.field("区域4树", &GameInit::区域4树);
  v.field("区域2升级特效", &GameInit::区域2升级特效);
  v.field("区域3升级特效", &GameInit::区域3升级特效);
  v.field("区域4升级特效", &GameInit::区域4升级特效);
  v.field("区域2锁", &GameInit::区域2锁);
  v.field("区域3锁", &GameInit::区域3锁);
  v.field("区域4锁", &GameInit::区域4锁);
  v.field("背景音乐", &GameInit::背景音乐);
  v.field("开界面音效", &GameInit::开界面音效);
  v.field("关界面音效", &GameInit::关界面音效);
  v.field("建筑锤子特效", &GameInit::建筑锤子特效);
  v.field("_牛奶厂锁", &GameInit::_牛奶厂锁);
  v.field("_晾晒搬运工人", &GameInit::_晾晒搬运工人);
  v.field("_机械臂", &GameInit::_机械臂);
  v.field("_电池组1", &GameInit::_电池组1);
  v.field("_电池组2", &GameInit::_电池组2);
  v.field("_电池组1加号", &GameInit::_电池组1加号);
  v.field("_电池组2加号", &GameInit::_电池组2加号);
  v.field("_牛奶生产线", &GameInit::_牛奶生产线);
  v.field("_牛奶生产线锁", &GameInit::_牛奶生产线锁);
  v.field("_搅拌机", &GameInit::_搅拌机);
  v.field("_搅拌机锁", &GameInit::_搅拌机锁);
  v.field("_办公室装饰", &GameInit::_办公室装饰);
  v.field("_前台装饰", &GameInit::_前台装饰);
  v.field("_巧克力店装饰", &GameInit::_巧克力店装饰);
  v.field("_办公室锁", &GameInit::_办公室锁);
  v.field("_前台锁", &GameInit::_前台锁);
  v.field("_巧克力店锁", &GameInit::_巧克力店锁);
  v.field("所有人物列表", &GameInit::所有人物列表);
  v.field("所有地面文字列表", &GameInit::所有地面文字列表);
  v.field("生产线机器人列表", &GameInit::生产线机器人列表);
  v.field("仓库巧克力堆放点列表", &GameInit::仓库巧克力堆放点列表);
  v.field("巧克力堆放点列表", &GameInit::巧克力堆放点列表);
  v.field("_仓库机器人", &GameInit::_仓库机器人);
  v.field("引导界面", &GameInit::引导界面);
}
