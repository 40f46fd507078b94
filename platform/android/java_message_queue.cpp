#include "platform/android/java_message_queue.hpp"

namespace platform::android {

void JavaMessageQueue::push(JavaMessage message) {
  std::lock_guard lock(mutex_);
  queued_.push_back(std::move(message));
}

void JavaMessageQueue::drain(const std::function<void(const JavaMessage&)>& deliver) {
  // Called every frame: an empty queue costs no allocation (a deque allocates when made).
  std::unique_lock lock(mutex_);
  if (queued_.empty()) return;
  std::deque<JavaMessage> due;
  due.swap(queued_);
  lock.unlock();
  for (const JavaMessage& message : due) deliver(message);
}

JavaMessageQueue& java_messages() {
  static JavaMessageQueue* queue = new JavaMessageQueue;  // outlives every Java thread
  return *queue;
}

}  // namespace platform::android
