#pragma once
// Global operator new of this test program counts the allocations made on the calling thread
// while a CountedAllocations is alive (the preference store's worker thread is not counted:
// it is no part of the frame).

#include <cstddef>

namespace test {

class CountedAllocations {
 public:
  CountedAllocations();
  ~CountedAllocations();
  CountedAllocations(const CountedAllocations&) = delete;
  CountedAllocations& operator=(const CountedAllocations&) = delete;

  std::size_t count() const;
};

}  // namespace test
