// The set editor's lasso and its even-odd fill: see lassofill.h.
#include "gui/tools/lassofill.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hx {

namespace {

// Pixels c1..c2 of row r set (both held to the row).
void setrun(Lassomap& m, hxint r, hxint c1, hxint c2) {
  if (r < 0 || r >= m.h) return;
  c1 = std::max<hxint>(c1, 0);
  c2 = std::min<hxint>(c2, m.w - 1);
  if (c1 > c2) return;
  std::uint64_t* row = m.bits.data() + r * m.rowwords;
  const hxint w1 = c1 / 64, w2 = c2 / 64;
  const std::uint64_t lo = ~std::uint64_t{0} << (c1 % 64);   // bits from c1 % 64 up
  const std::uint64_t hi = ~std::uint64_t{0} >> (63 - c2 % 64);  // bits up to c2 % 64
  if (w1 == w2) {
    row[w1] |= lo & hi;
    return;
  }
  row[w1] |= lo;
  for (hxint k = w1 + 1; k < w2; ++k) row[k] = ~std::uint64_t{0};
  row[w2] |= hi;
}

// A crossing's column: truncated toward zero, held to what a 64-bit
// integer holds so that a wild point cannot overflow the conversion.
hxint column(double x) {
  if (!(x > -1e15)) return -1;
  if (x > 1e15) return static_cast<hxint>(1e15);
  return static_cast<hxint>(std::trunc(x));
}

}  // namespace

Lassomap lassomap(hxint w, hxint h) {
  Lassomap m;
  if (w < 1 || h < 1) return m;
  m.w = w;
  m.h = h;
  m.rowwords = (w - 1) / 64 + 1;
  m.bits.assign(static_cast<std::size_t>(m.rowwords * h), 0);
  return m;
}

void scanfill(Lassomap& map, const std::vector<double>& pts) {
  const hxint n = static_cast<hxint>(pts.size() / 2);
  if (n < 3 || map.w < 1) return;
  const auto X = [&](hxint i) { return pts[static_cast<std::size_t>(2 * i)]; };
  const auto Y = [&](hxint i) { return pts[static_cast<std::size_t>(2 * i + 1)]; };
  // Edge j runs from point j to point j + 1 (from 0), j < n - 1.
  std::vector<double> slope(static_cast<std::size_t>(n - 1));
  for (hxint j = 0; j + 1 < n; ++j) {
    const double dx = X(j + 1) - X(j), dy = Y(j + 1) - Y(j);
    slope[static_cast<std::size_t>(j)] = std::abs(dy) > 0.0001 * std::abs(dx) ? dx / dy : 0.0;
  }
  std::vector<hxint> byy(static_cast<std::size_t>(n));
  std::iota(byy.begin(), byy.end(), hxint{0});
  std::stable_sort(byy.begin(), byy.end(), [&](hxint a, hxint b) { return Y(a) < Y(b); });
  std::vector<hxint> active;
  std::vector<double> cross;
  std::vector<std::size_t> order;
  std::size_t k = 0;
  double lo = Y(byy[0]);
  for (;;) {
    while (k < byy.size() && Y(byy[k]) <= lo) ++k;
    if (k == byy.size()) break;
    const double hi = Y(byy[k]);
    active.clear();
    for (hxint j = 0; j + 1 < n; ++j) {
      const double a = Y(j), b = Y(j + 1);
      if ((a <= lo && b >= hi) || (b <= lo && a >= hi)) active.push_back(j);
    }
    if (active.size() >= 2) {
      const double d = hi - lo;
      const hxint m = static_cast<hxint>(std::min(d, 1e7)) + 1;
      for (hxint r = 0; r <= m; ++r) {
        const double y = lo + static_cast<double>(r) * d / static_cast<double>(m);
        const hxint row = static_cast<hxint>(std::trunc(y));
        cross.clear();
        for (const hxint j : active) cross.push_back((y - Y(j)) * slope[static_cast<std::size_t>(j)] + X(j));
        std::sort(cross.begin(), cross.end());
        for (std::size_t p = 0; p + 1 < cross.size(); p += 2) setrun(map, row, column(cross[p]), column(cross[p + 1]));
      }
    }
    lo = hi;
  }
}

void setlassopress(Setlasso& l, hxint x, hxint y, hxint ox, hxint oy, hxint w, hxint h) {
  l.tracking = true;
  l.ox = ox;
  l.oy = oy;
  l.w = w;
  l.h = h;
  // Held to the window as every later point is: the key T may come with
  // the pointer just outside it.
  l.pts.assign({static_cast<double>(std::clamp<hxint>(x - ox, 0, std::max<hxint>(w - 1, 0))),
                static_cast<double>(std::clamp<hxint>(y - oy, 0, std::max<hxint>(h - 1, 0)))});
}

bool setlassomove(Setlasso& l, hxint x, hxint y) {
  if (!l.tracking || l.pts.empty() || setlassofull(l)) return false;
  const double px = static_cast<double>(std::clamp<hxint>(x - l.ox, 0, std::max<hxint>(l.w - 1, 0)));
  const double py = static_cast<double>(std::clamp<hxint>(y - l.oy, 0, std::max<hxint>(l.h - 1, 0)));
  const double lx = l.pts[l.pts.size() - 2], ly = l.pts.back();
  if (!(std::abs(px - lx) > 1.0 || std::abs(py - ly) > 1.0)) return false;
  l.pts.push_back(px);
  l.pts.push_back(py);
  return true;
}

bool lassorelease(Setlasso& l) {
  if (!l.tracking || l.pts.empty()) return false;
  l.tracking = false;
  l.pts.push_back(l.pts[0]);
  l.pts.push_back(l.pts[1]);
  return l.count() >= 3;
}

void lassocancel(Setlasso& l) {
  l.tracking = false;
  l.pts.clear();
}

}  // namespace hx
