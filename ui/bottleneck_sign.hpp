#pragma once
// The sign over the station of the map that holds the goods chain back now, by the chain's
// steady pace (player/chain_model.hpp): as light as the badges of what can be bought, shown once
// the tutorial is done, and moved when a purchase makes another station the slowest.

#include <array>
#include <optional>
#include <string>

#include "platform/engine/handles.hpp"
#include "player/chain_model.hpp"

class GameInit;
class PlayerData;

namespace platform::engine {
class Scene;
}

class BottleneckSign {
 public:
  // The sign floats this high over its station, in world units.
  static constexpr float kHeight = 170;

  // `words` is the sign's text for each station, in the chain model's order of stations.
  void bind(platform::engine::Scene& scene, const GameInit& world,
            std::array<std::string, player::kStationCount> words);
  void update(const PlayerData& record);

  // The station the sign stands over; none while it is hidden.
  std::optional<player::Station> shown() const { return shown_; }
  const platform::engine::ObjectRef& sign() const { return sign_; }

 private:
  platform::engine::ObjectRef sign_;
  std::array<platform::engine::ObjectRef, player::kStationCount> stations_;
  std::array<std::string, player::kStationCount> words_;
  std::optional<player::Station> shown_;
};
