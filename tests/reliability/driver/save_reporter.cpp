// The game as `cocoa-factory run --headless` runs it (the same options, Session and script),
// telling on stdout what each start found and each save that reached the disk, for the tests
// that kill it at random moments:
//   start none                       no record was stored
//   start <ticks> <levels> <aside>   the stored record decodes; aside 1: the preference file
//                                    was unreadable and set aside
//   start unreadable <aside>         the stored record does not decode
//   saved <ticks> <levels>           this record is on disk (the store was flushed)
// where ticks is the record's time of last presence and levels the sum of its levels.

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/session.hpp"
#include "platform/engine/preferences.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"

namespace {

void say(const std::string& line) {
  const std::string text = line + "\n";
  (void)!::write(1, text.data(), text.size());  // unbuffered: a kill loses no whole line
}

std::string progress(const PlayerData& record) {
  long levels = record.奶厂解锁牛等级 + record.晾晒场电池组等级 + record.办公室装饰等级 +
                record.前台装饰等级 + record.巧克力店装饰等级;
  for (const auto& [name, tech] : record.科技数据) levels += tech.等级;
  return std::to_string(record.离线时间.ticks()) + " " + std::to_string(levels);
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "save_reporter: %s\n", parsed.error.c_str());
    return 2;
  }
  app::Options options = *parsed.options;
  if (options.assets.empty()) options.assets = COCOA_ASSETS;
  app::Session session(options);
  auto& preferences = session.engine().preferences();
  const std::string aside = preferences.set_aside().empty() ? "0" : "1";
  std::optional<std::string> last = preferences.get(GameGlobal::kRecordKey);
  if (!last) {
    say("start none");
  } else if (auto record = player::decode_record(*last, nullptr)) {
    say("start " + progress(*record) + " " + aside);
  } else {
    say("start unreadable " + aside);
  }
  if (options.script && !session.load_script(*options.script)) return 2;
  if (!session.start()) return 1;
  const auto frames = static_cast<long long>(std::ceil(options.seconds / options.dt - 1e-9));
  for (long long i = 0; i < frames; ++i) {
    session.step(static_cast<float>(options.dt));
    auto now = preferences.get(GameGlobal::kRecordKey);
    if (now == last) continue;
    preferences.flush();
    if (auto record = player::decode_record(*now, nullptr)) say("saved " + progress(*record));
    last = std::move(now);
  }
  session.finish();
  return 0;
}
