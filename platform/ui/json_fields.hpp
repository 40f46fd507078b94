#pragma once
// Reading the package's JSON with every problem reported, never thrown: a Fields reads one
// JSON object, checks each field's type as it is taken and, at finish(), reports every field
// it was not asked for (a misspelt field is a problem, not silence).

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.hpp"
#include "platform/ui/problem.hpp"

namespace platform::ui {

using Json = nlohmann::json;

// Where problems of one file go.
class FileReport {
 public:
  FileReport(std::string file, Problems* problems) : file_(std::move(file)), problems_(problems) {}
  const std::string& file() const { return file_; }
  void operator()(std::string place, std::string message) const;

 private:
  std::string file_;
  Problems* problems_;  // nullptr: problems are not wanted
};

// The JSON of a text, or nullopt with the problem (line and column) reported.
std::optional<Json> parse_json(std::string_view text, const FileReport& report);

std::string json_type(const Json& value);

class Fields {
 public:
  Fields(const Json& value, std::string path, const FileReport& report);

  bool is_object() const { return object_ != nullptr; }
  const std::string& path() const { return path_; }
  std::string path_of(std::string_view key) const;
  const FileReport& report() const { return report_; }
  bool has(std::string_view key) const;

  // The field, marked as read; nullptr when absent (and reported when required).
  const Json* take(std::string_view key, bool required = false);
  std::optional<std::string> string(std::string_view key, bool required = false);
  std::optional<double> number(std::string_view key, bool required = false);
  std::optional<int> integer(std::string_view key, bool required = false);
  std::optional<bool> boolean(std::string_view key);
  std::optional<Colour> colour(std::string_view key);
  // An array of exactly n numbers.
  std::optional<std::vector<float>> numbers(std::string_view key, std::size_t n,
                                            bool required = false);
  std::optional<Rect> rect(std::string_view key, bool required = false);
  // An array field; each element is given with its path.
  const Json* array(std::string_view key, bool required = false);
  // One of the words; the word's index.
  std::optional<int> choice(std::string_view key, std::initializer_list<std::string_view> words);

  // Reports every field that was not taken.
  void finish();

 private:
  const Json* object_ = nullptr;
  std::string path_;
  const FileReport& report_;
  std::set<std::string, std::less<>> taken_;
};

// Checks an element of an array to be an integer; reports otherwise.
std::optional<int> integer_at(const Json& value, const std::string& path, const FileReport& report);
std::optional<std::string> string_at(const Json& value, const std::string& path,
                                     const FileReport& report);

}  // namespace platform::ui
