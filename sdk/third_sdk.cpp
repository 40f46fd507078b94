#include "sdk/third_sdk.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/json/json.hpp"

namespace {

// The log keeps at most this much of an answer's text and of its message, each line marked
// where it is cut: an answer of any size is read, but no outside text makes a line of any size.
constexpr std::size_t kMostLoggedBytes = 64u << 10;
// Nesting the log shows; a value deeper down is shown masked whole.
constexpr std::size_t kDeepestShown = 32;

bool is_shown_member(std::string_view key) {
  return key == "event" || key == "ret" || key == "msg";
}

// A number as the answer holds it: a whole number within 32 bits reads as its integer value,
// 1.0 as 1 too.
struct Number {
  enum class Kind { integer, other } kind = Kind::other;
  int value = 0;
};

struct Callback {
  int event = 0;
  int ret = 0;
  std::string msg;
};

Number integer_of(double value) {
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  if (value != std::trunc(value) || value < lowest || value > highest) return {Number::Kind::other};
  return {Number::Kind::integer, static_cast<int>(value)};
}

// Reads an answer in one pass without building it, so that no size or nesting of what it holds
// costs more than walking over it: it keeps "event", "data"."ret" and "data"."msg", and writes
// the answer as it may be logged, with every value that is not the direct value of a member
// named "event", "ret" or "msg" replaced by "***" (a log-in answer can carry the player's token
// and ids) and nesting deeper than kDeepestShown shown as "***" whole.
class CallbackReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string shown;  // the answer as it may be logged
  std::string fault;  // why it is no JSON; empty when it is
  bool object = false;
  bool data_object = false;
  std::optional<Number> event, ret;
  std::optional<std::string> msg;
  bool msg_not_text = false;

