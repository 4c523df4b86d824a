// Planar loop and grid helpers of the trimmed-surface mesher: see
// loops2d.h.
#include "geometry/iges/loops2d.h"

#include <algorithm>
#include <cmath>

#include "part/bitfield.h"

namespace hx {

namespace {

// Repeated sample values would otherwise make axis2idx divide by zero.
double width(double a, double b) { return b - a != 0.0 ? b - a : 1.0; }

// The 1-based value U(i).
double at(const std::vector<double>& U, hxint i) { return U[static_cast<std::size_t>(i - 1)]; }

}  // namespace

// Positions count from 1, so a sample value maps to its own number. With U = 0, 2, 6, u = 3 gives
// 2 + (3 - 2) / 4 = 2.25 and u = 2 gives exactly 2.
double axis2idx(double u, const std::vector<double>& U) {
  const auto nu = static_cast<hxint>(U.size());
  if (nu < 1) return 0.0;
  if (nu == 1) return 1.0 + (u - at(U, 1));
  if (u <= at(U, 1)) return 1.0 + (u - at(U, 1)) / width(at(U, 1), at(U, 2));
  if (u > at(U, nu)) return static_cast<double>(nu) + (u - at(U, nu)) / width(at(U, nu - 1), at(U, nu));
  // The first i with U(i) < u <= U(i + 1).
  const hxint i = static_cast<hxint>(std::lower_bound(U.begin(), U.end(), u) - U.begin());
  // lower_bound's offset from zero is the 1-based number of the sample before it, and the two end
  // tests above keep i within 1..nu - 1.
  return static_cast<double>(i) + (u - at(U, i)) / width(at(U, i), at(U, i + 1));
}

double idx2axis(double x, const std::vector<double>& U) {
  const auto nu = static_cast<hxint>(U.size());
  if (nu < 1) return 0.0;
  if (nu == 1) return at(U, 1) + (x - 1.0);
  const double t = std::trunc(x);
  // Written negated so that a NaN leaves here, before the cast to an integer below. With U = 0, 2,
  // 6, x = 0.5 gives 0 - 0.5 * 2 = -1.
  if (!(t >= 1.0)) return at(U, 1) + (x - 1.0) * (at(U, 2) - at(U, 1));
  if (t >= static_cast<double>(nu)) return at(U, nu) + (x - static_cast<double>(nu)) * (at(U, nu) - at(U, nu - 1));
  const auto i = static_cast<hxint>(t);
  const double f = x - t;
  return (1.0 - f) * at(U, i) + f * at(U, i + 1);
}

// Bits are only set here, never cleared, so the caller prepares the array, and the marks of
// several loops can gather in it.
hxint loopcellmark(int mode, const std::vector<double>& gu, const std::vector<double>& gv, hxint nu, hxint nv,
                   const Loopref& loop, std::int64_t* bits, hxint* pairs, hxint cap) {
  if (nu < 1 || nv < 1) return loopdegenerate;
  const hxint row = nu + 2;
  auto node = [&](const std::vector<double>& g, hxint i, hxint j) { return g[static_cast<std::size_t>(i + row * j)]; };
  // The sample values along the grid's first row and column.
  std::vector<double> U(static_cast<std::size_t>(nu)), V(static_cast<std::size_t>(nv));
  for (hxint i = 1; i <= nu; ++i) U[static_cast<std::size_t>(i - 1)] = node(gu, i, 1);
  for (hxint j = 1; j <= nv; ++j) V[static_cast<std::size_t>(j - 1)] = node(gv, 1, j);
  // A loop worth tracing: three distinct finite points and an area.
  double area = 0.0;
  hxint distinct = 0;
  for (hxint k = 1; k <= loop.count; ++k) {
    if (!std::isfinite(loop.pu(k)) || !std::isfinite(loop.pv(k))) return loopdegenerate;
    if (k > 1) {
      // Trapezoid sum: twice the signed area, positive for a counterclockwise loop. The unit
      // square gives 2.
      area += (loop.pu(k - 1) - loop.pu(k)) * (loop.pv(k - 1) + loop.pv(k));
      // Counts the segments that move; a closed triangle has exactly 3.
      if (loop.pu(k) != loop.pu(k - 1) || loop.pv(k) != loop.pv(k - 1)) ++distinct;
    }
  }
  if (distinct < 3 || area == 0.0) return loopdegenerate;
  // The cells crossed, segment by segment: the cell of each piece between
  // the crossings of the grid lines.
  hxint count = 0, li = 0, lj = 0;
  std::vector<double> cuts;
  auto cellof = [&](double x, const std::vector<double>& A, hxint n) {
    // Cell i runs from sample i to i + 1; 0 stands for everything before the first sample and n
    // for everything from the last one on.
    const double c = std::floor(axis2idx(x, A));
    return static_cast<hxint>(std::clamp(c, 0.0, static_cast<double>(n)));
  };
  for (hxint k = 2; k <= loop.count; ++k) {
    const double au = loop.pu(k - 1), av = loop.pv(k - 1), bu = loop.pu(k), bv = loop.pv(k);
    // Cuts are fractions of the segment. The strict sign test adds none for an end point lying on
    // a grid line, and it also rules out a zero divisor.
    cuts.assign({0.0, 1.0});
    for (const double c : U)
      if ((au - c) * (bu - c) < 0.0) cuts.push_back((c - au) / (bu - au));
    for (const double c : V)
      if ((av - c) * (bv - c) < 0.0) cuts.push_back((c - av) / (bv - av));
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t c = 1; c < cuts.size(); ++c) {
      // The midpoint of a piece lies clear of the lines that bound it, so rounding at a crossing
      // can't pick the wrong cell. With U = 0, 1, 2 a segment from u = 0.5 to 1.5 is cut at 0.5;
      // its midpoints 0.75 and 1.25 fall in cells 1 and 2.
      const double t = 0.5 * (cuts[c - 1] + cuts[c]);
      const hxint i = cellof(au + t * (bu - au), U, nu), j = cellof(av + t * (bv - av), V, nv);
      // Only consecutive repeats are dropped; a cell the loop comes back to is listed again.
      if (count > 0 && i == li && j == lj) continue;
      // Leaves before any node bit is set, with the first cap pairs filled.
      if (count >= cap) return looppairsfull;
      pairs[2 * count] = i;
      pairs[2 * count + 1] = j;
      ++count;
      li = i, lj = j;
    }
  }
  // The grid nodes on the side asked for.
  for (hxint j = 1; j <= nv; ++j)
    for (hxint i = 1; i <= nu; ++i) {
      // With tolerance 0 a node that coincides with a loop point counts as outside.
      const bool inside = loopwind(loop, node(gu, i, j), node(gv, i, j), 0.0) == 0;
      if (inside == (mode == 1)) bfput1(bits, (i - 1) + (j - 1) * nu, 1);
    }
  return loopmarked;
}

