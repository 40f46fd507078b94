#pragma once
// What lasts from one season to the next: the season played, the fame claimed by selling
// factories, the money earned in every season (the fame is counted from it) and the level of
// each manager. Stored beside the record as one compact JSON object under a preference key of
// its own, so the record keeps its stored form:
//   {"season":2,"fame":103,"earned":1.6e9,"staff":{"种植区经理":3,"生产区经理":0,"管理区经理":1}}
// Members and managers this version does not know are kept as they were and written back, so a
// career written by a later version loses nothing here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/staff_table.hpp"
#include "platform/json/json.hpp"
#include "player/review.hpp"

namespace player {

struct Career {
  std::int32_t season = 1;
  std::int32_t fame = 0;
  double earned = 0;
  std::array<std::int32_t, data::kStaffCount> staff{};  // 0: not hired
  platform::json::Json other_members = platform::json::Json::object();
  platform::json::Json other_staff = platform::json::Json::object();

  std::int32_t level(data::Staff s) const { return staff[data::index(s)]; }
  bool hired(data::Staff s) const { return level(s) > 0; }

  friend bool operator==(const Career&, const Career&) = default;
};

std::string encode_career(const Career& career);

// encode_career into a buffer kept from one save to the next, so that a save allocates nothing
// once the buffer has grown. The earnings are written in whole coins, so the text grows only
// with them.
class CareerEncoder {
 public:
  // The career's stored text, valid until the next call.
  std::string_view encode(const Career& career);

 private:
  std::string text_;
};
// A career from its stored text; nullopt with the reason in *error when the text is not one.
// A member that is missing keeps a new player's value.
std::optional<Career> decode_career(std::string_view text, std::string* error);

// Like the record's review: what can be put right is (a manager above the staff table's top
// comes down to it), what cannot is refused (a season below 1, negative fame, a negative
// level, earnings that are not an amount). The level check is left out while the staff table
// is empty.
Review review_career(const Career& career);
void repair_career(Career& career);

struct StoredCareer {
  std::optional<Career> career;  // empty when the text cannot be used
  std::vector<std::string> repairs;
  std::string error;
};
StoredCareer read_stored_career(std::string_view text);

}  // namespace player
