// Seam items and junction-vertex records of joined face regions: a cube
// corner, four coplanar faces around a common corner, the open boundary,
// short seams.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "meshgen/relax/faceseams.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/regionpass.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

struct Wordgrid {
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Nodegrid g;
  Wordgrid(hxint a, hxint b, hxint c)
      : x(a * b * c), y(a * b * c), z(a * b * c), w(a * b * c, -4),
        g{{x.data(), y.data(), z.data()}, w.data(), a, b, c} {}
};

class Faceseams : public ::testing::Test {
 protected:
  void SetUp() override { hxtest::emptystore(); }
};

TEST_F(Faceseams, ThreeFacesOfACubeCornerGiveThreeSeamsAndASixRing) {
  // The faces i = 1, j = 1, k = 1 of a 3 x 3 x 3 grid meet at (1, 1, 1).
  Wordgrid r(3, 3, 3);
  const std::vector<Box6> faces = {{1, 1, 1, 1, 3, 3}, {1, 1, 1, 3, 1, 3}, {1, 1, 1, 3, 3, 1}};
  std::vector<Seamitem> items;
  seamsfromedges(faces, items);
  ASSERT_EQ(items.size(), 3u);
  for (const Seamitem& t : items) {
    EXPECT_LT(t.face1, t.face2);
    EXPECT_EQ(t.box1, t.box2);
  }
  std::vector<Jvrecord> recs;
  relaxkernel3d(r.g, faces, items, 1, recs);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].m, 6);
  EXPECT_EQ(recs[0].node[0], 1);
  EXPECT_EQ(recs[0].node[1], 1);
  EXPECT_EQ(recs[0].node[2], 1);
  // Diagonals (odd ring places) one step into both in-plane directions of
  // a face; seam neighbours one step along one axis.
  for (int m = 0; m < 6; ++m) {
    const hxint* p = recs[0].ring[m];
    EXPECT_EQ(p[0] + p[1] + p[2] - 3, m % 2 == 0 ? 2 : 1) << m;
  }
  // The interior node of each seam (a seam of three nodes) gets an
  // eight-ring record.
  seamnodes(r.g, faces, items, 1, recs);
  EXPECT_EQ(recs.size(), 4u);
  for (std::size_t q = 1; q < recs.size(); ++q) EXPECT_EQ(recs[q].m, 8);
}

TEST_F(Faceseams, FourCoplanarFacesAroundACornerGiveAnEightRing) {
  Wordgrid r(5, 5, 1);
  const std::vector<Box6> faces = {
      {1, 1, 1, 3, 3, 1}, {3, 1, 1, 5, 3, 1}, {3, 3, 1, 5, 5, 1}, {1, 3, 1, 3, 5, 1}};
  std::vector<Seamitem> items;
  seamsfromedges(faces, items);
  EXPECT_EQ(items.size(), 4u);  // the diagonal pairs touch in one node only
  std::vector<Jvrecord> recs;
  relaxkernel3d(r.g, faces, items, 1, recs);
  ASSERT_EQ(recs.size(), 1u);  // the seam ends on the outer boundary get none
  EXPECT_EQ(recs[0].m, 8);
  EXPECT_EQ(recs[0].node[0], 3);
  EXPECT_EQ(recs[0].node[1], 3);
  // The ring runs around the vertex: alternately diagonal and seam nodes,
  // every one of the eight neighbours once.
  std::vector<int> seen;
  for (int m = 0; m < 8; ++m) {
    const hxint di = recs[0].ring[m][0] - 3, dj = recs[0].ring[m][1] - 3;
    EXPECT_EQ((di != 0 && dj != 0), m % 2 == 0) << m;
    seen.push_back(static_cast<int>((di + 1) * 3 + (dj + 1)));
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST_F(Faceseams, ShortSeamsHaveNoInteriorNodesAndAStepOfTwoSkipsEveryOther) {
  Wordgrid r(5, 5, 5);
  std::vector<Seamitem> items = {{{1, 1, 1, 1, 1, 2}, 1, {1, 1, 1, 1, 1, 2}, 2}};
  const std::vector<Box6> faces = {{1, 1, 1, 1, 5, 2}, {1, 1, 1, 5, 1, 2}};
  std::vector<Jvrecord> recs;
  seamnodes(r.g, faces, items, 1, recs);
  EXPECT_TRUE(recs.empty());
  items = {{{1, 1, 1, 1, 1, 5}, 1, {1, 1, 1, 1, 1, 5}, 2}};
  const std::vector<Box6> faces2 = {{1, 1, 1, 1, 5, 5}, {1, 1, 1, 5, 1, 5}};
  seamnodes(r.g, faces2, items, 2, recs);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].node[2], 3);
  for (int m = 0; m < 8; ++m)
    for (int x = 0; x < 3; ++x) EXPECT_EQ((recs[0].ring[m][x] - recs[0].node[x]) % 2, 0);
}

}  // namespace

