// The packing walks of the transitions: see trpack.h.
#include "transition/driver/trpack.h"

#include <bit>

namespace hx {

namespace {

// The number of steps from a to b by s (none when s or the range is empty).
hxint steps(hxint a, hxint b, hxint s) { return s > 0 ? (b + s - a) / s : 0; }

// Walks w and p together: fn(row, column, i, j, k) at each position.
template <class Fn>
void walk(const Trpacked& p, const Trwalk& w, Fn&& fn) {
  const hxint nk = steps(w.box[2], w.box[5], w.step[2]);
  const hxint nj = steps(w.box[1], w.box[4], w.step[1]);
  const hxint ni = steps(w.box[0], w.box[3], w.step[0]);
  if (nk <= 0) return;
  hxint row = 1, col = 1;
  for (hxint kk = 0; kk < nk; ++kk) {
    const hxint k = w.box[2] + kk * w.step[2];
    for (hxint jj = 0; jj < nj; ++jj) {
      const hxint j = w.box[1] + jj * w.step[1];
      for (hxint ii = 0; ii < ni; ++ii) {
        fn(row, col, w.box[0] + ii * w.step[0], j, k);
        row += p.d;
        if (row > p.n) {
          row = 1;
          col += p.e;
        }
      }
    }
  }
}

// Word (row, col) of the packed grid at word at, counted from 1.
hxint place(hxint at, hxint n, hxint row, hxint col) { return at + (col - 1) * n + row - 1; }

bool inside(const Nodegrid& g, hxint i, hxint j, hxint k) {
  return i >= 1 && j >= 1 && k >= 1 && i <= g.ni && j <= g.nj && k <= g.nk;
}

std::int64_t& word(Trwords& a, hxint w) {
  if (static_cast<std::size_t>(w) > a.size()) a.resize(static_cast<std::size_t>(w), 0);
  return a[static_cast<std::size_t>(w - 1)];
}

}  // namespace

std::int64_t trword(double v) { return std::bit_cast<std::int64_t>(v); }
double trreal(std::int64_t w) { return std::bit_cast<double>(w); }

void trgather(Trwords& dest, hxint at, const Trpacked& p, const Nodegrid& g, int what,
              const Trwalk& w) {
  walk(p, w, [&](hxint row, hxint col, hxint i, hxint j, hxint k) {
    if (!inside(g, i, j, k)) return;
    const hxint q = g.at(i, j, k);
    word(dest, place(at, p.n, row, col)) = what == 3 ? g.code(q) : trword(g.get(what, q));
  });
}

void trfillidx(Trwords& dest, hxint at, const Trpacked& p, int sel, const Trwalk& w) {
  // The stored positions, then the gaps between neighbours along the rows
  // of each stored column, then between stored columns for every row.
  hxint lastcol = 0;
  std::vector<char> stored;
  auto mark = [&](hxint row, hxint col) {
    const auto s = static_cast<std::size_t>((col - 1) * p.n + row - 1);
    if (s >= stored.size()) stored.resize(s + 1, 0);
    stored[s] = 1;
  };
  auto has = [&](hxint row, hxint col) {
    const auto s = static_cast<std::size_t>((col - 1) * p.n + row - 1);
    return s < stored.size() && stored[s] != 0;
  };
  walk(p, w, [&](hxint row, hxint col, hxint i, hxint j, hxint k) {
    const hxint v = sel == 1 ? i : (sel == 2 ? j : k);
    word(dest, place(at, p.n, row, col)) = trword(static_cast<double>(v));
    mark(row, col);
    lastcol = col;
  });
  auto get = [&](hxint row, hxint col) { return trreal(word(dest, place(at, p.n, row, col))); };
  auto fill = [&](hxint r0, hxint c0, hxint r1, hxint c1, hxint gap) {
    const double a = get(r0, c0), b = get(r1, c1);
    for (hxint t = 1; t < gap; ++t) {
      const double f = static_cast<double>(t) / static_cast<double>(gap);
      const hxint row = r0 + (r1 - r0) * t / gap, col = c0 + (c1 - c0) * t / gap;
      word(dest, place(at, p.n, row, col)) = trword(a + f * (b - a));
      mark(row, col);
    }
  };
  if (p.d > 1)
    for (hxint col = 1; col <= lastcol; col += p.e)
      for (hxint row = 1; row + p.d <= p.n; row += p.d)
        if (has(row, col) && has(row + p.d, col)) fill(row, col, row + p.d, col, p.d);
  if (p.e > 1)
    for (hxint col = 1; col + p.e <= lastcol; col += p.e)
      for (hxint row = 1; row <= p.n; ++row)
        if (has(row, col) && has(row, col + p.e)) fill(row, col, row, col + p.e, p.e);
}

void trscatter(const Trwords& src, hxint at, const Trpacked& p, const Nodegrid& g, const Trwalk& w) {
  walk(p, w, [&](hxint row, hxint col, hxint i, hxint j, hxint k) {
    const auto s = static_cast<std::size_t>(place(at, p.n, row, col) - 1);
    if (s >= src.size() || !inside(g, i, j, k)) return;
    if (isnode(src[s])) g.setcode(g.at(i, j, k), src[s]);
  });
}

void trcutgrid(Trwords& a, hxint at, hxint n, hxint r1, hxint c1, hxint r2, hxint c2) {
  if (c2 < c1 || r2 < r1) return;
  hxint to = at;
  for (hxint col = c1; col <= c2; ++col)
    for (hxint row = r1; row <= r2; ++row) word(a, to++) = word(a, place(at, n, row, col));
}

}  // namespace hx
