// The game's whole start-up on a damaged asset: the input names one of the shipped files and,
// after a NUL byte, the text that takes its place. The tables, the scene, the UI package and
// the screens then start as a run starts them; a start that the checks let through runs a few
// frames, the player enters the game, and the run ends. None of it may crash.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/startup_check.hpp"
#include "fuzz/fuzz_support.hpp"
#include "platform/android/java_message_queue.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/stage.hpp"
#include "sdk/kesto_hw_sdk_local.hpp"
#include "sdk/publisher_sdk.hpp"
#include "ui/screen_setup.hpp"
#include "world/game_components.hpp"

namespace {

namespace fs = std::filesystem;

const fuzz::ScratchAssets& assets() {
  static const fuzz::ScratchAssets scratch("startup",
                                           {"Animations", "Data", "Prefab", "Scenes", "UI"});
  return scratch;
}

// The files that may be damaged, by their path below the assets.
const std::set<std::string>& damageable() {
  static const std::set<std::string> files = [] {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(assets().root()))
      if (entry.is_regular_file())
        found.insert(fs::relative(entry.path(), assets().root()).generic_string());
    return found;
  }();
  return files;
}

void start_and_run() {
  {
    platform::android::JavaMessageQueue answers;
    KestoHwSDKLocal sdk(answers);
    platform::engine::Engine engine(platform::engine::EngineConfig{assets().root(), {}, "0.1.0"});
    engine.log().set_stderr_level(platform::engine::LogLevel::off);
    world::register_game_components(engine.registry());
    install_screens(engine);
    install_publisher_sdk(engine, sdk, answers);
    if (!app::load_game_scene(engine, "Scenes/factory").roots.empty()) {
      for (int frame = 0; frame < 4; ++frame) engine.step(0.5f);
      if (auto* stage = engine.service<platform::ui::Stage>()) stage->click("点击进入游戏按钮");
      for (int frame = 0; frame < 2; ++frame) engine.step(0.5f);
      engine.shutdown();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::split_input(data, size, 2);
  if (!damageable().contains(parts[0])) return 0;
  const std::string original = [&] {
    std::ifstream in(assets().root() / parts[0], std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }();
  assets().write(parts[0], parts[1]);
  start_and_run();
  assets().write(parts[0], original);
  return 0;
}
