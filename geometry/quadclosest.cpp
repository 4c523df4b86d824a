// Closest point of a bilinear patch: see quadclosest.h.
//
// The patch's edges are straight, so the nearest point of each edge is
// exact; an interior minimum is found by Newton's method from the best
// point of a small grid. The nearest of these candidates wins.
#include "geometry/quadclosest.h"

#include <cmath>

namespace hx {

namespace {

// Finds the point of a bilinear patch nearest to a given point, and from that the distance to the
// faces of a hexahedron. quadclosest passes the best point of each edge, and then a converged
// Newton point inside the patch, to one comparison that keeps the nearest; Patch supplies
// positions and derivatives for it. hexfacedist runs this for the six faces and keeps the smallest
// distance.
struct Patch {
  double x[4], y[4], z[4];
  void eval(double s, double t, double p[3]) const {
    const double w[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
    p[0] = w[0] * x[0] + w[1] * x[1] + w[2] * x[2] + w[3] * x[3];
    p[1] = w[0] * y[0] + w[1] * y[1] + w[2] * y[2] + w[3] * y[3];
    p[2] = w[0] * z[0] + w[1] * z[1] + w[2] * z[2] + w[3] * z[3];
  }
  // Derivatives along s and t, and the mixed one.
  void derivs(double s, double t, double ps[3], double pt[3], double pst[3]) const {
    const double* c[3] = {x, y, z};
    for (int k = 0; k < 3; ++k) {
      const double* v = c[k];
      ps[k] = (1 - t) * (v[1] - v[0]) + t * (v[2] - v[3]);
      pt[k] = (1 - s) * (v[3] - v[0]) + s * (v[2] - v[1]);
      // The mixed derivative is the same all over the patch, and 0 for a parallelogram.
      pst[k] = v[0] - v[1] + v[2] - v[3];
    }
  }
};

double dist2(const double a[3], const double b[3]) {
  const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return dx * dx + dy * dy + dz * dz;
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

hxint quadclosest(const double x[4], const double y[4], const double z[4], double px, double py,
                  double pz, double& cx, double& cy, double& cz, double& s, double& t) {
  Patch q;
  for (int k = 0; k < 4; ++k) q.x[k] = x[k], q.y[k] = y[k], q.z[k] = z[k];
  const double p[3] = {px, py, pz};
  double bests = 0, bestt = 0, bestd = HUGE_VAL;
  auto consider = [&](double ss, double tt) {
    double c[3];
    q.eval(ss, tt, c);
    const double d = dist2(c, p);
    if (d < bestd) bestd = d, bests = ss, bestt = tt;
  };
  // Edges: t = 0, s = 1, t = 1, s = 0, each a segment from a to b.
  struct Edge {
    int a, b;
    bool along_s;
    double fixed;
  };
  // Each edge runs from a to b in the direction of its rising parameter, so u serves directly as s
  // or t; that is why the third is 3 to 2.
  static constexpr Edge edges[4] = {{0, 1, true, 0}, {1, 2, false, 1}, {3, 2, true, 1}, {0, 3, false, 0}};
  for (const Edge& e : edges) {
    const double d[3] = {x[e.b] - x[e.a], y[e.b] - y[e.a], z[e.b] - z[e.a]};
    const double w[3] = {px - x[e.a], py - y[e.a], pz - z[e.a]};
    const double dd = dot(d, d);
    // An edge collapsed to a point has dd = 0 and takes u = 0. Otherwise u is the projection,
    // clamped to the segment next: from (0,0,0) to (2,0,0) with p = (3,1,0), u = 6 / 4 = 1.5
    // becomes 1.
    double u = dd > 0 ? dot(w, d) / dd : 0.0;
    u = u < 0 ? 0 : (u > 1 ? 1 : u);
    if (e.along_s)
      consider(u, e.fixed);
    else
      consider(e.fixed, u);
  }
  // Interior: Newton on half the squared distance from the best grid point.
  double gs = 0.5, gt = 0.5, gd = HUGE_VAL;
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) {
      double c[3];
      q.eval(i / 6.0, j / 6.0, c);
      const double d = dist2(c, p);
      if (d < gd) gd = d, gs = i / 6.0, gt = j / 6.0;
    }
  for (int it = 0; it < 40; ++it) {
    double c[3], ps[3], pt[3], pst[3];
    q.eval(gs, gt, c);
    q.derivs(gs, gt, ps, pt, pst);
    const double r[3] = {c[0] - p[0], c[1] - p[1], c[2] - p[2]};
    const double g1 = dot(ps, r), g2 = dot(pt, r);
    // The patch is linear in s and in t alone, so only h12 has a term with a second derivative.
    const double h11 = dot(ps, ps), h22 = dot(pt, pt), h12 = dot(ps, pt) + dot(pst, r);
    const double det = h11 * h22 - h12 * h12;
    if (!(std::fabs(det) > 1e-300)) break;
    const double ds = (h22 * g1 - h12 * g2) / det, dt = (h11 * g2 - h12 * g1) / det;
    gs -= ds;
    gt -= dt;
    // A step may leave the patch a little and come back; beyond this margin the edge result
    // stands.
    if (!(gs > -0.5 && gs < 1.5 && gt > -0.5 && gt < 1.5)) break;
    if (std::fabs(ds) + std::fabs(dt) < 1e-14) {
      // A stationary point outside the patch is dropped, since the edges already cover the border.
      if (gs >= 0 && gs <= 1 && gt >= 0 && gt <= 1) consider(gs, gt);
      break;
    }
  }
  double c[3];
  q.eval(bests, bestt, c);
  cx = c[0], cy = c[1], cz = c[2];
  s = bests;
  t = bestt;
  return 0;
}

// The distance has no sign: a point inside the hexahedron also gets a positive one.
double hexfacedist(const double x[8], const double y[8], const double z[8], double px, double py,
                   double pz) {
  // Corner numbers from 1, in order round each face; a crossed order would twist the patch.
  static constexpr int faces[6][4] = {{2, 3, 7, 6}, {4, 1, 5, 8}, {3, 4, 8, 7},
                                      {1, 2, 6, 5}, {5, 6, 7, 8}, {4, 3, 2, 1}};
  double best = bigreal;
  for (const auto& f : faces) {
    double fx[4], fy[4], fz[4];
    for (int k = 0; k < 4; ++k) fx[k] = x[f[k] - 1], fy[k] = y[f[k] - 1], fz[k] = z[f[k] - 1];
    double qx, qy, qz, s = 0, t = 0;
    (void)quadclosest(fx, fy, fz, px, py, pz, qx, qy, qz, s, t);
    double w[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
    double cx = 0, cy = 0, cz = 0;
    for (int k = 0; k < 4; ++k) cx += w[k] * fx[k], cy += w[k] * fy[k], cz += w[k] * fz[k];
    const double d2 = (cx - px) * (cx - px) + (cy - py) * (cy - py) + (cz - pz) * (cz - pz);
    if (d2 < best) best = d2;
  }
  return best > 0 ? std::sqrt(best) : 0.0;
}

}  // namespace hx
