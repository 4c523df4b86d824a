// VORUR through a mesher that hands back a canned mesh: a fan of quads round
// the mean of the polygon. The part is a 2 x 2 x 1 block of unit cells over
// 0..2 x 0..2 x 0..1 without its cell at the origin; face A is the top of
// the cell at (0..1, 1..2), face B the top of the cell at (1..2, 0..1), and
// the curve (1, 0, 1), (0.2, 0.2, 1), (0, 1, 1) closes the notch between
// them. Worked by hand:
//   - the corners nearest each other are A's and B's (1, 1); A's edge along
//     i (towards x = 0) and B's along j (towards y = 0) are the pair of
//     largest dot product (0, M before T), so they are left out;
//   - the loop, in full indices (i, j): (1, 2), (1, 3), (2, 3), (2, 2) round
//     A, then (3, 2), (3, 1), (2, 1) round B: 7 triples; with the curve's one
//     inner point the polygon has 8 points, turned round by srftopolys
//     (counterclockwise about +z) and rotated so the loop comes first;
//   - the fan has 4 quads round the mean (0.9, 0.9); the cells of A and B are
//     left out: 1 brick of the part and 4 of VORUR, one per quad through the
//     column's two node layers (face A at the top: code 6);
//   - the part has 16 nodes (the corner at the origin belongs to no cell);
//     VORUR adds the curve point and the fan's centre in the near layer
//     (z = 1) and the far layer (z = 0): the curve point (17), the centre
//     (18) and its far node (19), then the far curve point (20);
//   - the first brick comes out with the far layer above the near one, so
//     every brick of the entry takes the layers the other way round; with
//     the top plane's normal turned down the polygon stays as made, its
//     quads run the other way and the layers keep their order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "partphase/holes/vorur.h"
#include "quadmesh/qmregion.h"
#include "tests/support/partrun.h"

