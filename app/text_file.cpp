/*
 * Reads a file whole into a string, and replaces a file's content by way of a temporary file and a
 * rename.
 */
#include "app/text_file.hpp"

#include <fstream>
#include <sstream>

namespace app {

namespace fs = std::filesystem;

std::optional<std::string> read_text_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file gives an empty string, not nullopt: inserting no characters marks text as
  // failed, not in.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

bool write_text_file(const fs::path& path, std::string_view text, std::string& error) {
  const fs::path temporary = path.string() + ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing first brings out errors of buffered writes before the stream is tested.
    out.flush();
    if (!out) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    fs::remove(temporary, ec);
    error = "cannot write " + path.string() + " (" + ec.message() + ")";
    return false;
  }
  return true;
}

}  // namespace app
