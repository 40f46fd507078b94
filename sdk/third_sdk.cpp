#include "sdk/third_sdk.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

#include "platform/engine/engine.hpp"
#include "platform/json/limits.hpp"

using Json = nlohmann::ordered_json;

namespace {

// No real answer comes near these.
constexpr std::size_t kMaxCallbackBytes = 64u << 10;
constexpr int kDeepestCallback = 32;

struct Callback {
  int event = 0;
  int ret = 0;
  std::string msg;
};

bool is_shown_member(std::string_view key) {
  return key == "event" || key == "ret" || key == "msg";
}

// The callback as it may be logged: a log-in answer can carry the player's token and ids,
// so every value but those of "event", "ret" and "msg" is replaced, at every depth. Nesting
// deeper than any real answer is replaced whole, which also bounds the recursion.
Json masked(const Json& value, std::string_view key, int depth = 0) {
  if (value.is_structured() && depth == kDeepestCallback) return "***";
  if (value.is_object()) {
    Json out = Json::object();
    for (const auto& [name, member] : value.items()) out[name] = masked(member, name, depth + 1);
    return out;
  }
  if (value.is_array()) {
    Json out = Json::array();
    for (const Json& element : value) out.push_back(masked(element, {}, depth + 1));
    return out;
  }
  return is_shown_member(key) ? value : Json("***");
}

// A member that is 0 when absent and otherwise must be an integer of 32 bits.
std::optional<int> int_member(const Json& object, const char* key, std::string& why) {
  auto it = object.find(key);
  if (it == object.end()) return 0;
  constexpr std::int64_t lowest = std::numeric_limits<int>::min();
  constexpr std::int64_t highest = std::numeric_limits<int>::max();
  bool fits = it->is_number_unsigned() ? it->get<std::uint64_t>() <= std::uint64_t(highest)
              : it->is_number_integer()
                  ? it->get<std::int64_t>() >= lowest && it->get<std::int64_t>() <= highest
                  : false;
  if (!fits) {
    why = fmt::format("\"{}\" is not a 32-bit integer", key);
    return std::nullopt;
  }
  return it->get<int>();
}

std::optional<Callback> read_callback(const Json& json, std::string& why) {
  if (!json.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  auto data = json.find("data");
  if (data == json.end() || !data->is_object()) {
    why = "no \"data\" object";
    return std::nullopt;
  }
  Callback callback;
  std::optional<int> event = int_member(json, "event", why);
  std::optional<int> ret = event ? int_member(*data, "ret", why) : std::nullopt;
  if (!ret) return std::nullopt;
  callback.event = *event;
  callback.ret = *ret;
  if (auto msg = data->find("msg"); msg != data->end()) {
    if (!msg->is_string()) {
      why = "\"data\".\"msg\" is not a string";
      return std::nullopt;
    }
    callback.msg = msg->get<std::string>();
  }
  return callback;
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
  std::string why;
  Json json;
  // An answer can carry a token or an id: of one that does not parse, only its length and the
  // kind of fault are told, never the parser's excerpt of it.
  if (data.size() > kMaxCallbackBytes) {
    why = fmt::format("{} bytes, more than the {} read", data.size(), kMaxCallbackBytes);
  } else if (auto beyond = platform::json::check_limits(data, {.depth = kDeepestCallback})) {
    why = fmt::format("{} bytes, beyond the limits of an answer at {}", data.size(), *beyond);
  } else {
    try {
      json = Json::parse(data);
    } catch (const Json::parse_error& e) {
      why = fmt::format("{} bytes, not JSON (a syntax error at byte {})", data.size(), e.byte);
    } catch (const Json::exception&) {
      why = fmt::format("{} bytes, not JSON (a number too large)", data.size());
    }
  }
  log.info("***SDK初始化回调  无retCode***");
  log.info(
      "***1.data = {}",
      why.empty() ? masked(json, {}).dump(-1, ' ', false, Json::error_handler_t::replace) : "***");
  std::optional<Callback> callback = why.empty() ? read_callback(json, why) : std::nullopt;
  if (!callback) {
    log.error("ThirdSDK: {}: SDK callback dropped: {}", kKestoHwSDKCallback, why);
    return;
  }

  if (callback->event == static_cast<int>(KestoHwSDKEvent::Login)) {
    log.info("{}", callback->msg);
    log.info("***登录 结束***");
    return;
  }
  if (callback->event != static_cast<int>(KestoHwSDKEvent::Init)) return;
  log.info("{}", callback->msg);
  log.info("***2.开始登录***");
  if (callback->ret != 1) return;
  if (!ask_sdk("Login", [](KestoHwSDK& sdk) { sdk.Login(); })) return;
  log.info("***SDK初始化回调 结束 无retCode***");
}
