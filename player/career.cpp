/*
 * Turns a career into its stored JSON text and back, and judges the values in it. Decoding checks
 * the kind of each known member; whether a season or a level makes sense is left to examine, which
 * reviewing, repairing and reading a stored career all share. Members and managers with unknown
 * names are carried in other_members and other_staff, and the encoder writes them after the known
 * ones.
 */
#include "player/career.hpp"

#include <fmt/format.h>

#include <cmath>

#include "data/staff_table.hpp"

namespace player {

namespace {

using platform::json::Json;

// Encoder and decoder share these keys. Changing one would send the member of an already stored
// career to other_members and leave its field at the default.
constexpr std::string_view kSeason = "season";
constexpr std::string_view kFame = "fame";
constexpr std::string_view kEarned = "earned";
// Not to be confused with data::kStaff, the list of managers the encoder walks.
constexpr std::string_view kStaff = "staff";

bool read_staff(Career& career, const Json& value, std::string& error) {
  if (!value.is_object()) {
    error = fmt::format("\"{}\" holds {}, not an object", kStaff, value.type_name());
    return false;
  }
  for (const auto& [name, level] : value.items()) {
    const auto staff = data::staff_named(name);
    if (!staff) {
      career.other_staff[name] = level;
      continue;
    }
    // Read straight into the career, so a failure can leave it half filled; decode_career then
    // drops the whole career.
    if (!platform::json::read(level, career.staff[data::index(*staff)])) {
      error = fmt::format("the level of \"{}\" holds {}, not a whole number", name,
                          level.type_name());
      return false;
    }
  }
  return true;
}

}  // namespace

std::string encode_career(const Career& career) {
  // The view points into the temporary encoder's buffer, so it is copied before that encoder goes
  // away.
  return std::string(CareerEncoder().encode(career));
}

std::string_view CareerEncoder::encode(const Career& career) {
  using namespace platform::json;
  const auto key = [this](std::string_view name) {
    append_string(text_, name);
    text_ += ':';
  };
  // Overwrites the text behind the view the previous call returned.
  text_.clear();
  text_ += '{';
  key(kSeason);
  append_integer(text_, career.season);
  text_ += ',';
  key(kFame);
  append_integer(text_, career.fame);
  text_ += ',';
  key(kEarned);
  // Rounded down: 12.9 is stored as 12, so a career with a fraction does not compare equal after a
  // round trip.
  append_double(text_, std::floor(career.earned));
  text_ += ',';
  key(kStaff);
  text_ += '{';
  bool first = true;
  for (data::Staff s : data::kStaff) {
    if (!first) text_ += ',';
    first = false;
    key(data::name(s));
    append_integer(text_, career.level(s));
  }
  for (const auto& [name, level] : career.other_staff.items()) {
    // The comma needs no check because the known managers, written even at level 0, come before
    // it.
    text_ += ',';
    key(name);
    text_ += dump(level);
  }
  text_ += '}';
  for (const auto& [name, value] : career.other_members.items()) {
    text_ += ',';
    key(name);
    text_ += dump(value);
  }
  text_ += '}';
  return text_;
}

std::optional<Career> decode_career(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<Career> {
    if (error) *error = "the stored career " + why;
    return std::nullopt;
  };
  std::string reason;
  const auto parsed = platform::json::parse(text, &reason);
  if (!parsed) return fail("is not JSON: " + reason);
  if (!parsed->is_object()) return fail("is not a JSON object");
  Career career;
  for (const auto& [name, value] : parsed->items()) {
    bool read = true;
    if (name == kSeason) {
      read = platform::json::read(value, career.season);
    } else if (name == kFame) {
      read = platform::json::read(value, career.fame);
    } else if (name == kEarned) {
      read = platform::json::read(value, career.earned);
    } else if (name == kStaff) {
      std::string why;
      if (!read_staff(career, value, why)) return fail(why);
    } else {
      // Kept whatever its kind, since nothing here knows what it should hold.
      career.other_members[name] = value;
    }
    if (!read) return fail(fmt::format("member \"{}\" holds {} of the wrong kind", name,
                                       value.type_name()));
  }
  return career;
}

namespace {

// With a null fix it only reports; otherwise it also lowers the levels it lists as repairs. One
// walk for both keeps the report and the repair in step.
void examine(const Career& c, Career* fix, Review& review) {
  const auto refuse = [&](std::string why) {
    // Only the first reason is kept, though the checks go on and may still add repairs.
    if (review.refusal.empty()) review.refusal = std::move(why);
  };
  if (c.season < 1) refuse(fmt::format("its season is {}", c.season));
  if (c.fame < 0) refuse(fmt::format("its fame is {}", c.fame));
  // The finite check is needed beside the comparison, since NaN < 0 is false.
  if (!std::isfinite(c.earned) || c.earned < 0)
    refuse(fmt::format("its earnings ({}) are not an amount of 0 or more", c.earned));
  const bool table = !员工配置表::rows().empty();
  for (data::Staff s : data::kStaff) {
    const std::int32_t level = c.level(s);
    if (level < 0) {
      refuse(fmt::format("the level of \"{}\" is {}", data::name(s), level));
      continue;
    }
    const std::int32_t top = 员工配置表::top_level(s);
    // With a top of 5, a level of 7 comes down to 5 and a level of 5 passes. An empty table leaves
    // levels as they are.
    if (!table || level <= top) continue;
    review.repairs.push_back(fmt::format(
        "the level {} of \"{}\" is above the staff table's top, {}; it comes down to it", level,
        data::name(s), top));
    if (fix) fix->staff[data::index(s)] = top;
  }
}

}  // namespace

Review review_career(const Career& career) {
  return review_with<Career>(examine, career);
}

void repair_career(Career& career) {
  repair_with<Career>(examine, career);
}

StoredCareer read_stored_career(std::string_view text) {
  StoredCareer out;
  // Decoding finishes before reviewed is entered, so a reason for failing is already in out.error
  // by then.
  out.career = reviewed<Career>(decode_career(text, &out.error), examine, "career", out.repairs,
                                out.error);
  return out;
}

}  // namespace player
