/*
 * Checks the JSON text of a player record in both directions: encode_record against stored files,
 * and decode_record against full, changed, partial and unusable text. Derived members are written
 * from the production table but skipped when read. The table and GameGlobal are static state, so
 * SetUp clears both, and a test loads the table itself when it needs derived values.
 */
#include "player/record_json.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/config_parser.hpp"
#include "platform/engine/log.hpp"
#include "player/game_global.hpp"
#include "tests/data/table_fixture.hpp"
#include "tests/player/fixture_table.hpp"

using data::Tech;
using player::decode_record;
using player::encode_record;

namespace {

// Trailing newlines are cut so that the file compares equal to encoder output, which ends without
// one. A file that cannot be opened gives an empty string and so fails the comparison.
std::string fixture(const char* name) {
  std::ifstream in(std::string(COCOA_TEST_FIXTURES) + "/player/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string out = text.str();
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

class RecordJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameGlobal::reset();
    ConfigParser::reset();
    test::capture_all(log_);
  }
  void TearDown() override {
    ConfigParser::reset();
    GameGlobal::reset();
  }

  // A record that differs from a new one in every stored member.
  static PlayerData played_record() {
    PlayerData record;
    record.Init();
    record.金币(98765.4321);
    record.科技数据.find(Tech::种植区)->等级 = 2;
    record.科技数据.find(Tech::采集速度)->等级 = 2;
    *record.科技数据.find(Tech::生产线2) = Technological(1, true);
    record.采集加速比例 = 1.75f;
    record.叉车加速比例 = 1.25f;
    // 0.1f has no exact binary form, so it tests that the digits written read back as the same
    // float.
    record.货车加速比例 = 0.1f;
    record.奶厂解锁牛等级 = 2;
    record.晾晒场电池组等级 = 1;
    record.办公室装饰等级 = 1;
    record.前台装饰等级 = 1;
    record.巧克力店装饰等级 = 1;
    record.离线时间 = *player::DateTime::parse_iso_text("2024-02-29T23:59:59.1234567Z");
    record.离线时长 = 12.5;
    record.离线时长已计算 = true;
    record.当前阶段 = 3;
    record.当前星级 = 4;
    record.新手引导已完成 = true;
    // The repeated 2 must survive: the list is not reduced to a set.
    record.已完成任务ID = {1, 2, 2};
    record.已领取奖励任务ID = {1};
    return record;
  }

  platform::engine::Log log_;
};

TEST_F(RecordJsonTest, FirstStoreBeforeTheTablesLoadWritesZeroForTableValues) {
  PlayerData record;
  record.Init();
  EXPECT_EQ(encode_record(record), fixture("new_player_record.json"));
}

TEST_F(RecordJsonTest, FullRecordMatchesTheGoldenFileAndReadsBack) {
  test::load_tables(log_, test::kFixtureProduction);
  const PlayerData record = played_record();
  const std::string golden = fixture("played_record.json");
  EXPECT_EQ(encode_record(record), golden);

  // Decoding starts from the file, not from the encoder's output, so an error shared by both
  // directions cannot hide.
  std::string error;
  const auto decoded = decode_record(golden, &error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(*decoded, record);
}

TEST_F(RecordJsonTest, DerivedMembersAreIgnoredWhenReading) {
  test::load_tables(log_, test::kFixtureProduction);
  const PlayerData record = played_record();
  std::string text = encode_record(record);
  // The last replacement even has the wrong type. The harvest speed read afterwards is worked out
  // again from the table: 7 x 0.5 / 1.75 = 2.
  for (const auto& [from, to] : {std::pair{"\"采集速度\":2.0", "\"采集速度\":999.0"},
                                 std::pair{"\"金币文本\":\"98.77k\"", "\"金币文本\":\"lots\""},
                                 std::pair{"\"生产线条数\":2", "\"生产线条数\":true"}}) {
    const auto at = text.find(from);
    // Stops here on a miss, since replace() throws at npos.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, std::string(from).size(), to);
  }
  const auto decoded = decode_record(text, nullptr);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, record);
  EXPECT_FLOAT_EQ(decoded->采集速度(), 2.0f);
}

TEST_F(RecordJsonTest, MissingMembersKeepNewRecordValuesAndOrderDoesNotMatter) {
  const auto empty = decode_record("{}", nullptr);
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, PlayerData());

  const auto some = decode_record(
      R"({"金币":5,"当前星级":2.0,"科技数据":{"种植区":{"等级":3},"新科技":{"等级":2,"解锁状态":true}},"extra":[1]})",
      nullptr);
  ASSERT_TRUE(some);
  EXPECT_EQ(some->金币(), 5);
  EXPECT_EQ(some->当前星级, 2);
  EXPECT_EQ(some->当前阶段, 1);
  EXPECT_EQ(some->采集加速比例, 1.0f);
  // A member left out of an entry takes its default, here a locked technology, and absent
  // technologies are not filled in.
  EXPECT_EQ(*some->科技数据.find("种植区"), Technological(3, false));
  EXPECT_EQ(some->科技数据.size(), 2u);

  PlayerData again = *some;
  again.Init();
  EXPECT_EQ(again, *some) << "a stored record already holds 种植区";
  EXPECT_NE(encode_record(*some).find(R"("新科技":{"等级":2,"解锁状态":true})"), std::string::npos)
      << "names the game does not know are kept";
}

TEST_F(RecordJsonTest, TextThatIsNotARecordIsAnError) {
  // 3000000000 is beyond a 32-bit int and 1e300 beyond a float; null is refused although leaving
  // the member out is allowed.
  const std::pair<const char*, const char*> cases[] = {
      {"", "not JSON"},
      {"{\"金币\":", "not JSON"},
      {"moppnlgd", "not JSON"},
      {"[1,2]", "not a JSON object"},
      {"42", "not a JSON object"},
      {R"({"金币":"lots"})", "\"金币\""},
      {R"({"金币":null})", "\"金币\""},
      {R"({"科技数据":[]})", "\"科技数据\""},
      {R"({"科技数据":{"种植区":{"等级":"one"}}})", "\"科技数据\""},
      {R"({"离线时间":"yesterday"})", "\"离线时间\""},
      {R"({"当前星级":2.5})", "\"当前星级\""},
      {R"({"当前星级":3000000000})", "\"当前星级\""},
      {R"({"采集加速比例":1e300})", "\"采集加速比例\""},
      {R"({"已完成任务ID":[1,"x"]})", "\"已完成任务ID\""},
      {R"({"新手引导已完成":1})", "\"新手引导已完成\""},
  };
  // The prefix takes 16 bytes, with three for each of the four Chinese characters, so the first
  // bracket is column 17 and the 64th is column 80. The enclosing object is level 1, which makes
  // that bracket level 65.
  const std::string deep =
      R"({"科技数据":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
  std::string error;
  EXPECT_FALSE(decode_record(deep, &error));
  EXPECT_NE(error.find("line 1 column 80: values nested deeper than 64 levels"), std::string::npos)
      << error;
  for (const auto& [text, reason] : cases) {
    // A fresh string for each case, so that an earlier reason cannot satisfy a later check.
    std::string error;
    EXPECT_FALSE(decode_record(text, &error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
  }
}

}  // namespace
