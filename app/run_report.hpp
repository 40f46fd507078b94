#pragma once
// What a headless run leaves for the one who started it (`run --headless --report FILE`): the
// game seconds run, the stored player record, the page of every controller of the screen, the
// names of the components shown, and how many components of each class are active.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/engine.hpp"

namespace app {

class RunReport {
 public:
  // The screen and the scene as they stand, before the quit sequence takes the scene down.
  void capture_scene(platform::engine::Engine& engine);
  // The seconds run and the stored record, after the quit sequence has saved it.
  void capture_record(platform::engine::Engine& engine);

  const nlohmann::ordered_json& json() const { return json_; }
  // Writes the report; false after one error line naming the file.
  bool write(const std::filesystem::path& file, platform::engine::Log& log) const;

 private:
  nlohmann::ordered_json json_ = nlohmann::ordered_json::object();
};

}  // namespace app
