// What the face fills share: see facefill.h.
#include "graphics/hiddenline/facefill.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

void edgewrite(Visraster& r, const Faceedges& e, int k) {
  rastersegwrite(r, e.z1[k], e.x2[k], e.y2[k], e.z2[k], e.rec[static_cast<std::size_t>(k)]);
}

void Faceedges::left(int k, hxint r, hxint& c, double& x) const {
  const Scanrec& s = rec[static_cast<std::size_t>(k)];
  if (s.kase == scanflat) {
    // A flat edge's record holds its row as the intercept: the span end is
    // its left end, so that an edge taken over at a corner on the row
    // above it narrows nothing.
    x = std::min(x1[k], x2[k]), c = rastercell(x);
    return;
  }
  if (!inner[k]) {
    segrun1(s, x1[k], x2[k], r, c, x);
    return;
  }
  const double dr = static_cast<double>(r);
  if (s.kase == scanxmajor) {
    // The record holds row = m x + c here, so the crossing is inverted; on an end's row the stored
    // end is returned instead of a computed crossing.
    x = r == s.j1 ? x1[k] : r == s.j2 ? x2[k] : (dr - s.c) * s.mi;
    c = r == s.j1 ? s.i1 : r == s.j2 ? s.i2 : rastercell(x);
  } else if (s.kase == scanymajor) {
    x = r == s.j2 ? x2[k] : r == s.j1 ? x1[k] : dr * s.mi + s.c;
    c = r == s.j2 ? s.i2 : r == s.j1 ? s.i1 : rastercell(x);
  } else {
    x = s.c, c = rastercell(x);
  }
}

void Faceedges::right(int k, hxint r, hxint& c, double& x) const {
  const Scanrec& s = rec[static_cast<std::size_t>(k)];
  if (s.kase == scanflat) {
    x = std::max(x1[k], x2[k]), c = rastercell(x);
    return;
  }
  if (!inner[k]) {
    segrun2(s, x1[k], x2[k], r, c, x);
    return;
  }
  // Other inner edges have one crossing for both sides, so left answers for them.
  if (s.kase != scanxmajor) {
    left(k, r, c, x);
    return;
  }
  const double cx = (static_cast<double>(r) - s.c) * s.mi;
  if (r == s.j2) {
    x = x2[k], c = s.i2;
  } else if (s.m > 0.0) {
    // Row j1 has no branch of its own for a rising slope; the max keeps the span end from falling
    // before x1.
    x = std::max(x1[k], cx), c = rastercell(x);
  } else if (r == s.j1) {
    x = x1[k], c = s.i1;
  } else {
    x = cx, c = rastercell(x);
  }
}

Facespan::Facespan(const Quad& face, const Faceedges& edges, double y0, bool cellrule) : q(face), e(edges) {
  const double* Y = q.Y;
  if (y0 <= Y[1] && y0 <= Y[2] && y0 <= Y[3]) {
    // Both edges leave corner 0, so the smaller dx/dy lies left; in phases 3 and 4 they converge
    // downwards and the greater lies left.
    phase = 1, L = e.g(0) < e.g(3) ? 0 : 3, R = L == 0 ? 3 : 0;
  } else if (y0 > Y[2]) {
    phase = 3, L = e.g(3) < e.g(2) ? 2 : 3, R = L == 2 ? 3 : 2;
  } else if (y0 <= Y[3]) {
    phase = 2;
    L = cellrule ? (q.X[0] <= q.X[1] ? 3 : 1) : (e.g(1) < e.g(3) ? 1 : 3);
    R = L == 1 ? 3 : 1;
  } else {
    phase = 4, L = e.g(1) < e.g(2) ? 2 : 1, R = L == 2 ? 1 : 2;
  }
}

void Facespan::ends(hxint r, hxint& cl, double& xl, hxint& cr, double& xr) {
  e.left(L, r, cl, xl);
  e.right(R, r, cr, xr);
  // The exchange stays in L and R for later rows. It is tried once, so the ends may still be
  // crossed and callers then collapse them to their midpoint.
  if (xl - xr > std::max(std::fabs(xl), std::fabs(xr)) * 1.110223e-16) {
    std::swap(L, R);
    e.left(L, r, cl, xl);
    e.right(R, r, cr, xr);
  }
}

// Call after ends, once per row in order, even for rows not drawn, or the edges fall behind. With
// Y[1] = 5.4, row 5 gives yn = 6, so edge 1 replaces edge 0; a left column of 10 becomes 12 if
// edge 1 starts there.
void Facespan::advance(hxint r, hxint& cl, hxint& cr) {
  auto replace = [&](int from, int to) {
    hxint c = 0;
    double x = 0.0;
    if (L == from) {
      L = to;
      e.left(L, r, c, x);
      cl = std::max(cl, c);
    } else if (R == from) {
      R = to;
      e.right(R, r, c, x);
      cr = std::min(cr, c);
    }
  };
  const double yn = static_cast<double>(r) + 1.0, *Y = q.Y;
  if (phase == 1) {
    // Corner 3 is tested first because passing it replaces both edges at once. Phases 3 and 4 have
    // no successor, as their two edges meet at the last corner.
    if (yn > Y[3]) {
      phase = 4, replace(0, 1), replace(3, 2);
    } else if (yn > Y[2]) {
      phase = 3, replace(0, 2);
    } else if (yn > Y[1]) {
      phase = 2, replace(0, 1);
    }
  } else if (phase == 2) {
    if (yn > Y[3]) {
      phase = 4, replace(3, 2);
    } else if (yn > Y[2]) {
      phase = 3, replace(1, 2);
    }
  }
}

}  // namespace hx::hl
