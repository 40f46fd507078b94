/*
 * One tuple, kMembers, ties each member's name to how it is written and, for the stored ones, how
 * it is read. Encoding walks the tuple in order and appends key and value to one buffer, with the
 * overload of add chosen by the value's type. Decoding parses the JSON and looks up each name in a
 * map built from the same tuple. A stored member of the wrong kind fails the whole text, so no
 * half-read record gets out.
 */
#include "player/record_json.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/json/json.hpp"

namespace player {

namespace {

using platform::json::Json;
using platform::json::widen_shortest;

// How each kind of stored value is read back; false when the value is not of its kind.
template <class T>
bool read_value(const Json& value, T& out) {
  // A plain overload wins over this template when its type matches, so ids, technologies and the
  // time go to the ones below.
  return platform::json::read(value, out);
}

bool read_value(const Json& value, std::vector<std::int32_t>& ids) {
  if (!value.is_array()) return false;
  for (const Json& item : value) {
    std::int32_t id = 0;
    // One bad item fails the whole list; ids already appended go away with the record that
    // decode_record drops.
    if (!platform::json::read(item, id)) return false;
    ids.push_back(id);
  }
  return true;
}

bool read_value(const Json& value, TechnologyMap& technologies) {
  if (!value.is_object()) return false;
  for (const auto& [name, entry] : value.items()) {
    if (!entry.is_object()) return false;
    // These stand for what an entry leaves out: one that holds only a 等级 of 3 reads as level 3 and
    // locked.
    std::int32_t level = 0;
    bool unlocked = false;
    if (const auto found = entry.find("等级"); found != entry.end()) {
      if (!platform::json::read(*found, level)) return false;
    }
    if (const auto found = entry.find("解锁状态"); found != entry.end()) {
      if (!platform::json::read(*found, unlocked)) return false;
    }
    technologies.emplace(name, Technological(level, unlocked));
  }
  return true;
}

bool read_value(const Json& value, DateTime& time) {
  std::string text;
  if (!platform::json::read(value, text)) return false;
  const auto parsed = DateTime::parse_iso_text(text);
  // The caller's time changes only when the text parses.
  if (parsed) time = *parsed;
  return parsed.has_value();
}

// A member of the record: written from it and read back into it.
template <auto Member>
struct Stored {
  std::string_view name;
  static const auto& value(const PlayerData& record) { return record.*Member; }
  // Having a read is what gets a member into stored_members.
  static bool read(PlayerData& record, const Json& value) {
    return read_value(value, record.*Member);
  }
};

// A value of the moment, from the stored ones and the tables: written for whoever reads the
// store, skipped on reading.
template <auto Getter>
struct Derived {
  // There is no read here, so stored_members leaves the member out and a changed value in the text
  // has no effect on the record.
  std::string_view name;
  static auto value(const PlayerData& record) { return (record.*Getter)(); }
};

// The money, kept behind its own getter and setter.
struct Money {
  std::string_view name;
  static double value(const PlayerData& record) { return record.金币(); }
  static bool read(PlayerData& record, const Json& value) {
    // Read into a local first, since the amount can be reached only through its setter.
    double money = 0;
    if (!read_value(value, money)) return false;
    record.金币(money);
    return true;
  }
};

// Every member of the stored form, in the order it is written: the encoder walks it, the
// decoder reads the stored ones by name in any order.
constexpr auto kMembers = std::make_tuple(
    Stored<&PlayerData::科技数据>{"科技数据"}, Stored<&PlayerData::采集加速比例>{"采集加速比例"},
    Stored<&PlayerData::叉车加速比例>{"叉车加速比例"},
    Stored<&PlayerData::货车加速比例>{"货车加速比例"},
    Stored<&PlayerData::奶厂解锁牛等级>{"奶厂解锁牛等级"},
    Stored<&PlayerData::晾晒场电池组等级>{"晾晒场电池组等级"},
    Stored<&PlayerData::办公室装饰等级>{"办公室装饰等级"},
    Stored<&PlayerData::前台装饰等级>{"前台装饰等级"},
    Stored<&PlayerData::巧克力店装饰等级>{"巧克力店装饰等级"},
    Stored<&PlayerData::离线时间>{"离线时间"}, Stored<&PlayerData::离线时长>{"离线时长"},
    Stored<&PlayerData::离线时长已计算>{"离线时长已计算"},
    Stored<&PlayerData::当前阶段>{"当前阶段"}, Stored<&PlayerData::当前星级>{"当前星级"},
    Stored<&PlayerData::新手引导已完成>{"新手引导已完成"},
    Stored<&PlayerData::已完成任务ID>{"已完成任务ID"},
    Stored<&PlayerData::已领取奖励任务ID>{"已领取奖励任务ID"},
    Derived<&PlayerData::生产线1>{"生产线1"}, Derived<&PlayerData::生产线2>{"生产线2"},
    Derived<&PlayerData::生产线3>{"生产线3"}, Derived<&PlayerData::牛奶生产线>{"牛奶生产线"},
    Derived<&PlayerData::搅拌机>{"搅拌机"}, Derived<&PlayerData::生产线数量>{"生产线数量"},
    Derived<&PlayerData::生产线条数>{"生产线条数"},
    Derived<&PlayerData::生产线1容量>{"生产线1容量"},
    Derived<&PlayerData::生产线2容量>{"生产线2容量"},
    Derived<&PlayerData::生产线3容量>{"生产线3容量"},
    Derived<&PlayerData::生产线容量>{"生产线容量"}, Derived<&PlayerData::采集速度>{"采集速度"},
    Derived<&PlayerData::人工数量>{"人工数量"}, Derived<&PlayerData::叉车容量>{"叉车容量"},
    Derived<&PlayerData::叉车数量>{"叉车数量"}, Derived<&PlayerData::生长时间>{"生长时间"},
    Derived<&PlayerData::货车容量>{"货车容量"}, Derived<&PlayerData::货车数量>{"货车数量"},
    Derived<&PlayerData::商品售价>{"商品售价"}, Derived<&PlayerData::工人移动速度>{"工人移动速度"},
    Derived<&PlayerData::叉车移动速度>{"叉车移动速度"},
    Derived<&PlayerData::货车移动速度>{"货车移动速度"},
    Derived<&PlayerData::牛奶巧克力价格>{"牛奶巧克力价格"},
    Derived<&PlayerData::离线1分钟收益>{"离线1分钟收益"},
    Derived<&PlayerData::金币文本>{"金币文本"}, Money{"金币"});

constexpr std::size_t kMemberCount = std::tuple_size_v<decltype(kMembers)>;

// Each member's text before its value: the comma, the quoted name and the colon.
const std::array<std::string, kMemberCount>& member_keys() {
  static const auto keys = std::apply(
      [](const auto&... member) {
        return std::array<std::string, kMemberCount>{(",\"" + std::string(member.name) + "\":")...};
      },
      kMembers);
  return keys;
}

using MemberReader = bool (*)(PlayerData&, const Json&);

// The stored members by name; every other member (the derived values among them) is skipped.
const std::unordered_map<std::string_view, MemberReader>& stored_members() {
  static const auto members = [] {
    // The keys are views of the literals in kMembers, which last as long as the program.
    std::unordered_map<std::string_view, MemberReader> readers;
    const auto add = [&](const auto& member) {
      // Derived has no read; the test at compile time discards the call for it, which would not
      // compile otherwise.
      if constexpr (requires { member.read; }) readers.emplace(member.name, member.read);
    };
    std::apply([&](const auto&... member) { (add(member), ...); }, kMembers);
    return readers;
  }();
  return members;
}

}  // namespace

std::string encode_record(const PlayerData& record) {
  // The view points into the temporary encoder's buffer, so it is copied into a string before the
  // encoder goes at the end of the statement.
  return std::string(RecordEncoder().encode(record));
}

std::string_view RecordEncoder::encode(const PlayerData& record) {
  const auto& keys = member_keys();
  text_.clear();
  // Slots are handed out again from the first. The fold below runs left to right, so each float
  // member meets the slot it had in the last call.
  next_float_ = 0;
  // Every member opens with its comma; the first one's becomes the object's brace.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (add(keys[I], std::get<I>(kMembers).value(record)), ...);
  }
  (std::make_index_sequence<kMemberCount>());
  // The text starts with the first key's comma, so overwriting that one character opens the object
  // without shifting the rest. This relies on kMembers not being empty.
  text_[0] = '{';
  text_ += '}';
  return text_;
}

