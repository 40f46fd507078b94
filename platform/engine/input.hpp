#pragma once
// Keyboard state as the game asks for it: which keys went down in this frame.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

class Input {
 public:
  // Key names are lower-case ("a", "escape", "space").
  void key_down(std::string_view key) { went_down_.emplace_back(key); }
  bool key_went_down(std::string_view key) const {
    return std::find(went_down_.begin(), went_down_.end(), key) != went_down_.end();
  }
  void end_frame() { went_down_.clear(); }

 private:
  std::vector<std::string> went_down_;
};

}  // namespace platform::engine
