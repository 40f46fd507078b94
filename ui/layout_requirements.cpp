#include "ui/layout_requirements.hpp"

#include <fmt/format.h>

#include "data/vocabulary.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/list.hpp"
#include "platform/ui/transition.hpp"

using platform::ui::Button;
using platform::ui::ButtonMode;
using platform::ui::Component;
using platform::ui::Kind;

namespace {

using N = LayoutNeed;

std::string_view describe(LayoutNeed need) {
  switch (need) {
    case N::any:
      return "a component";
    case N::text:
      return "a text field";
    case N::image:
      return "an image";
    case N::loader:
      return "a loader";
    case N::progress_bar:
      return "a progress bar";
    case N::list:
      return "a list";
    case N::button:
      return "a button";
    case N::toggle:
      return "a toggle button";
    case N::movie_clip:
      return "a movie clip";
    case N::controller:
      return "a controller";
    case N::transition:
      return "a transition";
  }
  return "?";
}

bool fits(const Component& c, LayoutNeed need) {
  switch (need) {
    case N::any:
      return true;
    case N::text:
      return c.kind() == Kind::text;
    case N::image:
      return c.kind() == Kind::image;
    case N::loader:
      return c.kind() == Kind::loader;
    case N::progress_bar:
      return c.kind() == Kind::progress_bar;
    case N::list:
      return c.kind() == Kind::list;
    case N::button:
      return c.kind() == Kind::button;
    case N::toggle: {
      const Button* b = c.as<Button>();
      return b && b->mode() == ButtonMode::toggle;
    }
    case N::movie_clip:
      return c.kind() == Kind::movie_clip;
    case N::controller:
    case N::transition:
      return false;
  }
  return false;
}

std::string place(std::string_view parent, std::string_view name) {
  return parent.empty() ? std::string(name) : fmt::format("{}/{}", parent, name);
}

// The component at a path of direct children, or nullptr.
const Component* at_path(const Component& root, std::string_view path) {
  const Component* c = &root;
  std::string_view rest = path;
  while (c && !rest.empty()) {
    auto slash = rest.find('/');
    c = c->child(rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return c;
}

void check(const Component& root, const LayoutRequirement& r, std::vector<std::string>& errors) {
  const Component* parent = at_path(root, r.parent);
  if (!parent) return;  // the parent's own row reports it
  std::string where = place(r.parent, r.name);
  if (r.need == N::controller) {
    const auto* c = parent->controller(r.name);
    if (!c)
      errors.push_back(fmt::format("UI package: controller \"{}\" is missing", where));
    else if (c->page_count() < r.min_pages)
      errors.push_back(fmt::format("UI package: controller \"{}\" has {} pages, needs {}", where,
                                   c->page_count(), r.min_pages));
    return;
  }
  if (r.need == N::transition) {
    if (!parent->transition(r.name))
      errors.push_back(fmt::format("UI package: transition \"{}\" is missing", where));
    return;
  }
  const Component* c = parent->child(r.name);
  if (!c)
    errors.push_back(
        fmt::format("UI package: \"{}\" is missing ({} is needed)", where, describe(r.need)));
  else if (!fits(*c, r.need))
    errors.push_back(fmt::format("UI package: \"{}\" is of kind \"{}\"; {} is needed", where,
                                 to_string(c->kind()), describe(r.need)));
}

}  // namespace

const std::vector<LayoutRequirement>& layout_requirements() {
  static const std::vector<LayoutRequirement> table = {
      {"种植区列表", N::list, ""},
      {"生产区列表", N::list, ""},
      {"管理区列表", N::list, ""},
      {"c2", N::controller, "", 10},
      {"c4", N::controller, "", 4},
      {"c5", N::controller, "", 1},
      {"引导", N::controller, "", 2},
      {"金币文本", N::text, ""},
      {"金币文本背景", N::image, ""},
      {"科技名称", N::text, ""},
      {"科技描述", N::text, ""},
      {"科技描述2", N::text, ""},
      {"区域进度条", N::progress_bar, ""},
      {"科技进度条", N::progress_bar, ""},
      {"科技进度条等级", N::text, ""},
      {"生产图片", N::loader, ""},
      {"区域等级文本", N::text, ""},
      {"科技满级图", N::any, ""},
      {"n520", N::any, ""},
      {"金币特效", N::movie_clip, ""},
      {"区域升级按钮", N::button, ""},
      {"科技升级按钮", N::button, ""},
      {"num", N::text, "科技升级按钮"},
      {"科技升级未解锁按钮", N::button, ""},
      {"科技升级未解锁按钮带金币", N::button, ""},
      {"num", N::text, "科技升级未解锁按钮带金币"},
      {"投资界面文本", N::text, ""},
      {"任务界面", N::any, ""},
      {"n4", N::text, "任务界面"},
      {"n5", N::text, "任务界面"},
      {"0", N::progress_bar, "任务界面"},
      {"n7", N::text, "任务界面"},
      {"完成", N::button, ""},
      {"未完成", N::button, ""},
      {"任务未完成", N::button, ""},
      {"任务文本", N::text, "任务未完成"},
      {"任务完成", N::button, ""},
      {"任务文本", N::text, "任务完成"},
      {"设置按钮", N::button, ""},
      {"视频激励显示按钮", N::button, ""},
      {"投资显示按钮", N::button, ""},
      {"采集加速显示按钮", N::button, ""},
      {"叉车加速显示按钮", N::button, ""},
      {"货车加速显示按钮", N::button, ""},
      {"1星", N::image, ""},
      {"2星", N::image, ""},
      {"3星", N::image, ""},
      {"4星", N::image, ""},
      {"5星", N::image, ""},
      {"1星-1", N::image, ""},
      {"2星-1", N::image, ""},
      {"3星-1", N::image, ""},
      {"4星-1", N::image, ""},
      {"5星-1", N::image, ""},
      {"1星-2", N::image, ""},
      {"2星-2", N::image, ""},
      {"3星-2", N::image, ""},
      {"4星-2", N::image, ""},
      {"5星-2", N::image, ""},
      {"升星进度条", N::progress_bar, ""},
      {"升星进度条-1", N::progress_bar, ""},
      {"计时背景1", N::image, ""},
      {"计时文本1", N::text, ""},
      {"计时背景2", N::image, ""},
      {"计时文本2", N::text, ""},
      {"计时背景3", N::image, ""},
      {"计时文本3", N::text, ""},
      {"计时背景4", N::image, ""},
      {"计时文本4", N::text, ""},
      {"离线收益关闭按钮", N::button, ""},
      {"点击进入游戏按钮", N::any, ""},
      {"设置列表", N::list, ""},
      {"音乐按钮", N::toggle, "设置列表"},
      {"音效按钮", N::toggle, "设置列表"},
      {"导出存档按钮", N::button, "设置列表"},
      {"导入存档按钮", N::button, "设置列表"},
      {"存档保管按钮", N::button, "设置列表"},
      {"转移码按钮", N::button, "设置列表"},
      {"语言按钮", N::button, "设置列表"},
      {"画质按钮", N::button, "设置列表"},
      {"接受解锁按钮", N::any, ""},
      {"视频激励按钮", N::any, ""},
      {"投资按钮", N::any, ""},
      {"采集加速按钮", N::any, ""},
      {"叉车加速按钮", N::any, ""},
      {"货车加速按钮", N::any, ""},
      {"离线收益提升按钮", N::any, ""},
      {"离线收益按钮", N::any, ""},
      {"员工标签按钮", N::any, ""},
      {"GM弹出区域", N::button, ""},
      // What the screen shows around the rules: income, cues, tabs, coins, pop-ups, texts.
      {"收入文本", N::text, ""},
      {"科技下一级描述", N::text, ""},
      {"满级文字", N::text, "科技满级图"},
      {"种植区标签", N::button, ""},
      {"生产区标签", N::button, ""},
      {"管理区标签", N::button, ""},
      {"种植区按钮", N::button, ""},
      {"生产区按钮", N::button, ""},
      {"管理区按钮", N::button, ""},
      {"飞金币1", N::image, ""},
      {"金币跳动", N::transition, ""},
      {"奖励", N::controller, "", 2},
      {"离线收益说明", N::text, ""},
      {"投资说明", N::text, ""},
      {"奖励面板", N::any, ""},
      {"奖励弹出", N::transition, "奖励面板"},
      {"奖励图标", N::loader, "奖励面板"},
      {"奖励标题", N::text, "奖励面板"},
      {"奖励描述", N::text, "奖励面板"},
      {"奖励确定按钮", N::button, "奖励面板"},

      // Looked up each time they are used.
      {"文字动效文本", N::text, ""},
      {"文字动效", N::transition, ""},
      {"解锁界面", N::any, ""},
      {"解锁描述", N::text, "解锁界面"},
      {"解锁标题", N::text, "解锁界面"},
      {"解锁金币", N::text, ""},
      {"离线收益金币", N::text, ""},
      // The tutorial, inside its component.
      {"c1", N::controller, "n520", 16},
      {"第二步", N::any, "n520"},
      {"第三步", N::any, "n520"},
      {"第四步", N::any, "n520"},
      {"第五步", N::any, "n520"},
      {"第六步", N::any, "n520"},
      {"第七步", N::any, "n520"},
      {"第八步", N::any, "n520"},
      {"第九步", N::any, "n520"},
      {"第十步", N::any, "n520"},
      {"第十二步", N::any, "n520"},
      {"第十三步", N::any, "n520"},
      {"第十四步", N::any, "n520"},
      {"结束按钮", N::any, "n520"},
      {"num", N::text, "n520/第四步"},
      {"num", N::text, "n520/第九步"},
      {"num", N::text, "n520/第十三步"},
      {"引导文字5", N::text, "n520"},
      {"引导文字10", N::text, "n520"},
      {"引导文字14", N::text, "n520"},
  };
  return table;
}

std::vector<std::string> check_layout(const platform::ui::Package& package) {
  std::vector<std::string> errors;
  auto main = package.instantiate(package.main_view(), nullptr);
  if (!main) {
    errors.push_back(fmt::format("UI package: no main view \"{}\"", package.main_view()));
    return errors;
  }
  for (const LayoutRequirement& r : layout_requirements()) check(*main->root, r, errors);

  for (data::Tech area : data::kAreas) {
    std::string list_name = fmt::format("{}列表", data::name(area));
    const auto* list = main->root->child_as<platform::ui::List>(list_name);
    if (!list) continue;  // its row reports it
    auto techs = data::techs_of(area);
    if (list->item_count() != static_cast<int>(techs.size()))
      errors.push_back(fmt::format("UI package: \"{}\" has {} items, needs {}", list_name,
                                   list->item_count(), techs.size()));
    for (int i = 0; i < static_cast<int>(techs.size()); ++i) {
      std::string_view tech = data::name(techs[i]);
      const Button* item = list->item_at(i);
      if (!item) {
        errors.push_back(fmt::format("UI package: \"{}\" needs the button \"{}\" at item {}",
                                     list_name, tech, i));
      } else if (item->name() != tech) {
        errors.push_back(fmt::format("UI package: item {} of \"{}\" is \"{}\", needs \"{}\"", i,
                                     list_name, item->name(), tech));
      } else if (const Component* level = item->child("等级文字");
                 !level || level->kind() != Kind::text) {
        errors.push_back(fmt::format("UI package: \"{}/{}/等级文字\" is missing ({} is needed)",
                                     list_name, tech, describe(N::text)));
      }
    }
  }

  auto tree = package.instantiate(tree_progress_view, nullptr);
  if (!tree)
    errors.push_back(fmt::format("UI package: no view \"{}\"", tree_progress_view));
  else if (tree->root->kind() != Kind::progress_bar)
    errors.push_back(
        fmt::format("UI package: the root of view \"{}\" is a \"{}\", a progress bar "
                    "is needed",
                    tree_progress_view, to_string(tree->root->kind())));
  return errors;
}
