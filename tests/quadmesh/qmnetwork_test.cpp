// The fragment network's records, walker, connector rings, planar
// primitives and settings, on hand-made networks in the parameter plane.
#include <gtest/gtest.h>

#include "core/endrun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "quadmesh/network/connring.h"
#include "quadmesh/network/edgesub.h"
#include "quadmesh/network/gridtests.h"
#include "quadmesh/network/initnet.h"
#include "quadmesh/network/fragmeasure.h"
#include "quadmesh/network/netfactor.h"
#include "quadmesh/network/netlink.h"
#include "quadmesh/network/nodepath.h"
#include "quadmesh/network/nodescope.h"
#include "quadmesh/network/scopepick.h"
#include "quadmesh/network/netplane.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/network/walker.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmlimits.h"
#include "tests/quadmesh/qmfixture.h"
#include "tests/quadmesh/qmnetfixture.h"

using namespace hx;

namespace {

struct Hand {
  Qmnet net;
  hxint add(double u, double v) { return netnewnode(net, {u, v, u, v, 0.0}, 1, 0); }
  // a -> b walkable (mark 0), b -> a as given (-1: one way).
  void link(hxint a, hxint b, hxint back = -1) {
    addconnector(net, a, b, 0, -1);
    addconnector(net, b, a, back, -1);
  }
  // The walk from n: each report as code and node.
  std::vector<std::pair<hxint, hxint>> walk(hxint n) {
    std::vector<std::pair<hxint, hxint>> out;
    walkstart(net, n);
    hxint node = -1;
    for (int k = 0; k < 1000; ++k) {
      const hxint code = walknext(net, node);
      out.emplace_back(code, code == walkend ? -1 : node);
      if (code == walkend) break;
    }
    return out;
  }
  std::vector<hxint> marks() const {
    std::vector<hxint> m;
    for (const Connector& c : net.conns) m.push_back(c.mark);
    return m;
  }
};

using Walk = std::vector<std::pair<hxint, hxint>>;

}  // namespace

TEST(Qmnetwork, WalkerCircuitsAndParity) {
  {
    // A loop of three walked one way, twice: the same reports, the marks
    // flipped by the first walk and back by the second.
    Hand h;
    const hxint p = h.add(0, 0), q = h.add(1, 0), r = h.add(0, 1);
    h.link(p, q), h.link(q, r), h.link(r, p);
    const auto before = h.marks();
    const Walk expect{{-1, p}, {1, q}, {1, r}, {0, -1}};
    EXPECT_EQ(h.walk(p), expect);
    for (std::size_t c = 0; c < h.net.conns.size(); ++c)
      EXPECT_EQ(h.net.conns[c].mark, before[c] == -1 ? -1 : 1) << c;
    EXPECT_EQ(h.walk(p), expect);
    EXPECT_EQ(h.marks(), before);
  }
  {
    // An open chain walkable both ways turns back at its end.
    Hand h;
    const hxint p = h.add(0, 0), q = h.add(1, 0), r = h.add(2, 0.5);
    h.link(p, q, 0), h.link(q, r, 0);
    EXPECT_EQ(h.walk(p), (Walk{{-1, p}, {1, q}, {1, r}, {1, q}, {0, -1}}));
  }
  {
    // A square walked one way with a diagonal both ways: two circuits, the
    // second started from the branch stack.
    Hand h;
    const hxint a = h.add(0, 0), b = h.add(1, 0), d = h.add(1, 1), e = h.add(0, 1);
    h.link(a, b), h.link(b, d), h.link(d, e), h.link(e, a), h.link(a, d, 0);
    EXPECT_EQ(h.walk(a), (Walk{{-1, a}, {1, b}, {1, d}, {-1, a}, {1, d}, {1, e}, {0, -1}}));
    for (const Netnode& n : h.net.nodes) EXPECT_EQ(n.state, 0);
    EXPECT_EQ(walkparity(h.net, a), 1);
  }
  {
    // Intermediate nodes are passed over unless every node is asked for;
    // a circuit of more than 500 nodes walks whole.
    Hand h;
    const hxint n = 600;
    std::vector<hxint> ids;
    for (hxint k = 0; k < n; ++k) {
      const double t = 2.0 * M_PI * double(k) / double(n);
      ids.push_back(h.add(std::cos(t), std::sin(t)));
      if (k % 2 == 1) h.net.node(ids.back()).type = 1;
    }
    for (hxint k = 0; k < n; ++k) h.link(ids[k], ids[(k + 1) % n]);
    auto w = h.walk(ids[0]);
    EXPECT_EQ(w.size(), std::size_t(n / 2 + 1));
    h.net.set.walkall = 1;
    w = h.walk(ids[0]);
    ASSERT_EQ(w.size(), std::size_t(n + 1));
    for (hxint k = 1; k < n; ++k) EXPECT_EQ(w[k], std::make_pair(hxint{1}, ids[k]));
    EXPECT_FALSE(h.net.walk.broken);
  }
}

TEST(Qmnetwork, WalkerEndsACircuitThatNeverCloses) {
  // A triangle walked once already (its marks flipped), then a spur from a
  // new start walked one way onto it: the walk from the start finds no
  // unwalked connector at the triangle and follows its walked ones round
  // and round. The circuit is ended once it has followed more connectors
  // than the network holds, and the walk says it was broken.
  Hand h;
  const hxint a = h.add(0, 0), b = h.add(1, 0), c = h.add(0, 1), st = h.add(-1, -1);
  h.link(a, b), h.link(b, c), h.link(c, a);
  (void)h.walk(a);
  EXPECT_FALSE(h.net.walk.broken);
  h.link(st, a);
  const Walk w = h.walk(st);
  ASSERT_FALSE(w.empty());
  EXPECT_EQ(w.back().first, walkend);
  EXPECT_LE(w.size(), h.net.conns.size() + 2);
  EXPECT_TRUE(h.net.walk.broken);
  // The next walk starts sound.
  walkstart(h.net, a);
  EXPECT_FALSE(h.net.walk.broken);
}