namespace {

using namespace hx;

TEST(Faceseamsplit, ASeamOverTheMiddleOfASideSplitsTheFaceTwiceAndAWholeSideNotAtAll) {
  // Full lists 1 2 3 4 in i and j, 1 3 in k: face 1 is k = 1 over i 1..4,
  // j 1..4; face 2 the strip j = 1 standing on its side from i 2 to 3.
  hxtest::setpartlists({1, 2, 3, 4}, {1, 2, 3, 4}, {1, 3});
  std::vector<Box6> faces = {{1, 1, 1, 4, 4, 1}, {2, 1, 1, 3, 1, 3}};
  std::vector<Seamitem> items;
  seamsfromedges(faces, items);
  ASSERT_EQ(items.size(), 1u);
  relaxregclass(faces, items);
  // Face 1 split at i = 3 (its low part holding the piece), that low part
  // at i = 2: four halves behind the two faces, two split lines.
  ASSERT_EQ(faces.size(), 6u);
  EXPECT_EQ(faces[2], (Box6{1, 1, 1, 3, 4, 1}));
  EXPECT_EQ(faces[3], (Box6{3, 1, 1, 4, 4, 1}));
  EXPECT_EQ(items.size(), 3u);
  // The piece's entry in face 1 now names a face whose whole side it is.
  const Box6& f = faces[static_cast<std::size_t>(items[0].face1 - 1)];
  EXPECT_EQ(f[0], 2);
  EXPECT_EQ(f[3], 3);
  // The strip's side is covered whole: no split on its part.
  EXPECT_EQ(items[0].face2, 2);

  std::vector<Box6> whole = {{1, 1, 1, 1, 4, 3}, {1, 1, 1, 4, 1, 3}};
  items.clear();
  seamsfromedges(whole, items);
  relaxregclass(whole, items);
  EXPECT_EQ(whole.size(), 2u);
  EXPECT_EQ(items.size(), 1u);
}

}  // namespace

namespace {

using namespace hx;

TEST(Faceseamlists, TheRecordStoresRegionCheckGetsThePairsAndRecordsOfACubeCorner) {
  // The reduced lists of three faces meeting at a corner of a 3 x 3 x 3
  // part, as the record store's region check hands them over.
  hxtest::emptystore();
  hxtest::setpartlists({1, 3}, {1, 3}, {1, 3});
  static Regionlists l;
  const hxint regs[3][6] = {{1, 1, 1, 1, 2, 2}, {1, 1, 1, 2, 1, 2}, {1, 1, 1, 2, 2, 1}};
  for (int r = 0; r < 3; ++r)
    for (int w = 0; w < 6; ++w) l.r[w][r] = regs[r][w];
  l.count = 3;
  hxint npairs = 0, nres = 0;
  regtouchpairs(l, 3, wa::zbuffer, npairs);
  EXPECT_EQ(npairs, 3);
  regkernellists(0, 3, 3, 3, l, 3, wa::zbuffer, npairs, nres);
  ASSERT_EQ(nres, 4);  // the corner and the middle node of each seam
  const hxint at = 14 * npairs + 1;
  EXPECT_EQ(waint(wa::zbuffer, at), 1);
  EXPECT_EQ(waint(wa::zbuffer, at + 3), 6);
}

}  // namespace

