// Ordered chunks on the shared worker pool: chunks taken in order on the
// caller whatever the thread count, calls from a worker, from two threads at
// once and after a failed take, and a child process made by fork.
#include "core/parchunks.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace hx;

namespace {

// Chunk k holds k * k + 7; what a run took, in order, with the threads that
// made chunks.
struct Chunkrun {
  std::vector<hxint> taken;
  std::set<std::thread::id> makers;
  bool tookelsewhere = false;  // a take ran off the calling thread
};

Chunkrun chunksquares(hxint n, hxint threads, int pause_us = 0) {
  Chunkrun r;
  std::mutex mu;
  const std::thread::id caller = std::this_thread::get_id();
  orderedchunks<hxint>(
      n, threads,
      [&](hxint k, hxint& slot) {
        if (pause_us > 0) std::this_thread::sleep_for(std::chrono::microseconds(pause_us));
        slot = k * k + 7;
        const std::lock_guard<std::mutex> lock(mu);
        r.makers.insert(std::this_thread::get_id());
      },
      [&](hxint, hxint& slot) {
        if (std::this_thread::get_id() != caller) r.tookelsewhere = true;
        r.taken.push_back(slot);
      });
  return r;
}

std::vector<hxint> squarelist(hxint n) {
  std::vector<hxint> v;
  for (hxint k = 0; k < n; ++k) v.push_back(k * k + 7);
  return v;
}

}  // namespace

TEST(Parchunks, ChunksAreTakenInOrderOnTheCallerForAnyThreadCount) {
  for (const hxint threads : {1, 2, 4, 15})
    for (const hxint n : {0, 1, 3, 100, 1000}) {
      SCOPED_TRACE(testing::Message() << threads << " threads, " << n << " chunks");
      const Chunkrun r = chunksquares(n, threads);
      EXPECT_EQ(r.taken, squarelist(n));
      EXPECT_FALSE(r.tookelsewhere);
    }
}

TEST(Parchunks, WorkersOfThePoolMakeTheChunks) {
  // Slow chunks spread over the pool's threads.
  const Chunkrun r = chunksquares(64, 4, 500);
  EXPECT_EQ(r.taken, squarelist(64));
  EXPECT_GT(r.makers.size() - r.makers.count(std::this_thread::get_id()), 1u);
}

TEST(Parchunks, TheCallerMakesChunksWhileItsWorkersAreSlow) {
  // Chunks take 3 ms on a worker and nothing on the caller.
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex mu;
  hxint bycaller = 0;
  std::vector<hxint> taken;
  orderedchunks<hxint>(
      60, 2,
      [&](hxint k, hxint& slot) {
        if (std::this_thread::get_id() != caller) std::this_thread::sleep_for(std::chrono::milliseconds(3));
        else {
          const std::lock_guard<std::mutex> lock(mu);
          ++bycaller;
        }
        slot = k * k + 7;
      },
      [&](hxint, hxint& slot) { taken.push_back(slot); });
  EXPECT_EQ(taken, squarelist(60));
  EXPECT_GT(bycaller, 0);
}

TEST(Parchunks, ACallFromAWorkerRunsOnThatWorker) {
  std::vector<std::vector<hxint>> inner(20);
  orderedchunks<int>(
      20, 4, [&](hxint k, int&) { inner[static_cast<std::size_t>(k)] = chunksquares(k + 5, 4).taken; },
      [](hxint, int&) {});
  for (hxint k = 0; k < 20; ++k) EXPECT_EQ(inner[static_cast<std::size_t>(k)], squarelist(k + 5));
}

TEST(Parchunks, TwoThreadsCallingAtOnceBothGetTheirChunks) {
  Chunkrun a, b;
  std::thread t([&] { a = chunksquares(300, 4, 20); });
  b = chunksquares(300, 4, 20);
  t.join();
  EXPECT_EQ(a.taken, squarelist(300));
  EXPECT_EQ(b.taken, squarelist(300));
}

TEST(Parchunks, AFailedTakeStopsTheWorkersAndFreesThePool) {
  hxint took = 0;
  EXPECT_THROW(orderedchunks<int>(
                   1000, 4, [](hxint, int&) {},
                   [&](hxint k, int&) {
                     if (k == 10) throw std::runtime_error("stop");
                     ++took;
                   }),
               std::runtime_error);
  EXPECT_EQ(took, 10);
  // The next call has the pool's threads again, not only its own.
  const Chunkrun r = chunksquares(64, 4, 500);
  EXPECT_EQ(r.taken, squarelist(64));
  EXPECT_GT(r.makers.size(), 1u);
}

