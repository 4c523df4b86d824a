// The LS-DYNA keyword deck written from a merged mesh made in the test:
// read back by the tests' own deck reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <bit>
#include <span>
#include <sstream>
#include <cstring>
#include <functional>
#include <tuple>
#include <variant>
#include <string>

#include "core/matrec.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "main/runstate.h"
#include "input/coordsys.h"
#include "analysis/options/dynaopts.h"
#include "analysis/features/featdefs.h"
#include "core/wacatalog.h"
#include "partphase/sets/namedsets.h"
#include "core/numfield.h"
#include "analysis/materials/matcmds.h"
#include "merge/loop/mergecmds.h"
#include "analysis/features/planes.h"
#include "output/symmtab.h"
#include "output/cardtext.h"
#include "output/lsdyna/dynaindeck.h"
#include "output/lsdyna/kwdeck.h"
#include "output/writers.h"
#include "part/meshcounts.h"
#include "part/partopts.h"
#include "partphase/commands/runflags.h"
#include "part/parttable.h"
#include "tests/support/capture.h"
#include "tests/support/deckreader.h"
#include "tests/support/meshfixture.h"
#include "tests/support/planerec.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Deck;
using hxtest::Meshfixture;

struct KwdeckTest : ::testing::Test {
  Meshfixture mesh;
  hxtest::Tempdir dir{"hxdeck"};
  std::vector<std::string> printed;
  // Fills records of the view that no command makes yet.
  std::function<void(Mergedmesh&)> viewedit;

  // Material m elastic (model 1), as "lsdymats m 1 struct ..." leaves it.
  // An elastic material; of element class cls (matclass::) when it is given.
  static void elastic(hxint m, double rho, double e, double pr, hxint cls = -1) {
    setmaxmatno(std::max(matnums.maxmatno, m));
    wasetlenmin(wa::matheader, 11 * matnums.maxmatno);
    wasetlenmin(wa::matparams, 240 * matnums.maxmatno);
    wacommit();
    wasetint(wa::matheader, 11 * (m - 1) + 7, 1);
    if (cls >= 0) wasetint(wa::matheader, 11 * (m - 1) + 3, cls);
    wasetreal(wa::matparams, 240 * (m - 1) + 4, rho);
    wasetreal(wa::matparams, 240 * (m - 1) + 21, e);
    wasetreal(wa::matparams, 240 * (m - 1) + 29, pr);
  }
  // The symmetry set-up pass of the keyword deck's dispatcher over the
  // loaded mesh (the output code stays set until the test puts it back).
  static void symmsetup() {
    parmset(parm::outcode, Outcode::lsdyna_keyword);
    Meshfixture::load();
    symmreset();
    const Mergednodes& nd = mrgview().nodes;
    for (hxint i = 1; i <= nd.n; ++i) {
      hxint flags[6] = {};
      symmnodesetup(i, nd.x(i), nd.y(i), nd.z(i), flags);
    }
  }
  // Loads and numbers the mesh and writes the deck; its text. stages: the
  // construction-stage block the view hands the deck.
  std::string write(double tol = -1.0, std::span<const std::int64_t> stages = {},
                    const Mergeddynain& dynain = {}, bool dynaindeck = false) {
    Meshfixture::load();
    if (tol >= 0.0) {
      char w[8] = {'t', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
      int st = 0;
      (void)hxtest::capturefd(1, [&] { tolapply(w, tol, false); }, st);
    }
    const std::string file = dir.path("deck.k");
    EXPECT_EQ(unitopen(deckunit, file, {.status = Fstatus::replace}), 0);
    output::deckstate.failed = 0;
    int st = 0;
    printed = hxtest::capturefd(1, [&] {
      hx::Deck deck(deckunit);
      Mergedmesh view = mrgview();
      view.stages = stages;
      view.dynain = dynain;
      if (viewedit) viewedit(view);
      if (dynaindeck) hx::dynaindeck(view, deck);
      else kwdeck(view, deck);
      deck.flush();
    }, st);
    EXPECT_EQ(st, -1);
    EXPECT_EQ(unitclose(deckunit), 0);
    return hxtest::readfile(file);
  }
};

TEST_F(KwdeckTest, BlockOfThousandBricks) {
  elastic(1, 7800.0, 2.1e11, 0.3);
  mesh.block(10, 10, 10, {0, 0, 0}, 0.1, 1);
  const Deck d = hxtest::readdeck(write());
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.nodes.size(), 1331u);
  EXPECT_EQ(d.solids.size(), 1000u);
  for (const auto& [id, e] : d.solids) EXPECT_NEAR(d.volume(id), 1e-3, 1e-12) << id;
  ASSERT_EQ(d.parts.size(), 1u);
  EXPECT_EQ(d.parts.begin()->second, (std::array<long, 8>{1, 1, 1, 0, 1, 0, 0, 0}));
  const std::vector<std::string> keys{"*KEYWORD", "*MAT_ELASTIC", "*HOURGLASS", "*SECTION_SOLID",
                                      "*PART",    "*NODE",        "*ELEMENT_SOLID", "*END"};
  EXPECT_EQ(d.keywords, keys);
  EXPECT_EQ(printed, std::vector<std::string>{" creating LS-DYNA KEYWORD input deck"});
}

TEST_F(KwdeckTest, LeftHandedBlockIsTurned) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(2, 2, 2, {0, 0, 0}, 1.0, 1, [](double x, double y, double z) {
    return std::array<double, 3>{-x, y, z};
  });
  const Deck d = hxtest::readdeck(write());
  EXPECT_TRUE(d.errors.empty());
  for (const auto& [id, e] : d.solids) EXPECT_NEAR(d.volume(id), 1.0, 1e-12);
  // No brick is turned without a word.
  EXPECT_EQ(printed.back(), " warning -        8 solid elements were inside out and are written turned");
}

TEST_F(KwdeckTest, MergedNodesAreWrittenOnce) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(2, 2, 2, {0, 0, 0}, 0.5, 1);
  mesh.block(2, 2, 2, {1, 0, 0}, 0.5, 1);
  const Deck d = hxtest::readdeck(write(1e-6));
  EXPECT_TRUE(d.errors.empty());
  EXPECT_EQ(d.nodes.size(), 45u);
  EXPECT_EQ(d.solids.size(), 16u);
}

TEST_F(KwdeckTest, CollapsedBricksAreWrittenInTheirShape) {
  elastic(1, 1.0, 1.0, 0.0);
  // A block whose top layer collapses onto its last j row (wedges), and a
  // brick collapsed to a tetrahedron by a map.
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1, [](double x, double y, double z) {
    return std::array<double, 3>{x, z > 0.5 ? 1.0 : y, z};
  });
  const Deck d = hxtest::readdeck(write(1e-9));
  EXPECT_TRUE(d.errors.empty());
  ASSERT_EQ(d.solids.size(), 1u);
  const auto& e = d.solids.begin()->second.second;
  EXPECT_EQ(e[6], e[7]);  // a wedge: node 7 repeated
  EXPECT_NEAR(d.volume(d.solids.begin()->first), 0.5, 1e-12);
}

// Collapsed bricks of no volume are written in their shape and counted: a
// top face collapsed onto a line of the bottom face's plane (a flat wedge)
// and onto the bottom face (four distinct nodes in one plane); a wedge of
// volume is not counted.
TEST_F(KwdeckTest, CollapsedBricksOfNoVolumeAreCounted) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1, [](double x, double y, double z) {
    return z > 0.5 ? std::array<double, 3>{x, 0.5, 0.0} : std::array<double, 3>{x, y, z};
  });
  mesh.block(1, 1, 1, {3, 0, 0}, 1.0, 1, [](double x, double y, double) {
    return std::array<double, 3>{x, y, 0.0};
  });
  mesh.block(1, 1, 1, {6, 0, 0}, 1.0, 1, [](double x, double y, double z) {
    return std::array<double, 3>{x, z > 0.5 ? 1.0 : y, z};
  });
  const Deck d = hxtest::readdeck(write(1e-9));
  EXPECT_TRUE(d.errors.empty());
  ASSERT_EQ(d.solids.size(), 3u);
  std::vector<double> volumes;
  for (const auto& [id, e] : d.solids) volumes.push_back(d.volume(id));
  EXPECT_NEAR(volumes[0], 0.0, 1e-15);
  EXPECT_NEAR(volumes[1], 0.0, 1e-15);
  EXPECT_NEAR(volumes[2], 0.5, 1e-12);
  EXPECT_EQ(d.solids.begin()->second.second[6], d.solids.begin()->second.second[7]);
  EXPECT_EQ(printed, (std::vector<std::string>{" creating LS-DYNA KEYWORD input deck",
                                               " warning -        2 solid elements have zero volume"}));
}

// Seven significant digits would move a node by more than a thousandth of
// an edge at it: then the node lines keep up to 16 digits and a warning
// says so; elsewhere, and for edges that have collapsed (a side a millionth
// of its brick, ends merged), they stay short.
TEST_F(KwdeckTest, NodeTextsKeepTheDigitsTheirEdgesNeed) {
  const std::string warning =
      " warning - node coordinates are written with up to 16 significant digits: seven would move a node by more than "
      "1e-3 of an element edge";
  struct Case {
    const char* what;
    std::array<double, 3> origin;
    double h, tol;
    Meshfixture::Nodemap map;
    bool longtexts;
    double volume;  // of each brick; 0: not checked
    double zt = 0.0;  // the zero tolerance
    const char* line = "\n2,1000.00005,0.0,0.0,0,0\n";  // a line of the long texts
  };
  const auto squeezetop = [](double x, double y, double z) {  // the top face 1e-8 wide in x
    return std::array<double, 3>{z > 0.5 ? 1.0 + (x - 1.0) * 1e-8 : x, y, z};
  };
  const auto meettop = [](double x, double y, double z) {  // the top face within 2e-5 of one edge
    return std::array<double, 3>{z > 0.5 ? 1000.0 + (x - 1000.0) * 1e-5 : x, y, z};
  };
  // The short edges along y or z at 1000, x the largest coordinate and
  // written exactly (4000, 4000.5, 4001): the rounding that matters is not
  // that of the largest coordinate.
  const auto roughy = [](double x, double y, double z) {
    return std::array<double, 3>{4000.0 + x * 1e4, 1000.0 + y, z};
  };
  const auto roughz = [](double x, double y, double z) {
    return std::array<double, 3>{4000.0 + x * 1e4, y, 1000.0 + z};
  };
  const auto offzero = [](double x, double y, double z) {  // y and z 1e-7 off the block's
    return std::array<double, 3>{1000.0 + x, y + 1e-7, z + 1e-7};
  };
  const Case cases[] = {
      {"5e-5 wide at x = 1000", {1000, 0, 0}, 5e-5, -1.0, nullptr, true, 1.25e-13},
      {"5e-5 wide at the origin", {0, 0, 0}, 5e-5, -1.0, nullptr, false, 1.25e-13},
      {"0.1 wide at x = 1000", {1000, 0, 0}, 0.1, -1.0, nullptr, false, 1e-3},
      {"a side a millionth of its brick", {1, 0, 0}, 1.0, -1.0, squeezetop, false, 0.0},
      {"a side whose ends merge", {1000, 0, 0}, 1.0, 1e-4, meettop, false, 0.0},
      {"5e-5 wide in y at y = 1000", {0, 0, 0}, 5e-5, -1.0, roughy, true, 1.25e-9, 0.0, "\n2,4000.5,1000.,0.0,0,0\n"},
      {"5e-5 wide in z at z = 1000", {0, 0, 0}, 5e-5, -1.0, roughz, true, 1.25e-9, 0.0, "\n2,4000.5,0.0,1000.,0,0\n"},
      // The long texts of coordinates within the zero tolerance are those of 0.
      {"y and z within the zero tolerance", {0, 0, 0}, 5e-5, -1.0, offzero, true, 0.0, 1e-6},
      // Coordinates written 0 need no digits, however many their values have.
      {"y at 1000 within the zero tolerance", {0, 0, 0}, 5e-5, -1.0, roughy, false, 0.0, 2000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Meshfixture::reset();
    elastic(1, 1.0, 1.0, 0.0);
    mesh.block(2, 1, 1, c.origin, c.h, 1, c.map);
    setzerotol(c.zt);
    const std::string text = write(c.tol);
    setzerotol(0.0);
    const Deck d = hxtest::readdeck(text);
    EXPECT_TRUE(d.errors.empty()) << d.errors.front();
    EXPECT_EQ(std::find(printed.begin(), printed.end(), warning) != printed.end(), c.longtexts);
    for (const auto& [id, e] : d.solids) {
      if (c.volume > 0.0) {
        EXPECT_NEAR(d.volume(id), c.volume, 1e-6 * c.volume) << id;
      }
    }
    if (c.longtexts) {
      EXPECT_NE(text.find(c.line), std::string::npos);
    } else {
      EXPECT_EQ(text.find("0000000"), std::string::npos);
    }
  }
}

// A coordinate within the zero tolerance of 0 is written 0, one past it as
// it is: the node lines hold the texts of the written values, the exponent
// form where the short texts pass the 80 columns, whatever the lines before
// them were (rows that keep two coordinates, values met again, at the
// tolerance, one step past it, both zeros).
TEST_F(KwdeckTest, NodeLinesAtTheZeroTolerance) {
  const double past = std::nextafter(1e-3, 1.0), third = 1.0 / 3.0;
  const std::vector<std::array<double, 3>> points = {
      {1e-3, 1e-3, 1e-3},        {past, -1e-3, 5e-4},      {-5e-4, 0.5, third},
      {third * 1e-3, 0.5, 2e-3}, {0.25, 0.5, -1e-3},       {0.25, 0.5, 1e-3},
      {0.25, 0.5, past},         {0.25, 0.5, -0.0},        {0.25, 0.5, 0.0},
      {0.25, 0.5, 1e-3},         {1e-3, 0.5, 0.25},        {past, 0.5, 0.25},
      {1.5e13, 2.5e13, 3e-4},    {1.5e13, 2.5e13, 4e13},   {1.5e13, 2.5e13, 3e-4},
      {-0.0, -0.0, -past},       {third, third, third},    {1e-3, third, 1e-3}};
  for (const double zt : {1e-3, 0.0, -1.0, 2e13}) {
    SCOPED_TRACE(zt);
    Meshfixture::reset();
    elastic(1, 1.0, 1.0, 0.0);
    mesh.points(points);
    setzerotol(zt);
    const std::string text = write();
    setzerotol(0.0);
    // Each line as the rule gives it, node by node.
    std::string want = "*NODE\n";
    for (std::size_t n = 0; n < points.size(); ++n) {
      std::string line = std::to_string(n + 1);
      for (const double c : points[n]) {
        line += ',';
        realtext(line, std::fabs(c) <= zt ? 0.0 : c);
      }
      if (line.size() + 20 > deckcols) {
        line = std::to_string(n + 1);
        for (const double c : points[n]) {
          char f[14];
          fielde(f, 14, std::fabs(c) <= zt ? 0.0 : c, 7);
          line += ',';
          line.append(f, 14);
        }
      }
      want += line + ",0,0\n";
    }
    const std::size_t at = text.find("*NODE\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(at, want.size()), want);
  }
}

// The cards of a large deck are formatted in chunks on several threads: the
// deck and the messages are the same byte for byte on one thread and on
// eight. Solids over many chunks, a block of a shell material among them
// (a warning a brick), thick shells kept for their group, and bricks that
// collapse in the merge (measured again, not taken from the gathering).
// A group takes a thread for every eight chunks: the large block's nodes
// fill 18 chunks (two threads), its solids 35 (four).
TEST_F(KwdeckTest, TheSameDeckOnOneThreadAndOnEight) {
  elastic(1, 7800.0, 2.1e11, 0.3);
  elastic(2, 7800.0, 2.1e11, 0.3);
  elastic(3, 7800.0, 2.1e11, 0.3);
  wasetint(wa::matheader, 11 * 1 + 3, 1);  // material 2: thick shells
  wasetint(wa::matheader, 11 * 2 + 3, 3);  // material 3: a shell material
  mesh.block(52, 52, 52, {0, 0, 0}, 0.025, 1);
  mesh.block(10, 10, 10, {2, 0, 0}, 0.1, 3);
  mesh.block(8, 8, 8, {4, 0, 0}, 0.1, 2);
  mesh.block(6, 6, 6, {6, 0, 0}, 0.1, 1, [](double x, double y, double z) {
    return std::array<double, 3>{x, z > 0.55 ? 0.3 : y, z};
  });
  setworkthreads(1);
  const std::string one = write(1e-9);
  const std::vector<std::string> printedone = printed;
  setworkthreads(8);
  const std::string eight = write(1e-9);
  setworkthreads(0);
  EXPECT_EQ(one, eight);
  EXPECT_EQ(printedone, printed);
  const Deck d = hxtest::readdeck(eight);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.solids.size(), 140608u + 1000u + 216u);
  EXPECT_NE(eight.find("*ELEMENT_TSHELL"), std::string::npos);
  EXPECT_NE(std::find(printed.begin(), printed.end(), " There are     1000 bad solid element conditions, 990 not printed"),
            printed.end());
}

// The nodes' output order is found on the work threads where their merged
// numbers step up one by one in node order, as the merge gives them; under
// another numbering (here the first two nodes' numbers exchanged) the nodes
// are walked on one thread, and the deck is the one a single thread writes:
// node index 2 is passed over (its number was met at node 1), and no entry
// the threads made past the order's end is left behind.
TEST_F(KwdeckTest, NodeOrderUnderAnotherNumberingOnOneThreadAndOnEight) {
  elastic(1, 7800.0, 2.1e11, 0.3);
  mesh.block(40, 40, 40, {0, 0, 0}, 0.025, 1);
  std::vector<hxint> mergeds;
  viewedit = [&](Mergedmesh& v) {
    mergeds.assign(v.nodes.mergeds.begin(), v.nodes.mergeds.end());
    std::swap(mergeds[0], mergeds[1]);
    v.nodes.mergeds = mergeds;
  };
  std::string decks[2];
  for (const int threads : {1, 8}) {
    setworkthreads(threads);
    decks[threads == 1 ? 0 : 1] = write();
  }
  setworkthreads(0);
  viewedit = nullptr;
  EXPECT_EQ(decks[0], decks[1]);
  const std::size_t nodes = decks[1].find("*NODE\n");
  ASSERT_NE(nodes, std::string::npos);
  EXPECT_EQ(decks[1].substr(nodes, 46), "*NODE\n1,0.0,0.0,0.0,0,0\n2, 0.05,0.0,0.0,0,0\n3,");
}

// The precision pass over the nodes splits them between the threads: a node
// that needs the long texts is found wherever it falls, here among the
// last nodes written, after a block whose coordinates need no more than
// seven digits; the deck is the same on one thread and on eight.
TEST_F(KwdeckTest, LongNodeTextsFoundAtTheEndOnOneThreadAndOnEight) {
  const std::string warning =
      " warning - node coordinates are written with up to 16 significant digits: seven would move a node by more than "
      "1e-3 of an element edge";
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(34, 34, 34, {0, 0, 0}, 1.0 / 32, 1);
  mesh.block(2, 1, 1, {1000, 0, 0}, 5e-5, 1);
  std::string decks[2];
  for (const int threads : {1, 8}) {
    setworkthreads(threads);
    decks[threads == 1 ? 0 : 1] = write();
    EXPECT_NE(std::find(printed.begin(), printed.end(), warning), printed.end()) << threads;
  }
  setworkthreads(0);
  EXPECT_EQ(decks[0], decks[1]);
  EXPECT_NE(decks[1].find("\n42877,1000.00005,0.0,0.0,0,0\n"), std::string::npos);
}

TEST_F(KwdeckTest, MaterialWithoutDefinition) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 2);
  const std::string text = write();
  EXPECT_EQ(printed.back(),
            " warning - material        2 has no LS-DYNA material definition: its *PART card is not written");
  EXPECT_NE(text.find("*ELEMENT_SOLID"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 5), "*END\n");
}

}  // namespace

