// Work in ordered chunks on several threads: see parchunks.h.
#include "core/parchunks.h"

#include <sched.h>

namespace hx {

namespace {

hxint chosen = 0;  // 0: the processors of the affinity

hxint processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int c = CPU_COUNT(&set);
  return c >= 1 ? c : 1;
}

}  // namespace

hxint workthreads() {
  static const hxint cpus = processors();
  return chosen > 0 ? chosen : cpus;
}

void setworkthreads(hxint n) { chosen = n > 0 ? n : 0; }

}  // namespace hx
