/*
 * Runs the main screen's life from creation to its end. At creation it publishes itself through
 * Ptr() and installs the hooks by which the world reports sales, offline earnings and tapped
 * areas. The first frame looks up the components of the main view, wires the buttons and binds the
 * panels, and from then on each frame handles input and updates the boosts and the presentation.
 * Many methods only forward to a panel, so that they can be reached on this component. Several of
 * the others test a pointer first, because it stays null until the first frame has run.
 */
#include "ui/ui_game.hpp"

#include <algorithm>

#include "chain/factory/screen_hooks.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/ui_panel.hpp"
#include "player/game_global.hpp"
#include "scenery/area_hot_spot.hpp"
#include "ui/screen_names.hpp"
#include "ui/screen_numbers.hpp"
#include "world/game_init.hpp"

namespace ui = platform::ui;
using screen_names::find;
using screen_names::find_as;
using screen_names::named;
using screen_names::page;
namespace package = screen_names::package;

namespace {

// move_camera sets this size on each call, so a zoom made with set_orthographic_size lasts only
// until the next framing.
constexpr float kFramingOrthographicSize = 1200;

}  // namespace

// Registers the methods that are called by name, such as 显示离线收益, which on_first_frame repeats
// through its string. A renamed method needs the string here and the one at the caller changed
// together.
void UI_Game::declare(platform::engine::Declaration<UI_Game>& d) {
  d.op<&UI_Game::刷新数据>("刷新数据");
  d.op<&UI_Game::返回主界面>("返回主界面");
  d.op<&UI_Game::关闭引导>("关闭引导");
  d.op<&UI_Game::飘字提示>("飘字提示");
  d.op<&UI_Game::显示金币特效>("显示金币特效");
  d.op<&UI_Game::点击类型>("点击类型");
  d.op<&UI_Game::科技升级>("科技升级");
  d.op<&UI_Game::区域2升级结束>("区域2升级结束");
  d.op<&UI_Game::区域3升级结束>("区域3升级结束");
  d.op<&UI_Game::区域4升级结束>("区域4升级结束");
  d.op<&UI_Game::牛奶厂建筑结束>("牛奶厂建筑结束");
  // 显示解锁界面 has two overloads; the cast picks the one that takes an index.
  d.op<static_cast<void (UI_Game::*)(std::int32_t)>(&UI_Game::显示解锁界面)>("显示解锁界面");
  d.op<&UI_Game::采集加速显示按钮显示>("采集加速显示按钮显示");
  d.op<&UI_Game::叉车加速显示按钮显示>("叉车加速显示按钮显示");
  d.op<&UI_Game::货车加速显示按钮显示>("货车加速显示按钮显示");
  d.op<&UI_Game::视频激励显示按钮显示>("视频激励显示按钮显示");
  d.op<&UI_Game::投资显示按钮显示>("投资显示按钮显示");
  d.op<&UI_Game::升星>("升星");
  d.op<&UI_Game::显示离线收益>("显示离线收益");
  d.op<&UI_Game::收取离线收益>("收取离线收益");
  d.op<&UI_Game::主页任务显示>("主页任务显示");
}

UI_Game::~UI_Game() {
  // Only the instance that is still published clears the hooks. If a newer one has already taken
  // over Ptr(), its hooks stay in place when the older one goes.
  if (Ptr() == this) {
    Ptr() = nullptr;
    GameInit::collect_offline_earnings() = nullptr;
    chain::ScreenHooks::sold() = nullptr;
    功能区域::open_area_panel() = nullptr;
  }
}

void UI_Game::on_created() {
  Ptr() = this;
  星级列表.clear();
  星级列表_1.clear();
  星级列表_2.clear();
  // Each boost starts with its full time, since a timer counts from whatever its remaining time
  // holds.
  boosts.视频激励BUFF持续时间 = BoostPanel::kDoubleIncomeSeconds;
  boosts.工人加速BUFF持续时间 = BoostPanel::kSpeedBoostSeconds;
  boosts.叉车加速BUFF持续时间 = BoostPanel::kSpeedBoostSeconds;
  boosts.货车加速BUFF持续时间 = BoostPanel::kSpeedBoostSeconds;
  _区域名称.clear();
  _科技名.clear();
  // The three hooks capture nothing and ask Ptr() when they are called, so a call that comes
  // without a live screen does nothing.
  GameInit::collect_offline_earnings() = [](std::int32_t rate) {
    if (Ptr()) Ptr()->收取离线收益(rate);
  };
  chain::ScreenHooks::sold() = [](const chain::Sale& sale) {
    if (Ptr()) Ptr()->on_sale(sale);
  };
  功能区域::open_area_panel() = [](const std::string& 区域名称) {
    if (Ptr()) Ptr()->点击类型(区域名称);
  };
}

