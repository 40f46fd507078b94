/*
 * Turns the text of a script into a list of actions ordered by time. Each line is cut at `#`,
 * trimmed, and split into a time, a verb and a name. A line that fails a check adds one message to
 * `errors` and is skipped, while the lines after it are still read, so the caller gets the usable
 * actions and the complaints together.
 */
#include "app/script.hpp"

#include <algorithm>
#include <sstream>

#include "platform/text/number_text.hpp"

namespace app {

static std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // Dropping `\r` at the end lets scripts with Windows line endings parse the same way.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// A whole number of seconds, or a decimal one; never negative.
static bool parse_seconds(std::string_view text, double& out) {
  return platform::text::parse_number(text, out) && out >= 0;
}

Script parse_script(std::string_view file, std::string_view text) {
  Script script;
  script.file = std::string(file);
  int line_number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Moved on before any `continue`, so a skipped line is not read twice. On a last line without
    // a newline, `end` is the text's size and `start` lands one past it, which ends the loop.
    start = end + 1;
    ++line_number;
    // The cut is made wherever `#` stands, so a name cannot contain one.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) {
      if (end == text.size()) break;
      continue;
    }
    auto error = [&](const std::string& message) {
      script.errors.push_back(script.file + ":" + std::to_string(line_number) + ": " + message);
    };
    auto space = line.find_first_of(" \t");
    // With no blank in the line, `space` is npos and `when` is the whole line. A lone `5`
    // therefore passes the time check and is reported as an unknown action with an empty verb.
    std::string_view when = line.substr(0, space);
    std::string_view rest =
        space == std::string_view::npos ? std::string_view() : trim(line.substr(space));
    double at = 0;
    if (!parse_seconds(when, at)) {
      error("expected \"<seconds> <action> <name>\", got \"" + std::string(line) + "\"");
      continue;
    }
    auto space2 = rest.find_first_of(" \t");
    std::string_view verb = rest.substr(0, space2);
    std::string_view name =
        space2 == std::string_view::npos ? std::string_view() : trim(rest.substr(space2));
    ScriptAction action;
    action.at = at;
    action.line = line_number;
    action.target = std::string(name);
    if (verb == "click")
      action.kind = ScriptAction::Kind::click;
    else if (verb == "tap")
      action.kind = ScriptAction::Kind::tap;
    else if (verb == "press")
      action.kind = ScriptAction::Kind::press;
    else if (verb == "key")
      action.kind = ScriptAction::Kind::key;
    else {
      error("unknown action \"" + std::string(verb) + "\" (click, tap, press, key)");
      continue;
    }
    if (name.empty()) {
      error("\"" + std::string(verb) + "\" needs a name");
      continue;
    }
    if (action.kind == ScriptAction::Kind::press) {
      // The time held is the last word; the name before it may hold spaces.
      const auto last = name.find_last_of(" \t");
      // For `2 press big door 1.5` the name is `big door 1.5` at this point; the split gives 1.5
      // as the time held and `big door` as the target.
      const std::string_view held =
          last == std::string_view::npos ? std::string_view() : name.substr(last + 1);
      if (!parse_seconds(held, action.held)) {
        error("expected \"<seconds> press <name> <seconds held>\", got \"" + std::string(line) +
              "\"");
        continue;
      }
      action.target = std::string(trim(name.substr(0, last)));
    }
    script.actions.push_back(std::move(action));
    if (end == text.size()) break;
  }
  // `Session::step` stops at the first action that is not yet due, so an unsorted list would hold
  // up earlier actions behind later ones. The sort is stable to keep actions of equal time in file
  // order.
  std::stable_sort(script.actions.begin(), script.actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
  return script;
}

}  // namespace app
