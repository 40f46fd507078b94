/*
 * Reads animation clips from JSON and plays them on a scene object. parse_animator_asset sorts
 * events and keys by time, and playback relies on that order. switch_to chooses a clip; advance
 * then moves the clock, sends a message for each event the clock passes, and has apply_tracks
 * write interpolated positions to the object's descendants. A message handler may switch the state
 * or destroy the object in the middle of this, so fire_events tells advance whether it may go on.
 */
#include "platform/engine/animator.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/engine.hpp"
#include "platform/engine/scene_loader.hpp"
#include "platform/json/json.hpp"

namespace platform::engine {

// The first state of that name wins. The pointer leads into states, so it holds only while the
// asset lives and the list is not changed.
const AnimationClip* AnimatorAsset::find(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

namespace {

// A member of an object; nullptr when absent.
const Json* member(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Reads a member that may be left out; false (the value untouched) when it is of another kind.
template <class T>
bool optional_member(const Json& object, const char* key, T& out) {
  const Json* value = member(object, key);
  return !value || json::read(*value, out);
}

// A member that must be an array when present; the empty array when it is left out.
const Json& array_member(const Json& object, const char* key, bool& wrong_kind) {
  // Static, because the function returns a reference to it.
  static const Json kNone = Json::array();
  const Json* value = member(object, key);
  wrong_kind = value && !value->is_array();
  return value && value->is_array() ? *value : kNone;
}

}  // namespace

// Problems are collected and parsing goes on, so one pass reports as many as it can. Only text
// that does not parse, or is not an object, gives nullptr; an asset may therefore come back along
// with errors.
std::shared_ptr<const AnimatorAsset> parse_animator_asset(std::string_view file,
                                                          std::string_view text,
                                                          std::vector<std::string>& errors) {
  auto fail = [&](const std::string& where, const std::string& what) {
    errors.push_back(std::string(file) + ": " + where + ": " + what);
  };
  Json json;
  std::string error;
  if (!parse_json_file(file, text, json, error)) {
    errors.push_back(error);
    return nullptr;
  }
  if (!json.is_object()) {
    fail("(file)", "not a JSON object");
    return nullptr;
  }
  auto asset = std::make_shared<AnimatorAsset>();
  const Json* states = member(json, "states");
  if (states && !states->is_object()) {
    fail("states", "expected an object of states");
    states = nullptr;
  }
  static const Json kNoStates = Json::object();
  for (const auto& [name, s] : (states ? *states : kNoStates).items()) {
    std::string where = "states." + name;
    if (!s.is_object()) {
      fail(where, "expected an object");
      continue;
    }
    AnimationClip clip;
    clip.name = name;
    if (!optional_member(s, "length", clip.length)) fail(where + ".length", "expected a number");
    if (!optional_member(s, "loop", clip.loop)) fail(where + ".loop", "expected true or false");
    // Playback takes the length off the clock until the rest is shorter than the clip, which would
    // never end with a length of 0. A bad length is reported and replaced by 1.
    if (!(clip.length > 0)) {
      fail(where + ".length", "must be above 0");
      clip.length = 1;
    }
    bool wrong = false;
    const Json& events = array_member(s, "events", wrong);
    if (wrong) fail(where + ".events", "expected a list");
    for (std::size_t i = 0; i < events.size(); ++i) {
      const Json& e = events[i];
      const std::string ew = where + ".events[" + std::to_string(i) + "]";
      const Json* time = e.is_object() ? member(e, "time") : nullptr;
      const Json* op = e.is_object() ? member(e, "op") : nullptr;
      AnimationEvent event{0, {}, {}};
      // time and op are null when the entry is not an object, so this one test covers that case
      // too.
      if (!time || !json::read(*time, event.time) || !op || !op->is_string()) {
        fail(ew, "expected {\"time\": seconds, \"op\": name, \"arg\": optional}");
        continue;
      }
      event.op = intern_op(op->get<std::string>());
      if (const Json* arg = member(e, "arg"); arg && !arg_from_json(*arg, event.arg))
        fail(ew + ".arg", "expected a number or a string");
      if (event.time < 0 || event.time > clip.length) fail(ew + ".time", "outside the clip");
      clip.events.push_back(std::move(event));
    }
    // fire_events stops at the first event that is not yet due, so they must be in time order. A
    // stable sort keeps events of equal time in the order of the file.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    const Json& tracks = array_member(s, "tracks", wrong);
    if (wrong) fail(where + ".tracks", "expected a list");
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      const Json& t = tracks[i];
      const std::string tw = where + ".tracks[" + std::to_string(i) + "]";
      PositionTrack track;
      if (!t.is_object() || !optional_member(t, "path", track.path)) {
        fail(tw, "expected {\"path\": object path, \"keys\": [[time, x, y, z], ...]}");
        continue;
      }
      const Json& keys = array_member(t, "keys", wrong);
      if (wrong) fail(tw + ".keys", "expected a list");
      for (const Json& k : keys) {
        float key[4] = {};
        bool read = k.is_array() && k.size() == 4;
        for (std::size_t n = 0; read && n < 4; ++n) read = json::read(k[n], key[n]);
        if (!read) {
          fail(tw, "a key is [time, x, y, z]");
          continue;
        }
        // [0.5, 1, 2, 3] becomes the position (1, 2, 3) at 0.5 seconds.
        track.keys.push_back({key[0], {key[1], key[2], key[3]}});
      }
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](auto& a, auto& b) { return a.first < b.first; });
      // One key that differs from the first of its track is enough to clear the flag for the whole
      // clip.
      for (const auto& key : track.keys) clip.still = clip.still && key.second == track.keys[0].second;
      // Tracks without keys are dropped, because sample reads the first key without a check.
      if (!track.keys.empty()) clip.tracks.push_back(std::move(track));
    }
    asset->states.push_back(std::move(clip));
  }
  if (!optional_member(json, "default", asset->default_state))
    fail("default", "expected the name of a state");
  // Checked after all states have been read. No default at all is allowed.
  if (!asset->default_state.empty() && !asset->find(asset->default_state))
    fail("default", "no state \"" + asset->default_state + "\"");
  return asset;
}

