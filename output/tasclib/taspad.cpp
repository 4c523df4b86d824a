// The padding and the cell-box lists of TASCLIB: see taspad.h.
#include "output/tasclib/taspad.h"

#include <algorithm>
#include <array>
#include <string>

#include "output/tasclib/tasstate.h"

namespace hx {

namespace {

// Record r (from 1) of the list at word list: its value, first and last.
hxint& rec(Tasdb& db, hxint list, hxint r, int w) { return db.i(list + 3 * (r - 1) + w); }

// The 0-based corner (i, j, k) of linear index L.
std::array<hxint, 3> corner(hxint l, hxint ni, hxint nj) {
  const hxint m = l - 1;
  return {m % ni, (m / ni) % nj, m / (ni * nj)};
}

hxint cellcount(const std::array<hxint, 3>& a, const std::array<hxint, 3>& b) {
  return (b[0] - a[0] + 1) * (b[1] - a[1] + 1) * (b[2] - a[2] + 1);
}

}  // namespace

hxint FEASMB(Tasdb& db, hxint list, hxint& count, hxint cap, hxint cells, hxint i1, hxint i2, hxint j1, hxint j2,
             hxint k1, hxint k2, hxint ni, hxint nj) {
  // Records already in the list stay untouched: the merge passes below start at the first record
  // this call appends.
  const hxint first = count + 1;
  for (hxint k = k1; k <= k2; ++k)
    for (hxint j = j1; j <= j2; ++j) {
      hxint run = 0;  // the record of the current run, 0 none
      for (hxint i = i1; i <= i2; ++i) {
        const hxint l = i + ni * (j - 1) + ni * nj * (k - 1);
        hxint& v = db.i(cells + l - 1);
        // A cell taken earlier ends the run, so a box never bridges it.
        if (v < 0) {
          run = 0;
          continue;
        }
        if (run != 0 && rec(db, list, run, 0) == v) {
          v = -1;
          rec(db, list, run, 2) = l;
          continue;
        }
        // This cell is not yet marked, but those gathered before it already hold -1.
        if (count >= cap) return -1;
        ++count;
        rec(db, list, count, 0) = v;
        rec(db, list, count, 1) = l;
        rec(db, list, count, 2) = l;
        v = -1;
        run = count;
      }
    }
  boxmerge(db, list, first, count, ni, nj);
  // boxmerge does not go back to records it passed over before box a grew, so a second pass can
  // still join some of them.
  boxmerge(db, list, first, count, ni, nj);
  return 0;
}

void boxmerge(Tasdb& db, hxint list, hxint first, hxint& count, hxint ni, hxint nj) {
  for (hxint a = first; a <= count; ++a) {
    for (hxint b = first; b <= count;) {
      if (b == a) {
        ++b;
        continue;
      }
      const auto af = corner(rec(db, list, a, 1), ni, nj), al = corner(rec(db, list, a, 2), ni, nj);
      const auto bf = corner(rec(db, list, b, 1), ni, nj), bl = corner(rec(db, list, b, 2), ni, nj);
      bool fits = rec(db, list, a, 0) == rec(db, list, b, 0);
      // Box b must not start or end before a in any direction; only then do a's first and b's last
      // corner span both.
      for (int d = 0; d < 3 && fits; ++d) fits = bf[static_cast<std::size_t>(d)] >= af[static_cast<std::size_t>(d)] &&
                                                 bl[static_cast<std::size_t>(d)] >= al[static_cast<std::size_t>(d)];
      // Equal counts mean the spanned box holds nothing but the two. Rows of 3 cells at j = 0 and
      // j = 1 span 6 = 3 + 3 and merge; if the second has only 2 cells, 6 is not 5 and they stay
      // apart.
      if (!fits || cellcount(af, bl) != cellcount(af, al) + cellcount(bf, bl)) {
        ++b;
        continue;
      }
      rec(db, list, a, 2) = rec(db, list, b, 2);
      for (hxint r = b; r < count; ++r)
        for (int w = 0; w < 3; ++w) rec(db, list, r, w) = rec(db, list, r + 1, w);
      --count;
      // Closing the gap moved record a down one place as well, so its index follows; b stays, as
      // the next record now sits there.
      if (b < a) --a;
    }
  }
}

hxint padassemble(Tasdb& db, hxint list, hxint& count, hxint cap, hxint cells, hxint ni, hxint nj, hxint nk) {
  for (hxint k = 1; k <= nk - 1; ++k)
    for (hxint j = 1; j <= nj - 1; ++j)
      for (hxint i = 1; i <= ni - 1; ++i) db.i(cells + i + ni * (j - 1) + ni * nj * (k - 1) - 1) = 1;
  const hxint n = tasnreg(db);
  for (hxint s = 1; s <= n; ++s) {
    std::string name;
    std::array<hxint, 15> w{};
    if (tasregname(db, s, name) != 0 || GRDREG(db, name, 1, w) != 0) return 2;
    hxint lo[3], hi[3];
    for (int d = 0; d < 3; ++d) {
      // Each direction has a size and four numbers, an offset and three factors. The nodes (1, 1,
      // 1) and (w[0], w[5], w[10]) map to two opposite corners. With c = {10, -1, 0, 0} and size 5
      // they give 9 and 5, so nodes 5..9 and cells 5..8 are covered.
      const hxint* c = &w[static_cast<std::size_t>(5 * d + 1)];
      const hxint a = c[0] + c[1] + c[2] + c[3];
      const hxint b = c[0] + c[1] * w[0] + c[2] * w[5] + c[3] * w[10];
      lo[d] = std::min(a, b);
      hi[d] = std::max(a, b);
    }
    for (hxint k = lo[2]; k <= hi[2] - 1; ++k)
      for (hxint j = lo[1]; j <= hi[1] - 1; ++j)
        for (hxint i = lo[0]; i <= hi[0] - 1; ++i) db.i(cells + i + ni * (j - 1) + ni * nj * (k - 1) - 1) = 0;
  }
  count = 0;
  return FEASMB(db, list, count, cap, cells, 1, ni - 1, 1, nj - 1, 1, nk - 1, ni, nj) != 0 ? 1 : 0;
}

}  // namespace hx
