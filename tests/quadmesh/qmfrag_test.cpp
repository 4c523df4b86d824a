// The fragments of the network on the flat 4 x 4 surface with a hole:
// re-spacing, smoothing, relaxation and the clean-up of a traced one, each
// kept clear of the hole; their generation, the refinement of concave
// circuits and the network driver with its fatal end.
#include <gtest/gtest.h>

#include "core/endrun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "quadmesh/network/cleanfrag.h"
#include "quadmesh/network/fragmeasure.h"
#include "quadmesh/network/fragsmooth.h"
#include "quadmesh/network/genfrag.h"
#include "quadmesh/network/gridtests.h"
#include "quadmesh/network/initnet.h"
#include "quadmesh/network/netfactor.h"
#include "quadmesh/network/netdriver.h"
#include "quadmesh/network/netlink.h"
#include "quadmesh/network/nodescope.h"
#include "quadmesh/network/refinenet.h"
#include "quadmesh/network/sectoruv.h"
#include "quadmesh/network/walker.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmlimits.h"
#include "tests/quadmesh/qmnetfixture.h"

using namespace hx;

namespace {

struct Fragsetup : hxtest::Netsetup {
  Fragsetup() {
    curve(hxtest::netoutline, 0), curve(hxtest::nethole, 0);
    initnetwork(net, s, curves);
    gridaddnet(net);
    net.netsurf = &s;
  }
  Netpoint at(double x, double y) const {
    Netpoint p{0, 0, x, y, 0};
    qmsrfproj(s, p.u, p.v, {x, y, 0});
    return p;
  }
  // The buffer loaded with the points (x, y), with their flags.
  void load(const std::vector<std::array<double, 2>>& pts, const std::vector<hxint>& flags = {}) {
    fraggrow(net, static_cast<hxint>(pts.size()));
    net.fragcount = static_cast<hxint>(pts.size());
    for (std::size_t k = 0; k < pts.size(); ++k) {
      net.fragbuf[k] = at(pts[k][0], pts[k][1]);
      net.fragflag[k] = k < flags.size() ? flags[k] : 0;
    }
  }
  std::vector<Netpoint> chain() const {
    return {net.fragbuf.begin(), net.fragbuf.begin() + static_cast<std::ptrdiff_t>(net.fragcount)};
  }
  // Every segment of the chain clear of the hole and the outline, every
  // point on the surface where its parameters put it.
  void expectclear(const std::vector<Netpoint>& c, const std::string& name) {
    for (std::size_t k = 0; k + 1 < c.size(); ++k)
      EXPECT_EQ(fragclear(net, s, -1, -1, c[k].u, c[k].v, c[k + 1].u, c[k + 1].v), 0) << name << " segment " << k;
    for (const Netpoint& p : c) {
      const Vec3 q = qmsrfproj2(s, p.u, p.v);
      EXPECT_NEAR(norm(q - Vec3{p.x, p.y, p.z}), 0.0, 1e-6) << name;
      EXPECT_NEAR(p.z, 0.0, 1e-9) << name;
    }
  }
};

// The lengths of the segments of a chain.
std::vector<double> seglens(const std::vector<Netpoint>& c) {
  std::vector<double> l;
  for (std::size_t k = 0; k + 1 < c.size(); ++k)
    l.push_back(norm(Vec3{c[k + 1].x - c[k].x, c[k + 1].y - c[k].y, c[k + 1].z - c[k].z}));
  return l;
}

}  // namespace

