#include "platform/engine/preference_text.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/json/json.hpp"

namespace platform::engine {

namespace {

// How much of a key that cannot be read the log shows.
constexpr std::size_t kShownKeyBytes = 60;

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads the one object of a copy member by member, without building its values: a member's
// value is only walked over, bracket by bracket, so no nesting or number in it can stop the
// other members from being read.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  void skip_space() {
    while (i_ < text_.size() && is_space(text_[i_])) ++i_;
  }
  bool take(char c) {
    if (i_ >= text_.size() || text_[i_] != c) return false;
    ++i_;
    return true;
  }
  bool at_end() const { return i_ >= text_.size(); }
  char peek() const { return at_end() ? '\0' : text_[i_]; }
  std::size_t position() const { return i_; }

  // The quoted string that starts here, quotes included; nothing when it does not close.
  std::optional<std::string_view> quoted() {
    const std::size_t start = i_;
    for (std::size_t j = i_ + 1; j < text_.size(); ++j) {
      if (text_[j] == '\\') {
        ++j;
      } else if (text_[j] == '"') {
        i_ = j + 1;
        return text_.substr(start, i_ - start);
      }
    }
    return std::nullopt;
  }

  // Walks over a value that is not a string, up to the comma or brace after it; false when the
  // text ends inside it.
  bool skip_value() {
    std::size_t depth = 0;
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == '"') {
        if (!quoted()) return false;
        continue;
      }
      if (c == '[' || c == '{') {
        ++depth;
      } else if (c == ']' || c == '}') {
        if (depth == 0) return true;
        --depth;
      } else if (c == ',' && depth == 0) {
        return true;
      }
      ++i_;
    }
    return false;
  }

 private:
  std::string_view text_;
  std::size_t i_ = 0;
};

// The text of a quoted JSON string, when its escapes and its UTF-8 are sound.
std::optional<std::string> unquote(std::string_view quoted) {
  auto parsed = nlohmann::json::parse(quoted, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_string()) return std::nullopt;
  return std::move(parsed.get_ref<std::string&>());
}

// What a value that is not a string holds, from its first character.
std::string_view kind_of(char first) {
  switch (first) {
    case '{':
      return "an object";
    case '[':
      return "a list";
    case 't':
    case 'f':
      return "true or false";
    case 'n':
      return "null";
    default:
      return first == '-' || (first >= '0' && first <= '9') ? "a number" : "no JSON value";
  }
}

// A key as the log may show it: cut short at a character's start.
std::string shown(std::string_view key) {
  if (key.size() <= kShownKeyBytes) return std::string(key);
  std::size_t cut = kShownKeyBytes;
  while (cut > 0 && (static_cast<unsigned char>(key[cut]) & 0xC0) == 0x80) --cut;
  return std::string(key.substr(0, cut)) + "...";
}

std::string too_long(std::string_view what, std::size_t bytes) {
  return fmt::format("{} is {} bytes, more than {}", what, bytes, kMaxPreferenceValueBytes);
}

}  // namespace

PreferenceText read_preference_text(std::string_view text) {
  PreferenceText out;
  Scanner s(text);
  const auto unreadable = [&](std::string why) {
    out.error = fmt::format("not a JSON object of text values: {} at byte {}", why, s.position());
    out.values.reset();
    return out;
  };
  PreferenceValues values;
  s.skip_space();
  if (!s.take('{')) return unreadable("no object");
  s.skip_space();
  if (!s.take('}')) {
    for (;;) {
      s.skip_space();
      if (s.peek() != '"') return unreadable("a member without a quoted name");
      const auto raw_key = s.quoted();
      if (!raw_key) return unreadable("a name that does not close");
      s.skip_space();
      if (!s.take(':')) return unreadable("a member without a value");
      s.skip_space();
      const char first = s.peek();
      std::optional<std::string_view> raw_value;
      if (first == '"') {
        raw_value = s.quoted();
        if (!raw_value) return unreadable("a value that does not close");
      } else if (!s.skip_value()) {
        return unreadable("a value that does not close");
      }

      auto key = unquote(*raw_key);
      std::optional<std::string> value = raw_value ? unquote(*raw_value) : std::nullopt;
      if (!key) {
        out.dropped.emplace_back(shown(*raw_key), "its name is not valid text");
      } else if (key->size() > kMaxPreferenceValueBytes) {
        out.dropped.emplace_back(shown(*key), too_long("its name", key->size()));
      } else if (!raw_value) {
        out.dropped.emplace_back(shown(*key), fmt::format("it holds {}, not text", kind_of(first)));
      } else if (!value) {
        out.dropped.emplace_back(shown(*key), "its text is not valid (a bad escape or UTF-8)");
      } else if (value->size() > kMaxPreferenceValueBytes) {
        out.dropped.emplace_back(shown(*key), too_long("its text", value->size()));
      } else {
        values.insert_or_assign(std::move(*key), std::move(*value));
      }

      s.skip_space();
      if (s.take(',')) continue;
      if (s.take('}')) break;
      return unreadable("no comma or closing brace after a member");
    }
  }
  s.skip_space();
  if (!s.at_end()) return unreadable("more text after the object");
  out.values = std::move(values);
  return out;
}

// Written member by member (a record is some kilobytes of text to escape); text that is not
// UTF-8 is replaced rather than thrown.
std::string write_preference_text(const PreferenceValues& values) {
  std::string out = "{";
  for (const auto& [key, value] : values) {
    if (out.size() > 1) out += ',';
    json::append_string(out, key);
    out += ':';
    json::append_string(out, value);
  }
  out += '}';
  return out;
}

}  // namespace platform::engine