hxint loopwind(const Loopref& loop, double u, double v, double tol) {
  double sum = 0.0;
  for (hxint k = 1; k <= loop.count; ++k) {
    const double du = loop.pu(k) - u, dv = loop.pv(k) - v;
    if (du * du + dv * dv <= tol) return 1;
    if (k == 1) continue;
    const double au = loop.pu(k - 1) - u, av = loop.pv(k - 1) - v;
    // Signed angle from the previous point to this one, from cross and dot product. Once round a
    // simple loop they add up to about 6.28 or -6.28 by its direction, and to about 0 from
    // outside, so 4 separates the cases.
    sum += std::atan2(au * dv - av * du, au * du + av * dv);
  }
  return std::fabs(sum) > 4.0 ? 0 : 1;
}

void loopinterior(const std::vector<double>& u, const std::vector<double>& v, const std::vector<hxint>& lstart,
                  hxint np, double& pu, double& pv) {
  const hxint last = lstart[static_cast<std::size_t>(np)] - 1;
  double vlo = bigreal, vhi = -bigreal;
  for (hxint k = 1; k <= last; ++k) {
    vlo = std::min(vlo, at(v, k));
    vhi = std::max(vhi, at(v, k));
  }
  // Stays the answer when no line yields a pair of crossings, as for loops of no v extent.
  pu = at(u, 1), pv = at(v, 1);
  double best = -1.0;
  std::vector<double> cuts;
  for (int line = 1; line <= 39; ++line) {
    const double c = vlo + 0.025 * line * (vhi - vlo);
    cuts.clear();
    for (hxint l = 1; l <= np; ++l)
      for (hxint k = lstart[static_cast<std::size_t>(l - 1)] + 1; k < lstart[static_cast<std::size_t>(l)]; ++k) {
        const double av = at(v, k - 1), bv = at(v, k);
        // Half-open, so a vertex on the line where the loop passes through counts once, and a
        // segment along the line not at all; bv - av is then never zero.
        if ((av <= c && c < bv) || (bv <= c && c < av))
          cuts.push_back(at(u, k - 1) + (c - av) / (bv - av) * (at(u, k) - at(u, k - 1)));
      }
    std::sort(cuts.begin(), cuts.end());
    // Cuts of all loops are sorted together, so the pairs skip the holes: 0, 3, 5, 10 with a hole
    // from 3 to 5 gives midpoints 1.5 and 7.5.
    for (std::size_t m = 0; m + 1 < cuts.size(); m += 2) {
      const double cu = 0.5 * (cuts[m] + cuts[m + 1]);
      double near = bigreal;
      for (hxint k = 1; k <= last; ++k)
        near = std::min(near, (at(u, k) - cu) * (at(u, k) - cu) + (at(v, k) - c) * (at(v, k) - c));
      if (near > best) best = near, pu = cu, pv = c;
    }
  }
}

