#pragma once
// The file that carries a stored player record from one data folder to another:
//   {"format": "cocoa-factory-save", "version": 1, "crc32": "8 hex digits",
//    "record": "<the stored record text>"}
// The checksum covers the record text's bytes, so a file damaged in transit is refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// CRC-32 (IEEE 802.3, the zip and PNG one).
std::uint32_t crc32(std::string_view bytes);

// A save file longer than this is refused unread (a record is a few KiB).
inline constexpr std::size_t kMaxSaveFileBytes = 1u << 20;

std::string make_save_file(std::string_view record_text);

struct SaveFileRead {
  std::optional<std::string> record;  // the record text, when the file is sound
  std::vector<std::string> repairs;   // what playing on the record puts right first
  std::string error;                  // why not, one line
};

// Checks the envelope, the checksum and that the record decodes and makes sense against the
// tables loaded (player/record_review.hpp).
SaveFileRead read_save_file(std::string_view text);

}  // namespace app
