// The segment-grid crossing and clearance tests: see gridtests.h.
#include "quadmesh/network/gridtests.h"

#include <cmath>
#include <utility>

#include "quadmesh/network/netplane.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmlimits.h"

namespace hx {

namespace {

// Tests pieces of the parameter plane against the network segments listed in the cells of
// net.grid, walking cell by cell along the piece. The clearance tests break the piece into a chain
// and stop at the first link that a segment blocks within a tolerance. The crossing search looks
// for plain crossings instead, stops at the first cell that has one, then follows that obstacle's
// connector ring to find where the line leaves it. An empty grid counts as no obstacle.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// Both segment parameters of p1-p2 against q1-q2, each in [lo, hi).
bool crosses(double p1u, double p1v, double p2u, double p2v, double q1u, double q1v, double q2u, double q2v, double lo,
             double hi) {
  double t = 0.0, s = 0.0;
  if (!lineparam2d(t, p1u, p1v, p2u, p2v, q1u, q1v, q2u, q2v)) return false;
  if (!lineparam2d(s, q1u, q1v, q2u, q2v, p1u, p1v, p2u, p2v)) return false;
  return t >= lo && t < hi && s >= lo && s < hi;
}

// Whether the grid segment a-b blocks the path piece p1-p2 (p1's
// parameters those of the walk point).
bool blocks(const Qmnet& net, const Netnode& A, const Netnode& B, const Netpoint& p1, const Netpoint& p2, double c3) {
  const double tol = net.set.fragtol;
  // Near in the plane is not enough for the two end tests: a node or path end must also be within
  // c3 in space. The side crossings at the end look at the parameters alone.
  for (const Netnode* n : {&A, &B})
    if (ptsegdist2(n->u, n->v, p1.u, p1.v, p2.u, p2.v) < 0.76 * tol &&
        ptsegdist3(n->x, n->y, n->z, p1.x, p1.y, p1.z, p2.x, p2.y, p2.z) < c3)
      return true;
  double eu = B.u - A.u, ev = B.v - A.v;
  const double L = std::hypot(eu, ev);
  if (L > 0.0) {
    eu /= L, ev /= L;
  } else {
    // For a segment of no length in the plane, along and across are then 0 for any point, so the
    // distance in space alone decides.
    eu = ev = 0.0;
  }
  const Vec3 a3{A.x, A.y, A.z}, d3 = Vec3{B.x, B.y, B.z} - a3;
  const double L3 = norm(d3);
  for (const Netpoint* p : {&p1, &p2}) {
    const double along = (p->u - A.u) * eu + (p->v - A.v) * ev;
    const double across = (p->u - A.u) * ev - (p->v - A.v) * eu;
    if (!(along >= 0.0 && along <= L && std::fabs(across) <= 0.75 * tol)) continue;
    const Vec3 e3 = L3 > 0.0 ? (1.0 / L3) * d3 : Vec3{};
    const Vec3 pp{p->x, p->y, p->z};
    const double along3 = dot(pp - a3, e3);
    if (along3 >= 0.0 && along3 <= L3 && norm(pp - (a3 + along3 * e3)) <= c3) return true;
  }
  // Without a tolerance the box below has no width, so the bare segment is tested, its range
  // widened by 0.0001 to take in a touch at either end.
  if (tol == 0.0) return crosses(p1.u, p1.v, p2.u, p2.v, A.u, A.v, B.u, B.v, -0.0001, 1.0001);
  // The offset is square to the segment, and the four tests are the sides of a box around it. For
  // tol = 0.01 and a segment along u, the long sides lie 0.0075 to either side in v.
  const double ou = 0.75 * tol * ev, ov = -0.75 * tol * eu;
  return crosses(p1.u, p1.v, p2.u, p2.v, A.u + ou, A.v + ov, B.u + ou, B.v + ov, 0.0, 1.0) ||
         crosses(p1.u, p1.v, p2.u, p2.v, A.u - ou, A.v - ov, B.u - ou, B.v - ov, 0.0, 1.0) ||
         crosses(p1.u, p1.v, p2.u, p2.v, A.u - ou, A.v - ov, A.u + ou, A.v + ov, 0.0, 1.0) ||
         crosses(p1.u, p1.v, p2.u, p2.v, B.u - ou, B.v - ov, B.u + ou, B.v + ov, 0.0, 1.0);
}

// The cell walk of the clearance tests from p to q: scan(i, j, mu, mv) for
// each cell, the walk point where it entered; true once a scan says stop.
// A walk point on a cell corner or border it moves away from steps across
// it; the walk is bounded by the cells a grid row and column hold.
template <typename Scan>
bool clearwalk(const Segrid& g, double pu, double pv, double qu, double qv, Scan scan) {
  hxint i = g.cellindex(pu), j = g.cellindex(pv);
  const hxint ie = g.cellindex(qu), je = g.cellindex(qv), w = g.gridwidth;
  const hxint du = qu >= pu ? 1 : 0, dv = qv >= pv ? 1 : 0;
  double mu = pu, mv = pv;
  for (hxint guard = 0; guard <= 2 * w + 2; ++guard) {
    if (scan(i, j, mu, mv)) return true;
    if (i == ie && j == je) return false;
    const double gu = double(i + du) * g.gridstep - 1.001, gv = double(j + dv) * g.gridstep - 1.001;
    const double tu = gridcross(mu, qu, gu), tv = gridcross(mv, qv, gv);
    const bool inu = tu > 0.0 && tu <= 1.0, inv = tv > 0.0 && tv <= 1.0;
    hxint si = 0, sj = 0;
    // Borders met at practically the same place are a corner: the walk steps diagonally and does
    // not scan the two cells beside it.
    if (inu && inv && std::fabs(tu - tv) < 0.0001) {
      mu = gu, mv = gv, si = 1, sj = 1;
    } else if (inu && tu < tv) {
      mv = mv + (qv - mv) * tu, mu = gu, si = 1;
    } else if (inv && tv < tu) {
      mu = mu + (qu - mu) * tv, mv = gv, sj = 1;
    } else {
      // On a border the walk leaves: across it without moving.
      si = tu == 0.0 && i != ie, sj = tv == 0.0 && j != je;
      if (si == 0 && sj == 0) return false;
    }
    if (si != 0) i += 2 * du - 1;
    if (sj != 0) j += 2 * dv - 1;
    if (i < 0 || j < 0 || i >= w || j >= w) return false;
  }
  return false;
}

hxint clearance(Qmnet& net, const Qmpsurf& s, hxint x1, hxint x2, std::vector<Chainpt>& path, double ua, double va,
                double ub, double vb) {
  // A quarter of the spacing when fragres is 0.001, in proportion to it otherwise: spacing 2 and
  // fragres 0.002 give 1.
  const double c3 = 0.25 * net.set.fragspacing * qmlimits.fragres / 0.001;
  const auto point = [&](double u, double v) {
    const Vec3 p = qmsrfproj2(s, u, v);
    return Netpoint{u, v, p.x, p.y, p.z};
  };
  // The chain is filled before the grid is looked at, so fragclearpath hands it back even when the
  // grid is empty.
  path = edgechain(net, qmlimits.fragres, point(ua, va), point(ub, vb));
  const Segrid& g = net.grid;
  if (g.gridwidth <= 0 || g.cells.empty()) return 0;
  for (std::size_t k = 0; k + 1 < path.size(); ++k) {
    const Netpoint &p1 = path[k].p, &p2 = path[k + 1].p;
    const bool hit = clearwalk(g, p1.u, p1.v, p2.u, p2.v, [&](hxint i, hxint j, double mu, double mv) {
      Netpoint m = p1;
      m.u = mu, m.v = mv;
      for (hxint e = g.cells[at(i + g.gridwidth * j)]; e >= 0; e = g.segs[at(e)].next) {
        const Gridseg& sg = g.segs[at(e)];
        // A piece that starts or ends at a node would be blocked by that node's own segments, so
        // callers name it here; -1 skips nothing.
        if (sg.a == x1 || sg.a == x2 || sg.b == x1 || sg.b == x2) continue;
        if (blocks(net, net.node(sg.a), net.node(sg.b), m, p2, c3)) return true;
      }
      return false;
    });
    if (hit) return 1;
  }
  return 0;
}

}  // namespace

hxint fragclear(Qmnet& net, const Qmpsurf& s, hxint x1, hxint x2, double ua, double va, double ub, double vb) {
  std::vector<Chainpt> path;
  return clearance(net, s, x1, x2, path, ua, va, ub, vb);
}

hxint fragclearpath(Qmnet& net, const Qmpsurf& s, hxint x1, hxint x2, std::vector<Chainpt>& path, double ua,
                    double va, double ub, double vb) {
  const hxint r = clearance(net, s, x1, x2, path, ua, va, ub, vb);
  if (r != 0) path.clear();
  return r;
}

hxint nextcrossing(const Qmnet& net, Crosspt& p, Crosspt& q, hxint lastid) {
  const Segrid& g = net.grid;
  if (g.gridwidth <= 0 || g.cells.empty()) return -1;
  hxint i = g.cellindex(p.u), j = g.cellindex(p.v);
  const hxint ie = g.cellindex(q.u), je = g.cellindex(q.v), w = g.gridwidth;
  const hxint du = q.u >= p.u ? 1 : 0, dv = q.v >= p.v ? 1 : 0;
  double mu = p.u, mv = p.v, best = 4.0, xu = 0.0, xv = 0.0;
  hxint A = -1, B = -1, frag = -1;
  for (hxint guard = 0; guard <= 2 * w + 2; ++guard) {
    const bool last = i == ie && j == je;
    for (hxint e = g.cells[at(i + w * j)]; e >= 0; e = g.segs[at(e)].next) {
      const Gridseg& sg = g.segs[at(e)];
      if (net.node(sg.a).fragid == lastid) continue;
      const auto same = [&](hxint x, hxint y) {
        return (x == sg.a && x >= 0) + (y == sg.a && y >= 0) + (x == sg.b && x >= 0) + (y == sg.b && y >= 0);
      };
      // With p at node 5 (a and b both 5), segment 5-9 matches twice and is skipped. With p on
      // segment 5-9 that segment is skipped, but 9-12 matches once and is still tested.
      if (same(p.a, p.b) >= 2 || same(q.a, q.b) >= 2) continue;
      const Netnode &na = net.node(sg.a), &nb = net.node(sg.b);
      double t = 0.0, s = 0.0;
      if (!lineparam2d(t, mu, mv, q.u, q.v, na.u, na.v, nb.u, nb.v)) continue;
      if (!lineparam2d(s, na.u, na.v, nb.u, nb.v, mu, mv, q.u, q.v)) continue;
      if (!(t > 0.0 && t <= 1.0 && s >= 0.0 && s < 1.0)) continue;
      const double d = t * std::hypot(q.u - mu, q.v - mv);
      if (d < best) {
        best = d, xu = mu + t * (q.u - mu), xv = mv + t * (q.v - mv);
        A = sg.a, B = sg.b, frag = na.fragid;
      }
    }
    if (A >= 0 || last) break;
    const double gu = double(i + du) * g.gridstep - 1.001, gv = double(j + dv) * g.gridstep - 1.001;
    double tu = gridcross(mu, q.u, gu), tv = gridcross(mv, q.v, gv);
    // Both borders lie past q though its cell is not reached yet: the nearer one is taken as met
    // at q, so that the walk can go on.
    if (tu > 1.0 && tv > 1.0) {
      if (gu - q.u <= gv - q.v || j == je)
        tu = 1.0;
      else
        tv = 1.0;
    }
    const bool inu = tu >= 0.0 && tu <= 1.0, inv = tv >= 0.0 && tv <= 1.0;
    if (inu && inv && std::fabs(tu - tv) < 0.0001) {
      mu = gu, mv = gv, i += 2 * du - 1, j += 2 * dv - 1;
    } else if (inu && tu < tv) {
      mv = mv + (q.v - mv) * tu, mu = gu, i += 2 * du - 1;
    } else if (inv && tv < tu) {
      mu = mu + (q.u - mu) * tv, mv = gv, j += 2 * dv - 1;
    } else {
      break;
    }
    if (i < 0 || j < 0 || i >= w || j >= w) break;
  }
  if (A < 0) return -1;
  // The entry point's place along p-q, where the exit search starts.
  const double pq = std::hypot(q.u - p.u, q.v - p.v);
  const double tentry = pq > 0.0 ? std::hypot(xu - p.u, xv - p.v) / pq : 0.0;
  if (sidetest(net, A, B, 1, q.u, q.v, p.u, p.v) == 0) std::swap(A, B);
  hxint k = 1;
  double dmax = -4.0, eu = q.u, ev = q.v;
  hxint ea = q.a, eb = q.b;
  hxint prev = A, cur = B, next = nextconnected(net, A, B, 1);
  const hxint bound = static_cast<hxint>(net.conns.size()) + 2;
  for (hxint guard = 0; guard < bound; ++guard) {
    // The line's end on this ring counts as a meeting of its own, whether a node or a place on a
    // segment; the general test below asks for t < 1 and would pass it over.
    if (q.a >= 0 && q.a == q.b && next == q.a) {
      ++k;
      eu = net.node(next).u, ev = net.node(next).v, ea = q.a, eb = q.b;
    } else if (q.a >= 0 && ((cur == q.a && next == q.b) || (cur == q.b && next == q.a))) {
      ++k;
      eu = q.u, ev = q.v, ea = q.a, eb = q.b;
    } else if (!(cur == A && next == B)) {
      const Netnode &nc = net.node(cur), &nn = net.node(next);
      double t = 0.0, s = 0.0;
      if (lineparam2d(t, p.u, p.v, q.u, q.v, nc.u, nc.v, nn.u, nn.v) &&
          lineparam2d(s, nc.u, nc.v, nn.u, nn.v, p.u, p.v, q.u, q.v) && t > tentry && t < 1.0 && s >= 0.0 &&
          s < 1.0) {
        ++k;
        const double d = t * pq;
        // Of the crossings past the entry that have the right side, the farthest wins, so an
        // obstacle that the line enters and leaves several times is passed as one.
        if (d > dmax && sidetest(net, cur, next, 1, p.u, p.v, q.u, q.v) == 1) {
          dmax = d;
          eu = p.u + t * (q.u - p.u), ev = p.v + t * (q.v - p.v), ea = cur, eb = next;
        }
      }
    }
    prev = cur, cur = next, next = nextconnected(net, prev, cur, 1);
    if (cur == A && next == B) break;
  }
  // p and q are changed only from here on: the ring walk measures along the old line, and a return
  // of -1 leaves both as they came.
  p.u = xu, p.v = xv, p.a = A, p.b = B;
  // k counts the meetings with the ring, the entry included. One way in and one out give 2, and q
  // becomes the exit; a line ending inside gives 1, and q keeps its place but names no nodes.
  if (k % 2 == 0) {
    q.u = eu, q.v = ev, q.a = ea, q.b = eb;
  } else {
    q.a = q.b = -1;
  }
  return frag;
}

}  // namespace hx
