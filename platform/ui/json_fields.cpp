/*
 * Turns JSON text into checked C++ values and sends problems to a FileReport. A caller parses the
 * text with parse_json(), wraps an object in a Fields, asks for each field it knows and calls
 * finish() last. The typed readers go through take(), whose record of the names found is what
 * finish() compares with the object. A Fields only refers to the JSON and the report, so both must
 * outlive it.
 */
#include "platform/ui/json_fields.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/json/limits.hpp"

namespace platform::ui {

void FileReport::operator()(std::string place, std::string message) const {
  if (problems_) problems_->push_back({file_, std::move(place), std::move(message)});
}

std::optional<Json> parse_json(std::string_view text, const FileReport& report) {
  // The limits are checked first, so a text beyond them never reaches the parser. The answer is
  // split at its first ": " into the place and the message.
  if (auto beyond = json::check_limits(text, {})) {
    const auto colon = beyond->find(": ");
    report(beyond->substr(0, colon), beyond->substr(colon + 2));
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // e.byte counts from 1 and points at the character where reading stopped.
    std::size_t at = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    std::string_view before = text.substr(0, at);
    int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    std::size_t line_start = before.rfind('\n');
    std::size_t column = line_start == std::string_view::npos ? at + 1 : at - line_start;
    // The parser's text repeats the position ("[json.exception...] parse error at line 3,
    // column 25: syntax error ..."); keep what follows it.
    std::string what = e.what();
    // This inner column is a position in the parser's text and ends with the if; the report below
    // uses the column number worked out above.
    if (auto column = what.find("column "); column != std::string::npos)
      if (auto colon = what.find(": ", column); colon != std::string::npos)
        what = what.substr(colon + 2);
    report(fmt::format("line {} column {}", line, column), "not valid JSON: " + what);
  } catch (const Json::out_of_range& e) {
    // A number too large for a double; the parser keeps no position, its text names it.
    report("", std::string("not valid JSON: ") + e.what());
  }
  return std::nullopt;
}

std::string json_type(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::boolean:
      return "true or false";
    case Json::value_t::binary:
      return "binary";
    case Json::value_t::discarded:
      return "nothing";
    default:
      return "a number";
  }
}

