// Sectors in the parameters and the distance sort: see sectoruv.h.
#include "quadmesh/network/sectoruv.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/network/nodescope.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/psurf/qmsrfproj.h"

namespace hx {

namespace {

Vec3 pos(const Netnode& d) { return {d.x, d.y, d.z}; }

// w turned by phi about the unit axis n.
Vec3 rot(Vec3 n, double phi, Vec3 w) {
  const double c = std::cos(phi), s = std::sin(phi);
  return c * w + s * cross(n, w) + (dot(n, w) * (1.0 - c)) * n;
}

// The opening angle at x of the parameter points of p1 and p2, and the
// unit direction halfway from the second toward the first.
void opening(const Qmpsurf& s, const Netnode& x, Vec3 p1, Vec3 p2, double& theta, double& du, double& dv) {
  double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
  qmsrfproj(s, u1, v1, p1);
  qmsrfproj(s, u2, v2, p2);
  theta = uvangle(u1, v1, x.u, x.v, u2, v2);
  const double c = std::cos(0.5 * theta), sn = std::sin(0.5 * theta), eu = u2 - x.u, ev = v2 - x.v;
  du = c * eu - sn * ev, dv = sn * eu + c * ev;
  const double l = std::hypot(du, dv);
  if (l > 0.0) du /= l, dv /= l;
}

}  // namespace

void sectoruv(const Qmnet& net, const Qmpsurf& s, hxint a, double& theta, double& du, double& dv, Vec3 axis) {
  const Netnode& A = net.node(a);
  const double h = 0.5 * theta, g = net.set.fragspacing;
  const Vec3 n = qmnetproj(s, pos(A));
  const Vec3 w1 = unit(rot(n, h, axis)), w2 = unit(rot(n, -h, axis));
  opening(s, A, pos(A) + g * w1, pos(A) + g * w2, theta, du, dv);
}

bool sectoruvat(const Qmnet& net, const Qmpsurf& s, hxint a, hxint b, double psi, double& theta, double& du,
                double& dv) {
  const Netnode &A = net.node(a), &B = net.node(b);
  const double l = std::hypot(B.u - A.u, B.v - A.v);
  if (l == 0.0) return false;
  const Vec3 n = qmnetproj(s, pos(B));
  Vec3 e = pos(B) - pos(A);
  e = unit(e - dot(e, n) * n);
  const Vec3 w1 = rot(n, psi + 0.5 * theta, e), w2 = rot(n, psi - 0.5 * theta, e);
  const double L = norm(pos(B) - pos(A)), step = 0.1 * std::min(l, 0.1) * L / l;
  opening(s, B, pos(B) + step * w1, pos(B) + step * w2, theta, du, dv);
  return true;
}

void sortbydist(const Qmnet& net, std::vector<hxint>& nodes, hxint r) {
  if (nodes.size() < 2) return;
  const Vec3 R = pos(net.node(r));
  std::stable_sort(nodes.begin(), nodes.end(),
                   [&](hxint x, hxint y) { return norm2(pos(net.node(x)) - R) < norm2(pos(net.node(y)) - R); });
}

}  // namespace hx