TEST(Qmnetwork, ConnectorRingIsCounterClockwise) {
  // Far nodes at eight angles and different distances, added in three
  // orders: read from its first connector the ring rises in angle.
  const double ang[8] = {0, 40, 95, 150, 180, 220, 275, 330};
  const double rad[8] = {1, 0.2, 3, 0.5, 1.5, 0.01, 2, 0.7};
  const std::vector<std::vector<int>> orders{{0, 1, 2, 3, 4, 5, 6, 7}, {3, 7, 1, 5, 0, 6, 2, 4}, {6, 5, 4, 3, 2, 1, 0, 7}};
  for (const auto& order : orders) {
    Hand h;
    const hxint o = h.add(0.1, -0.1);
    std::vector<hxint> far(8);
    for (int k = 0; k < 8; ++k) {
      const double t = ang[k] * M_PI / 180.0;
      far[k] = h.add(0.1 + rad[k] * std::cos(t), -0.1 + rad[k] * std::sin(t));
    }
    for (const int k : order) addconnector(h.net, o, far[k], 0, -1);
    std::vector<double> seen;
    for (hxint c = h.net.node(o).connectors; c >= 0; c = h.net.conn(c).next) {
      const auto k = std::find(far.begin(), far.end(), h.net.conn(c).cnode) - far.begin();
      seen.push_back(ang[k]);
    }
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen.front(), ang[order.front()]);
    int drops = 0;
    for (int k = 0; k < 8; ++k) drops += seen[(k + 1) % 8] < seen[k];
    EXPECT_EQ(drops, 1) << "order from " << order.front();
    EXPECT_EQ(h.net.node(o).nconnectors, 8);
    EXPECT_EQ(h.net.nconns, 8);
    // The ring neighbours, wrapping at both ends.
    const hxint first = h.net.conn(h.net.node(o).connectors).cnode;
    hxint last = first;
    for (hxint c = h.net.node(o).connectors; c >= 0; c = h.net.conn(c).next) last = h.net.conn(c).cnode;
    EXPECT_EQ(nextconnected(h.net, last, o, 0), first);
    EXPECT_EQ(nextconnected(h.net, first, o, 1), last);
    EXPECT_EQ(nextconnected(h.net, nextconnected(h.net, first, o, 0), o, 1), first);
  }
  // The far points keep their places; a radius above the distance leaves
  // the point alone.
  Netpoint p{0.5, 0.0, 0.5, 0.0, 0.0};
  const Netpoint o{0, 0, 0, 0, 0};
  EXPECT_EQ(pullinpoint(0.7, o, nullptr, p), 0.7);
  EXPECT_EQ(p.u, 0.5);
  EXPECT_NEAR(pullinpoint(0.1, o, nullptr, p), 0.1, 1e-4);
  EXPECT_NEAR(p.u, 0.1, 1e-3);
}

