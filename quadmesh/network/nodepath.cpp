// The surface path between two network nodes: see nodepath.h.
#include "quadmesh/network/nodepath.h"

#include <cmath>

#include "quadmesh/network/gridtests.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmframe.h"

namespace hx {

namespace {

// Builds a chain of surface points from one network node to another, giving an empty result as
// soon as a piece is not clear. A close pair is joined by one parameter line; a distant pair is
// marched through a section plane, whose every step is projected to parameters and tested by
// fragclearpath before its points are appended. The sector test runs on the march's first step,
// against the direct neighbours that branch finds by following type 1 nodes.
Netpoint pointof(const Netnode& d) { return {d.u, d.v, d.x, d.y, d.z}; }
Vec3 pos(const Netpoint& p) { return {p.x, p.y, p.z}; }

// The first node of the branch from a through its connector c, and the
// ordinary node the branch ends at.
void branch(const Qmnet& net, hxint a, hxint c, hxint& first, hxint& end) {
  first = net.conn(c).cnode;
  hxint from = a, at = first;
  // The guard ends the walk on a chain of type 1 nodes that loops; a chain that stops short leaves
  // end at a type 1 node.
  for (hxint guard = 0; net.node(at).type == 1 && guard <= static_cast<hxint>(net.nodes.size()); ++guard) {
    hxint next = -1;
    for (hxint d = net.node(at).connectors; d >= 0; d = net.conn(d).next)
      if (net.conn(d).cnode != from) {
        next = net.conn(d).cnode;
        break;
      }
    if (next < 0) break;
    from = at, at = next;
  }
  end = at;
}

}  // namespace

hxint insector(double au, double av, double nu, double nv, double pu, double pv, double xu, double xv) {
  const auto unit2 = [](double& u, double& v) {
    const double l = std::hypot(u, v);
    if (l > 0.0) u /= l, v /= l;
  };
  nu -= au, nv -= av, pu -= au, pv -= av, xu -= au, xv -= av;
  unit2(nu, nv), unit2(pu, pv), unit2(xu, xv);
  const double s = nu * pv - nv * pu, r1 = nu * xv - nv * xu, r2 = xu * pv - xv * pu;
  // A sector under a half turn needs x on the inner side of both edges. With n at (1,0), p at
  // (0,1) and x along (1,1), r1 and r2 are both positive, giving 1.
  if (s > 0.0) return r1 >= 0.0 && r2 >= 0.0 ? 1 : 0;
  // A wider sector needs only one: with n at (1,0) and p at (0,-1), x at (-1,0) has r2 = 1 and
  // passes, while x along (1,-1) has both negative and fails.
  return r1 > 0.0 || r2 > 0.0 ? 1 : 0;
}

std::vector<Netpoint> nodepath(Qmnet& net, const Qmpsurf& s, hxint a, hxint p, hxint n, hxint b) {
  const double g = net.set.fragspacing;
  // The direct neighbours of a on its branches to p and n.
  hxint ap = -1, an = -1;
  if (p >= 0 && n >= 0) {
    hxint k = 0;
    for (hxint c = net.node(a).connectors; c >= 0 && (ap < 0 || an < 0) && k <= net.node(a).nconnectors;
         c = net.conn(c).next, ++k) {
      hxint first = -1, end = -1;
      branch(net, a, c, first, end);
      if (ap < 0 && end == p) {
        ap = first;
      } else if (an < 0 && end == n) {
        an = first;
      }
    }
  }
  const Netpoint A = pointof(net.node(a)), B = pointof(net.node(b));
  const double L = norm(pos(B) - pos(A));
  std::vector<Chainpt> piece;
  std::vector<Netpoint> path{A};
  if (L <= 1.1 * g) {
    if (fragclearpath(net, s, a, b, piece, A.u, A.v, B.u, B.v) != 0) return {};
    // Without inner points, the foot of the chord's midpoint is added, so the path has at least
    // three points.
    if (piece.size() <= 2) {
      Netpoint m;
      qmsrfproj(s, m.u, m.v, 0.5 * (pos(A) + pos(B)));
      const Vec3 mp = qmsrfproj2(s, m.u, m.v);
      m.x = mp.x, m.y = mp.y, m.z = mp.z;
      path.push_back(m);
    } else {
      for (std::size_t k = 1; k + 1 < piece.size(); ++k) path.push_back(piece[k].p);
    }
    path.push_back(B);
    return path;
  }
  const Vec3 t = (1.0 / L) * (pos(B) - pos(A));
  const Vec3 na = qmnetproj(s, pos(A)), nb = qmnetproj(s, pos(B));
  Vec3 m{};
  bool found = false;
  for (int k = 0; k < 4 && !found; ++k) {
    Vec3 v = k == 0 ? na + nb : k == 1 ? na : k == 2 ? nb : qmnetproj(s, qmsrfproj2(s, 0.5 * (A.u + B.u), 0.5 * (A.v + B.v)));
    // Only the part of the normal across the chord counts; one nearly parallel to it fixes no
    // plane, and the next choice is tried.
    v = v - dot(v, t) * t;
    if (norm(v) >= 0.0001 * g) m = unit(v), found = true;
  }
  if (!found) return {};
  const Vec3 bn = cross(t, m);
  Netpoint q0 = A;
  double D = L;
  // Each step moves g along the section; a surface that turns the march
  // back on itself is given up past the bound.
  const hxint bound = static_cast<hxint>(std::min(4.0 * L / g, 1e6)) + 100;
  for (hxint step = 0; D > 1.1 * g; ++step) {
    if (step >= bound) return {};
    const Vec3 dir = unit(pos(B) - pos(q0));
    const Vec3 c = cross(bn, dir);
    Vec3 q;
    qmsrfplaneproj(pos(q0), c, dir, g, s.id, q);
    Netpoint Q;
    qmsrfproj(s, Q.u, Q.v, q);
    if (path.size() == 1) {
      if (fragclearpath(net, s, a, -1, piece, A.u, A.v, Q.u, Q.v) != 0) return {};
      if (ap >= 0 && an >= 0 && piece.size() > 1 &&
          insector(A.u, A.v, net.node(an).u, net.node(an).v, net.node(ap).u, net.node(ap).v, piece[1].p.u,
                   piece[1].p.v) == 0)
        return {};
    } else if (fragclearpath(net, s, -1, -1, piece, q0.u, q0.v, Q.u, Q.v) != 0) {
      return {};
    }
    // Point 0 is skipped, being the end of the previous piece.
    for (std::size_t k = 1; k < piece.size(); ++k) path.push_back(piece[k].p);
    q0 = {Q.u, Q.v, q.x, q.y, q.z};
    D = norm(pos(B) - q);
  }
  if (D > 0.0) {
    if (fragclearpath(net, s, -1, b, piece, q0.u, q0.v, B.u, B.v) != 0) return {};
    for (std::size_t k = 1; k + 1 < piece.size(); ++k) path.push_back(piece[k].p);
  }
  path.push_back(B);
  return path;
}

}  // namespace hx
