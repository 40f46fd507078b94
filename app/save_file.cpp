#include "app/save_file.hpp"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

#include "platform/json/json.hpp"
#include "player/kept_state.hpp"

namespace app {

namespace {

constexpr std::string_view kFormat = "cocoa-factory-save";
constexpr int kVersion = 1;

constexpr std::array<std::uint32_t, 256> crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::string hex(std::uint32_t value) {
  return fmt::format("{:08x}", value);
}

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
  static constexpr auto table = crc_table();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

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

SaveFileRead read_save_file(std::string_view text) {
  SaveFileRead result;
  const auto file = platform::json::parse(text, nullptr).value_or(platform::json::Json());
  if (!file.is_object()) {
    result.error = "not a save file (not a JSON object)";
    return result;
  }
  const auto member = [&](const char* name) -> const platform::json::Json* {
    auto it = file.find(name);
    return it == file.end() ? nullptr : &*it;
  };
  const auto* format = member("format");
  if (!format || !format->is_string() || format->get<std::string>() != kFormat) {
    result.error = fmt::format("not a save file (\"format\" is not \"{}\")", kFormat);
    return result;
  }
  const auto* version = member("version");
  if (!version || !version->is_number_integer() || version->get<std::int64_t>() != kVersion) {
    result.error =
        fmt::format("a save file of a version this game does not read (it reads {})", kVersion);
    return result;
  }
  const auto* checksum = member("crc32");
  const auto* record = member("record");
  if (!checksum || !checksum->is_string() || !record || !record->is_string()) {
    result.error = "a damaged save file (\"crc32\" or \"record\" is missing or not text)";
    return result;
  }
  const auto& record_text = record->get_ref<const std::string&>();
  const std::string actual = hex(crc32(record_text));
  if (checksum->get<std::string>() != actual) {
    result.error = fmt::format("a damaged save file (checksum {} expected, the record gives {})",
                               checksum->get<std::string>(), actual);
    return result;
  }
  const auto* beside = member("beside");
  if (beside && !beside->is_object()) {
    result.error = "a damaged save file (\"beside\" is not an object)";
    return result;
  }
  std::string_view record_read;
  for (const player::KeptState& state : player::kept_states()) {
    std::string_view text = record_text;
    if (!state.required) {
      if (!beside) continue;
      const auto entry = beside->find(std::string(state.key));
      if (entry == beside->end()) continue;
      const auto field = [&](const char* name) -> const platform::json::Json* {
        if (!entry->is_object()) return nullptr;
        const auto it = entry->find(name);
        return it != entry->end() && it->is_string() ? &*it : nullptr;
      };
      const auto* sum = field("crc32");
      const auto* stored = field("text");
      if (!sum || !stored) {
        result.error = fmt::format("a damaged save file (the {} has no \"crc32\" or \"text\")",
                                   state.what);
        return result;
      }
      text = stored->get_ref<const std::string&>();
      if (sum->get<std::string>() != hex(crc32(text))) {
        result.error = fmt::format("a damaged save file (checksum {} expected, the {} gives {})",
                                   sum->get<std::string>(), state.what, hex(crc32(text)));
        return result;
      }
    }
    auto read = state.read(text);
    if (!read.text) {
      result.error = fmt::format("the {} in the save file cannot be read ({})", state.what,
                                 read.error);
      return result;
    }
    for (auto& repair : read.repairs) result.repairs.push_back(std::move(repair));
    if (state.required)
      record_read = text;
    else
      result.beside.emplace(state.key, text);
  }
  // Only a file sound in every text is one: an error on the way leaves no record.
  result.record = std::string(record_read);
  return result;
}

}  // namespace app