void RecordEncoder::add(std::string_view key, const TechnologyMap& technologies) {
  text_ += key;
  text_ += '{';
  // Technology names come without a ready-made comma, unlike the members' keys, so one is put
  // before each but the first; an empty map gives an empty object.
  bool first = true;
  for (const auto& [technology, state] : technologies) {
    if (!first) text_ += ',';
    first = false;
    platform::json::append_string(text_, technology);
    text_ += ":{\"等级\":";
    platform::json::append_integer(text_, state.等级);
    text_ += ",\"解锁状态\":";
    platform::json::append_bool(text_, state.解锁状态);
    text_ += '}';
  }
  text_ += '}';
}

void RecordEncoder::add(std::string_view key, float value) {
  // Slots are added as the first encode meets its floats. The reference is taken after the growth,
  // which could otherwise leave it dangling.
  if (next_float_ == floats_.size()) floats_.emplace_back();
  FloatText& slot = floats_[next_float_++];
  // memcpy, not std::bit_cast: the web toolchain's C++ library has no <bit> casts.
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // Comparing bits rather than values lets a NaN match its own earlier text and keeps 0 and -0
  // apart.
  if (!slot.known || slot.bits != bits) {
    // Written as the codec writes a float widened to its shortest decimal (widen_shortest).
    std::string text;
    platform::json::append_double(text, widen_shortest(value));
    // The limit keeps the copy inside the slot's 32 characters, and the size within its eight
    // bits.
    slot.size = static_cast<std::uint8_t>(std::min(text.size(), slot.text.size()));
    std::copy_n(text.begin(), slot.size, slot.text.begin());
    slot.bits = bits;
    slot.known = true;
  }
  text_ += key;
  text_.append(slot.text.data(), slot.size);
}