TEST(Qmnetwork, PlanarPrimitives) {
  struct Cross {
    double a, b, c, t;
  };
  for (const Cross& k : std::vector<Cross>{{0, 2, 1, 0.5}, {0, 2, -1, 0}, {1, 1, 3, 1e30}, {1, 1, -3, 1e30}, {1, 1, 1, 0},
                                           {0, 1, 3, 3}})
    EXPECT_EQ(gridcross(k.a, k.b, k.c), k.t) << k.a << " " << k.b << " " << k.c;
  EXPECT_DOUBLE_EQ(ptsegdist2(0.5, 1, 0, 0, 1, 0), 1.0);
  EXPECT_DOUBLE_EQ(ptsegdist2(3, 4, 0, 0, -1, 0), 5.0);
  EXPECT_DOUBLE_EQ(ptsegdist2(3, 4, 1, 1, 1, 1), std::hypot(2.0, 3.0));
  EXPECT_DOUBLE_EQ(ptsegdist3(2, 1, 0, 0, 0, 0, 1, 0, 0), std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(ptsegdist3(0, 0, 5, 1, 1, 1, 1, 1, 1), std::sqrt(18.0));

  Hand h;
  const hxint a = h.add(0, 0), b = h.add(1, 0), d = h.add(1, 1), z = h.add(0, 0);
  double nu = 9, nv = 9;
  segnormal(h.net, a, z, z, false, nu, nv);  // no extent
  EXPECT_EQ(nu, 0.0);
  EXPECT_EQ(nv, 0.0);
  segnormal(h.net, a, b, b, false, nu, nv);
  EXPECT_DOUBLE_EQ(nu, 0.0);
  EXPECT_DOUBLE_EQ(nv, -1.0);
  segnormal(h.net, a, b, d, true, nu, nv);
  EXPECT_DOUBLE_EQ(nu, -std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(nv, std::sqrt(0.5));
  h.link(a, b);  // b -> a never walked
  // b - a = +u lies right of +v, left of -v.
  EXPECT_EQ(sidetest(h.net, a, b, 0, 0, 0, 0, 1), 0);
  EXPECT_EQ(sidetest(h.net, a, b, 0, 0, 0, 0, -1), 1);
  EXPECT_EQ(sidetest(h.net, a, b, 1, 0, 0, 0, 1), 1);
  EXPECT_EQ(sidetest(h.net, b, a, 1, 0, 0, 0, -1), 0);
}

TEST(Qmnetwork, GridCellsAreClamped) {
  Segrid g;
  g.gridwidth = 5;
  g.gridstep = 2.002 / 5.0;
  EXPECT_EQ(g.cell(-1.0, -1.0), 0);
  EXPECT_EQ(g.cell(-1.3, 0.0), 10);
  EXPECT_EQ(g.cell(1.2, 1.0), 24);
  EXPECT_EQ(g.cell(0.0, 1e300), 22);
  EXPECT_EQ(g.cell(std::nan(""), 0.0), 10);
}

TEST(Qmnetwork, SettingsAndDefaults) {
  qmlimitsreset();
  qmnetreset();
  EXPECT_EQ(getqconcav(), 85.0);
  qmsetconcav(0.0), qmsetconcav(-3.0);
  EXPECT_EQ(getqconcav(), 85.0);
  qmsetconcav(60.0), qmsetkink(30.0), qmsetresol(2.5), qmsetfragres(0.01);
  EXPECT_EQ(getqconcav(), 60.0);
  EXPECT_EQ(getqkink(), 30.0);
  EXPECT_EQ(qmsnglcri(20.0), 20.0);
  EXPECT_EQ(qmlimits.kink, 20.0);
  EXPECT_EQ(getqkink(), -20.0);
  Qmnet& net = quadmesh::qmnet;
  net.set.fragspacing = 0.3, net.set.fragparityon = 1, net.set.smoothmaxit = 50, net.set.walkall = 1;
  net.netcurveno = 7;
  fraggrow(net, 40);
  net.walk.cap = 200;
  qmnetdefaults();
  EXPECT_EQ(net.set.fragspacing, 0.9);
  EXPECT_EQ(net.set.fragparityon, 0);
  EXPECT_EQ(net.set.smoothmaxit, 100);
  EXPECT_EQ(net.set.walkall, 0);
  EXPECT_EQ(net.set.wturn, 0.318309886);
  EXPECT_EQ(net.netcurveno, 1);
  EXPECT_EQ(net.fragcap, 0);
  EXPECT_TRUE(net.fragbuf.empty());
  EXPECT_EQ(net.walk.cap, 0);
  EXPECT_EQ(getqresolve(), 1.0);
  EXPECT_EQ(getqrefnn(), 0.001);
  EXPECT_EQ(getqconcav(), 60.0);
  EXPECT_EQ(getqkink(), -20.0);
  qmlimitsreset();
  qmnetreset();
}

TEST(Qmnetwork, PrintAndFree) {
  Hand h;
  const hxint a = h.add(0.5, 0.25), b = h.add(1, 0), c = h.add(0, 1);
  h.link(a, b), h.link(a, c);
  h.net.node(a).fragid = -2;
  const std::string out = hxtest::printed([&] { printnetnode(h.net, a); });
  EXPECT_EQ(out,
            " Netnode 0 nodeid 0 fragid -2\n"
            "   x 0.500000 y 0.250000 z 0.000000 u 0.500000 v 0.250000\n"
            "   nconnectors 2 state 0 fz 1 type 0 freeflag 0\n"
            "     cnode 1\n"
            "     cnode 2\n");
  const hxint e = netnewedge(h.net);
  h.net.edges[static_cast<std::size_t>(e)].first = 4;
  h.net.fragtab.push_back(a);
  netfree(h.net);
  EXPECT_EQ(h.net.nnetnodes, 0);
  EXPECT_EQ(h.net.nconns, 0);
  EXPECT_EQ(h.net.nfrags(), 0);
  EXPECT_TRUE(h.net.nodes.empty());
  ASSERT_EQ(h.net.edges.size(), 1u);  // the factor code's side records stay
  EXPECT_EQ(h.net.edges[0].first, 4);
  qmnetedgesfree(h.net);
  EXPECT_TRUE(h.net.edges.empty());
}

namespace {

using hxtest::Netsetup;
const std::vector<Vec3>& outline = hxtest::netoutline;
const std::vector<Vec3>& hole = hxtest::nethole;

std::vector<std::pair<hxint, std::array<double, 3>>> circuit(const std::vector<Vec3>& pts) {
  std::vector<std::pair<hxint, std::array<double, 3>>> out;
  for (std::size_t k = 0; k < pts.size(); ++k) out.push_back({k == 0 ? -1 : 1, {pts[k].x, pts[k].y, pts[k].z}});
  return out;
}

}  // namespace

TEST(Qmnetwork, SetUpFromTheCurves) {
  {
    // The outline one way, a hole of kind 0 one way in reverse: two
    // fragments, no side records, the grid and buffers sized.
    Netsetup t;
    t.curve(outline, 0), t.curve(hole, 0);
    initnetwork(t.net, t.s, t.curves);
    ASSERT_EQ(t.net.nfrags(), 2);
    EXPECT_EQ(t.walk(0), circuit(outline));
    EXPECT_EQ(t.walk(1), circuit({hole[3], hole[2], hole[1], hole[0]}));
    EXPECT_TRUE(t.net.edges.empty());
    EXPECT_EQ(t.net.grid.gridwidth, 7);  // 2 sqrt(12) + 1
    EXPECT_EQ(t.net.grid.cells.size(), 49u);
    EXPECT_EQ(t.net.fragcap, 40);
    EXPECT_NEAR(t.net.uvstep, 3.14159 / 8.0, 1e-12);
    for (const Netnode& n : t.net.nodes) EXPECT_TRUE(n.type == 1 || n.fz == 1);
    for (std::size_t k = 0; k < outline.size(); ++k)
      EXPECT_NEAR(std::hypot(t.curves[0].u[k], t.curves[0].v[k]), 1.0, 1e-9) << k;
    t.expectsound();
    // Registered, every piece of every edge lies in the cells of both its
    // ends.
    gridaddnet(t.net);
    EXPECT_EQ(t.net.set.walkall, 0);
    const Segrid& g = t.net.grid;
    hxint live = 0;
    for (hxint a = 0; a < static_cast<hxint>(t.net.nodes.size()); ++a)
      for (hxint c = t.net.node(a).connectors; c >= 0; c = t.net.conn(c).next, ++live) {
        const hxint b = t.net.conn(c).cnode;
        for (const hxint end : {a, b}) {
          bool found = false;
          for (hxint e = g.cells[static_cast<std::size_t>(g.cell(t.net.node(end).u, t.net.node(end).v))]; e >= 0;
               e = g.segs[static_cast<std::size_t>(e)].next)
            found |= (g.segs[static_cast<std::size_t>(e)].a == a && g.segs[static_cast<std::size_t>(e)].b == b) ||
                     (g.segs[static_cast<std::size_t>(e)].a == b && g.segs[static_cast<std::size_t>(e)].b == a);
          EXPECT_TRUE(found) << a << " " << b;
        }
      }
    EXPECT_GT(live, 24);
    freenetgrid(t.net);
    EXPECT_EQ(t.net.fragcap, 0);
    EXPECT_TRUE(t.net.grid.cells.empty());
    EXPECT_EQ(t.net.grid.gridwidth, 7);
  }
  {
    // A hole of kind 2 is walkable both ways and has a side record per
    // segment: two circuits, one each way.
    Netsetup t;
    t.curve(outline, 0), t.curve(hole, 2);
    initnetwork(t.net, t.s, t.curves);
    EXPECT_EQ(t.net.edges.size(), 4u);
    const auto w = t.walk(1);
    ASSERT_EQ(w.size(), 8u);
    EXPECT_EQ(w[0].first, -1);
    EXPECT_EQ(w[4].first, -1);
  }
  {
    // An open curve from an outline point inward: its shared end merges,
    // the two fragments become one, and the walk goes out along the spur
    // and back.
    Netsetup t;
    const Vec3 q{2, 1.5, 0};
    t.curve(outline, 0), t.curve({outline[1], q}, 1);
    initnetwork(t.net, t.s, t.curves);
    ASSERT_EQ(t.net.nfrags(), 1);
    auto expect = circuit(outline);
    expect.insert(expect.begin() + 2, {{1, {q.x, q.y, q.z}}, {1, {outline[1].x, outline[1].y, outline[1].z}}});
    EXPECT_EQ(t.walk(0), expect);
    for (const Netnode& n : t.net.nodes)
      if (n.freeflag == 0) {
        EXPECT_EQ(n.fragid, 0);
      }
    t.expectsound();
  }
  {
    // A closed outline whose last point repeats its first, and a hole with
    // a point twice: the repeats merge in their own fragments.
    Netsetup t;
    auto closed = outline;
    closed.push_back(outline[0]);
    t.curve(closed, 0);
    t.curve({hole[0], hole[1], hole[1], hole[2], hole[3]}, 0);
    initnetwork(t.net, t.s, t.curves);
    ASSERT_EQ(t.net.nfrags(), 2);
    EXPECT_EQ(t.walk(0), circuit(outline));
    EXPECT_EQ(t.walk(1), circuit({hole[3], hole[2], hole[1], hole[0]}));
    t.expectsound();
  }
}

TEST(Qmnetwork, EdgeSubdivision) {
  Netsetup t;
  t.curve(outline, 0);
  initnetwork(t.net, t.s, t.curves);
  qmtargetlen(t.net, t.s, t.curves[0]);
  // Box from the origin to (4, 4, 0): diagonal sqrt(32).
  EXPECT_NEAR(t.net.targetlen, std::sqrt(32.0) * 0.314159 / 16.0, 1e-12);
  const hxint a = netnewnode(t.net, {0, 0, 0.5, 0.5, 0}, 0, 0);
  const hxint b = netnewnode(t.net, {0, 0, 3.5, 3.2, 0}, 0, 0);
  qmsrfproj(t.s, t.net.node(a).u, t.net.node(a).v, {0.5, 0.5, 0});
  qmsrfproj(t.s, t.net.node(b).u, t.net.node(b).v, {3.5, 3.2, 0});
  const hxint before = t.net.nnetnodes;
  const auto path = edgepoints(t.net, 0.001, a, b);
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path.front(), a);
  EXPECT_EQ(path.back(), b);
  EXPECT_GE(t.net.nnetnodes - before, static_cast<hxint>(path.size()) - 2);
  double last = 0.0;
  for (std::size_t k = 1; k + 1 < path.size(); ++k) {
    const Netnode& n = t.net.node(path[k]);
    EXPECT_EQ(n.type, 1);
    EXPECT_EQ(n.nconnectors, 0);
    EXPECT_NEAR(ptsegdist3(n.x, n.y, n.z, 0.5, 0.5, 0, 3.5, 3.2, 0), 0.0, 1e-9);
    const double d = std::hypot(n.x - 0.5, n.y - 0.5);
    EXPECT_GT(d, last);
    last = d;
  }
  t.net.uvstep = 2.5;
  EXPECT_EQ(edgepoints(t.net, 0.001, a, b), (std::vector<hxint>{a, b}));
}

// An end far off the surface, which no parameters reach (they stay 0, 0):
// its midpoints never come near the chord in the parameters, and the chain
// stops at its bound with both ends kept.
TEST(Qmnetwork, EdgeSubdivisionOfAnEndOffTheSurfaceIsBounded) {
  Netsetup t;
  t.curve(outline, 0);
  initnetwork(t.net, t.s, t.curves);
  qmtargetlen(t.net, t.s, t.curves[0]);
  const hxint a = netnewnode(t.net, {0, 0, 0.5, 0.5, 0}, 0, 0);
  const hxint b = netnewnode(t.net, {0, 0, 3.5, 3.2, -2e9}, 0, 0);
  qmsrfproj(t.s, t.net.node(a).u, t.net.node(a).v, {0.5, 0.5, 0});
  const hxint before = t.net.nnetnodes;
  const auto path = edgepoints(t.net, 0.001, a, b);
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), a);
  EXPECT_EQ(path.back(), b);
  const double across = 2.0 / t.net.uvstep;
  EXPECT_LE(static_cast<double>(t.net.nnetnodes - before), 64.0 * (across + 2.0));
}

