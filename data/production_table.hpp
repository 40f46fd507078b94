#pragma once
// The production table: one row per technology level (its value, the cost of the next step,
// the cap at an area level and the area level that opens it), kept in the three indexes the
// game looks rows up by, plus one dense per-level array per technology for the values read
// on every walking step.

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/config_parser_base.hpp"
#include "platform/engine/game_state.hpp"
#include "data/vocabulary.hpp"

namespace platform::engine {
class Log;
}

class 生产定义 {
 public:
  std::int32_t 消耗金币() const { return _消耗金币; }
  void 消耗金币(std::int32_t value) { _消耗金币 = value; }
  // The cost in whole thousands ("k"), millions ("m") or billions ("m+"), truncated.
  std::string 消耗金币文本() const;

  std::string 描述;
  float 数值 = 0;
  std::int32_t _消耗金币 = 0;
  std::int32_t 等级上限 = 0;
  std::int32_t 等级 = 0;
  std::string 区域名称限制;
  std::int32_t 区域等级限制 = 0;
  std::string 科技名;
};

class 生产配置表 : public Common::ConfigParserBase {
 public:
  // Rows of one area level in the order they were filed, one per level.
  using LevelRows = std::vector<std::pair<std::int32_t, const 生产定义*>>;
  template <class Value>
  using ByName = std::map<std::string, Value, std::less<>>;

  explicit 生产配置表(platform::engine::Log& log) : log_(log) {}

  void ReadOneLine() override;
  void OnReset() override;

  static const 生产定义* GetDef(std::string_view 区域名称, std::string_view 科技名,
                                std::int32_t 当前科技等级);
  static const 生产定义* GetDef_2(std::string_view 区域名称, std::string_view 科技名,
                                  std::int32_t 当前区域等级);
  static const 生产定义* 通过科技等级查找(std::string_view 区域名称, std::string_view 科技名,
                                          std::int32_t 科技等级);
  static const 生产定义* 通过区域等级查找(std::string_view 区域名称, std::string_view 科技名,
                                          std::int32_t 当前区域等级);
  static const 生产定义* 精准查找(std::string_view 区域名称, std::string_view 科技名,
                                  std::int32_t 当前区域等级, std::int32_t 科技等级);

  // Levels below this are resolved into the dense arrays; higher ones (never in a sound
  // table) take the string-keyed path.
  static constexpr std::size_t kDenseLevels = 1024;

  // GetDef for a technology of its own area by index: the same row, without string keys.
  static const 生产定义* row(data::Tech tech, std::int32_t level) {
    const auto& rows = per_game().by_level[data::index(tech)];
    const auto slot = static_cast<std::size_t>(level);
    if (slot < rows.size()) return rows[slot];
    return slot < kDenseLevels ? nullptr
                               : GetDef(data::name(data::area_of(tech)), data::name(tech), level);
  }

  // The lowest and highest level of a technology's rows in its own area; nothing when the
  // table has no row for it.
  static std::optional<std::pair<std::int32_t, std::int32_t>> level_range(data::Tech tech);

  static const ByName<ByName<std::map<std::int32_t, LevelRows>>>& Infos_1() {
    return per_game().infos_1;
  }
  static const ByName<ByName<std::map<std::int32_t, const 生产定义*>>>& Infos_2() {
    return per_game().infos_2;
  }
  static const ByName<ByName<std::vector<const 生产定义*>>>& InfoList() {
    return per_game().info_list;
  }
  // Every row read, in file order.
  static const std::deque<生产定义>& rows() { return per_game().rows; }

  // Empties every index and drops the rows.
  static void reset();

 private:
  static void file_dense(std::string_view area, const 生产定义& row);

  platform::engine::Log& log_;

  // One running game's rows and indexes (platform/engine/game_state.hpp).
  struct PerGame {
    std::deque<生产定义> rows;
    ByName<ByName<std::map<std::int32_t, LevelRows>>> infos_1;
    ByName<ByName<std::map<std::int32_t, const 生产定义*>>> infos_2;
    ByName<ByName<std::vector<const 生产定义*>>> info_list;
    std::array<std::vector<const 生产定义*>, data::kTechCount> by_level;
  };
  static PerGame& per_game() { return platform::engine::per_game<PerGame>(); }
};
