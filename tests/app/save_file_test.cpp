// The save file on its own: what its reader takes and refuses, and how an import installs every
// protected key it carries.

#include "app/save_file.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/save.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "player/player_data.hpp"
#include "player/record_json.hpp"
#include "tests/support/records.hpp"

namespace {

std::string beside_problem(std::string_view text) {
  return text.starts_with("beside:") ? "" : "not a text of the test's";
}

// The record, and one more key as a later part of the game may keep beside it.
const player::ProtectedKey kKeys[] = {
    player::protected_keys().front(),
    {"test.beside", &beside_problem},
};

TEST(SaveFile, WhatTheReaderTakesBesidesTheWrittenForm) {
  const std::string record = test::record_with_money(777);
  const std::string crc = fmt::format("{:08x}", app::crc32(record));
  const auto envelope = [&](nlohmann::ordered_json extra) {
    nlohmann::ordered_json file = {
        {"format", "cocoa-factory-save"}, {"version", 1}, {"crc32", crc}, {"record", record}};
    file.update(extra);
    return file.dump();
  };
  struct Case {
    const char* name;
    std::string text;
  };
  std::string upper = crc;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const Case cases[] = {
      {"the checksum in upper case", envelope({{"crc32", upper}})},
      {"a member of 900 KB it does not know", envelope({{"notes", std::string(900'000, 'n')}})},
      {"members in another order",
       nlohmann::json::parse(envelope(nlohmann::ordered_json::object())).dump()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = app::read_save_file(c.text);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(*read.record, record);
  }

  // A record longer than a stored text can be is refused with the reason, never stored.
  const std::string longest = record + std::string(64 << 10, ' ');
  const auto read = app::read_save_file(app::make_save_file(longest));
  EXPECT_FALSE(read.record);
  EXPECT_EQ(read.error, fmt::format("the record is {} bytes, more than the 65536 a stored text "
                                    "holds",
                                    longest.size()));
  const auto broken = app::read_save_file(R"({"format": "cocoa-factory-save", "ver)");
  EXPECT_NE(broken.error.find("not a save file (not JSON: "), std::string::npos) << broken.error;
}

TEST(SaveFile, EveryProtectedKeyTravelsWithTheRecord) {
  const std::string record = test::record_with_money(10);
  const std::string file = app::make_save_file(record, {{"test.beside", "beside: managers"}});
  const auto read = app::read_save_file(file, kKeys);
  ASSERT_TRUE(read.record) << read.error;
  ASSERT_EQ(read.beside.size(), 1u);
  EXPECT_EQ(read.beside[0],
            (std::pair<std::string, std::string>("test.beside", "beside: managers")));

  // Damaged on the way, or not a text of its key: the whole file is refused.
  auto json = nlohmann::json::parse(file);
  json["beside"]["test.beside"]["text"] = "beside: managerz";
  EXPECT_NE(app::read_save_file(json.dump(), kKeys).error.find("checksum"), std::string::npos);
  EXPECT_NE(app::read_save_file(app::make_save_file(record, {{"test.beside", "junk"}}), kKeys)
                .error.find("\"test.beside\" in the save file cannot be read"),
            std::string::npos);

  // Installed with the record, each key's text before it kept; a file without the key leaves
  // the game it came from without it, and what the key held is kept too.
  platform::engine::Log log;
  log.set_stderr_level(platform::engine::LogLevel::off);
  platform::engine::PreferenceStore store(std::filesystem::path(), log);
  store.set("moppnlgd", test::record_with_money(5));
  store.set("test.beside", "beside: before");
  EXPECT_EQ(app::install_save(store, read, kKeys), "moppnlgd.before_import.0");
  EXPECT_EQ(store.get("moppnlgd"), record);
  EXPECT_EQ(store.get("moppnlgd.last_good"), record);
  EXPECT_EQ(store.get("test.beside"), "beside: managers");
  EXPECT_EQ(store.get("test.beside.last_good"), "beside: managers");
  EXPECT_EQ(store.get("test.beside.before_import.0"), "beside: before");

  app::install_save(store, app::read_save_file(app::make_save_file(record), kKeys), kKeys);
  EXPECT_FALSE(store.has("test.beside"));
  EXPECT_FALSE(store.has("test.beside.last_good"));
  EXPECT_EQ(store.get("test.beside.before_import.1"), "beside: managers");
}

}  // namespace
