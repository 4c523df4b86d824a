// The network's set-up from the boundary curves: see initnet.h.
#include "quadmesh/network/initnet.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/network/connring.h"
#include "quadmesh/network/edgesub.h"
#include "quadmesh/network/walker.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmlimits.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// a and b joined through the subdivided edge, a -> b walkable, b -> a with
// back; every connector of the chain shares edge.
void joinnodes(Qmnet& net, hxint a, hxint b, hxint back, hxint edge) {
  const std::vector<hxint> path = edgepoints(net, qmlimits.fragres, a, b);
  for (std::size_t k = 0; k + 1 < path.size(); ++k) {
    addconnector(net, path[k + 1], path[k], back, edge);
    addconnector(net, path[k], path[k + 1], 0, edge);
  }
}

// The connector of n's ring that leads to far, taken out of the ring; its
// mark, or -2 when there is none.
hxint unlink(Qmnet& net, hxint n, hxint far) {
  Netnode& nd = net.node(n);
  for (hxint c = nd.connectors, prev = -1; c >= 0; prev = c, c = net.conn(c).next) {
    if (net.conn(c).cnode != far) continue;
    (prev < 0 ? nd.connectors : net.conn(prev).next) = net.conn(c).next;
    net.conn(c).next = -1;
    net.conn(c).freemark = 1;
    --nd.nconnectors;
    return net.conn(c).mark;
  }
  return -2;
}

hxint connto(const Qmnet& net, hxint n, hxint far) {
  for (hxint c = net.node(n).connectors; c >= 0; c = net.conn(c).next)
    if (net.conn(c).cnode == far) return c;
  return -1;
}

// The edge handed along the run of intermediate nodes from a, away from
// from, until an ordinary node.
void spreadedge(Qmnet& net, hxint from, hxint a, hxint edge) {
  for (hxint guard = 0; net.node(a).type == 1 && guard <= static_cast<hxint>(net.nodes.size()); ++guard) {
    hxint next = -1;
    for (hxint c = net.node(a).connectors; c >= 0; c = net.conn(c).next)
      if (net.conn(c).cnode != from) {
        next = net.conn(c).cnode;
        net.conn(c).edge = edge;
        break;
      }
    if (next < 0) return;
    const hxint back = connto(net, next, a);
    if (back >= 0) net.conn(back).edge = edge;
    from = a, a = next;
  }
}

// The fragment of n walked; each node given fragment f when relabel.
void walkfragment(Qmnet& net, hxint n, hxint f, bool relabel) {
  walkstart(net, n);
  hxint node = n;
  if (relabel) net.node(n).fragid = f;
  for (hxint guard = 0; guard <= 4 * static_cast<hxint>(net.conns.size()) + 4; ++guard) {
    if (walknext(net, node) == walkend) break;
    if (relabel) net.node(node).fragid = f;
  }
}

}  // namespace