void RecordEncoder::add(std::string_view key, double value) {
  // Doubles, such as the money, are formatted anew on each call; only floats have slots.
  text_ += key;
  platform::json::append_double(text_, value);
}

void RecordEncoder::add(std::string_view key, std::int32_t value) {
  text_ += key;
  platform::json::append_integer(text_, value);
}

void RecordEncoder::add(std::string_view key, bool value) {
  text_ += key;
  platform::json::append_bool(text_, value);
}

void RecordEncoder::add(std::string_view key, const std::vector<std::int32_t>& ids) {
  text_ += key;
  text_ += '[';
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) text_ += ',';
    platform::json::append_integer(text_, ids[i]);
  }
  text_ += ']';
}

void RecordEncoder::add(std::string_view key, const DateTime& time) {
  text_ += key;
  // The quotes are added by hand here and the time's text goes in unescaped, while a string is
  // left to append_string.
  text_ += '"';
  time.append_iso_text(text_);
  text_ += '"';
}

void RecordEncoder::add(std::string_view key, const std::string& text) {
  text_ += key;
  platform::json::append_string(text_, text);
}

std::optional<PlayerData> decode_record(std::string_view text, std::string* error) {
  std::string reason;
  const auto parsed = platform::json::parse(text, &reason);
  // The caller may pass null for error; the reason is then dropped.
  auto fail = [&](std::string message) -> std::optional<PlayerData> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  if (!parsed) return fail("the stored record is not JSON: " + reason);
  if (!parsed->is_object()) return fail("the stored record is not a JSON object");

  // Init is not called: a member the text lacks keeps its initializer, such as 1 for a boost or
  // for 当前阶段. Technologies it lacks are filled in later by the repairs in record_review.cpp.
  PlayerData record;
  const auto& members = stored_members();
  for (const auto& [name, value] : parsed->items()) {
    const auto reader = members.find(name);
    // Derived values and unknown names end here, so a text with extra members still loads.
    if (reader == members.end()) continue;
    if (!reader->second(record, value)) {
      return fail(fmt::format("the stored record's member \"{}\" holds {} of the wrong kind", name,
                              value.type_name()));
    }
  }
  return record;
}

}  // namespace player
