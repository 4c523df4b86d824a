// The writers' shared services: the collapsed-face check, the nodal
// temperatures and the slave nodes of a merged mesh, a point's velocity, and
// the first node of each merged number.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/deck.h"
#include "core/realbest.h"
#include "core/scratchrec.h"
#include "merge/mesh/gather.h"
#include "output/cardtext.h"
#include "output/writersvc.h"
#include "part/bitfield.h"
#include "part/meshcounts.h"
#include "tests/support/capture.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;

std::vector<std::string> captured(const std::function<void()>& f) {
  int st = 0;
  return hxtest::capturefd(1, f, st);
}

struct Meshsvc : ::testing::Test {
  hxtest::Meshfixture mesh;
  static void cond(hxint kind, hxint node, hxint w2, double w6 = 0.0) {
    hxint rec[10] = {};
    rec[Ncw::node] = node;
    rec[1] = w2;
    rec[5] = std::bit_cast<hxint>(w6);
    rec[Ncw::kind] = kind;
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  }
  // f with the merged mesh as the deck's view, the block's corner node 9
  // merged with node 1.
  static void inview(Mergedmesh view, const std::function<void()>& f) {
    hx::Deck deck(13);
    const Deckscope scope(deck, view);
    f();
  }
  Mergedmesh load() {
    hxtest::Meshfixture::load();
    char w[8] = {'t', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    (void)captured([&] { tolapply(w, 1e-6, false); });
    return mrgview();
  }
};

TEST_F(Meshsvc, CollapsedFaces) {
  struct Case {
    std::array<hxint, 4> in, out;
    bool reported;
  } cases[] = {
      {{5, 6, 7, 9}, {5, 6, 7, 9}, false}, {{5, 5, 7, 9}, {7, 9, 5, 5}, false},
      {{5, 7, 9, 9}, {5, 7, 9, 9}, false}, {{9, 5, 7, 9}, {5, 7, 9, 9}, false},
      {{5, 7, 7, 9}, {9, 5, 7, 7}, false}, {{5, 7, 5, 9}, {5, 7, 5, 9}, true},
      {{5, 5, 5, 9}, {5, 5, 5, 9}, true},  {{5, 5, 7, 7}, {5, 5, 7, 7}, true},
  };
  for (const Case& c : cases) {
    hxint nodes[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
    Warnlimit counter;
    const std::vector<std::string> out = captured([&] { degenfacewarn(nodes, counter, "degenerate face"); });
    EXPECT_EQ((std::array<hxint, 4>{nodes[0], nodes[1], nodes[2], nodes[3]}), c.out) << c.in[0] << c.in[1];
    EXPECT_EQ(counter.count(), c.reported ? 1 : 0);
    EXPECT_EQ(out.size(), c.reported ? 2u : 0u);
  }
  hxint face[4] = {5, 7, 5, 9};
  Warnlimit counter;
  std::vector<std::string> out = captured([&] { degenfacewarn(face, counter, "degenerate face   "); });
  EXPECT_EQ(out, (std::vector<std::string>{" warning - degenerate face", "          5        7        5        9"}));
  // The eleventh is counted, not printed; a long text is cut at 100 columns.
  counter = Warnlimit{};
  counter.countmore(10);
  EXPECT_TRUE(captured([&] { degenfacewarn(face, counter, "x"); }).empty());
  EXPECT_EQ(counter.count(), 11);
  counter = Warnlimit{};
  out = captured([&] { degenfacewarn(face, counter, std::string(100, 'a')); });
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], " warning - " + std::string(89, 'a'));
}

TEST_F(Meshsvc, TemperaturesAndSlaveNodes) {
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  mesh.points({{0, 0, 0}});  // node 9, merged with node 1
  cond(30, 1, 0, 100.0);
  cond(30, 9, 0, 200.0);  // read last: its value holds for merged node 1
  cond(30, 4, 0, 50.0);
  cond(43, 2, 1);
  cond(43, 9, 2);
  cond(43, 3, 3);  // interface 3 is not defined
  Mergedmesh view = load();
  view.interfaces = 2;
  inview(view, [&] {
    std::vector<double> t;
    EXPECT_TRUE(nodetemps(t));
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t, (std::vector<double>{200.0, 0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0}));
    std::vector<std::int64_t> marks;
    std::vector<std::string> out = captured([&] { contactnodes(1, marks); });
    EXPECT_EQ(out, std::vector<std::string>{" warning - sliding interface          3 not defined"});
    EXPECT_EQ(bfget1(marks.data(), 1), 1);
    EXPECT_EQ(bfget1(marks.data(), 0), 0);
    out = captured([&] { contactnodes(2, marks); });
    EXPECT_EQ(out, std::vector<std::string>{" warning - there were      1 nodes with invalid sliding interfaces"});
    EXPECT_EQ(bfget1(marks.data(), 0), 1);
    EXPECT_EQ(bfget1(marks.data(), 1), 0);
    // A second call for interface 1 checks nothing again.
    EXPECT_TRUE(captured([&] { contactnodes(1, marks); }).empty());
  });
}

