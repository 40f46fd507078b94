// The stored player record decoded from fuzzed text. A record that decodes must survive its
// own stored form: its text decodes again, to a record with the very same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "player/record_json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto record = player::decode_record(text, &error);
  if (!record) return 0;
  const std::string stored = player::encode_record(*record);
  const auto again = player::decode_record(stored, &error);
  if (!again || player::encode_record(*again) != stored) std::abort();
  return 0;
}