namespace {

// 20-node bricks, none of whose faces is flagged: a hexahedron written as
// *ELEMENT_SOLID_H20 with its nodes as stored, and one whose corners collapse
// to a tetrahedron written once, as a ten-node tetrahedron, under
// *ELEMENT_SOLID.
TEST_F(KwdeckTest, QuadraticBricks) {
  elastic(1, 1.0, 1.0, 0.0);
  const hxint p = Meshfixture::newpart();
  // Stored positions 1-20 of the unit cube: corners, bottom, top and
  // vertical mid-sides.
  const std::array<double, 3> at[20] = {
      {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1},
      {0.5, 0, 0}, {1, 0.5, 0}, {0.5, 1, 0}, {0, 0.5, 0}, {0.5, 0, 1}, {1, 0.5, 1}, {0.5, 1, 1},
      {0, 0.5, 1}, {0, 0, 0.5}, {1, 0, 0.5}, {1, 1, 0.5}, {0, 1, 0.5}};
  for (const auto& c : at) {
    scrndaddraw(c[0], c[1], c[2], 0);
    meshadd(&Meshcounts::nnode, 1);
  }
  scrndflushraw();
  hxint hex[29] = {};
  for (int q = 0; q < 20; ++q) hex[q] = q + 1;
  hex[20] = 1;
  scrbr20put(hex);
  // Corners 3 = 4 and 5 = 6 = 7 = 8: the tetrahedron 1, 2, 4, 5, with the
  // mid-sides of its edges where the collapsed edges put them.
  hxint tet[29] = {1, 2, 4, 4, 5, 5, 5, 5, 9, 20, 4, 12, 5, 5, 5, 5, 17, 20, 20, 20};
  tet[20] = 1;
  scrbr20put(tet);
  meshadd(&Meshcounts::nbrick20, 2);
  partlastnums(p);
  const Deck d = hxtest::readdeck(write());
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  ASSERT_EQ(d.solids.size(), 2u);
  const auto& h = d.solids.at(1).second;
  ASSERT_EQ(h.size(), 20u);
  for (int q = 0; q < 20; ++q) EXPECT_EQ(h[static_cast<std::size_t>(q)], q + 1) << q;
  const auto& t = d.solids.at(2).second;
  ASSERT_EQ(t.size(), 10u);
  EXPECT_EQ(std::vector<long>(t.begin(), t.begin() + 4), (std::vector<long>{1, 2, 4, 5}));
}

}  // namespace

namespace {

hxint bitsof(double v) { return std::bit_cast<hxint>(v); }

// A part of the nine nodes of the unit square's 2 x 2 grid (node index
// 1 + i + 3 j at (i/2, j/2)) and the shells given: nodes, thickness at
// every corner, beta angle, offset.
struct Shellspec {
  std::array<hxint, 4> nodes;
  double t = 0.0, beta = 0.0, offset = 0.0;
  hxint mat = 1;
};
void shellpart(const std::vector<Shellspec>& shells) {
  const hxint p = Meshfixture::newpart();
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      scrndaddraw(0.5 * i, 0.5 * j, 0.0, 0);
      meshadd(&Meshcounts::nnode, 1);
    }
  scrndflushraw();
  for (const Shellspec& s : shells) {
    hxint rec[17] = {};
    for (int c = 0; c < 4; ++c) {
      rec[Fc4w::nodes + c] = s.nodes[static_cast<std::size_t>(c)];
      rec[Fc4w::thick + c] = bitsof(s.t);
    }
    rec[Fc4w::mat] = s.mat;
    rec[Fc4w::beta] = bitsof(s.beta);
    rec[Fc4w::offset] = bitsof(s.offset);
    scrfc4put(rec);
    meshadd(&Meshcounts::nshell4, 1);
    meshadd(&Meshcounts::nface4rec, 1);
  }
  partlastnums(p);
}

// The lines of the deck from its first line starting with from to "*END".
std::vector<std::string> linesfrom(const std::string& text, const std::string& from) {
  std::vector<std::string> out;
  std::size_t at = text.find("\n" + from);
  if (at == std::string::npos) return out;
  std::istringstream in(text.substr(at + 1));
  std::string l;
  while (std::getline(in, l) && l != "*END") out.push_back(l);
  return out;
}

// Each shell under the keyword of its variant, the keyword line again only
// where the variant changes; a beta angle writes no offset card.
TEST_F(KwdeckTest, ShellVariants) {
  elastic(1, 1.0, 1.0, 0.0, matclass::shell);
  shellpart({{{1, 2, 5, 4}},
             {{2, 3, 6, 5}},
             {{4, 5, 8, 7}, 0.1, 0.0, 0.05},
             {{5, 6, 9, 8}},
             {{1, 2, 5, 4}, 0.0, 30.0, 0.05},
             {{2, 3, 6, 5}, 0.0, 0.0, 0.05},
             {{4, 5, 8, 7}, 0.25},
             {{5, 6, 9, 8}, 0.0, unsetreal}});
  const std::string text = write();
  const Deck d = hxtest::readdeck(text);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.shells.size(), 8u);
  const std::vector<std::string> want{"*ELEMENT_SHELL",
                                      "1,1,1,2,5,4",
                                      "2,1,2,3,6,5",
                                      "*ELEMENT_SHELL_THICKNESS_OFFSET",
                                      "3,1,4,5,8,7",
                                      "0.1,0.1,0.1,0.1",
                                      "0.05",
                                      "*ELEMENT_SHELL",
                                      "4,1,5,6,9,8",
                                      "*ELEMENT_SHELL_BETA",
                                      "5,1,1,2,5,4",
                                      "0.0,0.0,0.0,0.0,30.0",
                                      "*ELEMENT_SHELL_OFFSET",
                                      "6,1,2,3,6,5",
                                      "0.05",
                                      "*ELEMENT_SHELL_THICKNESS",
                                      "7,1,4,5,8,7",
                                      "0.25,0.25,0.25,0.25",
                                      "*ELEMENT_SHELL",
                                      "8,1,5,6,9,8"};
  EXPECT_EQ(linesfrom(text, "*ELEMENT_SHELL"), want);
  EXPECT_NE(text.find("$ ELEMENT CARDS FOR SHELL ELEMENTS\n$\n*ELEMENT_SHELL\n"), std::string::npos);
  // The beta card has no room for the offset: said, and counted.
  EXPECT_EQ(printed, (std::vector<std::string>{
                         " creating LS-DYNA KEYWORD input deck",
                         " warning - the offsets of        1 shells with a beta angle are not written"}));
}

// A triangle's repeated node ends in corners 3 and 4, its thicknesses moved
// alike; opposite corners sharing a node are warned of and written as they
// stand; shells of at most two nodes are warned of ten times, then counted.
TEST_F(KwdeckTest, TriangularAndDegenerateShells) {
  elastic(1, 1.0, 1.0, 0.0, matclass::shell);
  std::vector<Shellspec> shells{{{7, 7, 8, 9}}, {{7, 8, 9, 7}}, {{1, 2, 2, 3}}, {{1, 2, 1, 3}}};
  for (int k = 0; k < 12; ++k) shells.push_back({{4, 4, 5, 5}});
  shellpart(shells);
  const std::string text = write();
  const std::vector<std::string> lines = linesfrom(text, "*ELEMENT_SHELL");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[1], "1,1,8,9,7,7");
  EXPECT_EQ(lines[2], "2,1,8,9,7,7");
  EXPECT_EQ(lines[3], "3,1,3,1,2,2");
  EXPECT_EQ(lines[4], "4,1,1,2,1,3");
  std::vector<std::string> want{" creating LS-DYNA KEYWORD input deck",
                                " warning - shell element        4 is degenerate"};
  for (int e = 5; e <= 14; ++e) want.push_back(" warning - shell element " + hx::fmti(e, 8) + " is degenerate");
  want.push_back(" there are       12 bad shell element conditions, 2 not printed");
  EXPECT_EQ(printed, want);
  const Deck d = hxtest::readdeck(text);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.shells.size(), 16u);
}

// A thickness per corner moves with its corner.
TEST_F(KwdeckTest, TriangleThicknessesMoveWithTheirCorners) {
  elastic(1, 1.0, 1.0, 0.0);
  const hxint p = Meshfixture::newpart();
  for (int k = 0; k < 3; ++k) {
    scrndaddraw(k == 1 ? 1.0 : 0.0, k == 2 ? 1.0 : 0.0, 0.0, 0);
    meshadd(&Meshcounts::nnode, 1);
  }
  scrndflushraw();
  hxint rec[17] = {1, 1, 2, 3, 1};
  for (int c = 0; c < 4; ++c) rec[Fc4w::thick + c] = bitsof(0.1 * (c + 1));
  scrfc4put(rec);
  meshadd(&Meshcounts::nshell4, 1);
  meshadd(&Meshcounts::nface4rec, 1);
  partlastnums(p);
  const std::vector<std::string> lines = linesfrom(write(), "*ELEMENT_SHELL");
  EXPECT_EQ(lines, (std::vector<std::string>{"*ELEMENT_SHELL_THICKNESS", "1,1,2,3,1,1", "0.3,0.4,0.1,0.2"}));
}

// SPH particles and discrete spheres from their nodal-condition records: a
// particle's mass its volume times the density (1 without one), one of a
// material that is not an SPH material warned of; a sphere of volume 0
// writes nothing, each change of form its keyword line again.
TEST_F(KwdeckTest, ParticlesAndSpheres) {
  elastic(1, 2.0, 1.0, 0.0, matclass::sph);
  elastic(2, 0.0, 1.0, 0.0);  // not an SPH material: its part's section is solid
  mesh.points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  auto cond = [](hxint kind, hxint node, double v, hxint mat, double inertia = 0.0, double radius = 0.0) {
    hxint rec[10] = {};
    rec[Ncw::node] = node;
    rec[Ncsphw::volume] = bitsof(v);
    rec[Ncw::mat] = mat;
    rec[Ncsphw::inertia] = bitsof(inertia);
    rec[Ncsphw::radius] = bitsof(radius);
    rec[Ncw::kind] = kind;
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  };
  cond(nckind::sph, 1, 0.5, 1);
  cond(nckind::sph, 2, 0.5, 2);
  cond(nckind::sphere, 1, 0.0, 1);
  cond(nckind::sphere, 1, 3.0, 1, 0.25, 0.5);
  cond(nckind::sphere, 2, -3.0, 1, 0.25, 0.5);
  cond(nckind::sphere, 3, 3.0, 1, 0.25, 0.5);
  const std::string text = write();
  EXPECT_EQ(linesfrom(text, "*ELEMENT_SPH"),
            (std::vector<std::string>{"*ELEMENT_SPH", "1,1,1.0", "2,2,0.5",
                                      "*ELEMENT_DISCRETE_SPHERE", "1,1,6.0,0.5,0.5",
                                      "*ELEMENT_DISCRETE_SPHERE_VOLUME", "2,1,3.0,0.25,0.5",
                                      "*ELEMENT_DISCRETE_SPHERE", "3,1,6.0,0.5,0.5"}));
  const Deck d = hxtest::readdeck(text);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.particles.size(), 5u);
  EXPECT_EQ(printed, (std::vector<std::string>{" creating LS-DYNA KEYWORD input deck",
                                               " warning - SPH element        2 has incorrect material"}));
}

// The stages of the "staged" option: the control card (a start time of -1
// an empty first field) and the stage table; the parts added and removed
// (not a part whose remove stage is 0); every part load under its own
// keyword line.
TEST_F(KwdeckTest, StagedConstruction) {
  elastic(1, 1.0, 1.0, 0.0);
  elastic(2, 1.0, 1.0, 0.0);
  elastic(3, 1.0, 1.0, 0.0);
  wasetreal(wa::matparams, static_cast<hxint>(Matreal::cstageadd), 1.0);
  wasetreal(wa::matparams, static_cast<hxint>(Matreal::cstagerem), 3.0);
  wasetreal(wa::matparams, 240 + static_cast<hxint>(Matreal::cstageadd), 2.0);
  wasetreal(wa::matparams, 480 + static_cast<hxint>(Matreal::cstageadd), 2.0);
  wasetreal(wa::matparams, 480 + static_cast<hxint>(Matreal::cstagerem), 2.6);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  auto load = [](hxint kind, std::array<hxint, 8> w) {
    hxint rec[10] = {};
    for (std::size_t q = 0; q < 8; ++q) rec[q] = w[q];
    rec[Ncw::kind] = kind;
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  };
  load(nckind::stageremove, {1, bitsof(0.5), bitsof(2.0), 3});
  load(nckind::stagegravity, {2, 3, 4, bitsof(9.81), 5, 1, 0, 2});
  load(nckind::stagestiffen, {1, 3, 1, 2});
  load(nckind::stagestiffen, {2, 4, 2, 3});
  dynactlset().stagecount = 2;
  const std::int64_t block[18] = {bitsof(-1.0), 1, 2, bitsof(9.81), bitsof(1e-6), 1,
                                  1, bitsof(0.0), bitsof(1.0), bitsof(0.1), bitsof(0.0), bitsof(10.0),
                                  2, bitsof(1.0), bitsof(2.0), bitsof(0.1), bitsof(10.0), bitsof(20.0)};
  const std::string text = write(-1.0, block);
  dynactlset().stagecount = 0;
  const std::vector<std::string> want{"*CONTROL_STAGED_CONSTRUCTION",
                                      ",1,2,9.81,1.000E-06,1",
                                      "*DEFINE_CONSTRUCTION_STAGES",
                                      "1,0.0,1.0,0.1,0.0,10.0",
                                      "2,1.0,2.0,0.1,10.0,20.0",
                                      "*DEFINE_STAGED_CONSTRUCTION_PART",
                                      "1,1,3",
                                      "3,2,3",
                                      "*LOAD_REMOVE_PART",
                                      "1,0.5,2.0,3",
                                      "*LOAD_GRAVITY_PART",
                                      "2,3,4,9.81,5,1,2",
                                      "*LOAD_STIFFEN_PART",
                                      "1,3,,1,2",
                                      "*LOAD_STIFFEN_PART",
                                      "2,4,,2,3"};
  std::vector<std::string> got = linesfrom(text, "*CONTROL_STAGED_CONSTRUCTION");
  got.resize(std::min(got.size(), want.size()));
  EXPECT_EQ(got, want);
  const Deck d = hxtest::readdeck(text);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.partrefs.size(), 6u);
}

}  // namespace

namespace {

// The dynain deck under the file's identifiers: nodes by index, solids and
// shells in the order they were read, a deleted element's identifier (0)
// passed over; what the file did not give numbered above its largest. A
// brick whose face collapses to an edge is written as its wedge, a pyramid
// as read with a warning; nodes that share a merged number are tied.
TEST_F(KwdeckTest, DynainDeckUnderFileIdentifiers) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  mesh.block(1, 1, 1, {1, 0, 0}, 1.0, 1);
  const hxint p = Meshfixture::newpart();
  // A wedge (1, 2, 3, 4, 5, 6, 3, 4) and a pyramid over the first block's nodes.
  const hxint wedge[10] = {1, 2, 3, 4, 5, 6, 3, 4, 1, 0};
  const hxint pyramid[10] = {1, 2, 4, 3, 5, 5, 5, 5, 1, 0};
  scrbr8put(wedge);
  scrbr8put(pyramid);
  meshadd(&Meshcounts::nbrick8, 2);
  partlastnums(p);
  std::vector<hxint> nodes(16);
  for (hxint j = 0; j < 12; ++j) nodes[static_cast<std::size_t>(j)] = 1001 + j;
  nodes.resize(12);
  const std::vector<hxint> solids{501, 0, 503};
  const Mergeddynain map{nodes, {}, solids};
  const std::string text = write(1e-6, {}, map, true);
  const Deck d = hxtest::readdeck(text, true);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(text.rfind("$\n$ NODES\n$\n*NODE\n", 0), 0u);
  EXPECT_EQ(d.nodes.size(), 16u);  // every node index its own card
  EXPECT_EQ(d.nodes.count(1001), 1u);
  EXPECT_EQ(d.nodes.count(1012), 1u);
  EXPECT_EQ(d.nodes.count(1016), 1u);  // the second block's nodes above the file's
  std::vector<long> ids;
  for (const auto& [id, e] : d.solids) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<long>{501, 503, 504, 505}));
  EXPECT_EQ(d.solids.at(504).second, (std::vector<long>{1006, 1002, 1001, 1005, 1003, 1003, 1004, 1004}));
  EXPECT_EQ(d.solids.at(505).second, (std::vector<long>{1001, 1002, 1004, 1003, 1005, 1005, 1005, 1005}));
  // The four nodes of the shared face, each pair tied.
  EXPECT_EQ(d.nodesets.size(), 4u);
  EXPECT_EQ(d.nodesetrefs, (std::vector<long>{1, 2, 3, 4}));
  for (const auto& [id, m] : d.nodesets) EXPECT_EQ(m.size(), 2u) << id;
  EXPECT_NE(text.find("*CONSTRAINED_TIED_NODES_FAILURE\n1,1.00\n"), std::string::npos);
  EXPECT_EQ(printed, (std::vector<std::string>{" creating LS-DYNA dynain input deck",
                                               " warning - solid element number        4 is degenerate"}));
}

