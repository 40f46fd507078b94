#pragma once
// Every component, controller and transition of the UI package that the main screen and the
// tutorial look up by a fixed name: the name, the kind the code takes it as and where it sits.
// The code looks each one up through this table (`named` fails to compile for a name that is
// not in it) and the layout check verifies a package against the same rows, so a new name is
// one row here.

#include <array>
#include <string_view>

#include "platform/ui/component.hpp"
#include "platform/ui/controller.hpp"
#include "platform/ui/transition.hpp"

enum class LayoutNeed {
  any,  // any kind: the code only binds its click or shows and hides it
  text,
  image,
  loader,
  progress_bar,
  list,
  button,
  toggle,  // a button in toggle mode
  movie_clip,
  controller,  // a controller with at least min_pages pages
  transition,
};

// Where a name is looked up: the direct children from the main view to the component whose
// child it is; empty for a direct child of the main view.
struct ScreenPath {
  std::string_view first = {}, second = {};
  constexpr bool operator==(const ScreenPath&) const = default;
};

struct ScreenName {
  std::string_view name;
  LayoutNeed need;
  ScreenPath parent{};
  int min_pages = 0;
};

namespace screen_names {

using N = LayoutNeed;

// The package's names that say nothing, under what they are. The package keeps its names; the
// code says these, and these only.
namespace package {
// The main view's page (a `Screen`), the technology panel's (a `TechnologyPage`) and the speed
// boost that the boost dialog offers.
inline constexpr std::string_view screens = "c2";
inline constexpr std::string_view technology_page = "c4";
inline constexpr std::string_view offered_boost = "c5";
// The tutorial's component and, in it, its pages: the welcome, the steps, the end.
inline constexpr std::string_view tutorial = "n520";
inline constexpr std::string_view tutorial_pages = "c1";
// The task panel's texts and bar.
inline constexpr std::string_view task_area = "n4";
inline constexpr std::string_view task_description = "n5";
inline constexpr std::string_view task_progress = "0";
inline constexpr std::string_view task_reward = "n7";
// The price on a buy button.
inline constexpr std::string_view price = "num";
}  // namespace package

// The pages of `package::screens`.
enum class Screen : int {
  start = 0,
  hud = 1,
  offline_earnings = 2,
  task = 3,
  settings = 4,
  technology = 5,
  double_income = 6,
  speed_boost = 7,
  investment = 8,
  unlock = 9,
  new_season = 10,
};
// The pages of `package::technology_page`.
enum class TechnologyPage : int {
  none = 0,
  planting = 1,
  production = 2,
  management = 3,
  staff = 4
};

constexpr int page(Screen s) {
  return static_cast<int>(s);
}
constexpr int page(TechnologyPage p) {
  return static_cast<int>(p);
}

inline constexpr ScreenName kAll[] = {
    {"种植区列表", N::list},
    {"生产区列表", N::list},
    {"管理区列表", N::list},
    {package::screens, N::controller, {}, 11},
    {package::technology_page, N::controller, {}, 5},
    {package::offered_boost, N::controller, {}, 1},
    {"引导", N::controller, {}, 2},
    {"金币文本", N::text},
    {"金币文本背景", N::image},
    {"科技名称", N::text},
    {"科技描述", N::text},
    {"科技描述2", N::text},
    {"区域进度条", N::progress_bar},
    {"科技进度条", N::progress_bar},
    {"科技进度条等级", N::text},
    {"生产图片", N::loader},
    {"区域等级文本", N::text},
    {"科技满级图", N::any},
    {package::tutorial, N::any},
    {"金币特效", N::movie_clip},
    {"区域升级按钮", N::button},
    {"科技升级按钮", N::button},
    {package::price, N::text, {"科技升级按钮"}},
    {"科技升级未解锁按钮", N::button},
    {"科技升级未解锁按钮带金币", N::button},
    {package::price, N::text, {"科技升级未解锁按钮带金币"}},
    {"投资界面文本", N::text},
    {"任务界面", N::any},
    {package::task_area, N::text, {"任务界面"}},
    {package::task_description, N::text, {"任务界面"}},
    {package::task_progress, N::progress_bar, {"任务界面"}},
    {package::task_reward, N::text, {"任务界面"}},
    {"完成", N::button},
    {"未完成", N::button},
    {"任务未完成", N::button},
    {"任务文本", N::text, {"任务未完成"}},
    {"任务完成", N::button},
    {"任务文本", N::text, {"任务完成"}},
    {"设置按钮", N::button},
    {"视频激励显示按钮", N::button},
    {"投资显示按钮", N::button},
    {"采集加速显示按钮", N::button},
    {"叉车加速显示按钮", N::button},
    {"货车加速显示按钮", N::button},
    {"1星", N::image},
    {"2星", N::image},
    {"3星", N::image},
    {"4星", N::image},
    {"5星", N::image},
    {"1星-1", N::image},
    {"2星-1", N::image},
    {"3星-1", N::image},
    {"4星-1", N::image},
    {"5星-1", N::image},
    {"1星-2", N::image},
    {"2星-2", N::image},
    {"3星-2", N::image},
    {"4星-2", N::image},
    {"5星-2", N::image},
    {"升星进度条", N::progress_bar},
    {"升星进度条-1", N::progress_bar},
    {"计时背景1", N::image},
    {"计时文本1", N::text},
    {"计时背景2", N::image},
    {"计时文本2", N::text},
    {"计时背景3", N::image},
    {"计时文本3", N::text},
    {"计时背景4", N::image},
    {"计时文本4", N::text},
    {"离线收益关闭按钮", N::button},
    {"点击进入游戏按钮", N::any},
    {"设置列表", N::list},
    {"音乐按钮", N::toggle, {"设置列表"}},
    {"音效按钮", N::toggle, {"设置列表"}},
    {"导出存档按钮", N::button, {"设置列表"}},
    {"导入存档按钮", N::button, {"设置列表"}},
    {"存档保管按钮", N::button, {"设置列表"}},
    {"转移码按钮", N::button, {"设置列表"}},
    {"语言按钮", N::button, {"设置列表"}},
    {"画质按钮", N::button, {"设置列表"}},
    {"接受解锁按钮", N::any},
    {"视频激励按钮", N::any},
    {"投资按钮", N::any},
    {"采集加速按钮", N::any},
    {"叉车加速按钮", N::any},
    {"货车加速按钮", N::any},
    {"离线收益提升按钮", N::any},
    {"离线收益按钮", N::any},
    {"员工标签按钮", N::button},
    {"GM弹出区域", N::button},
    // What the screen shows around the rules: income, cues, tabs, coins, pop-ups, texts.
    {"收入文本", N::text},
    {"科技下一级描述", N::text},
    {"科技收益文本", N::text},
    {"星级加成文本", N::text},
    {"下一颗星文本", N::text},
    {"满级文字", N::text, {"科技满级图"}},
    {"种植区标签", N::button},
    {"生产区标签", N::button},
    {"管理区标签", N::button},
    {"种植区按钮", N::button},
    {"生产区按钮", N::button},
    {"管理区按钮", N::button},
    {"飞金币1", N::image},
    {"金币跳动", N::transition},
    {"奖励", N::controller, {}, 2},
    {"离线收益说明", N::text},
    {"投资说明", N::text},
    {"奖励面板", N::any},
    {"奖励弹出", N::transition, {"奖励面板"}},
    {"奖励图标", N::loader, {"奖励面板"}},
    {"奖励标题", N::text, {"奖励面板"}},
    {"奖励描述", N::text, {"奖励面板"}},
    {"奖励确定按钮", N::button, {"奖励面板"}},
    // The long game: the staff tab's badge, the season's badge, texts and panel.
    {"可购买", N::any, {"员工标签按钮"}},
    {"赛季按钮", N::button},
    {"可购买", N::any, {"赛季按钮"}},
    {"开始赛季文本", N::text},
    {"赛季界面", N::any},
    {"赛季名望文本", N::text, {"赛季界面"}},
    {"赛季加成文本", N::text, {"赛季界面"}},
    {"赛季说明", N::text, {"赛季界面"}},
    {"开始新赛季按钮", N::button},
    // Looked up each time they are used.
    {"文字动效文本", N::text},
    {"文字动效", N::transition},
    {"解锁界面", N::any},
    {"解锁描述", N::text, {"解锁界面"}},
    {"解锁标题", N::text, {"解锁界面"}},
    {"解锁金币", N::text},
    {"离线收益金币", N::text},
    // The tutorial, inside its component.
    {package::tutorial_pages, N::controller, {package::tutorial}, 16},
    {"第二步", N::any, {package::tutorial}},
    {"第三步", N::any, {package::tutorial}},
    {"第四步", N::any, {package::tutorial}},
    {"第五步", N::any, {package::tutorial}},
    {"第六步", N::any, {package::tutorial}},
    {"第七步", N::any, {package::tutorial}},
    {"第八步", N::any, {package::tutorial}},
    {"第九步", N::any, {package::tutorial}},
    {"第十步", N::any, {package::tutorial}},
    {"第十一步", N::any, {package::tutorial}},
    {"第十二步", N::any, {package::tutorial}},
    {"引导圈", N::any, {package::tutorial}},
    {"第十三步", N::any, {package::tutorial}},
    {"第十四步", N::any, {package::tutorial}},
    {"结束按钮", N::any, {package::tutorial}},
    {package::price, N::text, {package::tutorial, "第四步"}},
    {package::price, N::text, {package::tutorial, "第九步"}},
    {package::price, N::text, {package::tutorial, "第十三步"}},
    {"引导文字5", N::text, {package::tutorial}},
    {"引导文字10", N::text, {package::tutorial}},
    {"引导文字14", N::text, {package::tutorial}},
};

// The parts of each manager's card on the staff page: the card is named by the manager, its
// hire button by the manager and the suffix.
namespace staff_card {
inline constexpr ScreenName level{"等级", N::text};
inline constexpr ScreenName effect{"效果", N::text};
inline constexpr ScreenName top{"满级文字", N::any};
inline constexpr ScreenName badge{"可购买", N::any};
inline constexpr std::array parts = {&level, &effect, &top, &badge};
inline constexpr std::string_view hire_suffix = "雇佣按钮";
inline constexpr ScreenName hire_price{package::price, N::text};  // inside the hire button
}  // namespace staff_card

// The row of a name, at compile time: a name that is not in the table stops the build.
consteval const ScreenName& named(std::string_view name, ScreenPath parent = {}) {
  for (const ScreenName& row : kAll)
    if (row.name == name && row.parent == parent) return row;
  throw "a name the screen looks up is missing from screen_names::kAll";
}

// The component a path of direct children leads to from `root`, or nullptr.
platform::ui::Component* at_path(const platform::ui::Component& root, const ScreenPath& path);

// A row's component in the main view, or nullptr.
platform::ui::Component* find(const platform::ui::Component& view, const ScreenName& row);
template <class T>
T* find_as(const platform::ui::Component& view, const ScreenName& row) {
  platform::ui::Component* c = find(view, row);
  return c ? c->as<T>() : nullptr;
}
platform::ui::Controller* controller(const platform::ui::Component& view, const ScreenName& row);
platform::ui::Transition* transition(const platform::ui::Component& view, const ScreenName& row);

}  // namespace screen_names
