#pragma once
// The file that carries what the player owns from one data folder to another:
//   {"format": "cocoa-factory-save", "version": 1, "crc32": "8 hex digits",
//    "record": "<the stored record text>",
//    "beside": {"<key>": {"crc32": "...", "text": "..."}, ...}}
// "beside" holds the other protected keys (player/protected_keys.hpp), when there are any.
// Each checksum covers its text's bytes, so a file damaged in transit is refused; members this
// game does not know are ignored.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "player/protected_keys.hpp"

namespace app {

// CRC-32 (IEEE 802.3, the zip and PNG one).
std::uint32_t crc32(std::string_view bytes);

// A save file longer than this is refused unread (a record is a few KiB).
inline constexpr std::size_t kMaxSaveFileBytes = 1u << 20;

// Texts of protected keys other than the record's, by key.
using BesideTexts = std::vector<std::pair<std::string, std::string>>;

std::string make_save_file(std::string_view record_text, const BesideTexts& beside = {});

struct SaveFileRead {
  std::optional<std::string> record;  // the record text, when the file is sound
  BesideTexts beside;                 // the file's texts of the other protected keys
  std::vector<std::string> repairs;   // what playing on the record puts right first
  std::string error;                  // why not, one line
};

// Checks the envelope, the checksums, that the record decodes and makes sense against the
// tables loaded (player/record_review.hpp) and that every other text is usable.
SaveFileRead read_save_file(std::string_view text,
                            std::span<const player::ProtectedKey> keys = player::protected_keys());

}  // namespace app