TEST(Qmfrag, RespaceCountsParityAndFlags) {
  struct Case {
    const char* name;
    hxint mode, parity, minseg, segments;
  };
  // A straight run of 3 at spacing 0.9: three segments; the other parity
  // puts one more into the one segment; a minimum of five segments and the
  // parity go there too. The new points lie evenly on the run in the
  // parameters (by the parameters) or in space (in space).
  for (const Case& c : std::vector<Case>{{"uv", respaceuv, 0, 1, 3},
                                         {"space", respacespace, 0, 1, 3},
                                         {"odd", respaceuv, 1, 1, 4},
                                         {"minimum", respacespace, 0, 5, 7}}) {
    Fragsetup t;
    t.net.set.fragparity = c.parity, t.net.set.fragminseg = c.minseg;
    t.load({{0.5, 0.5}, {3.5, 0.5}});
    const Netpoint a = t.net.fragbuf[0], b = t.net.fragbuf[1];
    respacefrag(t.net, t.s, c.mode);
    const auto ch = t.chain();
    EXPECT_EQ(t.net.fragcount % 2, c.parity) << c.name;
    ASSERT_EQ(t.net.fragcount, c.segments + 1) << c.name;
    for (hxint k = 0; k <= c.segments; ++k) {
      const double f = double(k) / double(c.segments);
      const Netpoint& p = ch[static_cast<std::size_t>(k)];
      if (c.mode == respaceuv) {
        EXPECT_NEAR(p.u, a.u + f * (b.u - a.u), 1e-12) << c.name << " " << k;
        EXPECT_NEAR(p.v, a.v + f * (b.v - a.v), 1e-12) << c.name << " " << k;
      } else {
        EXPECT_NEAR(p.x, 0.5 + 3.0 * f, 1e-6) << c.name << " " << k;
        EXPECT_NEAR(p.y, 0.5, 1e-6) << c.name << " " << k;
      }
    }
    t.expectclear(ch, c.name);
  }
  {
    // Flagged points go where the straight path is clear ...
    Fragsetup t;
    t.load({{0.5, 0.5}, {1.1, 0.9}, {2.2, 0.2}, {3.5, 0.5}}, {0, 1, 1, 0});
    respacefrag(t.net, t.s, respaceuv);
    const auto l = seglens(t.chain());
    ASSERT_EQ(l.size(), 3u);  // a length of 3 at 0.9
    for (double x : l) EXPECT_NEAR(x, 1.0, 0.05);
  }
  {
    // ... and stay where it would cross the hole.
    Fragsetup t;
    t.load({{1, 2}, {1.4, 1.4}, {2.6, 1.4}, {3, 2}}, {0, 1, 1, 0});
    respacefrag(t.net, t.s, respaceuv);
    const auto ch = t.chain();
    for (const Netpoint& p : ch) EXPECT_FALSE(p.x > 1.5 && p.x < 2.5 && p.y > 1.5) << p.x << " " << p.y;
    t.expectclear(ch, "around the hole");
    EXPECT_EQ(t.net.fragflag[1], 0);
  }
}

TEST(Qmfrag, SmoothAndRelax) {
  {
    // A zig-zag between fixed ends is straightened, its count kept.
    Fragsetup t;
    t.load({{0.5, 0.5}, {1.0, 0.8}, {1.5, 0.3}, {2.0, 0.8}, {2.5, 0.3}, {3.0, 0.8}, {3.5, 0.5}});
    const double dev0 = fragdev(t.net);
    smoothfrag(t.net, t.s);
    const auto ch = t.chain();
    ASSERT_EQ(ch.size(), 7u);
    EXPECT_EQ(ch.front().x, 0.5);
    EXPECT_EQ(ch.back().x, 3.5);
    EXPECT_LT(fragdev(t.net), 0.1 * dev0);
    t.expectclear(ch, "zig-zag");
  }
  {
    // Under the hole: the straight line would cross it, so the points stay
    // below it.
    Fragsetup t;
    t.load({{1.2, 2.0}, {1.3, 1.2}, {2.0, 1.1}, {2.7, 1.2}, {2.8, 2.0}});
    smoothfrag(t.net, t.s);
    const auto ch = t.chain();
    for (const Netpoint& p : ch) EXPECT_FALSE(p.x > 1.5 && p.x < 2.5 && p.y > 1.5) << p.x << " " << p.y;
    t.expectclear(ch, "under the hole");
  }
  {
    // A chain of many close points relaxes to about one point per target
    // spacing, of the parity asked for.
    for (hxint parity : {0, 1}) {
      Fragsetup t;
      t.net.set.fragparity = parity;
      // Crowded at the start: the spacing evens out over many passes.
      std::vector<std::array<double, 2>> pts;
      for (int k = 0; k <= 12; ++k) pts.push_back({0.5 + 3.0 * (k / 12.0) * (k / 12.0), 0.5});
      t.load(pts);
      relaxfrag(t.net, t.s, -1, -1, parity);
      const auto ch = t.chain();
      EXPECT_EQ(t.net.fragcount % 2, parity);
      EXPECT_LT(t.net.fragcount, 13);
      EXPECT_GE(t.net.fragcount, 4);
      EXPECT_EQ(ch.front().x, 0.5);
      EXPECT_EQ(ch.back().x, 3.5);
      for (const Netpoint& p : ch) EXPECT_NEAR(p.y, 0.5, 1e-6);
      t.expectclear(ch, "relaxed");
    }
  }
  {
    // Two points move nothing, but the parity is still mended.
    Fragsetup t;
    t.net.set.fragparity = 1;
    t.load({{0.5, 0.5}, {3.5, 0.5}});
    relaxfrag(t.net, t.s, -1, -1, 1);
    EXPECT_EQ(t.net.fragcount % 2, 1);
    smoothfrag(t.net, t.s);
    EXPECT_EQ(t.net.fragcount % 2, 1);
  }
}

