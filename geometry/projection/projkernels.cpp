// The projection kernels of the analytic surfaces: see projkernels.h.
// Notation: h = a.p the axial coordinate of p, w = p - h a its part normal
// to the axis.
#include "geometry/projection/projkernels.h"

#include <cmath>

namespace hx {

namespace {
constexpr double tiny = smallreal;

// A point at distance d from the centre of a surface of radius r is taken
// for the centre itself: no ray from the centre can be told from it.
bool atcentre(double d, double r) { return d == 0.0 || d <= tiny || d <= tiny * r; }
}  // namespace

void parabrev(Vec3& p, Vec3 a, double c2, double c1, double c0, Vec3& n) {
  const double h = dot(a, p);
  Vec3 w = p - h * a;
  if (norm2(w) > tiny) {
    w = unit(w);
  } else {
    // On the axis: the coordinate direction least aligned with the axis.
    const double ax = std::fabs(a.x), ay = std::fabs(a.y), az = std::fabs(a.z);
    Vec3 c{0.0, 0.0, 1.0};
    if (ax <= ay && ax <= az) c = {1.0, 0.0, 0.0};
    else if (ay <= az) c = {0.0, 1.0, 0.0};
    w = unit(c - dot(c, a) * a);
  }
  const double rhop = dot(p, w);
  // The candidates on the profile mirrored through the axis (side -1) and
  // on the profile itself (side 1).
  Vec3 q[2], qn[2];
  double d[2];
  for (int k = 0; k < 2; ++k) {
    const double sg = k == 0 ? -1.0 : 1.0;
    auto normalat = [&](double t, double& nq, double& nw) {
      const double s = -sg * (2.0 * c2 * t + c1);
      const double l = std::sqrt(s * s + 1.0);
      nq = s / l;
      nw = 1.0 / l;
    };
    double t = h;
    for (int it = 0; it < 100; ++it) {
      double nq = 0.0, nw = 0.0;
      normalat(t, nq, nw);
      const double s = sg * ((c2 * t + c1) * t + c0);
      const double e = (h - t) - ((h - t) * nq + (rhop - s) * nw) * nq;
      t += e;
      if (std::fabs(e) <= 1e-7) break;
    }
    double nq = 0.0, nw = 0.0;
    normalat(t, nq, nw);
    const double s = sg * ((c2 * t + c1) * t + c0);
    q[k] = t * a + s * w;
    qn[k] = unit(nq * a + nw * w);
    d[k] = norm2(q[k] - p);
  }
  // The mirrored profile wins only when strictly nearer.
  const int k = d[0] < d[1] ? 0 : 1;
  p = q[k];
  n = qn[k];
}

hxint sphereproj(Vec3& p, double r, Vec3& n) {
  const double d = norm(p);
  if (atcentre(d, r)) return 1;
  n = (1.0 / d) * p;
  p = r * n;
  return 0;
}

hxint spheroidproj(Vec3& p, Vec3 a, double ra, double rb, Vec3& n) {
  // The sphere's tolerance, against the longer semi-axis.
  if (atcentre(norm(p), std::fmax(ra, rb))) return 1;
  const double h = dot(a, p);
  const Vec3 w = p - h * a;
  const double wl = norm(w);
  if (wl > 0.0) {
    const Vec3 wu = (1.0 / wl) * w;
    const double th = std::atan2(ra * wl, rb * h);
    p = (ra * std::cos(th)) * a + (rb * std::sin(th)) * wu;
    // The outward normal of the ellipse, made of unit length for the callers
    // that use it as a cosine and in tangent planes.
    n = unit((rb * std::cos(th)) * a + (ra * std::sin(th)) * wu);
    return 0;
  }
  // On the axis, away from the centre: the pole on the point's side.
  const double sg = h > 0.0 ? 1.0 : -1.0;
  p = (sg * ra) * a;
  n = sg * a;
  return 0;
}

void planeproj(Vec3& p, Vec3 nrm, Vec3& n) {
  p = p - dot(nrm, p) * nrm;
  n = nrm;
}

hxint cylproj(Vec3& p, Vec3 a, double r, Vec3& n) {
  const double h = dot(a, p);
  const Vec3 w = p - h * a;
  const double w2 = norm2(w);
  if (w2 <= tiny || w2 <= tiny * r) return 1;
  n = (1.0 / std::sqrt(w2)) * w;
  p = h * a + r * n;
  return 0;
}

void coneproj(Vec3& p, Vec3 a, double phi, Vec3& n) {
  const double h = dot(a, p);
  const Vec3 w = p - h * a;
  double tau = std::tan(std::fabs(phi));
  if (h < 0.0) tau = -tau;  // the nappe on the point's side of the apex
  const double w2 = norm2(w);
  if (tau * tau * tiny >= w2) {
    p = {};
    n = a;
    return;
  }
  const Vec3 wu = (1.0 / std::sqrt(w2)) * w;
  const Vec3 g = a + tau * wu;
  const double gl = norm(g);
  if (gl == 0.0) {
    p = {};
    n = a;
    return;
  }
  const Vec3 gu = (1.0 / gl) * g;
  p = dot(p, gu) * gu;
  const Vec3 m = a - dot(a, gu) * gu;
  // A cone of half-angle 0 is the axis line itself: its normal is radial.
  n = norm2(m) > 0.0 ? unit(m) : wu;
}

hxint torusproj(Vec3& p, Vec3 a, double rc, double h0, double r, Vec3& n) {
  const double h = dot(a, p);
  const Vec3 w = p - h * a;
  const double wl = norm(w);
  if (wl == 0.0) return 1;
  const Vec3 c = h0 * a + (rc / wl) * w;
  const Vec3 f = p - c;
  const double fl = norm(f);
  if (fl == 0.0) return 1;
  n = (1.0 / fl) * f;
  p = c + r * n;
  return 0;
}

hxint iplaneproj(Vec3& p, double al, double be, double ga, double de, Vec3& n) {
  const Vec3 m{al, be, ga};
  const double m2 = norm2(m);
  if (!(m2 > tiny)) return 1;
  n = (1.0 / std::sqrt(m2)) * m;
  p = p + ((de - dot(m, p)) / m2) * m;
  return 0;
}

}  // namespace hx
