// A region or progression marked in the computational window: see
// regionmark.h.
#include "gui/tools/regionmark.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gui/pictures/compwin.h"

namespace hx {

namespace {

bool isdigit(char c) { return c >= '0' && c <= '9'; }

hxint regionform(std::string_view t, Compsel& s, bool& marked) {
  std::size_t p = 0;
  while (p < t.size() && t[p] != ' ') ++p;  // the first word
  hxint v[6] = {};
  for (int n = 0; n < 6; ++n) {
    while (p < t.size() && t[p] == ' ') ++p;
    if (p == t.size()) return 1;
    if (t[p] == '-') return 1;
    if (!isdigit(t[p])) return 0;
    hxint x = 0;
    for (; p < t.size() && isdigit(t[p]); ++p) {
      if (x > compselmax) return 1;  // beyond any part
      x = x * 10 + (t[p] - '0');
    }
    if (p < t.size() && t[p] == '-') return 1;
    if (p < t.size() && t[p] != ' ') return 0;
    v[n] = x;
  }
  Compsel r = s;
  for (int d = 0; d < 3; ++d) {
    const hxint n = r.n[d];
    const hxint lo = v[d] == 0 ? 1 : v[d], hi = v[d + 3] == 0 ? n : v[d + 3];
    if (hi > n || lo > hi) return 1;
    for (hxint q = 0; q <= compselmax; ++q) r.line[d][q] = r.span[d][q] = 0;
    if (lo == hi) r.line[d][lo] = 1;
    for (hxint q = lo; q < hi; ++q) r.span[d][q] = 1;
  }
  s = r;
  marked = true;
  return 0;
}

struct Item {
  hxint v = 0;
  bool minus = false;
};

// One list of the progression form, its first character standing for the
// separator before it; status 2 for a bad list.
hxint progressionlist(std::string_view list, hxint n, std::uint8_t* line, std::uint8_t* span) {
  const auto clear = [&](hxint a, hxint b) {
    for (hxint q = std::max<hxint>(a, 1); q <= b && q <= compselmax; ++q) line[q] = span[q] = 0;
  };
  // The items from the left; 0 is a break.
  std::vector<Item> items;
  std::size_t p = list.empty() ? 0 : 1;
  while (p < list.size()) {
    const char c = list[p];
    if (c == ' ') {
      ++p;
      continue;
    }
    bool minus = false;
    if (c == '-') {
      if (p + 1 >= list.size() || !isdigit(list[p + 1])) return 2;
      minus = true;
      ++p;
    } else if (!isdigit(c)) {
      return 2;
    }
    hxint x = 0;
    for (; p < list.size() && isdigit(list[p]); ++p) {
      if (x > n) return 2;
      x = x * 10 + (list[p] - '0');
    }
    if (p < list.size() && list[p] == '-') return 2;  // a digit left of a minus sign
    if (x > n) return 2;
    items.push_back({x, minus});
  }
  if (items.empty()) {
    clear(1, n);
    return 0;
  }
  line[n] = 0;
  hxint right = n;         // the number right of the one read, or after a break
  bool runstart = true;    // the next number read is the rightmost of its run
  hxint last = -1;         // the number read last
  hxint leftmost = n;
  for (std::size_t k = items.size(); k-- > 0;) {
    const Item it = items[k];
    if (it.v == 0) {
      runstart = true;
      continue;
    }
    const bool rightmost = runstart;
    if (rightmost) {
      if (last >= 0 && it.v >= last && it.v != n) return 2;
      const hxint to = last < 0 ? n : last;
      clear(it.v, to - 1);
      runstart = false;
    } else {
      if (it.v > right) return 2;
      for (hxint q = it.v; q < right; ++q) {
        span[q] = 1;
        line[q] = 0;
      }
    }
    // A number equal to the one on its right marks its position too.
    const bool node = it.minus || (!rightmost && it.v == right);
    line[it.v] = node ? 1 : 0;
    right = it.v;
    last = it.v;
    leftmost = it.v;
  }
  clear(1, leftmost - 1);
  return 0;
}

hxint progressionform(std::string_view t, Compsel& s, bool& marked) {
  std::size_t semi[3];
  std::size_t from = 0;
  for (int d = 0; d < 3; ++d) {
    const std::size_t q = t.find(';', from);
    if (q == std::string_view::npos) return 1;
    semi[d] = q;
    from = q + 1;
  }
  Compsel r = s;
  std::size_t start = 0;
  for (int d = 0; d < 3; ++d) {
    const std::string_view list = t.substr(start, semi[d] - start);
    if (progressionlist(list, r.n[d], r.line[d], r.span[d]) != 0) return 2;
    start = semi[d];
  }
  s = r;
  marked = true;
  return 0;
}

}  // namespace

hxint regionmark(std::string_view text, Compsel& s, bool& marked) {
  marked = false;
  if (text.empty()) return 1;
  if (text[0] == 'r') return regionform(text, s, marked);
  if (text[0] == 'p') return progressionform(text, s, marked);
  return 1;
}

hxint regionparse(std::string_view text) {
  bool marked = false;
  const hxint status = regionmark(text, gui::compsel, marked);
  if (status == 0 && marked) compwinredraw(2, 0);
  return status;
}

}  // namespace hx