// The square less the wedge between the rays at 0 and 36 degrees from its
// centre, its network set up from the outline, and two free nodes at pa
// and pb, their parameters those of their feet.
struct Wedge {
  Netsetup t;
  hxint a = -1, b = -1;
  Wedge(Vec3 pa, Vec3 pb) {
    const double t36 = std::tan(36.0 * M_PI / 180.0);
    const std::vector<Vec3> loop{{0, 0, 0}, {4, 4 * t36, 0}, {4, 4, 0}, {-4, 4, 0}, {-4, -4, 0}, {4, -4, 0}, {4, 0, 0}};
    t.s = hxtest::mksurf(loop, {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6}, {}, 7);
    EXPECT_TRUE(psurfsetup(t.s));
    t.curve(loop, 0);
    initnetwork(t.net, t.s, t.curves);
    qmtargetlen(t.net, t.s, t.curves[0]);
    a = netnewnode(t.net, {0, 0, pa.x, pa.y, pa.z}, 0, 0);
    b = netnewnode(t.net, {0, 0, pb.x, pb.y, pb.z}, 0, 0);
    qmsrfproj(t.s, t.net.node(a).u, t.net.node(a).v, pa);
    qmsrfproj(t.s, t.net.node(b).u, t.net.node(b).v, pb);
  }
};

// A chord that leaves the region: the region is a square less the wedge
// between the rays at 0 and 36 degrees from its centre, the chord joins a
// point of each ray across the wedge. Its midpoints' feet creep along a ray
// toward the apex in ever shorter steps; the march stops there instead of
// filling the chain to its bound.
TEST(Qmnetwork, EdgeSubdivisionOfAChordLeavingTheRegionStops) {
  Wedge w({2, 2 * std::tan(36.0 * M_PI / 180.0), 0}, {2, 0, 0});
  Netsetup& t = w.t;
  const hxint a = w.a, b = w.b;
  const hxint before = t.net.nnetnodes;
  const auto path = edgepoints(t.net, 0.001, a, b);
  EXPECT_EQ(path.front(), a);
  EXPECT_EQ(path.back(), b);
  // The chain's bound is 64 x (2 / uvstep + 2) nodes: a march that crept
  // on would reach it.
  EXPECT_LT(static_cast<double>(t.net.nnetnodes - before), 32.0 * (2.0 / t.net.uvstep + 2.0));
}

// An end given off the region: the square less the wedge, the far end
// given inside the wedge at (3, 0.9), its parameters those of its foot
// (3, 0) on the lower ray. Marched from the point as given, the chord's
// last part runs in the wedge and its feet fall on the ray, on the border
// beside the end; from the foot the chain stays inside the region, off
// the border.
TEST(Qmnetwork, EdgeSubdivisionOfAnEndOffTheRegionRunsFromItsFoot) {
  const Vec3 pa{2, -2, 0}, pb{3, 0.9, 0};
  Wedge w(pa, pb);
  Netsetup& t = w.t;
  const hxint a = w.a, b = w.b;
  const Netpoint foot = regionpoint(t.net, {t.net.node(b).u, t.net.node(b).v, pb.x, pb.y, pb.z});
  EXPECT_NEAR(foot.x, 3.0, 1e-6);
  EXPECT_NEAR(foot.y, 0.0, 1e-6);
  const Netpoint same = regionpoint(t.net, {t.net.node(a).u, t.net.node(a).v, pa.x, pa.y, pa.z});
  EXPECT_EQ(same.x, pa.x);
  EXPECT_EQ(same.y, pa.y);
  // The chain from the foot runs straight: no node of it on the border.
  const auto path = edgepoints(t.net, 0.001, a, b);
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), a);
  EXPECT_EQ(path.back(), b);
  for (std::size_t k = 1; k + 1 < path.size(); ++k) {
    const Netnode& n = t.net.node(path[k]);
    EXPECT_LT(n.y, -1e-6) << "chain node " << k << " at " << n.x << ", " << n.y;
    EXPECT_NEAR(ptsegdist3(n.x, n.y, n.z, pa.x, pa.y, pa.z, 3, 0, 0), 0.0, 1e-6);
  }
}

TEST(Qmnetwork, SegmentGridAndLinking) {
  Hand h;
  h.net.grid.gridwidth = 5;
  h.net.grid.gridstep = 2.002 / 5.0;
  h.net.grid.cells.assign(25, -1);
  const auto cellsof = [&](hxint a, hxint b) {
    std::vector<hxint> in;
    for (hxint c = 0; c < 25; ++c)
      for (hxint e = h.net.grid.cells[static_cast<std::size_t>(c)]; e >= 0;
           e = h.net.grid.segs[static_cast<std::size_t>(e)].next) {
        const Gridseg& s = h.net.grid.segs[static_cast<std::size_t>(e)];
        if ((s.a == a && s.b == b) || (s.a == b && s.b == a)) in.push_back(c);
      }
    return in;
  };
  // Inside one cell: once, whichever way round it comes again.
  const hxint p = h.add(0.05, 0.05), q = h.add(0.1, 0.15);
  gridaddseg(h.net, p, q);
  gridaddseg(h.net, q, p);
  EXPECT_EQ(cellsof(p, q), (std::vector<hxint>{12}));
  // Through two cell corners: the side cells of each corner too.
  const hxint a = h.add(-0.5, -0.5), b = h.add(0.5, 0.5);
  gridaddseg(h.net, a, b);
  EXPECT_EQ(cellsof(a, b), (std::vector<hxint>{6, 7, 11, 12, 13, 17, 18}));
  // Beyond the disk and back: clamped cells, a bounded walk.
  const hxint c = h.add(-1.5, 0.0), d = h.add(1.4, 0.1);
  gridaddseg(h.net, c, d);
  EXPECT_EQ(cellsof(c, d), (std::vector<hxint>{10, 11, 12, 13, 14}));

  // A fragment of five points laid between two nodes: three new nodes,
  // every link one side record both ways with the unwalked mark.
  const hxint s = h.add(-0.8, -0.8), e = h.add(0.8, -0.8);
  h.net.fragcount = 5;
  fraggrow(h.net, 5);
  for (hxint k = 0; k < 5; ++k) {
    const double u = -0.8 + 0.4 * double(k);
    h.net.fragbuf[static_cast<std::size_t>(k)] = {u, -0.8, u, -0.8, 0};
  }
  const hxint made = static_cast<hxint>(h.net.nodes.size());
  layfrag(h.net, s, e);
  ASSERT_EQ(static_cast<hxint>(h.net.nodes.size()), made + 3);
  for (hxint k = made; k < made + 3; ++k) {
    EXPECT_EQ(h.net.node(k).fz, 0);
    EXPECT_EQ(h.net.node(k).nodeid, h.net.node(made).nodeid + (k - made));
    EXPECT_EQ(h.net.node(k).nconnectors, 2);
  }
  EXPECT_EQ(h.net.node(s).nconnectors, 1);
  EXPECT_EQ(h.net.node(e).nconnectors, 1);
  const Connector& out = h.net.conn(h.net.node(s).connectors);
  EXPECT_EQ(out.cnode, made);
  EXPECT_EQ(out.mark, -1);  // s had no walkable connector: its parity says none
  const Connector& back = h.net.conn(h.net.node(made).connectors);
  EXPECT_EQ(back.edge, out.edge);
  EXPECT_EQ(cellsof(s, made), (std::vector<hxint>{0, 1}));
  EXPECT_EQ(h.net.edges.size(), 4u);
}

