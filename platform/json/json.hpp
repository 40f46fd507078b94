#pragma once
// The JSON codec: compact text through nlohmann::ordered_json (members stay in the order they
// were added), single-precision values written in their shortest form, and parsing and typed
// reads that report a bad text as an error message instead of throwing.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/json/limits.hpp"

namespace platform::json {

using Json = nlohmann::ordered_json;

// Builds an object whose members are added once each, in their order. Room for all of them
// is made up front: an ordered object grows by copying every member it holds.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(std::size_t members) : object_(Json::object()) {
    object_.get_ref<Json::object_t&>().reserve(members);
  }
  template <class T>
  ObjectBuilder& add(std::string_view name, T&& value) {
    object_.get_ref<Json::object_t&>().emplace_back(std::string(name),
                                                    Json(std::forward<T>(value)));
    return *this;
  }
  Json take() { return std::move(object_); }

 private:
  Json object_;
};

// A float as the double nearest to its shortest decimal text, so that 0.1f is written 0.1
// and not 0.10000000149011612. Whole values are written with ".0" like every double.
double widen_shortest(float value);

// Compact text, no white space; text that is not UTF-8 is replaced, never thrown.
std::string dump(const Json& value);

// The parsed text, or nullopt with the parser's reason in *error; text beyond the limits is
// refused unparsed.
std::optional<Json> parse(std::string_view text, std::string* error, const Limits& limits = {});

// Typed reads of one value; false when the value is not of that kind or out of its range.
// An integer also reads from a whole floating-point number (2.0).
bool read(const Json& value, bool& out);
bool read(const Json& value, std::int32_t& out);
bool read(const Json& value, float& out);
bool read(const Json& value, double& out);
bool read(const Json& value, std::string& out);

}  // namespace platform::json