// The shells of a dynain deck: the thickness form, the beta form where an
// angle is set, a triangle's repeated node in corners 3 and 4.
TEST_F(KwdeckTest, DynainShells) {
  elastic(1, 1.0, 1.0, 0.0);
  shellpart({{{1, 2, 5, 4}, 0.1}, {{2, 3, 6, 6}, 0.1}, {{4, 5, 8, 7}, 0.1, 30.0}, {{5, 5, 6, 9}, 0.1}});
  const std::vector<hxint> shells{71, 72, 0, 74, 75};
  const std::string text = write(-1.0, {}, Mergeddynain{{}, shells, {}}, true);
  const Deck d = hxtest::readdeck(text, true);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(linesfrom(text, "*ELEMENT_SHELL"),
            (std::vector<std::string>{"*ELEMENT_SHELL_THICKNESS", "71,1,1,2,5,4", "0.100000,0.100000,0.100000,0.100000",
                                      "72,1,2,3,6,6", "0.100000,0.100000,0.100000,0.100000",
                                      "*ELEMENT_SHELL_BETA", "74,1,4,5,8,7",
                                      "0.100000,0.100000,0.100000,0.100000,30.0000",
                                      "*ELEMENT_SHELL_THICKNESS", "75,1,6,9,5,5",
                                      "0.100000,0.100000,0.100000,0.100000"}));
}

}  // namespace

namespace {

// Oblique symmetry planes: the plane of four nodes gets an SPC set card on
// the node set the deck wrote for it, the plane of one node an SPC node
// card, each in the plane's own system (x along the normal, its points
// scaled by the largest coordinate of the plane's point, at least 1); an
// "sph" plane its SPH symmetry card while the mesh holds particles.
TEST_F(KwdeckTest, SymmetryPlaneConstraints) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  analysis::planetable = Planetable{};
  hxtest::planerec("symm", {1, 0, 0}, {1, 1, 0});
  hxtest::planerec("sph", {0, 0, 5}, {0, 0, 1});
  hxtest::planerec("symm", {0, 0, 0}, {1, 1, 1});
  hxint rec[10] = {};
  rec[Ncw::node] = 8;
  rec[Ncw::mat] = 1;
  rec[Ncw::kind] = nckind::sph;
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond, 1);
  symmsetup();
  const std::string text = write();
  parmset(parm::outcode, Outcode::none);
  analysis::planetable = Planetable{};
  const Deck d = hxtest::readdeck(text);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.nodesets.size(), 1u);
  EXPECT_EQ(d.nodesets.begin()->second.size(), 4u);
  const std::vector<std::string> want{"*BOUNDARY_SPH_SYMMETRY_PLANE",
                                      "0.0,0.0,5.0,0.0,0.0,6.0",
                                      "$",
                                      "$ SINGLE POINT CONSTRAINT FOR SETS",
                                      "$",
                                      "*DEFINE_COORDINATE_SYSTEM",
                                      "1,1.0,0.0,0.0,1.70710678,.707106781,0.0",
                                      "1.0,0.0,1.0",
                                      "*BOUNDARY_SPC_SET",
                                      "1,1,1,0,0,0,1,1",
                                      "$",
                                      "$ SINGLE POINT CONSTRAINT FOR NODES",
                                      "$",
                                      "*DEFINE_COORDINATE_SYSTEM"};
  std::vector<std::string> got = linesfrom(text, "*BOUNDARY_SPH_SYMMETRY_PLANE");
  ASSERT_GE(got.size(), want.size() + 3);
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + static_cast<long>(want.size())), want);
  // The normal's points from the origin, unscaled: below 1.
  const double x = std::stod(got[want.size() + 1].substr(0, got[want.size() + 1].find(',')));
  EXPECT_TRUE(x > 0.0 && x < 1.0) << got[want.size() + 1];
  EXPECT_EQ(got[want.size() + 2], "*BOUNDARY_SPC_NODE");
  EXPECT_EQ(got[want.size() + 3], "1,2,1,0,0,0,1,1");
}

}  // namespace

namespace {

// Time-history requests: each item once, eight to a card; a solid listed in
// the block of its class under its ordinal among the solids of that class.
TEST_F(KwdeckTest, TimeHistoryBlocks) {
  elastic(1, 1.0, 1.0, 0.0);
  elastic(2, 1.0, 1.0, 0.0);
  wasetint(wa::matheader, 11 * 1 + 3, 1);  // material 2: thick shells
  elastic(3, 1.0, 1.0, 0.0, matclass::shell);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  mesh.block(1, 1, 1, {2, 0, 0}, 1.0, 2);
  mesh.block(1, 1, 1, {4, 0, 0}, 1.0, 1);
  std::vector<Shellspec> shells;
  for (int q = 0; q < 9; ++q) shells.push_back({{1, 2, 5, 4}, 0.0, 0.0, 0.0, 3});
  shellpart(shells);
  auto request = [](hxint kind, hxint item, hxint mat = 0) {
    hxint rec[10] = {};
    rec[Ncw::node] = item;
    rec[Ncthw::mat] = mat;
    rec[Ncw::kind] = kind;
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  };
  for (hxint s = 9; s >= 1; --s) request(nckind::shellhist, s);
  request(nckind::nodehist, 3);
  request(nckind::nodehist, 3);
  request(nckind::solidhist, 3, 1);
  request(nckind::solidhist, 2, 2);
  request(nckind::solidhist, 1, 1);
  const std::string text = write();
  const auto block = [&](const std::string& key) {
    std::vector<std::string> l = linesfrom(text, key);
    std::size_t n = 1;
    while (n < l.size() && l[n][0] != '*' && l[n][0] != '$') ++n;
    l.resize(n);
    return l;
  };
  EXPECT_EQ(block("*DATABASE_HISTORY_SOLID"), (std::vector<std::string>{"*DATABASE_HISTORY_SOLID", "1,2"}));
  EXPECT_EQ(block("*DATABASE_HISTORY_NODE"), (std::vector<std::string>{"*DATABASE_HISTORY_NODE", "3"}));
  EXPECT_EQ(block("*DATABASE_HISTORY_SHELL"),
            (std::vector<std::string>{"*DATABASE_HISTORY_SHELL", "1,2,3,4,5,6,7,8", "9"}));
  EXPECT_EQ(block("*DATABASE_HISTORY_TSHELL"), (std::vector<std::string>{"*DATABASE_HISTORY_TSHELL", "1"}));
  EXPECT_NE(text.find("$\n$ SHELL ELEMENT TIME HISTORY BLOCKS \n$\n*DATABASE_HISTORY_SHELL"), std::string::npos);
  EXPECT_EQ(text.find("*DATABASE_HISTORY_BEAM"), std::string::npos);
  EXPECT_EQ(printed, std::vector<std::string>{" creating LS-DYNA KEYWORD input deck"});
}

}  // namespace

namespace {

// ALE smoothing constraints: the keyword line once, a card for each
// constraint whose three nodes stay distinct after the merge.
TEST_F(KwdeckTest, AleSmoothing) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  mesh.points({{0, 0, 0}});  // node 9 merges with node 1
  auto smooth = [](hxint a, hxint b, hxint c) {
    hxint rec[10] = {a, b, c};
    rec[Ncw::kind] = nckind::alesmooth;
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  };
  smooth(9, 2, 3);
  smooth(2, 9, 1);
  smooth(5, 1, 8);
  const std::string text = write(1e-6);
  std::vector<std::string> got = linesfrom(text, "*ALE_SMOOTHING");
  ASSERT_GE(got.size(), 4u);
  EXPECT_EQ(got[3], "$");  // the solids' heading follows
  got.resize(3);
  EXPECT_EQ(got, (std::vector<std::string>{"*ALE_SMOOTHING", "1,2,3", "5,1,8"}));
  EXPECT_EQ(printed, std::vector<std::string>{" creating LS-DYNA KEYWORD input deck"});
}

}  // namespace

namespace {

// The lines of the keyword group key (from its keyword to the next).
std::vector<std::string> group(const std::string& deck, const std::string& key) {
  std::vector<std::string> lines;
  std::istringstream in(deck);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '*') inside = line == key;
    if (inside && !line.empty() && line[0] != '$') lines.push_back(line);
  }
  return lines;
}

// A named element set of solids and thick shells: each brick under its kind's
// ordinal (the solids and the thick shells are numbered apart), ascending,
// whatever the order in which the set was filled.
TEST_F(KwdeckTest, SolidAndThickShellSets) {
  elastic(1, 7800.0, 2.1e11, 0.3);
  elastic(2, 7800.0, 2.1e11, 0.3);
  wasetint(wa::matheader, 11 * 1 + 3, 1);  // material 2: thick shells
  mesh.block(2, 1, 1, {0, 0, 0}, 1.0, 1);    // bricks 1, 2
  mesh.block(70, 1, 1, {0, 2, 0}, 1.0, 2);   // bricks 3-72: thick shells
  mesh.block(2, 1, 1, {0, 4, 0}, 1.0, 1);    // bricks 73, 74
  hxint n = 0;
  esetfind("mix     ", n);
  for (hxint e : {74, 3, 1, 72, 40, 0, 75}) esetadd(n, 2, e, 1);
  const std::string deck = write();
  // The set's name on the title card of the _TITLE form.
  const std::string title = std::string("mix").append(77, ' ');
  EXPECT_EQ(group(deck, "*SET_SOLID_TITLE"), (std::vector<std::string>{"*SET_SOLID_TITLE", title, "1", "1,4"}));
  EXPECT_EQ(group(deck, "*SET_TSHELL_TITLE"), (std::vector<std::string>{"*SET_TSHELL_TITLE", title, "1", "1,38,70"}));
}

struct Loadsetup {
  // Load curve n with the points given (x, y pairs); the curves above the
  // highest given stay undefined.
  static void curves(const std::vector<std::vector<double>>& pts) {
    const hxint n = static_cast<hxint>(pts.size());
    setlcdcount(n);
    wasetlenmin(wa::lcptr, 16 * n);
    hxint words = 0;
    for (const auto& p : pts) words += static_cast<hxint>(p.size());
    wasetlenmin(wa::lcdata, std::max<hxint>(words, 1));
    wacommit();
    hxint at = 1;
    for (hxint c = 1; c <= n; ++c) {
      const auto& p = pts[static_cast<std::size_t>(c - 1)];
      for (hxint w = 1; w <= 16; ++w) wasetint(wa::lcptr, 16 * (c - 1) + w, 0);
      wasetint(wa::lcptr, 16 * (c - 1) + 1, static_cast<hxint>(p.size()) / 2);
      wasetint(wa::lcptr, 16 * (c - 1) + 2, at);
      wasetreal(wa::lcptr, 16 * (c - 1) + 4, 1.0);
      wasetreal(wa::lcptr, 16 * (c - 1) + 5, unsetreal);
      for (const double v : p) wasetreal(wa::lcdata, at++, v);
    }
  }
  static void load(hxint kind, hxint node, hxint curve, std::array<double, 3> v, double amp) {
    hxint rec[10] = {node, curve, std::bit_cast<hxint>(v[0]), std::bit_cast<hxint>(v[1]),
                     std::bit_cast<hxint>(v[2]), std::bit_cast<hxint>(amp), kind};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  }
  static void follower(hxint kind, hxint node, hxint curve, std::array<hxint, 3> m, double sf) {
    hxint rec[10] = {node, curve, m[0], m[1], m[2], std::bit_cast<hxint>(sf), kind};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  }
  static void face(hxint kind, std::array<hxint, 4> c, hxint curve, double p, std::array<double, 4> corner) {
    hxint rec[17] = {c[0], c[1], c[2], c[3], kind, curve, std::bit_cast<hxint>(p)};
    for (int q = 0; q < 4; ++q) rec[7 + q] = std::bit_cast<hxint>(corner[static_cast<std::size_t>(q)]);
    scrfc4put(rec);
  }
};

// Load curves keep their numbers (an undefined one writes nothing), each
// nonzero component of a force or moment is a card of its own, followers
// name their three nodes; loads without a curve are warned of ten times
// and counted, an undefined curve named once, and the closing line counts
// them all.
TEST_F(KwdeckTest, LoadCurvesAndNodalLoads) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Loadsetup::curves({{0.0, 0.0, 1.0, 2.5}, {}, {0.0, 1.0}});
  Loadsetup::load(0, 2, 1, {0, 2, 0}, 3.0);
  Loadsetup::load(0, 3, 3, {1, 0, 1}, 1.0);
  Loadsetup::load(25, 4, 1, {0, 0, -1}, 1.0);
  Loadsetup::load(0, 5, 0, {0, 0, 0}, 1.0);  // nothing, and no warning
  Loadsetup::follower(50, 6, 2, {1, 2, 3}, 0.5);
  for (int q = 0; q < 11; ++q) Loadsetup::load(0, 7, 0, {1, 0, 0}, 1.0);
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.curves, (std::set<long>{1, 3}));
  const std::vector<std::string> curves = linesfrom(deck, "$ LOAD CURVES ");
  ASSERT_GE(curves.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(curves.begin(), curves.begin() + 9),
            (std::vector<std::string>{"$ LOAD CURVES ", "$", "*DEFINE_CURVE", "1,0,1.0,,0.0,0.0,0",
                                      "0.0,0.0", "1.0,2.5", "*DEFINE_CURVE", "3,0,1.0,,0.0,0.0,0", "0.0,1.0"}));
  std::vector<std::string> loads = linesfrom(deck, "*LOAD_NODE_POINT");
  loads.resize(14);
  EXPECT_EQ(loads, (std::vector<std::string>{"*LOAD_NODE_POINT", "2,2,1,6.0", "*LOAD_NODE_POINT", "3,1,3,1.0",
                                             "*LOAD_NODE_POINT", "3,3,3,1.0", "*LOAD_NODE_POINT", "4,7,1,-1.0",
                                             "*LOAD_NODE_POINT", "6,4,2,0.5,0,1,2,3", "*LOAD_NODE_POINT",
                                             "7,1,0,1.0", "*LOAD_NODE_POINT", "7,1,0,1.0"}));
  const auto count = [&](const std::string& m) { return std::count(printed.begin(), printed.end(), m); };
  EXPECT_EQ(count(" warning - nodal load curve definition required"), 10);
  EXPECT_EQ(count(" warning - Nodal Load load curve        2 not defined"), 1);
  EXPECT_EQ(count(" warning - there were     12 load curve warnings, 1 not printed"), 1);
  // Every load is written: none is left out.
  EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                          [](const std::string& m) { return m.find("left out") != std::string::npos; }),
            0);
}

// Pressures: a uniform one scales by its pressure, corner pressures by
// their mean; a face with two neighbouring corners merged is turned, one
// collapsed to a line reported; tractions name their face set's card.
TEST_F(KwdeckTest, PressureLoads) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Loadsetup::curves({{0.0, 0.0, 1.0, 1.0}});
  Loadsetup::face(-1, {1, 2, 3, 4}, 1, 5.0, {unsetreal, 0, 0, 0});
  Loadsetup::face(-1, {5, 6, 7, 8}, 1, 0.0, {1, 2, 3, 4});
  Loadsetup::face(-1, {1, 1, 3, 4}, 0, 2.0, {unsetreal, 0, 0, 0});
  Loadsetup::face(-1, {1, 2, 1, 2}, 4, 2.0, {unsetreal, 0, 0, 0});
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.noderefs.size(), 16u);
  std::vector<std::string> got = linesfrom(deck, "$ PRESSURE LOADS");
  got.resize(10);
  EXPECT_EQ(got, (std::vector<std::string>{"$ PRESSURE LOADS", "$", "*LOAD_SEGMENT", "1,5.0,0.0,1,2,3,4",
                                           "*LOAD_SEGMENT", "1,2.5,0.0,5,6,7,8", "*LOAD_SEGMENT",
                                           "0,2.0,0.0,3,4,1,1", "*LOAD_SEGMENT", "4,2.0,0.0,1,2,1,2"}));
  const std::vector<std::string> want{" warning - pressure load curve definition required",
                                      " warning - pressure load on degenerate face with nodes",
                                      "          1        2        1        2",
                                      " warning -  Pressure  load curve        4 not defined"};
  for (const std::string& w : want) EXPECT_EQ(std::count(printed.begin(), printed.end(), w), 1) << w;
}

// A traction names the *SET_SEGMENT card that its face set took; a face
// set that was not written is warned of and its traction left out.
TEST_F(KwdeckTest, TractionOnFaceSets) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  hxint a = 0, b = 0;
  fsetfind("first   ", a);
  fsetfind("top     ", b);
  const hxint nodes[4] = {5, 6, 7, 8};
  fsetadd(b, 1, 1, 0, 1, nodes);
  auto traction = [](const char* name, double mag) {
    hxint rec[17] = {0, 0, 0, 0, -9, 2, std::bit_cast<hxint>(mag), std::bit_cast<hxint>(0.0),
                     std::bit_cast<hxint>(0.0), std::bit_cast<hxint>(1.0)};
    packtext(name, 8, rec + 11, 2);
    scrfc4put(rec);
  };
  traction("top     ", 3.0);
  traction("first   ", 4.0);
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.segsetrefs, std::vector<long>{1});
  EXPECT_EQ(group(deck, "*LOAD_SEGMENT_SET_NONUNIFORM"),
            (std::vector<std::string>{"*LOAD_SEGMENT_SET_NONUNIFORM", "1,2,3.0,,", "0,0.0,0.0,1.0"}));
  EXPECT_EQ(group(deck, "*SET_SEGMENT_TITLE").at(1), std::string("top").append(77, ' '));
  EXPECT_EQ(group(deck, "*SET_SEGMENT_TITLE").at(2), "1,0.0,0.0,0.0,0.0");
  EXPECT_EQ(std::count(printed.begin(), printed.end(),
                       " warning - face set first of a traction load is not written: the traction is not written"),
            1);
}

