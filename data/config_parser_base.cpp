/*
 * Splits a table's text into lines and tab-separated tokens and turns those tokens into values for
 * the table subclasses. OnLoad drives it: it takes lines from Reader, fills StringList and calls
 * the subclass's ReadOneLine, which uses up tokens from the front through the Read methods. A bad
 * token throws RowError; OnLoad catches it and adds a line to the manager's shared error text, so
 * one bad row does not stop the rest.
 */
#include "data/config_parser_base.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <type_traits>

#include "data/config_parser_manager.hpp"
#include "platform/text/number_text.hpp"
#include "platform/text/utf8.hpp"

namespace Common {

namespace {

std::string_view trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// An optional sign, then what from_chars accepts; the whole token must be used.
template <class T>
T parse_number(const std::string& token, std::string_view kind) {
  std::string_view text = trim(token);
  // A leading plus is removed because from_chars accepts only a minus sign: "+5" reads as 5, while
  // "+-5" keeps its plus and fails.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  T value{};
  bool ok = false;
  if constexpr (std::is_floating_point_v<T>) {
    ok = platform::text::parse_number(text, value);
  } else {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    ok = !text.empty() && error == std::errc() && end == text.data() + text.size();
  }
  if (!ok) throw RowError(fmt::format("\"{}\" is not a {}", token, kind));
  return value;
}

}  // namespace

// The returned view points into text_, so it is valid only while this reader lives. A text that
// ends in a line break yields no extra empty line.
std::optional<std::string_view> LineReader::ReadLine() {
  if (position_ >= text_.size()) return std::nullopt;
  const std::size_t start = position_;
  const std::size_t end = text_.find_first_of("\r\n", start);
  if (end == std::string::npos) {
    position_ = text_.size();
    return std::string_view(text_).substr(start);
  }
  position_ = end + 1;
  if (text_[end] == '\r' && position_ < text_.size() && text_[position_] == '\n') ++position_;
  return std::string_view(text_).substr(start, end - start);
}

void ConfigParserBase::OnLoad() {
  if (!Reader) return;
  while (const auto line = Reader->ReadLine()) {
    if (!line->empty() && line->find("//") == std::string_view::npos) {
      StringList.clear();
      std::size_t start = 0;
      while (start <= line->size()) {
        const std::size_t tab = std::min(line->find('\t', start), line->size());
        // Empty columns are dropped: "a", two tabs, "b" gives two tokens, so a blank cell shifts
        // the later columns to the left.
        if (tab > start) StringList.emplace_back(line->substr(start, tab - start));
        start = tab + 1;
      }
      if (!StringList.empty()) {
        try {
          ReadOneLine();
        } catch (const RowError& failure) {
          ConfigParserManager::ErrorStr() +=
              fmt::format("{}: {}----Exception:{}\n", szFileName, iLine, failure.what());
          std::fputs(fmt::format("{}: {}\n", szFileName, iLine).c_str(), stdout);
        }
      }
    }
    // Skipped lines are counted too, which keeps iLine equal to the physical line.
    ++iLine;
  }
  // This frees the text; a second OnLoad finds no Reader and returns at once.
  Reader.reset();
}

std::string ConfigParserBase::take_token() {
  if (StringList.empty()) throw RowError("the row has too few columns");
  std::string token = std::move(StringList.front());
  StringList.erase(StringList.begin());
  return token;
}

std::string ConfigParserBase::ReadString() {
  std::string token = take_token();
  // Shown on the screens: a damaged byte is a damaged row, not a garbled label.
  if (!platform::text::is_utf8(token) || token.find('\0') != std::string::npos)
    throw RowError("a text column that is not UTF-8 text");
  return token;
}

std::int32_t ConfigParserBase::ReadNumber() {
  return parse_number<std::int32_t>(take_token(), "32-bit integer");
}

std::int64_t ConfigParserBase::ReadLong() {
  return parse_number<std::int64_t>(take_token(), "64-bit integer");
}

float ConfigParserBase::ReadFloat() {
  return parse_number<float>(take_token(), "number");
}

}  // namespace Common
