// The connector ring of a network node: see connring.h.
#include "quadmesh/network/connring.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmlimits.h"

namespace hx {

namespace {

Netpoint pointof(const Netnode& n) { return {n.u, n.v, n.x, n.y, n.z}; }
double uvdist(const Netpoint& a, const Netpoint& b) { return std::hypot(a.u - b.u, a.v - b.v); }

}  // namespace

Netpoint regionpoint(const Qmnet& net, const Netpoint& p) {
  const double tl = net.targetlen;
  if (net.netsurf == nullptr || net.netsurf->nelem() <= 0 || !(tl > 0.0)) return p;
  const Vec3 x{p.x, p.y, p.z};
  Vec3 foot, nrm;
  qmprojsrf(*net.netsurf, x, foot, nrm);
  const Vec3 q = qmsrfproj2(*net.netsurf, p.u, p.v);
  if (!(norm(foot - x) > 0.01 * tl) && !(norm(q - x) > tl)) return p;
  Netpoint r = p;
  r.x = q.x, r.y = q.y, r.z = q.z;
  return r;
}

double pullinpoint(double r, const Netpoint& o, const Qmpsurf* srf, Netpoint& p) {
  double d = uvdist(p, o);
  if (d <= r) return r;
  Netpoint nearp = o, farp = p, m = p;
  bool moved = false;
  for (int k = 0; k < 10 && std::fabs(d - r) > 0.1 * qmlimits.fragres; ++k) {
    m.x = 0.5 * (nearp.x + farp.x), m.y = 0.5 * (nearp.y + farp.y), m.z = 0.5 * (nearp.z + farp.z);
    if (srf != nullptr) {
      qmsrfproj(*srf, m.u, m.v, {m.x, m.y, m.z});
    } else {
      m.u = 0.5 * (nearp.u + farp.u), m.v = 0.5 * (nearp.v + farp.v);
    }
    moved = true;
    d = uvdist(m, o);
    (d > r ? farp : nearp) = m;
  }
  // A map that is stretched across a sliver of the region can jump past
  // the radius within the halvings' last step, leaving the last midpoint
  // at or next to the node in the parameters, where it tells no direction:
  // the point beyond the radius then stands for it.
  if (moved && d <= 0.5 * r) {
    m = farp;
    d = uvdist(m, o);
  }
  if (moved) p = m;
  return d;
}

hxint addconnector(Qmnet& net, hxint n, hxint far, hxint mark, hxint edge) {
  Connector c;
  c.cnode = far, c.mark = mark, c.edge = edge;
  net.conns.push_back(c);
  const hxint id = static_cast<hxint>(net.conns.size()) - 1;
  ++net.nconns;
  Netnode& nd = net.node(n);
  const auto insertafter = [&](hxint a) {
    net.conn(id).next = net.conn(a).next;
    net.conn(a).next = id;
  };
  if (nd.connectors < 0) {
    nd.connectors = id;
  } else if (net.conn(nd.connectors).next < 0) {
    insertafter(nd.connectors);
  } else {
    // The directions are compared where the segments run on the region.
    const Netpoint o = regionpoint(net, pointof(nd));
    const Netpoint e0 = regionpoint(net, pointof(net.node(far)));
    for (hxint a = nd.connectors;;) {
      const hxint b = net.conn(a).next;
      Netpoint A = regionpoint(net, pointof(net.node(net.conn(a).cnode)));
      Netpoint B = regionpoint(net, pointof(net.node(net.conn(b).cnode))), E = e0;
      const double r = std::min({uvdist(A, o), uvdist(B, o), uvdist(E, o)});
      for (Netpoint* q : {&A, &B, &E})
        if (uvdist(*q, o) > r) pullinpoint(r, o, net.netsurf, *q);
      const auto cross = [&](const Netpoint& p, const Netpoint& q) {
        return (p.u - o.u) * (q.v - o.v) - (q.u - o.u) * (p.v - o.v);
      };
      const double s1 = cross(A, B), s2 = cross(A, E), s3 = cross(E, B);
      if ((s1 > 0.0 && s2 >= 0.0 && s3 >= 0.0) || (s1 <= 0.0 && (s2 > 0.0 || s3 > 0.0))) {
        insertafter(a);
        break;
      }
      if (net.conn(b).next < 0) {
        insertafter(b);
        break;
      }
      a = b;
    }
  }
  ++nd.nconnectors;
  return id;
}

}  // namespace hx
