// The grid fill kernel: see cellfill.h.
#include "graphics/hiddenline/cellfill.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "graphics/hiddenline/facefill.h"

namespace hx::hl {

namespace {

hxint itrunc(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<hxint>(std::trunc(std::clamp(v, -4.0e15, 4.0e15)));
}

// The corner order of quadnormalise, with each flag kept on its edge.
void normalise(Gridcell& c) {
  Quad& q = c.q;
  int best = 0;
  for (int k = 1; k < 4; ++k)
    if (q.Y[k] < q.Y[best] || (q.Y[k] == q.Y[best] && q.X[k] < q.X[best])) best = k;
  std::rotate(c.ef, c.ef + best, c.ef + 4);
  const bool swap24 = [&] {
    const int b = best;
    const double y2 = q.Y[(b + 1) % 4], y4 = q.Y[(b + 3) % 4], x2 = q.X[(b + 1) % 4], x4 = q.X[(b + 3) % 4];
    return y2 > y4 || (y2 == y4 && x2 > x4);
  }();
  quadnormalise(q);
  if (swap24) std::reverse(c.ef, c.ef + 4);  // each flag stays with its edge
}

// The per-cell state of one call.
struct Cellstate {
  hxint first = 0, last = -1;
  std::optional<Faceedges> e;
  std::optional<Facespan> span;
  hxint ci[4] = {0, 0, 0, 0}, cj[4] = {0, 0, 0, 0}, cz[4] = {0, 0, 0, 0};
};

// Fills the span cl..cr of row r of cell c.
void cellspan(Visraster& ras, const Gridcell& c, const Cellstate& st, hxint r, hxint cl, hxint cr, double xl,
              double xr, double sl, double tl, double sr, double tr) {
  double s0 = 0, t0 = 0, ds = 0, dt = 0;
  spanparams(xl, xr, cl, sl, tl, sr, tr, s0, t0, ds, dt);
  const hxint c0 = cl;
  cl = std::max<hxint>(cl, 1);  // column 0 is never written
  const hxint lim = ras.ilimit;
  for (hxint n = cl; n <= cr; ++n) {
    // The parameters of the column's line, kept within the cell.
    const double k = static_cast<double>(n - c0);
    const double s = std::clamp(s0 + k * ds, 0.0, 1.0), t = std::clamp(t0 + k * dt, 0.0, 1.0);
    hxint d = lim;
    if (n == cl || n == cr)
      for (int k = 0; k < 4; ++k)
        if (st.ci[k] == n && st.cj[k] == r) d = std::min(d, st.cz[k]);
    if (d == lim) {
      // The depth evaluated at every column (stepping it would drift on a
      // twisted cell by 2 Kst ds dt a column).
      const double z = std::clamp(bilindepth(c.q, s, t), 0.0, ras.limit);
      d = static_cast<hxint>(z);
    }
    const hxint idx = ras.cell(n, r);
    if (ras.at(idx) < d && d <= lim) {
      ras.depth[static_cast<std::size_t>(idx)] = static_cast<std::int16_t>(d);
      ras.clearbit(idx);
    }
  }
}

}  // namespace

void cellrows(Gridcell& c) {
  c.cymin = std::min({c.q.Y[0], c.q.Y[1], c.q.Y[2], c.q.Y[3]});
  c.cymax = std::max({c.q.Y[0], c.q.Y[1], c.q.Y[2], c.q.Y[3]});
}

void cellfill(Visraster& r, Gridcell* cells, hxint ni, hxint nj) {
  if (ni < 1 || nj < 1 || ni > cellblockmax || nj > cellblockmax) return;
  const hxint n = ni * nj;
  // The block's row bounds over the corners as given: a corner of least or
  // greatest row whose two edges both lie on the outline drops its row.
  double Q = -bigreal, R = bigreal;
  hxint P = 0, p = 0;
  hxint start = INT64_MAX;
  for (hxint c = 0; c < n; ++c) {
    const Gridcell& g = cells[c];
    for (int k = 0; k < 4; ++k) {
      const bool outline = g.ef[(k + 3) % 4] == edgeoutline && g.ef[k] == edgeoutline;
      const double y = g.q.Y[k];
      if (y > Q) {
        Q = y, P = outline ? 1 : 0;
      } else if (y == Q && outline) {
        P = 1;
      }
      if (y < R) {
        R = y, p = outline ? 1 : 0;
      } else if (y == R && outline) {
        p = 1;
      }
    }
    start = std::min(start, itrunc(g.cymin + 1.0));
  }
  const hxint glast = itrunc(Q) - P, gfirst = std::max<hxint>(itrunc(R) + p, 0);
  Cellstate st[cellblockmax * cellblockmax];
  hxint blocklast = INT64_MIN;
  for (hxint c = 0; c < n; ++c) {
    Gridcell& g = cells[c];
    normalise(g);
    Cellstate& s = st[c];
    s.first = std::max(itrunc(g.cymin) + (g.ef[0] == edgeoutline ? 1 : 0), start);
    s.last = std::min({itrunc(g.cymax), glast, r.h - 1});
    blocklast = std::max(blocklast, s.last);
    s.e.emplace(g.q);
    for (int k = 0; k < 4; ++k) s.e->inner[k] = g.ef[k] != edgeoutline;
    if (s.last >= s.first) s.span.emplace(g.q, *s.e, static_cast<double>(s.first), true);
    for (int k = 0; k < 4; ++k)
      s.ci[k] = rastercell(g.q.X[k]), s.cj[k] = rastercell(g.q.Y[k]), s.cz[k] = rastercell(g.q.Z[k]);
  }
  if (blocklast < start) return;
  for (hxint row = start; row <= blocklast; ++row) {
    const double y = static_cast<double>(row);
    auto active = [&](const Cellstate& s) { return s.span && s.first <= row && row <= s.last; };
    // Pass 1: the block's outline on this row.
    double minx = bigreal, maxx = -bigreal;
    hxint minc = 0, maxc = 0;
    for (hxint c = 0; c < n; ++c) {
      if (!active(st[c])) continue;
      hxint cl = 0, cr = 0;
      double xl = 0, xr = 0;
      st[c].span->ends(row, cl, xl, cr, xr);
      if (xl < minx) minx = xl, minc = cl;
      if (xr > maxx) maxx = xr, maxc = cr;
    }
    // Pass 2: each cell's span.
    for (hxint c = 0; c < n; ++c) {
      Cellstate& s = st[c];
      if (!active(s)) continue;
      hxint cl = 0, cr = 0;
      double xl = 0, xr = 0;
      s.span->ends(row, cl, xl, cr, xr);
      if (xr < xl) xl = xr = 0.5 * (xl + xr);
      const int L = s.span->L, R = s.span->R;
      double sl = 0, tl = 0, sr = 0, tr = 0;
      edgeparams(cells[c].q, *s.e, L, y, sl, tl);
      edgeparams(cells[c].q, *s.e, R, y, sr, tr);
      s.span->advance(row, cl, cr);
      if (row < gfirst || maxx < minx) break;
      if (cl < minc && xl >= minx) cl = minc;
      cr = std::min(cr, r.w - 1);
      if (cr > maxc && xr <= maxx) cr = maxc;
      if (cl <= cr) cellspan(r, cells[c], s, row, cl, cr, s.e->cross(L, y, xl), s.e->cross(R, y, xr), sl, tl, sr, tr);
    }
  }
}

}  // namespace hx::hl
