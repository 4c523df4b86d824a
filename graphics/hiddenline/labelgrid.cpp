// The label grid and the placement tests: see labelgrid.h.
#include "graphics/hiddenline/labelgrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/segscan.h"

namespace hx {

namespace {

constexpr hxint gridlast = labelmapcells - 1;

// int(n w), the cells n characters take.
hxint spanof(hxint n, double w) { return static_cast<hxint>(std::trunc(static_cast<double>(n) * w)); }

// The raster depth under grid cell (k, j): the raster cell at the same
// fraction of the raster, 0 where the raster has none.
hxint depthunder(const hl::Visraster& r, hxint k, hxint j) {
  const hxint i = k * r.w / labelmapcells, m = j * r.h / labelmapcells;
  if (i < 0 || m < 0 || i >= r.w || m >= r.h) return 0;
  const hxint n = r.cell(i, m);
  return n < static_cast<hxint>(r.depth.size()) ? r.at(n) : 0;
}

}  // namespace

// One is added before truncation so that a coordinate just outside the window stays negative
// instead of becoming 0: v = -0.001 gives int(0.488) - 1 = -1, which the placement tests refuse as
// c < 0.
hxint gridcell(double v) { return hl::rastercell(static_cast<double>(labelmapcells) * v); }

void gridchars(double cw, double ch, double& w, hxint& h) {
  w = static_cast<double>(labelmapcells) * cw;
  h = static_cast<hxint>(std::trunc(static_cast<double>(labelmapcells) * ch)) + 1;
}

hxint labelfree(hxint c, hxint r, std::int64_t* map, double w, hxint h, hxint n) {
  const hxint span = spanof(n, w);
  if (c < 0 || r > gridlast || r - h < 3 || c + span > 509) return 1;
  // Both clamps are needed because the margin can pass the limits tested above: r - h = 3 gives
  // row -1, and c + span = 509 gives column 513.
  const hxint r0 = std::max<hxint>(r - h - 4, 0), c1 = std::min<hxint>(c + span + 4, gridlast);
  for (hxint j = r0; j <= r; ++j)
    for (hxint k = c; k <= c1; ++k)
      if (labelcell(map, k, j)) return 1;
  // Cells are claimed only once the whole rectangle has proved free, so a refused label leaves the
  // map as it was.
  labelmark(map, c, r0, c1, r);
  return 0;
}

hxint labelfreez(const hl::Visraster& r, hxint c, hxint row, Labelgrid& g, double w, hxint h, hxint n) {
  return labelfreez(c, row, g.data(), w, h, n, r.ilimit, [&r](hxint k, hxint j) { return depthunder(r, k, j); });
}

hxint labelfreez(hxint c, hxint row, std::int64_t* map, double w, hxint h, hxint n, hxint ilimit,
                 const std::function<hxint(hxint k, hxint j)>& under) {
  if (c < 0 || row > gridlast || row - h < 3 || c + spanof(n, w) > 507) return 1;
  const hxint r0 = std::max<hxint>(row - h - 2, 0);
  const hxint c1 = std::min<hxint>(c + 1 + static_cast<hxint>(std::trunc(static_cast<double>(n) * w + 3.0)), gridlast);
  // The map is asked first, so under is called only for cells that no label holds; a single depth
  // above ilimit refuses the whole label.
  for (hxint j = r0; j <= row - 1; ++j)
    for (hxint k = c + 1; k <= c1; ++k)
      if (labelcell(map, k, j) || under(k, j) > ilimit) return 1;
  labelmark(map, c + 1, r0, c1, row - 1);
  return 0;
}

Midcell facemidcell(hxint& flag, double X[4], double Y[4], double Z[4], hxint limit) {
  Midcell m;
  double e[4];
  for (int k = 0; k < 4; ++k) {
    const int n = (k + 1) % 4;
    e[k] = std::max(std::fabs(X[n] - X[k]), std::fabs(Y[n] - Y[k]));
  }
  const double emin = std::min({e[0], e[1], e[2], e[3]}), emax = std::max({e[0], e[1], e[2], e[3]});
  bool triangle = (flag & 1) != 0;
  // Both tests must hold, so a tiny but evenly shaped face stays a quadrilateral. With a longest
  // side of 30, a shortest side of 0.02 is degenerate (0.02 < 0.03) and one of 0.04 is not.
  if (!triangle && emin < 0.05 && emin < 0.001 * emax) {
    flag = -1;
    triangle = true;
  }
  auto centroid = [&](int count) {
    double sx = 0.0, sy = 0.0, sz = 0.0;
    for (int k = 0; k < count; ++k) sx += X[k], sy += Y[k], sz += Z[k];
    const double d = static_cast<double>(count);
    m.col = hl::rastercell(sx / d);
    m.colr = static_cast<double>(m.col);
    m.depthr = sz / d;
    m.depth = hl::rastercell(sz / d);
    return sy / d;
  };
  if (triangle) {
    // The corner of the shortest side goes: the side's end becomes corner 4.
    if (emin == e[0]) X[1] = X[3], Y[1] = Y[3], Z[1] = Z[3];
    else if (emin == e[1]) X[2] = X[3], Y[2] = Y[3], Z[2] = Z[3];
    // When the shortest side is 3-4 or 4-1 nothing has to move, since the centroid takes only the
    // first three corners and so leaves corner 4 out.
    m.row = hl::rastercell(centroid(3));
    m.rowr = static_cast<double>(m.row);
    return m;
  }
  const double ymean = 0.25 * (Y[0] + Y[1] + Y[2] + Y[3]);
  m.row = hl::rastercell(ymean);
  m.rowr = static_cast<double>(m.row);
  const double row = m.rowr;
  // The row is a truncated mean and can fall outside a flat face: corners between Y 10.2 and 10.8
  // give row 10, which no side crosses, so the centroid of the four corners serves instead.
  if (row < std::min({Y[0], Y[1], Y[2], Y[3]}) || row > std::max({Y[0], Y[1], Y[2], Y[3]})) {
    centroid(4);
    return m;
  }
  m.depth = -1;
  // Corner 1 the lowest Y (then the smallest X), the cyclic order kept,
  // then turned so that corner 2 comes before corner 4.
  int s = 0;
  for (int k = 1; k < 4; ++k)
    if (Y[k] < Y[s] || (Y[k] == Y[s] && X[k] < X[s])) s = k;
  double x[5], y[5], z[5];
  for (int k = 0; k < 4; ++k) x[k] = X[(s + k) % 4], y[k] = Y[(s + k) % 4], z[k] = Z[(s + k) % 4];
  if (y[1] > y[3] || (y[1] == y[3] && x[1] > x[3])) std::swap(x[1], x[3]), std::swap(y[1], y[3]), std::swap(z[1], z[3]);
  x[4] = x[0], y[4] = y[0], z[4] = z[0];
  hl::Scanrec sr[4];
  double ends[4][2];  // the ends of each side as the scan ordered them
  for (int k = 0; k < 4; ++k) {
    hl::SegEnd a{x[k], y[k]}, b{x[k + 1], y[k + 1]};
    // segsetup may exchange a and b, so the scan's ends are kept apart from x and y, whose corner
    // order param still needs.
    sr[k] = hl::segsetup(a, b);
    ends[k][0] = a.X, ends[k][1] = b.X;
  }
  auto slope = [&](int k) { return sr[k].mi; };
  int L = 0, R = 3;
  // Side k runs from corner k + 1 to the next, and the branches pick the two sides that the row
  // crosses. With y = 0, 4, 10, 6 and row 5, the row lies past corner 2 but not corner 4, so sides
  // 1 and 3 are taken. Comparing mi only proposes which of them is the left one.
  if (row > y[2]) L = slope(2) > slope(3) ? 2 : 3, R = L == 2 ? 3 : 2;
  else if (row > y[3]) L = slope(2) > slope(1) ? 2 : 1, R = L == 2 ? 1 : 2;
  else if (row > y[1]) L = slope(3) > slope(0) ? 1 : 3, R = L == 1 ? 3 : 1;
  else L = slope(3) > slope(0) ? 0 : 3, R = L == 0 ? 3 : 0;
  const hxint j = m.row;
  double xl = 0.0, xr = 0.0;
  // If the left crossing comes out right of the right one by more than rounding, the sides change
  // roles and are run once more; an overlap that remains is collapsed to its midpoint below.
  for (int pass = 0; pass < 2; ++pass) {
    hxint k = 0;
    hl::segrun1(sr[L], ends[L][0], ends[L][1], j, k, xl);
    hl::segrun2(sr[R], ends[R][0], ends[R][1], j, k, xr);
    if (pass == 1 || !(xl - xr > 1.110223e-16 * std::max(std::fabs(xl), std::fabs(xr)))) break;
    std::swap(L, R);
  }
  if (xl > xr) xl = xr = 0.5 * (xl + xr);
  m.col = hl::rastercell(0.5 * (xl + xr));
  m.colr = static_cast<double>(m.col);
  double wl = 0.5;
  // The weight of the left crossing at the chosen column: xl = 10 and xr = 15 give column 12 and
  // wl = 3 / 5 = 0.6. A span too narrow, or one that misses the column, keeps 0.5.
  if (xr - xl > smallreal && xl <= m.colr && m.colr <= xr) wl = std::clamp((xr - m.colr) / (xr - xl), 0.0, 1.0);
  // The crossing's place on the unit square of corners 1 (0, 0), 2 (1, 0),
  // 3 (1, 1) and 4 (0, 1).
  auto param = [&](int side, double& ps, double& pt) {
    const double hinv = sr[side].hinv;
    switch (side) {
      case 0: ps = (row - y[0]) * hinv, pt = 0.0; break;
      case 1: ps = 1.0, pt = (row - y[1]) * hinv; break;
      case 2: ps = (y[3] - row) * hinv, pt = 1.0; break;
      default: ps = 0.0, pt = (y[0] - row) * hinv; break;
    }
  };
  double sl = 0.0, tl = 0.0, sr2 = 0.0, tr = 0.0;
  param(L, sl, tl);
  param(R, sr2, tr);
  const double ps = wl * sl + (1.0 - wl) * sr2, pt = wl * tl + (1.0 - wl) * tr;
  // Bilinear blend of the corner depths, so z must have been reordered together with x and y; ps =
  // pt = 0.5 gives their plain mean.
  const double d = (1.0 - ps) * (1.0 - pt) * z[0] + ps * (1.0 - pt) * z[1] + ps * pt * z[2] + (1.0 - ps) * pt * z[3];
  m.depth = d > static_cast<double>(limit) ? hl::depthnone : hl::segdepth(d);
  m.depthr = static_cast<double>(m.depth);
  return m;
}

hxint intwidth(hxint n) {
  // The magnitude without negating: the most negative integer has none.
  const std::uint64_t a = n < 0 ? ~static_cast<std::uint64_t>(n) + 1U : static_cast<std::uint64_t>(n);
  hxint digits = 1;
  // Stopping at 10 digits also keeps p from overflowing; -1234 counts 4 digits and returns 5 with
  // its sign.
  for (std::uint64_t p = 10; digits < 10 && a >= p; p *= 10) ++digits;
  return digits + (n < 0 ? 1 : 0);
}

std::string numlabeltext(hxint n) {
  const std::string t = fmti(n, 8);
  if (t.size() > 8 || t.find('*') != std::string::npos) return std::string(8, '*');
  return t.substr(t.find_first_not_of(' '));
}

std::string labeltext(const std::string& s) { return s.substr(0, std::min(s.size(), labeltextmax)); }

void axislabel(double x, double y, double dx, double dy, const std::string& label) {
  double w = 0.0, h = 0.0;
  piccharsize(w, h);
  const std::string t = label.substr(0, 1);
  // The larger component decides and a tie goes to the vertical cases; a zero direction falls
  // through to the last one, left of the point.
  if (dy < 0.0 && -dy >= std::fabs(dx)) picdrawtext(x - 0.5 * w, y, t, 1);
  else if (dy > 0.0 && dy >= std::fabs(dx)) picdrawtext(x - 0.5 * w, y - h, t, 0);
  else if (dx < 0.0 && -dx > std::fabs(dy)) picdrawtext(x, y - 0.5 * h, t, 0);
  else picdrawtext(x - w, y - 0.5 * h, t, 0);
}

}  // namespace hx
