/*
 * Hands messages from any thread to the draining one, under a mutex.
 */
#include "platform/android/java_message_queue.hpp"

namespace platform::android {

void JavaMessageQueue::push(JavaMessage message) {
  std::lock_guard lock(mutex_);
  queued_.push_back(std::move(message));
  pending_.store(true, std::memory_order_release);
}

void JavaMessageQueue::deliver_queued(const std::function<void(const JavaMessage&)>& deliver) {
  std::unique_lock lock(mutex_);
  // Cleared under the lock that push also takes, so a later push sets it again.
  pending_.store(false, std::memory_order_relaxed);
  if (queued_.empty()) return;
  std::deque<JavaMessage> due;
  due.swap(queued_);
  // Unlocked before delivery, so a handler may push without deadlock.
  lock.unlock();
  for (const JavaMessage& message : due) deliver(message);
}

JavaMessageQueue& java_messages() {
  static JavaMessageQueue* queue = new JavaMessageQueue;  // outlives every Java thread
  return *queue;
}

}  // namespace platform::android