namespace {

using namespace hx;

TEST(Faceseamcut, AFaceWithAnAbsentCellBecomesRectanglesOfItsPresentCells) {
  // Full lists 1 2 3 4 in i and j, 1 2 in k; an index block for every cell
  // but (2, 2): the faces k = 1 and k = 2 lack their cell (2, 2).
  hxtest::setpartlists({1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2});
  hxtest::emptystore();
  waensure(wa::delflags, bflayout());
  for (hxint j = 1; j <= 3; ++j)
    for (hxint i = 1; i <= 3; ++i)
      if (i != 2 || j != 2) hxtest::recordbox(2, 8, {i, j, 1, i + 1, j + 1, 2});
  bfbuild(0);
  std::vector<Box6> faces = {{1, 1, 2, 4, 4, 2}, {1, 1, 1, 4, 4, 1}};
  facecutdeleted(faces);
  // The face k = 2 lost the same cell; the whole runs of each face: the
  // rows before, the first-row part, the last-row part, the rows after.
  ASSERT_EQ(faces.size(), 8u);
  const std::vector<Box6> want = {{1, 1, 1, 4, 2, 1}, {1, 2, 1, 2, 3, 1}, {3, 2, 1, 4, 3, 1},
                                  {1, 3, 1, 4, 4, 1}};
  for (std::size_t q = 0; q < 4; ++q) EXPECT_EQ(faces[4 + q], want[q]) << q;
  std::vector<Box6> plain = {{1, 1, 1, 4, 1, 2}};
  facecutdeleted(plain);
  EXPECT_EQ(plain, (std::vector<Box6>{{1, 1, 1, 4, 1, 2}}));
}

}  // namespace

