// Work in ordered chunks on several threads: chunk k of n is made by one of
// the worker threads into a slot of its own, and the calling thread takes
// the finished chunks strictly in the order k = 0, 1, ..., while later ones
// are still being made. The large card groups of the decks format their text
// so: what a chunk holds depends only on its number, never on which thread
// made it or on how many there are, so the result is the same for any count.
//
// make(k, slot) runs on a worker or on the caller (which makes chunks not yet
// begun while it waits for its next one);
// it must not throw, print or change shared state: what is order-dependent
// (messages, counts) it leaves in its slot for take(k, slot), which runs on
// the calling thread and may end the run (RunEnd): the workers are stopped
// and joined first.
//
// The workers are threads of one pool kept for the process and made as first
// needed: a call starts no thread of its own (making fifteen threads costs
// from half a millisecond to several on a busy machine, as much as a whole
// picture's work). A call made from a worker, or while another thread's call
// holds the pool, does its chunks on its own thread: the same result.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/ossvc.h"
#include "core/types.h"

namespace hx {

// The threads that work on chunks: the processors this process may run on
// (its affinity), unless set; setworkthreads(0) goes back to that.
hxint workthreads();
void setworkthreads(hxint n);

// Hands up to n runs of work() to the pool's threads (made up to n as
// needed) and returns without waiting: the count handed, 0 when none can be
// (the caller is a worker, another call holds the pool, or no thread can be
// made). poolwait() waits until every run handed has returned and frees the
// pool for the next call.
[[nodiscard]] hxint poolstart(hxint n, const std::function<void()>& work);
void poolwait();

// The end of the run stops the chunks first: the work of the pool's round
// (its chunks not begun left, those being made finished) has returned when
// poolhalt returns, so that no worker reads a file the end then closes.
// stopper is what the running round is stopped by (set by the call that
// started it, cleared when it has waited for its workers); onpoolworker
// tells whether the calling thread is one of the pool's.
void poolhalt();
void setpoolstopper(const std::function<void()>* stopper);
bool onpoolworker();

// Runs work(from, to) over the items from .. to - 1 (from 0) of n, in spans
// of span items, on at most threads threads, the spans in no set order:
// work changes only what its span owns (or uses atomics) and reports
// nothing.
void spanchunks(hxint n, hxint span, hxint threads, const std::function<void(hxint, hxint)>& work);

// The threads for n chunks of a group whose slots each hold a large
// buffer (a chunk's records or text): at most threads, and few enough that
// each has a few chunks to make. Two slots a thread are made whether a
// chunk comes to them or not, and a slot that serves one chunk or two is
// memory taken for little: a small mesh's group holds no more than about a
// quarter of its records or text at once.
constexpr hxint chunksathread = 8;
inline hxint slotthreads(hxint n, hxint threads) {
  return std::clamp<hxint>(n / chunksathread, 1, std::max<hxint>(threads, 1));
}

// The alignment of the slots: two cache lines, as processors that fetch a
// line's neighbour with it pass the pair between them.
inline constexpr std::size_t slotalign = 128;

// The n chunks on at most threads threads (one: all on the caller, in order).
template <class Slot>
void orderedchunks(hxint n, hxint threads, const std::function<void(hxint, Slot&)>& make,
                   const std::function<void(hxint, Slot&)>& take) {
  auto serial = [&] {
    Slot s;
    for (hxint k = 0; k < n; ++k) {
      make(k, s);
      take(k, s);
    }
  };
  threads = std::min(threads, n);
  if (threads <= 1) {
    serial();
    return;
  }
  // Two slots a thread: one being made while the other waits its turn.
  // Each slot lies on cache lines of its own: the threads write their
  // slots' small fields (a text's length, a kept card) item by item, and
  // two slots sharing a line would pass it between processors every time.
  struct alignas(slotalign) Ownlines {
    Slot slot;
  };
  const hxint nslots = 2 * threads;
  std::vector<Ownlines> lines(static_cast<std::size_t>(nslots));
  const auto slot = [&lines](hxint k) -> Slot& { return lines[static_cast<std::size_t>(k)].slot; };
  std::vector<hxint> made(static_cast<std::size_t>(nslots), -1);  // the chunk a slot holds, made
  std::mutex mu;
  std::condition_variable takecv;  // the caller waits for its next chunk
  // A worker waits for its slot to come free on the slot's own variable, so
  // that each take wakes only the worker it lets go on (with more slots than
  // threads, at most one waits on a slot).
  std::vector<std::condition_variable> slotcv(static_cast<std::size_t>(nslots));
  hxint taken = 0;  // chunks taken so far: chunk k may use its slot once taken >= k - nslots + 1
  bool stop = false;
  std::atomic<hxint> next{0};
  const std::function<void()> worker = [&] {
    for (;;) {
      const hxint k = next.fetch_add(1);
      if (k >= n) return;
      const auto s = static_cast<std::size_t>(k % nslots);
      {
        std::unique_lock<std::mutex> lock(mu);
        slotcv[s].wait(lock, [&] { return stop || taken > k - nslots; });
        if (stop) return;
      }
      make(k, slot(static_cast<hxint>(s)));
      {
        const std::lock_guard<std::mutex> lock(mu);
        made[s] = k;
      }
      takecv.notify_one();
    }
  };
  // An end of the run while the workers make chunks stops them: no chunk
  // not begun is begun, and the waiting ones go.
  const std::function<void()> stopper = [&] {
    {
      const std::lock_guard<std::mutex> lock(mu);
      stop = true;
      next.store(n);
    }
    for (std::condition_variable& c : slotcv) c.notify_all();
  };
  if (poolstart(threads, worker) == 0) {
    serial();
    return;
  }
  setpoolstopper(&stopper);
  std::exception_ptr failure;
  try {
    for (hxint k = 0; k < n; ++k) {
      const auto s = static_cast<std::size_t>(k % nslots);
      {
        std::unique_lock<std::mutex> lock(mu);
        while (made[s] != k) {
          // Waiting for its next chunk, the caller makes the next one not
          // begun whose slot is free: on a busy machine the workers may be
          // waiting for a processor while the caller has one.
          hxint j = next.load();
          if (j < n && j < k + nslots) {
            if (!next.compare_exchange_weak(j, j + 1)) continue;
            lock.unlock();
            make(j, slot(j % nslots));
            lock.lock();
            made[static_cast<std::size_t>(j % nslots)] = j;
            continue;
          }
          takecv.wait(lock);
        }
      }
      take(k, slot(static_cast<hxint>(s)));
      {
        const std::lock_guard<std::mutex> lock(mu);
        taken = k + 1;
      }
      slotcv[s].notify_all();
    }
  } catch (...) {
    failure = std::current_exception();
  }
  {
    const std::lock_guard<std::mutex> lock(mu);
    stop = true;
  }
  for (std::condition_variable& c : slotcv) c.notify_all();
  poolwait();
  setpoolstopper(nullptr);
  if (failure) std::rethrow_exception(failure);
}

inline void spanchunks(hxint n, hxint span, hxint threads, const std::function<void(hxint, hxint)>& work) {
  struct Noslot {};
  orderedchunks<Noslot>(
      (n + span - 1) / span, threads, [&](hxint k, Noslot&) { work(k * span, std::min(n, (k + 1) * span)); },
      [](hxint, Noslot&) {});
}

// Brings the pages of the bytes at p into memory on up to threads work
// threads, what they hold unchanged, where the system offers it (otherwise
// nothing happens): a kernel that then writes them first from one thread,
// or sparsely across them, finds them in memory instead of faulting each in
// on its own. Only advice; less than 2 MB is left alone.
void prefault(void* p, std::size_t bytes, hxint threads);

// v holds n copies of x, or the values from first to last, its pages
// brought into memory on the work threads first: a large table that is
// fresh memory is not faulted in a page at a time by the caller alone.
template <class T>
void spreadassign(std::vector<T>& v, std::size_t n, T x) {
  v.clear();
  v.reserve(n);
  prefault(v.data(), n * sizeof(T), workthreads());
  v.assign(n, x);
}
template <class T, class It>
void spreadassign(std::vector<T>& v, It first, It last) {
  v.clear();
  v.reserve(static_cast<std::size_t>(last - first));
  prefault(v.data(), v.capacity() * sizeof(T), workthreads());
  v.assign(first, last);
}

// A scratch array of n words whose pages are first touched on up to threads
// work threads (a fresh page is cleared by the thread that touches it
// first, so a large array is not cleared by the caller alone): word i is
// value(i), or v throughout, or left unset with no value given (every word
// to be written before it is read). An array whose words have served their
// turn can be filled again (fill) and serve as the next table of its
// length: its pages are already in memory, where a new one would take
// fresh ones.
template <class T>
struct Spreadarray {
  std::unique_ptr<T[]> p;
  std::size_t n = 0;
  template <class F>
  Spreadarray(std::size_t count, hxint threads, F value) : Spreadarray(count) {
    fillwith(threads, value);
  }
  Spreadarray(std::size_t count, T v, hxint threads) : Spreadarray(count) { fill(v, threads); }
  explicit Spreadarray(std::size_t count) : p(new T[count]), n(count) { hugepagehint(p.get(), n * sizeof(T)); }
  // Word i set to value(i), spans of words on up to threads work threads.
  template <class F>
  void fillwith(hxint threads, F value) {
    spanchunks(static_cast<hxint>(n), 1 << 18, threads, [&](hxint from, hxint to) {
      for (auto i = static_cast<std::size_t>(from); i < static_cast<std::size_t>(to); ++i) p[i] = value(i);
    });
  }
  void fill(T v, hxint threads) {
    fillwith(threads, [v](std::size_t) { return v; });
  }
  Spreadarray() = default;  // no words, until one is moved in
  T& operator[](std::size_t i) { return p[i]; }
  const T& operator[](std::size_t i) const { return p[i]; }
  T* data() { return p.get(); }
  const T* data() const { return p.get(); }
  std::size_t size() const { return n; }
};

}  // namespace hx
