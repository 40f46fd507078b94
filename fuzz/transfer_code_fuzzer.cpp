// A pasted transfer code (or a link holding one) read from fuzzed text: the code is inflated
// from outside input, so its reader must stay within the save file's size, and a code that
// reads must come back to the same save file when it is made again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/transfer_code.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = app::read_transfer_code(text);
  if (!read.save_file) return 0;
  if (read.save_file->size() > app::kMaxSaveFileBytes) std::abort();
  const auto again = app::read_transfer_code(app::make_transfer_code(*read.save_file));
  if (!again.save_file || *again.save_file != *read.save_file) std::abort();
  (void)app::read_save_file_or_code(text);
  return 0;
}