namespace {

using namespace hx;

// The ring's nodes as offsets from the vertex, sorted; true when diagonal
// and seam nodes alternate.
std::vector<std::array<hxint, 3>> ringoffsets(const Jvrecord& r, bool& alternates) {
  std::vector<std::array<hxint, 3>> out;
  alternates = true;
  for (hxint m = 0; m < r.m; ++m) {
    std::array<hxint, 3> o{};
    int moved = 0;
    for (int x = 0; x < 3; ++x) {
      o[static_cast<std::size_t>(x)] = r.ring[m][x] - r.node[x];
      moved += o[static_cast<std::size_t>(x)] != 0;
    }
    alternates = alternates && moved == (m % 2 == 0 ? 2 : 1);
    out.push_back(o);
  }
  std::sort(out.begin(), out.end());
  return out;
}

const Jvrecord* recordat(const std::vector<Jvrecord>& recs, hxint i, hxint j, hxint k) {
  for (const Jvrecord& r : recs)
    if (r.node[0] == i && r.node[1] == j && r.node[2] == k) return &r;
  return nullptr;
}

class Faceseamvertex : public ::testing::Test {
 protected:
  void SetUp() override { hxtest::emptystore(); }
};

TEST_F(Faceseamvertex, AFaceCornerInTheMiddleOfAnotherFacesSideIsCutThereIntoAFourFaceVertex) {
  // In the plane k = 1: A spans i 1..5 below j = 3; B and C stand on its
  // top side, meeting at (3, 3), which lies inside A's side.
  Wordgrid w(5, 5, 1);
  const std::vector<Box6> faces = {
      {1, 1, 1, 5, 3, 1}, {1, 3, 1, 3, 5, 1}, {3, 3, 1, 5, 5, 1}};
  std::vector<Seamitem> items;
  seamsfromedges(faces, items);
  ASSERT_EQ(items.size(), 3u);
  std::vector<Jvrecord> recs;
  relaxkernel3d(w.g, faces, items, 1, recs);
  ASSERT_EQ(recs.size(), 1u);
  const Jvrecord& r = recs[0];
  EXPECT_EQ(r.node[0], 3);
  EXPECT_EQ(r.node[1], 3);
  EXPECT_EQ(r.m, 8);
  // A's half that closes the walk (i 1..3) is the first face: slot n + 1.
  EXPECT_EQ(r.face, 4);
  bool alt = false;
  const auto ring = ringoffsets(r, alt);
  EXPECT_TRUE(alt);
  std::vector<std::array<hxint, 3>> all;
  for (hxint di = -1; di <= 1; ++di)
    for (hxint dj = -1; dj <= 1; ++dj)
      if (di != 0 || dj != 0) all.push_back({di, dj, 0});
  EXPECT_EQ(ring, all);

  // The same faces made conforming first (A split at i = 3) give the vertex
  // the same neighbours.
  std::vector<Box6> split = faces;
  hxtest::setpartlists({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1});
  relaxregclass(split, items);
  std::vector<Jvrecord> conf;
  relaxkernel3d(w.g, split, items, 1, conf);
  ASSERT_EQ(conf.size(), 1u);
  EXPECT_EQ(ringoffsets(conf[0], alt), all);
}

TEST_F(Faceseamvertex, ThreeBoxFacesWithOneGivenInTwoPartsGetTheCornerAndTheJunction) {
  // The faces i = 1, j = 1 and k = 1 of a 5 x 5 x 5 part, k = 1 given as
  // two faces whose seam (j = 3) ends at (1, 3, 1), inside the side of the
  // face i = 1.
  Wordgrid w(5, 5, 5);
  hxtest::setpartlists({1, 3, 5}, {1, 3, 5}, {1, 3, 5});
  const std::vector<Box6> given = {
      {1, 1, 1, 1, 5, 5}, {1, 1, 1, 5, 1, 5}, {1, 1, 1, 5, 3, 1}, {1, 3, 1, 5, 5, 1}};
  bool alt = false;
  // Six neighbours at the box corner: one step along each seam, one into
  // each face diagonally.
  const std::vector<std::array<hxint, 3>> corner = {{0, 0, 1}, {0, 1, 0}, {0, 1, 1},
                                                     {1, 0, 0}, {1, 0, 1}, {1, 1, 0}};
  for (const bool conforming : {false, true}) {
    SCOPED_TRACE(conforming ? "conforming" : "as given");
    std::vector<Box6> faces = given;
    std::vector<Seamitem> items;
    seamsfromedges(faces, items);
    if (conforming) relaxregclass(faces, items);
    std::vector<Jvrecord> recs;
    relaxkernel3d(w.g, faces, items, 1, recs);
    EXPECT_EQ(recs.size(), 2u);
    // The corner: the face i = 1 beside its half j 1..3 when conforming.
    const Jvrecord* c = recordat(recs, 1, 1, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m, 6);
    EXPECT_EQ(ringoffsets(*c, alt), corner);
    EXPECT_TRUE(alt);
    // The junction: eight neighbours, four in each plane.
    const Jvrecord* t = recordat(recs, 1, 3, 1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m, 8);
    const auto ring = ringoffsets(*t, alt);
    EXPECT_TRUE(alt);
    int ini = 0, ink = 0;
    for (const auto& o : ring) {
      ini += o[0] == 0;
      ink += o[2] == 0;
    }
    EXPECT_EQ(ini, 5);  // (0, +-1, 0) lie in both planes
    EXPECT_EQ(ink, 5);
  }
}

TEST_F(Faceseamvertex, AVertexAcrossAnInterfaceGetsTheRingOfBothSidesAndItsOtherPlace) {
  // The outer face i = 2 of a helical ring whose end j = 1 (k 3..5) is
  // glued to its end j = 5 (k 1..3), k's grid lines at 1, 2, 3 and 5: face
  // 1 stands on the first side in one grid interval of k, faces 2 and 3 on
  // the second, meeting at k = 2. Across the interface the pieces of face
  // 1's side end at k = 4, inside that interval.
  Wordgrid w(2, 5, 5);
  hxtest::setpartlists({1, 2}, {1, 2, 3, 4, 5}, {1, 2, 3, 5});
  std::vector<Box6> faces = {{2, 1, 3, 2, 3, 5}, {2, 3, 1, 2, 5, 2}, {2, 3, 2, 2, 5, 3}};
  std::vector<Seamitem> items = {{{2, 1, 3, 2, 1, 4}, 1, {2, 5, 1, 2, 5, 2}, 2},
                                 {{2, 1, 4, 2, 1, 5}, 1, {2, 5, 2, 2, 5, 3}, 3}};
  seamsfromedges(faces, items);
  relaxregclass(faces, items);
  // Face 1 is cut at k = 4: each piece then runs along a whole side.
  ASSERT_EQ(faces.size(), 5u);
  EXPECT_EQ(faces[3], (Box6{2, 1, 3, 2, 3, 4}));
  EXPECT_EQ(faces[4], (Box6{2, 1, 4, 2, 3, 5}));
  for (const Seamitem& t : items)
    for (int e = 0; e < 2; ++e) {
      const Box6& b = e == 0 ? t.box1 : t.box2;
      const Box6& f = faces[static_cast<std::size_t>((e == 0 ? t.face1 : t.face2) - 1)];
      for (int d = 0; d < 3; ++d)
        if (b[d] != b[d + 3]) {
          EXPECT_EQ(std::min(b[d], b[d + 3]), f[d]);
          EXPECT_EQ(std::max(b[d], b[d + 3]), f[d + 3]);
        }
    }
  // The vertex (2, 1, 4) is (2, 5, 2) across the interface: four faces
  // round it, their ring nodes one step from the place of each face.
  std::vector<Jvrecord> recs;
  relaxkernel3d(w.g, faces, items, 1, recs);
  const Jvrecord* v = recordat(recs, 2, 1, 4);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->m, 8);
  EXPECT_EQ(v->other[0][0], 2);
  EXPECT_EQ(v->other[0][1], 5);
  EXPECT_EQ(v->other[0][2], 2);
  EXPECT_EQ(v->other[1][0], 0);
  int near[2] = {};
  for (hxint m = 0; m < v->m; ++m) {
    const hxint* q = v->ring[m];
    EXPECT_EQ(q[0], 2);
    if (q[1] <= 2 && std::abs(q[2] - 4) <= 1) ++near[0];
    else if (q[1] >= 4 && std::abs(q[2] - 2) <= 1) ++near[1];
  }
  EXPECT_EQ(near[0], 4);
  EXPECT_EQ(near[1], 4);
}

