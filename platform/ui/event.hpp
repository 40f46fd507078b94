#pragma once
// Events with listeners. A listener added under a key is kept once however often it is added
// (a member function of an object is such a key: add<&Screen::on_item>(this)); a listener
// without a key is appended on every add. set() replaces every listener.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::ui {

class Component;

struct EventContext {
  Component* sender = nullptr;  // the component whose event fired
};

struct ListenerKey {
  const void* owner = nullptr;
  const void* id = nullptr;
  friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

namespace detail {
// One address per member function, used as the identity of a listener.
template <auto Method>
inline constexpr char method_tag = 0;
}  // namespace detail

class Event {
 public:
  using Callback = std::function<void(EventContext&)>;

  template <auto Method, class T>
  static ListenerKey key_of(const T* object) {
    return {object, &detail::method_tag<Method>};
  }

  void add(Callback callback);
  void add(ListenerKey key, Callback callback);
  template <auto Method, class T>
  void add(T* object) {
    add(key_of<Method>(object), bind<Method>(object));
  }

  void set(Callback callback);
  template <auto Method, class T>
  void set(T* object) {
    clear();
    add<Method>(object);
  }

  void remove(ListenerKey key);
  void clear() { listeners_.clear(); }
  bool has(ListenerKey key) const;
  std::size_t size() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty(); }

  // Calls every listener in the order added. Listeners may add, set or remove listeners of
  // this event; the change counts from the next call.
  void call(EventContext& context) const;
  void call(Component* sender) const;

 private:
  template <auto Method, class T>
  static Callback bind(T* object) {
    if constexpr (std::is_invocable_v<decltype(Method), T*, EventContext&>)
      return [object](EventContext& context) { std::invoke(Method, object, context); };
    else
      return [object](EventContext&) { std::invoke(Method, object); };
  }

  struct Listener {
    ListenerKey key;  // owner == nullptr: no key
    Callback callback;
  };
  std::vector<Listener> listeners_;
};

}  // namespace platform::ui
