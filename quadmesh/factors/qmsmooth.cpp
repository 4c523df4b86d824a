// The smoothing of the joined quad mesh: see qmsmooth.h.
#include "quadmesh/factors/qmsmooth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/parchunks.h"
#include "geometry/facets/polytri.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/factors/qmsettle.h"
#include "quadmesh/qmframe.h"
#include "quadmesh/qmwork.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

double cross2(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// A node's ring in counter-clockwise order about the mesh's own sense:
// entry k the neighbour that quad k leaves the node towards, quad k
// closing on entry k + 1, opp[k] its far corner. False when the quads do
// not close round the node, or when there are more than the ring may hold.
bool buildring(const Qmjoined& m, hxint x, const hxint* inc, hxint ninc, std::vector<hxint>& ring,
               std::vector<hxint>& opp) {
  ring.clear(), opp.clear();
  if (ninc < 1 || ninc > qmringmax) return false;
  std::array<hxint, qmringmax> nxt{}, prv{}, far{};
  std::array<char, qmringmax> used{};
  for (hxint k = 0; k < ninc; ++k) {
    const auto& q = m.quads[at(inc[k])];
    int j = 0;
    while (j < 4 && q[at(j)] != x) ++j;
    if (j == 4) return false;
    nxt[at(k)] = q[at((j + 1) % 4)], far[at(k)] = q[at((j + 2) % 4)], prv[at(k)] = q[at((j + 3) % 4)];
  }
  hxint cur = 0;
  used[0] = 1;
  for (hxint step = 0; step < ninc; ++step) {
    ring.push_back(nxt[at(cur)]), opp.push_back(far[at(cur)]);
    hxint next = -1;
    for (hxint k = 0; k < ninc && next < 0; ++k)
      if (nxt[at(k)] == prv[at(cur)] && (used[at(k)] == 0 || (k == 0 && step == ninc - 1))) next = k;
    if (next < 0) return false;
    if (next == 0) return step == ninc - 1;
    used[at(next)] = 1;
    cur = next;
  }
  return false;
}

// The quad (X, a, o, b) folded about n: a corner whose two edges turn
// against the normal beyond rounding (its sine below -straightsine), or
// an edge of no length. A corner straight but for rounding is not folded:
// the sign of its rounding is the sign of nothing, and would differ as the
// plane the quad lies in is turned.
constexpr double straightsine = 1e-12;
bool badquad(Vec3 X, Vec3 a, Vec3 o, Vec3 b, Vec3 n) {
  const Vec3 c[4] = {X, a, o, b};
  const double nl = std::sqrt(norm2(n));
  for (int k = 0; k < 4; ++k) {
    const Vec3& p = c[k];
    const Vec3 e = c[(k + 1) % 4] - p, f = c[(k + 3) % 4] - p;
    const double l = std::sqrt(norm2(e) * norm2(f)) * nl;
    if (!(l > 0.0) || dot(cross(e, f), n) < -straightsine * l) return true;
  }
  return false;
}

// The line search widens its bracket by steps that do not depend on the
// values found, so it evaluates four at once, in two SSE2 registers of two
// (two independent chains keep the divider busy; one register of four is
// slower without AVX): the same operations in the same order as the shape
// measure's value alone, so that no result changes.
using Lanes = double __attribute__((vector_size(2 * sizeof(double))));
constexpr int linelanes = qmlinelanes;

}  // namespace

