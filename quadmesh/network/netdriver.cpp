// The network driver and the unification of the fragments: see netdriver.h.
#include "quadmesh/network/netdriver.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "input/message.h"
#include "quadmesh/network/genfrag.h"
#include "quadmesh/network/initnet.h"
#include "quadmesh/network/netfactor.h"
#include "quadmesh/network/netdump.h"
#include "quadmesh/network/netlink.h"
#include "quadmesh/network/nodescope.h"
#include "quadmesh/network/refinenet.h"
#include "quadmesh/network/scopepick.h"
#include "quadmesh/network/walker.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/qmframe.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }
Vec3 pos(const Netnode& d) { return {d.x, d.y, d.z}; }

// The unification's own concavity and corner limits (degrees), and the
// largest outline that may get a template class.
constexpr double concave = -35.0;
constexpr double cornerlimit = 50.0;
constexpr hxint templatemax = 10;

struct Fraginfo {
  // One list per circuit, in walk order. A node the walk passes twice is listed twice, so
  // positions here, not node numbers, identify a place on a circuit.
  std::vector<std::vector<Circnode>> circs;
  hxint nodecount = 0;
  Vec3 centre{};
  // The largest distance from centre to a listed node, so centre and radius give a sphere around
  // the fragment from which distances to an island are estimated.
  double radius = 0.0;
};

// The state of one pass of unifynetwork, built afresh each time because laid connections change
// the circuits and the fragments are renumbered between passes. frags runs parallel to
// net.fragtab, with the outline at 0 and the islands from 1.
struct Pass {
  Qmnet& net;
  const Qmpsurf& s;
  std::vector<Fraginfo> frags;
  double netspacing = 0.0;
  // By outline circuit, then fragment: the position in that circuit of the node nearest the
  // island, or -1 when no node of the circuit chose it. Slot 0 stands for the outline itself and
  // stays -1.
  std::vector<std::vector<hxint>> nearnode;
  std::vector<std::vector<double>> neardist;
  hxint absorbed = 0, laid = 0;
  bool first = true;
  Vec3 place(const Circnode& c) const { return pos(net.node(c.node)); }
};

// The records of every fragment: its circuits' ordinary nodes in walk
// order, its centre and radius; the intermediate nodes take their
// fragment's number; the spacing of the whole network.
void records(Pass& p) {
  Qmnet& net = p.net;
  const hxint nf = net.nfrags();
  p.frags.assign(at(nf), Fraginfo{});
  double total = 0.0, shortest = 1e35;
  hxint reports = 0;
  // walkall belongs to the network's settings and outlives this walk, so the old value is put back
  // after the loop.
  const hxint keep = net.set.walkall;
  net.set.walkall = 1;
  for (hxint f = 0; f < nf; ++f) {
    Fraginfo& fi = p.frags[at(f)];
    walkstart(net, net.fragtab[at(f)]);
    Vec3 last{};
    for (hxint n = -1;;) {
      const hxint code = walknext(net, n);
      if (code == walkend) break;
      if (code == walknewcircuit || fi.circs.empty()) fi.circs.emplace_back();
      Netnode& d = net.node(n);
      if (d.type == 1) {
        d.fragid = f;
        continue;
      }
      // The first pass marks concave outline nodes with -1, and later passes must leave that mark
      // alone. Any other value, including the -2 of a concave node already connected, is
      // overwritten with the fragment's number.
      if (p.first || d.fragid != -1) d.fragid = f;
      Circnode c;
      c.node = n;
      fi.circs.back().push_back(c);
      fi.centre = fi.centre + pos(d);
      ++fi.nodecount;
      ++reports;
      // Only a step within a circuit has a length; the jump to the first node of a new circuit is
      // not a segment. Intermediate nodes were skipped above, so the length runs from one ordinary
      // node to the next.
      if (code == walkcontinue) {
        const double l = norm(pos(d) - last);
        total += l;
        shortest = std::min(shortest, l);
      }
      last = pos(d);
    }
    // A circuit opened by an intermediate node may have gained no ordinary node. Such empty lists
    // would upset the circuit count that templateclass tests.
    std::erase_if(fi.circs, [](const std::vector<Circnode>& c) { return c.empty(); });
    if (fi.nodecount > 0) fi.centre = (1.0 / double(fi.nodecount)) * fi.centre;
    for (const auto& c : fi.circs)
      for (const Circnode& r : c) fi.radius = std::max(fi.radius, norm(p.place(r) - fi.centre));
  }
  net.set.walkall = keep;
  // Halfway between the mean and the shortest step, the mean being taken over the nodes reported.
  // Four nodes with steps 2, 2 and 4 give 0.5 * (8 / 4 + 2) = 2. With no step measured the current
  // setting is used.
  p.netspacing = reports > 0 && shortest < 1e35 ? 0.5 * (total / double(reports) + shortest) : net.set.fragspacing;
}