namespace vorurtest {

using namespace hx;

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The fan: the outline's points, then their mean; quads (2k, 2k + 1, 2k + 2,
// centre). Only outlines of an even number of points are filled.
bool fan(const Qmregion& r, Qmmesh& m) {
  if (r.curves.size() != 1 || r.curves[0].pts.size() % 2 != 0) return false;
  const auto& o = r.curves[0].pts;
  const auto n = static_cast<hxint>(o.size());
  Vec3 c{};
  for (const Vec3& v : o) c = c + v;
  m.nodes = o;
  m.nodes.push_back((1.0 / static_cast<double>(n)) * c);
  for (hxint k = 2; k <= n; k += 2) m.quads.push_back({k, k % n + 1, (k + 1) % n + 1, n + 1});
  return true;
}

struct Fill {
  explicit Fill(Qmfill f) { qmsetfill(std::move(f)); }
  ~Fill() { qmsetfill({}); }
};

const std::string curve = "curd 1 lp3 1 0 1 0.2 0.2 1 0 1 1 ; ;\n";
const std::string block = "sd 1 plan 0 0 1 0 0 1\nsd 2 plan 0 0 0 0 0 1\nblock 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1;\n"
                          "de 1 1 1 2 2 2\nsf 1 1 2 3 3 2 sd 1\n";
const std::string lower = "sf 1 1 1 3 3 1 sd 2\n";
const std::string faces = "vorur 1 2 2 2 3 2 & 2 1 2 3 2 2 crv 1 ; mat 2\n";

double jac(const hxtest::Partrun& r, const std::vector<hxint>& b) {
  double x[8], y[8], z[8];
  for (int c = 0; c < 8; ++c) {
    const auto n = at(b[at(c)]);
    x[c] = r.x[n], y[c] = r.y[n], z[c] = r.z[n];
  }
  return hexcentrejac(x, y, z);
}

TEST(Vorur, TwoFacesAndTheCurveAreaBecomeAFreeMeshExtrudedThroughTheColumn) {
  const Fill f(fan);
  // The top plane's normal up (the polygon turned round, its quads
  // counterclockwise from above: the first brick negative) and down (the
  // polygon as made: the layers in their order).
  for (const bool up : {true, false}) {
    hxtest::Partrun r;
    std::string deck = curve + block + lower + faces + "endpart\nmerge\n";
    if (!up) deck.replace(deck.find("plan 0 0 1 0 0 1"), 16, "plan 0 0 1 0 0 -1");
    ASSERT_EQ(r.run(deck), -1) << r.out;
    EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
    ASSERT_EQ(mesh.nbrick8, 5);
    ASSERT_EQ(mesh.nnode, 20);
    // The new nodes (see the top of the file).
    const double want[4][3] = {{0.2, 0.2, 1.0}, {0.9, 0.9, 1.0}, {0.9, 0.9, 0.0}, {0.2, 0.2, 0.0}};
    for (hxint k = 0; k < 4; ++k) {
      EXPECT_NEAR(r.x[at(17 + k)], want[k][0], 1e-9) << 17 + k;
      EXPECT_NEAR(r.y[at(17 + k)], want[k][1], 1e-9) << 17 + k;
      EXPECT_NEAR(r.z[at(17 + k)], want[k][2], 1e-9) << 17 + k;
    }
    // The part's brick over (1..2, 1..2), then VORUR's: each positive, of
    // material 2, with 2, 2, 4 and 4 new nodes; the first with the check mark.
    std::vector<int> fresh;
    for (hxint e = 2; e <= 5; ++e) {
      const std::vector<hxint> b = r.brick8(e);
      EXPECT_GT(jac(r, b), 0.0) << e;
      EXPECT_EQ(b[8], 2) << e;
      EXPECT_EQ(b[9], e == 2 ? 127 : 63) << e;
      int n = 0;
      for (int c = 0; c < 8; ++c) n += b[at(c)] > 16 ? 1 : 0;
      fresh.push_back(n);
      // Turned round, the layers are taken the other way round: nodes 1-4 in
      // the far layer.
      for (int c = 0; c < 4; ++c) EXPECT_NEAR(r.z[at(b[at(c)])], up ? 0.0 : 1.0, 1e-9) << e;
    }
    EXPECT_EQ(fresh, (std::vector<int>{2, 2, 4, 4}));
    EXPECT_GT(jac(r, r.brick8(1)), 0.0);
    // The region-pair entry: code 6, the column 1..2, its two surfaces, the
    // loop of 7 and the reference point 0.9 (1, 1, 1) + 0.1 (0, 1, 1).
    ASSERT_EQ(vorurcount(), 1);
    const Vorurpair p = vorurentry(1);
    EXPECT_EQ(p.code, 6);
    EXPECT_EQ(p.clo, 1);
    EXPECT_EQ(p.chi, 2);
    EXPECT_EQ(p.layers, 2);
    EXPECT_EQ(p.srfhi, 1);
    EXPECT_EQ(p.srflo, 2);
    EXPECT_EQ(p.count, 7);
    EXPECT_EQ(p.curve, 1);
    EXPECT_NEAR(p.ref.x, 0.9, 1e-12);
    EXPECT_NEAR(p.ref.y, 1.0, 1e-12);
    EXPECT_NEAR(p.ref.z, 1.0, 1e-12);
  }
}

TEST(Vorur, TheFarCurveNodesFollowTheNearOnesInEitherCurveDirectionAndSense) {
  // A curve of 5 points (3 inner ones, a polygon of 10), typed from B's
  // end or from A's, over a top plane whose normal points up or down:
  // slots 8 to 10 of the near layer are nodes 17 to 19, the centre 20 and
  // its far node 21, then the far curve slots 22 to 24, each below the near
  // node of its slot.
  const Fill f(fan);
  const std::string pts[2] = {"1 0 1 0.5 0.1 1 0.2 0.2 1 0.1 0.5 1 0 1 1",
                              "0 1 1 0.1 0.5 1 0.2 0.2 1 0.5 0.1 1 1 0 1"};
  for (const std::string& c : pts)
    for (const char* normal : {"0 0 1", "0 0 -1"}) {
      hxtest::Partrun r;
      std::string deck = "curd 1 lp3 " + c + " ; ;\n" + block + lower + faces + "endpart\nmerge\n";
      deck.replace(deck.find("plan 0 0 1 0 0 1"), 16, std::string("plan 0 0 1 ") + normal);
      ASSERT_EQ(r.run(deck), -1) << r.out;
      ASSERT_EQ(mesh.nnode, 24) << deck;
      ASSERT_EQ(mesh.nbrick8, 1 + 5) << deck;
      for (hxint j = 0; j < 3; ++j) {
        EXPECT_NEAR(r.z[at(17 + j)], 1.0, 1e-9);
        EXPECT_NEAR(r.z[at(22 + j)], 0.0, 1e-9);
        EXPECT_NEAR(r.x[at(22 + j)], r.x[at(17 + j)], 1e-9) << deck;
        EXPECT_NEAR(r.y[at(22 + j)], r.y[at(17 + j)], 1e-9) << deck;
      }
      // The near curve nodes in the polygon's order: the middle point in
      // the middle.
      EXPECT_NEAR(r.x[18], 0.2, 1e-9) << deck;
    }
}

TEST(Vorur, ACylindricalPartGivesTheNodesOfTheSameLayout) {
  // The block's layout as a cylinder of r 1..3, theta 0..60 degrees, z
  // 0..1: the curve (2, 0, 1), (1.3, 0.3, 1), (0.866.., 0.5, 1) closes the
  // deleted cell's place, given in Cartesian form. The part's nodes reach
  // the build's node arrays in Cartesian form, and VORUR's nodes come out
  // in the same form: the numbers as in the block (17 to 20).
  const Fill f(fan);
  hxtest::Partrun r;
  ASSERT_EQ(r.run("curd 1 lp3 2 0 1 1.3 0.3 1 0.8660254037844386 0.5 1 ; ;\n" + block.substr(0, block.find("block")) +
                      "cylinder 1 2 3; 1 2 3; 1 2; 1 2 3; 0 30 60; 0 1;\n" + block.substr(block.find("de ")) + lower +
                      faces + "endpart\nmerge\n"),
            -1)
      << r.out;
  EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
  ASSERT_EQ(mesh.nbrick8, 5);
  ASSERT_EQ(mesh.nnode, 20);
  // The fan's centre: the mean of the loop's nodes at (r, theta) = (1, 30),
  // (1, 60), (2, 60), (2, 30), (3, 30), (3, 0), (2, 0) and the curve point.
  const double rt[7][2] = {{1, 30}, {1, 60}, {2, 60}, {2, 30}, {3, 30}, {3, 0}, {2, 0}};
  const double deg = std::atan(1.0) / 45.0;
  double cx = 1.3, cy = 0.3;
  for (const auto& q : rt) cx += q[0] * std::cos(q[1] * deg), cy += q[0] * std::sin(q[1] * deg);
  const double want[4][3] = {{1.3, 0.3, 1.0}, {cx / 8, cy / 8, 1.0}, {cx / 8, cy / 8, 0.0}, {1.3, 0.3, 0.0}};
  for (hxint k = 0; k < 4; ++k) {
    EXPECT_NEAR(r.x[at(17 + k)], want[k][0], 1e-9) << 17 + k;
    EXPECT_NEAR(r.y[at(17 + k)], want[k][1], 1e-9) << 17 + k;
    EXPECT_NEAR(r.z[at(17 + k)], want[k][2], 1e-9) << 17 + k;
  }
  for (hxint e = 2; e <= 5; ++e) EXPECT_GT(jac(r, r.brick8(e)), 0.0) << e;
}

TEST(Vorur, AFaceWithoutCellsBecomesShells) {
  // One k layer: the faces have no cell on either side (code -3), one plane
  // and its surface; 8 part nodes, the curve point and the centre, and the
  // part's shell with VORUR's 4.
  const Fill f(fan);
  hxtest::Partrun r;
  ASSERT_EQ(r.run(curve + "sd 1 plan 0 0 1 0 0 1\nblock 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 1;\nde 1 1 1 2 2 1\n"
                      "sf 1 1 1 3 3 1 sd 1\nvorur 1 2 1 2 3 1 & 2 1 1 3 2 1 crv 1 ; mat 2\nendpart\nmerge\n"),
            -1)
      << r.out;
  EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
  EXPECT_EQ(mesh.nbrick8, 0);
  EXPECT_EQ(mesh.nshell4, 5);
  EXPECT_EQ(mesh.nnode, 10);
  ASSERT_EQ(vorurcount(), 1);
  EXPECT_EQ(vorurentry(1).code, -3);
  EXPECT_NEAR(r.x[9], 0.2, 1e-9);
  EXPECT_NEAR(r.x[10], 0.9, 1e-9);
}

TEST(Vorur, RefusedEntriesSayWhyAndThePartKeepsItsCells) {
  const Fill f(fan);
  struct Case {
    std::string script;
    const char* message;
  } cases[] = {
      // One region: no face B.
      {curve + block + lower + "vorur 1 2 2 2 3 2 crv 1 ; ;\n",
       " error - Vorur needs two flat faces with area and a curve of 3 or more points"},
      // Face B is a j-face: not flat in A's normal direction.
      {curve + block + lower + "vorur 1 2 2 2 3 2 & 2 1 1 3 1 2 crv 1 ; ;\n",
       " error - Vorur needs two flat faces with area and a curve of 3 or more points"},
      // A curve of one point.
      {"curd 1 lp3 1 0 1 ; ;\n" + block + lower + faces,
       " error - Vorur needs two flat faces with area and a curve of 3 or more points"},
      {curve + block + lower + "vorur 1 2 2 2 3 2 & 2 1 2 3 2 2 crv 7 ; ;\n", " error - invalid Vorur curve number"},
      {curve + block + lower + "vorur 1 2 2 2 3 2 & 2 1 2 3 2 2 ; ;\n", " error - invalid Vorur curve number"},
      {"curd 1 lp3 1 0 1 0.5 0.1 1 0.1 0.5 1 0 1 1 ; ;\n" + block + lower + faces,
       " error - Vorur curve must have odd number or points"},
      {curve + block + faces, " error - vorur boundary face not projected to surface"},
      // An inline surface (no number) on the lower plane.
      {curve + block + "sf 1 1 1 3 3 1 plan 0 0 0 0 0 1\n" + faces,
       " error - vorur boundary face not projected to surface"},
      // Face A in the middle of its column of cells.
      {curve + "sd 1 plan 0 0 1 0 0 1\nsd 2 plan 0 0 0 0 0 1\nblock 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2;\n"
               "de 1 1 1 2 2 3\nsf 1 1 3 3 3 3 sd 1\n" + lower + faces,
       " error - Vorur face must be part of the boundary"},
  };
  for (const Case& c : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(c.script + "endpart\nmerge\n"), -1) << c.script << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << "\n" << r.out;
    EXPECT_EQ(vorurcount(), 0) << c.script;
    EXPECT_EQ(mesh.nbrick8 % 3, 0) << c.script;  // every cell kept (3 or 6)
  }
}

