// The shared face and line helpers of the "display" passes: see hlface.h.
#include "graphics/hiddenline/hlface.h"

#include <algorithm>
#include <cmath>

#include "graphics/hiddenline/cellfill.h"
#include "graphics/hiddenline/facefill.h"
#include "graphics/hiddenline/quadfill.h"
#include "graphics/hiddenline/segscan.h"

namespace hx::hl {

// The first n points all left of column 1, right of column w, ...
bool outside(const Visraster& r, const Pts& c, int n) {
  const auto [x0, x1] = std::minmax_element(c.X, c.X + n);
  const auto [y0, y1] = std::minmax_element(c.Y, c.Y + n);
  return *x1 <= 1.0 || *x0 >= static_cast<double>(r.w) || *y1 <= 1.0 || *y0 >= static_cast<double>(r.h);
}

void writeseg(Visraster& r, const Pts& c, int k, int n) {
  SegEnd a{c.X[k], c.Y[k], c.Z[k], 0, 0}, b{c.X[n], c.Y[n], c.Z[n], 0, 0};
  const Scanrec sc = segsetup(a, b);
  rastersegwrite(r, a.a, b.X, b.Y, b.a, sc);
}

namespace {

// The fill of face q (flag as quadfill takes it) and the writing of its
// edges.
void fillquadface(Visraster& r, Quad& q, hxint flag, bool alledges) {
  const auto [ymin, ymax] = std::minmax({q.Y[0], q.Y[1], q.Y[2], q.Y[3]});
  // The sides are written from the fill's own edge set-up of the
  // normalised corners, each side one of the face's own, perhaps the other
  // way round.
  quadnormalise(q);
  const Faceedges e(q);
  quadfill(r, q, flag, ymin, ymax, e);
  for (int k = 0; k < 4; ++k) {
    const int n = (k + 1) % 4;
    if (alledges || (q.Z[k] < r.limit && q.Z[n] < r.limit)) edgewrite(r, e, k);
  }
}

}  // namespace

// The fill of one face and the writing of its edges (all four, or only
// those whose ends both lie below the depth limit).
void fillface(Visraster& r, const Pts& c, bool alledges) {
  Quad q;
  for (int k = 0; k < 4; ++k) q.X[k] = c.X[k], q.Y[k] = c.Y[k], q.Z[k] = c.Z[k];
  fillquadface(r, q, c.degenerate() ? -1 : 0, alledges);
}

void fillface(Visraster& r, const Hlend* corners, bool degenerate, bool alledges) {
  Quad q;
  for (int k = 0; k < 4; ++k) q.X[k] = corners[k].X, q.Y[k] = corners[k].Y, q.Z[k] = corners[k].d;
  fillquadface(r, q, degenerate ? -1 : 0, alledges);
}

void drawedges(const Visraster& r, const Pts& c, Hlsink& out) {
  const Hlend corners[4] = {c.end(0), c.end(1), c.end(2), c.end(3)};
  drawedges(r, corners, out);
}
void drawedges(const Visraster& r, const Hlend* corners, Hlsink& out) {
  for (int k = 0; k < 4; ++k) {
    Hlend a = corners[k], b = corners[(k + 1) % 4];
    hlsegline(r, a, b, out);
  }
}

// The dash tolerance of a special polygon of n points: from the first point
// of least and the first of greatest depth, the depth change per cell along
// the longer screen extent, at least 5, plus 20.
hxint dashtol(const Pts& c, int n) {
  int lo = 0, hi = 0;
  for (int k = 1; k < n; ++k) {
    if (c.Z[k] < c.Z[lo]) lo = k;
    if (c.Z[k] > c.Z[hi]) hi = k;
  }
  const double dz = c.Z[hi] - c.Z[lo], dx = c.X[hi] - c.X[lo], dy = c.Y[hi] - c.Y[lo];
  const double D = std::fabs(dx) > std::fabs(dy) ? std::fabs(dx) : std::fabs(dy);
  const double v = std::trunc(dz / std::max(D - 1.0, 1.0));
  return 20 + static_cast<hxint>(std::max(std::min(v, 1.0e9), 5.0));
}

void dashseg(const Visraster& r, const Pts& c, int k, int n, hxint t, Hlsink& out) {
  Hlend a = c.end(k), b = c.end(n);
  double za = c.d[k], zb = c.d[n];
  hlsegdash(r, a, za, b, zb, t, out);
}

// The 2 x 2 cells of a face whose nine grid points are ready, filled, and
// its border written.
void fillgrid(Visraster& r, const Pts& c) {
  if (outside(r, c, 9)) return;
  Gridcell cells[4];
  for (int rr = 0; rr < 2; ++rr)
    for (int cc = 0; cc < 2; ++cc) {
      Gridcell& g = cells[2 * rr + cc];
      const int at[4] = {gridnode[rr][cc], gridnode[rr][cc + 1], gridnode[rr + 1][cc + 1], gridnode[rr + 1][cc]};
      for (int k = 0; k < 4; ++k) g.q.X[k] = c.X[at[k]], g.q.Y[k] = c.Y[at[k]], g.q.Z[k] = c.Z[at[k]];
      g.ef[0] = rr == 0 ? edgeoutline : 0;
      g.ef[1] = cc == 1 ? edgeoutline : 0;
      g.ef[2] = rr == 1 ? edgeoutline : 0;
      g.ef[3] = cc == 0 ? edgeoutline : 0;
      cellrows(g);
    }
  cellfill(r, cells, 2, 2);
  for (int k = 0; k < 8; ++k) writeseg(r, c, k, (k + 1) % 8);
}

}  // namespace hx::hl
