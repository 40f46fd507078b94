#pragma once
// What older tables charged for the levels the current tables no longer sell: a level above a
// technology's new top is refunded at what the player paid for it. Each row is a tables
// version, a technology and a level reached, and the price of reaching it; only levels above
// the current tables' tops are kept.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/config_parser_base.hpp"
#include "platform/engine/game_state.hpp"
#include "data/vocabulary.hpp"

struct 过往价格 {
  std::int32_t version = 0;
  data::Tech tech = data::Tech::种植区;
  std::int32_t level = 0;
  std::int64_t price = 0;
};

class 价格记录表 : public Common::ConfigParserBase {
 public:
  // The tables the game ships. A record stored without a version comes from before versions
  // were kept: version 2 or older.
  static constexpr std::int32_t kCurrentVersion = 3;
  static constexpr std::int32_t kUnversioned = 2;

  void ReadOneLine() override;

  // What reaching `level` cost under `version`; a version that did not sell it gives way to
  // the newest older one that did, then to the oldest newer one.
  static std::optional<std::int64_t> price_paid(std::int32_t version, data::Tech tech,
                                                std::int32_t level);

  static void reset() { rows().clear(); }
  // One running game's rows (platform/engine/game_state.hpp).
  struct PerGame {
    std::vector<过往价格> rows;
  };
  static std::vector<过往价格>& rows() { return platform::engine::per_game<PerGame>().rows; }
};
