// The heap a benchmark holds, counted by replacing operator new: the bytes
// held now and the most held since the peak was last set. A program
// includes this header in one source file only (it defines the replaced
// operators).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace hxbench {

inline std::atomic<std::size_t> heapheld{0}, heappeak{0};

namespace heapcount {

// Each block's size is kept in front of it, so that a free knows it.
constexpr std::size_t lead = 16;

inline void* take(std::size_t n) {
  void* p = std::malloc(n + lead);
  if (p == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(p) = n;
  const std::size_t now = heapheld += n;
  std::size_t top = heappeak.load();
  while (now > top && !heappeak.compare_exchange_weak(top, now)) {
  }
  return static_cast<char*>(p) + lead;
}
inline void give(void* p) noexcept {
  if (p == nullptr) return;
  char* b = static_cast<char*>(p) - lead;
  heapheld -= *reinterpret_cast<std::size_t*>(b);
  std::free(b);
}

}  // namespace heapcount
}  // namespace hxbench

void* operator new(std::size_t n) { return hxbench::heapcount::take(n); }
void* operator new[](std::size_t n) { return hxbench::heapcount::take(n); }
void operator delete(void* p) noexcept { hxbench::heapcount::give(p); }
void operator delete[](void* p) noexcept { hxbench::heapcount::give(p); }
void operator delete(void* p, std::size_t) noexcept { hxbench::heapcount::give(p); }
void operator delete[](void* p, std::size_t) noexcept { hxbench::heapcount::give(p); }