// Escapes a key for a JSON Pointer, where "/" separates steps and "~" starts an escape: "a/b~c"
// becomes "a~1b~0c". Going character by character keeps an added "~" from being escaped again.
static std::string escape_pointer(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// A value that is not an object is reported once, here. object_ then stays null, and every later
// read gives nothing without a report, even for a required field.
Fields::Fields(const Json& value, std::string path, const FileReport& report)
    : path_(std::move(path)), report_(report) {
  if (value.is_object())
    object_ = &value;
  else
    report_(path_.empty() ? "/" : path_, "must be an object, not " + json_type(value));
}

std::string Fields::path_of(std::string_view key) const {
  return path_ + "/" + escape_pointer(key);
}

// Does not mark the field as read, so a caller can tell a missing field from one whose value was
// refused.
bool Fields::has(std::string_view key) const {
  return object_ && object_->contains(key);
}

const Json* Fields::take(std::string_view key, bool required) {
  if (!object_) return nullptr;
  auto it = object_->find(key);
  if (it == object_->end()) {
    if (required) report_(path_.empty() ? "/" : path_, fmt::format("needs the field \"{}\"", key));
    return nullptr;
  }
  // Marked before its type is checked, so that a field of the wrong type gives one problem and is
  // not called unknown by finish() as well.
  taken_.emplace(key);
  return &*it;
}

std::optional<std::string> Fields::string(std::string_view key, bool required) {
  const Json* v = take(key, required);
  if (!v) return std::nullopt;
  return string_at(*v, path_of(key), report_);
}

std::optional<double> Fields::number(std::string_view key, bool required) {
  const Json* v = take(key, required);
  if (!v) return std::nullopt;
  if (!v->is_number()) {
    report_(path_of(key), "must be a number, not " + json_type(*v));
    return std::nullopt;
  }
  return v->get<double>();
}

std::optional<int> Fields::integer(std::string_view key, bool required) {
  const Json* v = take(key, required);
  if (!v) return std::nullopt;
  return integer_at(*v, path_of(key), report_);
}

std::optional<bool> Fields::boolean(std::string_view key) {
  const Json* v = take(key);
  if (!v) return std::nullopt;
  if (!v->is_boolean()) {
    report_(path_of(key), "must be true or false, not " + json_type(*v));
    return std::nullopt;
  }
  return v->get<bool>();
}

// Empty for an absent field, a value that is not a string and a malformed colour; only the absence
// goes unreported.
std::optional<Colour> Fields::colour(std::string_view key) {
  auto text = string(key);
  if (!text) return std::nullopt;
  auto c = parse_colour(*text);
  if (!c)
    report_(path_of(key), fmt::format("\"{}\" is not a colour (#rrggbb or #rrggbbaa)", *text));
  return c;
}

std::optional<std::vector<float>> Fields::numbers(std::string_view key, std::size_t n,
                                                  bool required) {
  const Json* v = take(key, required);
  if (!v) return std::nullopt;
  // Sizes and positions beyond a million pixels are mistakes, and would not fit a float.
  auto sane = [](const Json& e) { return e.is_number() && std::abs(e.get<double>()) < 1e6; };
  bool ok = v->is_array() && v->size() == n && std::all_of(v->begin(), v->end(), sane);
  if (!ok) {
    report_(path_of(key), fmt::format("must be an array of {} numbers below a million", n));
    return std::nullopt;
  }
  std::vector<float> out;
  for (const Json& e : *v) out.push_back(e.get<float>());
  return out;
}

std::optional<Rect> Fields::rect(std::string_view key, bool required) {
  auto n = numbers(key, 4, required);
  if (!n) return std::nullopt;
  if ((*n)[2] < 0 || (*n)[3] < 0) {
    report_(path_of(key), "width and height must not be negative");
    return std::nullopt;
  }
  return Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

const Json* Fields::array(std::string_view key, bool required) {
  const Json* v = take(key, required);
  if (!v) return nullptr;
  if (!v->is_array()) {
    report_(path_of(key), "must be an array, not " + json_type(*v));
    return nullptr;
  }
  return v;
}

// The index follows the order of the words, so a caller that casts it to an enum must list them in
// the enum's order.
std::optional<int> Fields::choice(std::string_view key,
                                  std::initializer_list<std::string_view> words) {
  auto text = string(key);
  if (!text) return std::nullopt;
  int index = 0;
  for (std::string_view w : words) {
    if (w == *text) return index;
    ++index;
  }
  report_(path_of(key), fmt::format("\"{}\" is not one of: {}", *text, fmt::join(words, ", ")));
  return std::nullopt;
}

// Must come after the last read, since a field not yet taken counts as unknown.
void Fields::finish() {
  if (!object_) return;
  for (const auto& [key, value] : object_->items())
    if (!taken_.count(key)) report_(path_of(key), fmt::format("unknown field \"{}\"", key));
}

std::optional<int> integer_at(const Json& value, const std::string& path,
                              const FileReport& report) {
  if (value.is_number()) {
    double d = value.get<double>();
    // Accepts 3.0 as 3 and refuses 3.5; the bound of 1e9 keeps the cast within an int.
    if (std::floor(d) == d && std::abs(d) < 1e9) return static_cast<int>(d);
  }
  report(path, "must be a whole number, not " + json_type(value));
  return std::nullopt;
}

std::optional<std::string> string_at(const Json& value, const std::string& path,
                                     const FileReport& report) {
  if (value.is_string()) return value.get<std::string>();
  report(path, "must be a string, not " + json_type(value));
  return std::nullopt;
}

}  // namespace platform::ui