TEST(Vorur, ARefusedRecordStopsTheCheckAndKeepsTheEntriesBeforeIt) {
  const Fill f(fan);
  hxtest::Partrun r;
  ASSERT_EQ(r.run(curve + block + lower + faces + "vorur 1 2 2 2 3 2 & 2 1 2 3 2 2 crv 9 ; ;\n" + faces +
                  "endpart\nmerge\n"),
            -1)
      << r.out;
  EXPECT_NE(r.out.find(" error - invalid Vorur curve number"), std::string::npos) << r.out;
  EXPECT_EQ(vorurcount(), 1);
  EXPECT_EQ(mesh.nbrick8, 5);
}

TEST(Vorur, WithoutVorurThePartKeepsItsCellsAndWithItTheMesherFillsTheFaces) {
  for (const bool withvorur : {true, false}) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(curve + block + lower + (withvorur ? faces : "") + "endpart\nmerge\n"), -1) << r.out;
    EXPECT_EQ(r.out.find(" error - boundary parity"), std::string::npos) << r.out;
    if (withvorur) {
      EXPECT_GT(mesh.nbrick8, 3) << r.out;
      EXPECT_GT(mesh.nnode, 16) << r.out;
    } else {
      EXPECT_EQ(mesh.nbrick8, 3);
      EXPECT_EQ(mesh.nnode, 16);
      EXPECT_EQ(vorurcount(), 0);
    }
  }
}