// Prescribed motions by curve: a single component is its own degree of
// freedom, moved by the amplitude with the component's sign (its length
// aside), a general direction a vector (one for a run of equal
// directions), repeats dropped, a third direction on a node that two
// already hold warned of, rotations about an axis with their offsets card;
// a curve that is not defined is warned of and written.
TEST_F(KwdeckTest, PrescribedMotions) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(2, 1, 1, {0, 0, 0}, 1.0, 1);
  Loadsetup::curves({{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}});
  auto motion = [](hxint kind, hxint node, hxint curve, std::array<double, 3> d, double sf, hxint flag = 0,
                   std::array<double, 2> off = {0, 0}) {
    hxint rec[10] = {node, curve, std::bit_cast<hxint>(d[0]), std::bit_cast<hxint>(d[1]), std::bit_cast<hxint>(d[2]),
                     std::bit_cast<hxint>(sf), kind, flag, std::bit_cast<hxint>(0.0), std::bit_cast<hxint>(0.0)};
    scrncput(rec);
    if (kind >= 60) {
      const hxint comp[10] = {std::bit_cast<hxint>(off[0]), std::bit_cast<hxint>(off[1]), 0, 0, 0, 0, kind};
      scrncput(comp);
    }
  };
  motion(2, 1, 4, {0, 0, 2}, 3.0);            // DOF 3, SF 3: the amplitude, the axis's length aside
  motion(1, 2, 1, {1, 1, 0}, 0.5);            // a vector (its unit vector), DOF 4
  motion(1, 3, 1, {1, 1, 0}, 0.5);            // the same vector
  motion(2, 4, 2, {1, 0, 0}, 1.0);
  motion(2, 4, 2, {1, 0, 0}, 1.0);            // a repeat: dropped
  motion(2, 4, 2, {0, 1, 0}, 1.0);            // a second direction
  motion(2, 4, 2, {1, 1, 0}, 1.0);            // over-constrains node 4
  motion(2, 5, 3, {1, 0, 0}, 2.0, 1);         // "exclude": DOF -4 with a vector
  motion(60, 6, 5, {1, 0, 0}, 1.5, 0, {2, 3});  // about the x axis: DOF 9 and the offsets
  motion(63, 7, 5, {0, 0, 1}, 4.0);           // a rotational DOF: 7
  motion(2, 8, 7, {0, 1, 0}, 1.0);            // curve 7 is not defined
  meshadd(&Meshcounts::nnodecond, 13);
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  std::vector<std::string> got = linesfrom(deck, "$ PRESCRIBED VELOCITY/ACCELERATION/DISPLACEMENT");
  got.resize(24);
  EXPECT_EQ(got, (std::vector<std::string>{"$ PRESCRIBED VELOCITY/ACCELERATION/DISPLACEMENT", "$",
                                           "*DEFINE_VECTOR", "1,0.,0.,0.,.707106781,.707106781,0.0",
                                           "*BOUNDARY_PRESCRIBED_MOTION_NODE", "2,4,2,1,0.5,1,0.0,0.0",
                                           "3,4,2,1,0.5,1,0.0,0.0",
                                           "*BOUNDARY_PRESCRIBED_MOTION_NODE", "4,1,0,2,1.0,0,0.0,0.0",
                                           "4,2,0,2,1.0,0,0.0,0.0", "*DEFINE_VECTOR", "2,0.,0.,0.,.707106781,.707106781,0.0",
                                           "*BOUNDARY_PRESCRIBED_MOTION_NODE", "4,4,0,2,1.0,2,0.0,0.0",
                                           "*DEFINE_VECTOR", "3,0.,0.,0.,1.0,0.0,0.0",
                                           "*BOUNDARY_PRESCRIBED_MOTION_NODE", "5,-4,0,3,2.0,3,0.0,0.0",
                                           "*BOUNDARY_PRESCRIBED_MOTION_NODE", "1,3,0,4,3.0,0,0.0,0.0",
                                           "*BOUNDARY_PRESCRIBED_MOTION_NODE", "6,9,0,5,1.5,0,0.0,0.0",
                                           "2.0,3.0", "7,7,0,5,4.0,0,0.0,0.0"}));
  const std::vector<std::string> want{" warning - node      4 has over prescribed translational DOF",
                                      " warning - prescribed velocity/acceleration/displacement",
                                      " warning   load curve          7 not defined"};
  for (const std::string& w : want) EXPECT_EQ(std::count(printed.begin(), printed.end(), w), 1) << w;
  EXPECT_NE(deck.find("8,2,0,7,1.0,0,0.0,0.0"), std::string::npos);
}

// Initial velocities: a node's own velocity before its part's, the part's
// turning about its centre; a node given two velocities keeps the last.
TEST_F(KwdeckTest, InitialVelocities) {
  elastic(1, 1.0, 1.0, 0.0);
  const hxint p = mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  setpartint(p, Partint::velocity, 0);
  setvelgiven();
  const double w[9] = {0.5, 0, 0, 0, 0, 0, 0, 0, 1};  // (0.5, 0, 0) and about z through the origin
  for (int k = 0; k < 9; ++k) setpartreal(p, partvelword(k), w[k]);
  auto vel = [](hxint node, std::array<double, 3> v) {
    hxint rec[10] = {node, 0, std::bit_cast<hxint>(v[0]), std::bit_cast<hxint>(v[1]), std::bit_cast<hxint>(v[2])};
    rec[Ncw::kind] = 27;
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  };
  vel(2, {0, 4, 0});
  vel(2, {0, 5, 0});
  const std::string deck = write();
  std::vector<std::string> got = linesfrom(deck, "*INITIAL_VELOCITY_NODE");
  got.resize(9);
  // (0.5 - y, x, 0) at each node: node 3 lies at (0, 1, 0), node 6 at (1, 0, 1).
  EXPECT_EQ(got, (std::vector<std::string>{"*INITIAL_VELOCITY_NODE", "1,0.5,0.0,0.0,.0,.0,.0",
                                           "2,0.0,5.0,0.0,.0,.0,.0", "3,-0.5,0.0,0.0,.0,.0,.0",
                                           "4,-0.5,1.0,0.0,.0,.0,.0", "5,0.5,0.0,0.0,.0,.0,.0",
                                           "6,0.5,1.0,0.0,.0,.0,.0", "7,-0.5,0.0,0.0,.0,.0,.0",
                                           "8,-0.5,1.0,0.0,.0,.0,.0"}));
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.nodes.at(3).y, 1.0);
  EXPECT_EQ(d.nodes.at(6).x, 1.0);
  EXPECT_EQ(std::count(printed.begin(), printed.end(),
                       " warning - node      2 appears more than once in *INITIAL_VELOCITY_NODE."),
            1);
}

// What the deck leaves out of the kinds its code declares written, kind by
// kind, each named by its words: temperatures under a thermal effects
// option that writes none, shell-to-solid nodes with no fibre to tie them
// to. The kinds it writes in no case (the electrostatic potentials, the
// flow boundary faces) are the warning after the writer's, a written kind
// (an initial temperature) and a deleted shell's record no warning.
TEST_F(KwdeckTest, LeftOutKindsAreNamed) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  for (const hxint kind : {8, 30, 31, 8, 4}) {
    hxint rec[10] = {2, 1, 0, 0, 0, 0, kind};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  }
  for (const hxint code : {-24, -19999, -24}) {
    hxint rec[17] = {1, 2, 4, 3, code};
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec, 1);
  }
  dynaoptset().teo = 1;
  (void)write();
  dynaoptset().teo = 0;
  std::vector<std::string> left;
  for (const std::string& m : printed)
    if (m.find("left out") != std::string::npos) left.push_back(m);
  EXPECT_EQ(left, (std::vector<std::string>{
                      " warning -        1 nodal temperatures (te) are left out: they are written for the thermal "
                      "effects option (teo) -2 only",
                      " warning -        1 shell-to-solid nodes and nodal materials (shtoso, nmt) are left out: the "
                      "LS-DYNA keyword deck has no card for them"}));
}

// Initial temperatures from the parts and the nodes' own (a merged number
// takes its first nonzero one), boundary temperatures curve by curve (a node
// twice on one curve written once, a curve above the load curves warned of
// and written last), heat generation by solid, constant thermal loads.
TEST_F(KwdeckTest, ThermalCards) {
  elastic(1, 1.0, 1.0, 0.0);
  const hxint p = mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  setpartreal(p, Partreal::temp, 0.0);
  mesh.points({{0, 0, 0}});  // node 9, merged with node 1
  Loadsetup::curves({{0, 0, 1, 1}, {0, 0, 1, 1}});
  auto cond = [](hxint kind, hxint node, hxint curve, double w3, double w6) {
    hxint rec[10] = {node, curve, std::bit_cast<hxint>(w3), 0, 0, std::bit_cast<hxint>(w6), kind};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  };
  cond(4, 9, 0, 0.0, 300.0);  // merged node 1: its first node has 0
  cond(4, 2, 0, 0.0, 250.0);
  cond(3, 3, 2, 0.0, 1.5);
  cond(3, 4, 1, 0.0, 2.0);
  cond(3, 4, 1, 0.0, 2.0);  // twice on curve 1
  cond(3, 5, 5, 0.0, 1.0);  // curve 5 is not defined
  cond(21, 1, 2, 4.0, 0.0);
  cond(30, 6, 0, 0.0, 75.0);
  dynaoptset().teo = -2;
  const std::string deck = write(1e-6);
  dynaoptset().teo = 0;
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(group(deck, "*INITIAL_TEMPERATURE_NODE"),
            (std::vector<std::string>{"*INITIAL_TEMPERATURE_NODE", "1,300.0", "2,250.0"}));
  EXPECT_EQ(group(deck, "*BOUNDARY_TEMPERATURE_NODE"),
            (std::vector<std::string>{"*BOUNDARY_TEMPERATURE_NODE", "4,1,2.0", "3,2,1.5", "5,5,1.0"}));
  EXPECT_EQ(group(deck, "*LOAD_HEAT_GENERATION_SOLID"),
            (std::vector<std::string>{"*LOAD_HEAT_GENERATION_SOLID", "1,2,4.0"}));
  EXPECT_EQ(group(deck, "*LOAD_THERMAL_CONSTANT_NODE"),
            (std::vector<std::string>{"*LOAD_THERMAL_CONSTANT_NODE", "6,75.0"}));
  const std::vector<std::string> want{" warning - boundary temperature curve          5 not defined",
                                      " warning - node      4 appears more than once in bndry temperature curve      1",
                                      " warning -      1 invalid boundary temperature curves",
                                      " warning -      1 duplicate nodes in boundary temperatures"};
  for (const std::string& w : want) EXPECT_EQ(std::count(printed.begin(), printed.end(), w), 1) << w;
}

// A rigid wall for each stone-wall plane that nodes name, on a node set of
// those nodes; a finite moving wall with its two more cards; a wall that no
// node names keeps its heading only; a node naming a plane above the last
// stone wall is warned of.
TEST_F(KwdeckTest, RigidWalls) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  const hxint a = hxtest::planerec("ston", {0, 0, 0}, {0, 0, 1});
  hxtest::planerec("symm", {0, 0, 0}, {1, 0, 0});
  const hxint c = hxtest::planerec("ston", {0, 0, 1}, {0, 0, -1});
  Planerec& wall = analysis::planetable.plane[c];
  wall.v[6] = 10.0;  // mass
  wall.v[8] = 1.0;   // edge vector along x
  wall.v[11] = 2.0;  // lengths
  wall.v[12] = 3.0;
  wall.v[13] = 2.0;  // welded: the critical velocity is written
  wall.v[14] = 0.5;
  auto node = [](hxint n, hxint plane) {
    hxint rec[10] = {n, plane};
    rec[Ncw::kind] = 5;
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  };
  for (hxint n : {1, 2, 3, 4}) node(n, a);
  node(5, c);
  node(6, 7);  // no such wall
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(group(deck, "*RIGIDWALL_PLANAR"),
            (std::vector<std::string>{"*RIGIDWALL_PLANAR", "2,0,0", "0.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0"}));
  EXPECT_EQ(group(deck, "*RIGIDWALL_PLANAR_FINITE_MOVING"),
            (std::vector<std::string>{"*RIGIDWALL_PLANAR_FINITE_MOVING", "3,0,0", "0.0,0.0,1.0,0.0,0.0,0.0,2.0,0.5",
                                      "1.0,0.0,0.0,2.0,3.0", "10.0,0.0"}));
  // Node set 1 is that of the symmetry plane's nodes.
  EXPECT_EQ(d.nodesets.at(2), (std::vector<long>{1, 2, 3, 4}));
  EXPECT_EQ(d.nodesets.at(3), std::vector<long>{5});
  for (const std::string w : {" warning - invalid rigid wall      7", " warning - there were      1 invalid rigids walls"})
    EXPECT_EQ(std::count(printed.begin(), printed.end(), w), 1) << w;
}

// Body loads: a base acceleration without a curve takes a constant curve
// of the deck's own, the next number after the model's, unsaid (not the
// model's curve 1); an angular velocity writes its centre; momentum by solid; the
// non-reflecting faces in one segment set closed by one keyword, a collapsed
// face turned first.
TEST_F(KwdeckTest, BodyLoadsMomentumAndNonReflecting) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Loadsetup::curves({{0, 0, 1, 1}});
  Dynaopt& o = dynaoptset();
  o.gravx = 9.81;
  o.avelz = 2.0;
  o.avellcz = 1;
  dynactlset().zavcr[0] = 1.0;
  hxint rec[10] = {1, 0, std::bit_cast<hxint>(1.0), std::bit_cast<hxint>(0.0), std::bit_cast<hxint>(2.0),
                   std::bit_cast<hxint>(0.5), 42};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond, 1);
  Loadsetup::face(-12, {1, 2, 3, 4}, 0, 0.0, {0, 0, 0, 0});
  Loadsetup::face(-12, {5, 5, 6, 7}, 0, 0.0, {0, 0, 0, 0});
  const std::string deck = write();
  dynareset();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(group(deck, "*LOAD_BODY_X"), (std::vector<std::string>{"*LOAD_BODY_X", "2,9.81,,,,"}));
  const std::size_t own = deck.find("*DEFINE_CURVE\n2\n");
  ASSERT_NE(own, std::string::npos) << deck;
  EXPECT_EQ(deck.substr(own, 32), "*DEFINE_CURVE\n2\n0.0,1.0\n1.0,1.0\n");
  EXPECT_EQ(group(deck, "*LOAD_BODY_RZ"), (std::vector<std::string>{"*LOAD_BODY_RZ", "1,2.0,,1.0,0.0,0.0"}));
  EXPECT_EQ(group(deck, "*INITIAL_MOMENTUM"), (std::vector<std::string>{"*INITIAL_MOMENTUM", "1,1.0,0.0,2.0,0.5"}));
  EXPECT_EQ(group(deck, "*SET_SEGMENT"), (std::vector<std::string>{"*SET_SEGMENT", "1,0.,0.,0.,0.", "1,2,3,4,0.,0.,0.,0.",
                                                                   "6,7,5,5,0.,0.,0.,0."}));
  EXPECT_EQ(group(deck, "*BOUNDARY_NON_REFLECTING"), (std::vector<std::string>{"*BOUNDARY_NON_REFLECTING", "1,0.,0."}));
  for (const std::string w : {" warning - x-base acceleration load curve      0 not defined",
                              "           substituting load curve 1 for 0"})
    EXPECT_EQ(std::count(printed.begin(), printed.end(), w), 0) << w;
}

// Symmetry planes with failure: a set for each "syf" plane with failure
// faces, in plane order, its card with the first face's stress, the plane's
// point and point plus normal; the interface save segments (written
// first, after the elements) in one set named once after its last segment.
TEST_F(KwdeckTest, SegmentBoundaries) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  hxtest::planerec("syf", {1, 2, 3}, {0, 0, 1});
  hxtest::planerec("syf", {0, 0, 0}, {1, 0, 0});  // no failure face
  Loadsetup::face(-15, {5, 5, 7, 6}, 1, 0.0, {0, 0, 0, 0});
  Loadsetup::face(-15, {1, 2, 4, 3}, 1, 0.0, {0, 0, 0, 0});
  Loadsetup::face(-16, {1, 3, 7, 5}, 0, 0.0, {0, 0, 0, 0});
  Loadsetup::face(-16, {2, 4, 8, 6}, 0, 0.0, {0, 0, 0, 0});
  {
    // The failure stresses: field 7 of each record.
    hxint rec[17];
    scrfc4getn(1, rec);
    rec[6] = std::bit_cast<hxint>(200.0);
    scrfc4upd(1, rec);
    scrfc4getn(2, rec);
    rec[6] = std::bit_cast<hxint>(300.0);
    scrfc4upd(2, rec);
  }
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  std::vector<std::string> got = linesfrom(deck, "$ SYMMETRY PLANES WITH FAILURE");
  got.resize(8);
  EXPECT_EQ(got, (std::vector<std::string>{"$ SYMMETRY PLANES WITH FAILURE", "$", "*SET_SEGMENT", "2,0.0,0.0,0.0,0.0",
                                           "7,6,5,5,0.0,0.0,0.0,0.0", "1,2,4,3,0.0,0.0,0.0,0.0",
                                           "*BOUNDARY_SYMMETRY_FAILURE", "2,200.0,1.0,2.0,3.0,1.0,2.0,4.0"}));
  got = linesfrom(deck, "$ INTERFACE SAVE SEGMENTS ");
  got.resize(8);
  EXPECT_EQ(got, (std::vector<std::string>{"$ INTERFACE SAVE SEGMENTS ", "$", "*SET_SEGMENT", "1,0.0,0.0,0.0,0.0",
                                           "1,3,7,5,0.0,0.0,0.0,0.0", "2,4,8,6,0.0,0.0,0.0,0.0",
                                           "*INTERFACE_COMPONENT_SEGMENT", "1"}));
}

// Local systems: each raises the system count, an undefined one writes no
// card; constraints in them as SPC node cards, those naming undefined or
// missing systems counted in one warning; a vector system and a sliding
// plane and line of their packed flags.
TEST_F(KwdeckTest, LocalSystemConstraints) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  analysis::featcounts.lsys = 2;
  wasetlenmin(wa::lcsystems, 26);
  wacommit();
  const double sys[13] = {1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
  for (int w = 0; w < 26; ++w) wasetreal(wa::lcsystems, w + 1, w < 13 ? sys[w] : 0.0);
  auto cond = [](hxint kind, hxint node, std::array<hxint, 10> rec) {
    rec[0] = node;
    rec[6] = kind;
    scrncput(rec.data());
    meshadd(&Meshcounts::nnodecond, 1);
  };
  cond(26, 1, {0, 1, 1, 1, 0, 0, 0, 0, 1, 0});
  cond(26, 2, {0, 2, 1, 0, 0, 0, 0, 0, 0, 0});  // system 2 is not defined
  cond(26, 3, {0, 5, 1, 0, 0, 0, 0, 0, 0, 0});  // no system 5
  const auto b = [](double v) { return std::bit_cast<hxint>(v); };
  cond(46, 4, {0, 0, b(0), b(0), b(1), 0100, 0, 0, 0, 0});
  cond(46, 6, {0, 0, b(1), b(0), b(0), 011, 0, 0, 0, 0});
  cond(46, 7, {0, 0, b(1), b(0), b(0), 01, 0, 0, 0, 0});  // neither: nothing
  cond(47, 5, {0, 0, b(0), b(0), b(1), 07, 0, b(1), b(0), b(0)});
  const std::string deck = write();
  analysis::featcounts.lsys = 0;
  // The cards that would name systems 2 and 5, which no card defines, are
  // left out and said.
  const Deck d = hxtest::readdeck(deck);
  EXPECT_EQ(d.errors, std::vector<std::string>{});
  std::vector<std::string> got = linesfrom(deck, "*DEFINE_COORDINATE_SYSTEM");
  got.resize(9);
  EXPECT_EQ(got, (std::vector<std::string>{"*DEFINE_COORDINATE_SYSTEM", "1,1.0,0.0,0.0,2.0,0.0,0.0", "1.0,1.0,0.0",
                                           "$", "$ NODAL SINGLE POINT CONSTRAINTS", "$", "*BOUNDARY_SPC_NODE",
                                           "1,1,1,1,0,0,0,1", "*SET_NODE_LIST"}));
  EXPECT_EQ(std::count(printed.begin(), printed.end(),
                       " warning -        2 single point constraints in local systems the model does not define are "
                       "not written"),
            1);
  EXPECT_EQ(group(deck, "*DEFINE_COORDINATE_VECTOR"),
            (std::vector<std::string>{"*DEFINE_COORDINATE_VECTOR", "3,1.0,0.0,0.0,0.0,1.0,0.0"}));
  EXPECT_EQ(group(deck, "*BOUNDARY_SLIDING_PLANE"),
            (std::vector<std::string>{"*BOUNDARY_SLIDING_PLANE", "1,0.0,0.0,1.0,0", "*BOUNDARY_SLIDING_PLANE",
                                      "2,1.0,0.0,0.0,1"}));
  EXPECT_EQ(d.nodesets.at(1), std::vector<long>{4});
  EXPECT_EQ(std::count(printed.begin(), printed.end(), " warning -      2 single point constraints with invalid systems"), 1);
}