// The turning angle and bend of circuit node t between k and w; -180 at
// the end of a dangling branch.
void angles(const Pass& p, std::vector<Circnode>& c, hxint k) {
  // k is the node before the one measured, so a loop over k from 0 handles node 1 first and node 0
  // last.
  const hxint n = static_cast<hxint>(c.size()), t = (k + 1) % n, w = (k + 2) % n;
  if (c[at(k)].node == c[at(w)].node) {
    c[at(t)].alpha = -180.0, c[at(t)].bend = 0.0;
    return;
  }
  std::array<Vec3, 3> frame{};
  std::array<double, 6> a{};
  nodeangles(p.s, p.place(c[at(k)]), p.place(c[at(t)]), p.place(c[at(w)]), frame, a);
  c[at(t)].alpha = a[0] - a[1], c[at(t)].bend = a[2] - a[3];
}

// The template class of the outline, when the network is one outline of
// at most ten nodes and one island, each of one circuit.
hxint templateclass(const Pass& p) {
  const Qmnet& net = p.net;
  if (net.nfrags() != 2 || p.frags[0].circs.size() != 1 || p.frags[1].circs.size() != 1) return 0;
  const hxint n0 = p.frags[0].nodecount;
  // netstatus holds the number of concave outline nodes at this point, so one such node rules a
  // template out. This has to be asked before any connection lowers the count.
  if (n0 > templatemax || n0 % 2 != 0 || net.netstatus != 0) return 0;
  // Plain nodes counted between corners. The circuit may start in the middle of a side, so the
  // counts before the first corner and after the fourth are added together. Eight nodes
  // alternating plain and corner, plain first, give 1, 1, 1, 1, 0, hence code 1111 and class -9.
  std::array<hxint, 5> side{};
  hxint corners = 0;
  for (const Circnode& c : p.frags[0].circs[0]) {
    if (c.alpha > cornerlimit) {
      if (++corners == 6) return 0;
    } else if (corners <= 4) {
      ++side[at(corners)];
    }
  }
  return quadclass((side[0] + side[4]) * 1000 + side[1] * 100 + side[2] * 10 + side[3]);
}

// The walkable marks of island f turned to the parity of the fragment it
// joins: each fragment's walks keep their own parity, and the joined
// network is walked as one.
void alignmarks(Qmnet& net, hxint f, hxint to, hxint from) {
  // Nothing to turn when the parities agree or when either is negative, that is, not known.
  if (to < 0 || from < 0 || to == from) return;
  // All nodes are searched by fragment number, which reaches the intermediate nodes too, since
  // records numbered them. A mark of -1 is not a parity and stays as it is, so a one-way connector
  // remains one way.
  for (const Netnode& d : net.nodes) {
    if (d.fragid != f) continue;
    for (hxint c = d.connectors; c >= 0; c = net.conn(c).next)
      if (net.conn(c).mark != -1) net.conn(c).mark = 1 - net.conn(c).mark;
  }
}

