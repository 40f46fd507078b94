#pragma once
// Messages from the Java side to scene objects: the SDK answers on threads of its own by
// calling GameMessages.send(objName, method, data); each call is queued here and the game
// delivers the queue on its main thread once per frame. The local stand-in SDK answers
// through the same queue, so this part needs no VM.

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace platform::android {

struct JavaMessage {
  std::string object_name;
  std::string method;
  std::string data;

  bool operator==(const JavaMessage&) const = default;
};

class JavaMessageQueue {
 public:
  // From any thread.
  void push(JavaMessage message);
  // Delivers, in arrival order, the messages queued before this call; those that arrive
  // meanwhile (an answer sent while delivering, for one) wait for the next drain. Called every
  // frame: an empty queue costs one read, no lock.
  template <class Deliver>
  void drain(Deliver&& deliver) {
    if (pending_.load(std::memory_order_acquire)) deliver_queued(deliver);
  }

 private:
  void deliver_queued(const std::function<void(const JavaMessage&)>& deliver);

  std::mutex mutex_;
  std::deque<JavaMessage> queued_;
  std::atomic<bool> pending_{false};  // set with a push, cleared as the queue is taken
};

// The queue that the Java side feeds; there is one per process, as there is one VM.
JavaMessageQueue& java_messages();

}  // namespace platform::android