TEST_F(Meshsvc, PointVelocity) {
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Mergedmesh view = load();
  std::vector<Mergedpart> parts(view.parts.begin(), view.parts.end());
  const double x[3] = {3.16e18, 2.0, 0.0};
  double v[3];
  view.parts = parts;
  inview(view, [&] {
    pointvelocity(x, 1, v);
    EXPECT_EQ((std::array<double, 3>{v[0], v[1], v[2]}), (std::array<double, 3>{0, 0, 0}));
  });
  parts[0].hasvelocity = true;
  view.velocities = true;
  const double w[9] = {1, 0, 0, 0, 1, 0, 0, 0, 2};  // about the z axis through (0, 1, 0)
  std::copy(w, w + 9, parts[0].velocity);
  inview(view, [&] {
    pointvelocity(x, 1, v);  // offset (0, 1, 0) from the axis
    EXPECT_EQ((std::array<double, 3>{v[0], v[1], v[2]}), (std::array<double, 3>{-1, 0, 0}));
  });
}

}  // namespace

namespace {

// Segments of an interface that collapse to a line or a point leave the
// counts; one collapsed to a triangle stays, a master only with the flag.
TEST_F(Meshsvc, DegenerateSegments) {
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  auto seg = [](std::array<hxint, 4> c, hxint iface, hxint side) {
    hxint rec[17] = {};
    for (int q = 0; q < 4; ++q) rec[q] = c[static_cast<std::size_t>(q)];
    rec[Fc4w::mat] = -2;
    rec[7] = iface;
    rec[8] = side;
    scrfc4put(rec);
  };
  seg({1, 2, 3, 4}, 1, 0);
  seg({1, 1, 2, 2}, 1, 0);
  seg({1, 2, 3, 3}, 1, 0);
  seg({1, 2, 1, 2}, 1, 1);
  seg({5, 5, 5, 5}, 2, 0);
  const Mergedmesh view = load();
  inview(view, [&] {
    hxint s = 10, m = 10;
    dropdegenseg(1, true, s, m);
    EXPECT_EQ(s, 9);
    EXPECT_EQ(m, 9);
    s = m = 10;
    dropdegenseg(1, false, s, m);
    EXPECT_EQ(m, 10);
  });
}

}  // namespace

namespace risingtest {

using namespace hx;

// The first node index of each merged number by a plain walk of the nodes.
std::vector<hxint> walked(const std::vector<hxint>& mergeds) {
  std::vector<hxint> first;
  for (std::size_t i = 0; i < mergeds.size(); ++i) {
    const auto m = static_cast<std::size_t>(mergeds[i]);
    if (m > first.size()) first.resize(m, 0);
    if (first[m - 1] == 0) first[m - 1] = static_cast<hxint>(i + 1);
  }
  return first;
}

// Nodes of a merge: n nodes, each third node a copy of the node two before
// it, so that the numbers rise by one with repeats among them.
std::vector<hxint> merged(hxint n) {
  std::vector<hxint> m;
  hxint top = 0;
  for (hxint i = 1; i <= n; ++i) m.push_back(i % 3 == 0 ? m[static_cast<std::size_t>(i - 3)] : ++top);
  return m;
}

Mergednodes nodesof(const std::vector<hxint>& mergeds, hxint nmerged) {
  Mergednodes nodes;
  nodes.n = static_cast<hxint>(mergeds.size());
  nodes.nmerged = nmerged;
  nodes.mergeds = std::span<const hxint>(mergeds);
  return nodes;
}

}  // namespace risingtest

// The first nodes of the merged numbers, found on the work threads where
// the numbers rise by one along the nodes; refused (the caller walks) where
// a number is skipped or out of range, in the first or in a later span.
TEST(Risingfirsts, RisingNumbersAndRefusals) {
  using namespace risingtest;
  for (const hxint n : {hxint{10}, hxint{300000}}) {
    const std::vector<hxint> m = merged(n);
    const hxint top = *std::max_element(m.begin(), m.end());
    std::vector<hxint> first;
    ASSERT_TRUE(risingfirsts(nodesof(m, top), top, first)) << n;
    EXPECT_EQ(first, walked(m)) << n;
    struct Change {
      std::size_t at;
      hxint by;  // added to the numbers from at on
      hxint limit;
    };
    // A number skipped early, late (another span's), and numbers past the
    // limit or below 1.
    const Change changes[] = {{1, 1, top + 1}, {m.size() - 2, 1, top + 1}, {m.size() - 1, 0, top - 1},
                              {m.size() / 2, -static_cast<hxint>(m.size()), top}};
    for (const Change& c : changes) {
      std::vector<hxint> bad = m;
      for (std::size_t i = c.at; i < bad.size(); ++i) bad[i] += c.by;
      if (c.by < 0) bad[c.at] = 0;
      first.assign(3, 7);
      EXPECT_FALSE(risingfirsts(nodesof(bad, c.limit), c.limit, first)) << n << " " << c.at;
      EXPECT_TRUE(first.empty());
    }
  }
}

