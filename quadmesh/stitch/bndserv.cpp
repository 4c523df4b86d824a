// The boundary services of the stitching stage: see bndserv.h.
#include "quadmesh/stitch/bndserv.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/cut/cutlocate.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmtopo.h"

namespace hx {

double quadfold(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
  // The factors are ordered so that the two normals agree when flat: for the unit square (0,0),
  // (1,0), (1,1), (0,1) both are +z and the result is 1.
  Vec3 n = cross(p2 - p1, p4 - p1), m = cross(p4 - p3, p2 - p3);
  if (norm2(n) > 0.0) n = (1.0 / norm(n)) * n;
  if (norm2(m) > 0.0) m = (1.0 / norm(m)) * m;
  return dot(n, m);
}

std::optional<Bndpoint> bndclosest(const Qmpsurf& s, Vec3 p) {
  double best = 1e18;
  std::optional<Bndpoint> r;
  for (hxint i = 0; i < s.nbnd; ++i) {
    const hxint j = (i + 1) % s.nbnd;
    const Vec3 a = s.pos(i), e = s.pos(j) - a;
    const double l2 = norm2(e);
    // Skipping an edge of no length keeps the division below defined.
    if (!(l2 > 0.0)) continue;
    const double t = std::clamp(dot(p - a, e) / l2, 0.0, 1.0);
    const Vec3 q = a + t * e;
    const double d2 = norm2(p - q);
    if (d2 < best) {
      best = d2;
      Bndpoint b;
      b.p = q, b.na = i, b.nb = j, b.t = t;
      r = b;
    }
  }
  if (!r) return r;
  // No element is excluded from the search. Without one the point, edge and t still stand, and w
  // stays zero.
  r->elem = qmfindpair(s, -1, r->na, r->nb);
  if (r->elem < 0) return r;
  const auto c = s.corners(r->elem);
  const bool quad = c.size() == 4;
  // The reference parameters of a corner node.
  const auto ref = [&](hxint n, double w[3]) {
    w[0] = w[1] = w[2] = 0.0;
    for (std::size_t k = 0; k < c.size(); ++k) {
      if (c[k] != n) continue;
      if (quad) {
        static constexpr double st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        w[0] = st[k][0], w[1] = st[k][1];
      } else {
        // Corners 0, 1, 2 carry w[1], w[2], w[0], the order edgetrialpts reads back. The midpoint
        // of the edge from corner 0 to corner 1 thus gets w = (0, 0.5, 0.5).
        w[k == 2 ? 0 : (k == 0 ? 1 : 2)] = 1.0;
      }
      return;
    }
  };
  double wa[3], wb[3];
  ref(r->na, wa);
  ref(r->nb, wb);
  for (int q = 0; q < 3; ++q) r->w[q] = (1.0 - r->t) * wa[q] + r->t * wb[q];
  if (quad) r->w[2] = 0.5;
  return r;
}

double qmlineparm(double x1, double y1, double x2, double y2, double px, double py) {
  // The line (0,0) -> (4,0) with the point (1,3) gives 4 / 16 = 0.25.
  const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
  return l2 > 0.0 ? (dx * (px - x1) + dy * (py - y1)) / l2 : 100.0;
}

void edgeslide(Vec3& p, Vec3 a, Vec3 b, double tol) {
  const double l = norm(b - a), da = norm(p - a), db = norm(p - b);
  // Taking short edges first also keeps l = 0 out of the division below.
  if (l <= 2.0 * tol) {
    p = 0.5 * (a + b);
  } else if (da < tol || db < tol) {
    const Vec3 u = (tol / l) * (b - a);
    p = da < tol ? a + u : b - u;
  }
}

void bndtrialpts(const Qmpsurf& s, Vec3 p, double d, Vec3& a, Vec3& b) {
  a = b = p;
  if (d <= 0.0) return;
  const auto q = bndclosest(s, p);
  if (!q) return;
  double length = 0.0;
  for (hxint i = 0; i < s.nbnd; ++i) length += norm(s.pos((i + 1) % s.nbnd) - s.pos(i));
  if (!(length > 0.0)) return;
  // A walk longer than the loop goes round it again: its remainder.
  if (d > length) d = std::fmod(d, length);
  // Walks node by node from the foot, summing lengths until the next piece reaches d, then
  // interpolates in that piece. On a unit square with the foot at mid-edge and d = 0.75, it passes
  // the corner at 0.5 and stops 0.25 along the next edge. Pieces of no length are passed over,
  // since they would divide by zero.
  const auto walk = [&](hxint node, hxint step) {
    Vec3 from = q->p;
    double acc = 0.0;
    for (hxint k = 0; k <= s.nbnd + 1; ++k) {
      const Vec3 to = s.pos(node);
      const double len = norm(to - from);
      if (acc + len >= d && len > 0.0) return from + ((d - acc) / len) * (to - from);
      acc += len;
      from = to;
      node = (node + step + s.nbnd) % s.nbnd;
    }
    return from;
  };
  a = walk(q->na, -1);
  b = walk(q->nb, 1);
}

void edgetrialpts(const Qmpsurf& s, Vec3 p, double tol, double frac, Vec3& a, Vec3& b) {
  const Qmfoot f = qmevalsrf(s, p, tol);
  a = b = p;
  if (f.elem < 0) return;
  const auto c = s.corners(f.elem);
  hxint first = 0, second = 0;
  Vec3 a0;
  const auto mix = [&](hxint m, double wm, hxint n, double wn) {
    const double sum = wm + wn;
    return sum > 0.0 ? (1.0 / sum) * (wm * s.pos(m) + wn * s.pos(n)) : 0.5 * (s.pos(m) + s.pos(n));
  };
  if (c.size() == 3) {
    const double w1 = f.w[0], w2 = f.w[1], w3 = f.w[2];
    // The smallest weight belongs to the corner opposite the nearest edge: w1 is corner 2's, so it
    // selects edge 0-1. Ties fall to the last branch.
    if (w1 < w2 && w1 < w3) {
      first = c[0], second = c[1], a0 = mix(c[0], w2, c[1], w3);
    } else if (w2 < w1 && w2 < w3) {
      first = c[1], second = c[2], a0 = mix(c[1], w3, c[2], w1);
    } else {
      first = c[2], second = c[0], a0 = mix(c[2], w1, c[0], w2);
    }
  } else {
    const double u = f.w[0], v = f.w[1];
    // The parameter farther from 0.5 decides the side. With u = 0.9, v = 0.4 the edge is corner 1
    // to corner 2, and a0 lies 0.4 along it.
    if (std::fabs(v - 0.5) < std::fabs(u - 0.5)) {
      first = u < 0.5 ? c[0] : c[1], second = u < 0.5 ? c[3] : c[2];
      a0 = (1.0 - v) * s.pos(first) + v * s.pos(second);
    } else {
      first = v < 0.5 ? c[0] : c[3], second = v < 0.5 ? c[1] : c[2];
      a0 = (1.0 - u) * s.pos(first) + u * s.pos(second);
    }
  }
  a = a0;
  psurfnudge(s, f.elem, a, frac);
  const hxint e2 = qmfindpair(s, f.elem, first, second);
  if (e2 < 0) {
    b = a;
    return;
  }
  // The second point starts again from the edge point a0, not from a, which has already been
  // pushed into the first element.
  b = a0;
  psurfnudge(s, e2, b, frac);
}

}  // namespace hx
