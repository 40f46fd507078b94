/*
 * Keeps one sign over the station that the chain model names as the bottleneck. bind must run
 * first: it keeps the stations' objects and words and makes the sign, and update does nothing
 * without it. update works out the bottleneck on each call but changes the sign only when the
 * result differs from shown_.
 */
#include "ui/bottleneck_sign.hpp"

#include "platform/engine/scene.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/ui_panel.hpp"
#include "player/player_data.hpp"
#include "world/game_init.hpp"

namespace engine = platform::engine;
namespace ui = platform::ui;

namespace {

constexpr const char* kView = "瓶颈标记";
constexpr const char* kText = "瓶颈文字";

}  // namespace

void BottleneckSign::bind(engine::Scene& scene, const GameInit& world,
                          std::array<std::string, player::kStationCount> words) {
  words_ = std::move(words);
  // Where each station stands on the map: the pile the harvesters fill, the forklifts' unloading
  // point, the pile loader, the trucks' loading point.
  using player::Station;
  // Stations and words are both indexed by the Station value, so the two arrays must keep one
  // order.
  stations_[std::size_t(Station::harvesters)] = world._堆放采集点.object();
  stations_[std::size_t(Station::forklifts)] = world._叉车上货队列管理.object();
  stations_[std::size_t(Station::loader)] = world._堆放点上货工.object();
  stations_[std::size_t(Station::trucks)] = world._货车装货点.object();
  engine::SceneObject* sign = scene.create_unplaced(kView, nullptr, false);
  sign->add<ui::UIPanel>()->view = kView;
  scene.place(*sign);
  sign_ = engine::ObjectRef(sign);
  shown_.reset();
}

void BottleneckSign::update(const PlayerData& record) {
  engine::SceneObject* sign = sign_.get();
  if (!sign) return;
  std::optional<player::Station> now;
  if (record.新手引导已完成) now = player::chain_pace(record).bottleneck;
  const engine::SceneObject* station = now ? stations_[std::size_t(*now)].get() : nullptr;
  // A station whose object is gone counts as no bottleneck, which hides the sign.
  if (!station) now.reset();
  if (now == shown_) return;
  shown_ = now;
  sign->set_active(now.has_value());
  if (!now) return;
  // The position is read only when the station changes, so the sign does not follow a moving
  // object.
  sign->set_position(station->position() + glm::vec3(0, kHeight, 0));
  const auto* panel = sign->get<ui::UIPanel>();
  if (ui::Component* text = panel && panel->root() ? panel->root()->child(kText) : nullptr)
    text->set_text(words_[std::size_t(*now)]);
}
