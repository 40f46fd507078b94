/*
 * Holds the table of the states kept in the preference store, the record before the career. Each
 * row pairs its keys with a function that checks a stored text and one that makes a checked text
 * current. The second parses the text again and takes the result without a test, so it must get
 * only text that the first one returned.
 */
#include "player/kept_state.hpp"

#include <array>

#include "player/career.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "player/record_review.hpp"

namespace player {

namespace {

KeptText read_record(std::string_view text) {
  auto read = read_stored_record(text);
  KeptText out{std::nullopt, std::move(read.repairs), std::move(read.error)};
  // A text without repairs is passed on unchanged; only a repaired one is encoded anew. The
  // repairs have already moved into out, so the test looks there.
  if (read.record) out.text = out.repairs.empty() ? std::string(text) : encode_record(*read.record);
  return out;
}

KeptText read_career(std::string_view text) {
  auto read = read_stored_career(text);
  KeptText out{std::nullopt, std::move(read.repairs), std::move(read.error)};
  if (read.career) out.text = out.repairs.empty() ? std::string(text) : encode_career(*read.career);
  return out;
}

// The record with its time away worked out.
void make_record_current(std::string_view text, DateTime now) {
  auto& record = GameGlobal::当前角色;
  record = std::move(*read_stored_record(text).record);
  // Negative when the clock was set back; the offline pay then comes to 0.
  record.离线时长 = total_minutes(now - record.离线时间);
  record.离线时长已计算 = true;
}

void make_career_current(std::string_view text, DateTime) {
  GameGlobal::career = std::move(*read_stored_career(text).career);
}

constexpr std::array kStates = {
    KeptState{GameGlobal::kRecordKey, GameGlobal::kLastGoodRecordKey, "record", true, read_record,
              make_record_current},
    KeptState{GameGlobal::kCareerKey, GameGlobal::kLastGoodCareerKey, "career", false, read_career,
              make_career_current},
};

}  // namespace

std::span<const KeptState> kept_states() {
  return kStates;
}

std::string unreadable_prefix(const KeptState& state) {
  return std::string(state.key) + ".unreadable.";
}

}  // namespace player