TEST(Vorur, AMeshThatCannotBeMadeLeavesTheFacesTheirCells) {
  // A mesher that fills nothing: the check pass says so, and no cell of the
  // two faces is left out.
  const Fill f([](const Qmregion&, Qmmesh&) { return false; });
  hxtest::Partrun r;
  ASSERT_EQ(r.run(curve + block + lower + faces + "endpart\nmerge\n"), -1) << r.out;
  EXPECT_NE(r.out.find(" error - boundary parity"), std::string::npos) << r.out;
  EXPECT_EQ(mesh.nbrick8, 3);
  EXPECT_EQ(mesh.nnode, 16);
  EXPECT_EQ(vorurcount(), 0);
}

// The quadratic forms of the same deck, with the top plane's normal down
// (the polygon as made: the fan's quads (2, 3, 4, 9), (4, 5, 6, 9),
// (6, 7, 8, 9), (8, 1, 2, 9) and the layers in their order). Worked by hand,
// the slots of a layer in (x, y): the polygon point P at 2P - 1, the side
// from P to P + 1 at 2P (the loop's sides the part's own mid-edge nodes,
// the curve's the midpoints), the fan's centre at 17, the inner sides from
// the centre to points 4, 2, 6 and 8 at 18 to 21 (midpoints), in the
// 27-node form the quad centres after them (the corners' means, the sides
// being midpoints). The near layer lies at z = 1, the far one at z = 0, the
// middle at 0.5.
const double slotxy[25][2] = {{0, 1},     {0, 1.5},       {0, 2},         {0.5, 2},       {1, 2},
                              {1, 1.5},   {1, 1},         {1.5, 1},       {2, 1},         {2, 0.5},
                              {2, 0},     {1.5, 0},       {1, 0},         {0.6, 0.1},     {0.2, 0.2},
                              {0.1, 0.6}, {0.9, 0.9},     {0.95, 0.95},   {0.45, 1.45},   {1.45, 0.45},
                              {0.55, 0.55}, {0.725, 1.475}, {1.475, 0.725}, {1.025, 0.275}, {0.275, 1.025}};
