// The walks that project the nodes of attached points, edges and faces:
// which nodes each mode moves, the mid-side nodes of quadratic parts by
// kind, the frozen and other steps' nodes left alone.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry/surfaces/surftable.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/interp/nodegrid.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Sfgrid {
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Nodegrid g;
  Sfgrid() : x(125, 0.0), y(125), z(125), w(125, -4), g{{x.data(), y.data(), z.data()}, w.data(), 5, 5, 5} {
    for (hxint k = 1; k <= 5; ++k)
      for (hxint j = 1; j <= 5; ++j)
        for (hxint i = 1; i <= 5; ++i) {
          const hxint p = g.at(i, j, k);
          g.set(0, p, 0.25 * static_cast<double>(i - 1));
          g.set(1, p, static_cast<double>(j));
          g.set(2, p, static_cast<double>(k));
        }
  }
  double xat(hxint i, hxint j, hxint k) const { return g.get(0, g.at(i, j, k)); }
};

// A 5 x 5 x 5 part of one index block with the face i = 1 (and, when
// asked, the point (1, 1, 1)) attached to the plane x = -1.
struct Sfnodes : ::testing::Test {
  hxtest::Session s;
  void SetUp() override {
    hxtest::setpartlists({1, 5}, {1, 5}, {1, 5});
    hxtest::emptystore();
    hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 2});
    bfbuild(0);
  }
  void TearDown() override { setnodestep(1); }
  static void attach(std::array<hxint, 6> box) {
    for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
    for (int w = 0; w < 6; ++w) part::precbuf[w] = box[static_cast<std::size_t>(w)];
    hxtest::setword(7, stype::plane);
    const double plane[6] = {-1, 0, 0, 1, 0, 0};
    for (int k = 0; k < 6; ++k) hxtest::setreal(8 + k, plane[k]);
    precregion(Regform::box);
    precadd(Plist::surfproj, Sfw::words);
  }
};

TEST_F(Sfnodes, FaceInteriorsAndModes) {
  attach({1, 1, 1, 1, 2, 2});
  attach({1, 1, 1, 1, 1, 1});
  Sfgrid G;
  G.w[static_cast<std::size_t>(G.g.at(1, 3, 3) - 1)] = -5;    // frozen
  G.w[static_cast<std::size_t>(G.g.at(1, 2, 4) - 1)] = -104;  // another step's node
  const hxint box[6] = {1, 1, 1, 5, 5, 5};
  hxint found = 0;
  projsfnodes(G.g, box, -13, 0, &found);
  EXPECT_EQ(found, 1);
  for (hxint j = 1; j <= 5; ++j)
    for (hxint k = 1; k <= 5; ++k) {
      const bool inner = j > 1 && j < 5 && k > 1 && k < 5;
      const bool held = (j == 3 && k == 3) || (j == 2 && k == 4);
      EXPECT_EQ(G.xat(1, j, k), inner && !held ? -1.0 : 0.0) << j << " " << k;
    }
  EXPECT_EQ(G.w[static_cast<std::size_t>(G.g.at(1, 2, 2) - 1)], -13);
  // Mode 1 also takes the attached point.
  projsfnodes(G.g, box, -13, 1, &found);
  EXPECT_EQ(G.xat(1, 1, 1), -1.0);
  EXPECT_EQ(G.xat(1, 1, 2), 0.0);  // an edge of the face, not attached as an edge
  // A box flat at another i meets no record.
  const hxint flat[6] = {3, 1, 1, 3, 5, 5};
  projsfnodes(G.g, flat, -13, 1, &found);
  EXPECT_EQ(found, 0);
}

TEST_F(Sfnodes, MidSideNodesByKind) {
  attach({1, 1, 1, 1, 2, 2});
  setnodestep(2);
  const hxint box[6] = {1, 1, 1, 5, 5, 5};
  for (const hxint kind : {1, 2}) {
    Sfgrid G;
    hxint found = 0;
    faceproject(G.g, box, kind, &found);
    EXPECT_EQ(found, 1);
    for (hxint j = 1; j <= 5; ++j)
      for (hxint k = 1; k <= 5; ++k) {
        const bool inner = j > 1 && j < 5 && k > 1 && k < 5;
        const bool jodd = (j & 1) != 0, kodd = (k & 1) != 0;
        const bool want = inner && (kind == 1 ? jodd != kodd : (!jodd && !kodd));
        EXPECT_EQ(G.xat(1, j, k), want ? -1.0 : 0.0) << kind << ": " << j << " " << k;
        if (want) {
          EXPECT_EQ(G.w[static_cast<std::size_t>(G.g.at(1, j, k) - 1)], -11);
        }
      }
  }
  setnodestep(1);
  Sfgrid G;
  hxint found = 7;
  faceproject(G.g, box, 1, &found);
  EXPECT_EQ(found, 0);  // node step 1: nothing to do
}

}  // namespace