TEST(Qmnetwork, ClearanceAndCrossings) {
  Netsetup t;
  t.curve(outline, 0), t.curve(hole, 0);
  initnetwork(t.net, t.s, t.curves);
  gridaddnet(t.net);
  // The intermediate nodes take their fragment's number, as the
  // unification's records pass gives it.
  t.net.set.walkall = 1;
  for (hxint f = 0; f < t.net.nfrags(); ++f) {
    walkstart(t.net, t.net.fragtab[static_cast<std::size_t>(f)]);
    for (hxint n = -1; walknext(t.net, n) != walkend;) t.net.node(n).fragid = f;
  }
  t.net.set.walkall = 0;
  const auto uv = [&](double x, double y) {
    std::array<double, 2> p{};
    qmsrfproj(t.s, p[0], p[1], {x, y, 0});
    return p;
  };
  const auto clear = [&](double x1, double y1, double x2, double y2, hxint ex = -1) {
    const auto a = uv(x1, y1), b = uv(x2, y2);
    return fragclear(t.net, t.s, ex, -1, a[0], a[1], b[0], b[1]);
  };
  hxint corner = -1;
  for (hxint n = 0; n < static_cast<hxint>(t.net.nodes.size()); ++n)
    if (t.net.node(n).type == 0 && t.net.node(n).x == 1.5 && t.net.node(n).y == 1.5) corner = n;
  ASSERT_GE(corner, 0);
  EXPECT_EQ(clear(0.7, 2, 1.2, 2), 0);
  EXPECT_EQ(clear(1, 2, 3, 2), 1);
  EXPECT_EQ(clear(1, 2, 3.5, 3.5), 1);
  EXPECT_EQ(clear(1.5, 1.5, 0.8, 0.8), 1);  // leaves from a hole node
  EXPECT_EQ(clear(1.5, 1.5, 0.8, 0.8, corner), 0);
  std::vector<Chainpt> path;
  auto a = uv(0.7, 2), b = uv(1.2, 2.2);
  EXPECT_EQ(fragclearpath(t.net, t.s, -1, -1, path, a[0], a[1], b[0], b[1]), 0);
  ASSERT_GE(path.size(), 2u);
  EXPECT_NEAR(path.front().p.x, 0.7, 1e-9);
  EXPECT_NEAR(path.back().p.y, 2.2, 1e-9);
  a = uv(1, 2), b = uv(3, 2);
  EXPECT_EQ(fragclearpath(t.net, t.s, -1, -1, path, a[0], a[1], b[0], b[1]), 1);
  EXPECT_TRUE(path.empty());

  // A traced fragment is checked piece by piece with no tolerance, the
  // edges at the node it is laid from not counted; smoothing may have moved
  // an inner point across an edge.
  t.net.netsurf = &t.s;
  const auto fill = [&](const std::vector<std::array<double, 2>>& pts) {
    fraggrow(t.net, static_cast<hxint>(pts.size()));
    t.net.fragcount = static_cast<hxint>(pts.size());
    for (std::size_t k = 0; k < pts.size(); ++k) {
      const auto w = uv(pts[k][0], pts[k][1]);
      t.net.fragbuf[k] = {w[0], w[1], pts[k][0], pts[k][1], 0};
    }
  };
  const auto trace = [&](const std::vector<std::array<double, 2>>& pts, hxint start = -1) {
    fill(pts);
    return fragcheck(t.net, start, -1);
  };
  EXPECT_EQ(trace({{1.2, 1.4}, {1.2, 1.6}}), 1);
  EXPECT_EQ(trace({{1.7, 1.4}, {1.7, 1.6}}), 0);
  EXPECT_EQ(trace({{1.7, 1.4}, {1.8, 1.45}, {1.7, 1.6}}), 0);
  EXPECT_EQ(trace({{1.2, 1.4}, {1.8, 1.45}, {1.8, 1.4}}), 1);
  EXPECT_EQ(trace({{1.2, 1.4}, {1.8, 1.45}, {1.8, 1.4}, {1.9, 1.7}}), 0);
  EXPECT_EQ(trace({{1.5, 1.5}, {1.1, 1.1}, {0.8, 0.8}}), 0);  // leaves from a hole node
  EXPECT_EQ(trace({{1.5, 1.5}, {1.1, 1.1}, {0.8, 0.8}}, corner), 1);
  EXPECT_EQ(t.net.set.fragtol, 0.0001);

  // A fragment whose inner point lies on a network edge runs over the
  // network, wherever its ends are.
  t.net.set.fragspacing = 0.1;
  fill({{2.0, 1.0}, {2.0, 1.5}, {2.0, 1.2}});
  EXPECT_TRUE(fragontop(t.net));
  fill({{2.0, 1.0}, {2.0, 1.45}, {2.0, 1.2}});
  EXPECT_FALSE(fragontop(t.net));

  // Through the hole: in across its left side, out across its right.
  const auto at = [&](double x, double y) {
    const auto p = uv(x, y);
    return Crosspt{p[0], p[1], -1, -1};
  };
  const auto space = [&](const Crosspt& c) { return qmsrfproj2(t.s, c.u, c.v); };
  Crosspt p = at(1, 2), q = at(3, 2);
  EXPECT_EQ(nextcrossing(t.net, p, q, -1), 1);
  EXPECT_NEAR(space(p).x, 1.5, 1e-6);
  EXPECT_NEAR(space(q).x, 2.5, 1e-6);
  ASSERT_GE(p.a, 0);
  ASSERT_GE(q.a, 0);
  EXPECT_EQ(t.net.node(p.a).fragid, 1);
  EXPECT_EQ(t.net.node(q.b).fragid, 1);
  EXPECT_NEAR(t.net.node(q.a).x, 2.5, 1e-9);
  // The obstacle's own fragment ignored: nothing else on the way.
  p = at(1, 2), q = at(3, 2);
  EXPECT_EQ(nextcrossing(t.net, p, q, 1), -1);
  EXPECT_NEAR(space(p).x, 1.0, 1e-9);
  // A line that ends inside the hole keeps its end, with no segment.
  p = at(1, 2), q = at(2, 2.1);
  const Crosspt keep = q;
  EXPECT_EQ(nextcrossing(t.net, p, q, -1), 1);
  EXPECT_EQ(q.u, keep.u);
  EXPECT_EQ(q.a, -1);
  // From a hole node its own segments are not crossed.
  const auto c = uv(1.5, 1.5);
  p = Crosspt{c[0], c[1], corner, corner}, q = at(0.8, 0.8);
  EXPECT_EQ(nextcrossing(t.net, p, q, -1), -1);
}

