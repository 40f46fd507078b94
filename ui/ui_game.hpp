#pragma once
// UI_Game, the main screen: the money display, the technology and unlock panels, the star
// rating and the switch into the tutorial, and the panels it is made of (the boosts, the offline
// earnings, the tasks, the staff page, the seasons, the settings, the reward pop-up, the hints;
// docs/screen.md). It lives on the scene object "UI_Game", whose UIPanel gives it the stage's
// main view; it and its panels look their components up and bind their handlers on its first
// frame.

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "data/staff_table.hpp"
#include "platform/engine/builtin_components.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/game_state.hpp"
#include "platform/engine/handles.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/list.hpp"
#include "platform/ui/movie_clip.hpp"
#include "platform/ui/picture.hpp"
#include "platform/ui/progress_bar.hpp"
#include "platform/ui/stage.hpp"
#include "platform/ui/text_field.hpp"
#include "player/money_rate.hpp"
#include "ui/affordability_cues.hpp"
#include "ui/boost_panel.hpp"
#include "ui/bottleneck_sign.hpp"
#include "ui/first_time_hints.hpp"
#include "ui/offline_earnings_panel.hpp"
#include "ui/reward_pop_up.hpp"
#include "ui/season_panel.hpp"
#include "ui/settings_panel.hpp"
#include "ui/staff_page.hpp"
#include "ui/task_panel.hpp"

class PlayerData;
class Tree;
class 生产定义;
namespace chain {
struct Sale;
}

class UI_Game : public platform::engine::Component {
 public:
  using UiComponent = platform::ui::Component;
  using Button = platform::ui::Button;
  using Controller = platform::ui::Controller;
  using Image = platform::ui::Image;
  using List = platform::ui::List;
  using Loader = platform::ui::Loader;
  using MovieClip = platform::ui::MovieClip;
  using ProgressBar = platform::ui::ProgressBar;
  using TextField = platform::ui::TextField;

  static void declare(platform::engine::Declaration<UI_Game>& d);

  // The live instance, set at creation.
  struct PerGame {
    UI_Game* Ptr = nullptr;
  };
  static UI_Game*& Ptr() { return platform::engine::per_game<PerGame>().Ptr; }

  // The two sound switches, kept in the preference store beside the record, each under its
  // own key ("on" or "off"), so the record's stored form stays as it is.
  static constexpr std::string_view kMusicKey = "settings.music";
  static constexpr std::string_view kSoundKey = "settings.sound";
  // How richly the window draws the factory, which it follows from the next frame: one of these
  // (Auto first, the default), stepped through by the settings panel's quality button and
  // titled by the strings "settings.quality.<choice>".
  static constexpr std::string_view kQualityKey = "settings.quality";
  static constexpr std::array<std::string_view, 4> kQualityChoices = {"auto", "high", "low",
                                                                       "battery"};

  ~UI_Game() override;
  void on_created() override;
  void on_first_frame() override;
  void on_frame() override;

  // The settings panel's switches.
  SettingsPanel settings{*this};

  // Shared operations.
  void 刷新数据();
  void 返回主界面();
  void 关闭引导();
  void 飘字提示(std::string_view strInfo);
  void 显示金币特效();

  // Technology panel and unlocks.
  void 点击类型(std::string_view 区域名称);
  void 选择科技按钮(platform::ui::EventContext& context);
  void 科技升级();
  void 科技解锁();
  void 区域升级();
  void 区域2升级结束();
  void 区域3升级结束();
  void 区域4升级结束();
  void 牛奶厂建筑结束();
  void 显示解锁界面(std::string_view title, std::string_view describe, std::string_view coin);
  void 显示解锁界面(std::int32_t index);

  // The boosts' side buttons, their timers and the investment.
  void 采集加速显示按钮显示();
  void 叉车加速显示按钮显示();
  void 货车加速显示按钮显示();
  void 视频激励显示按钮显示();
  void 投资显示按钮显示();
  BoostPanel boosts{*this};

  // Stars and offline earnings.
  void 星级初始化();
  void 升星();
  // The star count caught up with the star rules after a purchase, redrawn when it rose.
  bool award_stars();
  void 显示离线收益();
  void 收取离线收益(std::int32_t rate);
  OfflineEarningsPanel offline{*this};

