#pragma once
// What the whole game shares: the current player record, the fixed facility prices, the
// offline-earnings limits, the camera positions of the areas and the run-time flags, with
// the money text, the offline earnings and the save of the record.

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_state.hpp"
#include "platform/engine/handles.hpp"
#include "player/career.hpp"
#include "player/player_data.hpp"
#include "player/record_json.hpp"

namespace platform::engine {
class Log;
class PreferenceStore;
}  // namespace platform::engine

class GameGlobal {
 public:
  enum class 叉车状态 : std::int32_t {
    空闲 = 0,
    去排队等待点 = 1,
    到了排队等待点 = 2,
    去装货排队 = 3,
    到装货队列中 = 4,
    排队等待装货 = 5,
    装货完毕 = 6,
    去送货的路上 = 7,
    找卸货排队位置 = 8,
    去卸货排队 = 9,
    到了卸货队列 = 10,
    走向卸货点 = 11,
    到了卸货点 = 12,
    开始卸货 = 13,
    卸货完成 = 14,
    巡逻 = 15,
  };

  enum class 货车状态 : std::int32_t {
    空闲 = 0,
    去上货的路上 = 1,
    找空闲货车排队点 = 2,
    去排队点 = 3,
    到排队点 = 4,
    找空闲货车装货点 = 5,
    去上货点 = 6,
    检测是否有货 = 7,
    装货 = 8,
    装货完毕 = 9,
    去交货队列拐点 = 10,
    到交货队列拐点 = 11,
    找空闲货车交付点 = 12,
    去空闲货车交付点 = 13,
    等待交货 = 14,
    去交货 = 15,
    到交货点 = 16,
    开始交货 = 17,
    交货完成 = 18,
    巡逻 = 19,
  };

  // The preference key of the stored record.
  static constexpr std::string_view kRecordKey = "moppnlgd";
  // A copy of the record written with every store, for start-up to fall back on when the
  // text under kRecordKey cannot be read.
  static constexpr std::string_view kLastGoodRecordKey = "moppnlgd.last_good";
  // What lasts across seasons (player/career.hpp), beside the record, with its own copy.
  static constexpr std::string_view kCareerKey = "career";
  static constexpr std::string_view kLastGoodCareerKey = "career.last_good";

  // What one running game keeps of these (platform/engine/game_state.hpp); the names below
  // reach the current game's.
  struct PerGame;
  static PerGame& per_game();

  static std::mt19937& rand();
  static PlayerData& 当前角色();
  static player::Career& career();
  static bool& 是单击();
  static bool& 是点ui();
  static std::int32_t& 生产线索引();
  static bool& 双倍收益();
  static constexpr std::int32_t 区域最大等级 = data::kTopAreaLevel;
  static constexpr std::int64_t 解锁牛1金币 = 20'000;
  static constexpr std::int64_t 解锁牛2金币 = 40'000;
  static constexpr std::int64_t 解锁电池组1金币 = 15'000;
  static constexpr std::int64_t 解锁电池组2金币 = 30'000;
  static constexpr std::int64_t 办公室装修 = 50'000;
  static constexpr std::int64_t 前台装修 = 500'000;
  static constexpr std::int64_t 巧克力店装修 = 5'000'000;
  static bool& 是否隐藏工人();
  static bool& 是否无限缩放();
  static constexpr std::int32_t 离线最小时长 = 2;
  static constexpr std::int32_t 离线最大时长 = 120;
  static constexpr std::int32_t 最大星级 = 5;
  static inline const glm::vec3 摄像机种植区位置{935, 0, 0};
  static inline const glm::vec3 摄像机生产区位置{-585, 0, 700};
  static inline const glm::vec3 摄像机管理区位置{-1040, 0, -1020};
  static inline const glm::vec3 摄像机货车交付点位置{240, 0, 2380};
  // Objects made during play (conveyor runs, sale effects); the world reset destroys those
  // still alive and empties the list.
  static std::vector<platform::engine::ObjectRef>& 实例化物体();

  // The world refresh; the world owner sets it at start-up, levelUptoMax calls it.
  static std::function<void()>& world_refresh();

  // "0.##" of the amount, of thousands with "k", millions with "m", billions with "m+".
  static std::string 金币文本(double 金币);
  // The current record's earnings for its time away, at most 离线最大时长 minutes' worth (more
  // with the office manager) and never below 0 (a clock set back gives nothing), times the
  // earnings multiplier.
  static double 获取离线收益();
  // What every earning is multiplied by: the fame of the seasons before and the managers.
  static double earnings_multiplier();
  // Money the player earned (a sale, a reward, a gift): added to the record's money and
  // counted in the career's earnings, which the fame grows from.
  static void earn(double money);
  // Stores the current record (store_record) and logs its text.
  static void Save();
  // Stores the current record under kRecordKey and kLastGoodRecordKey, and the career beside
  // it, without a log line (nothing is stored while unbound); returns the record's text, good
  // until the next store.
  static std::string_view store_record();

  // The engine's log and preference store that the helpers above use.
  static void bind(platform::engine::Log& log, platform::engine::PreferenceStore& preferences);
  static platform::engine::Log* log();
  static platform::engine::PreferenceStore* preferences();

  // The current game's back to its first values, unbound.
  static void reset();

 private:
  template <class Review>
  static void store_checked(std::string_view key, std::string_view last_good,
                            std::string_view what, std::string_view text, const Review& review,
                            bool& withheld);
};

struct GameGlobal::PerGame {
  std::mt19937 rand;
  PlayerData 当前角色;
  player::Career career;
  bool 是单击 = true;
  bool 是点ui = true;
  std::int32_t 生产线索引 = 1;
  bool 双倍收益 = false;
  bool 是否隐藏工人 = false;
  bool 是否无限缩放 = false;
  std::vector<platform::engine::ObjectRef> 实例化物体;
  std::function<void()> world_refresh;

  platform::engine::Log* log = nullptr;
  platform::engine::PreferenceStore* preferences = nullptr;
  // A record that made no sense was stored without its last good copy, and said so once.
  bool last_good_withheld = false;
  bool last_good_career_withheld = false;
  player::RecordEncoder encoder;
  player::CareerEncoder career_encoder;
};

inline GameGlobal::PerGame& GameGlobal::per_game() {
  return platform::engine::per_game<PerGame>();
}
inline std::mt19937& GameGlobal::rand() { return per_game().rand; }
inline PlayerData& GameGlobal::当前角色() { return per_game().当前角色; }
inline player::Career& GameGlobal::career() { return per_game().career; }
inline bool& GameGlobal::是单击() { return per_game().是单击; }
inline bool& GameGlobal::是点ui() { return per_game().是点ui; }
inline std::int32_t& GameGlobal::生产线索引() { return per_game().生产线索引; }
inline bool& GameGlobal::双倍收益() { return per_game().双倍收益; }
inline bool& GameGlobal::是否隐藏工人() { return per_game().是否隐藏工人; }
inline bool& GameGlobal::是否无限缩放() { return per_game().是否无限缩放; }
inline std::vector<platform::engine::ObjectRef>& GameGlobal::实例化物体() {
  return per_game().实例化物体;
}
inline std::function<void()>& GameGlobal::world_refresh() { return per_game().world_refresh; }
inline platform::engine::Log* GameGlobal::log() { return per_game().log; }
inline platform::engine::PreferenceStore* GameGlobal::preferences() {
  return per_game().preferences;
}
inline void GameGlobal::reset() { per_game() = PerGame(); }