TEST(Qmnetwork, SurfacePathBetweenNodes) {
  struct Sector {
    double nu, nv, pu, pv, xu, xv;
    hxint in;
  };
  for (const Sector& c : std::vector<Sector>{{1, 0, 0, 1, 1, 1, 1},
                                             {1, 0, 0, 1, -1, 1, 0},
                                             {0, 1, 1, 0, -1, 1, 1},    // the reflex sector
                                             {0, 1, 1, 0, 1, 1, 0},
                                             {1, 0, 1, 0, 0, 1, 1},     // one direction: all but it
                                             {1, 0, 1, 0, 1, 0, 0},
                                             {1, 0, -1, 0, 0, 1, 1},    // a straight angle: its left
                                             {1, 0, -1, 0, 0, -1, 0}})
    EXPECT_EQ(insector(0.5, 0.5, 0.5 + c.nu, 0.5 + c.nv, 0.5 + c.pu, 0.5 + c.pv, 0.5 + c.xu, 0.5 + c.xv), c.in)
        << c.nu << " " << c.nv << " " << c.pu << " " << c.pv << " " << c.xu << " " << c.xv;

  Netsetup t;
  t.curve(outline, 0), t.curve(hole, 0);
  initnetwork(t.net, t.s, t.curves);
  gridaddnet(t.net);
  const auto find = [&](double x, double y) {
    for (hxint n = 0; n < static_cast<hxint>(t.net.nodes.size()); ++n)
      if (t.net.node(n).type == 0 && t.net.node(n).x == x && t.net.node(n).y == y) return n;
    return hxint{-1};
  };
  const hxint a = find(2, 0), b = find(1.5, 1.5), top = find(2, 4);
  // Along the section: every point on the chord in space, a step apart at
  // most the spacing.
  auto path = nodepath(t.net, t.s, a, -1, -1, b);
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path.front().x, 2.0);
  EXPECT_EQ(path.back().y, 1.5);
  for (std::size_t k = 0; k < path.size(); ++k) {
    EXPECT_NEAR(ptsegdist3(path[k].x, path[k].y, path[k].z, 2, 0, 0, 1.5, 1.5, 0), 0.0, 1e-6) << k;
    if (k > 0) {
      EXPECT_LE(std::hypot(path[k].x - path[k - 1].x, path[k].y - path[k - 1].y), 0.9 * 1.1 + 1e-9);
    }
  }
  // Through the hole: none.
  EXPECT_TRUE(nodepath(t.net, t.s, a, -1, -1, top).empty());
  // Leaving the outline outward is outside its sector: the outline node's
  // neighbours (0, 0) and (4, 0) face +y.
  const hxint left = find(0, 0), right = find(4, 0);
  EXPECT_FALSE(nodepath(t.net, t.s, a, left, right, b).empty());
  EXPECT_TRUE(nodepath(t.net, t.s, a, right, left, b).empty());
  // A short pair: the sampled chord, or when its sampling adds nothing
  // three points, the middle one at the chord's midpoint.
  t.net.set.fragspacing = 2.5;
  path = nodepath(t.net, t.s, a, -1, -1, b);
  ASSERT_GE(path.size(), 3u);
  for (const Netpoint& q : path) EXPECT_NEAR(ptsegdist3(q.x, q.y, q.z, 2, 0, 0, 1.5, 1.5, 0), 0.0, 1e-6);
  t.net.uvstep = 2.5;
  path = nodepath(t.net, t.s, a, -1, -1, b);
  ASSERT_EQ(path.size(), 3u);
  EXPECT_NEAR(path[1].x, 1.75, 1e-6);
  EXPECT_NEAR(path[1].y, 0.75, 1e-6);
}

TEST(Qmnetwork, FactorsParityAndTeardown) {
  {
    // One circuit: handed out once, then nothing.
    Netsetup t;
    t.curve(outline, 0), t.curve(hole, 0);
    initnetwork(t.net, t.s, t.curves);
    Netfactor f = getnextfactor(t.net, 1);
    ASSERT_EQ(f.size(), 8);
    for (std::size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(f.x[k], outline[k].x);
      EXPECT_EQ(f.y[k], outline[k].y);
      EXPECT_EQ(f.fz[k], 1);
      EXPECT_EQ(f.edge[k], -1);
    }
    EXPECT_EQ(getnextfactor(t.net, 0).size(), 0);
    EXPECT_EQ(getnextfactor(t.net, 0).size(), 0);
    EXPECT_EQ(oddcircuits(t.net), 0);
    const double g = gridminspacing(t.net, t.s);
    EXPECT_GT(g, 0.0);
    EXPECT_LT(g, 4.0);
    t.net.grid.gridwidth = 1;
    t.net.grid.gridstep = 2.002;
    EXPECT_EQ(gridminspacing(t.net, t.s), 1e15);
  }
  {
    // The spur's edges carry side records, the outline's none; entry 0
    // closes the circuit.
    Netsetup t;
    const Vec3 q{2, 1.5, 0};
    t.curve(outline, 0), t.curve({outline[1], q}, 1);
    initnetwork(t.net, t.s, t.curves);
    const Netfactor f = getnextfactor(t.net, 1);
    ASSERT_EQ(f.size(), 10);
    EXPECT_EQ(f.edge[0], -1);
    EXPECT_EQ(f.edge[1], -1);
    EXPECT_GE(f.edge[2], 0);          // (2, 0) to q
    EXPECT_EQ(f.edge[3], f.edge[2]);  // and back
    EXPECT_EQ(f.edge[4], -1);
    EXPECT_EQ(f.x[2], 2.0);
    EXPECT_EQ(f.y[2], 1.5);
    EXPECT_EQ(oddcircuits(t.net), 0);
    // An odd outline.
    Netsetup u;
    u.curve({outline[0], outline[2], outline[4], outline[5], outline[6]}, 0);
    initnetwork(u.net, u.s, u.curves);
    EXPECT_EQ(oddcircuits(u.net), 1);
  }
  {
    // A circuit of more than 500 nodes comes out whole.
    Hand h;
    std::vector<hxint> ids;
    for (hxint k = 0; k < 700; ++k) {
      const double a = 2.0 * M_PI * double(k) / 700.0;
      ids.push_back(h.add(std::cos(a), std::sin(a)));
    }
    for (hxint k = 0; k < 700; ++k) h.link(ids[k], ids[(k + 1) % 700]);
    h.net.fragtab = {ids[0]};
    const Netfactor f = getnextfactor(h.net, 1);
    ASSERT_EQ(f.size(), 700);
    EXPECT_EQ(f.x[699], std::cos(2.0 * M_PI * 699.0 / 700.0));
  }
  // Freeing an empty network changes nothing.
  Qmnet empty;
  empty.fragtab = {3};
  netfree(empty);
  EXPECT_EQ(empty.fragtab, (std::vector<hxint>{3}));
}

