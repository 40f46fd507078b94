#pragma once
// The player record: money, technology levels, facilities, boosts, the time of the last
// presence, stars, the tutorial flag and the task ids. Every value the world runs on is
// read from the production table at the current level on each call, so a level or boost
// change acts at the next read.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/production_table.hpp"
#include "data/vocabulary.hpp"
#include "player/date_time.hpp"
#include "player/technology_map.hpp"

class PlayerData {
 public:
  double 金币() const { return _金币; }
  void 金币(double value) { _金币 = value; }
  std::string 金币文本() const;

  // A new player's state; a record that already holds "种植区" is left as it is.
  void Init();
  // A technology's level and unlocked flag in a new player's state.
  static Technological initial_state(data::Tech tech);
  // Every area at its top level, every technology at its cap there, every facility bought.
  void levelUptoMax();

  // Values from the production table.
  float 采集速度() const {
    const float boost = 采集加速比例 > 0 ? 采集加速比例 : 1.0f;
    return value(data::Tech::采集速度) * 7.0f / boost;
  }
  float 人工数量() const { return value(data::Tech::人工数量); }
  float 叉车容量() const { return value(data::Tech::叉车容量); }
  float 叉车数量() const { return value(data::Tech::叉车数量); }
  float 生长时间() const { return value(data::Tech::生长时间); }
  float 货车容量() const { return value(data::Tech::货车容量); }
  float 货车数量() const { return value(data::Tech::货车数量); }
  float 生产线1容量() const { return value(data::Tech::生产线1); }
  float 生产线2容量() const { return value(data::Tech::生产线2); }
  float 生产线3容量() const { return value(data::Tech::生产线3); }
  float 商品售价() const { return value(data::Tech::商品售价); }
  float 工人移动速度() const { return value(data::Tech::工人移动速度); }
  float 叉车移动速度() const { return value(data::Tech::叉车移动速度) * 叉车加速比例; }
  float 货车移动速度() const { return value(data::Tech::卡车移动速度) * 货车加速比例; }
  float 牛奶巧克力价格() const { return value(data::Tech::牛奶巧克力); }

  // Values from the levels alone.
  bool 生产线1() const { return 科技数据.level(data::Tech::生产线1) > 0; }
  bool 生产线2() const { return 科技数据.level(data::Tech::生产线2) > 0; }
  bool 生产线3() const { return 科技数据.level(data::Tech::生产线3) > 0; }
  bool 牛奶生产线() const { return 科技数据.level(data::Tech::牛奶巧克力) > 0; }
  bool 搅拌机() const { return 科技数据.level(data::Tech::搅拌机) > 0; }
  std::int32_t 生产线数量() const;
  std::int32_t 生产线条数() const { return 生产线3() ? 3 : 生产线2() ? 2 : 1; }

  float 生产线容量() const { return 生产线1容量() + 生产线2容量() + 生产线3容量(); }
  float 离线1分钟收益() const;

  // The sum of the levels of an area's technologies; 0 for a name that is not an area.
  std::int32_t 当前总区域等级(std::string_view name) const;
  // The sum of their caps at the area's current level; 0 for a name that is not an area.
  std::int32_t 当前区域最大等级(std::string_view 区域名称) const;
  bool 其他设施全部解锁() const;
  // The whole factory at its top: every area at its top level with every technology at its cap
  // there. Earns the fifth star.
  bool 工厂全部满级() const;

  player::TechnologyMap 科技数据;
  float 采集加速比例 = 1;
  float 叉车加速比例 = 1;
  float 货车加速比例 = 1;
  std::int32_t 奶厂解锁牛等级 = 0;
  std::int32_t 晾晒场电池组等级 = 0;
  std::int32_t 办公室装饰等级 = 0;
  std::int32_t 前台装饰等级 = 0;
  std::int32_t 巧克力店装饰等级 = 0;
  player::DateTime 离线时间;
  double 离线时长 = 0;
  bool 离线时长已计算 = false;
  std::int32_t 当前阶段 = 1;
  std::int32_t 当前星级 = 0;
  bool 新手引导已完成 = false;
  std::vector<std::int32_t> 已完成任务ID;
  std::vector<std::int32_t> 已领取奖励任务ID;

  friend bool operator==(const PlayerData&, const PlayerData&) = default;

 private:
  // The row value at the record's level of a technology of its own area; 0 without a row.
  float value(data::Tech tech) const {
    const 生产定义* row = 生产配置表::row(tech, 科技数据.level(tech));
    return row ? row->数值 : 0.0f;
  }

  double _金币 = 0;
};