  // Tasks.
  void 主页任务显示();
  TaskPanel tasks{*this};

  // The staff page of the technology panel and the managers' hires and levels.
  void open_staff_page();
  StaffPage staff{*this};
  // The seasons: the HUD's badge, the new season's panel and its start.
  SeasonPanel season{*this};

  // Frames a camera position: the camera rig (the main camera's parent) to it, the main
  // camera's orthographic size to 1200.
  void move_camera(const glm::vec3& rig_position);
  void set_orthographic_size(float size);
  // A list item pressed by code: its press effect without the click, then its listeners.
  static void press_item(List& list, int index);

  // What buying the selected technology's next level came to.
  enum class Purchase { bought, short_of_money, at_cap, nothing };
  // Buys the selected technology's next level as the upgrade button does, saying nothing: no
  // level above the cap of the area level, nothing without the money.
  Purchase buy_next_level();
  // What the selected technology's next level would add to the sales a minute now; none when
  // a player would not notice it.
  std::optional<double> selected_gain() const;

  // A text that reaches the screen in English (a table's, a lower layer's) in the language of
  // the screen: the strings file's phrase of its shape, else the English itself, logged once.
  std::string phrase(std::string_view english) const;
  // The English words for an id, whatever the screen speaks (the map's signs are English).
  std::string english_words(std::string_view id) const;
  const platform::ui::Strings& strings() const { return stage().strings(); }
  // The strings file's words for an id, the id itself when the file lacks it; with fields,
  // each "{name}" of the words filled in.
  std::string words(std::string_view id) const;
  template <class... Fields>
  std::string words(std::string_view id, const Fields&... fields) const {
    const std::string text = words(id);
    try {
      return fmt::format(fmt::runtime(text), fields...);
    } catch (const fmt::format_error&) {
      return text;
    }
  }

  // The middle of the map that the main HUD leaves free (between the task bar, the side
  // buttons and the bottom bar), in design pixels.
  static constexpr platform::ui::Vec2 kFreeMapCentre{314, 880};
  // The rig moved so that a point of the world shows at a point of the screen (design
  // pixels), at the framing size.
  void frame_point(const glm::vec3& world, platform::ui::Vec2 at);
  // The view the run began with.
  void show_start_view();
  // A short pop-up of a reward moment; one at a time, the next when it is closed.
  void show_reward(std::string icon, std::string title, std::string text);
  RewardPopUp rewards{*this};
  // The sign over the map's slowest station.
  const BottleneckSign& bottleneck_sign() const { return bottleneck_; }
  // The preference keys under which the first-time hints note that they were seen.
  static std::vector<std::string_view> first_time_hint_keys() { return FirstTimeHints::keys(); }
  FirstTimeHints hints{*this};
  // The price a map badge over an unlock spot answers to: what accept charges there; none once
  // it is all bought, or when the other spot of its pair stands for the group on sale.
  static std::optional<double> facility_price(std::int32_t index, const PlayerData& record);

  // What the screen's panels share.
  platform::ui::Stage& stage() const;
  // Shows or hides a scene object of the world; an absent one is left alone.
  static void set_active(platform::engine::ObjectRef object, bool active);
  // The star rating drawn again from none: a new season's stars are news again.
  void restart_star_rating();
  // Says so when the money is short.
  bool can_afford(double price);
  // The tab of an area chosen in the technology panel; none for "".
  void show_area_tab(std::string_view area);
  std::string time_away_text(double minutes) const;

