#pragma once
// The JSON codec: compact text through nlohmann::ordered_json (members stay in the order they
// were added), single-precision values written in their shortest form, and parsing and typed
// reads that report a bad text as an error message instead of throwing.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/limits.hpp"

namespace platform::json {

using Json = nlohmann::ordered_json;

// A float as the double nearest to its shortest decimal text, so that 0.1f is written 0.1
// and not 0.10000000149011612. Whole values are written with ".0" like every double.
double widen_shortest(float value);

// Compact text, no white space; text that is not UTF-8 is replaced, never thrown.
std::string dump(const Json& value);

// The text dump() writes for one value, appended to `out`: for a writer of a known shape that
// keeps its buffer from one text to the next. A double that is not finite is null; a string is
// quoted and escaped, its bytes that are not UTF-8 replaced.
void append_double(std::string& out, double value);
void append_integer(std::string& out, std::int64_t value);
void append_bool(std::string& out, bool value);
void append_string(std::string& out, std::string_view text);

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