TEST_F(Faceseamvertex, ASeamShorterOnOneSideTrimsTheOtherFaceIntoASlotOfItsOwnOrAnEqualOne) {
  // The corner (1, 1, 1) of faces i = 1 (j 1..3, k 1..5), j = 1 (i 1..3,
  // k 1..3) and k = 1; their seam along k reaches k = 5 as seen from the
  // face i = 1 but only k = 3 from the face j = 1.
  Wordgrid w(5, 5, 5);
  const Box6 fi = {1, 1, 1, 1, 3, 5}, fj = {1, 1, 1, 3, 1, 3}, fk = {1, 1, 1, 3, 3, 1};
  const Box6 trimmed = {1, 1, 1, 1, 3, 3};
  const std::vector<Seamitem> items = {{{1, 1, 1, 1, 1, 5}, 1, {1, 1, 1, 1, 1, 3}, 2},
                                       {{1, 1, 1, 1, 3, 1}, 1, {1, 1, 1, 1, 3, 1}, 3},
                                       {{1, 1, 1, 3, 1, 1}, 2, {1, 1, 1, 3, 1, 1}, 3}};
  struct Case {
    std::vector<Box6> faces;
    hxint face;  // the slot that stands for the face i = 1
  };
  const Case cases[] = {
      {{fi, fj, fk}, 4},                                  // a new slot behind the list
      {{fi, fj, fk, trimmed, {1, 1, 5, 5, 5, 5}}, 4},     // the equal region reused
      {{fi, fj, fk, {1, 1, 5, 5, 5, 5}, trimmed}, 5}};
  for (const Case& c : cases) {
    std::vector<Jvrecord> recs;
    relaxkernel3d(w.g, c.faces, items, 1, recs);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].m, 6);
    EXPECT_EQ(recs[0].face, c.face);
    // The ring is that of the plain corner: the trimmed face has the same
    // corner at the vertex.
    bool alt = false;
    EXPECT_EQ(ringoffsets(recs[0], alt),
              (std::vector<std::array<hxint, 3>>{
                  {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}}));
    EXPECT_TRUE(alt);
  }
}

}  // namespace

