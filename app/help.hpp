#pragma once
// The command line's own words: the version, the overview of the commands and each command's
// page with its options and an example.

#include <string>
#include <string_view>

namespace app {

// "cocoa-factory <version>\n".
std::string version_line();
// The commands' names, "play, run, ...", for error lines.
std::string command_list();
bool is_command(std::string_view name);
// The page of `command`; the overview of every command for "" (or an unknown name).
std::string help_text(std::string_view command);

}  // namespace app
