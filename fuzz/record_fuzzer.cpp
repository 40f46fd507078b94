// The stored player state read from fuzzed text against the shipped tables: the text as the
// record and as the career beside it. Each that decodes must survive its own stored form (its
// text decodes again, to one with the very same text), and one that is put right to be played
// on must come out sound.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/config_parser.hpp"
#include "fuzz/fuzz_support.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "player/career.hpp"
#include "player/record_json.hpp"
#include "player/record_review.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool tables_loaded = [] {
    static const fuzz::ScratchAssets assets("record", {"Data"});
    static platform::engine::Log log;
    log.set_stderr_level(platform::engine::LogLevel::off);
    ConfigParser::LoadAll(platform::engine::ResourceStore(assets.root(), log), log);
    return true;
  }();
  (void)tables_loaded;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto record = player::decode_record(text, &error)) {
    const std::string stored = player::encode_record(*record);
    const auto again = player::decode_record(stored, &error);
    if (!again || player::encode_record(*again) != stored) std::abort();
    const auto read = player::read_stored_record(text);
    if (read.record && !player::review_record(*read.record).sound()) std::abort();
  }
  if (auto career = player::decode_career(text, &error)) {
    const std::string stored = player::encode_career(*career);
    const auto again = player::decode_career(stored, &error);
    if (!again || player::encode_career(*again) != stored) std::abort();
    const auto read = player::read_stored_career(text);
    if (read.career && !player::review_career(*read.career).sound()) std::abort();
  }
  return 0;
}
