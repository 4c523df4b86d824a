// The small geometry of a trimmed parameter grid: see gridgeom.h.
#include "geometry/trimming/gridgeom.h"

#include <algorithm>
#include <cmath>

namespace hx {

namespace {

// The 1-based break i.
double brk(std::span<const double> b, hxint i) { return b[static_cast<std::size_t>(i - 1)]; }

// The position of x counted in breaks, continued past both ends with the width of the end cell.
// With breaks 0, 10, 30: 20 gives 2.5, -5 gives 0.5 and 40 gives 3.5. At least two ascending
// breaks are needed.
double toindex(double x, std::span<const double> b) {
  const auto n = static_cast<hxint>(b.size());
  if (x <= brk(b, 1)) return 1.0 + (x - brk(b, 1)) / (brk(b, 2) - brk(b, 1));
  if (x > brk(b, n)) return static_cast<double>(n) + (x - brk(b, n)) / (brk(b, n) - brk(b, n - 1));
  // The first i with b(i) < x <= b(i + 1).
  const auto i = static_cast<hxint>(std::lower_bound(b.begin(), b.end(), x) - b.begin());
  // The two tests above leave b(1) < x <= b(n), so i lies in 1 .. n - 1 and both breaks exist.
  return static_cast<double>(i) + (x - brk(b, i)) / (brk(b, i + 1) - brk(b, i));
}

// The inverse of toindex: with breaks 0, 10, 30, 2.5 gives 0.5 * 10 + 0.5 * 30 = 20.
double fromindex(double u, std::span<const double> b) {
  const auto n = static_cast<hxint>(b.size());
  if (!(u >= 1.0)) return brk(b, 1) + (u - 1.0) * (brk(b, 2) - brk(b, 1));
  // u = n must be taken here, because the interpolation below would read break n + 1.
  if (u >= static_cast<double>(n)) return brk(b, n) + (u - static_cast<double>(n)) * (brk(b, n) - brk(b, n - 1));
  const double k = std::floor(u), a = u - k;
  const auto i = static_cast<hxint>(k);
  return (1.0 - a) * brk(b, i) + a * brk(b, i + 1);
}

struct Pt {
  double u, v;
};
// Point k, counted from 1, in an array of two columns: all u first, then all v starting ld places
// later.
Pt at(const double* pts, hxint ld, hxint k) { return {pts[k - 1], pts[ld + k - 1]}; }

// The foot of Q on segment AB, false when the segment is too short to say.
bool foot(Pt a, Pt b, double x, double y, Pt& f) {
  // g / h is the foot's place along AB, held to 0 .. 1 so that the foot never leaves the segment.
  // For two equal points both are 0, the test holds, and f is left as it was.
  const double du = b.u - a.u, dv = b.v - a.v;
  const double g = (x - a.u) * du + (y - a.v) * dv, h = du * du + dv * dv;
  if (std::abs(g) * 3.16e-18 >= std::abs(h)) return false;
  const double t = std::clamp(g / h, 0.0, 1.0);
  f = {a.u + t * du, a.v + t * dv};
  return true;
}

}  // namespace

void xy2grid(double x, double y, std::span<const double> xbrk, std::span<const double> ybrk, double& u,
             double& v) {
  u = toindex(x, xbrk);
  v = toindex(y, ybrk);
}

void grid2xy(double u, double v, std::span<const double> xbrk, std::span<const double> ybrk, double& x,
             double& y) {
  x = fromindex(u, xbrk);
  y = fromindex(v, ybrk);
}

// Returns 0 for a point inside the polyline, 1 outside or on a vertex. The angles under which the
// segments are seen are summed: about 2 pi in size inside, 0 outside. The last point must repeat
// the first, as no closing segment is added.
hxint windtest(const double* pts, hxint ld, hxint n, double x, double y, double tol) {
  constexpr double pi = 3.141592653589793;
  double sum = 0.0;
  for (hxint i = 1; i < n; ++i) {
    const Pt p = at(pts, ld, i), q = at(pts, ld, i + 1);
    const double g = (p.u - x) * (p.u - x) + (p.v - y) * (p.v - y);
    const double h = (q.u - x) * (q.u - x) + (q.v - y) * (q.v - y);
    // A vertex hit is outside; without a positive tol it would divide by 0.
    if ((g < tol || h < tol || !(tol > 0.0)) && (g == 0.0 || h == 0.0)) return 1;
    const double sg = std::sqrt(g), sh = std::sqrt(h);
    const double eu = (p.u - x) / sg, ev = (p.v - y) / sg, fu = (q.u - x) / sh, fv = (q.v - y) / sh;
    // Rounding can push the sine of the angle just past 1, where asin has no value.
    const double phi = std::asin(std::clamp(eu * fv - ev * fu, -1.0, 1.0));
    // asin reaches only 90 degrees; a cosine not above 0 means a wider angle. For 120 degrees it
    // yields 60, and 180 - 60 restores 120.
    if (eu * fu + ev * fv > 0.0)
      sum += phi;
    else
      sum += phi > 0.0 ? pi - phi : -pi - phi;
  }
  // 4 lies between 0 and 2 pi, and the absolute value makes the loop's direction irrelevant.
  return std::abs(sum) > 4.0 ? 0 : 1;
}

// Looks for a point well inside the loops: the middles of the inside stretches of 39 horizontal
// lines are tried, and the one farthest from its nearest loop point wins. Loop l holds points
// loopst[l - 1] .. loopst[l] - 1, so loopst needs q + 1 entries.
void deeppoint(const double* pts, const hxint* loopst, hxint ld, hxint q, double& x, double& y) {
  double ymin = bigreal, ymax = -bigreal;
  hxint nseg = 0;
  for (hxint l = 1; l <= q; ++l) {
    for (hxint k = loopst[l - 1]; k < loopst[l]; ++k) {
      ymin = std::min(ymin, at(pts, ld, k).v);
      ymax = std::max(ymax, at(pts, ld, k).v);
    }
    nseg += std::max<hxint>(loopst[l] - loopst[l - 1] - 1, 0);
  }
  std::vector<double> cross;
  cross.reserve(static_cast<std::size_t>(nseg));
  double best = 0.0;
  bool found = false;
  for (int k = 1; k <= 39; ++k) {
    // The lines run from 2.5% to 97.5% of the height; the extremes themselves are left out.
    const double t = 0.025 * k, line = (1.0 - t) * ymin + t * ymax;
    cross.clear();
    for (hxint l = 1; l <= q; ++l)
      for (hxint i = loopst[l - 1]; i <= loopst[l] - 2; ++i) {
        const Pt a = at(pts, ld, i), b = at(pts, ld, i + 1);
        // The lower end is excluded and the upper included, so a line through a vertex counts once
        // where the loop passes, and twice or not at all at a tip. Closed loops thus give an even
        // number of crossings. Level segments are skipped, which also avoids a division by zero.
        if (a.v == b.v || !(line > std::min(a.v, b.v) && line <= std::max(a.v, b.v))) continue;
        cross.push_back(a.u + (line - a.v) * (b.u - a.u) / (b.v - a.v));
      }
    std::sort(cross.begin(), cross.end());
    // Sorted crossings bound inside stretches in pairs. An outer loop from 0 to 10 with a hole
    // from 4 to 6 gives 0-4 and 6-10, with middles 2 and 8.
    for (std::size_t m = 0; m + 1 < cross.size(); m += 2) {
      const double xm = 0.5 * (cross[m] + cross[m + 1]);
      double near = bigreal;
      for (hxint l = 1; l <= q; ++l)
        for (hxint i = loopst[l - 1]; i <= loopst[l] - 2; ++i) {
          const Pt a = at(pts, ld, i);
          near = std::min(near, (a.u - xm) * (a.u - xm) + (a.v - line) * (a.v - line));
        }
      // best starts at 0, so a middle that falls on a loop point is never taken; on a tie the
      // earlier one stays.
      if (near > best) best = near, x = xm, y = line, found = true;
    }
  }
  if (found) return;
  // No line crossed the loops (all their points at one height): the mean of
  // loop 1's points stands in.
  const hxint first = loopst[0], last = std::max(loopst[1] - 2, first);
  double su = 0.0, sv = 0.0;
  for (hxint i = first; i <= last; ++i) su += at(pts, ld, i).u, sv += at(pts, ld, i).v;
  x = su / static_cast<double>(last - first + 1);
  y = sv / static_cast<double>(last - first + 1);
}

// Returns 0 when a segment is nearer than the square root of d2min, 1 when (x, y) is clear. i
// starts at the second point of each loop, so no segment joins two loops.
hxint nearloopchk(const double* pts, const hxint* loopst, hxint ld, hxint q, double d2min, double x, double y) {
  for (hxint l = 1; l <= q; ++l)
    for (hxint i = loopst[l - 1] + 1; i <= loopst[l] - 1; ++i) {
      Pt f{};
      if (!foot(at(pts, ld, i - 1), at(pts, ld, i), x, y, f)) continue;
      if ((x - f.u) * (x - f.u) + (y - f.v) * (y - f.v) < d2min) return 0;
    }
  return 1;
}

// Sorts the segments into square buckets for nearloopbins. Each is entered in every bucket touched
// by its box widened by the clearance, so a query reads one bucket only. The points are not
// copied: pts must outlive the result.
Loopbins loopbins(const double* pts, const hxint* loopst, hxint ld, hxint q, double d2min) {
  Loopbins b;
  b.pts = pts, b.ld = ld, b.d2min = d2min;
  const double r = std::sqrt(std::max(d2min, 0.0));
  double xmin = bigreal, xmax = -bigreal, ymin = bigreal, ymax = -bigreal;
  for (hxint k = loopst[0]; k < loopst[q]; ++k) {
    const Pt p = at(pts, ld, k);
    xmin = std::min(xmin, p.u), xmax = std::max(xmax, p.u), ymin = std::min(ymin, p.v), ymax = std::max(ymax, p.v);
  }
  if (!(xmax >= xmin) || !(ymax >= ymin)) return b;
  b.x0 = xmin - r, b.y0 = ymin - r;
  // At most 512 buckets a side, none smaller than the clearance.
  b.cell = std::max({r, (xmax - xmin + 2 * r) / 512.0, (ymax - ymin + 2 * r) / 512.0, 1e-300});
  // The extra bucket takes the far edge. For a width of 10 and r = 0.5 the cell is 0.5, 11 / 0.5 =
  // 22, and nx is 23.
  b.nx = static_cast<hxint>((xmax - xmin + 2 * r) / b.cell) + 1;
  b.ny = static_cast<hxint>((ymax - ymin + 2 * r) / b.cell) + 1;
  b.start.assign(static_cast<std::size_t>(b.nx * b.ny + 1), 0);
  // The buckets a .. e that lo .. hi covers once widened by r. With origin -0.5, cell 0.5 and r =
  // 0.5, the stretch 2 .. 3 covers 4 .. 8. The clamp absorbs rounding at the edges.
  auto span = [&](double lo, double hi, double o, hxint n, hxint& a, hxint& e) {
    a = std::clamp<hxint>(static_cast<hxint>((lo - r - o) / b.cell), 0, n - 1);
    e = std::clamp<hxint>(static_cast<hxint>((hi + r - o) / b.cell), 0, n - 1);
  };
  // Two passes: the counts, then the segments.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<hxint> fill;
    if (pass == 1) {
      // Counts become offsets: 0, 2, 0, 3 turns into 0, 2, 2, 5, so bucket c owns entries start[c]
      // .. start[c + 1] - 1.
      for (std::size_t c = 1; c < b.start.size(); ++c) b.start[c] += b.start[c - 1];
      b.seg.resize(static_cast<std::size_t>(b.start.back()));
      // The next free slot of each bucket, kept apart so that start is not disturbed while
      // filling.
      fill.assign(b.start.begin(), b.start.end() - 1);
    }
    for (hxint l = 1; l <= q; ++l)
      for (hxint i = loopst[l - 1] + 1; i <= loopst[l] - 1; ++i) {
        const Pt p = at(pts, ld, i - 1), e = at(pts, ld, i);
        hxint ia = 0, ie = 0, ja = 0, je = 0;
        span(std::min(p.u, e.u), std::max(p.u, e.u), b.x0, b.nx, ia, ie);
        span(std::min(p.v, e.v), std::max(p.v, e.v), b.y0, b.ny, ja, je);
        for (hxint j = ja; j <= je; ++j)
          for (hxint k = ia; k <= ie; ++k) {
            const auto c = static_cast<std::size_t>(j * b.nx + k);
            // The count goes one place up, which lets the running sum yield the starts directly. A
            // segment is stored by the number of its end point.
            if (pass == 0) ++b.start[c + 1];
            else b.seg[static_cast<std::size_t>(fill[c]++)] = i;
          }
      }
  }
  return b;
}

