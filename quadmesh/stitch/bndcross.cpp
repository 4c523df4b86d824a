// The boundary tests of the cut: see bndcross.h.
#include "quadmesh/stitch/bndcross.h"

#include <algorithm>
#include <cmath>

#include "core/vecops.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/psurf/qmtopo.h"

namespace hx {

namespace {

// x divided by y, or x itself when y is not positive.
double ratio(double x, double y) { return y > 0.0 ? x / y : x; }

// The nearest point of the segment a-b to p: its distance, t the unclamped
// parameter (0.5 for a segment of no length).
double segnearest(Vec3 a, Vec3 b, Vec3 p, double& t) {
  const Vec3 u = b - a;
  const double l = norm(u);
  Vec3 r = a;
  if (l > 0.0) {
    double sv = dot(p - a, u) / l;
    // t is set before the clamp, so a point beyond an end shows as below 0 or above 1, which
    // bndshortcut uses to turn such nodes away.
    t = sv / l;
    sv = std::clamp(sv, 0.0, l);
    r = a + (sv / l) * u;
  } else {
    t = 0.5;
  }
  return norm(r - p);
}

}  // namespace

// Meant for segments already found nearly parallel: it works from the places s0 and s1 of b's ends
// along a. -1 means a has no length.
double qmsegdist(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
  const Vec3 d = a1 - a0;
  if (!(norm2(d) > 0.0)) return -1.0;
  const double l = norm(d);
  const Vec3 u = (1.0 / l) * d;
  const double s0 = dot(b0 - a0, u), s1 = dot(b1 - a0, u);
  if (s0 > l && s1 > l) return norm(a1 - (s1 > s0 ? b0 : b1));
  if (s0 < 0.0 && s1 < 0.0) return norm(a0 - (s0 > s1 ? b0 : b1));
  // The offset of b0 from the line of a stands for the whole overlap, which holds only while the
  // two are parallel.
  return norm(a0 + s0 * u - b0);
}

// Tries the path p0-p1 against each edge of the boundary loop and keeps the hit with the smallest
// parameter along the path. On entry na and nb name an edge to leave out; on a hit they become the
// edge struck, and x and elem are set. Without a hit all four stay as they were.
bool bndsegcross(const Qmpsurf& s, Vec3& x, hxint& elem, hxint& na, Vec3 p0, Vec3 p1, double tol, double f, hxint& nb) {
  const hxint n = s.nbnd;
  const double eps = qmset.qmparslack;
  const Vec3 D = p1 - p0;
  const double ld = norm2(D) > 0.0 ? norm(D) : 0.0;
  double best = 2.0;
  bool found = false;
  hxint bi = -1, bj = -1;
  Vec3 bx{};
  const hxint a = na, b = nb;
  const auto accept = [&](double v, hxint i, hxint j, Vec3 pt) {
    best = v, bi = i, bj = j, bx = pt, found = true;
  };
  for (hxint i = 0; i < n; ++i) {
    const hxint j = (i + 1) % n;
    if ((i == a && j == b) || (i == b && j == a)) continue;
    const Vec3 Xi = s.pos(i), Xj = s.pos(j);
    const Vec3 E = Xj - Xi, Ep = s.pos((i - 1 + n) % n) - Xi, En = s.pos((j + 1) % n) - Xj;
    const double le = norm(E);
    if (le == 0.0 || ld == 0.0) continue;
    const double c = dot(E, D) / (le * ld);
    double tq = 100.0, te = 100.0;
    // A cosine of 0.9995 is about 1.8 degrees. Below that angle the crossing parameters are too
    // unsteady to use, so distances decide instead.
    bool parallel = std::fabs(c) >= 0.9995;
    if (!parallel) parallel = lineline(p0.x, p0.y, p0.z, D.x, D.y, D.z, Xi.x, Xi.y, Xi.z, E.x, E.y, E.z, tq, te) != 0;
    const double lep = norm(Ep), len = norm(En);
    if (parallel) {
      if (qmsegdist(p0, p1, Xi, Xj) > tol) continue;
      const double h = dot(Xi - p0, D) / ld;
      if (h >= 0.0 && h <= ld) {
        const Vec3 F = p0 + (h / ld) * D;
        if (norm(Xi - F) > 0.2 * le) continue;
        const Vec3 N = qmnetproj(s, Xi);
        const Vec3 g = Xi - F;
        // Only the part of the gap across N is held to tol, since a chord may stand off a curved
        // surface along its normal.
        if (norm(g - dot(g, N) * N) > tol) continue;
        if (!(dot(p1 - Xi, E) / le > le)) continue;
        // The next edge must turn off the path to the negative side about N. With D = (1,0,0) and
        // N = (0,0,1), an edge heading (0,-1,0) gives 1 and passes; one heading (0,1,0) gives -1.
        if (!(ratio(dot(cross(En, D), N), ld * len) > 0.01)) continue;
      } else if (h < 0.0) {
        const double h2 = dot(p0 - Xi, E) / le;
        if (h2 > le) continue;
        const Vec3 F = Xi + (h2 / le) * E;
        if (norm(F - p0) > 0.2 * le) continue;
        const Vec3 N = qmnetproj(s, F);
        const Vec3 g = F - p0;
        if (norm(g - dot(g, N) * N) > tol) continue;
        // A negative product puts the edges before and after this one on opposite sides of the
        // path, so the boundary passes through it and does not just touch it.
        const double k = ratio(dot(cross(D, En), cross(D, Ep)), ld * ld * len * lep);
        if (!(k < -1e-7)) continue;
      } else {
        continue;
      }
      // A parallel run is entered at the edge's far node, where the path and the boundary part.
      const double q = dot(Xj - p0, D) / (ld * ld);
      if (q < best) accept(q, i, j, Xj);
      continue;
    }
    if (std::fabs(tq - 1.0) < eps && te > -eps && te < 1.0 + eps) continue;
    if (!(tq > 0.0 && tq < 1.0 && te > -eps && te < 1.0 + eps)) continue;
    const Vec3 Xe = Xi + te * E;
    const Vec3 N = qmnetproj(s, Xe);
    const Vec3 G = p0 + tq * D - Xe;
    const double lg = norm(G);
    if (lg > 0.2 * le) continue;
    if (norm(G - dot(G, N) * N) > tol) continue;
    // These three products tell a crossing at a node from a touch. Ep points back from Xi, so
    // passing through there gives a negative value; En points on from Xj, so there it is positive.
    // With D = (1,0,0) and E = (0,1,0), En = (0,1,0) gives cne = 1, and En = (0,-1,0) gives -1.
    const double cde = ratio(dot(cross(D, E), cross(D, Ep)), ld * ld * lep * le);
    const double cne = ratio(dot(cross(D, En), cross(D, E)), ld * ld * len * le);
    const double cpe = ratio(dot(cross(D, Ep), cross(D, E)), ld * ld * lep * le);
    // A hit at a node in mid path is moved f * tol into the edge, or to its middle when the edge
    // is too short for that. With f * tol = 1, an edge of 10 is struck 1 from the node, an edge of
    // 1.5 at 0.75.
    const Vec3 along = le > 2.0 * f * tol ? Xi + (f * tol / le) * E : 0.5 * (Xi + Xj);
    const Vec3 back = le > 2.0 * f * tol ? Xj - (f * tol / le) * E : 0.5 * (Xi + Xj);
    if (std::fabs(tq) <= eps && std::fabs(te) <= eps) {
      if (tq < best && cde < -1e-7) accept(tq, i, j, Xi);
    } else if (std::fabs(tq) <= eps && std::fabs(te - 1.0) <= eps) {
      if (tq < best && cne > 1e-7) accept(tq, i, j, Xj);
    } else {
      if (std::fabs(tq - 1.0) <= eps && (std::fabs(te) <= eps || std::fabs(te - 1.0) <= eps)) continue;
      // The nodes of the edge left out belong to its neighbours too, and a hit there would find
      // the start again.
      if ((i == a || i == b) && te < eps) continue;
      if ((j == a || j == b) && te > 1.0 - eps) continue;
      if (std::fabs(tq) <= eps) {
        // A path starting on the edge counts only when it heads to the side of E x N: for E =
        // (1,0,0) and N = (0,0,1), D = (0,-1,0) passes and (0,1,0) does not.
        const double m = ratio(dot(D, cross(E, N)), ld * le);
        if (tq < best && m > 1e-7) accept(tq, i, j, Xe);
      } else if (std::fabs(tq - 1.0) > eps) {
        if (std::fabs(te) <= eps) {
          if (tq < best && cpe < -1e-7) accept(tq, i, j, along);
        } else if (std::fabs(te - 1.0) <= eps) {
          if (tq < best && cne > 1e-7) accept(tq, i, j, back);
        } else if (tq > eps && tq < 1.0 - eps && te >= 0.0 && te <= 1.0) {
          if (tq < best && lg < 0.1 * s.hedge) accept(tq, i, j, Xe);
        }
      }
    }
  }
  if (!found) return false;
  x = bx, na = bi, nb = bj;
  elem = qmfindpair(s, -1, bi, bj);
  return true;
}

// Tells whether the way from r, a point on edge na-nb of element e, towards the point d leads into
// the element. An edge that e does not have gives false.
bool bndentering(const Qmpsurf& s, hxint e, hxint na, hxint nb, Vec3 r, Vec3 d, Vec3 n) {
  if (e < 0 || e >= s.nelem()) return false;
  const auto c = s.corners(e);
  const hxint m = static_cast<hxint>(c.size());
  hxint k = -1;
  for (hxint q = 0; q < m; ++q) {
    const hxint p0 = c[static_cast<std::size_t>(q)], p1 = c[static_cast<std::size_t>((q + 1) % m)];
    if ((p0 == na && p1 == nb) || (p0 == nb && p1 == na)) k = q;
  }
  if (k < 0) return false;
  // The corners are counted from the edge on, so c0-c1 is the edge and c2, c3 lie across it; a
  // triangle has its apex as both.
  const auto cn = [&](hxint q) { return c[static_cast<std::size_t>((k + q) % m)]; };
  const hxint c0 = cn(0), c1 = cn(1), c2 = cn(2), c3 = m == 4 ? cn(3) : c2;
  const Vec3 x0 = s.pos(c0), x1 = s.pos(c1);
  const double l2 = norm2(x1 - x0);
  const double t = l2 > 0.0 ? dot(r - x0, x1 - x0) / l2 : 0.5;
  // The loop neighbour of boundary node v other than w.
  const auto other = [&](hxint v, hxint w) {
    const hxint nxt = (v + 1) % s.nbnd, prv = (v - 1 + s.nbnd) % s.nbnd;
    return nxt == w ? prv : nxt;
  };
  if ((t <= 0.001 || t >= 0.999) && s.nbnd > 0 && c0 < s.nbnd && c1 < s.nbnd) {
    // At a corner the two boundary edges meeting there decide: inside the
    // angle turning positively about n from B to A.
    Vec3 A, B, R;
    if (t <= 0.001) {
      A = unit(s.pos(other(c0, c1)) - x0), B = unit(x1 - x0), R = unit(d - x0);
    } else {
      A = unit(x0 - x1), B = unit(s.pos(other(c1, c0)) - x1), R = unit(d - x1);
    }
    if (std::fabs(dot(R, A)) >= 0.9995 || std::fabs(dot(R, B)) >= 0.9995) return false;
    const double sigma = dot(cross(B, A), n), alpha = dot(cross(B, R), n), beta = dot(cross(R, A), n);
    // For a corner under 180 degrees the heading must pass both tests; for a wider one, failing
    // both puts it outside. With n = (0,0,1), B = (1,0,0) and A = (0,-1,0), R = (-0.6,0.8,0)
    // enters and (0.6,-0.8,0) does not.
    if (sigma >= 0.0) return alpha > 0.0 && beta > 0.0;
    return !(alpha <= 0.0 && beta <= 0.0);
  }
  Vec3 W;
  if (m == 3) {
    const Vec3 U = x1 - x0;
    if (!(norm2(U) > 0.0)) return false;
    const Vec3 u = unit(U), F = s.pos(c2) - x1;
    W = F - dot(u, F) * u;
  } else {
    // The inward direction blends the two side edges by the place on the edge: t = 0.25 takes
    // three quarters of the side at c0.
    W = (1.0 - t) * unit(s.pos(c3) - x0) + t * unit(s.pos(c2) - x1);
  }
  W = unit(W);
  const Vec3 R = unit(d - r);
  const double mm = dot(R, W);
  if (mm > 0.05) return true;
  // A heading almost along the edge still enters if, going forward, it meets the line of either
  // side edge on the element's side.
  if (std::fabs(mm) <= 0.05) {
    const Vec3 D = d - r;
    double t1 = 0.0, t2 = 0.0;
    const Vec3 e1 = s.pos(c2) - x1, e3 = s.pos(c3) - x0;
    if (lineline(r.x, r.y, r.z, D.x, D.y, D.z, x1.x, x1.y, x1.z, e1.x, e1.y, e1.z, t1, t2) == 0 && t1 >= 0.0 &&
        t2 >= 0.0)
      return true;
    if (lineline(r.x, r.y, r.z, D.x, D.y, D.z, x0.x, x0.y, x0.z, e3.x, e3.y, e3.z, t1, t2) == 0 && t1 >= 0.0 &&
        t2 >= 0.0)
      return true;
  }
  return false;
}

// The shortest side of the one or two elements at the point, compared as squares with one root at
// the end; s.hedge when elem names no element.
double cutptsize(const Qmpsurf& s, const Cutpt& c) {
  if (c.elem < 0 || c.elem >= s.nelem()) return s.hedge;
  double best = 1e20;
  for (const hxint e : {c.elem, c.elem2}) {
    if (e < 0 || e >= s.nelem()) continue;
    const auto k = s.corners(e);
    for (std::size_t q = 0; q < k.size(); ++q) best = std::min(best, norm2(s.pos(k[(q + 1) % k.size()]) - s.pos(k[q])));
  }
  return std::sqrt(best);
}

// Gives null when both points lie on one edge or the boundary follows the chord between them;
// otherwise a new point from the arena, halfway along the chord.
Cutpt* bndshortcut(const Qmpsurf& s, Cutarena& arena, const Cutpt& a, const Cutpt& b, double tol) {
  const hxint n = s.nbnd;
  if ((a.na == b.na && a.nb == b.nb) || (a.na == b.nb && a.nb == b.na) || n < 1) return nullptr;
  const double r = 2.0 * tol;
  const auto ends = [&](const Cutpt& c, hxint& st, hxint& en) {
    // Puts the pair in loop order, also over the wrap: with n = 10, nodes 0 and 9 give st = 9 and
    // en = 0.
    if ((c.na + 1) % n == c.nb) {
      st = c.na, en = c.nb;
    } else if ((c.nb + 1) % n == c.na) {
      st = c.nb, en = c.na;
    } else {
      st = c.na, en = c.nb;
    }
  };
  hxint s1 = 0, e1 = 0, s2 = 0, e2 = 0;
  ends(a, s1, e1);
  ends(b, s2, e2);
  const auto close = [&](hxint k, double& t) {
    if (k < 0 || k >= n) return false;
    const double d = segnearest(a.p, b.p, s.pos(k), t);
    return d <= r && t >= 0.0 && t <= 1.0;
  };
  // A walk from node k by step until a node is not close; true when it
  // reaches stop after a close node: the boundary follows the chord.
  const auto walk = [&](hxint k, hxint step, hxint stop, double& tpar, bool record) {
    // The count limits the walk to little more than one round of the loop.
    for (hxint q = 0; q <= n; ++q) {
      double t = 0.0;
      const bool c = close(k, t);
      if (c && record) tpar = t;
      k = (k + step + n) % n;
      if (c && k == stop) return true;
      if (!c) return false;
    }
    return false;
  };
  double t1 = 0.0, t2 = 1.0;
  if (walk(e1, 1, e2, t1, true)) return nullptr;
  // The walk the other way is made only if the first met no close node, that is while t1 still has
  // its starting value.
  if (t1 == 0.0 && walk(s1, -1, s2, t1, true)) return nullptr;
  if (walk(e2, 1, e1, t2, true)) return nullptr;
  if (t2 == 1.0 && walk(s2, -1, s1, t2, true)) return nullptr;
  // The middle of the stretch the boundary does not follow: close nodes up to 0.3 from a and down
  // to 0.9 from b give 0.6.
  const double tm = 0.5 * (t1 + t2);
  const Qmfoot f = qmevalsrf(s, a.p + tm * (b.p - a.p), r);
  Cutpt* c = arena.newpt();
  c->p = 0.5 * (a.p + b.p);
  c->na = c->nb = c->ipt = c->elem2 = -1;
  if (f.status == 0 && f.elem >= 0) {
    c->kind = cutkind::inside, c->elem = f.elem;
  } else {
    c->kind = cutkind::off, c->elem = -1;
  }
  return c;
}

}  // namespace hx
