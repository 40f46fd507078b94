// The UI strings file read from fuzzed XML.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ui/strings.hpp"

// Parses the bytes unchanged, then looks up one key so that lookup runs on the result too;
// reported problems are dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  platform::ui::Problems problems;
  auto strings = platform::ui::Strings::parse(xml, "Data/语言_英文.xml", problems);
  strings.find("start.enter");
  return 0;
}