// Cross sections: the first defined section always, then the lowest
// defined one above it that records name; its nodes once each in a node
// set, its elements in a shell set written also when empty; a record naming
// a section above the count is warned of once.
TEST_F(KwdeckTest, CrossSections) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  partphase::runflags.maxxsect = 3;
  wasetlenmin(wa::xsectforce, 6);
  wacommit();
  for (hxint w = 1; w <= 6; ++w) wasetint(wa::xsectforce, w, w <= 2 || w >= 5 ? 1 : 0);  // 1 and 3 defined
  auto cond = [](hxint kind, hxint item, hxint section) {
    hxint rec[10] = {item, section};
    rec[Ncw::kind] = kind;
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  };
  for (hxint n = 1; n <= 10; ++n) cond(39, n <= 8 ? n : 1, 1);  // node 1 three times
  cond(40, 1, 3);
  cond(39, 2, 9);  // no section 9
  const std::string deck = write();
  partphase::runflags.maxxsect = 0;
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  std::vector<std::string> got = linesfrom(deck, "$ CROSS SECTIONS FOR FORCES ");
  got.resize(14);
  EXPECT_EQ(got, (std::vector<std::string>{"$ CROSS SECTIONS FOR FORCES ", "$", "*SET_NODE_LIST", "1,0.,0.,0.,0.",
                                           "1,2,3,4,5,6,7,8", "*SET_SHELL_LIST", "1,0.,0.,0.,0.",
                                           "*DATABASE_CROSS_SECTION_SET", "1,0,0,1,0,0", "*SET_SHELL_LIST",
                                           "2,0.,0.,0.,0.", "1", "*DATABASE_CROSS_SECTION_SET", "0,0,0,2,0,0"}));
  EXPECT_EQ(std::count(printed.begin(), printed.end(), " warning - cross section          9 not defined"), 1);
}

// Variable thermal loads once temperature profiles were given: a node
// whose profile names two curves keeps the last (warned of), a profile
// without a curve takes curve 1, an undefined curve is warned of.
TEST_F(KwdeckTest, VariableThermalLoads) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Loadsetup::curves({{0, 0, 1, 1}});
  auto profile = [](hxint node, hxint curve, double ts, double tb) {
    hxint rec[10] = {node, curve, std::bit_cast<hxint>(ts), std::bit_cast<hxint>(tb)};
    rec[Ncw::kind] = 48;
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  };
  profile(1, 1, 2.0, 300.0);
  profile(1, 3, 2.0, 310.0);  // curve 3 does not exist
  profile(2, 0, 1.0, 0.0);
  partphase::runflags.tepro = 1;
  const std::string deck = write();
  partphase::runflags.tepro = 0;
  dynareset();
  std::vector<std::string> got = linesfrom(deck, "$ VARIABLE-TEMPERATURE LOADING");
  got.resize(6);
  EXPECT_EQ(got, (std::vector<std::string>{"$ VARIABLE-TEMPERATURE LOADING", "$", "*LOAD_THERMAL_VARIABLE_NODE",
                                           "1,2.0,310.0,3", "*LOAD_THERMAL_VARIABLE_NODE", "2,1.0,0.0,1"}));
  // The curve is named once, its other warning counted.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), " warning - temperature load curve        3 does not exist"), 1);
  for (const std::string w : {" warning - node      1 temp. load curve reset from      1 to      3",
                              " warning - temperature load curve set to 1",
                              " warning - there were      3 warnings for *LOAD_THERMAL_VARIABLE_NODE, 1 not printed"})
    EXPECT_EQ(std::count(printed.begin(), printed.end(), w), 1) << w;
}

// Detonation points and tracer particles from the point records, each
// detonation under its own keyword line with the material truncated, each
// tracer with its track flag rounded up from a quarter.
TEST_F(KwdeckTest, DetonationsAndTracers) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  const double pts[3][6] = {{1, 0.5, 0.5, 0.5, 2.7, 0.0}, {2, 0.1, 0.2, 0.3, 0.9, 1e-3}, {1, 1, 1, 1, 1, 2e-3}};
  wasetlenmin(wa::deton, 18);
  wacommit();
  for (int p = 0; p < 3; ++p)
    for (int w = 0; w < 6; ++w) wasetreal(wa::deton, 6 * p + w + 1, pts[p][w]);
  const std::string deck = write();
  EXPECT_EQ(group(deck, "*INITIAL_DETONATION"),
            (std::vector<std::string>{"*INITIAL_DETONATION", "2,0.5,0.5,0.5,0.0", "*INITIAL_DETONATION",
                                      "1,1.0,1.0,1.0,0.002"}));
  EXPECT_EQ(group(deck, "*DATABASE_TRACER"), (std::vector<std::string>{"*DATABASE_TRACER", "0.001,1,0.1,0.2,0.3"}));
}



// Sliding interfaces as their definitions, part lists and conditions leave
// them (no command defines their LS-DYNA options yet).
struct Contactsetup {
  // Interface n of contact type t with the words given (word, value); the
  // others as a new definition has them.
  static void iface(hxint n, double t, const std::vector<std::pair<hxint, double>>& words = {}) {
    setfeatcount(&Featcounts::sid, std::max(featcounts.sid, n));
    wasetlenmin(wa::slideif26, 95 * featcounts.sid);
    wacommit();
    for (hxint w = 1; w <= 95; ++w) wasetreal(wa::slideif26, 95 * (n - 1) + w, 0.0);
    for (const auto& [w, v] : std::vector<std::pair<hxint, double>>{{1, t}, {27, -1.0}, {37, -1.0}, {80, 1.0}})
      wasetreal(wa::slideif26, 95 * (n - 1) + w, v);
    for (const auto& [w, v] : words) wasetreal(wa::slideif26, 95 * (n - 1) + w, v);
  }
  // The chain of part lists: (interface, side, parts) records from word 1.
  static void partlists(const std::vector<std::tuple<hxint, hxint, std::vector<hxint>>>& lists) {
    std::vector<double> w;
    for (const auto& [n, side, parts] : lists) {
      const auto at = w.size() + 1;
      w.push_back(static_cast<double>(at + 4 + parts.size()));
      w.push_back(static_cast<double>(n));
      w.push_back(static_cast<double>(side));
      w.push_back(static_cast<double>(parts.size()));
      for (const hxint p : parts) w.push_back(static_cast<double>(p));
    }
    if (!w.empty()) w[static_cast<std::size_t>(w.size() - 4 - std::get<2>(lists.back()).size())] = 0.0;
    wasetlenmin(wa::slideif42, static_cast<hxint>(w.size()));
    wacommit();
    for (std::size_t q = 0; q < w.size(); ++q) wasetreal(wa::slideif42, static_cast<hxint>(q + 1), w[q]);
  }
  // A segment of interface n (side 0 slave, 1 master) with its failure
  // values and friction factors.
  static void segment(hxint n, hxint side, std::array<hxint, 4> c, std::array<double, 4> v = {}) {
    hxint rec[17] = {c[0], c[1], c[2], c[3], -2, 0, 0, n, side};
    for (int q = 0; q < 4; ++q) rec[9 + q] = std::bit_cast<hxint>(v[static_cast<std::size_t>(q)]);
    scrfc4put(rec);
  }
  // A slave node of interface n with its four values.
  static void slave(hxint node, hxint n, std::array<double, 4> v = {}) {
    hxint rec[10] = {node, n, std::bit_cast<hxint>(v[0]), std::bit_cast<hxint>(v[1]),
                     std::bit_cast<hxint>(v[2]), std::bit_cast<hxint>(v[3]), 43};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  }
};

// The identifier card of interface n: its title blank-filled to 70 columns.
std::string contactid(hxint n) {
  std::string t = "Hexmaker Sliding Interface # " + fmti(n, 10);
  t.resize(70, ' ');
  return std::to_string(n) + "," + t;
}


// Each interface with a contact type becomes its sides' sets and its card
// group: segment, node, node-column and part-list sides, single surfaces
// without a master, the offset and thermal forms, the optional cards by
// type and by the option count, degenerate segments left out with a word.
TEST_F(KwdeckTest, ContactCards) {
  const std::string head = "$ SLIDING INTERFACE DEFINITIONS ";
  const std::vector<std::string> zeros2 = {"0.0,0.0,0.0,0.0,0.0,0,0.0,0.0", "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0"};
  struct Case {
    const char* what;
    std::function<void()> setup;
    std::vector<std::string> lines;  // from the heading's last "$" on
    std::vector<std::string> warnings;
  };
  auto with = [&](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"surface to surface",
       [] {
         Contactsetup::iface(1, 3, {{2, 0.2}, {3, 0.1}, {6, 1}, {31, 2.0}, {41, 3.0}});
         Contactsetup::segment(1, 0, {5, 6, 8, 7}, {9, 9, 0.5, 0.25});
         Contactsetup::segment(1, 1, {1, 2, 4, 3}, {9, 9, 0.5, 0.25});
       },
       {"$", "$ Hexmaker Sliding Interface #    1", "$", "*SET_SEGMENT", "1,0.0,0.0,2.0,0.0",
        "5,6,8,7,0.0,0.0,0.5,0.25", "*SET_SEGMENT", "2,3.0,0.0,0.0,0.0", "1,2,4,3,0.5,0.25,0.0,0.0",
        "*CONTACT_SURFACE_TO_SURFACE_ID", contactid(1), "1,2,0,0,,,0,0", "0.2,0.1,0.0,0.0,0.0,1,0.0,0.0",
        "0.0,0.0,0.0,0.0,0.0,0.0,2.0,0.0"},
       {}},
      {"a single surface and a tie-break surface",
       [] {
         Contactsetup::iface(1, 4);
         Contactsetup::segment(1, 0, {5, 6, 8, 7});
         Contactsetup::segment(1, 1, {1, 2, 4, 3});  // no master on a single surface
         Contactsetup::iface(2, 9, {{43, 1e3}, {44, 2e3}, {13, 1}});
         Contactsetup::segment(2, 0, {1, 2, 6, 5}, {10, 20, 0.5, 0.25});
         Contactsetup::segment(2, 1, {3, 4, 8, 7});
       },
       with(with({"$", "$ Hexmaker Sliding Interface #    1", "$", "*SET_SEGMENT", "1,0.0,0.0,0.0,0.0",
                  "5,6,8,7,0.0,0.0,0.0,0.0", "*CONTACT_SINGLE_SURFACE_ID", contactid(1), "1,0,0,0,,,0,0"},
                 zeros2),
            {"$", "$ Hexmaker Sliding Interface #    2", "$", "*SET_SEGMENT", "2,0.0,0.0,0.0,0.0",
             "1,2,6,5,10.0,20.0,0.5,0.25", "*SET_SEGMENT", "3,0.0,0.0,0.0,0.0", "3,4,8,7,0.0,0.0,0.0,0.0",
             "*CONTACT_TIEBREAK_SURFACE_TO_SURFACE_ID", contactid(2), "2,3,0,0,,,0,0", zeros2[0], zeros2[1],
             "1000.0,2000.0,1"}),
       {" warning - Sliding Interface        2 Load Curve        1 not defined"}},
      {"slave nodes, a node column, and nodes to a surface without nodes",
       [] {
         Contactsetup::iface(1, 5, {{7, 1}});
         for (hxint j : {5, 6}) Contactsetup::slave(j, 1);
         Contactsetup::segment(1, 1, {1, 2, 4, 3});
         Contactsetup::iface(2, 8, {{43, 5}, {44, 6}, {45, 7}, {46, 8}});
         Contactsetup::slave(7, 2, {1, 2, 3, 4});
         Contactsetup::segment(2, 1, {1, 2, 4, 3});
         Contactsetup::iface(3, 5);  // nothing on either side: not written
       },
       with(with({"$", "$ Hexmaker Sliding Interface #    1", "$", "*SET_NODE_LIST", "1,0.,0.,0.,0.", "5,6",
                  "*SET_SEGMENT", "1,0.0,0.0,0.0,0.0", "1,2,4,3,0.0,0.0,0.0,0.0",
                  "*CONTACT_NODES_TO_SURFACE_ID", contactid(1), "1,1,4,0,,,1,0"},
                 zeros2),
            {"$", "$ Hexmaker Sliding Interface #    2", "$", "*SET_NODE_COLUMN", "2,0.,0.,0.,0.",
             "7,1.0,2.0,4.0,3.0", "*SET_SEGMENT", "2,0.0,0.0,0.0,0.0", "1,2,4,3,0.0,0.0,0.0,0.0",
             "*CONTACT_TIEBREAK_NODES_TO_SURFACE_ID", contactid(2), "2,2,4,0,,,0,0", zeros2[0], zeros2[1],
             "5.0,6.0,7.0,8.0"}),
       {}},
      {"part lists: one part, and two parts as a part set; their segments ignored",
       [] {
         output::idoffsets.parts = 100;
         Contactsetup::iface(1, 2, {{27, 1}, {37, 5}, {81, 1}});
         Contactsetup::iface(2, 3, {{27, 1}, {81, 1}});
         Contactsetup::partlists({{1, 1, {1}}, {1, 2, {1, 2}}, {2, 1, {2}}});
         Contactsetup::segment(1, 0, {5, 6, 8, 7});
         Contactsetup::segment(2, 1, {1, 2, 4, 3});
       },
       with(with({"$", "$ Hexmaker Sliding Interface #    1", "$", "*SET_PART_LIST", "101,0.,0.,0.,0.", "1,2",
                  "*CONTACT_TIED_SURFACE_TO_SURFACE_ID_OFFSET", contactid(1), "1,101,3,2,,,0,0"},
                 zeros2),
            with({"$", "$ Hexmaker Sliding Interface #    2", "$", "*SET_SEGMENT", "1,0.0,0.0,0.0,0.0",
                  "1,2,4,3,0.0,0.0,0.0,0.0", "*CONTACT_SURFACE_TO_SURFACE_ID", contactid(2), "2,1,3,0,,,0,0"},
                 zeros2)),
       {" warning - slave  side of contact surface      1 is automatic",
        "           and also contains segments that are ignored"}},
      {"degenerate segments, thermal words, the option cards",
       [] {
         Contactsetup::iface(1, 45, {{61, 0.5}, {64, 2.0}, {94, 2}, {18, 3}, {17, 0.01}, {54, 1}});
         Contactsetup::segment(1, 0, {5, 5, 6, 6});  // two distinct nodes: left out
         Contactsetup::segment(1, 0, {5, 5, 6, 7});  // three: written
         Contactsetup::segment(1, 1, {1, 2, 4, 3});
         Contactsetup::iface(2, 41);
         Contactsetup::slave(5, 2);
         Contactsetup::segment(2, 1, {1, 1, 1, 1});
       },
       with(with({"$", "$ Hexmaker Sliding Interface #    1", "$", "*SET_SEGMENT", "1,0.0,0.0,0.0,0.0",
                  "5,5,6,7,0.0,0.0,0.0,0.0", "*SET_SEGMENT", "2,0.0,0.0,0.0,0.0", "1,2,4,3,0.0,0.0,0.0,0.0",
                  "*CONTACT_SURFACE_TO_SURFACE_INTERFERENCE_THERMAL_ID", contactid(1), "1,2,0,0,,,0,0"},
                 zeros2),
            with({"0.5,0.0,2.0,0.0,0.0,0.0", "1,0.0,0,0.0,0.0,0,0,0", "0.01,1,2,0,0,0,0.0,0.0", "$",
                  "$ Hexmaker Sliding Interface #    2", "$", "*SET_NODE_LIST", "1,0.,0.,0.,0.", "5",
                  "*SET_SEGMENT", "3,0.0,0.0,0.0,0.0", "*CONTACT_NODES_TO_SURFACE_INTERFERENCE_ID", contactid(2),
                  "1,3,4,0,,,0,0"},
                 with(zeros2, {"0,0"}))),
       {" warning - degenerate slide surface   1 with nodes", "          5        5        6        6",
        " warning - degenerate slide surface   2 with nodes", "          1        1        1        1",
        " warning -   2 degenerate slide surfaces found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Meshfixture::reset();
    elastic(1, 1.0, 1.0, 0.0);
    elastic(2, 1.0, 1.0, 0.0);
    mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
    c.setup();
    const std::string deck = write();
    const Deck d = hxtest::readdeck(deck);
    EXPECT_TRUE(d.errors.empty()) << d.errors.front();
    std::vector<std::string> got = linesfrom(deck, head);
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(got.begin() + 2, got.end()), c.lines);
    std::vector<std::string> warnings;
    for (const std::string& l : printed)
      if (l.rfind(" creating", 0) != 0) warnings.push_back(l);
    EXPECT_EQ(warnings, c.warnings);
    output::idoffsets = Idoffsets{};
  }
}

// A deck without interfaces has no contact heading; an interface without a
// contact type (no definition given) is passed over, and its segments are
// not counted by the writer as face conditions it leaves out: the run names
// the interface of no definition itself, nodes and faces alike (case
// merge-condition-words).
TEST_F(KwdeckTest, ContactCardsNeedAContactType) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  EXPECT_EQ(write().find("SLIDING INTERFACE"), std::string::npos);
  Meshfixture::reset();
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Contactsetup::iface(1, 0);
  Contactsetup::segment(1, 0, {5, 6, 8, 7});
  const std::string deck = write();
  EXPECT_EQ(deck.find("*CONTACT"), std::string::npos);
  for (const std::string& l : printed) EXPECT_EQ(l.find("face conditions \"si\""), std::string::npos) << l;
}

// A fibre of group g (node indices, at most nine) and a shell node tied to
// the group, as the shell-to-solid command leaves them.
void fibre(hxint g, const std::vector<hxint>& nodes) {
  hxint rec[17] = {};
  static constexpr int slots[9] = {0, 1, 2, 3, 6, 7, 8, 9, 10};
  for (std::size_t q = 0; q < nodes.size(); ++q) rec[slots[q]] = nodes[q];
  rec[4] = -35;
  rec[5] = g;
  scrfc4put(rec);
}
void fibreshell(hxint node, hxint g) {
  const hxint rec[10] = {node, g, 0, 0, 0, 0, 31};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond, 1);
  meshadd(&Meshcounts::nshtosoedge, 1);
}