// A connection from node t of circuit c of fragment 0 (k before it, w
// after) to one of the candidates of island g; true when laid.
bool connect(Pass& p, std::vector<Circnode>& c, hxint k, std::vector<hxint>& cand, hxint g) {
  Qmnet& net = p.net;
  const hxint n = static_cast<hxint>(c.size()), t = (k + 1) % n, w = (k + 2) % n;
  const hxint T = c[at(t)].node, K = c[at(k)].node, W = c[at(w)].node;
  Vec3 dir{};
  hxint mode = pickunify;
  // At the end of a dangling branch both neighbours are the same node and their difference would
  // be zero. The direction is taken across the branch within the surface instead, and the branch's
  // own direction is passed on in scoperef.
  if (K == W) {
    const Vec3 nrm = qmnetproj(p.s, pos(net.node(T))), e = unit(pos(net.node(T)) - pos(net.node(K)));
    net.scoperef[0] = e.x, net.scoperef[1] = e.y, net.scoperef[2] = e.z;
    dir = unit(cross(e, nrm));
    mode = pickunifyend;
  } else {
    dir = pos(net.node(W)) - pos(net.node(K));
  }
  const auto left = [&] { return std::any_of(cand.begin(), cand.end(), [](hxint x) { return x >= 0; }); };
  while (left()) {
    const hxint i = picknnscope(net, p.s, t, c, cand, dir, mode, p.frags[at(g)].circs);
    if (i < 0 || cand[at(i)] < 0) break;
    const hxint X = cand[at(i)];
    // These settings are not put back afterwards, so a later pass in which records measures no
    // step falls back on the spacing left here.
    net.set.fragspacing = p.netspacing;
    net.set.fragparity = 1;
    net.set.smoothmaxit = 50;
    genfrag(net, p.s, T, X, K, W);
    if (net.netncoorsv != 0) {
      // Both parities must be read, and the island's marks turned, while the two fragments are
      // still separate; layfrag then joins them.
      alignmarks(net, net.node(X).fragid, walkparity(net, T), walkparity(net, X));
      layfrag(net, T, X);
      ++p.laid;
      qmnetdump(net, netdumpunify, net.dumpsu);
      const hxint xf = net.node(X).fragid;
      // The slot is emptied but not removed, so that fragment numbers still match p.frags for the
      // rest of the pass. The next pass closes the gaps.
      if (xf >= 1 && xf < net.nfrags()) net.fragtab[at(xf)] = -1;
      return true;
    }
    // A failed candidate is struck out, so each round either succeeds or leaves one fewer and the
    // loop must end.
    cand[at(i)] = -1;
  }
  putmsgtext("unifynetwork: genfrag failed, i.e., netncoorsv == 0");
  return false;
}

// The candidates of island g from node t, kept while keep says so.
template <class Keep>
std::vector<hxint> islandcands(Pass& p, const std::vector<Circnode>& c, hxint t, hxint g, Keep keep) {
  std::vector<hxint> cand = nnodescope(p.net, p.s, c, g, c[at(t)].node, -1, -1);
  for (hxint& x : cand)
    if (x >= 0 && !keep(x)) x = -1;
  std::erase(cand, -1);
  return cand;
}

// Gives concave outline nodes the first claim on the islands. Angles are taken from unifynetwork's
// survey, and as netstatus is counted in the first pass only, this runs in that pass alone.
void concaveconnections(Pass& p) {
  Qmnet& net = p.net;
  const hxint nf = net.nfrags();
  for (auto& c : p.frags[0].circs) {
    const hxint n = static_cast<hxint>(c.size());
    for (hxint k = 0; k < n; ++k) {
      const hxint t = (k + 1) % n, g = c[at(t)].target;
      if (c[at(t)].alpha > concave || g < 1 || g >= nf || net.fragtab[at(g)] < 0) continue;
      std::vector<hxint> cand = islandcands(p, c, t, g, [&](hxint x) {
        const hxint f = net.node(x).fragid;
        return f == g && net.fragtab[at(f)] >= 0;
      });
      if (cand.empty() || !connect(p, c, k, cand, g)) continue;
      // The node no longer counts as concave: netstatus is the number of concave nodes still
      // without a connection, which qmnetwork later reads to decide on the concave refinement.
      net.node(c[at(t)].node).fragid = -2;
      --net.netstatus;
      ++p.absorbed;
      if (p.absorbed == nf - 1 || net.netstatus == 0) break;
      freescopepaths(net);
    }
    freescopepaths(net);
  }
}

