#pragma once
// `simulate`: the real game, headless, played by the automatic player for --hours of game time
// on a fixed clock, with its preferences in memory (the player's own save is never touched).
// Optionally it starts from a stored record (--from), and closes the game for --away minutes
// and starts it again to collect the offline earnings. It writes what it saw as a report
// (--report) and a chart (--plot).

#include <optional>
#include <string>
#include <string_view>

#include "app/options.hpp"

namespace app {

// The record text of a --from file: a save file (`save export`), a preference file holding
// the stored record, or the record's text itself. Empty after `error` is set.
std::optional<std::string> record_from_file_text(std::string_view text, std::string& error);
// The career beside the record in a save file or a preference file; none in a bare record or
// a file without one (the run then starts in the first season).
std::optional<std::string> career_from_file_text(std::string_view text);

int run_simulate(const Options& options);

}  // namespace app
