// A scene file from fuzzed text, loaded into an engine with every component class of the game
// registered and run for a few frames. The scratch assets hold the shipped ones, so the text
// may include parts of the real map and copy its templates.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.hpp"
#include "platform/android/java_message_queue.hpp"
#include "platform/engine/engine.hpp"
#include "sdk/kesto_hw_sdk_local.hpp"
#include "sdk/publisher_sdk.hpp"
#include "world/game_components.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchAssets assets("scene", {"Animations", "Data", "Prefab", "Scenes"});
  assets.write("Scenes/fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));

  {
    platform::android::JavaMessageQueue answers;
    KestoHwSDKLocal sdk(answers);
    platform::engine::Engine engine(platform::engine::EngineConfig{assets.root(), {}, "0.1.0"});
    engine.log().set_stderr_level(platform::engine::LogLevel::off);
    world::register_game_components(engine.registry());
    install_publisher_sdk(engine, sdk, answers);
    engine.load_scene("Scenes/fuzz");
    // Past the first frames and the first delayed calls (the first save falls at 1 s).
    for (int frame = 0; frame < 4; ++frame) engine.step(0.5f);
    engine.shutdown();
  }
  return 0;
}