// Fibres of a group that meet at an end are joined into one chain (not
// when they start the same way from it); each shell node is tied to the
// nearest chain, the first of two as near; a bent chain and a node off its
// chain are reported. Rebar contacts: a node set for each side with nodes,
// a warning for a side without.
TEST_F(KwdeckTest, FibreTiesAndRebarContacts) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(2, 2, 2, {0, 0, 0}, 1.0, 1);  // node 1 + i + 3 (j + 3 k)
  fibre(1, {3, 2, 1});
  fibre(1, {3, 6, 9});        // joined to the first at node 3: 9, 6, 3, 2, 1
  fibreshell(2, 1);
  fibre(2, {10, 11, 12});
  fibre(2, {10, 11, 14});     // starts as the one before: apart
  fibreshell(11, 2);          // on both: the first
  fibreshell(17, 2);          // nearest the second, off it
  Contactsetup::iface(1, 15, {{2, 0.01}, {3, 2e7}, {4, 1e6}, {5, 0.5}, {6, 2}});
  for (hxint j : {1, 2}) Contactsetup::slave(j, 1);
  Contactsetup::iface(2, 15);
  Contactsetup::slave(4, 2);
  hxint rec[10] = {5, 2, 0, 0, 0, 0, 44};  // a master node of interface 2
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond, 1);
  Contactsetup::slave(7, 9);  // no such interface
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(linesfrom(deck, "$ SLIDING INTERFACE DEFINITIONS "),
            (std::vector<std::string>{
                "$ SLIDING INTERFACE DEFINITIONS ", "$", "*SET_NODE_LIST", "1,0.,0.,0.,0.", "1,2", "*CONTACT_1D",
                "         1         0      0.01 20000000. 1000000.0       0.5       2.0", "*SET_NODE_LIST",
                "2,0.,0.,0.,0.", "4", "*SET_NODE_LIST", "3,0.,0.,0.,0.", "5", "*CONTACT_1D",
                "         2         3       0.0       0.0       0.0       0.0       0.0", "*SET_NODE_LIST",
                "4,0.,0.,0.,0.", "9,6,3,2,1", "*CONSTRAINED_SHELL_TO_SOLID", "2,4", "*SET_NODE_LIST", "5,0.,0.,0.,0.",
                "10,11,12", "*CONSTRAINED_SHELL_TO_SOLID", "11,5", "*SET_NODE_LIST", "6,0.,0.,0.,0.", "10,11,14",
                "*CONSTRAINED_SHELL_TO_SOLID", "17,6"}));
  // The record of interface 9 is an error of each rebar contact, and its
  // node is not written.
  EXPECT_EQ(printed, (std::vector<std::string>{" creating LS-DYNA KEYWORD input deck",
                                               " warning - master rebar contact   1 has no nodes",
                                               " warning -      3 1D rebar slideline errors",
                                               " warning - fiber formed in node set    4 not linear",
                                               " warning - fiber formed in node set    6 not linear",
                                               " warning - constrained shell node not on fiber for node set    6",
                                               " warning -        1 sliding interface slave nodes (si s) are left "
                                               "out: the LS-DYNA keyword deck has no card for them"}));
}

// The point masses become *ELEMENT_MASS cards, "pm" masses first, then the
// mass points by number (an empty number passed over); springs, which the
// deck does not write yet, are reported.
TEST_F(KwdeckTest, PointMasses) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  auto mass = [](hxint array, hxint entry, hxint node, double m) {
    wasetlenmin(array, 8 * entry);
    wacommit();
    wasetint(array, 8 * (entry - 1) + 1, node);
    wasetreal(array, 8 * (entry - 1) + 2, m);
  };
  mass(wa::ptmass116, 1, 2, 4.0);
  mass(wa::ptmass117, 2, 3, 5.0);  // mass point 1 not given
  mass(wa::ptmass116, 2, 8, 0.5);
  // A spring that names no node is no element.
  wasetlenmin(wa::springdamp, 14);
  wacommit();
  wasetint(wa::springdamp, 1, 1);
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(linesfrom(deck, "$ DISCRETE LUMPED MASSES"),
            (std::vector<std::string>{"$ DISCRETE LUMPED MASSES", "$", "*ELEMENT_MASS", "1,2,4.0", "2,8,0.5", "3,3,5.0"}));
  EXPECT_EQ(deck.find("*ELEMENT_DISCRETE"), std::string::npos);
}

// Springs and dampers from records: three definitions (a spring, a
// spring-and-damper, an elasto-plastic spring) take the parts after the
// user's material, the second two; the part-phase elements come first (one
// without its second end is not written), then the springs, a spring with
// one end written with its node first, a spring to ground along its one
// freedom x (the entry of the vector (1, 0, 0) of option 1); one vector
// given with options 1 and 2 is two orientation entries; a spring without
// a definition is warned of.
TEST_F(KwdeckTest, SpringsAndDampers) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  struct Word {
    hxint k;
    std::variant<hxint, double> v;
  };
  auto put = [](hxint array, hxint words, hxint r, std::initializer_list<Word> ws) {
    wasetlenmin(array, words * r);
    wacommit();
    for (const Word& w : ws) {
      if (const hxint* i = std::get_if<hxint>(&w.v)) wasetint(array, words * (r - 1) + w.k, *i);
      else wasetreal(array, words * (r - 1) + w.k, std::get<double>(w.v));
    }
  };
  put(wa::springs58, 29, 1, {{1, hxint{1}}, {2, 100.0}, {8, hxint{2}}, {9, hxint{0}}});
  put(wa::springs58, 29, 2, {{1, hxint{7}}, {2, 50.0}, {3, 2.5}, {8, hxint{1}}, {9, hxint{2}}});
  put(wa::springs58, 29, 3, {{1, hxint{3}}, {2, 10.0}, {3, 1.0}, {4, 5.0}});
  put(wa::springs59, 13, 1, {{1, hxint{1}}, {3, hxint{2}}, {5, 1.0}, {8, hxint{1}}, {11, 1.0}});
  put(wa::springs59, 13, 2, {{1, hxint{3}}, {5, 1.0}});
  put(wa::springs59, 13, 3, {{1, hxint{3}}, {3, hxint{4}}, {5, 2.0}});
  put(wa::springdamp, 14, 1, {{1, hxint{1}}, {2, hxint{5}}, {7, hxint{3}}, {8, 1.0}, {9, hxint{2}}, {10, hxint{1}}, {12, 1.0}});
  put(wa::springdamp, 14, 2, {{4, hxint{1}}, {5, hxint{6}}, {6, hxint{1}}, {8, 1.0}});
  put(wa::springdamp, 14, 3, {});  // deleted: its record zeroed
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(linesfrom(deck, "$ DISCRETE SPRINGS AND DAMPERS MATERIALS"),
            (std::vector<std::string>{"$ DISCRETE SPRINGS AND DAMPERS MATERIALS", "$",
                                      "*MAT_SPRING_ELASTIC", "2,100.0",
                                      "*SECTION_DISCRETE", "2,0,0.0,0.0,0.0,0.0", "0.0,0.0",
                                      "*PART", "Material      2 Discrete Elements Part", "2,2,2",
                                      "*MAT_SPRING_ELASTIC", "3,50.0", "*MAT_DAMPER_VISCOUS", "4,2.5",
                                      "*SECTION_DISCRETE", "3,0,0.0,0.0,0.0,0.0", "0.0,0.0",
                                      "*PART", "Material      3 Discrete Elements Part", "3,3,3",
                                      "*SECTION_DISCRETE", "4,0,0.0,0.0,0.0,0.0", "0.0,0.0",
                                      "*PART", "Material      3 Discrete Elements Part", "4,4,4",
                                      "*MAT_SPRING_ELASTOPLASTIC", "5,10.0,1.0,5.0",
                                      "*SECTION_DISCRETE", "5,0,0.0,0.0,0.0,0.0", "0.0,0.0",
                                      "*PART", "Material      5 Discrete Elements Part", "5,5,5",
                                      "$", "$ ORIENTATION VECTORS", "$", "*DEFINE_SD_ORIENTATION",
                                      "1,0,1.0,0.0,0.0", "2,1,1.0,0.0,0.0",
                                      "$", "$ DISCRETE SPRINGS AND DAMPERS", "$", "*ELEMENT_DISCRETE",
                                      "1,2,1,2,1,1.0,0,0.0", "2,3,3,4,0,2.0,0,0.0", "3,4,3,4,0,2.0,0,0.0",
                                      "4,5,5,0,2,1.0,1,0.0", "5,0,6,0,1,1.0,0,0.0"}));
  const std::vector<std::string> warnings{
      " warning - spring      5 has no properties",
      " warning - the LS-DYNA keyword deck writes        4 springs each as one discrete element along the line of its "
      "nodes or its orientation, not one a freedom"};
  EXPECT_EQ(std::vector<std::string>(printed.end() - 2, printed.end()), warnings);
}

// Thermal boundaries from records: a flux face whose corners 2 and 3 are
// one node is written turned (the repeated node third and fourth) with its
// multipliers in record order, the nodal flux with its four multipliers; a
// convection face without curves warns twice.
TEST_F(KwdeckTest, ThermalBoundaryFaces) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  auto face = [](hxint kind, std::array<hxint, 4> c, hxint curve, std::array<hxint, 4> w) {
    hxint rec[17] = {c[0], c[1], c[2], c[3], kind, curve};
    for (int q = 0; q < 4; ++q) rec[6 + q] = w[static_cast<std::size_t>(q)];
    rec[15] = -1;  // no brick owns it: the corners stay in their order
    scrfc4put(rec);
  };
  auto bits = [](double v) { return std::bit_cast<hxint>(v); };
  face(-3, {1, 2, 2, 3}, 0, {bits(1.5), 0, 0, 0});
  face(-23, {5, 6, 8, 7}, 0, {bits(1.0), bits(2.0), bits(3.0), bits(4.0)});
  face(-4, {5, 6, 8, 7}, 0, {bits(10.0), 0, bits(300.0), 0});
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(group(deck, "*BOUNDARY_FLUX_SEGMENT"),
            (std::vector<std::string>{"*BOUNDARY_FLUX_SEGMENT", "3,1,2,2", "0,1.5,1.5,1.5,1.5", "5,6,8,7",
                                      "0,1.0,2.0,3.0,4.0"}));
  EXPECT_EQ(group(deck, "*BOUNDARY_CONVECTION_SEGMENT"),
            (std::vector<std::string>{"*BOUNDARY_CONVECTION_SEGMENT", "5,6,8,7", "0,10.0,0,300.0"}));
  EXPECT_EQ(std::count(printed.begin(), printed.end(), " warning - convection load curve required"), 2);
}

// Beams from records, one of each form: a thickness beam with one
// thickness, a release of end 2 in x and z and an orientation point (its
// node generated after the mesh's nodes); one with none (a plain card under
// its own keyword line); a truss taking its area from its section
// definition (the mean of its two ends); discrete beams: one with its
// material's values, two others sharing the one part made for them; a
// deleted beam takes no number; a beam of a solid material is warned of.
// Then two spot welds, one of a material that is not a spot-weld material,
// their contact between the weld and the welded materials.
TEST_F(KwdeckTest, BeamsAndSpotWelds) {
  auto material = [](hxint m, hxint elclass, hxint model, double form) {
    elastic(m, 1.0, 1.0, 0.0);
    wasetint(wa::matheader, 11 * (m - 1) + 3, elclass);
    wasetint(wa::matheader, 11 * (m - 1) + 7, model);
    wasetreal(wa::matparams, 240 * (m - 1) + 120, form);
  };
  elastic(1, 1.0, 1.0, 0.0);
  material(2, matclass::beam, 1, 3.0);
  material(3, matclass::beam, 1, 6.0);
  wasetreal(wa::matparams, 240 * 2 + 10, 1.0);  // its own discrete-beam volume
  material(4, matclass::beam, 1, 7.0);
  material(5, matclass::beam, 100, 9.0);
  setfeatcount(&Featcounts::bsd, 1);
  wasetlenmin(wa::beamxsect, 110);
  wacommit();
  for (hxint w = 1; w <= 110; ++w) wasetreal(wa::beamxsect, w, unsetreal);
  wasetreal(wa::beamxsect, 32, 4.0);
  wasetreal(wa::beamxsect, 33, 6.0);
  const hxint p = Meshfixture::newpart();
  for (int i = 0; i < 4; ++i) {
    scrndaddraw(i, 0.0, 0.0, 0);
    meshadd(&Meshcounts::nnode, 1);
  }
  scrndflushraw();
  struct Beam {
    hxint a, b, mat;
    std::vector<std::pair<hxint, double>> reals;
    hxint release2 = 0, section = 0;
  };
  const Beam beams[] = {
      {1, 2, 4, {{5, 2.0}, {18, 0.0}, {19, 1.0}, {20, 0.0}}, 1 + 64},
      {2, 3, 4, {}},
      {3, 4, 2, {}, 0, 1},
      {1, 2, 3, {{26, 1.0}}},
      {2, 3, 3, {{26, 2.0}}},
      {1, 1, 0, {}},
      {3, 4, 3, {{26, 2.0}}},
      {1, 4, 1, {}},
  };
  for (const Beam& b : beams) {
    hxint rec[30] = {b.a, b.b, 0, b.mat};
    for (int w = 4; w < 30; ++w) rec[w] = w >= 8 && w < 10 ? 0 : bitsof(unsetreal);
    for (int w = 10; w < 17; ++w) rec[w] = 0;
    rec[9] = b.release2;
    rec[21] = b.section;
    for (const auto& [w, v] : b.reals) rec[w - 1] = bitsof(v);
    scrbm2put(rec, rec + 27);
    meshadd(&Meshcounts::nbeam2, 1);
    meshadd(&Meshcounts::nbeam2rec, 1);
  }
  partlastnums(p);
  wasetlenmin(wa::spotweld, 8);
  wacommit();
  const double welds[8] = {1, 5, 1, 2, 2, 1, 1, 0};
  for (int w = 0; w < 8; ++w) wasetreal(wa::spotweld, w + 1, welds[w]);
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  // The spot-weld material has its two cards, so its part names a material
  // of the deck.
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  hxtest::expectcards(d, "*MAT_SPOTWELD", 5, {{5, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}});
  EXPECT_EQ(d.nodes.at(5).y, 1.0) << "the orientation node of beam 1";
  EXPECT_EQ(group(deck, "*NODE").back(), "5,0.0,1.,0.0,7,7") << "a node at the orientation point, all six freedoms fixed";
  EXPECT_EQ(linesfrom(deck, "$ ELEMENT CARDS FOR BEAM ELEMENTS"),
            (std::vector<std::string>{"$ ELEMENT CARDS FOR BEAM ELEMENTS", "$",
                                      "*ELEMENT_BEAM_THICKNESS", "1,4,1,2,5,0,0,6,0", "2.0,0.0,0.0,0.0",
                                      "*ELEMENT_BEAM", "2,4,2,3,0,0,0,0,0",
                                      "*ELEMENT_BEAM_THICKNESS", "3,2,3,4,0,0,0,0,0", "5.0",
                                      "*ELEMENT_BEAM", "4,3,1,2,0,0,0,0,0",
                                      "*PART", " Part with beam section properties        6", "6,6,3,0,0,0",
                                      "*SECTION_BEAM", "6,6,0.0,0.0,0.0", "2.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0",
                                      "*ELEMENT_BEAM", "5,6,2,3,0,0,0,0,0", "6,6,3,4,0,0,0,0,0", "7,1,1,4,0,0,0,0,0",
                                      "*ELEMENT_BEAM", "8,5,1", "9,1,2",
                                      "*CONTACT_SPOTWELD", "1,2,2,2", " ", " ",
                                      "*SET_PART_LIST", "1,0.,0.,0.,0.", "5,1",
                                      "*SET_PART_LIST", "2,0.,0.,0.,0.", "1,2"}));
  EXPECT_EQ(std::count(printed.begin(), printed.end(), " warning - beam element        7 has incorrect material"), 1);
  EXPECT_EQ(printed.back(), " warning - illegal spot weld material number        1");
}

// Integration rules from their chains: a section definition of a standard
// shape (rectangular tubing) is written from its dimensions, with the
// t-reference given and the s-reference 1.0; without beam rules the
// numbers below it are placeholders, with rules up to 5 a number that
// names none is left out and a rule defined twice is written as its later
// definition. Shell rule 1, not given, has no points and equal spacing; a
// point of no part has two fields; rule 3 of equal spacing keeps no points
// in its chain, and the entry after it is read from behind its link.
TEST_F(KwdeckTest, IntegrationRules) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  setfeatcount(&Featcounts::bsd, 3);
  wasetlenmin(wa::beamxsect, 330);
  wacommit();
  for (hxint w = 1; w <= 330; ++w) wasetreal(wa::beamxsect, w, unsetreal);
  const std::pair<hxint, double> dims[] = {{57, 28.0}, {32, 2.0}, {33, 4.0}, {80, 1.0}, {81, 1.0},
                                           {75, 0.5},  {53, 0.2}, {55, 0.4}};
  for (const auto& [w, v] : dims) wasetreal(wa::beamxsect, 220 + w, v);
  auto chain = [](hxint array, const std::vector<double>& words) {
    wasetlenmin(array, static_cast<hxint>(words.size()));
    wacommit();
    for (std::size_t w = 0; w < words.size(); ++w) wasetreal(array, static_cast<hxint>(w + 1), words[w]);
  };
  chain(wa::shellintrule, {5, 3, 5, 1.0, 15, 2, 2, 0.0, -0.5, 1.0, 0, 0.5, 1.0, 3, -1});
  auto rules = [](const std::string& deck) {
    std::vector<std::string> out = linesfrom(deck, "$ BEAM USER DEFINED INTEGRATION RULES ");
    out.resize(static_cast<std::size_t>(std::find(out.begin(), out.end(), "$ NODES") - out.begin() - 1));
    return out;
  };
  const std::vector<std::string> standard{"*INTEGRATION_BEAM", "3,0,3.0,5", "1.0,0.0,0.5,0.0,1.0,0.3"};
  const std::vector<std::string> shells{"$",
                                        "$ SHELL USER DEFINED INTEGRATION RULES ",
                                        "$",
                                        "*INTEGRATION_SHELL",
                                        "1,0,1",
                                        "*INTEGRATION_SHELL",
                                        "2,2,0",
                                        "-0.5,1.0",
                                        "0.5,1.0,3",
                                        "*INTEGRATION_SHELL",
                                        "3,5,1"};
  std::vector<std::string> want{"$ BEAM USER DEFINED INTEGRATION RULES ", "$", "*INTEGRATION_BEAM", "1,0,1.00,0",
                                "*INTEGRATION_BEAM", "2,0,1.00,0"};
  want.insert(want.end(), standard.begin(), standard.end());
  want.insert(want.end(), shells.begin(), shells.end());
  EXPECT_EQ(rules(write()), want);
  chain(wa::beamintrule, {8, unsetreal, 1, 1.0, 0.1, 0.2, 1.0, 18, 5, 2, 0.5, 0.0, 0.0, 0.5, 0.5, 0.5, 0.5, -1});
  want = {"$ BEAM USER DEFINED INTEGRATION RULES ", "$"};
  want.insert(want.end(), standard.begin(), standard.end());
  for (const char* l : {"*INTEGRATION_BEAM", "5,2,0.5,0", "0.0,0.0,0.5", "0.5,0.5,0.5"}) want.push_back(l);
  want.insert(want.end(), shells.begin(), shells.end());
  const std::string deck = write();
  EXPECT_EQ(rules(deck), want);
  EXPECT_TRUE(hxtest::readdeck(deck).errors.empty());
}

