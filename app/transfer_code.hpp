#pragma once
// A transfer code: a save file (app/save_file.hpp) packed small and written in letters that a
// link may hold, so that a player can copy the game as text, or scan it as a link, from one
// device into another without any server between them:
//   "CF1." + base64url (no padding) of the file, deflated with zlib against a fixed dictionary.
// zlib's own checksum covers the packed file, and the file's checksum its record, so a code
// damaged on the way is refused.

#include <optional>
#include <string>
#include <string_view>

#include "app/save_file.hpp"

namespace app {

std::string make_transfer_code(std::string_view save_file);

struct TransferCodeRead {
  std::optional<std::string> save_file;  // the save file's text, when the code is sound
  std::string error;                     // why not, one line
};

// Reads a code, or a link of the page that carries one ("...#transfer=CF1..."); spaces and
// line breaks that a message or a copy put in are ignored.
TransferCodeRead read_transfer_code(std::string_view text);

// Whether the text is meant as a code (a code or such a link), rather than as a save file.
bool is_transfer_code(std::string_view text);

// A save file or a transfer code of one, with save import's checks: the one way in for both.
SaveFileRead read_save_file_or_code(std::string_view text);

}  // namespace app
