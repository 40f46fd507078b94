#pragma once
// How richly the 3D scene is drawn, and at how many pixels: what a phone's GPU or a software
// renderer can afford. Three tiers of look, chosen by the player's setting or, on Auto, from
// the frame times measured; and a render scale, lowered while frames are slow and raised when
// there is room, for the scene alone: the interface is always drawn at the full resolution.
// Plain values and arithmetic, no GL, so that the choices can be tested with made-up times.

#include <glm/vec2.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace frontend {

// The player's choice, as the settings panel offers it.
enum class QualitySetting { automatic, high, low, battery };

// The names it is stored and named on the command line under; inline, so that the command line
// reads them without the drawing code.
inline constexpr std::array<std::string_view, 4> quality_setting_names = {"auto", "high", "low",
                                                                           "battery"};

// None for another text.
inline std::optional<QualitySetting> parse_quality_setting(std::string_view name) {
  for (std::size_t i = 0; i < quality_setting_names.size(); ++i)
    if (quality_setting_names[i] == name) return QualitySetting(i);
  return std::nullopt;
}
inline std::string_view quality_setting_name(QualitySetting setting) {
  return quality_setting_names[std::size_t(setting)];
}

// Cheapest first.
enum class QualityTier { low, medium, high };
inline constexpr int quality_tier_count = 3;

std::string_view quality_tier_name(QualityTier tier);

struct TierLook {
  int shadow_map_size;        // texels a side of each shadow map; 0 for no shadows
  bool moving_shadows;        // what moves casts a shadow too, drawn every frame
  bool soft_shadows;          // four filtered lookups a shadow map, else one
  int msaa_samples;           // 0 for none
  float coarse_below_pixels;  // a round shape drawn across fewer pixels takes the coarse mesh
  float max_scene_pixels;     // the scene is drawn with at most this many pixels
  int frame_rate;             // frames a second aimed at (and, on a desktop, capped at)
};

// Battery is the low tier's look at half the frame rate.
TierLook look_of(QualityTier tier, bool battery = false);

// The scene's size in pixels for a drawable of that size: the drawable scaled down to the
// look's pixel cap, then by `fraction` (of the cap's width and height, from
// QualityGovernor::min_fraction to 1), never below a floor that keeps the map readable nor
// above the drawable itself; the drawable's shape is kept. At least one pixel a side.
glm::ivec2 scene_size(glm::ivec2 drawable, const TierLook& look, float fraction);
// The floor: a scene of fewer pixels than this shows the map too coarsely to play.
inline constexpr float min_scene_pixels = 120'000.0f;

// Chooses the tier (on Auto) and the render scale from each frame's length. Frames are judged
// in windows of a few; a window in which more than a fifth of the frames were clearly longer
// than the frame rate's period is slow, and the scene loses pixels at once (or, at the tier's
// fewest, the tier is lowered); a run of windows in which all but one frame kept the rate is
// room, and the scene gains a step of pixels (or, at the tier's most, the tier is raised): the
// aim is every frame on time, not most. A raise that turns slow at once was one too
// many: the wait before the next try doubles, so that the choice settles instead of
// swinging.
class QualityGovernor {
 public:
  static constexpr float min_fraction = 0.5f;
  static constexpr int window_frames = 15;
  // A window ends early once its frames add up to this, so that a slow device is judged soon.
  static constexpr float window_seconds = 0.5f;
  // Frames after a start or a change that are not judged (the shaders' first use, uploads).
  static constexpr int settling_frames = 10;
  // Longer frames are pauses (a hidden page, a dragged window), not drawing.
  static constexpr float pause_seconds = 2.0f;
  // Windows of room before the first raise, and the most a failed raise makes it wait.
  static constexpr int first_raise_wait = 4;
  static constexpr int longest_raise_wait = 128;

  explicit QualityGovernor(QualitySetting setting = QualitySetting::automatic,
                           QualityTier start = QualityTier::medium, float start_fraction = 1.0f);

  // A change of setting starts the judging again from the setting's tier (Auto from its start).
  void set_setting(QualitySetting setting);
  QualitySetting setting() const { return setting_; }

  // One frame, from its start to the next one's, waits for the display included.
  void frame(float seconds);

  QualityTier tier() const { return tier_; }
  const TierLook& look() const { return look_; }
  float fraction() const { return fraction_; }
  // The scene's size for this frame's drawable (see scene_size), which a change of tier keeps
  // about the pixels of.
  glm::ivec2 fit(glm::ivec2 drawable);

 private:
  void judge(float late, float kept);
  void lower(float middle);
  void raise();
  void set_tier(QualityTier tier);

  QualitySetting setting_;
  QualityTier auto_start_;
  float start_fraction_;
  QualityTier tier_;
  TierLook look_;
  float fraction_;
  float drawable_pixels_ = 0.0f;
  float window_[window_frames] = {};
  int window_count_ = 0;
  float window_sum_ = 0.0f;
  int settling_ = settling_frames;
  int room_windows_ = 0;
  int raise_wait_ = first_raise_wait;
  int windows_since_raise_ = -1;  // -1: no raise to answer for
};

}  // namespace frontend