// Constraints from the joint table: a shared constraint over nodes 1, 2, 2
// and 3 with all translations fixed is a node set of three members and its
// *CONSTRAINED_NODE_SET (its rotational code warned of and dropped); one
// without a translational code and one of a single node are warned of and
// left out; a spot-weld joint of one node names it and 0; a planar and a
// translational joint take their keyword in its 13 columns and their
// nodes and penalty in columns of ten. Rigid body merges each under their
// keyword; shell-to-solid groups of part sets are named in a warning; the
// extra nodes of a rigid material are a node set, each node once, those
// of other materials warned of.
TEST_F(KwdeckTest, ConstraintCards) {
  // Materials 3 to 5 are defined for the rigid body merges alone: a merge
  // of a material the model does not define is left out.
  for (hxint m = 1; m <= 5; ++m) elastic(m, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  std::vector<hxint> joints;
  auto joint = [&](hxint kind, std::vector<hxint> nodes, hxint rot, hxint trans) {
    std::vector<hxint> j(20, 0);
    j[0] = kind;
    std::copy(nodes.begin(), nodes.end(), j.begin() + 1);
    j[17] = rot;
    j[18] = trans;
    joints.insert(joints.end(), j.begin(), j.end());
  };
  joint(10, {1, 2, 2, 3}, 1, 7);
  joint(10, {4, 5}, 0, 0);
  joint(10, {6, 6}, 0, 4);
  joint(11, {5}, 0, 0);
  joint(4, {1, 2}, 0, 0);
  joint(6, {1, 2, 3, 4, 5, 6}, 0, 0);
  const std::vector<std::int64_t> penalties{0, 0, 0, 0, std::bit_cast<std::int64_t>(0.5),
                                            std::bit_cast<std::int64_t>(2.0)};
  viewedit = [&](Mergedmesh& view) {
    view.joints = joints;
    view.jointpenalties = penalties;
  };
  wasetlenmin(wa::rigidmerge, 4);
  wasetlenmin(wa::slavemaster, 9);
  wacommit();
  const hxint pairs[4] = {2, 3, 4, 5}, groups[9] = {1, 1, 2, 3, 2, 1, 4, 5, 6};
  for (int w = 0; w < 4; ++w) wasetint(wa::rigidmerge, w + 1, pairs[w]);
  for (int w = 0; w < 9; ++w) wasetint(wa::slavemaster, w + 1, groups[w]);
  // Extra nodes: two records of node 2 on rigid material 2, node 1 on it,
  // node 3 on a material that is not rigid, node 4 on none.
  wasetint(wa::matheader, 11 + 7, 20);
  for (const auto& [node, mat] : std::vector<std::pair<hxint, hxint>>{{2, 2}, {1, 2}, {2, 2}, {3, 1}, {4, 9}}) {
    hxint rec[10] = {node, mat, 0, 0, 0, 0, 6};
    scrncput(rec);
  }
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  // The rigid material's own cards name it: every part's cards are there.
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  ASSERT_EQ(d.matblocks.count(2), 1u);
  EXPECT_EQ(d.matblocks.at(2).key, "RIGID");
  const std::vector<std::string> warnings{
      " warning - rotational constraints in joint set   1 ignored",
      " warning - illegal unconstrained joint set   2 ignored",
      " warning - too few nodes in joint constraint set   3 ignored"};
  for (const std::string& w : warnings) EXPECT_EQ(std::count(printed.begin(), printed.end(), w), 1) << w;
  const std::vector<std::string> extra{" warning - extra node        3 does not have a rigid material",
                                       "           node not included in CONSTRAINED EXTRA NODES list",
                                       " warning - extra node        4 has an invalid material",
                                       "           node not included in CONSTRAINED EXTRA NODES list"};
  EXPECT_NE(std::search(printed.begin(), printed.end(), extra.begin(), extra.end()), printed.end());
  EXPECT_EQ(linesfrom(deck, "*CONSTRAINED_EXTRA_NODES_SET").front(), "*CONSTRAINED_EXTRA_NODES_SET");
  EXPECT_EQ(group(deck, "*CONSTRAINED_EXTRA_NODES_SET"), (std::vector<std::string>{"*CONSTRAINED_EXTRA_NODES_SET", "2,2"}));
  EXPECT_EQ(printed.back(), " warning - the shell-to-solid constraints between part sets (groups 1, 2) are not "
                            "written: *CONSTRAINED_SHELL_TO_SOLID ties a shell node to a node set");
  std::vector<std::string> lines = linesfrom(deck, "$ NODAL CONSTRAINTS ");
  lines.resize(8);
  EXPECT_EQ(lines, (std::vector<std::string>{"$ NODAL CONSTRAINTS ", "$", "*SET_NODE_LIST", "1,0.,0.,0.,0.",
                                             "1,2,3", "*CONSTRAINED_NODE_SET", "1,7", "*CONSTRAINED_SPOTWELD"}));
  EXPECT_EQ(group(deck, "*CONSTRAINED_SPOTWELD"), (std::vector<std::string>{"*CONSTRAINED_SPOTWELD", "5,0"}));
  EXPECT_EQ(group(deck, "*CONSTRAINED_JOINT_PLANAR       "),
            (std::vector<std::string>{"*CONSTRAINED_JOINT_PLANAR       ",
                                      "         1         2" + std::string(40, ' ') + "       0.5"}));
  EXPECT_EQ(group(deck, "*CONSTRAINED_JOINT_TRANSLATIONAL"),
            (std::vector<std::string>{"*CONSTRAINED_JOINT_TRANSLATIONAL",
                                      "         1         2         3         4         5         6       2.0"}));
  EXPECT_EQ(group(deck, "*CONSTRAINED_RIGID_BODIES"),
            (std::vector<std::string>{"*CONSTRAINED_RIGID_BODIES", "2,3", "*CONSTRAINED_RIGID_BODIES", "4,5"}));
}

// Boxes from the volume definitions: a sphere is no box and leaves a gap
// in the numbers; a box, an adaptive and a coarsening box under the
// heading; a moving SPH box with its vector before it, one at rest with
// none; SPH boxes without a load curve are warned of and written with 0.
TEST_F(KwdeckTest, BoxCards) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  const std::vector<hxint> kinds{1, 6, 7, 8, 11, 11};
  std::vector<std::int64_t> volumes(6 * 18, 0);
  auto set = [&](hxint n, std::vector<double> v) {
    for (std::size_t q = 0; q < v.size(); ++q) volumes[18 * (n - 1) + q] = std::bit_cast<std::int64_t>(v[q]);
  };
  set(2, {0, 1, 2, 10, 11, 12});
  set(3, {0, 0, 0, 1, 1, 1, 4, 2});
  set(4, {0, 0, 0, 1, 1, 1, 1});
  set(5, {0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 2});
  set(6, {0, 0, 0, 2, 2, 2});
  viewedit = [&](Mergedmesh& view) {
    view.volumekinds = kinds;
    view.volumes = volumes;
  };
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  std::vector<std::string> lines = linesfrom(deck, "$ DEFINED BOXES ");
  lines.resize(static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "$ ELEMENT CARDS FOR SOLID ELEMENTS ") - lines.begin() - 1));
  EXPECT_EQ(lines, (std::vector<std::string>{"$ DEFINED BOXES ", "$",
                                             "*DEFINE_BOX", "2,0.0,10.0,1.0,11.0,2.0,12.0",
                                             "*DEFINE_BOX_ADAPTIVE", "3,0.0,1.0,0.0,1.0,0.0,1.0", "4,2",
                                             "*DEFINE_BOX_COARSEN", "4,0.0,1.0,0.0,1.0,0.0,1.0,1",
                                             "*DEFINE_VECTOR", "1,0.,0.,0.,1.0,0.0,0.0",
                                             "*DEFINE_BOX_SPH", "5,0.0,1.0,0.0,1.0,0.0,1.0,1", "0,2",
                                             "*DEFINE_BOX_SPH", "6,0.0,2.0,0.0,2.0,0.0,2.0,0", "0,0"}));
  EXPECT_EQ(std::count(printed.begin(), printed.end(), " warning   SPH BOX load curve          0 not defined"), 1);
  EXPECT_EQ(std::count(printed.begin(), printed.end(),
                       " warning - there were      2 SPH boxes of a load curve not defined, 1 not printed"),
            1);
}

// The springback output and the tie-breaks: the part set of the springback
// materials, the keyword of type 3 without thickness, card 1 with the
// history variables and file type left blank, a node with x fixed and the
// y and z rotations fixed; a tie-break between two written node sets names
// their identifiers, one naming an empty (unwritten) set is warned of.
TEST_F(KwdeckTest, SpringbackAndTiebreaks) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Dynactl& c = dynactlset();
  c.spbktype = 3;
  c.spbkthick = 0;
  c.spbkftype = -1;
  c.spbknode[1] = 2;
  c.spbkcode[1] = 1 + 4096 + 32768;
  hxint a = 0, b = 0, gone = 0, st = 0;
  nsetfind("top", a, st);
  nsetadd(a, 1);
  nsetadd(a, 2);
  nsetfind("bot", b, st);
  nsetadd(b, 5);
  nsetfind("gone", gone, st);
  const std::vector<hxint> parts{1};
  const std::vector<std::int64_t> ties{a, b, std::bit_cast<std::int64_t>(0.1), a, gone,
                                       std::bit_cast<std::int64_t>(0.2)};
  viewedit = [&](Mergedmesh& view) {
    view.springbackparts = parts;
    view.tiebreaks = ties;
  };
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(group(deck, "*INTERFACE_SPRINGBACK_SEAMLESS_NOTHICKNESS"),
            (std::vector<std::string>{"*INTERFACE_SPRINGBACK_SEAMLESS_NOTHICKNESS", "         1                    ",
                                      "         2       1.0       5.0"}));
  EXPECT_EQ(group(deck, "*CONSTRAINED_TIE-BREAK"), (std::vector<std::string>{"*CONSTRAINED_TIE-BREAK", "1,2,0.1"}));
  EXPECT_EQ(printed.back(), " warning -        1 tie-breaks name a node set that is not written: they are left out");
}

// Constraint equations: one over the node set "top" (nodes 1 and 2) and
// an empty one is left out with a warning; one over a node list of nodes 4
// and 8 with weight 0.5 follows. The orientation node of a beam after them
// comes under a *NODE line of its own.
TEST_F(KwdeckTest, InterpolationConstraints) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  hxint top = 0, empty = 0, st = 0;
  nsetfind("top", top, st);
  nsetadd(top, 1);
  nsetadd(top, 2);
  nsetfind("empty", empty, st);
  auto name = [](const char* text) {
    hxint words[2] = {};
    packtext(text, static_cast<hxint>(std::strlen(text)), words, 2);
    return std::array<std::int64_t, 2>{words[0], words[1]};
  };
  const auto t = name("top"), e = name("empty");
  const std::int64_t half = std::bit_cast<std::int64_t>(0.5), zero = 0;
  const std::vector<std::int64_t> mpces{
      13, 2, 5, 3, 1, 1, t[0], t[1], 1, e[0], e[1], 2, zero,  // set entries, one set empty
      10, 1, 6, 3, 2, 1, t[0], t[1], 3, zero,                  // one set, freedom 3
      12, 1, 7, 5, 3, 2, 2, 4, 8, 3, half, zero};              // a node list
  viewedit = [&](Mergedmesh& view) { view.mpces = mpces; };
  // A beam part: nodes 9 and 10, one beam oriented by a point.
  const hxint p = Meshfixture::newpart();
  for (int i = 0; i < 2; ++i) {
    scrndaddraw(5.0 + i, 0.0, 0.0, 0);
    meshadd(&Meshcounts::nnode, 1);
  }
  scrndflushraw();
  hxint rec[30] = {9, 10, 0, 1};
  for (int w = 4; w < 30; ++w) rec[w] = w == 8 || w == 9 ? 0 : bitsof(unsetreal);
  for (int w = 17; w < 20; ++w) rec[w] = bitsof(1.0);
  scrbm2put(rec, rec + 27);
  meshadd(&Meshcounts::nbeam2, 1);
  meshadd(&Meshcounts::nbeam2rec, 1);
  partlastnums(p);
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(group(deck, "*CONSTRAINED_INTERPOLATION"),
            (std::vector<std::string>{"*CONSTRAINED_INTERPOLATION", "6,3,2", "1,3", "2,3",
                                      "*CONSTRAINED_INTERPOLATION", "7,5,3", "4,3,0.5", "8,3,0.5"}));
  EXPECT_NE(std::find(printed.begin(), printed.end(), "warning - node set empty    in mpce        5 is empty, MPCE ignored"),
            printed.end());
  const std::vector<std::string> nodes = group(deck, "*NODE");
  ASSERT_EQ(nodes.size(), 13u);
  EXPECT_EQ(std::count(nodes.begin(), nodes.end(), "*NODE"), 2) << "the keyword again before the orientation node";
  EXPECT_EQ(nodes.back(), "11,1.,1.,1.,7,7");
}

// Rigid bodies on node sets: the first takes nodes 1, 2 and 3 and has only
// its material (the plain card); the second, on nodes 2 and 3, has none
// left and writes nothing; the third has a mass, its output system (a
// defined local system, written before it) and an inertia system that is
// not defined. Of two multiple point constraints, one without a
// translational freedom takes a set identifier and writes nothing.
TEST_F(KwdeckTest, NodalRigidBodies) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  auto set = [](const char* name, std::vector<hxint> nodes) {
    hxint n = 0, st = 0;
    nsetfind(name, n, st);
    for (hxint i : nodes) nsetadd(n, i);
    return n;
  };
  const hxint a = set("rb1", {1, 2, 3}), b = set("rb2", {2, 3}), c = set("rb3", {4, 5});
  auto bits = [](double v) { return std::bit_cast<std::int64_t>(v); };
  std::vector<std::int64_t> list;
  auto body = [&](hxint nset, std::vector<std::pair<int, double>> values) {
    double v[26] = {};
    for (const auto& [q, x] : values) v[q] = x;
    std::vector<std::int64_t> r(30, 0);
    r[0] = 31;
    r[1] = nset;
    r[10] = r[20] = -1;
    for (int q = 0; q < 8; ++q) r[2 + q] = bits(v[q]);
    for (int q = 0; q < 9; ++q) {
      r[11 + q] = bits(v[8 + q]);
      r[21 + q] = bits(v[17 + q]);
    }
    list.insert(list.end(), r.begin(), r.end());
  };
  body(a, {{18, 3.0}});
  body(b, {{18, 4.0}, {4, 1.0}});
  body(c, {{0, 1.0}, {4, 2.0}, {5, 2.0}, {18, 5.0}});
  // Multiple point constraints on sets rb1 (x and z) and rb2 (rotations
  // only: its set number is taken, nothing written).
  for (const auto& [nset, x, z] : std::vector<std::tuple<hxint, hxint, hxint>>{{b, 0, 0}, {a, 1, 1}}) {
    std::vector<std::int64_t> r(10, 0);
    r[0] = 30;
    r[1] = nset;
    r[2] = x;
    r[4] = z;
    list.insert(list.end(), r.begin(), r.end());
  }
  std::vector<std::int64_t> systems(26, 0);
  const double sys[13] = {1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
  for (int q = 0; q < 13; ++q) systems[static_cast<std::size_t>(q)] = bits(sys[q]);
  viewedit = [&](Mergedmesh& view) {
    view.constraints = list;
    view.nsystems = 2;
    view.systems = systems;
  };
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(group(deck, "*CONSTRAINED_NODE_SET"), (std::vector<std::string>{"*CONSTRAINED_NODE_SET", "2,6"}));
  std::vector<std::string> lines = linesfrom(deck, "$ NODAL RIGID BODIES");
  lines.resize(18);
  EXPECT_EQ(lines, (std::vector<std::string>{"$ NODAL RIGID BODIES", "$",
                                             "*SET_NODE_LIST", "3,0.,0.,0.,0.", "1,2,3",
                                             "*CONSTRAINED_NODAL_RIGID_BODY", "3,0,3",
                                             "*SET_NODE_LIST", "4,0.,0.,0.,0.", "4,5",
                                             "*DEFINE_COORDINATE_SYSTEM", "1,1.0,2.0,3.0,2.0,2.0,3.0", "1.0,3.0,3.0",
                                             "*CONSTRAINED_NODAL_RIGID_BODY_INERTIA", "5,1,4", "0.0,0.0,0.0,2.0,0",
                                             "0.0,0.0,0.0,0.0,0.0,0.0", "0.0,0.0,0.0,0.0,0.0,0.0"}));
}

// The density-depth load: the part set of its material, a generated load
// curve of its two density and depth pairs after the user's curves, and
// the load card naming both with the gravity and the direction.
TEST_F(KwdeckTest, DensityDepthLoad) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  dynactlset().gvstnpair = 1;
  const std::vector<hxint> mats{1};
  const std::vector<std::int64_t> pairs{std::bit_cast<std::int64_t>(7800.0), 0, std::bit_cast<std::int64_t>(7800.0),
                                        std::bit_cast<std::int64_t>(10.0)};
  viewedit = [&](Mergedmesh& view) {
    view.densitymats = mats;
    view.densitypairs = pairs;
    view.densitygravity = 9.81;
    view.densitydirection = 3;
  };
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(linesfrom(deck, "$ GRAVITY STRESS INITIALIZATION"),
            (std::vector<std::string>{"$ GRAVITY STRESS INITIALIZATION", "$", "*SET_PART_LIST", "1", "1",
                                      "*DEFINE_CURVE", "1", "7800.0,0.0", "7800.0,10.0", "*LOAD_DENSITY_DEPTH",
                                      "1,9.81,3,1"}));
}