TEST(Qmfrag, CleanUp) {
  {
    // The first and third segments cross: the point between goes, the
    // crossing takes its place.
    Fragsetup t;
    t.load({{0.5, 0.5}, {2.5, 0.5}, {2.0, 1.0}, {1.5, 0.2}, {1.0, 0.1}});
    auto c = t.chain();
    hxint n = 5;
    cleanfrag(t.net, t.s, c, n);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(c[0].x, 0.5);
    EXPECT_EQ(c[3].x, 1.0);
    c.resize(4);
    t.expectclear(c, "loop");
  }
  {
    // A hairpin: the tip goes, the chain never reaches it again.
    Fragsetup t;
    t.load({{0.5, 0.5}, {1.0, 0.5}, {1.5, 0.5}, {2.5, 0.5}, {1.8, 0.55}, {1.2, 1.4}, {0.5, 2.0}});
    auto c = t.chain();
    hxint n = 7;
    cleanfrag(t.net, t.s, c, n);
    EXPECT_EQ(n, 6);
    c.resize(6);
    for (const Netpoint& p : c) EXPECT_LT(p.x, 2.0);
    t.expectclear(c, "hairpin");
    EXPECT_EQ(t.net.set.fragtol, 0.0001);
  }
  {
    // A sharp spike keeps its count and is flattened.
    Fragsetup t;
    t.load({{0.5, 0.5}, {1.0, 0.5}, {1.1, 1.0}, {1.2, 0.5}, {2.0, 0.5}, {3.5, 0.5}});
    auto c = t.chain();
    hxint n = 6;
    cleanfrag(t.net, t.s, c, n);
    EXPECT_EQ(n, 6);
    c.resize(6);
    double high = 0.0;
    for (const Netpoint& p : c) high = std::max(high, p.y - 0.5);
    EXPECT_LT(high, 0.25);  // from 0.5
    t.expectclear(c, "spike");
  }
  {
    Fragsetup t;
    t.load({{0.5, 0.5}, {1.0, 1.0}});
    auto c = t.chain();
    hxint n = 2;
    cleanfrag(t.net, t.s, c, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(c[1].x, 1.0);
  }
  // The sharpest corner: none on a straight run or a right angle (pi / 2
  // at most), a quarter turn's half at 45 degrees.
  const auto pts = [](std::vector<std::array<double, 2>> p) {
    std::vector<Netpoint> c;
    for (const auto& q : p) c.push_back({0, 0, q[0], q[1], 0});
    return c;
  };
  EXPECT_NEAR(minfragangle(pts({{0, 0}, {1, 0}, {2, 0}}), 3), M_PI / 2.0, 1e-12);
  EXPECT_NEAR(minfragangle(pts({{0, 0}, {1, 0}, {1, 1}}), 3), M_PI / 2.0, 1e-12);
  EXPECT_NEAR(minfragangle(pts({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), 4), M_PI / 4.0, 1e-12);
  EXPECT_EQ(minfragangle(pts({{0, 0}, {1, 0}}), 2), 3.141592654);
}

namespace {

// The fixture with its fragments numbered on their nodes (as the
// unification's records pass does) and a node found by its place.
struct Gensetup : Fragsetup {
  Gensetup() {
    net.set.walkall = 1;
    for (hxint f = 0; f < net.nfrags(); ++f) {
      walkstart(net, net.fragtab[static_cast<std::size_t>(f)]);
      for (hxint n = -1; walknext(net, n) != walkend;) net.node(n).fragid = f;
    }
    net.set.walkall = 0;
    net.gridspacing = gridminspacing(net, s);
  }
  hxint nodeat(double x, double y) const {
    for (hxint n = 0; n < static_cast<hxint>(net.nodes.size()); ++n)
      if (net.node(n).type == 0 && std::fabs(net.node(n).x - x) < 1e-9 && std::fabs(net.node(n).y - y) < 1e-9) return n;
    ADD_FAILURE() << "no node at " << x << " " << y;
    return -1;
  }
  // The ring neighbours of n (the nodes before and after it on the
  // outline's circuit, through intermediate nodes).
  std::pair<hxint, hxint> around(hxint n) const {
    const hxint c = net.node(n).connectors;
    return {net.conn(c).cnode, net.conn(net.conn(c).next).cnode};
  }
  std::vector<Netpoint> saved() const {
    return {net.netcoorsv.begin(), net.netcoorsv.begin() + static_cast<std::ptrdiff_t>(net.netncoorsv)};
  }
  void expectends(const std::vector<Netpoint>& f, hxint a, hxint b, const std::string& name) {
    ASSERT_GE(f.size(), 3u) << name;
    EXPECT_EQ(f.front().x, net.node(a).x) << name;
    EXPECT_EQ(f.front().y, net.node(a).y) << name;
    EXPECT_EQ(f.back().x, net.node(b).x) << name;
    EXPECT_EQ(f.back().y, net.node(b).y) << name;
    // The inner segments cross nothing; the fragment buffer holds the same.
    for (std::size_t k = 1; k + 2 < f.size(); ++k)
      EXPECT_EQ(fragclear(net, s, -1, -1, f[k].u, f[k].v, f[k + 1].u, f[k + 1].v), 0) << name << " " << k;
    ASSERT_EQ(net.fragcount, net.netncoorsv) << name;
    for (std::size_t k = 0; k < f.size(); ++k) EXPECT_EQ(net.fragbuf[k].x, f[k].x) << name;
  }
};

}  // namespace

TEST(Qmfrag, GenerationBySearch) {
  for (hxint parity : {0, 1}) {
    // Across a corner of the outline, clear of the hole: the straight line.
    Gensetup t;
    t.net.set.fragparity = parity;
    const hxint a = t.nodeat(2, 0), b = t.nodeat(4, 2);
    const auto [p, q] = t.around(a);
    genfrag(t.net, t.s, a, b, p, q);
    const auto f = t.saved();
    t.expectends(f, a, b, "straight");
    EXPECT_EQ(t.net.netncoorsv % 2, parity);
    EXPECT_LT(t.net.netscoresv, 1e10);
    for (const Netpoint& x : f) EXPECT_NEAR(x.x - x.y, 2.0, 0.05);
  }
  {
    // Across the hole: around one side of it.
    Gensetup t;
    const hxint a = t.nodeat(0, 2), b = t.nodeat(4, 2);
    const auto [p, q] = t.around(a);
    genfrag(t.net, t.s, a, b, p, q);
    const auto f = t.saved();
    t.expectends(f, a, b, "around");
    double off = 0.0;
    for (const Netpoint& x : f) {
      EXPECT_FALSE(x.x > 1.5 && x.x < 2.5 && x.y > 1.5 && x.y < 2.5) << x.x << " " << x.y;
      off = std::max(off, std::fabs(x.y - 2.0));
    }
    EXPECT_GT(off, 0.5);
  }
}

TEST(Qmfrag, GenerationFromAStoredPath) {
  Gensetup t;
  const hxint a = t.nodeat(2, 0), b = t.nodeat(4, 2);
  const auto [p, q] = t.around(a);
  const auto path = [&](std::vector<std::array<double, 2>> pts) {
    Scopepath sp;
    sp.from = a, sp.to = b;
    for (const auto& x : pts) sp.path.push_back(t.at(x[0], x[1]));
    sp.path.front() = {t.net.node(a).u, t.net.node(a).v, 2, 0, 0};
    sp.path.back() = {t.net.node(b).u, t.net.node(b).v, 4, 2, 0};
    t.net.scopepaths = {sp};
    return sp.path;
  };
  // Three points re-spaced to eight: five put in, three before the second
  // point and two before the third, nothing said (nothing is given up).
  const auto three = path({{2, 0}, {3, 0.7}, {4, 2}});
  t.net.set.fragspacing = fraglen(three, 3) / 7.5;
  std::string out = hxtest::printed([&] { genfrag(t.net, t.s, a, b, p, q); });
  EXPECT_EQ(out, "");
  ASSERT_EQ(t.net.netncoorsv, 8);
  t.expectends(t.saved(), a, b, "densified");
  // As many points as wanted: copied as they are.
  t.net.set.fragspacing = fraglen(three, 3) / 2.5;
  out = hxtest::printed([&] { genfrag(t.net, t.s, a, b, p, q); });
  EXPECT_EQ(out, "");
  ASSERT_EQ(t.net.netncoorsv, 3);
  EXPECT_EQ(t.saved()[1].x, 3.0);
  EXPECT_EQ(t.saved()[1].y, 0.7);
  // More than wanted: thinned to stored points, then smoothed.
  const auto many = path({{2, 0}, {2.5, 0.2}, {3, 0.5}, {3.3, 0.8}, {3.6, 1.2}, {3.8, 1.6}, {4, 2}});
  t.net.set.fragspacing = fraglen(many, 7) / 3.5;
  genfrag(t.net, t.s, a, b, p, q);
  ASSERT_EQ(t.net.netncoorsv, 4);
  t.expectends(t.saved(), a, b, "thinned");
  for (const Netpoint& x : t.saved()) EXPECT_NEAR(x.z, 0.0, 1e-9);
  // A failed call leaves nothing saved, whatever the last one found.
  t.net.scopepaths.front().path.resize(1);
  genfrag(t.net, t.s, a, b, p, q);
  EXPECT_EQ(t.net.netncoorsv, 0);
  EXPECT_EQ(t.net.netscoresv, 1e18);
}

namespace {

// The circuits of fragment 0 as node counts.
std::vector<hxint> circuitsizes(Qmnet& net) {
  std::vector<hxint> out;
  walkstart(net, net.fragtab[0]);
  for (hxint n = -1;;) {
    const hxint code = walknext(net, n);
    if (code == walkend) break;
    if (code == walknewcircuit) out.push_back(0);
    ++out.back();
  }
  return out;
}

}  // namespace

TEST(Qmfrag, RefinementSplitsConcaveCircuits) {
  const std::vector<Vec3> square{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 2, 0}, {4, 4, 0}, {2, 4, 0}, {0, 4, 0}, {0, 2, 0}};
  std::vector<Vec3> ell;
  for (const auto& c : std::vector<std::array<double, 2>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {3, 2},
                                                          {2, 2}, {2, 3}, {2, 4}, {1, 4}, {0, 4}, {0, 3}, {0, 2}, {0, 1}})
    ell.push_back({c[0], c[1], 0});
  // The square with its left side's middle node pushed in: a turning angle
  // of -40 there (tan 20 degrees = 0.364 of the half side), a kink under the
  // default limit of 35, none under 45, and far from the run's limit of 85.
  std::vector<Vec3> dent = square;
  dent[7].x = 2.0 * std::tan(20.0 * M_PI / 180.0);
  struct Case {
    const char* name;
    const std::vector<Vec3>& outline;
    double kink;
    std::size_t circuits;
  };
  struct Kinkback {
    ~Kinkback() { qmsetkink(35); }
  } kinkback;
  for (const Case& c : std::vector<Case>{
           {"square", square, 35, 1}, {"ell", ell, 35, 2}, {"dent", dent, 35, 2}, {"dent under qkink 45", dent, 45, 1}}) {
    qmsetkink(c.kink);
    hxtest::Netsetup t;
    t.curve(c.outline, 0);
    initnetwork(t.net, t.s, t.curves);
    gridaddnet(t.net);
    t.net.gridspacing = gridminspacing(t.net, t.s);
    ASSERT_EQ(circuitsizes(t.net).size(), 1u) << c.name;
    const std::size_t before = t.net.nodes.size();
    bool settled = false;
    const std::string out = hxtest::printed([&] { settled = refinenetwork(t.net, t.s, refinebends); });
    EXPECT_TRUE(settled) << c.name;
    EXPECT_EQ(out, "") << c.name;
    const auto sizes = circuitsizes(t.net);
    EXPECT_EQ(sizes.size(), c.circuits) << c.name;
    t.expectsound();
    if (c.circuits == 1) {
      EXPECT_EQ(t.net.nodes.size(), before) << c.name;
    }
    // New nodes lie in the region, off the cut-away quarter.
    for (std::size_t n = before; n < t.net.nodes.size(); ++n) {
      const Netnode& d = t.net.nodes[n];
      EXPECT_FALSE(d.x > 2.0 + 1e-6 && d.y > 2.0 + 1e-6) << c.name << " " << d.x << " " << d.y;
    }
    if (&c.outline == &dent) {
      // The kink's node is where the new fragment starts.
      for (const Netnode& d : t.net.nodes)
        if (d.fz == 1 && d.x == dent[7].x && d.y == 2.0) {
          EXPECT_EQ(d.nconnectors, c.circuits == 2 ? 3 : 2) << c.name;
        }
    }
  }
  // The run's start moves back one node before a strongly convex one.
  std::vector<Circnode> r(4);
  r[1].alpha = -30, r[2].alpha = 70;
  EXPECT_EQ(backupconcave(r, 1, 2), 0);
  EXPECT_EQ(backupconcave(r, 1, 1), 1);
  r[2].alpha = 50;
  EXPECT_EQ(backupconcave(r, 1, 2), 1);
}

