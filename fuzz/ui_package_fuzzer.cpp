// The UI package loaded from fuzzed text: the input's first part is the manifest, the part
// after the first NUL byte replaces the panel file "hud.json". The other files are the shipped
// ones, so a manifest may name them.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "platform/ui/package.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchAssets assets("ui", {"UI"});
  static platform::engine::Log log;
  log.set_stderr_level(platform::engine::LogLevel::off);
  const auto parts = fuzz::split_input(data, size, 2);
  assets.write("UI/package.json", parts[0]);
  assets.write("UI/hud.json", parts[1]);

  const platform::engine::ResourceStore store(assets.root(), log);
  auto load = platform::ui::load_package(store);
  for (const auto& name : load.package.view_names()) load.package.instantiate(name, nullptr);
  return 0;
}