// Each quad's slots: corner, side, corner, side ..., then its centre.
const int quadslots[4][9] = {{3, 4, 5, 6, 7, 18, 17, 19, 22},
                             {7, 8, 9, 10, 11, 20, 17, 18, 23},
                             {11, 12, 13, 14, 15, 21, 17, 20, 24},
                             {15, 16, 1, 2, 3, 19, 17, 21, 25}};

// The node numbers of 20- or 27-node brick n (the seven further nodes stand
// after the material and the flags).
std::vector<hxint> brick20(hxint n, bool nine) {
  std::vector<hxint> r(29);
  scrbr20getn(n, r.data());
  std::vector<hxint> nodes(r.begin(), r.begin() + 20);
  if (nine) nodes.insert(nodes.end(), r.begin() + 22, r.end());
  return nodes;
}

double volume20(const hxtest::Partrun& r, const std::vector<hxint>& b) {
  double v = 0.0;
  hxint net = 0;
  hexmeasures.hex20(2, r.x.data() + 1, r.y.data() + 1, r.z.data() + 1, b.data(), v, net, 1);
  return v;
}

TEST(Vorur, AQuadraticPartGetsTheMidSideNodesOfTheMeshInItsBricks) {
  const Fill f(fan);
  ASSERT_NE(hexmeasures.hex20, nullptr);
  for (const bool nine : {false, true})
    for (const bool up : {true, false}) {
      SCOPED_TRACE(std::string(nine ? "27-node" : "20-node") + (up ? ", normal up" : ", normal down"));
      hxtest::Partrun r;
      std::string deck = std::string(nine ? "icfep\nmpacta\n" : "icfep\n") + curve + block + lower + faces + "endpart\nmerge\n";
      if (!up) deck.replace(deck.find("plan 0 0 1 0 0 1"), 16, "plan 0 0 1 0 0 -1");
      ASSERT_EQ(r.run(deck), -1) << r.out;
      EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
      EXPECT_EQ(r.out.find("warning"), std::string::npos) << r.out;
      // The part's brick, then one of VORUR a quad.
      ASSERT_EQ(mesh.nbrick20, 5);
      ASSERT_EQ(vorurcount(), 1);
      for (hxint e = 1; e <= 5; ++e) {
        const std::vector<hxint> b = brick20(e, nine);
        EXPECT_GT(volume20(r, b), 0.0) << e;
        for (const hxint n : b) EXPECT_GE(n, 1) << e;
        std::vector<hxint> rec(29);
        scrbr20getn(e, rec.data());
        if (e >= 2) {
          EXPECT_EQ(rec[20], 2) << e;
          EXPECT_EQ(rec[21], e == 2 ? 127 : 63) << e;
        }
      }
      if (up) continue;
      for (hxint e = 2; e <= 5; ++e) {
        const std::vector<hxint> b = brick20(e, nine);
        const int* q = quadslots[e - 2];
        // Record place: its slot and its layer's z.
        std::vector<std::pair<int, double>> want;
        for (const double z : {1.0, 0.0})
          for (int j = 0; j < 4; ++j) want.emplace_back(q[2 * j], z);
        for (const double z : {1.0, 0.0})
          for (int j = 0; j < 4; ++j) want.emplace_back(q[2 * j + 1], z);
        for (int j = 0; j < 4; ++j) want.emplace_back(q[2 * j], 0.5);
        if (nine) {
          for (const int side : {7, 3, 1, 5}) want.emplace_back(q[side], 0.5);
          for (const double z : {1.0, 0.0, 0.5}) want.emplace_back(q[8], z);
        }
        ASSERT_EQ(want.size(), b.size());
        for (std::size_t c = 0; c < want.size(); ++c) {
          const auto n = at(b[c]);
          const double* xy = slotxy[want[c].first - 1];
          EXPECT_NEAR(r.x[n], xy[0], 1e-9) << e << " " << c + 1;
          EXPECT_NEAR(r.y[n], xy[1], 1e-9) << e << " " << c + 1;
          EXPECT_NEAR(r.z[n], want[c].second, 1e-9) << e << " " << c + 1;
        }
      }
    }
}