ui::Stage& UI_Game::stage() const {
  // Asked every frame; the engine's services are looked up by type.
  if (!stage_) stage_ = engine().service<ui::Stage>();
  return *stage_;
}

void UI_Game::on_first_frame() {
  auto* panel = object().get<ui::UIPanel>();
  // Without a main view the setup stops here and _mainView stays null, which makes on_frame return
  // at once and 飘字提示 drop its messages.
  if (!panel || !panel->root()) {
    engine().log().error("{}: UI_Game needs a UIPanel with the main view", object().path());
    return;
  }
  stage().set_design_resolution({750, 1624});
  _mainView = panel->root();
  stage().make_full_screen(*_mainView);
  UiComponent& view = *_mainView;

  种植区列表 = find_as<List>(view, named("种植区列表"));
  生产区列表 = find_as<List>(view, named("生产区列表"));
  管理区列表 = find_as<List>(view, named("管理区列表"));
  screens = screen_names::controller(view, named(package::screens));
  technology_page = screen_names::controller(view, named(package::technology_page));
  offered_boost = screen_names::controller(view, named(package::offered_boost));
  引导控制器 = screen_names::controller(view, named("引导"));
  // Page 0 is the state without the tutorial; 进入游戏 selects page 1 for a player who has not
  // finished it, and 关闭引导 returns to 0.
  引导控制器->set_selected(0);
  金币文本 = find_as<TextField>(view, named("金币文本"));
  金币文本背景 = find_as<Image>(view, named("金币文本背景"));
  科技名称 = find_as<TextField>(view, named("科技名称"));
  科技描述 = find_as<TextField>(view, named("科技描述"));
  科技描述2 = find_as<TextField>(view, named("科技描述2"));
  区域进度条 = find_as<ProgressBar>(view, named("区域进度条"));
  科技进度条 = find_as<ProgressBar>(view, named("科技进度条"));
  科技进度条等级 = find_as<TextField>(view, named("科技进度条等级"));
  生产图片 = find_as<Loader>(view, named("生产图片"));
  区域等级文本 = find_as<TextField>(view, named("区域等级文本"));
  科技满级图 = find(view, named("科技满级图"));
  科技满级图->set_visible(false);
  引导 = find(view, named(package::tutorial));
  金币特效 = find_as<MovieClip>(view, named("金币特效"));
  金币特效->set_play_settings(1, -1, 1, -1);
  // The burst hides itself when it has played through, so 显示金币特效 needs no timer to take it away.
  金币特效->on_play_end().set([this](ui::EventContext&) { 金币特效->set_visible(false); });
  金币特效->set_visible(false);
  区域升级按钮 = find_as<Button>(view, named("区域升级按钮"));
  区域升级按钮->on_click().set<&UI_Game::区域升级>(this);
  科技升级按钮 = find_as<Button>(view, named("科技升级按钮"));
  科技升级按钮->on_click().set<&UI_Game::科技升级>(this);
  科技未解锁图示 = find_as<Button>(view, named("科技升级未解锁按钮"));
  科技解锁按钮 = find_as<Button>(view, named("科技升级未解锁按钮带金币"));
  科技解锁按钮->on_click().set<&UI_Game::科技解锁>(this);
  tasks.bind(view);
  // Has to follow the lookup of 金币文本; before that the call would leave the display untouched.
  刷新数据();
  设置按钮 = find_as<Button>(view, named("设置按钮"));
  // Fills each row in order of stars, so star n is at index n - 1: the third star of 星级列表_1 is the
  // child "3星-1", at index 2. on_created emptied the rows, so each ends up with five entries.
  for (auto [row, suffix] : {std::pair{&星级列表, ""}, {&星级列表_1, "-1"}, {&星级列表_2, "-2"}})
    for (int star = 1; star <= 5; ++star)
      row->push_back(view.child_as<Image>(std::to_string(star) + "星" + suffix));
  星级进度条 = find_as<ProgressBar>(view, named("升星进度条"));
  星级进度条->set_max(GameGlobal::最大星级);
  星级进度条_1 = find_as<ProgressBar>(view, named("升星进度条-1"));
  星级进度条_1->set_max(GameGlobal::最大星级);
  升星();
  boosts.bind(view);
  offline.bind(view);
  find(view, named("点击进入游戏按钮"))->on_click().set<&UI_Game::进入游戏>(this);
  settings.bind(view);
  find(view, named("接受解锁按钮"))->on_click().set<&UI_Game::接受解锁>(this);

  // Runs by the name registered in declare, first after one second and then once a second.
  invoke_repeating("显示离线收益", 1, 1);
  auto* developer = find(view, named("GM弹出区域"));
  // The area is there in each run but shows only when the configuration turns developer mode on.
  developer->set_visible(engine().config().developer);
  developer->on_click().set([this](ui::EventContext&) { show_second_plot_reveal(); });
  bind_presentation(view);
  bind_language(view);
}

