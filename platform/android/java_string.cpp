/*
 * Converts strings between UTF-8 and UTF-16 and carries them across JNI as UTF-16. Both directions
 * go through whole code points, and input that is not valid is replaced rather than refused, so a
 * conversion does not fail on bad text.
 */
#include "platform/android/java_string.hpp"

#include <cstdint>

#include "platform/android/java_error.hpp"

namespace platform::android {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i` and moves past it; a malformed sequence yields U+FFFD and
// moves past its first byte only, so the next one is read afresh.
char32_t next_code_point(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // The sequence length follows from the lead byte. Continuation bytes (0x80 to 0xBF) and the
  // leads 0xC0 and 0xC1, which could start only overlong forms, get 0 and are replaced.
  int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (lead > 0xF4 || length == 0 || i + length > s.size()) {
    ++i;
    return kReplacement;
  }
  // Keeps the payload bits of the lead, then adds six per further byte. For E2 82 AC the lead
  // leaves 2, the next byte makes it 0x82 and the last 0x20AC.
  char32_t cp = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    unsigned char c = byte(i + k);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  // Indexed by length: a value below the entry was written with more bytes than it needs. E0 80 80
  // decodes to 0, under 0x800, so it is rejected.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return cp;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool is_high_surrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool is_low_surrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::u16string utf8_to_utf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input, as no sequence yields more UTF-16 units than it has bytes.
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = next_code_point(utf8, i);
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // U+1F600 leaves 0xF600; its upper ten bits give 0xD83D and its lower ten 0xDE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
  }
  return out;
}

std::string utf16_to_utf8(std::u16string_view utf16) {
  std::string out;
  // A lower bound only: one unit can take up to three bytes.
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char16_t c = utf16[i];
    if (is_high_surrogate(c) && i + 1 < utf16.size() && is_low_surrogate(utf16[i + 1])) {
      append_utf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      // Steps over the low half, which the pair has already used up.
      ++i;
    } else if (is_high_surrogate(c) || is_low_surrogate(c)) {
      append_utf8(out, kReplacement);
    } else {
      append_utf8(out, c);
    }
  }
  return out;
}

LocalRef<jstring> to_java(JNIEnv* env, std::string_view utf8) {
  std::u16string utf16 = utf8_to_utf16(utf8);
  static_assert(sizeof(char16_t) == sizeof(jchar));
  // The length is passed along, so a NUL inside the text does not cut it short.
  jstring text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                static_cast<jsize>(utf16.size()));
  throw_if_java_exception(env, "NewString");
  return LocalRef<jstring>(env, text);
}

std::string from_java(JNIEnv* env, jstring text) {
  if (!text) return {};
  std::u16string utf16(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
  // Copies into our own buffer, so there is nothing to give back to the VM.
  env->GetStringRegion(text, 0, static_cast<jsize>(utf16.size()),
                       reinterpret_cast<jchar*>(utf16.data()));
  throw_if_java_exception(env, "GetStringRegion");
  return utf16_to_utf8(utf16);
}

}  // namespace platform::android
