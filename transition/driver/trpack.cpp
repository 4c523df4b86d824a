// The packing walks of the transitions: see trpack.h.
#include "transition/driver/trpack.h"

#include <bit>

namespace hx {

namespace {

// The number of values from a to b by s, (b - a + s) / s truncated toward
// zero: a negative step walks down; a step of 0 visits nothing.
hxint steps(hxint a, hxint b, hxint s) { return s != 0 ? (b - a + s) / s : 0; }

// Walks w and p together: fn(row, column, i, j, k) at each position.
template <class Fn>
void walk(const Trpacked& p, const Trwalk& w, Fn&& fn) {
  const hxint nk = steps(w.box[2], w.box[5], w.step[2]);
  const hxint nj = steps(w.box[1], w.box[4], w.step[1]);
  const hxint ni = steps(w.box[0], w.box[3], w.step[0]);
  if (nk <= 0 || nj <= 0 || ni <= 0) return;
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
  // Each position as it is visited: its index value, then the rows and
  // columns that the ratios pass over between it and the stored positions
  // before it, by the fixed weights of halves and thirds (other ratios store
  // the visited positions only).
  constexpr double third = 0.3333333333333333, twothirds = 0.6666666666666667;
  const hxint rr = p.d, cr = p.e;
  auto a = [&](hxint row, hxint col) -> std::int64_t& { return word(dest, place(at, p.n, row, col)); };
  auto get = [&](hxint row, hxint col) { return trreal(a(row, col)); };
  auto put = [&](hxint row, hxint col, double v) { a(row, col) = trword(v); };
  // Thirds of column col between rows r - 3 and r.
  auto thirds = [&](hxint r, hxint col) {
    put(r - 2, col, twothirds * get(r - 3, col) + third * get(r, col));
    put(r - 1, col, third * get(r - 3, col) + twothirds * get(r, col));
  };
  walk(p, w, [&](hxint r, hxint c, hxint i, hxint j, hxint k) {
    if (sel >= 1 && sel <= 3) put(r, c, static_cast<double>(sel == 1 ? i : (sel == 2 ? j : k)));
    // A blend reaches back one ratio (rows and columns fall on 1 + m ratio).
    const bool back = r > rr, left = c > cr;
    if (r > 1 && back) {
      if (rr == 3) thirds(r, c);
      else if (rr == 2) put(r - 1, c, (get(r - 2, c) + get(r, c)) * 0.5);
    }
    if (c > 1 && left) {
      if (cr == 3) {
        put(r, c - 2, twothirds * get(r, c - 3) + third * get(r, c));
        put(r, c - 1, third * get(r, c - 3) + twothirds * get(r, c));
      } else if (cr == 2) {
        put(r, c - 1, (get(r, c - 2) + get(r, c)) * 0.5);
      }
    }
    if (r > 1 && c > 1 && back && left) {
      if (rr == 2 && cr == 2) {
        put(r - 1, c - 1, (get(r - 2, c - 1) + get(r, c - 1)) * 0.5);
      } else if (rr == 2 && cr == 3) {
        put(r - 1, c - 1, (get(r - 2, c - 1) + get(r, c - 1)) * 0.5);
        put(r - 1, c - 2, (get(r - 2, c - 2) + get(r, c - 2)) * 0.5);
      } else if (rr == 3 && cr == 2) {
        put(r - 1, c - 1, (get(r - 1, c - 2) + get(r - 1, c)) * 0.5);
        put(r - 2, c - 1, (get(r - 2, c - 2) + get(r - 2, c)) * 0.5);
      } else if (rr == 3 && cr == 3) {
        thirds(r, c - 1);
        thirds(r, c - 2);
      }
    }
  });
}

void trregcells(const Trwords& src, const Trwords& mask, hxint at, const Trpacked& p, const Nodegrid& g,
                int what, const Trwalk& w) {
  walk(p, w, [&](hxint row, hxint col, hxint i, hxint j, hxint k) {
    const auto s = static_cast<std::size_t>(place(at, p.n, row, col) - 1);
    if (s >= src.size() || s >= mask.size() || mask[s] != 1 || !inside(g, i, j, k)) return;
    const hxint q = g.at(i, j, k);
    if (what == 3) g.setcode(q, src[s]);
    else g.set(what, q, trreal(src[s]));
  });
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