void qmshapevalues(const std::vector<double>& u, const std::vector<double>& v, double a, double b, double da,
                   double db, const double* s, double* f, bool* ok) {
  const std::size_t n = u.size();
  const Lanes st0 = {s[0], s[1]}, st1 = {s[2], s[3]};
  const Lanes ya0 = a + st0 * da, yb0 = b + st0 * db, ya1 = a + st1 * da, yb1 = b + st1 * db;
  Lanes ax0 = u[0] - ya0, ay0 = v[0] - yb0, ax1 = u[0] - ya1, ay1 = v[0] - yb1;
  Lanes vv0 = ax0 * ax0 + ay0 * ay0, vv1 = ax1 * ax1 + ay1 * ay1, sum0 = {0.0, 0.0}, sum1 = {0.0, 0.0};
  auto bad0 = vv0 < 0.0, bad1 = vv1 < 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = i + 1 < n ? i + 1 : 0;
    const Lanes bx0 = u[j] - ya0, by0 = v[j] - yb0, bx1 = u[j] - ya1, by1 = v[j] - yb1;
    const Lanes ww0 = bx0 * bx0 + by0 * by0, A0 = ax0 * bx0 + ay0 * by0;
    const Lanes ww1 = bx1 * bx1 + by1 * by1, A1 = ax1 * bx1 + ay1 * by1;
    const Lanes B0 = vv0 * ww0 - A0 * A0, S0 = vv0 + ww0, B1 = vv1 * ww1 - A1 * A1, S1 = vv1 + ww1;
    bad0 |= (B0 <= 0.0) | (B0 <= 1e-10 * S0 * S0);
    bad1 |= (B1 <= 0.0) | (B1 <= 1e-10 * S1 * S1);
    sum0 += S0 * S0 / B0 - 2.0;
    sum1 += S1 * S1 / B1 - 2.0;
    ax0 = bx0, ay0 = by0, vv0 = ww0, ax1 = bx1, ay1 = by1, vv1 = ww1;
  }
  for (int k = 0; k < 2; ++k) f[k] = 0.5 * sum0[k], ok[k] = bad0[k] == 0;
  for (int k = 0; k < 2; ++k) f[k + 2] = 0.5 * sum1[k], ok[k + 2] = bad1[k] == 0;
}

namespace {

// The folded quads of m, as qmfoldedquad tells them, in order: the first
// alone when first.
std::vector<hxint> foldscan(const Qmjoined& m, const std::vector<Vec3>& normals, bool first) {
  // The sine of corner k about its node's normal.
  const auto corner = [&](const std::array<hxint, 4>& q, int k) {
    const Vec3& p = m.p[at(q[at(k)])];
    const Vec3 a = m.p[at(q[at((k + 1) % 4)])] - p, b = m.p[at(q[at((k + 3) % 4)])] - p;
    const double l = std::sqrt(norm2(a) * norm2(b));
    return l > 0.0 ? dot(cross(a, b), normals[at(q[at(k)])]) / l : 0.0;
  };
  const double s = qmmeshsense(m, normals);
  std::vector<hxint> folded;
  for (std::size_t i = 0; i < m.quads.size(); ++i)
    for (int k = 0; k < 4; ++k)
      if (s * corner(m.quads[i], k) < -1e-8) {
        folded.push_back(static_cast<hxint>(i));
        if (first) return folded;
        break;
      }
  return folded;
}

// How near the mesh is to sound: the quads with a corner whose sine about
// its node's normal (turned the mesh's way) is below that of half a
// degree, folded, straight or all but shut, and the least such sine of
// any corner.
struct Shape {
  hxint unsound = 0;
  double worst = 1.0;
  bool better(const Shape& o) const { return unsound < o.unsound || (unsound == o.unsound && worst > o.worst + 1e-3); }
};

constexpr double shutsine = 0.008901061644095576;

Shape shapeof(const Qmjoined& m) {
  const double s = qmmeshsense(m, m.n);
  Shape h;
  for (const auto& q : m.quads) {
    double least = 1.0;
    for (int k = 0; k < 4; ++k) {
      const Vec3& p = m.p[at(q[at(k)])];
      const Vec3 a = m.p[at(q[at((k + 1) % 4)])] - p, b = m.p[at(q[at((k + 3) % 4)])] - p;
      const Vec3& n = m.n[at(q[at(k)])];
      const double l = std::sqrt(norm2(a) * norm2(b) * norm2(n));
      least = std::min(least, l > 0.0 ? s * dot(cross(a, b), n) / l : -1.0);
    }
    if (least < shutsine) ++h.unsound;
    h.worst = std::min(h.worst, least);
  }
  return h;
}

}  // namespace

double qmmeshsense(const Qmjoined& m, const std::vector<Vec3>& normals) {
  double sense = 0.0;
  for (const auto& q : m.quads) {
    const Vec3 c = 0.25 * (normals[at(q[0])] + normals[at(q[1])] + normals[at(q[2])] + normals[at(q[3])]);
    sense += dot(cross(m.p[at(q[2])] - m.p[at(q[0])], m.p[at(q[3])] - m.p[at(q[1])]), c);
  }
  return sense < 0.0 ? -1.0 : 1.0;
}

hxint qmfoldedquad(const Qmjoined& m, const std::vector<Vec3>& normals) {
  const std::vector<hxint> q = foldscan(m, normals, true);
  return q.empty() ? -1 : q[0];
}

