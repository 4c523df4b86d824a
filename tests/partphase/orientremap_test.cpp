// The node-to-position table of the element orientations: every row
// against the published rows, with the face-centre entries of codes 2 and 4
// as their own corners place them.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "analysis/features/featdefs.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"

#include "partphase/endsteps/orientremap.h"
#include "tests/support/partrun.h"

namespace {

using Row = std::array<int, 27>;

TEST(Orientremap, EveryCodePlacesItsNodesWhereItsCornersSay) {
  const Row want[6] = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27},
      // Code 2: nodes 21-26 on the faces (1,4,8,5) ... (5,6,7,8) of its corners.
      {4, 3, 7, 8, 1, 2, 6, 5, 11, 19, 15, 20, 9, 18, 13, 17, 12, 10, 14, 16, 21, 22, 25, 26, 24, 23, 27},
      {5, 8, 7, 6, 1, 4, 3, 2, 16, 15, 14, 13, 12, 11, 10, 9, 17, 20, 19, 18, 23, 24, 21, 22, 26, 25, 27},
      // Code 4 likewise.
      {1, 4, 8, 5, 2, 3, 7, 6, 12, 20, 16, 17, 10, 19, 14, 18, 9, 11, 15, 13, 23, 24, 25, 26, 21, 22, 27},
      {1, 5, 6, 2, 4, 8, 7, 3, 17, 13, 18, 9, 20, 15, 19, 11, 12, 16, 14, 10, 25, 26, 21, 22, 23, 24, 27},
      {2, 6, 7, 3, 1, 5, 8, 4, 18, 14, 19, 10, 17, 16, 20, 12, 9, 13, 15, 11, 25, 26, 23, 24, 22, 21, 27}};
  const hx::Nodepositions& p = hx::nodepositions();
  for (int c = 0; c < 6; ++c)
    for (int n = 0; n < 27; ++n) EXPECT_EQ(p[c][n], want[c][n]) << "code " << c + 1 << " node " << n + 1;
}

TEST(Orientremap, FaceCentresLieAmidTheirCorners) {
  // Independently of the rows above: element node 21 + f sits at the mean of
  // the positions of the four corners of element face f.
  const int face[6][4] = {{1, 4, 8, 5}, {2, 3, 7, 6}, {1, 2, 6, 5}, {4, 3, 7, 8}, {1, 2, 3, 4}, {5, 6, 7, 8}};
  const hx::Nodepositions& p = hx::nodepositions();
  for (int c = 0; c < 6; ++c)
    for (int f = 0; f < 6; ++f) {
      hx::hxint want[3] = {0, 0, 0}, at[3];
      for (const int q : face[f]) {
        hx::hxint o[3];
        hx::patternoffset(p[c][q - 1], o);
        for (int d = 0; d < 3; ++d) want[d] += o[d];
      }
      hx::patternoffset(p[c][20 + f], at);
      for (int d = 0; d < 3; ++d) EXPECT_EQ(4 * at[d], want[d]) << "code " << c + 1 << " face " << f + 1;
    }
}

}  // namespace

namespace surfvolumes {

using namespace hx;

// A row of four unit cells along x from the plane x = 0 (surface 1), and
// volume definition 1 of the given type on surface s within 1.5 of it:
// the materials of the four bricks after "mtv" mode 5 (all eight corners
// must count) gives material 7.
std::vector<hxint> materials(hxint type, hxint s) {
  hxtest::Partrun r;
  r.run("sd 1 plan 0 0 0 1 0 0\nblock 1 5; 1 2; 1 2; 0 4; 0 1; 0 1;\nmtv 1 1 1 2 2 2 1 5 7 ;\nendpart\nmerge\n",
        [type, s] {
          setfeatcount(&Featcounts::vd, 1);
          wasetlenmin(wa::volint, 1);
          wasetlenmin(wa::volreal, 18);
          wacommit();
          wasetint(wa::volint, 1, type);
          for (hxint f = 1; f <= 18; ++f) wasetreal(wa::volreal, f, 0.0);
          wasetreal(wa::volreal, 4, static_cast<double>(s));
          wasetreal(wa::volreal, 5, 1.5);
        });
  std::vector<hxint> m;
  for (hxint e = 1; e <= mesh.nbrick8; ++e) m.push_back(r.brick8(e)[8]);
  return m;
}

TEST(Orientremap, VolumesNearASurface) {
  struct Case {
    hxint type, surface;
    std::vector<hxint> mats;
  } cases[] = {
      {5, 1, {7, 1, 1, 1}},   // the cell whose corners lie within 1.5
      {-5, 1, {1, 1, 7, 7}},  // the cells whose corners all lie beyond
      {9, 1, {7, 1, 1, 1}},   // along the plane's normal everywhere
      {5, 3, {1, 1, 1, 1}},   // no surface 3: no point counts
      {-5, 3, {1, 1, 1, 1}},  // ... for the complement neither
  };
  for (const Case& c : cases) EXPECT_EQ(materials(c.type, c.surface), c.mats) << c.type << " " << c.surface;
}

TEST(Orientremap, InsideAClosedCurveAboutAnAxis) {
  // The square 1 <= r <= 2, 0 <= z <= 1 about the z axis.
  const double sq[8] = {1, 0, 2, 0, 2, 1, 1, 1};
  const double a[3] = {0, 0, 0}, dir[3] = {0, 0, 2};
  struct Case {
    double p[3];
    bool inside;
  } cases[] = {{{1.5, 0, 0.5}, true}, {{0, -1.5, 0.5}, true}, {{0.5, 0, 0.5}, false},
               {{1.5, 0, 1.5}, false}, {{1.2, 1.2, 0.2}, true}, {{2.5, 0, 0.5}, false}};
  for (const Case& c : cases) EXPECT_EQ(crvolinside(c.p, a, dir, sq, 4), c.inside) << c.p[0] << " " << c.p[1];
}

}  // namespace surfvolumes