  UiComponent* _mainView = nullptr;
  List* 种植区列表 = nullptr;
  List* 生产区列表 = nullptr;
  List* 管理区列表 = nullptr;
  Controller* screens = nullptr;          // which page of the screen shows
  Controller* technology_page = nullptr;  // which page of the technology panel
  Controller* offered_boost = nullptr;    // which speed boost its dialog offers
  Controller* 引导控制器 = nullptr;
  TextField* 金币文本 = nullptr;
  Image* 金币文本背景 = nullptr;
  TextField* 科技名称 = nullptr;
  TextField* 科技描述 = nullptr;
  TextField* 科技描述2 = nullptr;
  TextField* 科技进度条等级 = nullptr;
  Button* 科技升级按钮 = nullptr;
  Button* 科技未解锁图示 = nullptr;
  Button* 科技解锁按钮 = nullptr;
  Button* 区域升级按钮 = nullptr;
  Loader* 生产图片 = nullptr;
  TextField* 区域等级文本 = nullptr;
  UiComponent* 当前组件等级文本 = nullptr;
  UiComponent* 引导 = nullptr;
  ProgressBar* 区域进度条 = nullptr;
  ProgressBar* 科技进度条 = nullptr;
  UiComponent* 科技满级图 = nullptr;
  Button* 设置按钮 = nullptr;
  bool 已经进入游戏 = false;
  std::vector<Image*> 星级列表;
  std::vector<Image*> 星级列表_1;
  std::vector<Image*> 星级列表_2;
  ProgressBar* 星级进度条 = nullptr;
  ProgressBar* 星级进度条_1 = nullptr;
  MovieClip* 金币特效 = nullptr;
  std::int32_t unlockIndex = 0;
  std::string _区域名称;
  std::string _科技名;
  const 生产定义* 当前科技数据 = nullptr;
  Button* 当前科技组件 = nullptr;

 private:
  void 进入游戏();
  void 接受解锁();
  void tell_short_of_money();
  void technology_bought(std::string_view sound);
  void 开发快捷键();
  void show_second_plot_reveal();
  void reveal(std::int32_t area_level);
  void plot_opened(platform::engine::ObjectRef effect, platform::engine::ObjectRef trees,
                   const std::vector<platform::engine::Ref<Tree>>& tree_list);

  // Presentation around the rules: cues of what can be bought, the panel's texts, income,
  // coins, settings that last, the side buttons, reward pop-ups.
  void bind_presentation(UiComponent& view);
  void update_presentation();
  void describe_selection(std::int32_t area_level, std::int32_t level, bool unlocked,
                          std::int32_t cap);
  void open_area(std::string_view area);
  void on_sale(const chain::Sale& sale);
  void fly_coins(platform::ui::Vec2 from);
  void move_coins();
  void show_income();
  void bind_language(UiComponent& view);
  void next_language();
  void show_language();
  void show_star_bonus();
  std::pair<std::string, bool> gain_text(data::Tech tech) const;
  void tell_gain(std::optional<double> gain);

  AffordabilityCues cues_;
  BottleneckSign bottleneck_;
  // The HUD's income: five minutes of sales, so that it does not jump with each truck.
  MoneyRate income_{300, 120};
  std::string income_shown_;  // the amount the income text shows; none before a sale
  TextField* 收入文本 = nullptr;
  UiComponent* 星级加成文本 = nullptr;
  UiComponent* 下一颗星文本 = nullptr;
  platform::ui::Transition* 金币跳动 = nullptr;
  UiComponent* 科技下一级描述 = nullptr;
  UiComponent* 科技收益文本 = nullptr;
  UiComponent* 满级文字 = nullptr;
  std::array<Button*, 3> area_tabs_{};
  Button* language_button_ = nullptr;
  // The map's signs and the English they read, which the screen's language translates.
  std::vector<std::pair<platform::engine::Ref<platform::engine::Label>, std::string>> sign_sources_;
  mutable std::set<std::string, std::less<>> untranslated_;  // told once each
  mutable platform::ui::Stage* stage_ = nullptr;
  // A coin flying from a sale to the money counter.
  struct CoinFlight {
    Image* coin = nullptr;
    platform::ui::Vec2 from, control;
    float age = 0;
    float delay = 0;
    bool flying = false;
  };
  std::array<CoinFlight, 8> coins_{};
  platform::ui::Vec2 counter_{245, 82};
  std::int32_t stars_shown_ = -1;  // the rating shown so far; -1 before the first
  Button* season_button_ = nullptr;
  UiComponent* season_ready_badge_ = nullptr;
  UiComponent* start_season_text_ = nullptr;
  UiComponent* season_panel_ = nullptr;
  Button* season_start_button_ = nullptr;
  std::array<std::int32_t, 5> season_shown_{-1};
  glm::vec3 start_rig_{0.0f};
  float start_size_ = 0;
};