void UI_Game::on_frame() {
  if (!_mainView) return;
  开发快捷键();
  const UiComponent* target = stage().touch_target();
  // A touch counts as one on the screen only if its target has a name; with no target, or an
  // unnamed one, the flag is false.
  GameGlobal::是点ui() = target && !target->name().empty();
  boosts.update();
  update_presentation();
}

void UI_Game::显示离线收益() {
  offline.显示离线收益();
}

void UI_Game::收取离线收益(std::int32_t rate) {
  offline.收取离线收益(rate);
}

void UI_Game::采集加速显示按钮显示() {
  boosts.采集加速显示按钮显示();
}

void UI_Game::叉车加速显示按钮显示() {
  boosts.叉车加速显示按钮显示();
}

void UI_Game::货车加速显示按钮显示() {
  boosts.货车加速显示按钮显示();
}

void UI_Game::视频激励显示按钮显示() {
  boosts.视频激励显示按钮显示();
}

void UI_Game::投资显示按钮显示() {
  boosts.投资显示按钮显示();
}

void UI_Game::open_staff_page() {
  staff.open();
}

void UI_Game::主页任务显示() {
  tasks.主页任务显示();
}

void UI_Game::刷新数据() {
  if (金币文本) 金币文本->set_text(screen_numbers::coins(GameGlobal::当前角色().金币()));
}

void UI_Game::返回主界面() {
  if (screens) screens->set_selected(page(screen_names::Screen::hud));
}

void UI_Game::关闭引导() {
  if (引导控制器) 引导控制器->set_selected(0);
}

void UI_Game::飘字提示(std::string_view strInfo) {
  if (!_mainView) return;
  // The text is set before the transition plays, and there is just one text, so a new message
  // replaces the one still showing.
  find(*_mainView, named("文字动效文本"))->set_text(std::string(strInfo));
  screen_names::transition(*_mainView, named("文字动效"))->play();
}

// Every money reward (a task, the offline earnings, the investment) shows this burst.
void UI_Game::显示金币特效() {
  if (!金币特效) return;
  stage().play_sound("reward");
  // Made visible again before it plays, because the end of the previous burst hid it.
  金币特效->set_visible(true);
  金币特效->set_play_settings(1, -1, 1, -1);
  金币特效->set_playing(true);
}

// The music starts unless the player turned it off (in this run or an earlier one).
void UI_Game::进入游戏() {
  已经进入游戏 = true;
  if (GameInit::Ptr() && settings.music_on()) set_active(GameInit::Ptr()->背景音乐, true);
  if (!GameGlobal::当前角色().新手引导已完成) 引导控制器->set_selected(1);
}

void UI_Game::set_active(platform::engine::ObjectRef object, bool active) {
  if (object) object->set_active(active);
}

void UI_Game::set_orthographic_size(float size) {
  if (auto* camera = engine().main_camera()) camera->orthographic_size = size;
}

void UI_Game::move_camera(const glm::vec3& rig_position) {
  auto* camera = engine().main_camera();
  // The rig is the camera's parent. Without one there is nothing to move, so the call logs an
  // error and leaves the zoom alone too.
  if (!camera || !camera->object().parent()) {
    engine().log().error("UI_Game: the scene has no main camera on a camera rig");
    return;
  }
  // Moving the parent keeps the camera's own offset and tilt within the rig.
  camera->object().parent()->set_position(rig_position);
  camera->orthographic_size = kFramingOrthographicSize;
}

void UI_Game::press_item(List& list, int index) {
  Button* item = list.item_at(index);
  if (!item) return;
  // The second argument keeps fire_click from raising the click itself, so the listeners run once,
  // from the call below, and have finished when press_item returns.
  item->fire_click(true, false);
  item->on_click().call(item);
}
