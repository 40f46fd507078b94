#include "app/save.hpp"

#include <fmt/format.h>

#include <cstdio>

#include "app/data_dir_lock.hpp"
#include "app/save_file.hpp"
#include "data/config_parser.hpp"
#include "platform/engine/files.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "platform/engine/resources.hpp"
#include "player/game_global.hpp"
#include "player/kept_state.hpp"

namespace app {

namespace fs = std::filesystem;
namespace engine = platform::engine;

namespace {

// What imports replaced is kept under "<key>.before_import.<n>", the latest of each; older
// ones are dropped.
constexpr const char* kBeforeImport = ".before_import.";
constexpr std::size_t kKeptBackups = 5;

int fail(const std::string& message) {
  std::fprintf(stderr, "cocoa-factory: %s\n", message.c_str());
  return 1;
}

fs::path preference_file(const Options& options) {
  return engine::preference_file_of(options.data_dir);
}

// Read as it is on disk, beside a game that may be running on the folder: nothing is written,
// moved or locked.
int export_save(const Options& options) {
  const auto snapshot = engine::read_preference_snapshot(preference_file(options));
  if (snapshot.source.empty())
    return fail(snapshot.problems.empty()
                    ? "no stored record to export in " + options.data_dir.string()
                    : snapshot.problems.front() + "; nothing exported");
  const auto texts = export_texts([&](std::string_view key) -> std::optional<std::string> {
    const auto it = snapshot.values.find(key);
    return it == snapshot.values.end() ? std::nullopt : std::optional(it->second);
  });
  if (!texts.record) return fail(texts.error + " in " + snapshot.source.string() + "; nothing exported");
  // A save caught between its two renames, or a file damaged since, leaves the backup.
  std::string note =
      snapshot.source == preference_file(options)
          ? ""
          : " (read from " + snapshot.source.string() + ": " +
                (snapshot.problems.empty() ? preference_file(options).string() + " is missing"
                                           : snapshot.problems.front()) +
                ")";
  for (const auto& line : texts.notes) note += " (" + line + ")";
  std::string error;
  if (!engine::write_whole_file(options.save_file, make_save_file(*texts.record, texts.beside),
                                error))
    return fail(error);
  std::printf("exported the stored record to %s%s\n", options.save_file.string().c_str(),
              note.c_str());
  return 0;
}

int import_save(const Options& options, engine::Log& log) {
  const auto read = engine::read_whole_file(options.save_file, kMaxSaveFileBytes);
  if (!read.text) return fail("cannot read " + read.error + "; nothing changed");
  const auto save = read_save_file(*read.text);
  if (!save.record)
    return fail(options.save_file.string() + ": " + save.error + "; nothing changed");

  std::error_code ec;
  fs::create_directories(options.data_dir, ec);
  // Held to the end, so that a game started meanwhile is warned.
  const DataDirLock lock(options.data_dir);
  if (lock.busy())
    return fail("the game is running on " + options.data_dir.string() +
                (lock.holder() ? " (process " + std::to_string(*lock.holder()) + ")" : "") +
                " and would save over the import; close it and import again; nothing changed");
  if (!lock.refused().empty())
    return fail("cannot tell whether a game runs on " + options.data_dir.string() + ": " +
                lock.refused() + "; nothing changed");
  engine::PreferenceStore preferences(preference_file(options), log);
  log.clear_capture();  // what opening the store reported (a file set aside) is not a failure
  const std::vector<std::string> kept = install_save(preferences, save);
  preferences.flush();
  // The store writes a whole new file or none, so a failed write leaves the old one in place.
  if (!log.captured().empty())
    return fail("cannot save into " + preference_file(options).string() + "; nothing changed");
  std::string repairs;
  for (const auto& repair : save.repairs) repairs += "; put right: " + repair;
  std::string kept_under;
  for (const auto& key : kept)
    kept_under += (kept_under.empty() ? "; what it replaces is kept under " : ", ") + key;
  std::printf("imported %s%s%s\n", options.save_file.string().c_str(), kept_under.c_str(),
              repairs.c_str());
  return 0;
}

}  // namespace

ExportTexts export_texts(
    const std::function<std::optional<std::string>(std::string_view)>& value) {
  ExportTexts out;
  for (const player::KeptState& state : player::kept_states()) {
    const auto stored = value(state.key);
    if (!stored) {
      if (state.required) {
        out.error = fmt::format("no stored {} to export", state.what);
        return out;
      }
      continue;
    }
    std::optional<std::string> text;
    if (const auto read = state.read(*stored); read.text) {
      text = *stored;
    } else {
      // What the next start would play on: the copy written with every store.
      const auto last_good = value(state.last_good_key);
      if (last_good && state.read(*last_good).text) {
        text = *last_good;
        out.notes.push_back(fmt::format("the stored {} cannot be read: {}; this is its last good "
                                        "copy, {}",
                                        state.what, read.error, state.last_good_key));
      } else if (state.required) {
        out.error = fmt::format("the stored {} cannot be read ({}) and there is no readable {}",
                                state.what, read.error, state.last_good_key);
        return out;
      } else {
        out.notes.push_back(fmt::format("the stored {} cannot be read ({}) and there is no "
                                        "readable {}; it is left out",
                                        state.what, read.error, state.last_good_key));
      }
    }
    if (!text) continue;
    if (state.required)
      out.record = std::move(text);
    else
      out.beside.emplace(state.key, std::move(*text));
  }
  return out;
}

std::vector<std::string> install_save(engine::PreferenceStore& preferences,
                                      const SaveFileRead& save) {
  std::vector<std::string> kept;
  for (const player::KeptState& state : player::kept_states()) {
    std::optional<std::string> text;
    if (state.required) {
      text = save.record;
    } else if (const auto it = save.beside.find(state.key); it != save.beside.end()) {
      text = it->second;
    }
    // A sound text goes in as it is, byte for byte; one that needs putting right goes in put right.
    if (text) text = state.read(*text).text;
    const std::string prefix = std::string(state.key) + kBeforeImport;
    if (const auto current = preferences.get(state.key)) {
      // A key of its own, so that no earlier backup is overwritten.
      kept.push_back(preferences.unused_key(prefix));
      preferences.set(kept.back(), *current);
    }
    if (text) {
      preferences.set(state.key, *text);
      preferences.set(state.last_good_key, *text);
    } else {
      preferences.remove(state.key);
      preferences.remove(state.last_good_key);
    }
    auto backups = preferences.numbered_keys(prefix);
    for (std::size_t i = 0; i + kKeptBackups < backups.size(); ++i) preferences.remove(backups[i]);
  }
  return kept;
}

int run_save(const Options& options) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  log.set_capture(engine::LogLevel::error);
  // A record is checked against the game's tables (levels within their range, task ids known).
  ConfigParser::LoadAll(engine::ResourceStore(options.assets, log), log);
  log.clear_capture();
  return options.save_action == "export" ? export_save(options) : import_save(options, log);
}

}  // namespace app
