#pragma once
// The file that carries a stored player record, and what sits beside it in the preference
// store (player/kept_state.hpp), from one data folder to another:
//   {"format": "cocoa-factory-save", "version": 1, "crc32": "8 hex digits",
//    "record": "<the stored record text>",
//    "beside": {"career": {"crc32": "8 hex digits", "text": "<its stored text>"}}}
// Each checksum covers its text's bytes, so a file damaged in transit is refused. "beside" is
// left out when nothing sits beside the record; a reader that does not know it reads the record.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// CRC-32 (IEEE 802.3, the zip and PNG one).
std::uint32_t crc32(std::string_view bytes);

// A save file longer than this is refused unread (a record is a few KiB).
inline constexpr std::size_t kMaxSaveFileBytes = 1u << 20;

// Texts by preference key: what a save file carries beside the record.
using BesideTexts = std::map<std::string, std::string, std::less<>>;

std::string make_save_file(std::string_view record_text, const BesideTexts& beside = {});

struct SaveFileRead {
  std::optional<std::string> record;  // the record text, when the file is sound
  BesideTexts beside;                 // the other texts it carries, each sound
  std::vector<std::string> repairs;   // what playing on them puts right first
  std::string error;                  // why not, one line
};

// Checks the envelope, the checksums and that every text decodes and makes sense against the
// tables loaded (player/kept_state.hpp).
SaveFileRead read_save_file(std::string_view text);

}  // namespace app