TEST(Qmfrag, NetworkUnifiedAndRefined) {
  // The template classes by the nodes on the four sides.
  for (const auto& [code, cls] : std::vector<std::pair<hxint, hxint>>{
           {0, -1}, {110, -2}, {2200, -3}, {1010, -4}, {1210, -5}, {2020, -6}, {1021, -7}, {2022, -8}, {1111, -9},
           {2121, -10}, {1122, -11}, {1000, 0}, {3111, 0}})
    EXPECT_EQ(quadclass(code), cls) << code;

  // The outline of eight nodes with a hole: one connection joins the hole,
  // and the square of one node a side takes its class; the retry refines.
  hxtest::Netsetup t;
  t.curve(hxtest::netoutline, 0), t.curve(hxtest::nethole, 0);
  hxint status = -1;
  const std::string out = hxtest::printed([&] { status = qmnetwork(t.net, t.s, t.curves); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(t.net.nfrags(), 1);
  EXPECT_EQ(t.net.netstatus, -9);
  EXPECT_EQ(t.net.set.fragminseg, 0);
  t.expectsound();
  // Every ordinary node is on fragment 0's circuits now.
  std::vector<int> seen(t.net.nodes.size(), 0);
  walkstart(t.net, t.net.fragtab[0]);
  for (hxint n = -1; walknext(t.net, n) != walkend;) seen[static_cast<std::size_t>(n)] = 1;
  for (std::size_t n = 0; n < seen.size(); ++n) {
    if (t.net.nodes[n].type == 0 && t.net.nodes[n].freeflag == 0) {
      EXPECT_EQ(seen[n], 1) << n;
    }
  }
  t.net.netstatus = netretry;
  status = -1;
  hxtest::printed([&] { status = qmnetwork(t.net, t.s, t.curves); });
  EXPECT_EQ(status, 0);
  EXPECT_GE(t.net.netstatus, 0);
  EXPECT_EQ(oddcircuits(t.net), 0);
  t.expectsound();
}

TEST(Qmfrag, UnificationWithoutProgressEndsTheRun) {
  // An island with nothing to walk is never reached: the second pass
  // finds no fragment joined and ends the run with its message.
  hxtest::Netsetup t;
  t.curve(hxtest::netoutline, 0);
  initnetwork(t.net, t.s, t.curves);
  gridaddnet(t.net);
  Netpoint lone{0, 0, 2, 2, 0};
  qmsrfproj(t.s, lone.u, lone.v, {2, 2, 0});
  t.net.fragtab.push_back(netnewnode(t.net, lone, 1, 0));
  int ended = -1;
  const std::string out = hxtest::printed([&] {
    try {
      unifynetwork(t.net, t.s);
    } catch (const RunEnd& e) {
      ended = e.status;
    }
  });
  EXPECT_NE(out.find("unifynetwork: No fragment laid in on 1st iteration of outermost loop."), std::string::npos) << out;
  EXPECT_NE(out.find("unifynetwork: Not able to form a single connected network."), std::string::npos) << out;
  EXPECT_NE(out.find("ERROR TERMINATION"), std::string::npos) << out;
  EXPECT_EQ(ended, 1);
}

TEST(Qmfrag, SectorsInTheParametersAndDistanceSort) {
  Gensetup t;
  const hxint a = t.nodeat(2, 0), b = t.nodeat(4, 2), c = t.nodeat(0, 2);
  const Netnode& A = t.net.node(a);
  const auto uvof = [&](Vec3 p) {
    std::array<double, 2> w{};
    qmsrfproj(t.s, w[0], w[1], p);
    return w;
  };
  // No opening: the direction toward the point one spacing along the axis.
  double theta = 0.0, du = 0.0, dv = 0.0;
  sectoruv(t.net, t.s, a, theta, du, dv, {0, 1, 0});
  EXPECT_NEAR(theta, 0.0, 1e-6);
  const auto w = uvof({2, 0.9, 0});
  const double l = std::hypot(w[0] - A.u, w[1] - A.v);
  EXPECT_NEAR(du, (w[0] - A.u) / l, 1e-6);
  EXPECT_NEAR(dv, (w[1] - A.v) / l, 1e-6);
  // A right angle: an opening in the parameters, a unit direction.
  theta = M_PI / 2.0;
  sectoruv(t.net, t.s, a, theta, du, dv, {0, 1, 0});
  EXPECT_GT(std::fabs(theta), 0.2);
  EXPECT_LT(std::fabs(theta), M_PI);
  EXPECT_NEAR(std::hypot(du, dv), 1.0, 1e-12);
  // At the far end, no opening and turned back: from b toward a.
  theta = 0.0;
  ASSERT_TRUE(sectoruvat(t.net, t.s, a, b, M_PI, theta, du, dv));
  const Netnode& B = t.net.node(b);
  EXPECT_NEAR(theta, 0.0, 1e-6);
  const double gu = A.u - B.u, gv = A.v - B.v, gl = std::hypot(gu, gv);
  EXPECT_GT(du * gu / gl + dv * gv / gl, 0.9);
  // The same parameters give no step: nothing changes.
  theta = 0.3, du = dv = 7.0;
  EXPECT_FALSE(sectoruvat(t.net, t.s, a, a, 0.0, theta, du, dv));
  EXPECT_EQ(theta, 0.3);
  EXPECT_EQ(du, 7.0);
  // Nearest first; one node or none stays as it is.
  std::vector<hxint> nodes{c, a, b};
  sortbydist(t.net, nodes, b);
  EXPECT_EQ(nodes, (std::vector<hxint>{b, a, c}));
  std::vector<hxint> one{c};
  sortbydist(t.net, one, a);
  EXPECT_EQ(one, std::vector<hxint>{c});
}
