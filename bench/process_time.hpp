#pragma once
// Processor time of every thread of the program (the save worker's and a GL driver's own threads
// among them): a figure that moves less with the machine's other work than wall time does.

#include <time.h>

namespace bench {

inline double process_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

}  // namespace bench
