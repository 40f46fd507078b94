/*
 * Turns the player record into JSON text and back. Writing goes member by member in a fixed order
 * into a buffer the encoder keeps, with a small cache of number texts beside it. Reading parses
 * the whole text, then looks up each member's name in a table of readers that fill a fresh record.
 * A name written here must match its key in that table, or the value is silently skipped on
 * loading.
 */
#include "player/record_json.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "platform/json/json.hpp"

namespace player {

namespace {

using platform::json::Json;
using platform::json::widen_shortest;

// Reads one stored member into the record; false when the value is not of the member's kind.
using MemberReader = std::function<bool(PlayerData&, const Json&)>;

// Makes a reader for a plain member from a pointer to it; the member's type T decides what kind of
// value is accepted.
template <class T>
MemberReader field(T PlayerData::*member) {
  return [member](PlayerData& record, const Json& value) {
    return platform::json::read(value, record.*member);
  };
}

// Appends without clearing, which relies on decode_record passing a fresh record with empty lists.
// Order and duplicates are kept. One bad item fails the whole record, so a half-filled list is
// never returned.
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

// A missing 等级 or 解锁状态 is no error and counts as 0 or false: an entry {"等级":3} becomes level 3,
// locked. A value of the wrong kind in either one fails the record.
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

// Text that is not a time fails the whole record instead of leaving the default time in place.
bool read_time(PlayerData& record, const Json& value) {
  std::string text;
  if (!platform::json::read(value, text)) return false;
  const auto time = DateTime::parse_iso_text(text);
  if (time) record.离线时间 = *time;
  return time.has_value();
}

// Goes through the setter because _金币 is private, so field() cannot be given a pointer to it.
bool read_money(PlayerData& record, const Json& value) {
  double money = 0;
  if (!platform::json::read(value, money)) return false;
  record.金币(money);
  return true;
}

// The stored members; every other member (the derived values among them) is skipped.
const std::unordered_map<std::string_view, MemberReader>& stored_members() {
  // Built once, on first use. The string_view keys stay valid because they point at string
  // literals.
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

}  // namespace

// The text is copied into a string before the temporary encoder, which owns the viewed buffer, is
// destroyed.
std::string encode_record(const PlayerData& record) {
  return std::string(RecordEncoder().encode(record));
}

// Slots are matched by the position of the call, not by name. encode makes exactly 20 calls, as
// many as kFloatMembers, so one more float needs a larger kFloatMembers or at() throws. A slot
// holds only the number's text, so reordering the calls costs some formatting but cannot put a
// wrong value under a name.
void RecordEncoder::add_float(std::string_view name, float value) {
  FloatText& slot = floats_.at(next_float_++);
  // memcpy, not std::bit_cast: the web toolchain's C++ library has no <bit> casts.
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // Comparing bits lets an unchanged NaN match, which == would not, and tells 0 from -0. The known
  // flag is needed because an unused slot has bits 0, the same as the value 0.0f, but no text yet.
  if (!slot.known || slot.bits != bits) {
    // Written as the codec writes a float widened to its shortest decimal (widen_shortest).
    std::string text;
    platform::json::append_double(text, widen_shortest(value));
    slot.size = static_cast<std::uint8_t>(std::min(text.size(), slot.text.size()));
    std::copy_n(text.begin(), slot.size, slot.text.begin());
    slot.bits = bits;
    slot.known = true;
  }
  text_ += ",\"";
  text_ += name;
  text_ += "\":";
  text_.append(slot.text.data(), slot.size);
}

std::string_view RecordEncoder::encode(const PlayerData& r) {
  using namespace platform::json;
  // clear() normally keeps the buffer's capacity for the next save. The slot counter must restart
  // too, or the second call would run past the end of floats_.
  text_.clear();
  next_float_ = 0;
  // The leading comma is right for every key written this way because 科技数据 always comes first in
  // the object. add_float does the same.
  const auto key = [this](std::string_view name) {
    text_ += ",\"";
    text_ += name;
    text_ += "\":";
  };
  const auto add_int = [&](std::string_view name, std::int64_t value) {
    key(name);
    append_integer(text_, value);
  };
  const auto add_bool = [&](std::string_view name, bool value) {
    key(name);
    append_bool(text_, value);
  };
  const auto add_ids = [&](std::string_view name, const std::vector<std::int32_t>& ids) {
    key(name);
    text_ += '[';
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (i > 0) text_ += ',';
      append_integer(text_, ids[i]);
    }
    text_ += ']';
  };

