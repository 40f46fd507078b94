#pragma once
// Writes a frame's interface commands over the last frame's in place, so that a steady screen
// reuses the list's storage and its texts' buffers instead of allocating them again.

#include <cstddef>
#include <string_view>
#include <variant>

#include "frontend/ui_draw_list.hpp"

namespace frontend {

class UiCommandWriter {
 public:
  explicit UiCommandWriter(UiDrawList& list) : list_(list) {}
  UiCommandWriter(const UiCommandWriter&) = delete;
  UiCommandWriter& operator=(const UiCommandWriter&) = delete;
  // Drops what the last frame had beyond this frame's commands.
  ~UiCommandWriter() { list_.erase(list_.begin() + std::ptrdiff_t(count_), list_.end()); }

  // The next command, set to its defaults.
  template <class T>
  T& add() {
    if (count_ == list_.size()) list_.emplace_back();
    UiCommand& slot = list_[count_++];
    if (T* same = std::get_if<T>(&slot)) {
      *same = T{};
      return *same;
    }
    return slot.emplace<T>();
  }

  // A text command; the slot's old text buffer is kept when it held a text before.
  TextRun& add_text(std::string_view text) {
    if (count_ == list_.size()) list_.emplace_back();
    UiCommand& slot = list_[count_++];
    TextRun* run = std::get_if<TextRun>(&slot);
    if (run == nullptr) run = &slot.emplace<TextRun>();
    std::string kept = std::move(run->text);
    *run = TextRun{};
    run->text = std::move(kept);
    run->text.assign(text);
    return *run;
  }

  std::size_t size() const { return count_; }

 private:
  UiDrawList& list_;
  std::size_t count_ = 0;
};

}  // namespace frontend
