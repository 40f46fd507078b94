/*
 * Gathers the results of a run into one JSON object and writes it to a file. One capture walks the
 * screen's component tree and counts the active components of the scene; the other reads the
 * engine's clock and the stored record. Each fills its own keys of `json_`, so either can be left
 * out, and writing puts the keys in a fixed order whichever capture came first.
 */
#include "app/run_report.hpp"

#include <map>

#include "platform/engine/files.hpp"
#include "platform/ui/stage.hpp"
#include "player/game_global.hpp"

namespace app {

namespace ui = platform::ui;
using Json = nlohmann::ordered_json;

namespace {

// Controllers by "path/of/names/controller"; the screen's own by their name.
void controllers_of(const ui::Component& c, const std::string& path, Json& out) {
  for (const auto& controller : c.controllers())
    out[path.empty() ? controller->name() : path + "/" + controller->name()] =
        controller->selected();
  for (int i = 0; i < c.child_count(); ++i) {
    const ui::Component& child = *c.child_at(i);
    std::string inner = path;
    // An unnamed child adds nothing to the path: controller `c` in an unnamed child of `a/b` is
    // listed as `a/b/c`. Controllers that end up with the same path share one entry, and the last
    // one visited wins.
    if (!child.name().empty()) inner = path.empty() ? child.name() : path + "/" + child.name();
    controllers_of(child, inner, out);
  }
}

void shown_names(const ui::Component& c, Json& out) {
  // Returning before the children are visited leaves out the whole subtree of a hidden component.
  if (!c.visible() || !c.gears_pass()) return;
  if (!c.name().empty()) out.push_back(c.name());
  for (int i = 0; i < c.child_count(); ++i) shown_names(*c.child_at(i), out);
}

}  // namespace

void RunReport::capture_scene(platform::engine::Engine& engine) {
  Json controllers = Json::object();
  Json visible = Json::array();
  if (const auto* stage = engine.service<ui::Stage>()) {
    const ui::Component& screen = stage->main_view();
    controllers_of(screen, "", controllers);
    for (int i = 0; i < screen.child_count(); ++i) shown_names(*screen.child_at(i), visible);
  }
  std::map<std::string, int> counts;
  engine.scene().for_each_active(
      [&](const platform::engine::Component& c) { ++counts[c.type().name]; });
  json_["controllers"] = std::move(controllers);
  json_["visible"] = std::move(visible);
  json_["active"] = counts;
}

void RunReport::capture_record(platform::engine::Engine& engine) {
  json_["seconds"] = engine.time();
  const auto stored = engine.preferences().get(GameGlobal::kRecordKey);
  // With exceptions off, text that is not JSON gives a discarded value, and the raw text is
  // reported instead. With no stored record the value is null, which is not discarded, so
  // `*stored` is read only when it exists.
  Json record = stored ? Json::parse(*stored, nullptr, false) : Json();
  json_["record"] = record.is_discarded() ? Json(*stored) : std::move(record);
}

bool RunReport::write(const std::filesystem::path& file, platform::engine::Log& log) const {
  Json ordered;
  for (const char* key : {"seconds", "record", "controllers", "visible", "active"})
    if (json_.contains(key)) ordered[key] = json_[key];
  std::string error;
  if (platform::engine::write_whole_file(file, ordered.dump(2) + "\n", error)) return true;
  log.error("{}", error);
  return false;
}

}  // namespace app