  text_ += "{\"科技数据\":{";
  bool first = true;
  // Technology names go through append_string, as they are data from the record; the member names
  // are fixed literals and are written as they stand.
  for (const auto& [name, state] : r.科技数据) {
    if (!first) text_ += ',';
    first = false;
    append_string(text_, name);
    text_ += ":{\"等级\":";
    append_integer(text_, state.等级);
    text_ += ",\"解锁状态\":";
    append_bool(text_, state.解锁状态);
    text_ += '}';
  }
  text_ += '}';
  add_float("采集加速比例", r.采集加速比例);
  add_float("叉车加速比例", r.叉车加速比例);
  add_float("货车加速比例", r.货车加速比例);
  add_int("奶厂解锁牛等级", r.奶厂解锁牛等级);
  add_int("晾晒场电池组等级", r.晾晒场电池组等级);
  add_int("办公室装饰等级", r.办公室装饰等级);
  add_int("前台装饰等级", r.前台装饰等级);
  add_int("巧克力店装饰等级", r.巧克力店装饰等级);
  key("离线时间");
  // append_iso_text adds the bare text, so the quotes are put around it here.
  text_ += '"';
  r.离线时间.append_iso_text(text_);
  text_ += '"';
  key("离线时长");
  append_double(text_, r.离线时长);
  add_bool("离线时长已计算", r.离线时长已计算);
  add_int("当前阶段", r.当前阶段);
  add_int("当前星级", r.当前星级);
  add_bool("新手引导已完成", r.新手引导已完成);
  add_ids("已完成任务ID", r.已完成任务ID);
  add_ids("已领取奖励任务ID", r.已领取奖励任务ID);
  // The members from here to 金币文本 are derived and have no reader, so changing them in the stored
  // text has no effect. 金币, written last, is read back.
  add_bool("生产线1", r.生产线1());
  add_bool("生产线2", r.生产线2());
  add_bool("生产线3", r.生产线3());
  add_bool("牛奶生产线", r.牛奶生产线());
  add_bool("搅拌机", r.搅拌机());
  add_int("生产线数量", r.生产线数量());
  add_int("生产线条数", r.生产线条数());
  add_float("生产线1容量", r.生产线1容量());
  add_float("生产线2容量", r.生产线2容量());
  add_float("生产线3容量", r.生产线3容量());
  add_float("生产线容量", r.生产线容量());
  add_float("采集速度", r.采集速度());
  add_float("人工数量", r.人工数量());
  add_float("叉车容量", r.叉车容量());
  add_float("叉车数量", r.叉车数量());
  add_float("生长时间", r.生长时间());
  add_float("货车容量", r.货车容量());
  add_float("货车数量", r.货车数量());
  add_float("商品售价", r.商品售价());
  add_float("工人移动速度", r.工人移动速度());
  add_float("叉车移动速度", r.叉车移动速度());
  add_float("货车移动速度", r.货车移动速度());
  add_float("牛奶巧克力价格", r.牛奶巧克力价格());
  add_float("离线1分钟收益", r.离线1分钟收益());
  key("金币文本");
  append_string(text_, r.金币文本());
  key("金币");
  append_double(text_, r.金币());
  text_ += '}';
  return text_;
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

  // Starts from the member defaults, such as boosts of 1, and not from Init, so a technology
  // absent from the text is still absent afterwards; record review fills it in.
  PlayerData record;
  const auto& members = stored_members();
  for (const auto& [name, value] : parsed->items()) {
    const auto reader = members.find(name);
    // Unknown names are passed over without an error, which is what lets the derived values stand
    // in the same object.
    if (reader == members.end()) continue;
    if (!reader->second(record, value)) {
      return fail(fmt::format("the stored record's member \"{}\" holds {} of the wrong kind", name,
                              value.type_name()));
    }
  }
  return record;
}

}  // namespace player