// The question of nearloopchk, answered from the bucket that holds the point. The results have the
// same meaning.
hxint nearloopbins(const Loopbins& b, double x, double y) {
  if (b.nx == 0) return 1;
  const double fx = (x - b.x0) / b.cell, fy = (y - b.y0) / b.cell;
  // Beyond the buckets no segment is as near as the clearance.
  if (!(fx >= 0.0 && fy >= 0.0 && fx < static_cast<double>(b.nx) && fy < static_cast<double>(b.ny))) return 1;
  // The casts truncate, which equals rounding down because the test above has ruled out negatives.
  const auto c = static_cast<std::size_t>(static_cast<hxint>(fy) * b.nx + static_cast<hxint>(fx));
  for (hxint s = b.start[c]; s < b.start[c + 1]; ++s) {
    const hxint i = b.seg[static_cast<std::size_t>(s)];
    Pt f{};
    if (!foot(at(b.pts, b.ld, i - 1), at(b.pts, b.ld, i), x, y, f)) continue;
    if ((x - f.u) * (x - f.u) + (y - f.v) * (y - f.v) < b.d2min) return 0;
  }
  return 1;
}

// Moves (x, y) to the nearest foot on the polyline. The new place is held in keep until the end,
// since every segment must be measured from the original point. If no segment is usable, the point
// stays.
void polyproj(const double* pts, hxint ld, hxint n, double& x, double& y) {
  double best = bigreal * bigreal;
  Pt keep{x, y};
  for (hxint i = 2; i <= n; ++i) {
    Pt f{};
    if (!foot(at(pts, ld, i - 1), at(pts, ld, i), x, y, f)) continue;
    const double d = (x - f.u) * (x - f.u) + (y - f.v) * (y - f.v);
    if (d < best) best = d, keep = f;
  }
  x = keep.u;
  y = keep.v;
}

