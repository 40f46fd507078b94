#pragma once
// The season table: the few numbers of a new season, one setting a row (name, value).
//   开放星级  the stars a season must reach before the factory can be sold for a new one
//   名望单位  money earned (over every season) that the fame is counted in
//   名望指数  the power of that count that fame grows by (below 1: ever slower)
//   名望加成  what one point of fame adds to every earning (0.01 is one per cent)
// Fame after earning E in all: floor((E / 名望单位) ^ 名望指数).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/config_parser_base.hpp"
#include "platform/engine/game_state.hpp"

class 赛季配置表 : public Common::ConfigParserBase {
 public:
  struct Settings {
    std::optional<float> 开放星级, 名望单位, 名望指数, 名望加成;
  };

  void ReadOneLine() override;
  void OnReset() override;

  // The settings read; a setting the table lacks is absent (the table check names it).
  static const Settings& settings() { return per_game().settings; }
  // The settings' names, in the order above.
  static constexpr std::array<std::string_view, 4> kNames = {"开放星级", "名望单位", "名望指数",
                                                             "名望加成"};

  static void reset() { per_game().settings = {}; }

 private:
  // One running game's settings (platform/engine/game_state.hpp).
  struct PerGame {
    Settings settings;
  };
  static PerGame& per_game() { return platform::engine::per_game<PerGame>(); }
};
