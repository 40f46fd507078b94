#pragma once
// UI_引导, the tutorial: a component of the main view whose controller `pages` (the package's "c1")
// holds a page per step. Its step buttons frame the areas, open their technology panels and buy one
// level in each, and it ends with the demonstration truck at the delivery point. It runs on the
// same scene object as the main screen and reads the main screen's tutorial component.

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/game_state.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/controller.hpp"
#include "platform/ui/geometry.hpp"
#include "ui/screen_names.hpp"

class UI_引导 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<UI_引导>& d);

  // The live instance, set at creation.
  struct PerGame {
    UI_引导* Ptr = nullptr;
  };
  static UI_引导*& Ptr() { return platform::engine::per_game<PerGame>().Ptr; }

  // The page of `pages` that ends the tutorial.
  static constexpr int kEndPage = 15;
  // The last page follows the demonstration truck's sale after this many seconds.
  static constexpr double kAfterDemonstrationSale = 2.5;
  // Step 4 buys the item at this position of the planting list (Forklift Load, which makes
  // every box worth more from the first purchase on), step 9 the one of the production list.
  static constexpr int kStepFourItem = 2;
  static constexpr int kStepNineItem = 2;
  // Where the delivery point shows while the demonstration truck drives: below the waiting
  // hint, clear of the side buttons.
  static constexpr platform::ui::Vec2 kDeliveryAt{330, 900};

  ~UI_引导() override;
  void on_created() override;
  void on_first_frame() override;
  void on_frame() override;

  void 下一步();
  void 动画结束();
  void 引导结束();

  platform::ui::Component* _mainView = nullptr;
  platform::ui::Controller* pages = nullptr;
  std::int32_t index = 0;

 private:
  // The steps whose page rings something on the map; the ring answers for the step's button.
  static constexpr std::array kRingSteps = {
      &screen_names::named("第三步", {screen_names::package::tutorial}),
      &screen_names::named("第八步", {screen_names::package::tutorial}),
      &screen_names::named("第十一步", {screen_names::package::tutorial}),
      &screen_names::named("第十二步", {screen_names::package::tutorial})};

  // A step button's action; `fresh` steps first cancel the pending delayed calls.
  template <auto Action>
  void bind(const ScreenName& button, bool fresh);
  void frame(const glm::vec3& rig_position);
  void show_price(const ScreenName& price);
  void buy(const char* page_text, const char* words_after);

  void 第二步();
  void 第三步();
  void 第四步();
  void 第五步();
  void 第六步();
  void 第七步();
  void 第八步();
  void 第九步();
  void 第十步();
  void 第十二步();
  void 第十三步();
  void 第十四步();
};