TEST(Parchunks, AChildMadeByForkHasThreadsOfItsOwn) {
  (void)chunksquares(50, 4);  // the parent's pool has its threads
  const pid_t pid = ::fork();
  if (pid == 0) {
    const Chunkrun r = chunksquares(200, 4, 50);
    ::_exit(r.taken == squarelist(200) && r.makers.size() > 1 ? 0 : 1);
  }
  ASSERT_GT(pid, 0);
  // A child that waits for its parent's threads never ends: stopped after 30 s.
  int ws = 0;
  pid_t got = 0;
  for (int t = 0; t < 3000 && got == 0; ++t) {
    got = ::waitpid(pid, &ws, WNOHANG);
    if (got == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (got == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &ws, 0);
    FAIL() << "the child hung on its parent's threads";
  }
  ASSERT_TRUE(WIFEXITED(ws));
  EXPECT_EQ(WEXITSTATUS(ws), 0);
}

namespace {

// Whether every small page of the bytes at p is in memory.
bool allresident(const char* p, std::size_t bytes) {
  const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> v(bytes / page);
  if (::mincore(const_cast<char*>(p), v.size() * page, v.data()) != 0) return false;
  for (const unsigned char c : v)
    if ((c & 1) == 0) return false;
  return true;
}

}  // namespace

// A fresh mapping of a few written pages and many untouched ones, brought
// into memory on eight threads from an odd place on: every page is then in
// memory, the written words kept and the rest zero; on one thread nothing is
// faulted in.
TEST(Parchunks, PrefaultBringsPagesInAndKeepsWhatTheyHold) {
#ifndef MADV_POPULATE_WRITE
  GTEST_SKIP() << "the system offers no prefaulting";
#else
  constexpr std::size_t bytes = std::size_t{23} << 20;
  for (const hxint threads : {hxint{1}, hxint{8}}) {
    void* m = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    auto* w = static_cast<std::int64_t*>(m);
    const std::size_t words = bytes / 8;
    for (std::size_t i = 0; i < words; i += 100003) w[i] = static_cast<std::int64_t>(i) * 7 + 1;
    const std::size_t from = 1000;  // not on a page's start
    if (threads > 1 && ::madvise(m, 4096, MADV_POPULATE_WRITE) != 0) {
      ::munmap(m, bytes);
      GTEST_SKIP() << "the system refuses prefaulting";
    }
    prefault(w + from, (words - from) * 8, threads);
    const char* c = static_cast<const char*>(m);
    if (threads > 1) {
      EXPECT_TRUE(allresident(c + 8192, bytes - 8192));
    } else {
      EXPECT_FALSE(allresident(c + 8192, bytes - 8192));
    }
    for (std::size_t i = 0; i < words; ++i)
      ASSERT_EQ(w[i], i % 100003 == 0 ? static_cast<std::int64_t>(i) * 7 + 1 : 0) << i;
    ::munmap(m, bytes);
  }
#endif
}

// A table filled again holds the new value in every word and keeps its own
// room, on one thread and on eight, for lengths about the fill's spans of
// 2^18 words.
TEST(Parchunks, ASpreadArrayFilledAgainHoldsTheNewValueInItsOwnRoom) {
  constexpr std::size_t span = std::size_t{1} << 18;
  for (const std::size_t n : {std::size_t{0}, std::size_t{1}, span - 1, span, span + 1, 3 * span + 5})
    for (const hxint threads : {hxint{1}, hxint{8}}) {
      Spreadarray<hxint> first(n, threads, [](std::size_t i) { return static_cast<hxint>(3 * i + 1); });
      ASSERT_EQ(first.size(), n);
      for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(first[i], static_cast<hxint>(3 * i + 1)) << n << " " << i;
      const hxint* room = first.data();
      Spreadarray<hxint> next = std::move(first);
      next.fill(-7, threads);
      EXPECT_EQ(next.data(), room);
      ASSERT_EQ(next.size(), n);
      for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(next[i], -7) << n << " " << threads << " " << i;
    }
}