  bool null() override { return scalar("null"); }
  bool boolean(bool value) override { return scalar(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override {
    return number(std::to_string(value), static_cast<double>(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    return number(std::to_string(value), static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t& text) override {
    return number(text, value);
  }
  bool string(string_t& value) override {
    note(std::nullopt, true, false);
    if (is("msg", 2)) msg = value;
    if (hidden_ > 0) return true;
    separate();
    if (shown_member()) {
      platform::json::append_string(shown, value);
    } else {
      shown += kMask;
    }
    return true;
  }
  bool binary(binary_t&) override { return scalar(kMask); }
  bool start_object(std::size_t) override { return open(false); }
  bool end_object() override { return close('}'); }
  bool start_array(std::size_t) override { return open(true); }
  bool end_array() override { return close(']'); }
  bool key(string_t& name) override {
    if (hidden_ > 0) return true;
    frames_.back().key = name;
    separate();
    platform::json::append_string(shown, name);
    shown += ':';
    frames_.back().first = true;  // no comma between the colon and the value
    return true;
  }
  bool parse_error(std::size_t byte, const std::string&,
                   const nlohmann::detail::exception& error) override {
    // 406: a number too large for a double.
    fault = error.id == 406 ? "not JSON (a number too large)"
                            : fmt::format("not JSON (a syntax error at byte {})", byte);
    return false;
  }

 private:
  static constexpr std::string_view kMask = "\"***\"";

  struct Frame {
    bool array = false;
    std::string key;  // the member whose value comes next
    bool first = true;
  };

  // The next value is the member `key` of the object at `depth` (1: the answer; 2: its "data").
  bool is(std::string_view key, std::size_t depth) const {
    if (hidden_ > 0 || frames_.size() != depth) return false;
    const bool in_data = depth == 1 || (!frames_[0].array && frames_[0].key == "data");
    return in_data && !frames_.back().array && frames_.back().key == key;
  }
  bool shown_member() const {
    return !frames_.empty() && !frames_.back().array && is_shown_member(frames_.back().key);
  }
  // What a value at a member read here means, whatever its kind.
  void note(std::optional<Number> as_number, bool text, bool data) {
    if (is("event", 1)) event = as_number.value_or(Number{Number::Kind::other});
    if (is("data", 1)) {
      data_object = data;
      ret.reset();
      msg.reset();
      msg_not_text = false;
    }
    if (is("ret", 2)) ret = as_number.value_or(Number{Number::Kind::other});
    if (is("msg", 2) && !text) msg_not_text = true;
  }

  bool number(const std::string& text, double value) {
    note(integer_of(value), false, false);
    return write(text);
  }
  bool scalar(std::string_view text) {
    note(std::nullopt, false, false);
    return write(text);
  }
  bool write(std::string_view text) {
    if (hidden_ > 0) return true;
    separate();
    shown += shown_member() ? text : kMask;
    return true;
  }

  bool open(bool array) {
    note(std::nullopt, false, !array);
    if (frames_.empty() && !array && hidden_ == 0) object = true;
    if (hidden_ > 0 || frames_.size() == kDeepestShown) {
      if (hidden_++ == 0) {
        separate();
        shown += kMask;
      }
      return true;
    }
    separate();
    shown += array ? '[' : '{';
    frames_.push_back(Frame{array, {}, true});
    return true;
  }
  bool close(char bracket) {
    if (hidden_ > 0) {
      --hidden_;
      return true;
    }
    frames_.pop_back();
    shown += bracket;
    return true;
  }
  void separate() {
    if (frames_.empty()) return;
    if (!frames_.back().first) shown += ',';
    frames_.back().first = false;
  }

  std::vector<Frame> frames_;
  int hidden_ = 0;
};

// Text as the log keeps it: at most kMostLoggedBytes, cut at a character's start and marked.
std::string logged(std::string text) {
  if (text.size() <= kMostLoggedBytes) return text;
  std::size_t cut = kMostLoggedBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  const std::size_t all = text.size();
  text.resize(cut);
  return text + fmt::format("... (cut at {} of {} bytes)", cut, all);
}

}  // namespace

void ThirdSDK::declare(platform::engine::Declaration<ThirdSDK>& d) {
  d.op<&ThirdSDK::kestoHwSDKCallback>(kKestoHwSDKCallback);
}

template <class Call>
bool ThirdSDK::ask_sdk(std::string_view operation, Call&& call) {
  KestoHwSDK* sdk = engine().service<KestoHwSDK>();
  if (!sdk) {
    engine().log().error("ThirdSDK: no publisher SDK is installed for {}", operation);
    return false;
  }
  try {
    call(*sdk);
    return true;
  } catch (const std::exception& e) {
    engine().log().error("ThirdSDK: the SDK's {} failed: {}", operation, e.what());
    return false;
  }
}

void ThirdSDK::on_first_frame() {
  auto& log = engine().log();
  log.info("***SDK初始化开始***");
  log.info("***1.节点名称  {}", object().name());
  ask_sdk("Init",
          [&](KestoHwSDK& sdk) { sdk.Init(object().name(), engine().config().app_version, ""); });
}

void ThirdSDK::kestoHwSDKCallback(const std::string& data) {
  auto& log = engine().log();
  CallbackReader reader;
  nlohmann::json::sax_parse(data, &reader);
  log.info("***SDK初始化回调  无retCode***");
  // Of an answer that does not parse no byte is told, whatever the parser would have quoted:
  // only its length and the kind of fault.
  log.info("***1.data = {}", reader.fault.empty() ? logged(std::move(reader.shown)) : "***");
  std::string why;
  const auto integer = [&](const std::optional<Number>& number, const char* name) {
    if (!number) return 0;  // absent
    if (number->kind != Number::Kind::integer && why.empty())
      why = fmt::format("\"{}\" is not an integer of 32 bits", name);
    return number->value;
  };
  if (!reader.fault.empty())
    why = fmt::format("{} bytes, {}", data.size(), reader.fault);
  else if (!reader.object)
    why = "not a JSON object";
  else if (!reader.data_object)
    why = "no \"data\" object";
  Callback parsed;
  if (why.empty()) {
    parsed.event = integer(reader.event, "event");
    parsed.ret = integer(reader.ret, "ret");
    if (reader.msg_not_text && why.empty()) why = "\"data\".\"msg\" is not a string";
    parsed.msg = reader.msg.value_or("");
  }
  std::optional<Callback> callback = why.empty() ? std::optional(parsed) : std::nullopt;
  if (!callback) {
    log.error("ThirdSDK: {}: SDK callback dropped: {}", kKestoHwSDKCallback, why);
    return;
  }

  if (callback->event == static_cast<int>(KestoHwSDKEvent::Login)) {
    log.info("{}", logged(callback->msg));
    log.info("***登录 结束***");
    return;
  }
  if (callback->event != static_cast<int>(KestoHwSDKEvent::Init)) return;
  log.info("{}", logged(callback->msg));
  log.info("***2.开始登录***");
  if (callback->ret != 1) return;
  if (!ask_sdk("Login", [](KestoHwSDK& sdk) { sdk.Login(); })) return;
  log.info("***SDK初始化回调 结束 无retCode***");
}
