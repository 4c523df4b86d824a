// The network's segment grid and chain linking: see netlink.h.
#include "quadmesh/network/netlink.h"

#include <cmath>
#include <cstdlib>

#include "quadmesh/network/connring.h"
#include "quadmesh/network/edgesub.h"
#include "quadmesh/network/netplane.h"
#include "quadmesh/network/walker.h"
#include "quadmesh/qmlimits.h"

namespace hx {

namespace {

// Keeps the segment grid in step with the network's edges. layfrag turns the fragment buffer into
// a chain of linknodes calls, linknodes adds the connectors and passes each piece to gridaddseg,
// and gridaddseg walks from the cell of a to that of b, calling enter on the way. gridaddnet feeds
// the same routine from a walk over edges that already exist. enter uses up the spare entries
// before it lets segs grow.
void enter(Segrid& g, hxint cell, hxint a, hxint b) {
  hxint e;
  if (g.gridsegfree >= 0) {
    e = g.gridsegfree;
    g.gridsegfree = g.segs[static_cast<std::size_t>(e)].next;
  } else {
    g.segs.emplace_back();
    e = static_cast<hxint>(g.segs.size()) - 1;
  }
  Gridseg& s = g.segs[static_cast<std::size_t>(e)];
  s.a = a, s.b = b;
  s.next = g.cells[static_cast<std::size_t>(cell)];
  g.cells[static_cast<std::size_t>(cell)] = e;
}

}  // namespace

void gridaddseg(Qmnet& net, hxint a, hxint b) {
  Segrid& g = net.grid;
  if (g.gridwidth <= 0 || g.cells.empty()) return;
  const double ua = net.node(a).u, va = net.node(a).v, ub = net.node(b).u, vb = net.node(b).v;
  const hxint sx = ua <= ub ? 1 : 0, sy = va <= vb ? 1 : 0;
  const double h = g.gridstep;
  hxint i = g.cellindex(ua), j = g.cellindex(va);
  const hxint ie = g.cellindex(ub), je = g.cellindex(vb);
  const hxint w = g.gridwidth;
  // gridaddnet can meet an edge from the circuits on both its sides. A segment found here, either
  // way round, is turned away before any cell list changes.
  for (hxint e = g.cells[static_cast<std::size_t>(i + w * j)]; e >= 0; e = g.segs[static_cast<std::size_t>(e)].next) {
    const Gridseg& s = g.segs[static_cast<std::size_t>(e)];
    if ((s.a == a && s.b == b) || (s.a == b && s.b == a)) return;
  }
  enter(g, i + w * j, a, b);
  if (sx == 1 && ua >= double(i + 1) * h - 1.001 && i + 1 < w) ++i;
  if (sy == 1 && va >= double(j + 1) * h - 1.001 && j + 1 < w) ++j;
  double pu = ua, pv = va;
  // The walk moves one cell toward the end cell a step (two at a corner):
  // 2 w steps reach any cell of the grid.
  for (hxint guard = 0; (i != ie || j != je) && guard < 2 * w + 2; ++guard) {
    const double bu = double(i + sx) * h - 1.001, bv = double(j + sy) * h - 1.001;
    double tu = gridcross(pu, ub, bu), tv = gridcross(pv, vb, bv);
    // Both borders lie past b although its cell is not reached, as rounding near a border can
    // bring about. One parameter is pulled back to 1 so that a branch below still takes a step.
    if (tu > 1.0 && tv > 1.0) {
      if (bu - ub > bv - vb && j != je)
        tv = 1.0;
      else
        tu = 1.0;
    }
    // A coordinate already at its end cell does not step again.
    hxint ni = i == ie ? i : i + 2 * sx - 1, nj = j == je ? j : j + 2 * sy - 1;
    if (ni < 0 || ni >= w) ni = i;
    if (nj < 0 || nj >= w) nj = j;
    // A segment through a cell corner, or nearly so, goes into both neighbours as well as the
    // diagonal cell, so that a search of either neighbour finds it.
    if (tu <= 1.0 && tv <= 1.0 && std::fabs(tu - tv) < 0.0001 && ni != i && nj != j) {
      enter(g, ni + w * j, a, b);
      enter(g, i + w * nj, a, b);
      enter(g, ni + w * nj, a, b);
      i = ni, j = nj, pu = bu, pv = bv;
    } else if (ni != i && (nj == j || (tu <= 1.0 && tu < tv))) {
      enter(g, ni + w * j, a, b);
      // tu is a fraction of the way still left to b, not of the whole segment: from pv 0.2 with vb
      // 0.6, a tu of 0.5 gives 0.4.
      pv = pv + (vb - pv) * tu, pu = bu, i = ni;
    } else if (nj != j) {
      enter(g, i + w * nj, a, b);
      pu = pu + (ub - pu) * tv, pv = bv, j = nj;
    } else {
      break;
    }
  }
}

void gridaddnet(Qmnet& net) {
  net.set.walkall = 1;
  for (const hxint f : net.fragtab) {
    if (f < 0) continue;
    walkstart(net, f);
    hxint node = f, prev = -1, first = -1;
    for (;;) {
      const hxint code = walknext(net, node);
      // The walk does not return to a circuit's first node, so the closing piece is entered when
      // the next circuit or the end is reported. At the first code both indices are -1 and nothing
      // is entered.
      if (code != walkcontinue && prev >= 0 && first >= 0) gridaddseg(net, prev, first);
      if (code == walkend) break;
      if (code == walknewcircuit) {
        first = node;
      } else {
        gridaddseg(net, prev, node);
      }
      prev = node;
    }
  }
  net.set.walkall = 0;
}

void linknodes(Qmnet& net, hxint a, hxint b) {
  const hxint m = walkparity(net, a);
  const hxint e = netnewedge(net);
  const std::vector<hxint> path = edgepoints(net, qmlimits.fragres, a, b);
  // The pieces share record e, so findedge can read it from the last piece of a subdivided edge. A
  // path of three nodes gives two pieces, four connectors and two grid segments.
  for (std::size_t k = 1; k < path.size(); ++k) {
    addconnector(net, path[k], path[k - 1], m, e);
    addconnector(net, path[k - 1], path[k], m, e);
    gridaddseg(net, path[k], path[k - 1]);
  }
}

void layfrag(Qmnet& net, hxint a, hxint b) {
  hxint p = a;
  // The buffer's first and last points stand for a and b and make no nodes. A fragcount of 4 makes
  // two nodes and three edges, 2 joins a to b directly, and 1 or 0 links nothing.
  for (hxint i = 1; i < net.fragcount; ++i) {
    hxint n = b;
    if (i < net.fragcount - 1) n = netnewnode(net, net.fragbuf[static_cast<std::size_t>(i)], 0, 0);
    linknodes(net, p, n);
    p = n;
  }
}

}  // namespace hx