TEST(Qmnetwork, FragmentMeasures) {
  Netsetup t;
  t.curve(outline, 0), t.curve(hole, 0);
  initnetwork(t.net, t.s, t.curves);
  gridaddnet(t.net);
  t.net.gridspacing = gridminspacing(t.net, t.s);
  const auto load = [&](std::vector<std::array<double, 2>> pts) {
    fraggrow(t.net, static_cast<hxint>(pts.size()));
    t.net.fragcount = static_cast<hxint>(pts.size());
    for (std::size_t k = 0; k < pts.size(); ++k) {
      Netpoint& p = t.net.fragbuf[k];
      p = {0, 0, pts[k][0], pts[k][1], 0};
      qmsrfproj(t.s, p.u, p.v, {p.x, p.y, 0});
    }
  };
  EXPECT_EQ(fraglen(t.net.fragbuf, 1), 0.0);
  load({{0.5, 0.5}, {1, 0.5}, {1, 1}});
  EXPECT_DOUBLE_EQ(fraglen(t.net.fragbuf, 3), 1.0);
  EXPECT_NEAR(fragturn(t.net, t.s), M_PI / 2.0, 1e-9);
  EXPECT_NEAR(fragdev(t.net), std::sqrt(0.125), 1e-12);
  load({{0.5, 0.5}, {1, 0.5}, {1.5, 0.5}});
  EXPECT_NEAR(fragturn(t.net, t.s), 0.0, 1e-9);
  EXPECT_EQ(fragdev(t.net), 0.0);
  load({{0.5, 0.5}, {1, 1}, {0.5, 0.5}});
  EXPECT_NEAR(fragdev(t.net), std::sqrt(0.5), 1e-12);
  // Clearance: a point 0.2 below the hole's lower side; none near the
  // middle of the outline's box; a buffer of two points none.
  load({{1, 1}, {2, 1.3}, {3, 1}});
  EXPECT_NEAR(fragclearance(t.net, -1, -1, -1, -1), 0.2, 1e-9);
  load({{1, 1}, {2, 1.3}});
  EXPECT_EQ(fragclearance(t.net, -1, -1, -1, -1), 4.0);
  // The length of a parameter segment on the flat surface: at least its
  // chord; two close nodes give their parameter distance.
  hxint a = -1, b = -1;
  for (hxint n = 0; n < static_cast<hxint>(t.net.nodes.size()); ++n) {
    if (t.net.node(n).x == 0 && t.net.node(n).y == 0 && t.net.node(n).type == 0) a = n;
    if (t.net.node(n).x == 4 && t.net.node(n).y == 4 && t.net.node(n).type == 0) b = n;
  }
  EXPECT_GE(uvseglen(t.net, t.s, a, b), std::sqrt(32.0) - 1e-9);
  const hxint c = netnewnode(t.net, {t.net.node(a).u + 0.01, t.net.node(a).v, 0, 0, 0}, 0, 0);
  EXPECT_NEAR(uvseglen(t.net, t.s, a, c), 0.01, 1e-12);
}

TEST(Qmnetwork, NodeScope) {
  EXPECT_DOUBLE_EQ(uvangle(1, 0, 0, 0, 0, 1), M_PI / 2.0);
  EXPECT_DOUBLE_EQ(uvangle(0, 1, 0, 0, 1, 0), -M_PI / 2.0);
  EXPECT_DOUBLE_EQ(uvangle(1, 0, 0, 0, -1, 1e-300), M_PI);
  EXPECT_EQ(uvangle(0, 0, 0, 0, 1, 0), 0.0);
  {
    Hand h;
    const hxint a = h.add(0, 0), m = h.add(0.5, 0), t = h.add(1, 0), d = h.add(0, 1);
    h.net.node(m).type = 1;
    h.link(a, m, 0), h.link(m, t, 0), h.link(a, d, 0);
    EXPECT_EQ(prevonbranch(h.net, a, t), m);
    EXPECT_EQ(prevonbranch(h.net, a, d), a);
    EXPECT_EQ(prevonbranch(h.net, a, a), -1);
  }
  Netsetup t;
  t.curve(outline, 0), t.curve(hole, 0);
  initnetwork(t.net, t.s, t.curves);
  gridaddnet(t.net);
  const auto find = [&](double x, double y) {
    for (hxint n = 0; n < static_cast<hxint>(t.net.nodes.size()); ++n)
      if (t.net.node(n).type == 0 && t.net.node(n).x == x && t.net.node(n).y == y) return n;
    return hxint{-1};
  };
  const auto where = [&](const std::vector<hxint>& c) {
    std::vector<std::array<double, 2>> out;
    for (const hxint n : c) out.push_back({t.net.node(n).x, t.net.node(n).y});
    return out;
  };
  std::vector<hxint> flags;
  for (const Netnode& n : t.net.nodes) flags.push_back(n.freeflag);
  const auto sameflags = [&] {
    for (std::size_t k = 0; k < flags.size(); ++k) EXPECT_EQ(t.net.nodes[k].freeflag, flags[k]) << k;
  };
  const hxint a = find(2, 0);
  // Fragment mode: the hole's nodes a clear path reaches, with their
  // paths kept; the far ones lie behind the hole.
  auto c = nnodescope(t.net, t.s, {}, 1, a, -1, -1);
  EXPECT_EQ(where(c), (std::vector<std::array<double, 2>>{{2.5, 1.5}, {1.5, 1.5}}));
  ASSERT_EQ(t.net.scopepaths.size(), 2u);
  EXPECT_EQ(t.net.scopepaths[0].from, a);
  EXPECT_EQ(t.net.scopepaths[0].to, c[0]);
  EXPECT_EQ(t.net.scopepaths[0].path.back().y, 1.5);
  sameflags();
  freescopepaths(t.net);
  EXPECT_TRUE(t.net.scopepaths.empty());
  // Front mode: the outline nodes in the cone a faces (+y) with a clear
  // path, in circuit order after its next neighbour; the one behind the
  // hole is left out.
  c = nnodescope(t.net, t.s, {}, -1, a, find(0, 0), find(4, 0));
  EXPECT_EQ(where(c), (std::vector<std::array<double, 2>>{{4, 2}, {4, 4}, {0, 4}, {0, 2}}));
  EXPECT_EQ(t.net.set.fragtol, 0.0001);
  sameflags();
  // Neither mode: nothing.
  EXPECT_TRUE(nnodescope(t.net, t.s, {}, -1, a, -1, find(4, 0)).empty());
}

