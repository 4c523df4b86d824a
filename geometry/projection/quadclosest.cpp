// Closest points of a bilinear cell and of a triangle: see quadclosest.h.
#include "geometry/projection/quadclosest.h"

#include <cmath>

#include "core/linsolve.h"

namespace hx {

namespace {

// The cell parameters of the local parameters (e, l) of rotation r (the
// frame built at corner r).
void tocell(int r, double e, double l, double& s, double& t) {
  // The frame at corner r has e running to the next corner and l to the previous one, so each
  // rotation swaps or mirrors the cell's axes. For r = 2, at s = 1, t = 0, (e, l) = (0.25, 0.1)
  // gives (s, t) = (0.9, 0.25).
  switch (r) {
    case 1: s = e, t = l; break;
    case 2: s = 1.0 - l, t = e; break;
    case 3: s = 1.0 - e, t = 1.0 - l; break;
    default: s = l, t = 1.0 - e; break;
  }
}

// What separates the two public searches, which share all other steps. The tolerance bounds the
// change of each parameter in one Newton step, so it is a fraction of the cell and no length.
struct Variant {
  bool strictnormal;  // a normal with |m|^2 <= eps fails the frame (quadclosestu)
  double newtontol;
  int newtonsteps;
};

// One rotation of the cell (corner r as the origin): false when its frame
// fails. e and l are the local parameters after Newton (eu, lu) and after the
// edge fallback.
bool rotation(const Vec3 c[4], int r, Vec3 p, const Variant& v, Vec3& n, double& e, double& l,
              double& eu, double& lu, bool& corner) {
  corner = false;
  // o, pa, pg, pb go round the cell from corner r: pa and pb are the neighbours of o, pg lies
  // opposite.
  const Vec3 o = c[r - 1], pa = c[r % 4], pg = c[(r + 1) % 4], pb = c[(r + 2) % 4];
  const Vec3 a = pa - o, b = pb - o, g = pg - o, d = p - o;
  const Vec3 n0 = cross(a, b), na = cross(a, pg - pb), nb = cross(b, pg - pa);
  // Relative to the corner normal, so the test does not depend on the size of the cell; when a and
  // b are parallel it is 0 and only a vanishing normal is caught.
  const double eps = 1e-10 * norm2(n0);
  // The exact cross product of the bilinear surface's two tangents, which has no e * l term.
  auto normalat = [&](double ee, double ll) { return n0 + ee * na - ll * nb; };
  // The normal at (e, l) with its fallbacks; false when it vanishes.
  auto framenormal = [&](double ee, double ll, Vec3& m) {
    m = normalat(ee, ll);
    // The next four lines retry with e and l moved 10 % up or down, to step off a spot where the
    // normal happens to vanish.
    if (norm2(m) <= eps) m = n0 + 1.1 * (ee * na - ll * nb);
    if (norm2(m) <= eps) m = n0 + (1.1 * ee) * na - (0.9 * ll) * nb;
    if (norm2(m) <= eps) m = n0 + 0.9 * (ee * na - ll * nb);
    if (norm2(m) <= eps) m = n0 + (0.9 * ee) * na - (1.1 * ll) * nb;
    if (v.strictnormal ? norm2(m) <= eps : norm2(m) == 0.0) return false;
    m = (1.0 / norm(m)) * m;
    return true;
  };
  e = 0.5, l = 0.5;
  // Two planar estimates, the second in the tangent plane at the first; the third pass only renews
  // the normal n and leaves.
  for (int j = 1;; ++j) {
    if (!framenormal(e, l, n)) return false;
    if (j == 1 && d.x == 0.0 && d.y == 0.0 && d.z == 0.0) {
      // The point is the origin corner.
      corner = true;
      e = l = eu = lu = 0.0;
      return true;
    }
    if (j > 2) break;
    // Planar estimate in the tangent plane of the normal at (e, l).
    Vec3 u = a - dot(n, a) * n;
    // In the axes u, w the corners become o = (0, 0), pa = (au, 0), pb = (bu, bv) and pg = (gu,
    // gv); a has no w component because u is its own direction in the plane.
    if (norm2(u) == 0.0) return false;
    u = (1.0 / norm(u)) * u;
    const Vec3 w = cross(n, u);
    const double au = dot(a, u);
    if (au == 0.0) return false;
    const double gu = dot(g, u), gv = dot(g, w), bu = dot(b, u), bv = dot(b, w);
    const double du = dot(d, u), dv = dot(d, w);
    // An edge pa-pg longer than twice the projected first edge makes this frame a poor one;
    // closest then tries the next corner.
    if (std::sqrt((gu - au) * (gu - au) + gv * gv) > 2.0 * std::fabs(au)) return false;
    // Below the slanting edge o-pb: solves d = e a + l b. With au = 2, b = (1, 2), d = (0.8, 0.4):
    // e = 1.2 / 4 = 0.3, l = 0.2.
    if (du >= 0.0 && du < bu) {
      const double num = du * bv - bu * dv;
      e = std::fabs(num) * 1e-18 >= std::fabs(au * bv) ? 0.0 : num / (au * bv);
      l = std::fabs(dv) * 1e-18 >= std::fabs(bv) ? 0.0 : dv / bv;
    } else if (gu < du && du <= au) {
      // The same at the other end, with the edge pa-pg in place of b.
      const double num = du * gv + (au - gu) * dv;
      if (std::fabs(au * gv) <= std::fabs(num) * 1e-18) return false;
      e = num / (au * gv);
      l = dv / gv;
    } else {
      // gg and hh are the fractions at du along o-pa and pb-pg, and l is the height of dv between
      // those two points. For au = 4, b = (0, 2), g = (2, 2), d = (1, 1): gg = 0.25, hh = 0.5, l =
      // 0.5, e = 0.375. The exact e is 1/3, which Newton has to supply.
      const double gg = du / au;
      const double hh =
          std::fabs(gu - bu) > std::fabs(du - bu) * smallreal ? (du - bu) / (gu - bu) : gg;
      const double den = (gv - bv) * du - bu * gv + bv * gu;
      if (std::fabs(den) > std::fabs((gu - bu) * dv) * smallreal)
        l = (gu - bu) * dv / den;
      else if (std::fabs(du * gv) > std::fabs(dv * gu) * smallreal)
        l = dv * gu / (du * gv);
      else
        l = 0.5;
      e = l * hh + (1.0 - l) * gg;
    }
  }
  // Newton on the residual's tangent part.
  if (e > -0.5 && e < 1.5 && l > -0.5 && l < 1.5) {
    // The twist of the cell, zero for a parallelogram, whose tangents are then constant.
    const Vec3 w = o - pa + pg - pb;
    for (int step = 1; step <= v.newtonsteps; ++step) {
      const Vec3 se = a + l * w, sl = b + e * w;
      const Vec3 nn = cross(se, sl);
      if (norm2(nn) <= 0.0) break;
      const Vec3 nh = (1.0 / norm(nn)) * nn;
      const Vec3 s = (1.0 - e) * ((1.0 - l) * o + l * pb) + e * ((1.0 - l) * pa + l * pg);
      Vec3 rho = p - s;
      rho = rho - dot(rho, nh) * nh;
      double inv[4];
      double de = 0.0, dl = 0.0;
      const double sv[3] = {se.x, se.y, se.z}, lv[3] = {sl.x, sl.y, sl.z}, rv[3] = {rho.x, rho.y, rho.z};
      static constexpr int rows[3][2] = {{0, 1}, {0, 2}, {1, 2}};
      // Three equations for two unknowns: rho lies in the tangent plane, so the first pair of
      // coordinates that can be inverted is enough. If none can, de and dl stay 0 and the loop
      // ends.
      for (const auto& rw : rows) {
        if (inv2x2(sv[rw[0]], sv[rw[1]], lv[rw[0]], lv[rw[1]], inv) == 0) {
          de = inv[0] * rv[rw[0]] + inv[2] * rv[rw[1]];
          dl = inv[1] * rv[rw[0]] + inv[3] * rv[rw[1]];
          break;
        }
      }
      e += de;
      l += dl;
      if (std::fabs(de) <= v.newtontol && std::fabs(dl) <= v.newtontol) break;
    }
  }
  // Kept before the edge fallback, so that values outside 0 to 1 still tell the caller on which
  // side the point lies.
  eu = e, lu = l;
  // The nearest edge point when the answer lies outside the cell.
  if (e < 0.0 || e > 1.0 || l < 0.0 || l > 1.0) {
    const Vec3 q[4] = {o, pa, pg, pb};
    double best = 0.0, tau[4] = {};
    int edge = 0;
    for (int k = 0; k < 4; ++k) {
      const Vec3 qs = q[k], qe = q[(k + 1) % 4];
      const double len = norm2(qe - qs), dd = dot(qe - qs, p - qs);
      double dist = bigreal;
      // An edge of no length keeps the distance bigreal and loses to any real edge.
      if (!(std::fabs(len) <= std::fabs(dd) * smallreal)) {
        tau[k] = std::fmin(1.0, std::fmax(0.0, dd / len));
        dist = norm2(qs + tau[k] * (qe - qs) - p);
      }
      if (k == 0 || dist < best) best = dist, edge = k;
    }
    // Edges 2 and 3 run against e and l, hence the 1 - tau.
    switch (edge) {
      case 0: e = tau[0], l = 0.0; break;
      case 1: e = 1.0, l = tau[1]; break;
      case 2: e = 1.0 - tau[2], l = 1.0; break;
      default: e = 0.0, l = 1.0 - tau[3]; break;
    }
  }
  const Vec3 m = normalat(e, l);
  if (v.strictnormal) {
    Vec3 mm;
    if (!framenormal(e, l, mm)) return false;
    n = mm;
  } else {
    // Here a vanishing normal is returned as it is, not as a failure.
    n = norm2(m) > 0.0 ? (1.0 / norm(m)) * m : m;
  }
  return true;
}

hxint closest(const Vec3 c[4], Vec3 p, const Variant& v, Vec3& n, double& s, double& t, double& su,
              double& tu) {
  // The first corner whose frame holds gives the answer; the four are not compared. After a return
  // of 1, s and t are unset but n may have been overwritten.
  for (int r = 1; r <= 4; ++r) {
    double e = 0.0, l = 0.0, eu = 0.0, lu = 0.0;
    bool corner = false;
    if (!rotation(c, r, p, v, n, e, l, eu, lu, corner)) continue;
    if (corner) {
      static constexpr double cs[4] = {0.0, 1.0, 1.0, 0.0}, ct[4] = {0.0, 0.0, 1.0, 1.0};
      s = su = cs[r - 1];
      t = tu = ct[r - 1];
      return 0;
    }
    tocell(r, e, l, s, t);
    tocell(r, eu, lu, su, tu);
    return 0;
  }
  return 1;
}

}  // namespace

// Corners in cyclic order: c[0] at (0, 0), c[1] at (1, 0), c[2] at (1, 1), c[3] at (0, 1).
Vec3 quadpoint(const Vec3 c[4], double s, double t) {
  return ((1.0 - s) * (1.0 - t)) * c[0] + (s * (1.0 - t)) * c[1] + (s * t) * c[2] +
         ((1.0 - s) * t) * c[3];
}

hxint quadclosest(const Vec3 c[4], Vec3 p, Vec3& n, double& s, double& t) {
  static constexpr Variant v{false, 1e-4, 4};
  double su = 0.0, tu = 0.0;
  return closest(c, p, v, n, s, t, su, tu);
}

hxint quadclosestu(const Vec3 c[4], Vec3 p, Vec3& n, double& s, double& t, double& su,
                   double& tu) {
  static constexpr Variant v{true, 1e-5, 6};
  return closest(c, p, v, n, s, t, su, tu);
}

// Returns 0 inside, -1 on an edge, 1 for a degenerate triangle. With a zero edge or area nothing
// is written; a mere sliver (sine at corner 1 up to 0.001) also gives 1, but with p, n and w
// filled.
hxint triclosest(const Vec3 c[3], Vec3& p, Vec3& n, double w[3]) {
  const Vec3 e[3] = {c[1] - c[0], c[2] - c[1], c[0] - c[2]};
  const double len[3] = {norm2(e[0]), norm2(e[1]), norm2(e[2])};
  if (len[0] <= 0.0 || len[1] <= 0.0 || len[2] <= 0.0) return 1;
  const Vec3 m = cross(e[2], e[0]);
  const double mm = norm2(m);
  if (mm <= 0.0) return 1;
  // m = e3 x e1 = (c2 - c1) x (c3 - c1); quality is the squared sine of
  // the angle at corner 1.
  const double quality = mm / (len[0] * len[2]);
  n = (1.0 / std::sqrt(mm)) * m;
  const Vec3 q = p - dot(p - c[0], n) * n;
  // The corner inside tests: q lies between the two edges of every corner.
  bool inside = true;
  for (int k = 0; k < 3 && inside; ++k) {
    const Vec3 v = q - c[k];
    // Also positive in the wedge opposite a corner, so all three corners must agree. A point
    // exactly on an edge fails and is handled as an edge point.
    inside = dot(cross(e[k], v), cross(e[(k + 2) % 3], v)) > 0.0;
  }
  if (inside) {
    double a[3];
    for (int k = 0; k < 3; ++k) {
      const double tau = dot(q - c[k], e[k]) / len[k];
      // The area of the triangle of q and edge k, so w[k] weights the corner opposite that edge:
      // w[0] belongs to c[2], w[1] to c[0], w[2] to c[1].
      a[k] = 0.5 * norm(q - (c[k] + tau * e[k])) * std::sqrt(len[k]);
    }
    const double sum = a[0] + a[1] + a[2];
    for (int k = 0; k < 3; ++k) w[k] = sum != 0.0 ? a[k] / sum : a[k];
    p = q;
    return quality > 1e-6 ? 0 : 1;
  }
  double tau[3], dist[3];
  Vec3 ep[3];
  for (int k = 0; k < 3; ++k) {
    tau[k] = std::fmin(1.0, std::fmax(0.0, dot(p - c[k], e[k]) / len[k]));
    ep[k] = c[k] + tau[k] * e[k];
    dist[k] = norm2(ep[k] - p);
  }
  int k = 0;
  if (dist[1] < dist[k]) k = 1;
  if (dist[2] < dist[k]) k = 2;
  p = ep[k];
  // The same pairing of weights: tau[0] = 0.25 gives w = (0, 0.75, 0.25), that is 0.75 c[0] + 0.25
  // c[1].
  switch (k) {
    case 0: w[0] = 0.0, w[1] = 1.0 - tau[0], w[2] = tau[0]; break;
    case 1: w[0] = tau[1], w[1] = 0.0, w[2] = 1.0 - tau[1]; break;
    default: w[0] = 1.0 - tau[2], w[1] = tau[2], w[2] = 0.0; break;
  }
  return quality > 1e-6 ? -1 : 1;
}

double hexfacedist(const double x[8], const double y[8], const double z[8], double px, double py,
                   double pz) {
  // Corner numbers from 1, each face in cyclic order as quadpoint needs it.
  static constexpr int faces[6][4] = {{2, 3, 7, 6}, {4, 1, 5, 8}, {3, 4, 8, 7},
                                      {1, 2, 6, 5}, {5, 6, 7, 8}, {4, 3, 2, 1}};
  const Vec3 p{px, py, pz};
  double best = bigreal;
  for (const auto& f : faces) {
    Vec3 c[4];
    for (int k = 0; k < 4; ++k) c[k] = {x[f[k] - 1], y[f[k] - 1], z[f[k] - 1]};
    Vec3 n;
    double s = 0.0, t = 0.0;
    if (quadclosest(c, p, n, s, t) != 0) {
      // A face collapsed to a point: its distance is that to the point.
      s = t = 0.0;
    }
    const double d2 = norm2(quadpoint(c, s, t) - p);
    if (d2 < best) best = d2;
  }
  return best > 0.0 ? std::sqrt(best) : 0.0;
}

}  // namespace hx
