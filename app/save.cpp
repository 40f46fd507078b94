#include "app/save.hpp"

#include <cstdio>

#include "app/data_dir_lock.hpp"
#include "app/save_file.hpp"
#include "app/transfer_code.hpp"
#include "data/config_parser.hpp"
#include "platform/engine/files.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "platform/engine/resources.hpp"
#include "player/game_global.hpp"
#include "player/protected_keys.hpp"
#include "player/record_json.hpp"
#include "player/record_review.hpp"

namespace app {

namespace fs = std::filesystem;
namespace engine = platform::engine;

namespace {

// "<key>.before_import.<n>": what an import replaced.
constexpr std::string_view kBackupInfix = ".before_import.";
// The records that imports replaced, the latest kept; older ones are dropped.
constexpr std::size_t kKeptBackups = 5;

int fail(const std::string& message) {
  std::fprintf(stderr, "cocoa-factory: %s\n", message.c_str());
  return 1;
}

fs::path preference_file(const Options& options) {
  return engine::preference_file_of(options.data_dir);
}

struct Exported {
  std::optional<std::string> file;  // the save file's text
  std::string note;                 // what the line adds: where it was read from
  std::string error;
};

// Read as it is on disk, beside a game that may be running on the folder: nothing is written,
// moved or locked.
Exported exported_save(const Options& options) {
  Exported out;
  const auto fail = [&out](std::string message) {
    out.error = std::move(message);
    return out;
  };
  const auto snapshot = engine::read_preference_snapshot(preference_file(options));
  if (snapshot.source.empty())
    return fail(snapshot.problems.empty()
                    ? "no stored record to export in " + options.data_dir.string()
                    : snapshot.problems.front() + "; nothing exported");
  const auto in = [](const engine::PreferenceValues& values) -> player::ValueLookup {
    return [&values](std::string_view key) -> std::optional<std::string> {
      const auto it = values.find(key);
      return it == values.end() ? std::nullopt : std::optional(it->second);
    };
  };
  // What the next start would play on: the newest usable text of each key.
  const auto choose = [&](const player::ProtectedKey& key) {
    return player::choose_protected(key, in(snapshot.values), in(snapshot.earlier),
                                    snapshot.earlier_source.string());
  };
  const auto keys = player::protected_keys();
  const auto record = choose(keys.front());
  if (!record.found_any) return fail("no stored record to export in " + snapshot.source.string());
  if (!record.text)
    return fail("the stored record in " + snapshot.source.string() + " cannot be read (" +
                record.passed.front().why + ") and there is no readable " +
                std::string(GameGlobal::kLastGoodRecordKey) + "; nothing exported");
  // A save caught between its two renames, or a file damaged since, leaves the backup.
  std::string note =
      snapshot.source == preference_file(options)
          ? ""
          : " (read from " + snapshot.source.string() + ": " +
                (snapshot.problems.empty() ? preference_file(options).string() + " is missing"
                                           : snapshot.problems.front()) +
                ")";
  if (!record.passed.empty())
    note += " (the stored record cannot be read: " + record.passed.front().why +
            "; this is its last good copy, " + record.where + ")";
  else if (record.where != keys.front().key)
    note += " (the file holds no record; this is the copy of " + record.where + ")";
  BesideTexts beside;
  for (const auto& key : keys.subspan(1))
    if (auto choice = choose(key); choice.text) beside.emplace_back(key.key, *choice.text);
  out.file = make_save_file(*record.text, beside);
  out.note = std::move(note);
  return out;
}

int export_save(const Options& options) {
  const auto exported = exported_save(options);
  if (!exported.file) return fail(exported.error);
  std::string error;
  if (!engine::write_whole_file(options.save_file, *exported.file, error)) return fail(error);
  std::printf("exported the stored record to %s%s\n", options.save_file.string().c_str(),
              exported.note.c_str());
  return 0;
}

// The code alone on stdout, so that it can be piped or copied whole; what the line of an
// export says goes to stderr.
int print_transfer_code(const Options& options) {
  const auto exported = exported_save(options);
  if (!exported.file) return fail(exported.error);
  std::printf("%s\n", make_transfer_code(*exported.file).c_str());
  if (!exported.note.empty())
    std::fprintf(stderr, "cocoa-factory: the code%s\n", exported.note.c_str());
  return 0;
}

int import_save(const Options& options, engine::Log& log) {
  // A code on the command line, unless a file of that name is there.
  std::error_code exists_error;
  const bool code_given = is_transfer_code(options.save_file.string()) &&
                          !fs::exists(fs::symlink_status(options.save_file, exists_error));
  const std::string source = code_given ? "the transfer code" : options.save_file.string();
  std::string text = options.save_file.string();
  if (!code_given) {
    auto read = engine::read_whole_file(options.save_file, kMaxSaveFileBytes);
    if (!read.text) return fail("cannot read " + read.error + "; nothing changed");
    text = std::move(*read.text);
  }
  const auto save = read_save_file_or_code(text);
  if (!save.record) return fail(source + ": " + save.error + "; nothing changed");

  std::error_code ec;
  fs::create_directories(options.data_dir, ec);
  // Held to the end, so that a game started meanwhile is warned. A folder that cannot be opened
  // has no game on it; the write below says why it cannot be saved into.
  const DataDirLock lock(options.data_dir);
  if (lock.busy())
    return fail("the game is running on " + options.data_dir.string() +
                (lock.holder() ? " (process " + std::to_string(*lock.holder()) + ")" : "") +
                " and would save over the import; close it and import again; nothing changed");
  engine::PreferenceStore preferences(preference_file(options), log);
  log.clear_capture();  // what opening the store reported (a file set aside) is not a failure
  const std::string kept = install_save(preferences, save);
  preferences.flush();
  // The store writes a whole new file or none, so a failed write leaves the old one in place.
  if (!log.captured().empty())
    return fail("cannot save into " + preference_file(options).string() + "; nothing changed");
  std::string repairs;
  for (const auto& repair : save.repairs) repairs += "; put right: " + repair;
  std::printf("imported %s%s%s\n", source.c_str(),
              kept.empty() ? "" : ("; the previous record is kept under " + kept).c_str(),
              repairs.c_str());
  return 0;
}

}  // namespace

std::optional<std::string> save_file_of(const engine::PreferenceStore& preferences) {
  const auto keys = player::protected_keys();
  const auto record = preferences.get(keys.front().key);
  if (!record) return std::nullopt;
  BesideTexts beside;
  for (const auto& key : keys.subspan(1))
    if (auto text = preferences.get(key.key)) beside.emplace_back(key.key, *text);
  return make_save_file(*record, beside);
}

std::string install_save(engine::PreferenceStore& preferences, const SaveFileRead& save,
                         std::span<const player::ProtectedKey> keys) {
  // A sound record goes in as it is, byte for byte; one that needs putting right goes in put right.
  const std::string record =
      save.repairs.empty()
          ? *save.record
          : player::encode_record(*player::read_stored_record(*save.record).record);
  // What each key held is kept under a key of its own, so that no earlier backup is
  // overwritten; a key the file does not carry starts afresh, like the game it came from.
  const auto replace = [&](std::string_view key, const std::optional<std::string>& text) {
    std::string kept;
    if (const auto current = preferences.get(key))
      kept =
          preferences.add_numbered(std::string(key).append(kBackupInfix), *current, kKeptBackups);
    if (text) {
      player::store_protected(preferences, key, *text, true);
    } else {
      preferences.remove(key);
      preferences.remove(player::last_good_key(key));
    }
    return kept;
  };
  const std::string kept = replace(keys.front().key, record);
  for (const auto& key : keys.subspan(1)) {
    const auto carried = std::find_if(save.beside.begin(), save.beside.end(),
                                      [&](const auto& beside) { return beside.first == key.key; });
    replace(key.key, carried == save.beside.end() ? std::nullopt
                                                  : std::optional<std::string>(carried->second));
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
  if (options.save_action == "code") return print_transfer_code(options);
  return options.save_action == "export" ? export_save(options) : import_save(options, log);
}

}  // namespace app