void initnetwork(Qmnet& net, const Qmpsurf& s, std::vector<Qmcurve>& curves) {
  net.netsurf = &s;
  net.fragtab.clear();
  if (curves.empty()) return;
  // Survey: the box, the shortest segment, the parameters.
  hxint total = 0;
  double d2min = 3.16e18;
  Vec3 lo{3.16e18, 3.16e18, 3.16e18}, hi{-3.16e18, -3.16e18, -3.16e18};
  for (Qmcurve& c : curves) {
    const hxint n = static_cast<hxint>(c.pts.size());
    total += n;
    c.u.assign(at(n), 0.0), c.v.assign(at(n), 0.0);
    if (c.nodenum.size() != at(n)) c.nodenum.assign(at(n), 0);
    for (hxint k = 0; k < n; ++k) {
      const Vec3 p = c.pts[at(k)];
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      // A repeated point (a closed curve's last point on its first) has
      // no length: it is to merge, not to make every merge impossible.
      const double d2 = norm2(p - c.pts[at(k == 0 ? n - 1 : k - 1)]);
      if (d2 > 0.0) d2min = std::min(d2min, d2);
      qmsrfproj(s, c.u[at(k)], c.v[at(k)], p);
    }
  }
  const double tau = d2min < 3.16e18 ? 0.0005 * d2min : 0.0;
  const hxint n0 = std::max<hxint>(static_cast<hxint>(curves[0].pts.size()), 1);
  net.uvstep = 3.14159 / (double(n0) * qmlimits.resol);
  net.fragbuf.clear(), net.fragflag.clear(), net.netcoorsv.clear();
  net.fragcap = 0;
  net.fragcount = 0;
  fraggrow(net, 5 * n0);
  net.grid = Segrid{};
  net.grid.gridwidth = std::max<hxint>(static_cast<hxint>(2.0 * std::sqrt(double(total)) + 1.0), 1);
  net.grid.gridstep = 2.002 / double(net.grid.gridwidth);
  net.grid.cells.assign(at(net.grid.gridwidth * net.grid.gridwidth), -1);
  net.cornerangle.assign(at((net.grid.gridwidth + 1) * (net.grid.gridwidth + 1)), 0.0);

  // The fragments, curve by curve; made lists the curve point nodes.
  std::vector<hxint> made;
  const auto newnode = [&](const Qmcurve& c, hxint k, hxint f) {
    const Vec3 p = c.pts[at(k)];
    const hxint id = netnewnode(net, {c.u[at(k)], c.v[at(k)], p.x, p.y, p.z}, 1, 0);
    net.node(id).fragid = f;
    made.push_back(id);
    return id;
  };
  for (std::size_t f = 0; f < curves.size(); ++f) {
    const Qmcurve& c = curves[f];
    const hxint n = static_cast<hxint>(c.pts.size());
    if (n == 0) {
      net.fragtab.push_back(-1);
      continue;
    }
    const bool outline = f == 0;
    const hxint fr = static_cast<hxint>(f);
    const hxint first = newnode(c, outline ? 0 : n - 1, fr);
    net.fragtab.push_back(first);
    const bool twoway = !outline && c.kind != 0;
    const hxint back = twoway ? 0 : -1;
    hxint prev = first;
    for (hxint i = 1; i < n; ++i) {
      const hxint k = outline ? i : n - 1 - i;
      const hxint d = newnode(c, k, fr);
      joinnodes(net, prev, d, back, twoway ? netnewedge(net) : -1);
      prev = d;
    }
    if (c.kind != 1 && n > 1) joinnodes(net, prev, first, back, twoway ? netnewedge(net) : -1);
  }

  // Coincident nodes: for each, the nearest earlier one within tau, through
  // a cell grid over the points.
  const std::size_t m = made.size();
  std::vector<hxint> target(m, -1);
  if (tau > 0.0 && m > 1) {
    const double diag = norm(hi - lo);
    double h = std::pow(diag / double(total), 0.3333333);
    if (!(h > 0.0) || !std::isfinite(h)) h = 1.0;
    const auto cells = [&](double e) { return std::max<hxint>(static_cast<hxint>(std::min(e / h + 1.0, 1e6)), 1); };
    const hxint cx = cells(hi.x - lo.x), cy = cells(hi.y - lo.y), cz = cells(hi.z - lo.z);
    const auto idx = [&](double v, double o, hxint nc) {
      return std::clamp<hxint>(static_cast<hxint>((v - o) / h), 0, nc - 1);
    };
    std::vector<std::vector<hxint>> bucket;
    const bool dense = cx * cy * cz <= 8 * static_cast<hxint>(m) + 64;
    if (dense) bucket.resize(at(cx * cy * cz));
    std::vector<hxint> cellof(m);
    for (std::size_t a = 0; a < m; ++a) {
      const Netnode& p = net.node(made[a]);
      cellof[a] = idx(p.x, lo.x, cx) + cx * (idx(p.y, lo.y, cy) + cy * idx(p.z, lo.z, cz));
      if (dense) bucket[at(cellof[a])].push_back(static_cast<hxint>(a));
    }
    for (std::size_t a = 0; a < m; ++a) {
      const Netnode& p = net.node(made[a]);
      double best = tau;
      const auto consider = [&](hxint b) {
        if (b >= static_cast<hxint>(a)) return;
        const Netnode& q = net.node(made[at(b)]);
        const double d = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z);
        if (d < best) best = d, target[a] = b;
      };
      if (dense) {
        const hxint i = cellof[a] % cx, j = (cellof[a] / cx) % cy, k = cellof[a] / (cx * cy);
        for (hxint kk = std::max<hxint>(k - 1, 0); kk <= std::min(k + 1, cz - 1); ++kk)
          for (hxint jj = std::max<hxint>(j - 1, 0); jj <= std::min(j + 1, cy - 1); ++jj)
            for (hxint ii = std::max<hxint>(i - 1, 0); ii <= std::min(i + 1, cx - 1); ++ii)
              for (const hxint b : bucket[at(ii + cx * (jj + cy * kk))]) consider(b);
      } else {
        for (std::size_t b = 0; b < a; ++b) consider(static_cast<hxint>(b));
      }
      if (target[a] >= 0 && target[at(target[a])] >= 0) target[a] = target[at(target[a])];
    }
  }

  // Merge each node into its target.
  for (std::size_t k = 0; k < m; ++k) {
    if (target[k] < 0) continue;
    const hxint d = made[k], c = made[at(target[k])];
    if (net.node(d).fragid != net.node(c).fragid) {
      net.fragtab[at(net.node(d).fragid)] = -1;
      if (net.node(d).connectors >= 0) {
        walkfragment(net, d, net.node(c).fragid, true);
        walkfragment(net, d, 0, false);
      } else {
        net.node(d).fragid = net.node(c).fragid;
      }
    }
    const hxint ca = net.node(d).connectors;
    const hxint cb = ca >= 0 ? net.conn(ca).next : -1;
    const hxint far[2] = {ca >= 0 ? net.conn(ca).cnode : -1, cb >= 0 ? net.conn(cb).cnode : -1};
    const hxint dmark[2] = {ca >= 0 ? net.conn(ca).mark : 0, cb >= 0 ? net.conn(cb).mark : 0};
    hxint mk[2] = {-2, -2};
    for (int s2 = 0; s2 < 2; ++s2)
      if (far[s2] >= 0) mk[s2] = unlink(net, far[s2], d);
    for (hxint e = net.node(d).connectors; e >= 0; e = net.conn(e).next) net.conn(e).freemark = 1;
    net.node(d).connectors = -1;
    net.node(d).nconnectors = 0;
    net.node(d).freeflag = 1;
    for (int s2 = 0; s2 < 2; ++s2) {
      const hxint a = far[s2];
      // A neighbour that is the target itself (a closed curve's repeated
      // point) has nothing to reconnect.
      if (a < 0 || a == c || mk[s2] == -2) continue;
      const hxint edge = mk[s2] == -1 ? -1 : netnewedge(net);
      addconnector(net, a, c, mk[s2], edge);
      // The way back keeps the mark the merged node had toward a, so that
      // a one-way curve stays one way.
      addconnector(net, c, a, dmark[s2], edge);
      spreadedge(net, c, a, edge);
    }
  }
  net.fragtab.erase(std::remove(net.fragtab.begin(), net.fragtab.end(), -1), net.fragtab.end());
}

void freenetgrid(Qmnet& net) {
  net.grid.cells = {};
  net.grid.segs = {};
  net.grid.gridsegfree = -1;
  net.fragbuf = {}, net.fragflag = {}, net.netcoorsv = {};
  net.fragcap = 0;
}

}  // namespace hx
