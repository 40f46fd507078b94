#pragma once
// The stage: the loaded package, the main view (the screen) and any other views made from it
// (panels that float in the world), the pointer and the touch target under it, the interface
// sound switch, the strings and the scale from the design resolution to the screen. The
// engine advances it once per frame.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/component.hpp"
#include "platform/ui/draw_list.hpp"
#include "platform/ui/package.hpp"
#include "platform/ui/strings.hpp"
#include "platform/ui/view.hpp"

namespace platform::ui {

class Stage {
 public:
  // Makes the package's main view; a package without one gives an empty screen.
  explicit Stage(Package package, Strings strings = {});
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  const Package& package() const { return package_; }
  Component& main_view() { return *main_->root; }
  const Component& main_view() const { return *main_->root; }

  // A new copy of a view of the package (a world panel); nullptr for a name it lacks. It
  // lives until destroy_view.
  Component* create_view(std::string_view name);
  void destroy_view(Component* root);

  // Transitions, movie clips and press effects of every view move on by dt seconds.
  void advance(float dt);

  // Gives the texts of every live view, and of views made later, the strings' words.
  void set_strings(Strings strings);
  const Strings& strings() const { return strings_; }

  // Scale: the layout is made for the design resolution and scaled to fit the screen.
  void set_design_resolution(Vec2 size);
  Vec2 design_resolution() const { return design_; }
  void set_screen_size(Vec2 pixels);
  float content_scale() const;
  Vec2 screen_to_design(Vec2 pixels) const;
  // The screen in design pixels: the design size, widened on the side the screen has to spare.
  Vec2 full_screen_size() const;
  void make_full_screen(Component& root) const;
  // The room the screen has beyond the letterboxed design area on each side, in design
  // pixels: every view's bleeding edges reach that far (views made later too).
  void set_spare(Vec2 spare);
  Vec2 spare() const { return spare_; }

  // The pointer, in design pixels; none while no finger or mouse is on the screen.
  void set_pointer(Vec2 at);
  void clear_pointer();
  std::optional<Vec2> pointer() const { return pointer_; }
  // The topmost shown, touchable component with a name under the pointer; nullptr over
  // empty screen or without a pointer.
  Component* touch_target() const;

  // A finger: down presses what is under it, up over the same component clicks it (the
  // component and each ancestor get the click, each its own action first).
  void pointer_down(Vec2 at);
  void pointer_up(Vec2 at);
  // The first shown component of that name in the main view, or nullptr.
  Component* shown(std::string_view name);
  // Presses the first shown component of that name in the main view as a finger would: the
  // pointer goes over it, then it is clicked. False for a name not shown.
  bool click(std::string_view name);

  void set_sound_enabled(bool on) { sound_ = on; }
  bool sound_enabled() const { return sound_; }
  // Asks the front end to play an interface sound by name; nothing while the sound is off.
  void play_sound(std::string_view name);
  // The interface sounds asked for since the last call, for the front end to play. Only the
  // latest kMostPendingSounds are kept: where nobody takes them (a headless run) the queue
  // would grow with every click.
  std::vector<std::string> take_sounds();
  static constexpr std::size_t kMostPendingSounds = 16;

  // What to draw for the main view, back to front.
  std::vector<DrawItem> draw_list() const;
  std::vector<DrawItem> draw_list(const Component& root) const;

 private:
  // While events run, views to destroy wait, so no handler pulls a tree from under them.
  class Busy {
   public:
    explicit Busy(Stage& stage);
    ~Busy();

   private:
    Stage& stage_;
    bool was_;
  };

  Component* hit(Vec2 at, bool named_only) const;
  void click_chain(Component& target);
  bool in_view(const Component* c, const View& view) const;
  // Takes a view into the frame's advance.
  void adopt(View& view);
  void destroy_doomed();

  Package package_;
  Strings strings_;
  std::unique_ptr<View> main_;
  std::vector<std::unique_ptr<View>> views_;
  // Of the views, those with transitions or movie clips: most world panels have neither.
  std::vector<View*> moving_;
  // The buttons of every view showing a fired click's press.
  std::vector<Button*> pressing_;
  std::vector<Component*> doomed_;
  bool busy_ = false;

  Vec2 design_{750, 1624};
  Vec2 screen_{750, 1624};
  Vec2 spare_{0, 0};
  std::optional<Vec2> pointer_;
  Component* pressed_ = nullptr;
  bool sound_ = true;
  std::vector<std::string> sounds_;
};

}  // namespace platform::ui