namespace {

using namespace hx;

TEST(Faceseamorder, SeamPiecesStoredFromTheirHighEndGiveTheCornerTheSameRing) {
  hxtest::emptystore();
  Wordgrid w(3, 3, 3);
  const std::vector<Box6> faces = {{1, 1, 1, 1, 3, 3}, {1, 1, 1, 3, 1, 3}, {1, 1, 1, 3, 3, 1}};
  std::vector<Seamitem> items;
  seamsfromedges(faces, items);
  std::vector<Jvrecord> plain;
  relaxkernel3d(w.g, faces, items, 1, plain);
  ASSERT_EQ(plain.size(), 1u);
  for (Seamitem& t : items) {
    t.box1 = {t.box1[3], t.box1[4], t.box1[5], t.box1[0], t.box1[1], t.box1[2]};
    t.box2 = t.box1;
  }
  std::vector<Jvrecord> reversed;
  relaxkernel3d(w.g, faces, items, 1, reversed);
  ASSERT_EQ(reversed.size(), 1u);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(reversed[0].node[x], 1);
  ASSERT_EQ(reversed[0].m, 6);
  for (int m = 0; m < 6; ++m)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(reversed[0].ring[m][x], plain[0].ring[m][x]) << m;
}

// Seams across a same-part interface that glues the last i plane of a
// 4 x 3 x 2 part to its first: the outer face k = 2 meets itself there.
class Faceseambb : public ::testing::Test {
 protected:
  Wordgrid grid{4, 3, 2};
  void SetUp() override {
    ASSERT_TRUE(wainit(400000));
    setnodestep(1);
    hxtest::setpartlists({1, 2, 3, 4}, {1, 2, 3}, {1, 2});
    hxtest::emptystore();
  }
  // The plane i = 4 placed on the plane i = 1, its j running down when
  // mirrored; the other planes apart.
  void place(bool mirrored) {
    const Nodegrid& g = grid.g;
    for (hxint k = 1; k <= 2; ++k)
      for (hxint j = 1; j <= 3; ++j)
        for (hxint i = 1; i <= 4; ++i) {
          const hxint p = g.at(i, j, k);
          g.set(0, p, 10.0 * double(i) + 0.5 * double(j));
          g.set(1, p, double(j) * double(j) + 3.0);
          g.set(2, p, double(k) + 0.25 * double(i));
        }
    for (hxint k = 1; k <= 2; ++k)
      for (hxint j = 1; j <= 3; ++j) {
        const hxint from = g.at(1, mirrored ? 4 - j : j, k), to = g.at(4, j, k);
        for (int c = 0; c < 3; ++c) g.set(c, to, g.get(c, from));
      }
  }
  // The first side (list 24) and the second (list 49) of interface 7.
  static void pair(std::array<hxint, 6> a, std::array<hxint, 6> b, hxint flag) {
    hxint seq = 0;
    for (const Plist list : {Plist::bb, Plist::bbpairs}) {
      for (int q = 0; q < 41; ++q) part::precbuf[q] = 0;
      pbsetregion(list == Plist::bb ? a.data() : b.data());
      pbset(Bbw::iface, 7);
      pbset(Bbw::side, list == Plist::bb ? 1 : seq);
      pbset(Bbw::mapflag, flag);
      for (int d = 0; d < 3; ++d) pbset(Bbw::matrix + 4 * d, 1.0);
      precregion(Regform::box);
      precadd(list, list == Plist::bb ? Bbw::words : Bbpairw::words);
      seq = precseq();
    }
  }
};

TEST_F(Faceseambb, AGluedFaceMeetsItselfAcrossTheInterfaceInTheMatchingOrientation) {
  const std::vector<Box6> faces = {{1, 1, 2, 4, 3, 2}};
  const Seamitem straight{{4, 1, 2, 4, 3, 2}, 1, {1, 1, 2, 1, 3, 2}, 1};
  const Seamitem mirror{{4, 1, 2, 4, 3, 2}, 1, {1, 3, 2, 1, 1, 2}, 1};
  const struct {
    bool mirrored;
    hxint flag;
    bool apart;
    bool nearzero;  // a corner at z = 0 met by a computed 1e-17
    std::vector<Seamitem> want;
  } cases[] = {
      {false, 0, false, false, {straight}},
      {true, 0, false, false, {mirror}},
      // Sides apart: a seam only by the mapping word (8: the first
      // direction reversed), whatever the positions.
      {false, 0, true, false, {}},
      {false, 8, true, false, {mirror}},
      // Corners coincide to within the side's size, also where a
      // coordinate is zero on one side and a rounding away from it on the
      // other.
      {false, 0, false, true, {straight}},
  };
  for (const auto& c : cases) {
    hxtest::emptystore();
    place(c.mirrored);
    if (c.apart) grid.g.set(0, grid.g.at(4, 1, 1), -99.0);
    if (c.nearzero) {
      grid.g.set(2, grid.g.at(1, 1, 1), 0.0);
      grid.g.set(2, grid.g.at(4, 1, 1), 1e-17);
    }
    pair({4, 1, 1, 4, 3, 2}, {1, 1, 1, 1, 3, 2}, c.flag);
    std::vector<Seamitem> items = {straight};
    seamsfrombb(grid.g, faces, items);
    ASSERT_EQ(items.size(), c.want.size()) << c.mirrored << c.flag << c.nearzero;
    for (std::size_t q = 0; q < items.size(); ++q) {
      EXPECT_EQ(items[q].box1, c.want[q].box1);
      EXPECT_EQ(items[q].box2, c.want[q].box2);
      EXPECT_EQ(items[q].face2, 1);
    }
  }
  // A second side of other extents has no seam.
  hxtest::emptystore();
  place(false);
  pair({4, 1, 1, 4, 3, 2}, {1, 1, 1, 1, 2, 2}, 1);
  std::vector<Seamitem> items;
  seamsfrombb(grid.g, faces, items);
  EXPECT_TRUE(items.empty());
}

TEST_F(Faceseambb, TheRecordStoresRegionCheckGetsThePairAcrossTheInterface) {
  place(true);
  pair({4, 1, 1, 4, 3, 2}, {1, 1, 1, 1, 3, 2}, 0);
  static Regionlists l;
  const hxint reg[6] = {1, 1, 2, 4, 3, 2};
  for (int w = 0; w < 6; ++w) l.r[w][0] = reg[w];
  hxint npairs = 5;
  // Without the part's node arrays nothing is compared.
  regbbpairs(l, 1, wa::zbuffer, npairs);
  EXPECT_EQ(npairs, 0);
  const hxint N = 4 * 3 * 2;
  for (const auto a : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum}) waensure(a, N);
  for (hxint p = 1; p <= N; ++p) {
    for (int c = 0; c < 3; ++c) partgrid(4, 3, 2).set(c, p, grid.g.get(c, p));
    partgrid(4, 3, 2).setcode(p, -4);
  }
  regbbpairs(l, 1, wa::zbuffer, npairs);
  ASSERT_EQ(npairs, 1);
  const hxint want[14] = {4, 1, 2, 4, 3, 2, 1, 1, 3, 2, 1, 1, 2, 1};
  for (hxint w = 0; w < 14; ++w) EXPECT_EQ(waint(wa::zbuffer, 1 + w), want[w]) << w;
  // The seams within the index space follow.
  regtouchpairs(l, 1, wa::zbuffer, npairs);
  EXPECT_EQ(npairs, 1);
}

