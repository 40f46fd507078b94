#pragma once
// The generic reader of the game's tab-separated text tables. A table subclass reads one row
// from the tokens of each data line; rows that fail are reported with the table's name and
// the physical line number and the load goes on.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

// A row that cannot be read: too few tokens or a token that is not a number of the asked kind.
class RowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lines of one text; a line ends at "\n", "\r" or "\r\n".
class LineReader {
 public:
  explicit LineReader(std::string text) : text_(std::move(text)) {}
  std::optional<std::string_view> ReadLine();

 private:
  std::string text_;
  std::size_t position_ = 0;
};

class ConfigParserBase {
 public:
  virtual ~ConfigParserBase() = default;

  virtual void ReadOneLine() = 0;
  virtual void OnReset() {}
  virtual void OnCheck() {}

  // Reads every line of Reader, filing rows and gathering row errors into the manager's
  // error text.
  void OnLoad();

  std::string ReadString();
  std::int32_t ReadNumber();
  std::int64_t ReadLong();
  float ReadFloat();

  std::string szFileName;
  std::optional<LineReader> Reader;
  std::vector<std::string> StringList;
  std::int32_t iLine = 1;

 private:
  std::string take_token();
};

}  // namespace Common