// Tells whether a, b and c stand next to each other in ring l, in either direction. Entries hold a
// value and the 0-based index of the next entry; entry l - 1 is the ring's head and is not
// counted. order is 1, 2 or 3 as a, b or c is the middle one.
bool loopconsec(const std::vector<Loopent>& lists, hxint a, hxint b, hxint c, hxint l, hxint& ea, hxint& eb,
                hxint& ec, hxint& order) {
  ea = eb = ec = -1;
  order = 0;
  const auto size = static_cast<hxint>(lists.size());
  if (l < 1 || l > size) return false;
  hxint pa = 0, pb = 0, pc = 0, L = 0;
  // The walk is bounded by the entries there are, so a broken ring ends.
  for (hxint e = lists[static_cast<std::size_t>(l - 1)][1]; e != l - 1 && e >= 0 && e < size && L < size;
       e = lists[static_cast<std::size_t>(e)][1]) {
    ++L;
    const hxint v = lists[static_cast<std::size_t>(e)][0];
    // Only the first occurrence of a value is recorded, by its entry and its position from 1.
    if (v == a && ea < 0) ea = e, pa = L;
    if (v == b && eb < 0) eb = e, pb = L;
    if (v == c && ec < 0) ec = e, pc = L;
  }
  if (ea < 0 || eb < 0 || ec < 0) return false;
  // The first run of three successive positions (position L followed by
  // 1) that they fill; its middle one.
  const hxint pos[3] = {pa, pb, pc};
  // In the ring 5, 7, 9, 4 with a = 9, b = 5, c = 4 the positions are 3, 1, 4. From 3 the
  // successors are 4 and 1, so they fill a run and c is the middle, order 3.
  auto next = [&](hxint p) { return p % L + 1; };
  hxint best = 0;
  for (int s = 0; s < 3; ++s) {
    const hxint p = pos[s], m = next(p), r = next(m);
    const bool fills = m != p && r != p && r != m &&
                       ((pos[(s + 1) % 3] == m && pos[(s + 2) % 3] == r) || (pos[(s + 1) % 3] == r && pos[(s + 2) % 3] == m));
    // In a ring of three every start fills a run, so the smallest position decides.
    if (fills && (best == 0 || p < best)) {
      best = p;
      order = m == pa ? 1 : m == pb ? 2 : 3;
    }
  }
  return order != 0;
}

