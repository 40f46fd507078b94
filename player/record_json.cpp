#include "player/record_json.hpp"

#include <fmt/format.h>

#include <functional>
#include <unordered_map>

#include "platform/json/json.hpp"

namespace player {

namespace {

using platform::json::Json;
using platform::json::ObjectBuilder;
using platform::json::widen_shortest;

Json technologies_json(const TechnologyMap& technologies) {
  ObjectBuilder out(technologies.size());
  for (const auto& [name, state] : technologies) {
    out.add(name, ObjectBuilder(2).add("等级", state.等级).add("解锁状态", state.解锁状态).take());
  }
  return out.take();
}

// Reads one stored member into the record; false when the value is not of the member's kind.
using MemberReader = std::function<bool(PlayerData&, const Json&)>;

template <class T>
MemberReader field(T PlayerData::*member) {
  return [member](PlayerData& record, const Json& value) {
    return platform::json::read(value, record.*member);
  };
}

MemberReader id_list(std::vector<std::int32_t> PlayerData::*member) {
  return [member](PlayerData& record, const Json& value) {
    if (!value.is_array()) return false;
    for (const Json& item : value) {
      std::int32_t id = 0;
      if (!platform::json::read(item, id)) return false;
      (record.*member).push_back(id);
    }
    return true;
  };
}

bool read_technologies(PlayerData& record, const Json& value) {
  if (!value.is_object()) return false;
  for (const auto& [name, entry] : value.items()) {
    if (!entry.is_object()) return false;
    std::int32_t level = 0;
    bool unlocked = false;
    if (const auto found = entry.find("等级"); found != entry.end()) {
      if (!platform::json::read(*found, level)) return false;
    }
    if (const auto found = entry.find("解锁状态"); found != entry.end()) {
      if (!platform::json::read(*found, unlocked)) return false;
    }
    record.科技数据.emplace(name, Technological(level, unlocked));
  }
  return true;
}

bool read_time(PlayerData& record, const Json& value) {
  std::string text;
  if (!platform::json::read(value, text)) return false;
  const auto time = DateTime::parse_iso_text(text);
  if (time) record.离线时间 = *time;
  return time.has_value();
}

bool read_money(PlayerData& record, const Json& value) {
  double money = 0;
  if (!platform::json::read(value, money)) return false;
  record.金币(money);
  return true;
}

// The stored members; every other member (the derived values among them) is skipped.
const std::unordered_map<std::string_view, MemberReader>& stored_members() {
  static const std::unordered_map<std::string_view, MemberReader> members = {
      {"科技数据", read_technologies},
      {"采集加速比例", field(&PlayerData::采集加速比例)},
      {"叉车加速比例", field(&PlayerData::叉车加速比例)},
      {"货车加速比例", field(&PlayerData::货车加速比例)},
      {"奶厂解锁牛等级", field(&PlayerData::奶厂解锁牛等级)},
      {"晾晒场电池组等级", field(&PlayerData::晾晒场电池组等级)},
      {"办公室装饰等级", field(&PlayerData::办公室装饰等级)},
      {"前台装饰等级", field(&PlayerData::前台装饰等级)},
      {"巧克力店装饰等级", field(&PlayerData::巧克力店装饰等级)},
      {"离线时间", read_time},
      {"离线时长", field(&PlayerData::离线时长)},
      {"离线时长已计算", field(&PlayerData::离线时长已计算)},
      {"当前阶段", field(&PlayerData::当前阶段)},
      {"当前星级", field(&PlayerData::当前星级)},
      {"新手引导已完成", field(&PlayerData::新手引导已完成)},
      {"已完成任务ID", id_list(&PlayerData::已完成任务ID)},
      {"已领取奖励任务ID", id_list(&PlayerData::已领取奖励任务ID)},
      {"金币", read_money},
  };
  return members;
}

// Stored fields and derived values, one each.
constexpr std::size_t kMembers = 43;

}  // namespace

std::string encode_record(const PlayerData& r) {
  ObjectBuilder j(kMembers);
  j.add("科技数据", technologies_json(r.科技数据));
  j.add("采集加速比例", widen_shortest(r.采集加速比例));
  j.add("叉车加速比例", widen_shortest(r.叉车加速比例));
  j.add("货车加速比例", widen_shortest(r.货车加速比例));
  j.add("奶厂解锁牛等级", r.奶厂解锁牛等级);
  j.add("晾晒场电池组等级", r.晾晒场电池组等级);
  j.add("办公室装饰等级", r.办公室装饰等级);
  j.add("前台装饰等级", r.前台装饰等级);
  j.add("巧克力店装饰等级", r.巧克力店装饰等级);
  j.add("离线时间", r.离线时间.to_iso_text());
  j.add("离线时长", r.离线时长);
  j.add("离线时长已计算", r.离线时长已计算);
  j.add("当前阶段", r.当前阶段);
  j.add("当前星级", r.当前星级);
  j.add("新手引导已完成", r.新手引导已完成);
  j.add("已完成任务ID", r.已完成任务ID);
  j.add("已领取奖励任务ID", r.已领取奖励任务ID);
  j.add("生产线1", r.生产线1());
  j.add("生产线2", r.生产线2());
  j.add("生产线3", r.生产线3());
  j.add("牛奶生产线", r.牛奶生产线());
  j.add("搅拌机", r.搅拌机());
  j.add("生产线数量", r.生产线数量());
  j.add("生产线条数", r.生产线条数());
  j.add("生产线1容量", widen_shortest(r.生产线1容量()));
  j.add("生产线2容量", widen_shortest(r.生产线2容量()));
  j.add("生产线3容量", widen_shortest(r.生产线3容量()));
  j.add("生产线容量", widen_shortest(r.生产线容量()));
  j.add("采集速度", widen_shortest(r.采集速度()));
  j.add("人工数量", widen_shortest(r.人工数量()));
  j.add("叉车容量", widen_shortest(r.叉车容量()));
  j.add("叉车数量", widen_shortest(r.叉车数量()));
  j.add("生长时间", widen_shortest(r.生长时间()));
  j.add("货车容量", widen_shortest(r.货车容量()));
  j.add("货车数量", widen_shortest(r.货车数量()));
  j.add("商品售价", widen_shortest(r.商品售价()));
  j.add("工人移动速度", widen_shortest(r.工人移动速度()));
  j.add("叉车移动速度", widen_shortest(r.叉车移动速度()));
  j.add("货车移动速度", widen_shortest(r.货车移动速度()));
  j.add("牛奶巧克力价格", widen_shortest(r.牛奶巧克力价格()));
  j.add("离线1分钟收益", widen_shortest(r.离线1分钟收益()));
  j.add("金币文本", r.金币文本());
  j.add("金币", r.金币());
  return platform::json::dump(j.take());
}

std::optional<PlayerData> decode_record(std::string_view text, std::string* error) {
  std::string reason;
  const auto parsed = platform::json::parse(text, &reason);
  auto fail = [&](std::string message) -> std::optional<PlayerData> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  if (!parsed) return fail("the stored record is not JSON: " + reason);
  if (!parsed->is_object()) return fail("the stored record is not a JSON object");

  PlayerData record;
  const auto& members = stored_members();
  for (const auto& [name, value] : parsed->items()) {
    const auto reader = members.find(name);
    if (reader == members.end()) continue;
    if (!reader->second(record, value)) {
      return fail(fmt::format("the stored record's member \"{}\" holds {} of the wrong kind", name,
                              value.type_name()));
    }
  }
  return record;
}

}  // namespace player