std::vector<hxint> qmfoldedquads(const Qmjoined& m, const std::vector<Vec3>& normals) {
  return foldscan(m, normals, false);
}

void qmsmoothland(hxint surface, Vec3 target, Vec3& q, Vec3& normal) {
  q = target;
  if (surface < 1) return;
  Vec3 nq{};
  qmsrfprojnorm(target, surface, q, nq);
  if (norm2(nq) > 0.0)
    normal = nq;
  else
    q = target;
}

void qmtangentframe(const std::vector<Vec3>& ring, Vec3 X, Vec3 n, Vec3& t1, Vec3& t2, std::vector<double>& u,
                    std::vector<double>& v) {
  const Vec3 e = qmtanaxis(n);
  t1 = e - dot(e, n) * n;
  const double l = std::sqrt(norm2(t1));
  if (l > 0.0) t1 = (1.0 / l) * t1;
  t2 = cross(n, t1);
  if (dot(cross(t2, t1), n) > 0.0) t2 = -1.0 * t2;
  u.resize(ring.size()), v.resize(ring.size());
  for (std::size_t k = 0; k < ring.size(); ++k) {
    u[k] = dot(ring[k] - X, t1);
    v[k] = dot(ring[k] - X, t2);
  }
}

namespace {

// The sums of the shape measure and, with Slope, of its gradient over the
// ring's edges; false at a degenerate triangle. The value alone is what
// the line search asks for, nearly every call: it takes one division an
// edge where the gradient takes three.
template <bool Slope>
bool shapesums(const std::vector<double>& u, const std::vector<double>& v, double a, double b, double& f,
               double& fa, double& fb) {
  const std::size_t n = u.size();
  f = fa = fb = 0.0;
  if (n == 0) return true;
  double ax = u[0] - a, ay = v[0] - b, vv = ax * ax + ay * ay;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = i + 1 < n ? i + 1 : 0;
    const double bx = u[j] - a, by = v[j] - b;
    const double ww = bx * bx + by * by, A = ax * bx + ay * by;
    const double B = vv * ww - A * A, S = vv + ww;
    if (B <= 0.0 || B <= 1e-10 * S * S) return false;
    f += S * S / B - 2.0;
    if constexpr (Slope) {
      // d/dY of S^2 / B, with Y the candidate point: the edge vectors move
      // against it.
      const double dBx = -2.0 * ax * ww - 2.0 * bx * vv + 2.0 * A * (ax + bx);
      const double dBy = -2.0 * ay * ww - 2.0 * by * vv + 2.0 * A * (ay + by);
      const double dSx = -2.0 * (ax + bx), dSy = -2.0 * (ay + by);
      fa += 2.0 * S * dSx / B - S * S * dBx / (B * B);
      fb += 2.0 * S * dSy / B - S * S * dBy / (B * B);
    }
    ax = bx, ay = by, vv = ww;
  }
  return true;
}

}  // namespace

hxint qmshapeobj(int mode, const std::vector<double>& u, const std::vector<double>& v, double a, double b,
                 double& value, double& ga, double& gb) {
  double f = 0.0, fa = 0.0, fb = 0.0;
  ++((mode & 2) != 0 ? qmcount().shapegrad : qmcount().shapevalue);
  const bool sound = (mode & 2) != 0 ? shapesums<true>(u, v, a, b, f, fa, fb) : shapesums<false>(u, v, a, b, f, fa, fb);
  if (!sound) return 0;
  if ((mode & 1) != 0) value = 0.5 * f;
  if ((mode & 2) != 0) ga = 0.5 * fa, gb = 0.5 * fb;
  return 1;
}

