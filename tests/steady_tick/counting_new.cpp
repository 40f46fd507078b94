/*
 * Replaces the global allocation functions so that a test can count what a stretch of code
 * allocates. The operator new forms here end in allocate(), which bumps a counter while a
 * CountedAllocations has switched counting on; the delete forms only free. Flag and counter are
 * thread-local, so a guard must be made, read and destroyed on the thread it measures, one at a
 * time.
 */
#include "tests/steady_tick/counting_new.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local bool counting = false;
thread_local std::size_t allocations = 0;

void* allocate(std::size_t size, std::size_t alignment = 0) {
  if (counting) ++allocations;
  // malloc(0) may return null, which would be taken for exhausted memory below.
  if (size == 0) size = 1;
  // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become 128. Memory from
  // either branch goes back through free.
  void* p = alignment > alignof(std::max_align_t)
                ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                : std::malloc(size);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

namespace test {

CountedAllocations::CountedAllocations() {
  allocations = 0;
  counting = true;
}

CountedAllocations::~CountedAllocations() {
  counting = false;
}

std::size_t CountedAllocations::count() const {
  return allocations;
}

}  // namespace test

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
// Failure must come out as null here: an exception leaving a noexcept function ends the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