// Links triangles through their vertices and edges. In a record, 0-2 are the vertices, 3-5 the
// next triangle around each vertex, and 6-8 the neighbour across the edge from vertex k to the
// next. heads gives the first triangle of each vertex, 0 for none. Triangles and vertices count
// from 1.
void trirings(std::vector<std::array<hxint, 9>>& rec, std::vector<hxint>& heads, hxint nv) {
  const auto T = static_cast<hxint>(rec.size());
  heads.assign(static_cast<std::size_t>(std::max<hxint>(nv, 0)), 0);
  auto R = [&](hxint t) -> std::array<hxint, 9>& { return rec[static_cast<std::size_t>(t - 1)]; };
  auto valid = [&](hxint v) { return v >= 1 && v <= nv; };
  // Each triangle is put in front of its vertices' chains, so going downwards leaves every chain
  // in ascending order.
  for (hxint t = T; t >= 1; --t)
    for (int k = 0; k < 3; ++k) {
      // An edge starts out with its own triangle as neighbour; one that finds no partner keeps
      // that mark.
      R(t)[6 + k] = t;
      const hxint v = R(t)[k];
      if (!valid(v)) continue;
      R(t)[3 + k] = heads[static_cast<std::size_t>(v - 1)];
      heads[static_cast<std::size_t>(v - 1)] = t;
    }
  // The end of each chain is tied to its head, closing the ring. A vertex used by one triangle
  // points back to it.
  for (hxint t = 1; t <= T; ++t)
    for (int k = 0; k < 3; ++k)
      if (R(t)[3 + k] == 0 && valid(R(t)[k])) R(t)[3 + k] = heads[static_cast<std::size_t>(R(t)[k] - 1)];
  for (hxint t = 1; t <= T; ++t)
    for (int k = 0; k < 3; ++k) {
      // An edge that already has a partner was settled from the other side.
      if (R(t)[6 + k] != t || !valid(R(t)[k])) continue;
      const hxint b = R(t)[k], c = R(t)[(k + 1) % 3];
      hxint e = R(t)[3 + k];
      // Goes round b's ring looking for a triangle that also has c next to b. The step limit ends
      // the walk even if the ring never returns to t.
      for (hxint steps = 0; e != t && e >= 1 && e <= T && steps < T; ++steps) {
        int m = 0;
        while (m < 3 && R(e)[m] != b) ++m;
        if (m == 3) break;
        const int before = (m + 2) % 3, after = (m + 1) % 3;
        // The partner runs the edge the other way, c to b, so it is the edge that starts at the
        // vertex before b. For (1, 2, 3) and (3, 2, 4) the shared edge 2-3 is slot 7 of the first
        // and slot 6 of the second.
        if (R(e)[before] == c) {
          R(e)[6 + before] = t;
          R(t)[6 + k] = e;
          break;
        }
        // Here both triangles run the edge from b to c, as when their orientations differ, and the
        // partner's slot is b's own.
        if (R(e)[after] == c) {
          R(e)[6 + m] = t;
          R(t)[6 + k] = e;
          break;
        }
        e = R(e)[3 + m];
      }
    }
}

}  // namespace hx