void Animator::declare(Declaration<Animator>& d) {
  d.field("controller", &Animator::controller);
  d.field("state", &Animator::state);
}

void Animator::on_created() {
  drawn_ = engine().config().drawn;
  asset_ = engine().animator_asset(controller);
  // A state set on the component takes precedence over the asset's default.
  if (asset_) cross_fade(state.empty() ? asset_->default_state : state);
  // Needed for an animator without an asset, which has no clip and should go idle.
  update_idle();
}

void Animator::switch_to(std::string_view state_name, float normalized_time) {
  if (!asset_) return;
  const AnimationClip* clip = clip_ && state_name == clip_->name ? clip_ : asset_->find(state_name);
  if (!clip) return;
  // Asking again for a loop that is playing does not disturb its clock, while a clip that does not
  // loop starts over.
  if (clip == clip_ && clip->loop && !finished_) return;
  clip_ = clip;
  time_ = std::clamp(normalized_time, 0.0f, 1.0f) * clip->length;
  finished_ = false;
  // Counted even when the same clip restarts, so that fire_events notices a handler that did so.
  ++switches_;
  // Places the targets at once instead of at the next advance. It comes before update_idle, which
  // looks at the targets found here.
  apply_tracks();
  update_idle();
}

// A still clip counts as settled only when its targets were looked up for this very clip and all
// of them exist. One that is absent keeps the animator awake, so that apply_tracks can find it
// later.
void Animator::update_idle() {
  bool idle = !enabled_ || !clip_ || finished_;
  // A clip that loops and fires nothing only moves what its tracks name: nothing, once it has
  // put each in its one place, or when nothing is drawn. Its clock is then not worth keeping.
  if (!idle && clip_->loop && clip_->events.empty())
    idle = !drawn_ || clip_->tracks.empty() ||
           (clip_->still && targets_clip_ == clip_ &&
            std::all_of(track_targets_.begin(), track_targets_.end(),
                        [](const ObjectRef& target) { return bool(target); }));
  set_idle(idle);
}

