// The answers of the benchmark programs: a benchmark checks what it timed
// (counts, positions, checksums against a plain computation) and ends with
// a failure status when an answer is wrong, so that a fast wrong result is
// never reported as a figure.
#pragma once

#include <cstdarg>
#include <cstdio>

namespace hxbench {

inline int& wronganswers() {
  static int n = 0;
  return n;
}

// True when ok; otherwise prints "WRONG: " and the description, and counts
// the wrong answer.
[[gnu::format(printf, 2, 3)]] inline bool check(bool ok, const char* what, ...) {
  if (ok) return true;
  std::va_list a;
  va_start(a, what);
  std::printf("WRONG: ");
  std::vprintf(what, a);
  std::printf("\n");
  va_end(a);
  ++wronganswers();
  return false;
}

// The exit status of a benchmark: 1 after a wrong answer, else 0.
inline int answerstatus() { return wronganswers() == 0 ? 0 : 1; }

}  // namespace hxbench
