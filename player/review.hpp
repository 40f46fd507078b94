#pragma once
// What the record's and the career's checks share: a walk over a stored value that lists what
// it puts right and why it refuses the value, and the stored text decoded, checked and put
// right on the way to being played on.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace player {

struct Review {
  std::vector<std::string> repairs;  // what the repair puts right, one line each
  std::string refusal;               // why the value cannot be used; empty when it can

  bool usable() const { return refusal.empty(); }
  bool sound() const { return usable() && repairs.empty(); }
};

// Walks a value once; with `fix` it also puts right what it lists as repairs.
template <class T>
using Examine = void (*)(const T& value, T* fix, Review& review);

template <class T>
Review review_with(Examine<T> examine, const T& value) {
  Review review;
  examine(value, nullptr, review);
  return review;
}

template <class T>
void repair_with(Examine<T> examine, T& value) {
  Review ignored;
  const T before = value;
  examine(before, &value, ignored);
}

// A decoded value made one to play on: put right where it must be, or, when it makes no sense,
// nothing, with `error` saying why ("the stored <what> makes no sense: ...").
template <class T>
std::optional<T> reviewed(std::optional<T> decoded, Examine<T> examine, std::string_view what,
                          std::vector<std::string>& repairs, std::string& error) {
  if (!decoded) return decoded;
  Review review = review_with(examine, *decoded);
  if (!review.usable()) {
    error = "the stored " + std::string(what) + " makes no sense: " + review.refusal;
    return std::nullopt;
  }
  if (!review.repairs.empty()) repair_with(examine, *decoded);
  repairs = std::move(review.repairs);
  return decoded;
}

}  // namespace player