// A spot weld without welded materials: its beam and the set of its weld
// material (numbered with the part-set offset) are written, the empty side
// is warned of and no contact names a set that is not there.
TEST_F(KwdeckTest, SpotWeldWithoutWeldedMaterials) {
  elastic(1, 1.0, 1.0, 0.0);
  elastic(2, 1.0, 1.0, 0.0);
  wasetint(wa::matheader, 11 + 7, 100);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  setidoffset(&Idoffsets::parts, 100);
  wasetlenmin(wa::spotweld, 4);
  wacommit();
  const double weld[4] = {3, 2, 0, 0};
  for (int w = 0; w < 4; ++w) wasetreal(wa::spotweld, w + 1, weld[w]);
  const std::string deck = write();
  clearidoffsets();
  EXPECT_EQ(deck.find("*CONTACT_SPOTWELD"), std::string::npos);
  EXPECT_EQ(group(deck, "*SET_PART_LIST"), (std::vector<std::string>{"*SET_PART_LIST", "101,0.,0.,0.,0.", "2"}));
  EXPECT_EQ(group(deck, "*ELEMENT_BEAM"), (std::vector<std::string>{"*ELEMENT_BEAM", "1,2,3"}));
  EXPECT_EQ(printed.back(), " warning - no materials in slave side of spotweld");
}

// A cohesive-zone condition on shell ordinal o: every edge (n1 = 0), or the
// edge between node indices n1 and n2.
void chzmark(hxint o, hxint mat, hxint n1 = 0, hxint n2 = 0) {
  hxint rec[10] = {0, o, mat, n1 == 0 ? 1 : 0, n1, n2, nckind::onshell, 0, 0, 0};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond, 1);
}

struct Chzcase {
  const char* what;
  std::vector<Shellspec> shells;
  std::vector<std::array<hxint, 3>> marks;  // ordinal, n1, n2 (0: every edge)
  std::vector<std::array<hxint, 4>> corners;  // by face, node indices (-1: a triangle)
  std::vector<hxint> flags;
  hxint pairs;
};

// The marked faces of the cohesive zones on the unit square's 2 x 2 grid
// (node index 1 + i + 3 j): their corners, triangle forms and marked edges,
// the faces listed at each corner a marked edge touches, and the shared
// marked edges.
TEST(Cohesive, MarkedFacesAndPairs) {
  const std::vector<Chzcase> cases{
      {"one quadrilateral", {{{1, 2, 5, 4}}}, {{1, 0, 0}}, {{1, 2, 5, 4}}, {15}, 0},
      {"two sharing an edge", {{{1, 2, 5, 4}}, {{2, 3, 6, 5}}}, {{1, 0, 0}, {2, 0, 0}},
       {{1, 2, 5, 4}, {2, 3, 6, 5}}, {15, 15}, 1},
      {"the second marked on another edge", {{{1, 2, 5, 4}}, {{2, 3, 6, 5}}}, {{1, 0, 0}, {2, 3, 6}},
       {{1, 2, 5, 4}, {2, 3, 6, 5}}, {15, 2}, 0},
      {"corners 3 and 4 collapsed", {{{1, 2, 5, 5}}}, {{1, 0, 0}}, {{1, 2, 5, -1}}, {7}, 0},
      {"corners 1 and 2 collapsed", {{{2, 2, 5, 4}}}, {{1, 0, 0}}, {{2, 5, 4, -1}}, {7}, 0},
      {"an edge of one node", {{{1, 2, 5, 4}}}, {{1, 2, 2}}, {{1, 2, 5, 4}}, {0}, 0},
      {"a triangle beside a quadrilateral", {{{1, 2, 5, 4}}, {{2, 3, 5, 0}}}, {{1, 0, 0}, {2, 0, 0}},
       {{1, 2, 5, 4}, {2, 3, 5, -1}}, {15, 7}, 1},
      {"a mark on no shell", {{{1, 2, 5, 4}}}, {{1, 2, 5}, {7, 0, 0}}, {{1, 2, 5, 4}}, {2}, 0},
  };
  for (const Chzcase& c : cases) {
    SCOPED_TRACE(c.what);
    hxtest::Meshfixture fixture;
    shellpart(c.shells);
    for (const auto& [o, n1, n2] : c.marks) chzmark(o, 2, n1, n2);
    hxtest::Meshfixture::load();
    const Mergedmesh view = mrgview();
    const Chzzone z = chzprepass(view);
    EXPECT_EQ(z.conditions, static_cast<hxint>(c.marks.size()));
    ASSERT_EQ(z.faces.size(), c.corners.size());
    // The nodes a marked edge touches, in any face.
    std::vector<hxint> touched;
    for (const Chzface& f : z.faces)
      for (int q = 0; q < f.corners(); ++q)
        if (((f.flags >> q) & 1) != 0 || ((f.flags >> ((q + f.corners() - 1) % f.corners())) & 1) != 0)
          touched.push_back(f.corner[q]);
    for (std::size_t j = 0; j < z.faces.size(); ++j) {
      const Chzface& f = z.faces[j];
      for (int q = 0; q < 4; ++q) {
        const hxint i = c.corners[j][static_cast<std::size_t>(q)];
        EXPECT_EQ(f.corner[q], i < 0 ? -1 : view.nodes.merged(i)) << "face " << j << " corner " << q;
      }
      EXPECT_EQ(f.flags, c.flags[j]) << "face " << j;
      for (int k = 0; k < f.corners(); ++k)
        EXPECT_EQ(f.value[k], (f.flags >> k) & 1 ? 2 : 0) << "face " << j << " edge " << k;
      // Listed at a corner exactly when a marked edge of any face touches
      // its node.
      for (int q = 0; q < f.corners(); ++q) {
        const hxint n = f.corner[q];
        const bool at = std::find(touched.begin(), touched.end(), n) != touched.end();
        if (!at && n + 1 >= static_cast<hxint>(z.start.size())) continue;
        const auto from = z.items.begin() + z.start[static_cast<std::size_t>(n)] - 1;
        const auto to = z.items.begin() + z.start[static_cast<std::size_t>(n + 1)] - 1;
        EXPECT_EQ(std::count(from, to, static_cast<hxint>(j)), at ? 1 : 0) << "face " << j << " corner " << q;
      }
    }
    EXPECT_EQ(z.paircount, c.pairs);
  }
}

// The edge bits in either order, and a segment on a marked face taking the
// deck nodes of the face's corners: all four, or a collapsed segment's
// repeated node the copy of the corner that stays; corners without a deck
// node keep the segment's node.
TEST(Cohesive, EdgeBitsAndSegmentCopies) {
  Chzface f;
  f.ordinal = 3;
  const hxint corners[4] = {11, 12, 13, 14}, deck[4] = {21, 22, 0, 24};
  std::copy(corners, corners + 4, f.corner);
  std::copy(deck, deck + 4, f.decknode);
  const std::vector<std::tuple<hxint, hxint, hxint>> bits{{11, 12, 1}, {13, 12, 2}, {13, 14, 4}, {11, 14, 8}, {11, 13, 0}};
  for (const auto& [p, q, bit] : bits) EXPECT_EQ(chzedgebit(f, p, q), bit) << p << " " << q;
  Chzzone z;
  z.faces = {f};
  const std::vector<std::pair<std::array<hxint, 4>, std::array<hxint, 4>>> segs{
      {{1, 2, 3, 4}, {21, 22, 3, 24}},
      {{1, 1, 3, 4}, {21, 21, 22, 4}},
      {{1, 2, 2, 4}, {21, 22, 22, 4}},
      {{1, 2, 3, 3}, {21, 22, 3, 3}},
      {{1, 2, 3, 1}, {21, 22, 3, 21}},
  };
  for (const auto& [in, out] : segs) {
    std::array<hxint, 4> s = in;
    chzsegcopy(z, 3, s.data());
    EXPECT_EQ(s, out);
    s = in;
    chzsegcopy(z, 4, s.data());
    EXPECT_EQ(s, in) << "no face of that ordinal";
  }
}

// The copies of a node on a symmetry plane keep its codes, the coordinates
// within the zero tolerance written as 0; an interface save segment on a
// marked face names the face's copies; the copies and the cohesive
// elements are read back as nodes and shells of the deck, the copies
// numbered after the node offset and the orientation nodes.
TEST_F(KwdeckTest, CohesiveZoneCopiesAndElements) {
  elastic(1, 1.0, 1.0, 0.0);
  elastic(2, 1.0, 1.0, 0.0);
  shellpart({{{1, 2, 5, 4}}, {{4, 5, 8, 7}}});
  chzmark(1, 2);
  chzmark(2, 2);
  analysis::planetable = Planetable{};
  hxtest::planerec("symm", {0, 0, 0}, {1, 0, 0}, 1);
  Loadsetup::face(-16, {4, 5, 8, 7}, 0, 0.0, {0, 0, 0, 0});
  {
    hxint rec[17];
    scrfc4getn(3, rec);
    rec[Fc4w::brick] = -2;
    scrfc4upd(3, rec);
  }
  setidoffset(&Idoffsets::nodes, 100);
  symmsetup();
  const std::string deck = write();
  parmset(parm::outcode, Outcode::none);
  analysis::planetable = Planetable{};
  clearidoffsets();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const std::vector<std::string> nodes = group(deck, "*NODE");
  ASSERT_EQ(nodes.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(nodes.end() - 2, nodes.end()),
            (std::vector<std::string>{"110,0.0, 0.5,0.0,1,5", "111, 0.5, 0.5,0.0,0,0"}));
  EXPECT_EQ(nodes[4], "104,0.0, 0.5,0.0,1,5");
  std::vector<std::string> lines = linesfrom(deck, "*ELEMENT_SHELL");
  lines.resize(13);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"*ELEMENT_SHELL", "1,1,101,102,105,104", "2,1,110,111,108,107",
                                      "*ELEMENT_SHELL", "3,2,105,111,110,104", "$", "$ INTERFACE SAVE SEGMENTS ",
                                      "$", "*SET_SEGMENT", "1,0.0,0.0,0.0,0.0", "110,111,108,107,0.0,0.0,0.0,0.0",
                                      "*INTERFACE_COMPONENT_SEGMENT", "1"}));
}

// The failure nodes: a parent listed first with two duplicates, a group of
// duplicates only, a parent without duplicates and a parent with 26. The
// duplicates' node lines at their parents, after the mesh's nodes; those of
// a parent on the oblique symmetry plane in the plane's node set; the
// parent's initial velocity; the tied sets of 2 to 26 nodes, the smallest
// first, at their groups' plastic strains. The solid and a face on the
// nodes of a shell at the failure nodes name their own duplicates.
TEST_F(KwdeckTest, FailureNodes) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  analysis::planetable = Planetable{};
  hxtest::planerec("symm", {1, 0, 0}, {1, 1, 0});
  hxint rec[10] = {2, 0, std::bit_cast<hxint>(1.0), std::bit_cast<hxint>(2.0), std::bit_cast<hxint>(3.0), 0, 27};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond, 1);
  std::vector<hxint> list{2, 9, 10, 11, 5};
  for (hxint d = 12; d <= 37; ++d) list.push_back(d);
  const std::vector<hxint> groups{2, 3, 1, 1, 4, 1, 4, 2, 5, 1, 5, 2, 8, 26, 6, 1};
  const std::vector<std::int64_t> strains{bitsof(0.1), bitsof(0.2), bitsof(0.3), bitsof(0.4)};
  Loadsetup::face(-16, {2, 4, 8, 6}, 0, 0.0, {0, 0, 0, 0});
  const std::vector<hxint> shells{7}, shellnodes{6, 2, 4, 8}, shellsubs{0, 9, 11, 12}, solids{1},
      solidnodes{1, 2, 3, 4, 5, 6, 7, 8}, solidsubs{0, 10, 0, 11, 0, 0, 0, 12};
  viewedit = [&](Mergedmesh& view) {
    view.fail.shells = shells;
    view.fail.shellnodes = shellnodes;
    view.fail.shellsubs = shellsubs;
    view.fail.solids = solids;
    view.fail.solidnodes = solidnodes;
    view.fail.solidsubs = solidsubs;
    view.fail.count = 29;
    view.fail.groups = groups;
    view.fail.strains = strains;
    view.fail.list = list;
    view.velocities = true;
  };
  symmsetup();
  const std::string deck = write();
  parmset(parm::outcode, Outcode::none);
  analysis::planetable = Planetable{};
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const std::vector<std::string> nodes = group(deck, "*NODE");
  ASSERT_EQ(nodes.size(), 1u + 8u + 29u);
  EXPECT_EQ(std::vector<std::string>(nodes.begin() + 9, nodes.begin() + 13),
            (std::vector<std::string>{"9,1.,0.0,0.0,0,0", "10,1.,0.0,0.0,0,0", "11,1.,1.,0.0,0,0", "12,1.,1.,1.,0,0"}));
  EXPECT_EQ(linesfrom(deck, "$ NODE SETS FOR SLIDING BOUNDARY PLANES")[4], "2,3,6,7,9,10");
  EXPECT_EQ(group(deck, "*INITIAL_VELOCITY_NODE"),
            (std::vector<std::string>{"*INITIAL_VELOCITY_NODE", "2,1.0,2.0,3.0,.0,.0,.0", "9,1.0,2.0,3.0,.0,.0,.0",
                                      "10,1.0,2.0,3.0,.0,.0,.0"}));
  std::vector<std::string> tied = linesfrom(deck, "$ TIED NODE SETS WITH FAILURE ");
  tied.resize(12);
  EXPECT_EQ(tied, (std::vector<std::string>{"$ TIED NODE SETS WITH FAILURE ", "$", "*SET_NODE_LIST", "2,0.,0.,0.,0.",
                                            "4,11", "*CONSTRAINED_TIED_NODES_FAILURE", "2,0.2,1", "*SET_NODE_LIST",
                                            "3,0.,0.,0.,0.", "2,9,10", "*CONSTRAINED_TIED_NODES_FAILURE", "3,0.1,0"}));
  EXPECT_EQ(std::count(d.keywords.begin(), d.keywords.end(), "*CONSTRAINED_TIED_NODES_FAILURE"), 2);
  ASSERT_EQ(d.solids.size(), 1u);
  std::vector<long> solid = d.solids.begin()->second.second;
  std::sort(solid.begin(), solid.end());
  EXPECT_EQ(solid, (std::vector<long>{1, 3, 5, 6, 7, 10, 11, 12}));
  EXPECT_EQ(linesfrom(deck, "$ INTERFACE SAVE SEGMENTS ")[4], "9,11,12,6,0.0,0.0,0.0,0.0");
}

// The spot welds of "spw": their first two nodes (a node of the mesh by its
// deck identifier, one typed as a number as it stands) and the values of
// their definitions, the unset ones in between as empty fields and none
// after the last one given; the filtered form only where the definition
// gives both the count and the time window. A weld of one node, or on a
// node not in the deck, is left out, the latter with a warning.
TEST_F(KwdeckTest, SpotWeldsOfDefinitions) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  const std::int64_t unset = bitsof(unsetreal);
  std::vector<std::int64_t> props;
  auto def = [&](std::vector<std::pair<int, double>> reals, hxint nf) {
    std::vector<std::int64_t> r(12, unset);
    for (const auto& [w, v] : reals) r[static_cast<std::size_t>(w - 1)] = bitsof(v);
    r[10] = nf;
    props.insert(props.end(), r.begin(), r.end());
  };
  def({{10, 0.5}}, 0);              // plastic strain only
  def({{5, 100.0}}, 0);             // normal failure force only
  def({}, 5);                       // a count without a time window
  def({{6, 50.0}, {12, 0.01}}, 5);  // filtered
  std::vector<hxint> welds, links;
  auto weld = [&](hxint definition, std::vector<std::pair<hxint, hxint>> nodes) {
    welds.insert(welds.end(), {static_cast<hxint>(links.size()) / 3 + 1, static_cast<hxint>(nodes.size()), definition});
    for (std::size_t q = 0; q < nodes.size(); ++q) {
      const hxint next = q + 1 < nodes.size() ? static_cast<hxint>(links.size()) / 3 + 2 : -1;
      links.insert(links.end(), {nodes[q].first, nodes[q].second, next});
    }
  };
  weld(1, {{1, 1}, {2, 1}});
  weld(2, {{500, 2}, {3, 1}});
  weld(3, {{4, 1}, {5, 1}});
  weld(4, {{6, 1}, {7, 1}});
  weld(1, {{8, 1}});
  weld(0, {{8, 1}, {1, 1}, {2, 1}});
  weld(1, {{99, 1}, {1, 1}});
  weld(9, {{2, 1}, {3, 1}});
  viewedit = [&](Mergedmesh& view) {
    view.weldprops = props;
    view.welds = welds;
    view.weldlinks = links;
  };
  const std::string deck = write();
  const Deck d = hxtest::readdeck(deck);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(linesfrom(deck, "*CONSTRAINED_SPOTWELD"), (std::vector<std::string>{"*CONSTRAINED_SPOTWELD", "1,2,,,,,,0.5", "*CONSTRAINED_SPOTWELD",
                                             "500,3,100.0", "*CONSTRAINED_SPOTWELD", "4,5",
                                             "*CONSTRAINED_SPOTWELD_FILTERED_FORCE", "6,7,,50.0", "5,0.01",
                                             "*CONSTRAINED_SPOTWELD", "8,1", "*CONSTRAINED_SPOTWELD", "2,3"}));
  EXPECT_NE(std::find(printed.begin(), printed.end(),
                      " warning -        1 spot welds on nodes not in the deck are not written"),
            printed.end());
}

// Part ranges taken from a deck's comments may overlap: the second part
// here claims the first part's nodes too, so the tolerance pass numbers
// them once for each range and the merged numbers pass the node count.
// The node order has room for every entry its walk writes (the old table
// of the node count was written past: heap corruption), and every node line
// is a position of the mesh.
TEST_F(KwdeckTest, PartRangesThatOverlapStayInsideTheNodeOrder) {
  mesh.block(4, 4, 4, {0, 0, 0}, 0.25, 1);
  mesh.block(4, 4, 4, {5, 0, 0}, 0.25, 1);
  elastic(1, 7800.0, 2.1e11, 0.3);
  Meshfixture::load();
  setpartint(2, Partint::firstnode, 1);
  const Deck d = hxtest::readdeck(write(1e-6));
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  // Every node line is a position of one of the blocks (x in [0, 1] or
  // [5, 6], y and z in [0, 1]); no line comes from words past the order.
  EXPECT_GE(d.nodes.size(), 125u);
  for (const auto& [id, x] : d.nodes) {
    EXPECT_TRUE((x.x >= -1e-9 && x.x <= 1 + 1e-9) || (x.x >= 5 - 1e-9 && x.x <= 6 + 1e-9)) << id;
    EXPECT_TRUE(x.y >= -1e-9 && x.y <= 1 + 1e-9 && x.z >= -1e-9 && x.z <= 1 + 1e-9) << id;
  }
}

}  // namespace