namespace {

// How a line search left the point: where it was (its gradient as given),
// moved with the measure failing there (the gradient stale), or moved with
// the value and gradient there computed.
enum class Lineend { kept, stale, fresh };

// The line search of qmlinesearch from a point whose value f0 is known (as
// the shape measure gives it, in any mode: the value is summed alike); the
// value at the end in fend when the end is fresh. Its first step moves
// the point a hundred-thousandth of the region's width in its frame.
hxint searchline(double& a, double& b, const std::vector<double>& u, const std::vector<double>& v, double da,
                 double db, double& ga, double& gb, double f0, double& fend, Lineend& end) {
  double dummy = 0.0;
  end = Lineend::kept;
  ++qmcount().linesearches;
  const double sigma = ga * da + gb * db;
  const double gn = std::sqrt(ga * ga + gb * gb), unit = qmframewidth();
  double step = gn > 0.0 ? 1e-5 * unit / gn : 1e-11 * unit;
  const auto eval = [&](double s, double& f) { return qmshapeobj(1, u, v, a + s * da, b + s * db, f, dummy, dummy); };
  double fb = f0, sb = 0.0, fh = 0.0;
  bool bracketed = false;
  // The values past the step that closes the bracket are not looked at.
  for (int it = 0; it < 75 && !bracketed; it += linelanes) {
    double s[linelanes], fs[linelanes];
    bool ok[linelanes];
    double next = step;
    for (int k = 0; k < linelanes; ++k) next *= 1.272, s[k] = next;
    qmshapevalues(u, v, a, b, da, db, s, fs, ok);
    qmcount().shapelanes += linelanes;
    for (int k = 0; k < linelanes && it + k < 75; ++k) {
      ++qmcount().shapelooked;
      step = s[k];
      if (!ok[k]) return 0;
      const double f = fs[k];
      if (f < fb) fb = f, sb = step;
      if (!(f < fb + 0.005 * f0)) {
        fh = f;
        bracketed = true;
        break;
      }
    }
  }
  if (!bracketed) return 0;
  double sh = step;
  if (fb == f0) {
    double s = sh;
    bool found = false;
    for (int it = 0; it < 10 && !found; ++it) {
      s *= 0.5;
      double f = 0.0;
      if (eval(s, f) == 0) return 0;
      if (f < f0) sb = s, fb = f, found = true;
    }
    if (!found) return 0;
  }
  // Parabolic refinement inside the bracket (sl, sb, sh).
  double sl = 0.0, fl = f0;
  for (int it = 0; it < 20 && sh - sl > 5e-4 * sh; ++it) {
    const double p = (sb - sl) * (fb - fh), q = (sb - sh) * (fb - fl);
    const double num = (sb - sl) * p - (sb - sh) * q, den = p - q;
    if (std::fabs(den) <= 1e-20 * std::fabs(num)) break;
    const double s = sb - 0.5 * num / den;
    if (!(sl < s && s < sh)) break;
    double f = 0.0;
    if (eval(s, f) == 0) break;
    if (f < fb) {
      if (s < sb)
        sh = sb, fh = fb;
      else
        sl = sb, fl = fb;
      sb = s, fb = f;
    } else if (s < sb) {
      sl = s, fl = f;
    } else {
      sh = s, fh = f;
    }
  }
  a += sb * da, b += sb * db;
  end = Lineend::stale;
  if (qmshapeobj(3, u, v, a, b, fend, ga, gb) == 0) return 0;
  end = Lineend::fresh;
  if (fb > f0 + 0.001 * sb * sigma) return 0;
  return std::fabs(ga * da + gb * db) <= 0.9 * std::fabs(sigma) ? 1 : 0;
}

}  // namespace

hxint qmlinesearch(double& a, double& b, const std::vector<double>& u, const std::vector<double>& v, double da,
                   double db, double& ga, double& gb) {
  double f0 = 0.0, dummy = 0.0, fend = 0.0;
  if (qmshapeobj(1, u, v, a, b, f0, dummy, dummy) == 0) return 0;
  Lineend end = Lineend::kept;
  return searchline(a, b, u, v, da, db, ga, gb, f0, fend, end);
}

