// Transfer codes: a save file as a line of text that a player copies or scans.

#include "app/transfer_code.hpp"

#include <gtest/gtest.h>

#include <string>

#include "player/player_data.hpp"
#include "player/record_json.hpp"
#include "tests/support/files.hpp"

namespace {

std::string played_save_file() {
  std::string record = test::file_text(COCOA_TEST_FIXTURES "/player/played_record.json");
  while (record.ends_with('\n')) record.pop_back();
  return app::make_save_file(record);
}

TEST(TransferCode, CarriesTheSaveFileExactlyInAFewLettersThatALinkMayHold) {
  const std::string file = played_save_file();
  const std::string code = app::make_transfer_code(file);
  EXPECT_TRUE(code.starts_with("CF1.")) << code;
  EXPECT_EQ(
      code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 4),
      std::string::npos)
      << code;
  // Small enough for a QR code a phone's camera reads from another phone's screen.
  EXPECT_LT(code.size(), file.size() / 4) << code.size() << " letters for " << file.size();
  const auto read = app::read_transfer_code(code);
  ASSERT_TRUE(read.save_file) << read.error;
  EXPECT_EQ(*read.save_file, file);
}

// What a message or a copy does to a line of text, and the link the page's QR code holds.
TEST(TransferCode, ReadsThroughSpacesLineBreaksAndTheLinkThatCarriesIt) {
  const std::string file = played_save_file();
  const std::string code = app::make_transfer_code(file);
  std::string broken;
  for (std::size_t i = 0; i < code.size(); i += 40) broken += code.substr(i, 40) + "\r\n ";
  for (const std::string& text :
       {"  " + code + "\n", broken, "https://example.org/cocoa/#transfer=" + code}) {
    EXPECT_TRUE(app::is_transfer_code(text)) << text;
    const auto read = app::read_transfer_code(text);
    ASSERT_TRUE(read.save_file) << text << ": " << read.error;
    EXPECT_EQ(*read.save_file, file);
  }
}

// Made by the first version of the codes: every later game must read it, so the dictionary
// that codes are packed against can never change under them.
TEST(TransferCode, ACodeOfTheFirstVersionReadsForGood) {
  const std::string code =
      "CF1.ePmPW2m-7dYxDsIwDAXQC7VR_3ecNJyDiQ0hWDgCl6cgGADHFMpQpFp_smRPf3inKRDZb3eJ6TAJ"
      "IpwxRLhA5G8gMuZmcch8HZK1DhFqTSJdgCMR-hKBIxHUJAJfIrAkwo6x7diyrCkrLUMCKFFT3lgkAYM6"
      "JrkB4Ikk8kqS6JDk_sQSCRo2fMMSjHLJ8-6XLKHJEtosYdUl0E9hImrJhJZMaMkkWTKhJROYNIFpE7Fs"
      "onWbxLpN4OIkfYmTodW9XMYiSulDzsdHpZQ-Jw1RiCtVzgHTcXs";
  const auto read = app::read_transfer_code(code);
  ASSERT_TRUE(read.save_file) << read.error;
  EXPECT_EQ(*read.save_file, played_save_file());
}

TEST(TransferCode, ADamagedOrForeignCodeIsRefusedWithTheReason) {
  const std::string code = app::make_transfer_code(played_save_file());
  std::string changed = code;
  changed[code.size() / 2] = changed[code.size() / 2] == 'A' ? 'B' : 'A';
  // A file of a mebibyte and more of spaces packs into a short code: it must not unpack whole.
  const std::string huge = app::make_transfer_code(std::string(app::kMaxSaveFileBytes + 1, ' '));
  const struct {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"a letter changed", changed, "a damaged transfer code"},
      {"cut short", code.substr(0, code.size() - 9), "a damaged transfer code"},
      {"letters after its end", code + "AAAA", "letters follow its end"},
      {"a letter no code holds", code.substr(0, 20) + "+" + code.substr(21), "\"+\" at letter 21"},
      {"a newer version", "CF2." + code.substr(4), "a version this game does not read"},
      {"no version", "CF." + code.substr(4), "not a transfer code"},
      {"nothing after the mark", "CF1.", "a damaged transfer code"},
      {"unpacks too long", huge, "more than the 1048576 bytes"},
  };
  for (const auto& c : cases) {
    const auto read = app::read_transfer_code(c.text);
    EXPECT_FALSE(read.save_file) << c.what;
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.what << ": " << read.error;
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << c.what;
  }
}

// A code goes through a save file's checks, whatever its own: a file damaged before it was
// packed is refused as the file itself would be.
TEST(TransferCode, ASaveFileOrACodeOfOneHasTheSaveFilesChecks) {
  PlayerData record;
  record.Init();
  record.金币(321);
  const std::string file = app::make_save_file(player::encode_record(record));
  std::string damaged = file;
  damaged.replace(damaged.find("321"), 3, "322");
  const struct {
    const char* what;
    std::string text;
    const char* reason;  // empty when it goes in
  } cases[] = {
      {"a file", file, ""},
      {"a code of it", app::make_transfer_code(file), ""},
      {"a code of a damaged file", app::make_transfer_code(damaged), "checksum"},
      {"a code of a foreign file", app::make_transfer_code(R"({"format": "other"})"),
       "not a save file"},
      {"a damaged file", damaged, "checksum"},
      {"neither", "hello there", "not a save file nor a transfer code"},
  };
  for (const auto& c : cases) {
    const auto read = app::read_save_file_or_code(c.text);
    if (!*c.reason) {
      ASSERT_TRUE(read.record) << c.what << ": " << read.error;
      EXPECT_EQ(player::decode_record(*read.record, nullptr)->金币(), 321) << c.what;
    } else {
      EXPECT_FALSE(read.record) << c.what;
      EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.what << ": " << read.error;
    }
  }
}

}  // namespace
