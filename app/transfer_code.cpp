/*
 * Turns the text of a save file into a short code and back. Going out, the file is deflated
 * against a preset dictionary, spelled in 64 letters and put after a prefix, a version and a dot.
 * Coming in, the same steps run in reverse: whitespace and any link are stripped, then prefix and
 * version are checked, letters become bytes, and bytes are inflated up to a size limit. Each
 * reading step can refuse, and its reason reaches the caller as one line of text. Both directions
 * share the letter table and the dictionary, so a change to either makes existing codes
 * unreadable.
 */
#include "app/transfer_code.hpp"

#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <cstdint>

namespace app {

namespace {

constexpr std::string_view kPrefix = "CF";
constexpr int kVersion = 1;
// Neither '#' nor '=' is among the code letters, so the mark cannot turn up inside a packed body.
constexpr std::string_view kLinkMark = "#transfer=";
// A letter's position is its 6-bit value, for packing and unpacking alike, so the order matters as
// much as the set.
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// What the packer may refer back to: a new player's save file. Most of a game's file repeats
// it, so a code is a third of what it would be without. Codes of this version are packed
// against exactly these bytes: change nothing here; a new dictionary is a new version.
constexpr std::string_view kDictionary =
    R"dict({)dict"
    "\n"
    R"dict( "format": "cocoa-factory-save",)dict"
    "\n"
    R"dict( "version": 1,)dict"
    "\n"
    R"dict( "crc32": "8c2d5725",)dict"
    "\n"
    R"dict( "record": "{\"科技数据\":{\"种植区\":{\"等级\":1,\"解锁状态)dict"
    R"dict(\":true},\"生产区\":{\"等级\":1,\"解锁状态\":true},\"管理区\)dict"
    R"dict(":{\"等级\":1,\"解锁状态\":true},\"采集速度\":{\"等级\":1,\")dict"
    R"dict(解锁状态\":true},\"人工数量\":{\"等级\":1,\"解锁状态\":tru)dict"
    R"dict(e},\"叉车容量\":{\"等级\":1,\"解锁状态\":true},\"叉车数量\)dict"
    R"dict(":{\"等级\":1,\"解锁状态\":true},\"生长时间\":{\"等级\":1,\")dict"
    R"dict(解锁状态\":true},\"货车容量\":{\"等级\":1,\"解锁状态\":tru)dict"
    R"dict(e},\"货车数量\":{\"等级\":1,\"解锁状态\":true},\"生产线1\":)dict"
    R"dict({\"等级\":1,\"解锁状态\":true},\"生产线2\":{\"等级\":0,\"解锁)dict"
    R"dict(状态\":false},\"生产线3\":{\"等级\":0,\"解锁状态\":false},\"牛)dict"
    R"dict(奶巧克力\":{\"等级\":0,\"解锁状态\":false},\"搅拌机\":{\"等)dict"
    R"dict(级\":0,\"解锁状态\":false},\"商品售价\":{\"等级\":1,\"解锁状)dict"
    R"dict(态\":true},\"工人移动速度\":{\"等级\":1,\"解锁状态\":true},)dict"
    R"dict(\"叉车移动速度\":{\"等级\":1,\"解锁状态\":true},\"卡车移动)dict"
    R"dict(速度\":{\"等级\":1,\"解锁状态\":true}},\"采集加速比例\":1.)dict"
    R"dict(0,\"叉车加速比例\":1.0,\"货车加速比例\":1.0,\"奶厂解锁牛)dict"
    R"dict(等级\":0,\"晾晒场电池组等级\":0,\"办公室装饰等级\":0,\")dict"
    R"dict(前台装饰等级\":0,\"巧克力店装饰等级\":0,\"离线时间\":\)dict"
    R"dict("0001-01-01T00:00:00\",\"离线时长\":0.0,\"离线时长已计算\":fa)dict"
    R"dict(lse,\"当前阶段\":1,\"当前星级\":0,\"新手引导已完成\":fals)dict"
    R"dict(e,\"已完成任务ID\":[],\"已领取奖励任务ID\":[],\"生产线1\")dict"
    R"dict(:true,\"生产线2\":false,\"生产线3\":false,\"牛奶生产线\":fals)dict"
    R"dict(e,\"搅拌机\":false,\"生产线数量\":1,\"生产线条数\":1,\"生产)dict"
    R"dict(线1容量\":0.0,\"生产线2容量\":0.0,\"生产线3容量\":0.0,\"生)dict"
    R"dict(产线容量\":0.0,\"采集速度\":0.0,\"人工数量\":0.0,\"叉车容)dict"
    R"dict(量\":0.0,\"叉车数量\":0.0,\"生长时间\":0.0,\"货车容量\":0.0)dict"
    R"dict(,\"货车数量\":0.0,\"商品售价\":0.0,\"工人移动速度\":0.0,\")dict"
    R"dict(叉车移动速度\":0.0,\"货车移动速度\":0.0,\"牛奶巧克力价)dict"
    R"dict(格\":0.0,\"离线1分钟收益\":0.0,\"金币文本\":\"300\",\"金币\)dict"
    R"dict(":300.0}")dict"
    "\n"
    R"dict(})dict"
    "\n";

std::string base64url(std::string_view bytes) {
  std::string out;
  // Four letters per three bytes, rounded up: 1 byte takes 2 letters, 2 take 3, 3 take 4.
  out.reserve((bytes.size() * 4 + 2) / 3);
  std::uint32_t bits = 0;
  int count = 0;
  for (unsigned char b : bytes) {
    bits = (bits << 8) | b;
    count += 8;
    // Only the low count bits are still owed; older ones may stay above them, since the mask drops
    // them. The byte 0x4D (77) gives 77 >> 2 = 19, 'T', and leaves 2 bits.
    while (count >= 6) {
      count -= 6;
      out += kLetters[(bits >> count) & 63u];
    }
  }
  // The last 2 or 4 bits are moved to the top of a final letter and filled with zeros. For 0x4D,
  // (77 << 4) & 63 = 16, so the whole text is "TQ".
  if (count > 0) out += kLetters[(bits << (6 - count)) & 63u];
  return out;
}

// The bytes of base64url text; the place of the first letter that no code holds, else -1.
std::optional<std::string> from_base64url(std::string_view text, std::size_t& bad_at) {
  // The inverse of the letter table, built at compile time, with -1 for every byte that is no
  // letter. Indexing goes through unsigned char because a plain char may be negative, as in UTF-8
  // text.
  static constexpr auto values = [] {
    std::array<int, 256> v{};
    v.fill(-1);
    for (std::size_t i = 0; i < kLetters.size(); ++i)
      v[static_cast<unsigned char>(kLetters[i])] = int(i);
    return v;
  }();
  std::string out;
  out.reserve(text.size() * 3 / 4);
  std::uint32_t bits = 0;
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int value = values[static_cast<unsigned char>(text[i])];
    if (value < 0) {
      bad_at = i;
      return std::nullopt;
    }
    bits = (bits << 6) | unsigned(value);
    count += 6;
    // A letter adds 6 bits, so at most one byte is ready each time. Bits left when the text ends
    // are fewer than eight and make no byte: "TQ" gives 12 bits, one byte and 4 bits of filler.
    if (count >= 8) {
      count -= 8;
      out += char((bits >> count) & 0xFFu);
    }
  }
  return out;
}

const Bytef* dictionary_bytes() {
  return reinterpret_cast<const Bytef*>(kDictionary.data());
}

std::string deflated(std::string_view bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY);
  // Must come after the init and before the first deflate call. The zlib header then records the
  // dictionary's checksum, which is how the reader learns that it has to supply one.
  deflateSetDictionary(&stream, dictionary_bytes(), uInt(kDictionary.size()));
  std::string out(deflateBound(&stream, uLong(bytes.size())), '\0');
  // zlib's input pointer is not const by default, though deflate only reads through it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = uInt(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  deflate(&stream, Z_FINISH);  // the bound holds the whole output: one call ends the stream
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// The packed bytes unpacked, at most a save file's length; else why not.
std::optional<std::string> inflated(std::string_view packed, std::string& why) {
  z_stream stream{};
  inflateInit(&stream);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = uInt(packed.size());
  std::string out;
  std::array<char, 16384> chunk;
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = uInt(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    // inflate stops here after the header, before any output. A matching dictionary sets the
    // status back to Z_OK, so the loop goes on with the rest of the input.
    if (status == Z_NEED_DICT)
      status = inflateSetDictionary(&stream, dictionary_bytes(), uInt(kDictionary.size()));
    out.append(chunk.data(), chunk.size() - stream.avail_out);
    // Checked after every chunk, so a tiny input that expands enormously is dropped at most one
    // chunk (16384 bytes) past the limit, not held whole in memory.
    if (out.size() > kMaxSaveFileBytes) {
      inflateEnd(&stream);
      why = fmt::format("it unpacks to more than the {} bytes a save file may have",
                        kMaxSaveFileBytes);
      return std::nullopt;
    }
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // the code stops short
  }
  // Reaching the stream's end is not enough: input left over after it means that something was
  // added to the code.
  const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
  if (!whole)
    why = status == Z_STREAM_END ? "letters follow its end"
          : stream.msg           ? std::string("its data does not unpack: ") + stream.msg
                                 : std::string("it stops short");
  // Called only after stream.msg has been copied into the reason above.
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

// The text without the spaces and line breaks a copy or a message put in, and from the mark
// of a link on, when it is one.
std::string code_part(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact += c;
  // Searched after whitespace is gone, so a mark split by a line break is still found. Text
  // without a mark is kept from its start.
  if (const auto mark = compact.find(kLinkMark); mark != std::string::npos)
    compact.erase(0, mark + kLinkMark.size());
  return compact;
}

}  // namespace

std::string make_transfer_code(std::string_view save_file) {
  return fmt::format("{}{}.{}", kPrefix, kVersion, base64url(deflated(save_file)));
}

// Looks at the prefix alone, so a damaged code or one of another version still counts as a code
// and gets the specific error.
bool is_transfer_code(std::string_view text) {
  return code_part(text).starts_with(kPrefix);
}

TransferCodeRead read_transfer_code(std::string_view text) {
  TransferCodeRead result;
  const std::string code = code_part(text);
  // The first dot is the separator, as the prefix has none. In "CF1.TQ" it is at 3, and the
  // version is the one character from 2.
  const auto dot = code.find('.');
  const std::string_view version =
      code.starts_with(kPrefix) && dot != std::string::npos
          ? std::string_view(code).substr(kPrefix.size(), dot - kPrefix.size())
          : std::string_view();
  if (version.empty() || version.find_first_not_of("0123456789") != std::string_view::npos) {
    result.error =
        fmt::format("not a transfer code (a code starts with \"{}{}.\")", kPrefix, kVersion);
    return result;
  }
  // Compared as text, so "01" is refused too.
  if (version != std::to_string(kVersion)) {
    result.error =
        fmt::format("a transfer code of a version this game does not read (it reads {})", kVersion);
    return result;
  }
  std::size_t bad_at = 0;
  const auto packed = from_base64url(std::string_view(code).substr(dot + 1), bad_at);
  if (!packed) {
    // Letters are counted from 1 in the stripped code, prefix included. In "CF1.a*b" the dot is at
    // 3 and bad_at is 1, so '*' is reported as letter 6.
    result.error =
        fmt::format("a damaged transfer code (\"{}\" at letter {} is no letter of a code)",
                    code[dot + 1 + bad_at], dot + 2 + bad_at);
    return result;
  }
  std::string why;
  auto file = inflated(*packed, why);
  if (!file) {
    result.error = "a damaged transfer code (" + why + ")";
    return result;
  }
  result.save_file = std::move(file);
  return result;
}

SaveFileRead read_save_file_or_code(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // An opening brace settles it as a save file, so its errors come from that reader and not from
  // the code's.
  if (first != std::string_view::npos && text[first] == '{') return read_save_file(text);
  auto code = read_transfer_code(text);
  if (!code.save_file) {
    SaveFileRead refused;
    refused.error = is_transfer_code(text)
                        ? std::move(code.error)
                        : fmt::format(
                              "not a save file nor a transfer code (a code starts with "
                              "\"{}{}.\")",
                              kPrefix, kVersion);
    return refused;
  }
  // The unpacked text passes the same checks as a file given directly; unpacking alone does not
  // make it acceptable.
  return read_save_file(*code.save_file);
}

}  // namespace app