// The view's firsts are the node list as they stand only where they are
// the table risingfirsts makes: not where one entry names a later copy of
// its number, where the table is one number short or long, or where the
// numbers do not rise.
TEST(Risingfirsts, ViewFirstsAsTheTable) {
  using namespace risingtest;
  for (const hxint n : {hxint{10}, hxint{300000}}) {
    const std::vector<hxint> m = merged(n);
    const hxint top = *std::max_element(m.begin(), m.end());
    const std::vector<hxint> own = walked(m);
    Mergednodes nodes = nodesof(m, top);
    nodes.firsts = std::span<const hxint>(own);
    EXPECT_TRUE(firstsrise(nodes)) << n;
    std::vector<hxint> later = own;
    later[0] = 3;  // node 3 is a copy of number 1, not its first node
    nodes.firsts = std::span<const hxint>(later);
    EXPECT_FALSE(firstsrise(nodes)) << n;
    const std::vector<hxint> shorter(own.begin(), own.end() - 1);
    nodes.firsts = std::span<const hxint>(shorter);
    EXPECT_FALSE(firstsrise(nodes)) << n;
    std::vector<hxint> longer = own;
    longer.push_back(static_cast<hxint>(m.size()));
    nodes.firsts = std::span<const hxint>(longer);
    EXPECT_FALSE(firstsrise(nodes)) << n;
    std::vector<hxint> skipped = m;
    for (std::size_t i = m.size() / 2; i < m.size(); ++i) ++skipped[i];
    Mergednodes gap = nodesof(skipped, top + 1);
    gap.firsts = std::span<const hxint>(own);
    EXPECT_FALSE(firstsrise(gap)) << n;
  }
}

namespace {

// The deck's own coordinates within the zero tolerance, and whether any
// coordinate other than a zero was made 0 by it; a mesh without nodal
// temperatures has a table of zeros, and says so.
TEST_F(Meshsvc, ToleranceCoordinatesMoved) {
  mesh.block(2, 1, 1, {-0.0, 1e-4, 1.0}, 1.0, 1);  // x 0, 1, 2 (the first -0.0); y 1e-4 and 1.0001
  const Mergedmesh view = load();
  struct Case {
    double zerotol;
    bool moved;
    double y0;  // the written y of node 1
  };
  inview(view, [&] {
    std::vector<double> t = {1.0};
    EXPECT_FALSE(nodetemps(t));  // no node has a temperature
    EXPECT_EQ(t, std::vector<double>(static_cast<std::size_t>(view.nodes.nmerged), 0.0));
  });
  for (const Case& c : {Case{0.0, false, 1e-4}, Case{1e-5, false, 1e-4}, Case{1e-3, true, 0.0}}) {
    std::vector<double> x, y, z;
    EXPECT_EQ(tolcoords(view.nodes, c.zerotol, x, y, z), c.moved) << c.zerotol;
    // The same answer with no table made, and the same coordinates one by
    // one.
    EXPECT_EQ(tolmoves(view.nodes, c.zerotol), c.moved) << c.zerotol;
    ASSERT_EQ(x.size(), static_cast<std::size_t>(view.nodes.n));
    for (std::size_t i = 0; i < x.size(); ++i) {
      const hxint k = static_cast<hxint>(i) + 1;
      EXPECT_EQ(tolcoord(view.nodes.coord(k, 0), c.zerotol), x[i]) << i;
      EXPECT_EQ(tolcoord(view.nodes.coord(k, 1), c.zerotol), y[i]) << i;
      EXPECT_EQ(tolcoord(view.nodes.coord(k, 2), c.zerotol), z[i]) << i;
    }
    EXPECT_EQ(y[0], c.y0) << c.zerotol;
    EXPECT_FALSE(std::signbit(x[0]));  // -0.0 is written as 0, which moves nothing
    EXPECT_EQ(z[0], 1.0);
  }
}

}  // namespace

namespace {

// The deck checks read a field back as a reader takes it: every text the
// best form writes (its point moved among the figures, its power of either
// spelling), at each width, reads as the value it holds; a blank as 0.
TEST(Writtenreal, ReadsEveryBestFormAsItsValue) {
  for (int w = 5; w <= 16; ++w)
    for (const Realform form : {Realform::letter, Realform::noletter})
      for (int x = -14; x <= 14; ++x)
        for (const double m : {-9.8765432, -2.0567891, 1.0000001, 5.4204641}) {
          const double v = m * std::pow(10.0, x);
          char t[48];
          const int n = realbest(t, w, v, form);
          if (n == 0) continue;
          const std::string_view s(t, static_cast<std::size_t>(n));
          ASSERT_EQ(writtenreal(s), fieldvalue(s)) << s;
        }
  EXPECT_EQ(writtenreal("        "), 0.0);
}

}  // namespace
