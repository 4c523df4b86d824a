// The mesh-node smoothing passes: see nodesmooth.h.
#include "quadmesh/stitch/nodesmooth.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmframe.h"
#include "quadmesh/stitch/gaploop.h"

namespace hx {

namespace {

// Moves the mesh nodes of a factor towards better-shaped cells, one node at a time, keeping them
// on the surface. Both passes flood a node list from the factor nodes, drop the nodes that may not
// move, and then sweep: a new place is computed from the surrounding cells, projected onto the
// surface and written back at once, so later nodes of the same sweep already see it. One pass
// takes the place from qmnodereloc; the other takes it from a weighted mean chosen by the number
// of cells and computed over the ring that qmring builds. The passes share the parity bit in the
// node flags with their caller, and each leaves it flipped.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

Vec3 unitorzero(Vec3 a) {
  const double l = norm(a);
  return l > 0.0 ? (1.0 / l) * a : Vec3{};
}

// The corner of m in cell c (3 when not among corners 0 to 2).
int cornerof(const Qmcell& c, const Qmmeshnode* m) {
  for (int e = 0; e < 3; ++e)
    if (c.corner[e] == m) return e;
  // Also the answer for a node that is no corner of c at all, so callers pass only cells taken
  // from m's own cell list.
  return 3;
}

// Callers pass k up to 6, corner 3 plus 3, and the remainder wraps it round the cell. An absent
// corner reads as the origin.
Vec3 at3(const Qmcell& c, int k) { return c.corner[k % 4] != nullptr ? c.corner[k % 4]->p : Vec3{}; }

// The gather and flood of the passes: the factor nodes' first mesh nodes,
// then all reached through neighbours, each once; first is how many the
// gather took.
std::vector<Qmmeshnode*> flood(std::vector<Qmfnode>& fnodes, hxint parity, std::size_t& first) {
  // Bit 0 of the flags is the visited mark, and parity says which value means unvisited. With
  // parity 0 a node whose bit is 0 is taken and its bit becomes 1, so a second visit refuses it.
  // The bits are not reset afterwards, so the passes must hand parity back flipped for the next
  // flood to find the same nodes.
  const unsigned p = parity != 0 ? 1u : 0u;
  std::vector<Qmmeshnode*> list;
  const auto take = [&](Qmmeshnode* m) {
    if (m == nullptr || (m->flags & 1u) != p) return;
    m->flags ^= 1u;
    list.push_back(m);
  };
  for (Qmfnode& f : fnodes) take(f.mesh1);
  first = list.size();
  // Indexed on purpose: take appends to list while it is walked, which could invalidate iterators,
  // and the size is read anew each round.
  for (std::size_t k = 0; k < list.size(); ++k)
    for (Qmmeshnode* q : list[k]->nbrs) take(q);
  return list;
}

// r_e shifted towards the farther of r_j and r_k.
Vec3 shifted(Vec3 re, Vec3 rj, Vec3 rk, double lambda) {
  // The shift is lambda times the relative difference of the two distances. With distances 3 to rj
  // and 1 to rk and lambda 0.5, mu is 2 * 0.5 / 4 = 0.25, so the result lies a quarter of the way
  // to rj. Equal distances give no shift.
  const double lj = norm(rj - re), lk = norm(rk - re);
  // Both neighbours on re would make the division below 0 / 0.
  if (!(lj + lk > 0.0)) return re;
  if (lk < lj) {
    const double mu = (lj - lk) * lambda / (lj + lk);
    return mu * rj + (1.0 - mu) * re;
  }
  const double mu = (lk - lj) * lambda / (lj + lk);
  return mu * rk + (1.0 - mu) * re;
}

}  // namespace

double qmnormproj(const Qmpsurf& s, hxint maxiter, Vec3& p, Vec3 n, double tol) {
  // The huge start value lets the first step count as shrinking.
  double prev = 1e18, step = 0.0;
  hxint stall = 0, count = 0;
  for (;;) {
    ++count;
    Vec3 f, m;
    qmprojsrf(s, p, f, m);
    // Only the part of the way to the foot that lies along n is walked, so p stays on its line
    // through this loop.
    step = dot(f - p, n);
    p = p + step * n;
    if (std::fabs(step) < prev)
      stall = 0;
    else
      ++stall;
    prev = std::fabs(step);
    // stall returns to 0 on a step that shrinks, so it takes three in a row that do not to end
    // here. The test comes after the move, so one step is made even with maxiter 0, and the
    // negated comparison also ends the loop on a NaN.
    if (stall > 2 || count >= maxiter || !(std::fabs(step) > tol)) break;
  }
  p = qmevalsrf(s, p, qmset.qmsnaptol).p;
  if (s.id > 0) {
    Vec3 f, m;
    qmsrfprojnorm(p, s.id, f, m);
    p = f;
  }
  // The length of the last step along n; the closest-point moves just above are not counted in it.
  return std::fabs(step);
}

// For each cell A is the edge neighbour after m, B the opposite corner and C the edge neighbour
// before m. out is written only when the result is true.
bool qmnodereloc(const Qmpsurf& s, double eps, const Qmmeshnode& m, Vec3& out) {
  const hxint n = static_cast<hxint>(m.cells.size());
  if (n == 0) return false;
  std::vector<Vec3> A(at(n)), B(at(n)), C(at(n));
  for (hxint k = 0; k < n; ++k) {
    const Qmcell* c = m.cells[at(k)];
    if (c == nullptr) return false;
    const int e = cornerof(*c, &m);
    A[at(k)] = at3(*c, e + 1), B[at(k)] = at3(*c, e + 2), C[at(k)] = at3(*c, e + 3);
  }
  const Vec3 P = m.p;
  if (n == 3) {
    const double d01 = norm(A[1] - A[0]), d12 = norm(A[1] - A[2]), d02 = norm(A[0] - A[2]);
    Vec3 T;
    // Two coinciding neighbours would divide by zero in the weights, so the plain mean is used.
    if (d01 == 0.0 || d12 == 0.0 || d02 == 0.0) {
      T = (1.0 / 3.0) * (A[0] + A[1] + A[2]);
    } else {
      // Each neighbour weighs the mean of its inverse distances to the other two, so a close pair
      // pulls harder. With d01 = 1 and d02 = d12 = 2 the weights are 0.75, 0.75 and 0.5, or 0.375,
      // 0.375 and 0.25 of the whole.
      const double w0 = 0.5 * (1.0 / d01 + 1.0 / d02), w1 = 0.5 * (1.0 / d01 + 1.0 / d12),
                   w2 = 0.5 * (1.0 / d12 + 1.0 / d02);
      T = (1.0 / (w0 + w1 + w2)) * (w0 * A[0] + w1 * A[1] + w2 * A[2]);
    }
    // Normal of the first cell at its corner B. Its length does not matter, since gapangle uses
    // only the sign against it, and a corner bent the wrong way shows as more than half a turn and
    // fails the test against hi.
    const Vec3 N = cross(C[0] - B[0], A[0] - B[0]);
    constexpr double lo = 0.7853981635, hi = 2.3561944905;
    Vec3 Q;
    for (const double w : {1.0, 0.5, 0.25, 0.125}) {
      Q = w * T + (1.0 - w) * P;
      bool good = true;
      for (hxint k = 0; k < 3 && good; ++k) {
        const double a1 = gapangle(Q, A[at(k)], B[at(k)], N, 1.0);
        good = a1 >= lo && a1 <= hi;
        if (!good) break;
        const double a2 = gapangle(B[at(k)], C[at(k)], Q, N, 1.0);
        good = a2 >= lo && a2 <= hi;
      }
      if (good) break;
    }
    // When none of the four trials passes, Q is still the last one, an eighth of the way from P to
    // T.
    out = Q;
    return true;
  }
  Vec3 G{};
  for (hxint k = 0; k < n; ++k) G = G + A[at(k)] + C[at(k)];
  G = (1.0 / static_cast<double>(2 * n)) * G;
  Vec3 N{};
  for (hxint k = 0; k < n; ++k) {
    const Vec3 c = cross(unitorzero(A[at(k)] - P), unitorzero(C[at(k)] - P));
    const Vec3 u = unitorzero(c);
    // A cell normal that opposes the running sum is subtracted, so cells wound the other way do
    // not cancel the sum.
    N = dot(N, c) < 0.0 ? N - u : N + u;
  }
  N = unitorzero(N);
  (void)qmnormproj(s, 4, G, N, eps);
  const Vec3 d = A[0] - G;
  const Vec3 t1 = unitorzero(d - dot(d, N) * N), t2 = cross(N, t1);
  // Fails when A[0] lies on G or straight above it along N, or when N is zero; out is then
  // untouched.
  if (!(norm(t1) > 0.0) || !(norm(t2) > 0.0)) return false;
  struct P2 {
    double x, y;
  };
  const auto flat = [&](Vec3 q) { return P2{dot(q - G, t1), dot(q - G, t2)}; };
  const P2 p = flat(P);
  double sw = 0.0, sx = 0.0, sy = 0.0;
  for (hxint k = 0; k < n; ++k) {
    const P2 a = flat(A[at(k)]), b = flat(B[at(k)]), c = flat(C[at(k)]);
    // al runs from the middle of side p-a to the middle of side c-b, and be from the middle of p-c
    // to the middle of a-b: the mean vectors of the cell in its two directions.
    const P2 al{0.5 * (b.x + c.x - a.x - p.x), 0.5 * (b.y + c.y - a.y - p.y)};
    const P2 be{0.5 * (a.x + b.x - c.x - p.x), 0.5 * (a.y + b.y - c.y - p.y)};
    const double g11 = be.x * be.x + be.y * be.y, g12 = al.x * be.x + al.y * be.y, g22 = al.x * al.x + al.y * al.y;
    const double h1 = (p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y);
    const double h2 = (c.x - p.x) * (c.x - p.x) + (c.y - p.y) * (c.y - p.y);
    // The weights of a, c and b below add up to this term, so the result is a weighted mean. For
    // the unit square with p at a corner, g11, g22, h1 and h2 are 1 and g12 is 0: the sum is 4, a
    // and c weigh 2 each and b nothing.
    sw += g11 + g12 + g22 + h1 + h2;
    sx += (g22 + h2) * a.x + (g11 + h1) * c.x + g12 * b.x;
    sy += (g22 + h2) * a.y + (g11 + h1) * c.y + g12 * b.y;
  }
  if (!(sw != 0.0)) return false;
  out = G + (sx / sw) * t1 + (sy / sw) * t2;
  return true;
}

Vec3 qmtempl4(double lambda, std::span<const double> s, std::span<const double> t, std::span<const Vec3> r) {
  const double su = 0.5 * (s[2] - s[6]), sv = 0.5 * (s[0] - s[4]), tu = 0.5 * (t[2] - t[6]), tv = 0.5 * (t[0] - t[4]);
  const double gvv = sv * sv + tv * tv, guv = su * sv + tu * tv, guu = su * su + tu * tu;
  const Vec3 m0 = shifted(r[0], r[1], r[7], lambda), m2 = shifted(r[2], r[1], r[3], lambda),
             m4 = shifted(r[4], r[3], r[5], lambda), m6 = shifted(r[6], r[7], r[5], lambda);
  // The weights sum to 1, for the diagonal terms cancel among themselves. On a regular grid of
  // spacing 1, guu and gvv are 1 and guv is 0, giving a quarter to each edge neighbour.
  return (0.5 / (gvv + guu)) * (guu * (m0 + m4) + gvv * (m2 + m6) + (0.5 * guv) * (r[7] - r[1] + r[3] - r[5]));
}

Vec3 qmtempl3(double lambda, std::span<const double> s, std::span<const double> t, std::span<const Vec3> r) {
  const double a1 = (s[1] + 2 * s[0] + s[5] - s[4] - s[2] - 2 * s[3]) / 6.0;
  const double a2 = (s[0] + 2 * s[5] + s[4] - s[3] - s[1] - 2 * s[2]) / 6.0;
  const double b1 = (t[1] + 2 * t[0] + t[5] - t[4] - t[2] - 2 * t[3]) / 6.0;
  const double b2 = (t[0] + 2 * t[5] + t[4] - t[3] - t[1] - 2 * t[2]) / 6.0;
  const double g11 = a2 * a2 + b2 * b2, g12 = a1 * a2 + b1 * b2, g22 = a1 * a1 + b1 * b1;
  // The reciprocal of the sum of the six weights below. g11 + g22 - g12 cannot be negative, so the
  // divisor is at least 1.5; with all three products 0, c is 1/3 and the result is the mean of m0,
  // m2 and m4.
  const double c = 0.5 / (g11 + 1.5 + g22 - g12);
  const Vec3 m0 = shifted(r[0], r[1], r[5], lambda), m2 = shifted(r[2], r[3], r[1], lambda),
             m4 = shifted(r[4], r[5], r[3], lambda);
  return c * ((g22 - g12) * r[5] + (g11 + 1 - g12) * m0 + g12 * r[1] + (g22 + 1 - g12) * m2 + (g11 - g12) * r[3] +
              (g12 + 1) * m4);
}

Vec3 qmtempl6(std::span<const double> s, std::span<const double> t, std::span<const Vec3> r) {
  Vec3 sum{};
  // The twelve entries are reduced to a ring of six twice, and the two results averaged. Offset 0
  // keeps edge neighbours 0, 4 and 8 and averages the three entries between them, such as 1, 2 and
  // 3; offset 2 keeps 2, 6 and 10.
  for (const int o : {0, 2}) {
    double rs[6], rt[6];
    Vec3 rr[6];
    for (int k = 0; k < 3; ++k) {
      const int e = (o + 4 * k) % 12;
      rs[2 * k] = s[e], rt[2 * k] = t[e], rr[2 * k] = r[e];
      const int i = e + 1, j = e + 2, l = e + 3;
      rs[2 * k + 1] = (s[i % 12] + s[j % 12] + s[l % 12]) / 3.0;
      rt[2 * k + 1] = (t[i % 12] + t[j % 12] + t[l % 12]) / 3.0;
      rr[2 * k + 1] = (1.0 / 3.0) * (r[i % 12] + r[j % 12] + r[l % 12]);
    }
    sum = sum + qmtempl3(0.0, rs, rt, rr);
  }
  return 0.5 * sum;
}

Vec3 qmtempl5(std::span<const double> s, std::span<const double> t, std::span<const Vec3> r) {
  const double a = std::cos(0.6283185308), b = std::sin(0.6283185308), c = std::cos(0.3141592654),
               d = std::sin(0.3141592654);
  const double h = b * b - c * c, a2 = a * a, a3 = a2 * a, a4 = a3 * a, b2 = b * b, c2 = c * c;
  const double D5 = 4 * a * (1 - 4 * a2) * (c2 * (1 + a) - (1 - d) * b2);
  const double D6 = 4 * a * (1 - 4 * a2) * b * c * (d + a);
  const double D7 = 4 * a3 * (2 * a + 1) * (b2 * d * (d - 1) - (1 + a) * a * c2);
  const double D8 = 8 * a2 * b * c * (2 * a + 1) * (d + a);
  const double D9 = 4 * a2 * (2 * a + 1) * ((1 + a) * a * c2 + b2 * d * (1 - d));
  // W keeps its value when the ring is mirrored about entry 0 (1 with 9, 2 with 8 and so on),
  // while Z changes sign. Their product X therefore carries the asymmetry, added to one weight of
  // each mirrored pair and taken from the other.
  const auto W = [&](std::span<const double> q) {
    return (2 * h * q[5] + c2 * (q[9] + q[1]) + 8 * a3 * c2 * (q[6] + q[4]) - 8 * a3 * b2 * (q[8] + q[2]) -
            b2 * (q[7] + q[3]) + 16 * a3 * h * q[0]) /
           D5;
  };
  const auto Z = [&](std::span<const double> q) {
    return (-8 * a3 * c * d * (q[4] - q[6]) + c * d * (q[1] - q[9]) + a * b * (q[3] - q[7]) -
            8 * a4 * b * (q[2] - q[8])) /
           D6;
  };
  const double ws = W(s), wt = W(t), zs = Z(s), zt = Z(t);
  const double S1 = ws * ws + wt * wt, S2 = zs * zs + zt * zt, X = ws * zs + wt * zt;
  // Scales the ten weights so that they sum to 1.
  const double g = 1.0 / (2 * a * (8 * a3 + 1) * (b2 * (1 - d) - (1 + a) * c2) * S2 / D7 +
                          (16 * a3 + 2) * ((1 - d) * d + (1 + a) * a - (a + d) * a * d) * S1 / D9);
  double w[10];
  w[0] = g * (-16 * a4 * d * (a + d) * S1 / D9 - 16 * a4 * (a * c2 + b2 * d) * S2 / D7);
  w[5] = g * (-2 * a * d * (a + d) * S1 / D9 - 2 * a * (a * c2 + b2 * d) * S2 / D7);
  const double e1 = (1 - d) * d * S1 / D9 - a * c2 * S2 / D7, x1 = 2 * c * X / D8;
  w[1] = g * (e1 - x1), w[9] = g * (e1 + x1);
  const double e2 = 8 * a4 * (1 + a) * S1 / D9 + 8 * a4 * b2 * S2 / D7, x2 = 16 * a3 * b * X / D8;
  w[2] = g * (e2 - x2), w[8] = g * (e2 + x2);
  const double e3 = a * (1 + a) * S1 / D9 + a * b2 * S2 / D7, x3 = 2 * b * X / D8;
  w[3] = g * (e3 + x3), w[7] = g * (e3 - x3);
  const double e4 = 8 * a3 * d * (1 - d) * S1 / D9 - 8 * a4 * c2 * S2 / D7, x4 = 16 * a3 * c * X / D8;
  w[4] = g * (e4 + x4), w[6] = g * (e4 - x4);
  Vec3 out{};
  for (int k = 0; k < 10; ++k) out = out + w[k] * r[k];
  return out;
}

Vec3 qmtemplmany(std::span<const Vec3> r) {
  const std::size_t n = r.size() / 2;
  Vec3 sum{};
  for (std::size_t k = 0; k < n; ++k) sum = sum + r[2 * k] - (1.0 / 6.0) * r[2 * k + 1];
  // With n cells the weights sum to 6/5 - 1/5 = 1. For n = 8 each edge neighbour has 0.15 and each
  // diagonal node -0.025.
  return (6.0 / (5.0 * static_cast<double>(n))) * sum;
}

std::vector<Qmmeshnode*> qmring(const Qmmeshnode& m) {
  std::vector<Qmmeshnode*> ring;
  for (const Qmcell* c : m.cells) {
    if (c == nullptr) {
      // Two nulls keep entry 2k with cell k; a pass finds them and skips the node.
      ring.push_back(nullptr), ring.push_back(nullptr);
      continue;
    }
    const int e = cornerof(*c, &m);
    ring.push_back(c->corner[(e + 1) % 4]), ring.push_back(c->corner[(e + 2) % 4]);
  }
  return ring;
}

void qmnodesmooth(const Qmpsurf& s, hxint niter, std::vector<Qmfnode>& fnodes, double tol, hxint& parity) {
  const double tol2 = tol * tol;
  const double diag = std::sqrt((s.xmax - s.xmin) * (s.xmax - s.xmin) + (s.ymax - s.ymin) * (s.ymax - s.ymin) +
                                (s.zmax - s.zmin) * (s.zmax - s.zmin));
  const double eps = diag > 0.0 ? 1e-5 / diag : 1e-5;
  std::size_t first = 0;
  std::vector<Qmmeshnode*> list = flood(fnodes, parity, first);
  // Filtered only after the flood, so the flood still spreads through fixed and held nodes, and
  // their parity bits flip with the rest.
  std::erase_if(list, [](const Qmmeshnode* m) { return m->fixed() || m->held(); });
  const hxint sweeps = niter + niter % 2;
  for (hxint w = 0; w < sweeps; ++w) {
    double largest = 0.0;
    for (Qmmeshnode* m : list) {
      Vec3 q;
      if (!qmnodereloc(s, eps, *m, q)) continue;
      Vec3 foot, normal;
      qmprojsrf(s, q, foot, normal);
      largest = std::max(largest, norm2(foot - m->p));
      m->p = foot, m->n = normal;
    }
    if (largest < tol2) break;
  }
  // The parameters are computed once, from the final places.
  for (Qmmeshnode* m : list) qmsrfproj(s, m->u, m->v, m->p);
  parity = 1 - parity;
}

void qmtemplsmooth(const Qmpsurf& s, hxint niter, std::vector<Qmfnode>& fnodes, double tol, double lambda,
                   double omega, hxint& parity) {
  const double tol2 = tol * tol;
  std::size_t first = 0;
  std::vector<Qmmeshnode*> list = flood(fnodes, parity, first);
  // This must come before the filter below, because first counts entries of the unfiltered list.
  list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(first));
  std::erase_if(list, [](const Qmmeshnode* m) { return m->fixed() || m->held(); });
  for (hxint w = 0; w < niter; ++w) {
    double largest = 0.0;
    for (Qmmeshnode* m : list) {
      const std::vector<Qmmeshnode*> ring = qmring(*m);
      const hxint n = static_cast<hxint>(m->cells.size());
      if (n == 0 || std::find(ring.begin(), ring.end(), nullptr) != ring.end()) continue;
      Vec3 N{};
      for (const Qmmeshnode* q : ring) N = N + q->n;
      N = unitorzero(N);
      const Vec3 d = ring[0]->p - m->p;
      const Vec3 t1 = unitorzero(d - dot(d, N) * N), t2 = cross(N, t1);
      // A frame of no extent leaves the node where it is.
      if (!(norm(t1) > 0.0) || !(norm(t2) > 0.0)) continue;
      // Coordinates are taken relative to m itself, so the node being moved is the origin of the
      // template's plane.
      std::vector<double> ss, tt;
      std::vector<Vec3> rr;
      for (const Qmmeshnode* q : ring) {
        ss.push_back(dot(q->p - m->p, t1)), tt.push_back(dot(q->p - m->p, t2)), rr.push_back(q->p);
      }
      Vec3 g;
      if (n == 3) {
        g = qmtempl3(lambda, ss, tt, rr);
      } else if (n == 4) {
        g = qmtempl4(lambda, ss, tt, rr);
      } else if (n == 5) {
        g = qmtempl5(ss, tt, rr);
      } else if (n == 6) {
        g = qmtempl6(ss, tt, rr);
      } else {
        g = qmtemplmany(rr);
      }
      if (s.id >= 1) g = omega * g + (1.0 - omega) * m->p;
      Vec3 foot, normal;
      qmprojsrf(s, g, foot, normal);
      largest = std::max(largest, norm2(foot - m->p));
      m->p = foot, m->n = normal;
    }
    if (largest < tol2) break;
  }
  parity = 1 - parity;
}

}  // namespace hx
