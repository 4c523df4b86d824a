// Work in ordered chunks on several threads: see parchunks.h.
#include "core/parchunks.h"

#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>
#include <thread>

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

// The worker threads kept for the process. A round hands work to want
// threads: each takes one share (claimed), runs it and counts itself
// finished. The pool is never destroyed (its threads are detached and wait
// for the next round until the process ends), so that no exit path has to
// stop them.
struct Pool {
  pid_t owner = ::getpid();
  std::mutex mu;
  std::condition_variable go;    // a round has shares left
  std::condition_variable done;  // a round's last share finished
  hxint threads = 0;
  bool busy = false;  // a round is started and not yet waited for
  const std::function<void()>* work = nullptr;
  hxint want = 0, claimed = 0, finished = 0;
};

std::mutex poolmu;  // the choice of the pool
Pool* pool = nullptr;
// The pools of a parent process: a child made by fork has none of their
// threads, so it makes its own and leaves these untouched.
std::vector<Pool*> parentpools;
thread_local bool onworker = false;

void serve(Pool* p) {
  onworker = true;
  std::unique_lock<std::mutex> lock(p->mu);
  for (;;) {
    p->go.wait(lock, [&] { return p->claimed < p->want; });
    ++p->claimed;
    const std::function<void()>* work = p->work;
    lock.unlock();
    (*work)();
    lock.lock();
    if (++p->finished == p->want) p->done.notify_all();
  }
}

Pool* currentpool() {
  const std::lock_guard<std::mutex> lock(poolmu);
  if (pool != nullptr && pool->owner != ::getpid()) {
    parentpools.push_back(pool);
    pool = nullptr;
  }
  if (pool == nullptr) pool = new Pool;
  return pool;
}

}  // namespace

hxint workthreads() {
  static const hxint cpus = processors();
  return chosen > 0 ? chosen : cpus;
}

void setworkthreads(hxint n) { chosen = n > 0 ? n : 0; }

hxint poolstart(hxint n, const std::function<void()>& work) {
  if (n < 1 || onworker) return 0;
  Pool* p = currentpool();
  const std::lock_guard<std::mutex> lock(p->mu);
  if (p->busy) return 0;
  while (p->threads < n) {
    try {
      std::thread(serve, p).detach();
    } catch (const std::system_error&) {
      break;  // the threads made so far do the work
    }
    ++p->threads;
  }
  const hxint count = std::min(n, p->threads);
  if (count == 0) return 0;
  p->busy = true;
  p->work = &work;
  p->want = count;
  p->claimed = p->finished = 0;
  // One wake-up a share: the pool's other threads sleep on (waking one
  // costs the caller a wake-up of another processor).
  for (hxint i = 0; i < count; ++i) p->go.notify_one();
  return count;
}

void prefault(void* p, std::size_t bytes, hxint threads) {
#ifdef MADV_POPULATE_WRITE
  // Spans of a large page each; a span the system refuses ends the rest.
  constexpr std::uintptr_t span = std::uintptr_t{2} << 20, small = 4096;
  if (threads <= 1 || bytes < span) return;
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t lo = (a + small - 1) & ~(small - 1), hi = (a + bytes) & ~(small - 1);
  if (hi <= lo) return;
  // The spans keep to the large pages' bounds: no two threads fault one.
  const std::uintptr_t base = lo & ~(span - 1);
  const auto n = static_cast<hxint>((hi - base + span - 1) / span);
  std::atomic<bool> refused{false};
  spanchunks(n, 1, threads, [&](hxint from, hxint to) {
    for (hxint q = from; q < to && !refused.load(std::memory_order_relaxed); ++q) {
      const std::uintptr_t at = base + static_cast<std::uintptr_t>(q) * span;
      const std::uintptr_t b = std::max(lo, at), e = std::min(hi, at + span);
      if (::madvise(reinterpret_cast<void*>(b), e - b, MADV_POPULATE_WRITE) != 0) refused = true;
    }
  });
#else
  (void)p;
  (void)bytes;
  (void)threads;
#endif
}

void poolwait() {
  Pool* p = currentpool();
  std::unique_lock<std::mutex> lock(p->mu);
  if (!p->busy) return;
  p->done.wait(lock, [&] { return p->finished == p->want; });
  p->busy = false;
  p->work = nullptr;
  p->want = p->claimed = p->finished = 0;
}

namespace {
// The stopper of the round running, set and cleared by the thread that
// started it (the one thread that may end the run while it runs).
const std::function<void()>* roundstopper = nullptr;
}  // namespace

void setpoolstopper(const std::function<void()>* stopper) { roundstopper = stopper; }

void poolhalt() {
  if (onworker || roundstopper == nullptr) return;
  (*roundstopper)();
  poolwait();
}

bool onpoolworker() { return onworker; }

}  // namespace hx