hxint qmkernelpt(double& a, double& b, const std::vector<double>& u, const std::vector<double>& v) {
  const hxint n = static_cast<hxint>(u.size());
  if (n < 3) return 0;
  const auto P = [&](hxint i) { return std::array<double, 2>{u[at(pmod(i, n))], v[at(pmod(i, n))]}; };
  // Its tolerances are lengths (and areas) of the region's frame.
  const double unit = qmframewidth();
  hxint reflex = 0;
  for (hxint i = 0; i < n; ++i) {
    const auto p0 = P(i), p1 = P(i + 1), p2 = P(i + 2);
    if (cross2(p1[0] - p0[0], p1[1] - p0[1], p2[0] - p1[0], p2[1] - p1[1]) < -1e-7 * unit * unit) ++reflex;
  }
  if (reflex == 0) {
    double su = 0.0, sv = 0.0;
    for (hxint i = 0; i < n; ++i) su += u[at(i)], sv += v[at(i)];
    a = su / static_cast<double>(n), b = sv / static_cast<double>(n);
    return 1;
  }
  double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
  for (hxint i = 0; i < n; ++i) {
    lo[0] = std::min(lo[0], u[at(i)]), hi[0] = std::max(hi[0], u[at(i)]);
    lo[1] = std::min(lo[1], v[at(i)]), hi[1] = std::max(hi[1], v[at(i)]);
  }
  // The signed distance of (x, y) from the line of edge i, positive on its
  // left.
  const auto side = [&](hxint i, double x, double y) {
    const auto p0 = P(i), p1 = P(i + 1);
    const double ex = p1[0] - p0[0], ey = p1[1] - p0[1], l = std::sqrt(ex * ex + ey * ey);
    const double c = cross2(ex, ey, x - p0[0], y - p0[1]);
    return l > 0.0 ? c / l : c;
  };
  struct Cand {
    double x, y;
    hxint edge;
  };
  std::vector<Cand> list;
  for (hxint i = 0; i < n; ++i) {
    bool allleft = true;
    for (hxint j = 0; j < n && allleft; ++j)
      if (j != i && pmod(j - i - 1, n) != 0 && side(i, u[at(j)], v[at(j)]) < 0.0) allleft = false;
    if (allleft) continue;
    const auto p0 = P(i), p1 = P(i + 1);
    for (hxint j = 0; j < n; ++j) {
      if (j == i || pmod(j - i, n) == 1 || pmod(i - j, n) == 1) continue;
      const auto q0 = P(j), q1 = P(j + 1);
      Segx x;
      seginter2d(p0[0], p0[1], p1[0], p1[1], q0[0], q0[1], q1[0], q1[1], x);
      if (x.status != 2) continue;
      const bool within = (x.s >= 0.0 && x.s <= 1.0) || (x.t >= 0.0 && x.t <= 1.0);
      const bool inbox = std::fabs(x.xc) + std::fabs(x.yc) <= 1e6 * unit && x.xc >= lo[0] && x.xc <= hi[0] &&
                         x.yc >= lo[1] && x.yc <= hi[1];
      if (within || inbox) list.push_back({x.xc, x.yc, i});
    }
  }
  std::vector<char> outside(at(n), 0), discarded(list.size(), 0);
  for (hxint i = 0; i < n; ++i) {
    for (hxint j = 0; j < n; ++j)
      if (side(i, u[at(j)], v[at(j)]) < -1e-7 * unit) outside[at(j)] = 1;
    for (std::size_t k = 0; k < list.size(); ++k)
      if (list[k].edge != i && side(i, list[k].x, list[k].y) < -1e-7 * unit) discarded[k] = 1;
  }
  double su = 0.0, sv = 0.0;
  hxint count = 0;
  for (hxint j = 0; j < n; ++j)
    if (outside[at(j)] == 0) su += u[at(j)], sv += v[at(j)], ++count;
  for (std::size_t k = 0; k < list.size(); ++k)
    if (discarded[k] == 0) su += list[k].x, sv += list[k].y, ++count;
  if (count == 0) return 0;
  a = su / static_cast<double>(count), b = sv / static_cast<double>(count);
  return 1;
}