TEST_F(Faceseambb, ASeamNodeAcrossTheInterfaceTakesItsSecondFaceAroundItsOtherPosition) {
  const std::vector<Box6> faces = {{1, 1, 2, 4, 3, 2}};
  const std::vector<Seamitem> items = {{{4, 1, 2, 4, 3, 2}, 1, {1, 3, 2, 1, 1, 2}, 1}};
  std::vector<Jvrecord> recs;
  seamnodes(grid.g, faces, items, 1, recs);
  ASSERT_EQ(recs.size(), 1u);
  const Jvrecord& r = recs[0];
  EXPECT_EQ(std::vector<hxint>(r.node, r.node + 3), (std::vector<hxint>{4, 2, 2}));
  EXPECT_EQ(r.m, 8);
  // Ring: f2 - e, -e, f1 - e, f1, f1 + e, +e, f2 + e, f2, with f1 one step
  // down i from i = 4, f2 one step up i from i = 1, and e up j, which is
  // down j on the second side.
  const hxint want[8][3] = {{2, 3, 2}, {4, 1, 2}, {3, 1, 2}, {3, 2, 2},
                            {3, 3, 2}, {4, 3, 2}, {2, 1, 2}, {2, 2, 2}};
  for (int m = 0; m < 8; ++m)
    EXPECT_EQ(std::vector<hxint>(r.ring[m], r.ring[m] + 3), std::vector<hxint>(want[m], want[m] + 3)) << m;
  EXPECT_EQ(std::vector<hxint>(r.other[0], r.other[0] + 3), (std::vector<hxint>{1, 2, 2}));
  EXPECT_EQ(r.other[1][0], 0);
  // The seam's ends lie on the open boundary j = 1, j = 3: no vertex ring.
  std::vector<Jvrecord> ends;
  relaxkernel3d(grid.g, faces, items, 1, ends);
  EXPECT_TRUE(ends.empty());
}

}  // namespace