// Sends the events from `from` up to but not including `to`, unless include_end is set. An event
// exactly at `to` is thus left to the next call, which starts there, and is not sent twice. False
// tells the caller to stop at once.
bool Animator::fire_events(float from, float to, bool include_end) {
  const auto& events = clip_->events;
  const auto due = [&](const AnimationEvent& e) {
    return e.time < to || (e.time == to && include_end);
  };
  // Most clips have no events and most frames fall between them: nothing is set up for those.
  auto e = events.begin();
  while (e != events.end() && e->time < from) ++e;
  if (e == events.end() || !due(*e)) return true;
  const std::uint64_t switches = switches_;
  // Tested first after each message: once the object is gone, the animator's own members must not
  // be read.
  ObjectRef self(&object());
  for (; e != events.end() && due(*e); ++e) {
    engine().send_message(object(), OpName(e->op), e->arg);
    // The handler may have switched state, disabled the animator or destroyed the object.
    if (!self || switches != switches_ || !enabled_) return false;
  }
  return true;
}

void Animator::advance(float dt) {
  if (!enabled_ || !clip_ || finished_) return;
  // Most clips that play fire nothing: they are not searched for events.
  const bool fires = !clip_->events.empty();
  float from = time_;
  float to = time_ + dt;
  if (clip_->loop) {
    // One long step can pass the end several times. With length 1, time 0.9 and dt 1.3, `to` is
    // 2.2: events fire for 0.9 to 1, then for a whole round, then for 0 to 0.2. The end is
    // included because the next round starts at 0, not at the length.
    while (to >= clip_->length) {
      if (fires && !fire_events(from, clip_->length, true)) return;
      to -= clip_->length;
      from = 0;
    }
    // Stored before the events fire, so that a handler's switch_to is not overwritten afterwards.
    time_ = to;
    if (fires && !fire_events(from, to, false)) return;
  } else if (to >= clip_->length) {
    // The clip is marked finished before its last events fire, so a handler that starts another
    // state, or this one again, has the final word.
    time_ = clip_->length;
    finished_ = true;
    update_idle();
    if (fires && !fire_events(from, clip_->length, true)) return;
  } else {
    time_ = to;
    if (fires && !fire_events(from, to, false)) return;
  }
  apply_tracks();
}

// Tracks have a few keys, most of them one: a walk along them beats a search.
static glm::vec3 sample(const PositionTrack& track, float t) {
  const auto* keys = track.keys.data();
  // Needs at least one key, or the subtraction would wrap around.
  const std::size_t last = track.keys.size() - 1;
  // Outside the keys the nearest end value holds.
  if (last == 0 || t <= keys[0].first) return keys[0].second;
  if (t >= keys[last].first) return keys[last].second;
  // The walk stops in time because t is below the last key's time here. Of two keys with the same
  // time the later one starts the next stretch, which makes the position jump.
  std::size_t next = 1;
  while (keys[next].first <= t) ++next;
  const auto& prev = keys[next - 1];
  const float span = keys[next].first - prev.first;
  // With keys at 1 and 3 seconds, t = 1.5 gives 0.25, a quarter of the way between them.
  const float f = span > 0 ? (t - prev.first) / span : 0;
  return prev.second + (keys[next].second - prev.second) * f;
}

void Animator::apply_tracks() {
  const auto& tracks = clip_->tracks;
  if (tracks.empty() || !drawn_) return;
  const Scene& scene = object().scene();
  // The sum changes when one object is made and another destroyed, which the number of living
  // objects would not show.
  const std::uint64_t made_or_destroyed = scene.objects_made() + scene.objects_destroyed();
  bool stale = targets_clip_ != clip_ || targets_paths_ != scene.paths_version();
  // A path that led nowhere (or to an object since destroyed) is looked up again once the scene
  // has gained or lost objects.
  if (!stale && targets_made_or_destroyed_ != made_or_destroyed)
    stale = std::any_of(track_targets_.begin(), track_targets_.end(),
                        [](const ObjectRef& target) { return !target; });
  if (stale) {
    track_targets_.clear();
    // A path that leads nowhere still adds an empty entry, so that targets and tracks stay in step
    // for the walk below.
    for (const auto& track : tracks) track_targets_.emplace_back(object().descendant(track.path));
    targets_clip_ = clip_;
    targets_paths_ = scene.paths_version();
  }
  // Stored even when nothing was stale, so the search for empty targets runs only after the scene
  // has changed again.
  targets_made_or_destroyed_ = made_or_destroyed;
  const ObjectRef* target = track_targets_.data();
  for (const PositionTrack& track : tracks)
    if (SceneObject* o = (target++)->get()) o->set_local_position(sample(track, time_));
}

}  // namespace platform::engine
