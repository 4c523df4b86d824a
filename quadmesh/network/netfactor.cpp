// Factor extraction and circuit parity: see netfactor.h.
#include "quadmesh/network/netfactor.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/network/walker.h"
#include "quadmesh/psurf/qmsrfproj.h"

namespace hx {

namespace {

// Hands out the walker's circuits as factors and tests their parity beforehand. getnextfactor
// takes one node at a time from walknext, and store appends it with the record findedge looks up.
// The unfinished walk stays in net.walk while net.factorresume keeps the node already read from
// the next circuit, so no other walk, oddcircuits included, may start before the run of factors
// ends. gridminspacing uses no walk and only samples the surface.
void store(const Qmnet& net, Netfactor& f, hxint n, hxint edge) {
  const Netnode& d = net.node(n);
  f.x.push_back(d.x), f.y.push_back(d.y), f.z.push_back(d.z);
  f.fz.push_back(d.fz);
  f.edge.push_back(edge);
}

}  // namespace

hxint findedge(const Qmnet& net, hxint x, hxint y) {
  for (hxint c = net.node(x).connectors; c >= 0; c = net.conn(c).next) {
    hxint from = x, d = c;
    // Follows a subdivided edge through its type 1 nodes: from x over m1 and m2 to y, d ends as
    // the connector from m2 to y, which is compared below. The guard ends a chain that never
    // leaves the intermediate nodes.
    for (hxint guard = 0; net.node(net.conn(d).cnode).type == 1 && guard <= static_cast<hxint>(net.nodes.size());
         ++guard) {
      const hxint at = net.conn(d).cnode;
      hxint next = -1;
      for (hxint e = net.node(at).connectors; e >= 0; e = net.conn(e).next)
        if (net.conn(e).cnode != from) {
          next = e;
          break;
        }
      if (next < 0) break;
      from = at, d = next;
    }
    if (net.conn(d).cnode == y) return net.conn(d).edge;
  }
  return -1;
}

Netfactor getnextfactor(Qmnet& net, hxint first) {
  Netfactor f;
  hxint start = -1;
  if (first == 1) {
    net.factorresume = -1;
    if (net.fragtab.empty() || net.fragtab[0] < 0) return f;
    walkstart(net, net.fragtab[0]);
    if (walknext(net, start) == walkend) return f;
  } else {
    if (net.factorresume < 0) return f;
    start = net.factorresume;
  }
  // Entry 0 belongs to the edge from the circuit's last node, known only at the close; -1 holds
  // its place.
  store(net, f, start, -1);
  hxint prev = start, x = -1;
  for (;;) {
    const hxint rc = walknext(net, x);
    if (rc == walkcontinue) {
      store(net, f, x, findedge(net, x, prev));
      prev = x;
      continue;
    }
    // A walk ended by its bounds hands out no circuit: what it walked is
    // no face of the network.
    if (net.walk.broken) {
      net.factorresume = -1;
      return Netfactor{};
    }
    f.edge[0] = findedge(net, start, prev);
    net.factorresume = rc == walknewcircuit ? x : -1;
    break;
  }
  return f;
}

hxint oddcircuits(Qmnet& net) {
  const hxint keep = net.set.walkall;
  net.set.walkall = 0;
  hxint odd = 0;
  for (const hxint s : net.fragtab) {
    if (s < 0) continue;
    walkstart(net, s);
    hxint c = 0, n = -1;
    for (;;) {
      const hxint rc = walknext(net, n);
      if (rc == walkcontinue) {
        ++c;
        continue;
      }
      // A new circuit's first node arrives with the code that ends the one before, hence the
      // restart at 1. Circuits of 4 and 5 nodes are tested here with c at 0, 4 and 5, and the 5
      // sets odd.
      if (c % 2 == 1) odd = 1;
      if (rc == walkend) break;
      c = 1;
    }
  }
  net.set.walkall = keep;
  // A walk that went round in circles is no circuit of either parity.
  if (net.walk.broken) odd = 1;
  return odd;
}

double gridminspacing(const Qmnet& net, const Qmpsurf& s) {
  double best = 1e30;
  const hxint w = net.grid.gridwidth;
  const double h = net.grid.gridstep;
  for (hxint i = 0; i <= w; ++i)
    for (hxint j = 0; j <= w; ++j) {
      const double ulo = -1.001 + double(i) * h, vlo = -1.001 + double(j) * h;
      const double cu[4] = {ulo, ulo + h, ulo + h, ulo}, cv[4] = {vlo, vlo, vlo + h, vlo + h};
      bool inside = true;
      for (int k = 0; k < 4; ++k) inside = inside && cu[k] * cu[k] + cv[k] * cv[k] <= 1.0;
      if (!inside) continue;
      Vec3 p[4];
      double a = 0.0;
      for (int k = 0; k < 4; ++k) {
        p[k] = qmsrfproj2(s, cu[k], cv[k]);
        a = std::max({a, std::fabs(p[k].x), std::fabs(p[k].y), std::fabs(p[k].z)});
      }
      // Corners closer than a millionth of the cell's largest coordinate count as one point and
      // give no spacing. With a at 100 the squared limit is 1e-8, a distance of 1e-4.
      const double tiny = 1e-12 * a * a;
      for (int k = 0; k < 4; ++k)
        for (int l = k + 1; l < 4; ++l) {
          const double d2 = norm2(p[k] - p[l]);
          if (tiny < d2 && d2 < best) best = d2;
        }
    }
  return std::sqrt(best);
}

}  // namespace hx
