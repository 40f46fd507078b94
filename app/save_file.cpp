/*
 * Packs the stored record and the other protected texts into one JSON text, each with a checksum,
 * and unpacks such a text again. Reading goes from the outside in: JSON, format, version, the
 * record's checksum and size, the record's meaning, then each text beside it. The first failure
 * ends the reading with a one-line error. The record is filled in last, so its presence is what
 * tells a caller that the whole file passed.
 */
#include "app/save_file.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/engine/preference_text.hpp"
#include "platform/json/json.hpp"
#include "player/record_review.hpp"

namespace app {

namespace {

// Written into each file and compared exactly on reading, so changing either one makes files
// already exported unreadable.
constexpr std::string_view kFormat = "cocoa-factory-save";
constexpr int kVersion = 1;

// Entry n is what eight shifts make of the byte n, with the reversed CRC-32 polynomial mixed in
// whenever a 1 bit falls out. For n = 128, seven shifts give 1 and the eighth drops that bit,
// leaving 0xEDB88320.
constexpr std::array<std::uint32_t, 256> crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// Padded to eight lower-case digits, 0x1a becoming "0000001a", because the reader compares
// checksums as text.
std::string hex(std::uint32_t value) {
  return fmt::format("{:08x}", value);
}

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
  static constexpr auto table = crc_table();
  std::uint32_t c = 0xFFFFFFFFu;
  // The bytes are taken as unsigned, so that one above 127 is not sign-extended before it is mixed
  // in.
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// The checksums cover the texts before JSON escapes them, which is what the reader has again after
// parsing. The texts must be valid UTF-8, or dump throws.
std::string make_save_file(std::string_view record_text, const BesideTexts& beside) {
  nlohmann::ordered_json file;
  file["format"] = kFormat;
  file["version"] = kVersion;
  file["crc32"] = hex(crc32(record_text));
  file["record"] = record_text;
  for (const auto& [key, text] : beside)
    file["beside"][key] = {{"crc32", hex(crc32(text))}, {"text", text}};
  return file.dump(1) + "\n";
}

// Needs at least one key: the first stands for the record, and the rest are looked up under
// "beside".
SaveFileRead read_save_file(std::string_view text, std::span<const player::ProtectedKey> keys) {
  SaveFileRead result;
  // Members of any size within the file are the file's own business: only the texts it carries
  // are held to what a stored value may be.
  std::string why;
  const auto file = platform::json::parse(text, &why, {.string_bytes = kMaxSaveFileBytes})
                        .value_or(platform::json::Json());
  // A failed parse was replaced by a null value, which ends here too; the parser's reason tells
  // the two cases apart.
  if (!file.is_object()) {
    result.error = why.empty() ? "not a save file (not a JSON object)"
                               : fmt::format("not a save file (not JSON: {})", why);
    return result;
  }
  const auto member = [](const platform::json::Json& object,
                         const char* name) -> const platform::json::Json* {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
  };
  const auto* format = member(file, "format");
  // The type is tested before the value is taken, since get throws on a mismatch.
  if (!format || !format->is_string() || format->get<std::string>() != kFormat) {
    result.error = fmt::format("not a save file (\"format\" is not \"{}\")", kFormat);
    return result;
  }
  const auto* version = member(file, "version");
  if (!version || !version->is_number_integer() || version->get<std::int64_t>() != kVersion) {
    result.error =
        fmt::format("a save file of a version this game does not read (it reads {})", kVersion);
    return result;
  }
  // A text and its checksum, checked; the text when both are sound, else the reason.
  const auto checked = [&](const platform::json::Json& holder, const char* text_member,
                           const std::string& what) -> std::optional<std::string> {
    const auto* checksum = member(holder, "crc32");
    const auto* carried = member(holder, text_member);
    if (!checksum || !checksum->is_string() || !carried || !carried->is_string()) {
      why = fmt::format(
          "a damaged save file (the checksum or the text of {} is missing or not "
          "text)",
          what);
      return std::nullopt;
    }
    // Refers into the parsed file, so the text is copied just once, when it is returned.
    const auto& carried_text = carried->get_ref<const std::string&>();
    // Hex digits are the same number in either case.
    std::string given = checksum->get<std::string>();
    std::transform(given.begin(), given.end(), given.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::string actual = hex(crc32(carried_text));
    // The lowered copy is compared, while the message quotes the checksum as the file has it.
    if (given != actual) {
      why = fmt::format("a damaged save file (checksum {} expected for {}, its text gives {})",
                        checksum->get<std::string>(), what, actual);
      return std::nullopt;
    }
    if (carried_text.size() > platform::engine::kMaxPreferenceValueBytes) {
      why = fmt::format("{} is {} bytes, more than the {} a stored text holds", what,
                        carried_text.size(), platform::engine::kMaxPreferenceValueBytes);
      return std::nullopt;
    }
    return carried_text;
  };
  auto record_text = checked(file, "record", "the record");
  if (!record_text) {
    result.error = why;
    return result;
  }
  // Decoding comes after the checksum, so a text damaged on the way is reported as damage and not
  // as a bad record.
  auto stored = player::read_stored_record(*record_text);
  if (!stored.record) {
    result.error = fmt::format("the record in the save file cannot be read ({})", stored.error);
    return result;
  }
  const auto* beside = member(file, "beside");
  for (const auto& key : keys.subspan(1)) {
    const std::string name(key.key);
    const auto* holder = beside && beside->is_object() ? member(*beside, name.c_str()) : nullptr;
    // A key the file lacks is no error; it is left out of the result, and install_save then
    // removes it from the store.
    if (!holder) continue;
    const std::string what = fmt::format("\"{}\"", key.key);
    auto carried = holder->is_object() ? checked(*holder, "text", what) : std::nullopt;
    if (!carried) {
      result.error =
          holder->is_object() ? why : "a damaged save file (" + what + " is not an object)";
      return result;
    }
    // An empty answer means the text is usable.
    if (auto problem = key.problem(*carried); !problem.empty()) {
      result.error = fmt::format("{} in the save file cannot be read ({})", what, problem);
      return result;
    }
    // A later key may still fail, so on an error this list can already hold some texts; callers go
    // by the record.
    result.beside.emplace_back(key.key, std::move(*carried));
  }
  // The text goes out as the file carried it, even when repairs are listed; install_save encodes
  // the repaired record in that case.
  result.record = std::move(record_text);
  result.repairs = std::move(stored.repairs);
  return result;
}

}  // namespace app