TEST(Qmnetwork, ScopeWedgeIsTheCornerBetweenTheFirstEdges) {
  // A divider P - mp - A - mn - N whose edges at A rise steeply through
  // intermediate points, so that the chords to P and N run level: above it
  // the circuit up (P, A, N, T), below it the circuit down (N, X, B, P, A),
  // whose node X lies low to the right of A, seen from A past the
  // divider's bend.
  Hand h;
  h.net.grid.gridwidth = 8;
  h.net.grid.gridstep = 2.002 / 8.0;
  h.net.grid.cells.assign(64, -1);
  const hxint P = h.add(-0.5, 0), mp = h.add(-0.1, 0.3), A = h.add(0, 0), mn = h.add(0.1, 0.3), N = h.add(0.5, 0);
  const hxint T = h.add(0, 0.8), X = h.add(0.3, 0.05), B = h.add(0, -0.6);
  h.net.node(mp).type = h.net.node(mn).type = 1;
  for (const auto& [a, b] : std::vector<std::pair<hxint, hxint>>{
           {P, mp}, {mp, A}, {A, mn}, {mn, N}, {N, T}, {T, P}, {N, X}, {X, B}, {B, P}}) {
    h.link(a, b, 0);
    gridaddseg(h.net, a, b);
  }
  const auto records = [](std::vector<hxint> nodes) {
    std::vector<Circnode> r(nodes.size());
    for (std::size_t k = 0; k < nodes.size(); ++k) r[k].node = nodes[k];
    return r;
  };
  const auto sorted = [](std::vector<hxint> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  // Up faces the narrow corner between its first edges (37 degrees about
  // north): T alone. The chords would have opened the whole upper half and
  // let X in, off this circuit.
  Qmpsurf flat = hxtest::gridsurf(4, 4, false, 1.0, {-2.0, -2.0, 0.0});
  ASSERT_TRUE(psurfsetup(flat));
  const std::vector<Circnode> up = records({P, A, N, T});
  EXPECT_EQ(scopewedge(h.net, flat, up, A, P, N), (std::vector<hxint>{T}));
  // Down faces the rest (323 degrees): X too, and P level with A, which the
  // chords' half plane left out (N lies behind X - B).
  const std::vector<Circnode> down = records({N, X, B, P, A});
  EXPECT_EQ(sorted(scopewedge(h.net, flat, down, A, N, P)), sorted({P, X, B}));
  // Only the circuit's own nodes: with X left out of the records, X is
  // not a candidate whatever the wedge.
  EXPECT_EQ(sorted(scopewedge(h.net, flat, records({N, B, P, A}), A, N, P)), sorted({P, B}));
}

TEST(Qmnetwork, ScopeWedgeLeavesOutNodesAlongTheCornersSides) {
  // A comb's slot corner A (P up its tooth, N along the slot's bottom) and
  // the next slot's corner X on the bottom's line beyond N, as on the
  // surface; in the disk its map has bent the line, X a little below it,
  // where the wedge and a straight parameter line reach it. A fragment
  // from A to X would run along A - N past N: X is no target, unless it
  // lies below the line on the surface too.
  for (const double below : {0.0, 0.1}) {
    Hand h;
    h.net.grid.gridwidth = 8;
    h.net.grid.gridstep = 2.002 / 8.0;
    h.net.grid.cells.assign(64, -1);
    const auto add = [&](double u, double v, double x, double y) { return netnewnode(h.net, {u, v, x, y, 0.0}, 1, 0); };
    const hxint P = h.add(0, 0.5), A = h.add(0, 0), N = h.add(-0.5, 0), Q = h.add(-0.5, 0.5), R = h.add(-0.9, 0.5);
    const hxint X = add(-0.9, -0.1, -0.9, -below), B = h.add(-0.9, -0.8), C = h.add(0.5, -0.8), D = h.add(0.5, 0.5);
    const std::vector<hxint> loop{P, A, N, Q, R, X, B, C, D};
    std::vector<Circnode> circ(loop.size());
    for (std::size_t k = 0; k < loop.size(); ++k) {
      circ[k].node = loop[k];
      h.link(loop[k], loop[(k + 1) % loop.size()], 0);
      gridaddseg(h.net, loop[k], loop[(k + 1) % loop.size()]);
    }
    Qmpsurf flat = hxtest::gridsurf(4, 4, false, 1.0, {-2.0, -2.0, 0.0});
    ASSERT_TRUE(psurfsetup(flat));
    const std::vector<hxint> found = scopewedge(h.net, flat, circ, A, P, N);
    EXPECT_EQ(std::count(found.begin(), found.end(), X), below > 0.0 ? 1 : 0) << below;
    EXPECT_EQ(std::count(found.begin(), found.end(), B), 1);
  }
}

TEST(Qmnetwork, NodeAnglesAndPicking) {
  Netsetup t;
  std::array<Vec3, 3> frame;
  std::array<double, 6> ang;
  struct Corner {
    Vec3 p2;
    double alpha;
  };
  for (const Corner& c : std::vector<Corner>{{{1, 1, 0}, 90}, {{2, 0, 0}, 0}, {{1, -1, 0}, -90}, {{0.5, 0.5, 0}, 135}}) {
    nodeangles(t.s, {0, 0, 0}, {1, 0, 0}, c.p2, frame, ang);
    EXPECT_NEAR(ang[0] - ang[1], c.alpha, 1e-6) << c.p2.x << " " << c.p2.y;
    EXPECT_NEAR(ang[2] - ang[3], 0.0, 1e-6);
  }
  EXPECT_NEAR(frame[1].z, 1.0, 1e-12);

  // A circuit with 45-degree corners at v0 and v2 and one of 170 degrees
  // at v3, walked with its inside on the left.
  const auto run = [&](std::vector<hxint> cand, hxint mode, bool dangling, hxint& status) {
    Hand h;
    const double off = 5.0 * std::sqrt(2.0) * std::tan(5.0 * M_PI / 180.0) / std::sqrt(2.0);
    const std::vector<std::array<double, 2>> at{{0, 0}, {10, 0}, {10, 10}, {5 + off, 5 - off}};
    std::vector<Circnode> circ;
    for (const auto& p : at) {
      circ.emplace_back();
      circ.back().node = netnewnode(h.net, {0, 0, p[0], p[1], 0}, 0, 0);
    }
    if (dangling) addconnector(h.net, 0, 1, 0, -1);
    h.net.node(3).fragid = -1;
    h.net.netstatus = 2;
    const hxint w = picknnscope(h.net, t.s, 1, circ, cand, {0, 1, 0}, mode, {});
    status = h.net.netstatus;
    return w;
  };
  hxint status = 0;
  EXPECT_EQ(run({3}, pickunify, false, status), 0);
  EXPECT_EQ(status, 2);  // a single candidate is not marked served
  EXPECT_EQ(run({0, 3}, pickunify, false, status), 1);  // the sharp corner dropped
  EXPECT_EQ(status, 1);                                  // the concave winner served
  EXPECT_EQ(run({0, 2}, pickunify, false, status), 1);  // the last of two sharp ones stays
  EXPECT_EQ(run({0, 2}, pickunify, true, status), 0);   // a dangling end: by distance, the first on ties
  EXPECT_EQ(run({-1, 2, 3}, pickrefine, false, status), 2);

  // A candidate off the reference circuit ends the run with its message.
  Hand h;
  std::vector<Circnode> circ(3);
  for (hxint k = 0; k < 3; ++k) circ[static_cast<std::size_t>(k)].node = h.add(double(k), double(k * k));
  const hxint stray = h.add(5, 5);
  std::vector<hxint> cand{circ[0].node, stray};
  int ended = -1;
  const std::string out = hxtest::printed([&] {
    try {
      (void)picknnscope(h.net, t.s, 1, circ, cand, {1, 0, 0}, pickrefine, {});
    } catch (const RunEnd& e) {
      ended = e.status;
    }
  });
  EXPECT_NE(out.find("picknnscope: A netnode on nnlst isn't on the subnet boundary."), std::string::npos) << out;
  EXPECT_NE(out.find("ERROR TERMINATION"), std::string::npos) << out;
  EXPECT_EQ(ended, 1);
}
