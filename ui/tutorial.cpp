#include "ui/tutorial.hpp"

#include "chain/factory/screen_hooks.hpp"
#include "chain/factory/truck_delivery_point.hpp"
#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "ui/ui_game.hpp"
#include "world/game_init.hpp"

void UI_引导::declare(platform::engine::Declaration<UI_引导>& d) {
  d.op<&UI_引导::下一步>("下一步");
  d.op<&UI_引导::动画结束>("动画结束");
  d.op<&UI_引导::引导结束>("引导结束");
}

UI_引导::~UI_引导() {
  if (Ptr != this) return;
  Ptr = nullptr;
  chain::ScreenHooks::demo_truck_finished = nullptr;
}

void UI_引导::on_created() {
  Ptr = this;
  chain::ScreenHooks::demo_truck_finished = [] {
    if (Ptr) Ptr->动画结束();
  };
}

template <auto Action>
void UI_引导::bind(const char* button, bool fresh) {
  _mainView->child(button)->on_click().set([this, fresh](platform::ui::EventContext&) {
    if (fresh) cancel_invokes();
    (this->*Action)();
  });
}

// Needs the main screen's first frame, which comes first on the same scene object.
void UI_引导::on_first_frame() {
  if (!UI_Game::Ptr || !UI_Game::Ptr->引导) {
    engine().log().error("{}: UI_引导 needs the main screen's tutorial component", object().path());
    return;
  }
  _mainView = UI_Game::Ptr->引导;
  c1 = _mainView->controller("c1");
  index = 0;
  c1->set_selected(0);
  bind<&UI_引导::第二步>("第二步", true);
  bind<&UI_引导::第三步>("第三步", false);
  bind<&UI_引导::第四步>("第四步", false);
  bind<&UI_引导::第五步>("第五步", true);
  bind<&UI_引导::第六步>("第六步", true);
  bind<&UI_引导::第七步>("第七步", true);
  bind<&UI_引导::第八步>("第八步", true);
  bind<&UI_引导::第九步>("第九步", true);
  bind<&UI_引导::第十步>("第十步", true);
  bind<&UI_引导::第十二步>("第十二步", false);
  bind<&UI_引导::第十三步>("第十三步", false);
  bind<&UI_引导::第十四步>("第十四步", false);
  bind<&UI_引导::引导结束>("结束按钮", false);
}

void UI_引导::on_frame() {
  if (GameGlobal::当前角色.新手引导已完成 && UI_Game::Ptr) UI_Game::Ptr->关闭引导();
}

void UI_引导::下一步() {
  index += 1;
  if (c1) c1->set_selected(index);
}

void UI_引导::动画结束() {
  if (c1) c1->set_selected(kEndPage);
  cancel_invokes();
}

void UI_引导::引导结束() {
  GameGlobal::当前角色.新手引导已完成 = true;
  GameGlobal::Save();
  cancel_invokes();
  if (UI_Game::Ptr) UI_Game::Ptr->关闭引导();
}

void UI_引导::frame(const glm::vec3& rig_position) {
  UI_Game::Ptr->move_camera(rig_position);
}

void UI_引导::第二步() {
  frame(GameGlobal::摄像机种植区位置);
}
void UI_引导::第三步() {
  UI_Game::Ptr->点击类型("种植区");
}
void UI_引导::第四步() {
  UI_Game::Ptr->科技升级();
}
void UI_引导::第五步() {
  index = 5;
  UI_Game::Ptr->返回主界面();
}
void UI_引导::第六步() {
  index = 6;
  UI_Game::Ptr->返回主界面();
}
void UI_引导::第七步() {
  frame(GameGlobal::摄像机生产区位置);
}
void UI_引导::第八步() {
  UI_Game::Ptr->点击类型("生产区");
}
void UI_引导::第九步() {
  UI_Game& screen = *UI_Game::Ptr;
  UI_Game::press_item(*screen.生产区列表, 2);
  screen.科技升级();
}
void UI_引导::第十步() {
  frame(GameGlobal::摄像机管理区位置);
  index = 10;
  UI_Game::Ptr->返回主界面();
}
void UI_引导::第十二步() {
  UI_Game::Ptr->点击类型("管理区");
}
void UI_引导::第十三步() {
  UI_Game::Ptr->科技升级();
}
// The demonstration truck drives to the delivery point and calls 动画结束 at its end.
void UI_引导::第十四步() {
  UI_Game::Ptr->返回主界面();
  frame(GameGlobal::摄像机货车交付点位置);
  if (GameInit::Ptr && GameInit::Ptr->_货车交付点) GameInit::Ptr->_货车交付点->假动画();
}