// Joins the remaining islands, each through the outline node recorded as nearest to it. The
// circuits are those walked at the start of the pass, so islands out of reach now are tried again
// after the next walk.
void nearestconnections(Pass& p) {
  Qmnet& net = p.net;
  const hxint nf = net.nfrags();
  for (std::size_t ci = 0; ci < p.frags[0].circs.size() && p.absorbed < nf - 1; ++ci) {
    auto& c = p.frags[0].circs[ci];
    const hxint n = static_cast<hxint>(c.size());
    for (hxint k = 0; k < n && p.absorbed < nf - 1; ++k) {
      const hxint t = (k + 1) % n;
      const auto& near = p.nearnode[ci];
      if (std::find(near.begin() + 1, near.end(), t) == near.end()) continue;
      // After the first pass the circuits are new and carry no angles, so they are worked out here
      // for just the nodes in use.
      angles(p, c, k);
      const hxint g = c[at(t)].target;
      if (g < 1 || g >= nf || net.fragtab[at(g)] < 0) continue;
      std::vector<hxint> cand = islandcands(p, c, t, g, [&](hxint x) {
        const hxint f = net.node(x).fragid;
        // Any live island whose nearest outline node is t will do, not only the one t chose as its
        // target.
        return f >= 1 && f < nf && net.fragtab[at(f)] >= 0 && near[at(f)] == t;
      });
      if (cand.empty() || !connect(p, c, k, cand, g)) continue;
      ++p.absorbed;
      if (p.absorbed == nf - 1) break;
      freescopepaths(net);
    }
    freescopepaths(net);
  }
}

}  // namespace

hxint quadclass(hxint code) {
  // Each row holds the rotations of one pattern of side counts, so the corner counted first does
  // not matter: 121 stands for 0, 1, 2, 1 and 1210 is the same outline begun one side later.
  // Leading zeros must be left off, as C++ would read such a number as octal.
  static const std::vector<std::pair<hxint, std::vector<hxint>>> classes = {
      {-1, {0}},
      {-2, {11, 1001, 1100, 110}},
      {-3, {22, 2002, 2200, 220}},
      {-4, {101, 1010}},
      {-5, {121, 1012, 2101, 1210}},
      {-6, {202, 2020}},
      {-7, {211, 2110, 1102, 1021}},
      {-8, {222, 2022, 2202, 2220}},
      {-9, {1111}},
      {-10, {1212, 2121}},
      {-11, {1221, 1122, 2112, 2211}},
  };
  for (const auto& [cls, codes] : classes)
    if (std::find(codes.begin(), codes.end(), code) != codes.end()) return cls;
  return 0;
}