void segclipbox(double sx, double sy, double ex, double ey, double xlo, double xhi, double ylo, double yhi,
                double& px, double& py) {
  double f = 1.0;
  const double dx = ex - sx, dy = ey - sy;
  // Each test uses the f left by those before. From (0, 0) to (10, 5) in the box 0..4 by 0..1, f
  // drops to 0.4, then to 0.2.
  if (sx + f * dx > xhi && dx != 0.0) f = (xhi - sx) / dx;
  if (sx + f * dx < xlo && dx != 0.0) f = (xlo - sx) / dx;
  if (sy + f * dy > yhi && dy != 0.0) f = (yhi - sy) / dy;
  if (sy + f * dy < ylo && dy != 0.0) f = (ylo - sy) / dy;
  // A start beyond a border and heading away from it gives a negative f; the result is then the
  // start itself.
  f = std::max(0.0, f);
  px = sx + 0.9995 * f * dx;
  py = sy + 0.9995 * f * dy;
}

hxint cellnear(double x, double y, hxint nu, hxint nv, const std::int64_t* bits, double dist) {
  const double ti = std::trunc(x), tj = std::trunc(y);
  if (!(ti >= 1.0 && ti <= static_cast<double>(nu - 1) && tj >= 1.0 && tj <= static_cast<double>(nv - 1))) return 1;
  const auto i = static_cast<hxint>(ti), j = static_cast<hxint>(tj);
  // Rows here are nu - 1 cells long, unlike the node bits of loopcellmark with nu to a row.
  auto bit = [&](hxint a, hxint b) { return bfget1(bits, (a - 1) + (b - 1) * (nu - 1)); };
  const hxint own = bit(i, j);
  const double fx = x - ti, fy = y - tj;
  if (fx <= dist && i > 1 && bit(i - 1, j) != own) return 0;
  if (1.0 - fx <= dist && i < nu - 1 && bit(i + 1, j) != own) return 0;
  if (fy <= dist && j > 1 && bit(i, j - 1) != own) return 0;
  if (1.0 - fy <= dist && j < nv - 1 && bit(i, j + 1) != own) return 0;
  return 1;
}

// A counting sort in two passes over the triangles; both must skip the same triangles and corners,
// or the offsets no longer match the entries.
void vtxtrilist(const std::vector<Dtri>& tri, hxint nt, hxint n, hxint* offs, hxint* list) {
  std::fill(offs, offs + n + 2, 0);
  for (hxint t = 1; t <= nt; ++t) {
    const Dtri& r = tri[static_cast<std::size_t>(t - 1)];
    if (r.state <= 0) continue;
    for (const hxint k : r.p)
      if (k >= 1 && k <= n) ++offs[k];
  }
  offs[0] = 1;
  // Now offs[k - 1] is where point k starts. With n = 2 and counts 2 and 1, offs becomes 1, 3, 4,
  // 4.
  for (hxint k = 1; k <= n + 1; ++k) offs[k] += offs[k - 1];
  for (hxint t = 1; t <= nt; ++t) {
    const Dtri& r = tri[static_cast<std::size_t>(t - 1)];
    if (r.state <= 0) continue;
    for (const hxint k : r.p)
      if (k >= 1 && k <= n) list[offs[k - 1]++ - 1] = t;
  }
  // Filling moved each start on to the next point's start, so shifting by one place restores them;
  // it runs downwards so that no value is overwritten before it is copied.
  for (hxint k = n; k >= 1; --k) offs[k] = offs[k - 1];
  offs[0] = 1;
}

}  // namespace hx
