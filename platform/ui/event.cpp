/*
 * Keeps listeners in the order added and calls them from a copy; a key with a null owner counts as
 * no key, so it neither blocks a second add nor matches in has and remove.
 */
#include "platform/ui/event.hpp"

#include <algorithm>

namespace platform::ui {

void Event::add(Callback callback) {
  listeners_.push_back({{}, std::move(callback)});
}

void Event::add(ListenerKey key, Callback callback) {
  if (key.owner && has(key)) return;
  listeners_.push_back({key, std::move(callback)});
}

void Event::set(Callback callback) {
  clear();
  add(std::move(callback));
}

void Event::remove(ListenerKey key) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.key.owner && l.key == key; });
}

bool Event::has(ListenerKey key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.key.owner && l.key == key; });
}

void Event::call(EventContext& context) const {
  if (listeners_.empty()) return;
  // Listeners may change listeners_ while running; the copy keeps the loop valid and a callback
  // alive even when it removes itself. One removed midway is still called this time.
  auto snapshot = listeners_;
  for (const auto& listener : snapshot)
    if (listener.callback) listener.callback(context);
}

void Event::call(Component* sender) const {
  EventContext context{sender};
  call(context);
}

}  // namespace platform::ui