void unifynetwork(Qmnet& net, const Qmpsurf& s) {
  if (net.nfrags() < 1) return;
  hxint firststatus = 0, passes = 0;
  for (hxint pass = 0;; ++pass) {
    ++passes;
    Pass p{net, s, {}, 0.0, {}, {}, 0, 0, pass == 0};
    if (pass > 0) {
      std::vector<hxint> kept;
      for (const hxint f : net.fragtab)
        if (f >= 0) kept.push_back(f);
      // No slot was emptied, so the last pass joined nothing and another would find the same
      // network; without this stop the loop would not end.
      if (kept.size() == net.fragtab.size()) {
        const char* text = "unifynetwork: Not able to form a single connected network.";
        fatalmsg(text, static_cast<hxint>(std::strlen(text)));
      }
      net.fragtab = std::move(kept);
    }
    const hxint nf = net.nfrags();
    records(p);
    net.netstatus = 0;
    if (p.first) {
      for (auto& c : p.frags[0].circs) {
        const hxint n = static_cast<hxint>(c.size());
        for (hxint k = 0; k < n; ++k) {
          angles(p, c, k);
          const hxint t = (k + 1) % n;
          Netnode& d = net.node(c[at(t)].node);
          if (c[at(t)].alpha <= concave) {
            ++net.netstatus;
            c[at(t)].flag = -1;
            d.fragid = -1;
          } else {
            c[at(t)].flag = 0;
            d.fragid = 0;
          }
        }
      }
      for (hxint f = 1; f < nf; ++f)
        for (const auto& c : p.frags[at(f)].circs) {
          const hxint n = static_cast<hxint>(c.size());
          for (hxint k = 0; k < n; ++k)
            if (c[at(k)].node == c[at((k + 2) % n)].node) {
              char line[64];
              std::snprintf(line, sizeof line, "unifynetwork: alpha(%d) = -180.0", static_cast<int>((k + 1) % n));
              putmsgtext(line);
            }
        }
    }
    hxint cls = 0;
    if (nf > 1) {
      cls = templateclass(p);
      // The nearest outline node of every island, circuit by circuit: of
      // nodes as near but for rounding (within a billionth of the region's
      // width) the first, so that a region's copies at any scale take the
      // same ones.
      const double unit = qmframewidth(), tie = 1e-9 * unit;
      const std::size_t nc = p.frags[0].circs.size();
      p.nearnode.assign(nc, std::vector<hxint>(at(nf), -1));
      p.neardist.assign(nc, std::vector<double>(at(nf), 1e10));
      for (std::size_t ci = 0; ci < nc; ++ci) {
        auto& c = p.frags[0].circs[ci];
        for (hxint k = 0; k < static_cast<hxint>(c.size()); ++k) {
          Circnode& r = c[at(k)];
          if (r.target != 0) continue;
          r.dist = 1e10;
          for (hxint f = 1; f < nf; ++f) {
            const Fraginfo& fi = p.frags[at(f)];
            // Distance to the island's sphere, not to its nodes: 10 from the centre with radius 4
            // counts as 6. A node inside the sphere would come out negative and is raised to a
            // thousandth of the region's width.
            const double d = std::max(norm(p.place(r) - fi.centre) - fi.radius, 0.001 * unit);
            if (d < r.dist - tie) r.dist = d, r.target = f;
          }
          // A node keeps its target only if it beats every earlier node of the circuit for that
          // island. With distances 5, 7 and 3 to one island, the first and third keep it, the
          // second is reset to 0, and nearnode ends on the third.
          if (r.target >= 1 && r.dist < p.neardist[ci][at(r.target)] - tie) {
            p.neardist[ci][at(r.target)] = r.dist;
            p.nearnode[ci][at(r.target)] = k;
          } else {
            r.dist = 0.0, r.target = 0;
          }
        }
      }
      if (net.netstatus > 0) concaveconnections(p);
      nearestconnections(p);
      if (p.first && p.laid == 0) putmsgtext("unifynetwork: No fragment laid in on 1st iteration of outermost loop.");
    }
    // A network with no islands is done at once, as 0 >= 0.
    const bool done = p.absorbed >= nf - 1;
    if (done && cls < 0) {
      net.netstatus = cls;
      net.set.fragspacing = 100.0;
      net.set.fragparity = 0;
      net.set.fragminseg = 0;
    }
    // Later passes start netstatus at zero without counting concave nodes, so the first pass's
    // remainder is saved here and restored at the end.
    if (p.first) firststatus = net.netstatus;
    if (done) break;
  }
  net.fragtab.resize(1);
  if (passes > 1) net.netstatus = firststatus;
}

hxint qmnetwork(Qmnet& net, const Qmpsurf& s, std::vector<Qmcurve>& curves) {
  net.netsurf = &s;
  // On a retry the existing network is kept and curves is not touched. With netstatus back at 0
  // only the bend refinement follows.
  if (net.netstatus == netretry) {
    net.gridspacing = gridminspacing(net, s);
    net.netstatus = 0;
    net.set.walkall = 0;
  } else {
    // The order matters: initnetwork empties the segment grid, gridaddnet enters the boundary
    // segments, and only then can spacing be measured and islands connected.
    initnetwork(net, s, curves);
    gridaddnet(net);
    net.gridspacing = gridminspacing(net, s);
    unifynetwork(net, s);
  }
  if (oddcircuits(net) != 0) {
    if (!net.walk.broken) return qmoddboundary;
    putmsgtext("qmnetwork: a circuit of the network does not close");
    return qmgaveup;
  }
  // A negative status is the template class found by unifynetwork; the network then goes on
  // without refinement.
  if (net.netstatus < 0) return qmfilled;
  net.set.fragparityon = 1;
  // A refinement that does not settle leaves no factors to mesh.
  bool settled = true;
  if (net.netstatus > 0) settled = refinenetwork(net, s, refineconcave);
  // The status is tested again because the concave refinement may have changed it.
  if (settled && net.netstatus >= 0) settled = refinenetwork(net, s, refinebends);
  net.cornerangle = {};
  return settled ? qmfilled : qmgaveup;
}

}  // namespace hx
