#include "app/save.hpp"

#include <cstdio>

#include "app/data_dir_lock.hpp"
#include "app/save_file.hpp"
#include "app/text_file.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"

namespace app {

namespace fs = std::filesystem;
namespace engine = platform::engine;

namespace {

constexpr std::string_view kBackupPrefix = "moppnlgd.before_import.";

int fail(const std::string& message) {
  std::fprintf(stderr, "cocoa-factory: %s\n", message.c_str());
  return 1;
}

fs::path preference_file(const Options& options) {
  return options.data_dir / "prefs.json";
}

int export_save(const Options& options, engine::Log& log) {
  if (!fs::exists(preference_file(options)))
    return fail("no stored record to export in " + options.data_dir.string());
  engine::PreferenceStore preferences(preference_file(options), log);
  const auto stored = preferences.get(GameGlobal::kRecordKey);
  if (!stored) return fail("no stored record to export in " + preference_file(options).string());
  std::string reason;
  std::string exported = *stored;
  std::string note;
  if (!player::decode_record(*stored, &reason)) {
    // What the next start would play on: the copy written with every store.
    const auto last_good = preferences.get(GameGlobal::kLastGoodRecordKey);
    if (!last_good || !player::decode_record(*last_good, nullptr))
      return fail("the stored record in " + preference_file(options).string() +
                  " cannot be read (" + reason + ") and there is no readable " +
                  std::string(GameGlobal::kLastGoodRecordKey) + "; nothing exported");
    exported = *last_good;
    note = " (the stored record cannot be read: " + reason + "; this is its last good copy, " +
           std::string(GameGlobal::kLastGoodRecordKey) + ")";
  }
  std::string error;
  if (!write_text_file(options.save_file, make_save_file(exported), error)) return fail(error);
  std::printf("exported the stored record to %s%s\n", options.save_file.string().c_str(),
              note.c_str());
  return 0;
}

int import_save(const Options& options, engine::Log& log) {
  const auto text = read_text_file(options.save_file);
  if (!text) return fail("cannot read " + options.save_file.string());
  const auto save = read_save_file(*text);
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
  engine::PreferenceStore preferences(preference_file(options), log);
  log.clear_capture();  // what opening the store reported (a file set aside) is not a failure
  std::string kept;
  if (const auto current = preferences.get(GameGlobal::kRecordKey)) {
    // A key of its own, so that no earlier backup is overwritten.
    kept = preferences.unused_key(kBackupPrefix);
    preferences.set(kept, *current);
  }
  preferences.set(GameGlobal::kRecordKey, *save.record);
  preferences.set(GameGlobal::kLastGoodRecordKey, *save.record);
  preferences.flush();
  // The store writes a whole new file or none, so a failed write leaves the old one in place.
  if (!log.captured().empty())
    return fail("cannot save into " + preference_file(options).string() + "; nothing changed");
  std::printf("imported %s%s\n", options.save_file.string().c_str(),
              kept.empty() ? "" : ("; the previous record is kept under " + kept).c_str());
  return 0;
}

}  // namespace

int run_save(const Options& options) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  log.set_capture(engine::LogLevel::error);
  return options.save_action == "export" ? export_save(options, log) : import_save(options, log);
}

}  // namespace app