TEST(Vorur, AQuadraticFaceWithoutCellsBecomesEightNodeShells) {
  // The shell deck of one k layer as quadratic shells, the plane's normal
  // down (the slots above, at z = 1): the part's shell has 8 nodes (9 in
  // the 27-node form), the loop brings 4 more corners and 4 mid-sides of its
  // own, VORUR adds the curve region's 3 slots and the 5 inner ones (and the
  // 4 quad centres).
  const Fill f(fan);
  for (const bool nine : {false, true}) {
    SCOPED_TRACE(nine ? "27-node" : "20-node");
    hxtest::Partrun r;
    ASSERT_EQ(r.run(std::string(nine ? "icfep\nmpacta\n" : "icfep\n") + curve +
                        "sd 1 plan 0 0 1 0 0 -1\nblock 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 1;\nde 1 1 1 2 2 1\n"
                        "sf 1 1 1 3 3 1 sd 1\nvorur 1 2 1 2 3 1 & 2 1 1 3 2 1 crv 1 ; mat 2\nendpart\nmerge\n"),
              -1)
        << r.out;
    EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("warning"), std::string::npos) << r.out;
    EXPECT_EQ(mesh.nbrick20, 0);
    ASSERT_EQ(mesh.nshell8, 5);
    EXPECT_EQ(mesh.nnode, nine ? 29 : 24);
    // VORUR's shells, of material 2, in quad order (the part's own shell
    // and, in the 27-node form, its face records may stand among them).
    std::vector<std::vector<hxint>> ours;
    for (hxint e = 1; e <= mesh.nface8rec; ++e) {
      std::vector<hxint> rec(26);
      scrfc8getn(e, rec.data());
      if (rec[10] == 2 && rec[9] == 0) ours.push_back(rec);
    }
    ASSERT_EQ(ours.size(), 4u);
    for (int e = 0; e < 4; ++e) {
      const std::vector<hxint>& rec = ours[at(e)];
      const int* q = quadslots[e];
      // Corners, mid-sides, then the centre.
      const int place[9] = {0, 2, 4, 6, 1, 3, 5, 7, 8};
      for (int c = 0; c < (nine ? 9 : 8); ++c) {
        const auto n = at(rec[at(c)]);
        ASSERT_GE(n, 1u) << e << " " << c;
        const double* xy = slotxy[q[place[c]] - 1];
        EXPECT_NEAR(r.x[n], xy[0], 1e-9) << e << " " << c + 1;
        EXPECT_NEAR(r.y[n], xy[1], 1e-9) << e << " " << c + 1;
        EXPECT_NEAR(r.z[n], 1.0, 1e-9) << e << " " << c + 1;
      }
      if (!nine) {
        EXPECT_EQ(rec[8], 0) << e;
      }
    }
  }
}

TEST(Vorur, ALaterPartDoesNotTakeTheEntriesOfAnEarlierOne) {
  const Fill f(fan);
  hxtest::Partrun r;
  ASSERT_EQ(r.run(curve + block + lower + faces + "endpart\n" + block + lower + "endpart\nmerge\n"), -1) << r.out;
  // 1 + 4 bricks of the first part, all 3 of the second.
  EXPECT_EQ(mesh.nbrick8, 5 + 3);
  EXPECT_EQ(mesh.nnode, 20 + 16);
  EXPECT_EQ(vorurcount(), 0);
}

}  // namespace vorurtest