namespace {

// A visit's scratch, one for each thread.
struct Visitwork {
  std::vector<Vec3> rp;
  std::vector<double> u, v;
  std::vector<char> bad;
};

// One visit of free node x in a pass: x moved on the surface to its ring's
// best place, its normal with it; the square of the move, 0 when it stays.
// check tells whether the ring's quads are looked at for folds: the first
// sound ring turns it off for the rest of the smoothing.
double visit(hxint surface, Qmjoined& m, const Qmrings& r, hxint x, hxint projswitch, bool& check, Visitwork& w,
             bool fromhere) {
  const std::size_t nr = at(r.start[at(x) + 1] - r.start[at(x)]);
  if (nr < 3) return 0.0;
  const hxint *ring = r.nodes.data() + r.start[at(x)], *opp = r.opps.data() + r.start[at(x)];
  const Vec3 X = m.p[at(x)];
  Vec3 n = m.n[at(x)];
  if (norm2(n) == 0.0) return 0.0;
  Qmwork& c = qmcount();
  ++c.smoothvisits;
  std::vector<Vec3>& rp = w.rp;
  rp.resize(nr);
  Vec3 area{};
  for (std::size_t k = 0; k < nr; ++k) rp[k] = m.p[at(ring[k])];
  for (std::size_t k = 0; k < nr; ++k) area = area + cross(rp[k] - X, rp[(k + 1) % nr] - X);
  // The ring turns counter-clockwise about the normal it is smoothed
  // in, whichever way the surface's normal points.
  if (dot(area, n) < 0.0) n = -1.0 * n;
  hxint nbad = 0;
  w.bad.assign(nr, 0);
  if (check)
    for (std::size_t k = 0; k < nr; ++k)
      if (badquad(X, rp[k], m.p[at(opp[k])], rp[(k + 1) % nr], n)) w.bad[k] = 1, ++nbad;
  Vec3 target = X;
  if (nbad == 0) {
    ++c.smoothoptimised;
    c.ringentries += nr;
    check = false;
    Vec3 t1{}, t2{};
    std::vector<double>&u = w.u, &v = w.v;
    qmtangentframe(rp, X, n, t1, t2, u, v);
    double s = 0.0, t = 0.0, ga = 0.0, gb = 0.0, f = 0.0;
    // Once the mesh is settled each node stands at its ring's minimum: its
    // search starts where it stands, which it leaves only if the measure
    // still falls there, instead of from the kernel, which it would reach
    // again only to the search's tolerance.
    if (!(fromhere && qmshapeobj(3, u, v, 0.0, 0.0, f, ga, gb) != 0)) {
      if (qmkernelpt(s, t, u, v) == 0) return 0.0;
      if (qmshapeobj(3, u, v, s, t, f, ga, gb) == 0) return 0.0;
    }
    double G = ga * ga + gb * gb, da = -ga, db = -gb;
    // The value and gradient at (s, t) are known at every search's
    // start: the one the last search computed at its end, or the one
    // it was given when it left the point where it was.
    Lineend end = Lineend::kept;
    const double unit = qmframewidth();
    for (int it = 0; it < 50 && G * unit * unit > 1e-7; ++it) {
      double fend = 0.0;
      (void)searchline(s, t, u, v, da, db, ga, gb, f, fend, end);
      if (end == Lineend::stale) break;
      if (end == Lineend::fresh) f = fend;
      da = -ga, db = -gb;
      const double Gprev = ga * ga + gb * gb;
      if (searchline(s, t, u, v, da, db, ga, gb, f, fend, end) == 0) break;
      f = fend;
      G = ga * ga + gb * gb;
      const double beta = Gprev > 0.0 ? G / Gprev : 0.0;
      da = beta * da - ga, db = beta * db - gb;
    }
    target = X + s * t1 + t * t2;
  } else {
    ++c.smoothaveraged;
    Vec3 sum{};
    double W = 0.0;
    for (std::size_t k = 0; k < nr; ++k) {
      const int b0 = w.bad[(k + nr - 1) % nr], b1 = w.bad[k];
      if (b0 + b1 == 1) sum = sum + 0.5 * rp[k], W += 0.5;
      if (b0 + b1 == 0) sum = sum + rp[k], W += 1.0;
    }
    if (!(W > 0.0)) return 0.0;
    target = (1.0 / 3.0) * ((2.0 / W) * sum + X);
  }
  Vec3 q{}, normal = m.n[at(x)];
  qmsmoothland(surface, target, q, normal);
  // A move that folds a quad sound before it is not made: the shape
  // measure sees the ring of edge neighbours only, never the opposite
  // corners, and the folds are no longer looked for after the first
  // sound ring.
  for (std::size_t k = 0; k < nr; ++k) {
    ++c.foldchecks;
    const Vec3 &a = rp[k], &o = m.p[at(opp[k])], &b = rp[(k + 1) % nr];
    if (badquad(q, a, o, b, n) && !badquad(X, a, o, b, n)) return 0.0;
  }
  m.p[at(x)] = q;
  if (projswitch == 0) m.n[at(x)] = normal;
  return norm2(q - X);
}

// The free nodes with rings in classes of which no two share a quad, each
// class in node order, the classes one after another: order holds them,
// class c from first[c] to first[c + 1]. A node takes the lowest class
// none of its quads' other nodes has, in node order.
void nodeclasses(const Qmjoined& m, const Qmrings& r, const std::vector<hxint>& start, const std::vector<hxint>& inc,
                 std::vector<hxint>& order, std::vector<hxint>& first) {
  const hxint nn = m.size();
  std::vector<hxint> cls(at(nn), -1), count;
  std::vector<hxint> seen;  // the last node whose quads hold a node of the class
  for (hxint x = 0; x < nn; ++x) {
    if (r.start[at(x) + 1] - r.start[at(x)] < 3) continue;
    for (hxint k = start[at(x)]; k < start[at(x) + 1]; ++k)
      for (const hxint y : m.quads[at(inc[at(k)])])
        if (const hxint c = cls[at(y)]; c >= 0) seen[at(c)] = x;
    hxint c = 0;
    while (c < static_cast<hxint>(seen.size()) && seen[at(c)] == x) ++c;
    if (c == static_cast<hxint>(seen.size())) seen.push_back(-1), count.push_back(0);
    cls[at(x)] = c, ++count[at(c)];
  }
  first.assign(count.size() + 1, 0);
  for (std::size_t c = 0; c < count.size(); ++c) first[c + 1] = first[c] + count[c];
  order.assign(at(first.back()), 0);
  std::vector<hxint> fill(first.begin(), first.end() - 1);
  for (hxint x = 0; x < nn; ++x)
    if (cls[at(x)] >= 0) order[at(fill[at(cls[at(x)])]++)] = x;
}

}  // namespace

void qmsmooth(hxint surface, Qmjoined& m, hxint itmax, double tol, hxint projswitch) {
  const hxint nn = m.size();
  std::vector<hxint> start, inc;
  qmnodequads(m, start, inc);
  if (surface >= 1 && projswitch == 0)
    for (hxint k = 0; k < nn; ++k) {
      Vec3 q{}, normal{};
      qmsrfprojnorm(m.p[at(k)], surface, q, normal);
      if (norm2(normal) > 0.0) m.n[at(k)] = normal;
    }
  // The rings hang on the quads alone, not on the nodes' places: each free
  // node's is built once, none kept where the quads do not close round it.
  Qmrings r;
  r.start.assign(at(nn) + 1, 0);
  hxint moving = 0;
  {
    std::vector<hxint> ring, opp;
    for (hxint x = 0; x < nn; ++x) {
      if (m.fixed[at(x)] == 0 && buildring(m, x, inc.data() + start[at(x)], start[at(x) + 1] - start[at(x)], ring, opp))
        r.nodes.insert(r.nodes.end(), ring.begin(), ring.end()), r.opps.insert(r.opps.end(), opp.begin(), opp.end());
      r.start[at(x) + 1] = static_cast<hxint>(r.nodes.size());
      moving += r.start[at(x) + 1] - r.start[at(x)] >= 3 ? 1 : 0;
    }
  }
  double M = 1.0 + 2.0 * tol;
  bool check = true;
  Visitwork w;
  // A large mesh is settled by Newton's method once its passes have undone
  // the joins' worst kinks: after 16 passes, and while that does not settle
  // it after twice as many as the last try.
  hxint settlenext = 16;
  bool settled = false;
  // A visit reads only its node, the node's normal and the corners of its
  // quads, and a node it leaves where it stands counts 0 in the pass's
  // largest move: a node none of whose quads' corners changed since a
  // visit that changed nothing would change nothing again, and is passed
  // over, the mesh coming out the same bit for bit. A node is marked for
  // its next visit when a corner of its quads changes; all of them once
  // the folds are no longer looked for (the visits then differ) and after
  // the settling.
  std::vector<char> stale(at(nn), 1);
  bool lazy = false;
  const auto mark = [&](hxint x) {
    for (hxint k = start[at(x)]; k < start[at(x) + 1]; ++k)
      for (const hxint c : m.quads[at(inc[at(k)])]) stale[at(c)] = 1;
  };
  const auto startpass = [&] {
    if (!check && !lazy) stale.assign(at(nn), 1), lazy = true;
  };
  // A visit, unless it is passed over; changed tells whether the node or
  // its normal moved.
  const auto lazyvisit = [&](hxint x, bool& chk, Visitwork& vw, char& changed) {
    changed = 0;
    if (lazy && stale[at(x)] == 0) return 0.0;
    stale[at(x)] = 0;
    const Vec3 p0 = m.p[at(x)], n0 = m.n[at(x)];
    const double mv = visit(surface, m, r, x, projswitch, chk, vw, settled);
    const Vec3 p1 = m.p[at(x)], n1 = m.n[at(x)];
    changed = p1.x != p0.x || p1.y != p0.y || p1.z != p0.z || n1.x != n0.x || n1.y != n0.y || n1.z != n0.z;
    return mv;
  };
  // A settling that fails (a sliver that every step turns over can hold
  // the whole system back) is tried again only once the passes have
  // brought the mesh well on: their largest move a tenth of what it was.
  double failedat = 0.0;
  const auto settle = [&](hxint pass) {
    if (pass + 1 != settlenext || moving < qmsettlenodes || check || settled) return;
    settlenext *= 2;
    if (failedat > 0.0 && M > 0.1 * failedat) return;
    settled = qmsettle(surface, m, r, tol, projswitch);
    if (!settled) failedat = M;
    stale.assign(at(nn), 1);
  };
  // The mesh is judged every judgeevery passes (shapeof): where quads are
  // left unsound, the passes end once two judgements in a row have met
  // neither fewer unsound quads nor a better worst corner than the best
  // state met, which the mesh is then given back. Where one sliver at a
  // narrow tip goes unsound under every move about it, the settling fails
  // and the passes drag the whole mesh on to their cap without mending it
  // (a disc of 400 points with two pulled in: 768 passes, the quads at the
  // tips no sounder). Passes that leave every quad sound are never ended
  // so.
  constexpr hxint judgeevery = 16;
  Shape best;
  hxint bestpass = -1;
  std::vector<Vec3> bestp, bestn;
  const auto stalled = [&](hxint pass) {
    if (moving < qmsettlenodes || (pass + 1) % judgeevery != 0 || pass + 1 >= itmax) return false;
    const Shape now = shapeof(m);
    if (bestpass < 0 || now.better(best)) {
      best = now, bestpass = pass, bestp = m.p, bestn = m.n;
      return false;
    }
    if (now.unsound == 0 || pass - bestpass < 2 * judgeevery) return false;
    m.p = std::move(bestp), m.n = std::move(bestn);
    return true;
  };
  // A large mesh is visited by classes of nodes that share no quad, each
  // class spread over the work threads: a node's visit reads only its own
  // quads, so the nodes of a class move alike in any order and the mesh
  // comes out the same for any count of threads. A smaller one is visited
  // in node order, as it always was.
  if (moving < qmsmoothclasses || !qmprojalone(surface)) {
    for (hxint pass = 0; M > tol && pass < itmax; ++pass) {
      ++qmwork.smoothpasses;
      M = 0.0;
      startpass();
      for (hxint x = 0; x < nn; ++x) {
        char changed = 0;
        M = std::max(M, lazyvisit(x, check, w, changed));
        if (changed != 0) mark(x);
      }
      if (M > 0.0) M = std::sqrt(M);
      if (M > tol && stalled(pass)) break;
      settle(pass);
    }
    return;
  }
  std::vector<hxint> order, first;
  nodeclasses(m, r, start, inc, order, first);
  constexpr hxint span = 256;
  std::vector<double> spanmax;
  std::vector<char> changed(at(nn), 0);
  for (hxint pass = 0; M > tol && pass < itmax; ++pass) {
    ++qmwork.smoothpasses;
    M = 0.0;
    startpass();
    for (std::size_t c = 0; c + 1 < first.size(); ++c) {
      hxint from = first[c];
      const hxint to = first[c + 1];
      // Until the first sound ring the visits look for folds, one at a
      // time in the class's order.
      for (; check && from < to; ++from) {
        const hxint x = order[at(from)];
        M = std::max(M, lazyvisit(x, check, w, changed[at(x)]));
        if (changed[at(x)] != 0) changed[at(x)] = 0, mark(x);
      }
      const hxint n = to - from;
      spanmax.assign(at((n + span - 1) / span), 0.0);
      spanchunks(n, span, workthreads(), [&](hxint a, hxint b) {
        const Qmworkspan mine;
        Visitwork own;
        bool off = false;
        double big = 0.0;
        for (hxint k = a; k < b; ++k) {
          const hxint x = order[at(from + k)];
          big = std::max(big, lazyvisit(x, off, own, changed[at(x)]));
        }
        spanmax[at(a / span)] = big;
      });
      for (const double b : spanmax) M = std::max(M, b);
      // The class's nodes share no quad: their marks wait for its end.
      for (hxint k = from; k < to; ++k)
        if (const hxint x = order[at(k)]; changed[at(x)] != 0) changed[at(x)] = 0, mark(x);
    }
    if (M > 0.0) M = std::sqrt(M);
    if (M > tol && stalled(pass)) break;
    settle(pass);
  }
}

}  // namespace hx
