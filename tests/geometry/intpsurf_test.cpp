// Interpolated surfaces: a sphere's picture points carried towards a larger
// sphere (t = 0, 0.5, 2), a facet cube carried onto a sphere with its chains
// and edges kept, a composite parent's members made surfaces of their own,
// and the checks of the parent, the target and the new numbers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/facetcmds.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;
using hxtest::gridpt;
using hxtest::gridrecof;

using Intp = hxtest::Srfsession;

// Returns the largest distance of the grid points of surface n from the origin and gives the
// smallest through lo, which each call sets afresh. When both agree, all the points lie on one
// sphere about the origin; the return value alone would miss a point that fell short.
double radiusrange(hxint n, double& lo) {
  const Gridrec r = gridrecof(n);
  double hi = 0.0;
  lo = 1e300;
  for (hxint j = 1; j <= r.nj; ++j)
    for (hxint i = 1; i <= r.ni; ++i) {
      const double d = norm(gridpt(r, i, j));
      lo = std::min(lo, d), hi = std::max(hi, d);
    }
  return hi;
}

TEST_F(Intp, ASpheresPointsGoPartWayToALargerSphere) {
  // The fraction runs from the parent at 0 to the target at 1 and is not clamped: radius 1 + t (2
  // - 1) gives 1.5 at 0.5, 1 at 0, and 3 at 2, beyond the target.
  const std::string out = file("sd 1 sp 0 0 0 1\nsd 2 sp 0 0 0 2\nsd 3 intp 1 2 0.5 ;\nsd 4 intp 1 2 0 ;\nsd 5 intp 1 2 2 ;\n");
  ASSERT_EQ(srftype(3), 21) << out;
  double lo = 0.0;
  EXPECT_NEAR(radiusrange(3, lo), 1.5, 1e-12);
  EXPECT_NEAR(lo, 1.5, 1e-12);
  EXPECT_NEAR(radiusrange(4, lo), 1.0, 1e-12);
  EXPECT_NEAR(radiusrange(5, lo), 3.0, 1e-12);
  EXPECT_EQ(srfparm(3, 4), 3.0);
  // Words 6 and 7 keep the parent's and the target's numbers, word 8 the fraction.
  EXPECT_EQ(srfparm(3, 6), 1.0);
  EXPECT_EQ(srfparm(3, 7), 2.0);
  EXPECT_EQ(srfparm(3, 8), 0.5);
  EXPECT_EQ(srfentryword(3, srfword::igesdir), 0);
  // An interpolated surface is a parent in its turn.
  file("sd 6 intp 3 2 1 ;\n");
  EXPECT_NEAR(radiusrange(6, lo), 2.0, 1e-12);
}

TEST_F(Intp, TheParentAndTargetChecks) {
  file("sd 1 sp 0 0 0 1\nsd 2 iplan 0 0 1 0\n");
  EXPECT_TRUE(has(file("sd 3 intp 2 1 0.5 ;\n"), " error - illegal parent surface type"));
  // Surfaces 1 and 2 alone are defined here, so 4 lies past the table. Once surface 4 exists
  // below, the still empty 3 is within range and meets the "not defined" checks instead.
  EXPECT_TRUE(has(file("sd 3 intp 1 4 0.5 ;\n"), " error - surface number too large"));
  EXPECT_TRUE(has(file("sd 3 intp 0 1 0.5 ;\n"), " error - surface number must be positive"));
  file("sd 4 sp 0 0 0 3\n");
  EXPECT_TRUE(has(file("sd 5 intp 1 3 0.5 ;\n"), " error - second surface is not defined"));
  EXPECT_TRUE(has(file("sd 5 intp 3 1 0.5 ;\n"), " error - parent surface is not defined"));
  EXPECT_EQ(srftype(5), 0);
  EXPECT_EQ(geomset().acclevel, 1.0);
}

TEST_F(Intp, AFacetCubeGoesOntoASphereKeepingItsEdges) {
  std::string stl = "solid c\n";
  const double c[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  const int q[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const auto& f : q)
    for (const std::array<int, 3> t : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
      // Each square is cut along its diagonal f[0]-f[2], so 0 3 2 1 gives 0 3 2 and 0 2 1. The 12
      // triangles write 36 vertices, which must come back as 8 shared nodes.
      stl += "facet normal 0 0 0\nouter loop\n";
      // The shift by 0.5 centres the cube on the origin, the centre of the target sphere.
      for (const int v : t)
        stl += "vertex " + std::to_string(c[v][0] - 0.5) + " " + std::to_string(c[v][1] - 0.5) + " " +
               std::to_string(c[v][2] - 0.5) + "\n";
      stl += "endloop\nendfacet\n";
    }
  stl += "endsolid c\n";
  hxtest::writefile(s.path("cube.stl"), stl);
  const std::string out = file("sd 1 stl " + s.path("cube.stl") + " ;\nsd 2 sp 0 0 0 2\nsd 3 intp 1 2 1 ;\n");
  ASSERT_EQ(srftype(3), 61) << out;
  std::vector<Vec3> nodes;
  std::vector<Facet4> facets;
  ASSERT_TRUE(facetread(3, nodes, facets));
  EXPECT_EQ(nodes.size(), 8u);
  EXPECT_EQ(facets.size(), 12u);
  for (const Vec3& p : nodes) EXPECT_NEAR(norm(p), 2.0, 1e-12);
  // The words behind the nodes and facets must be equal one for one, since only the node positions
  // change.
  const Facettail a = facettail(srfentryword(1, srfword::offset)), b = facettail(srfentryword(3, srfword::offset));
  EXPECT_EQ(a.words, b.words);
}

TEST_F(Intp, ACompositeParentsMembersBecomeSurfacesOfTheirOwn) {
  std::string out = file("sd 1 sp 0 0 0 1\nsd 2 sp 0 0 0 3\nsd 3 sds 1 2 ;\nsd 4 sp 0 0 0 2\nsd 5 intp 3 4 1 ;\n");
  ASSERT_EQ(srftype(5), stype::composite) << out;
  EXPECT_TRUE(has(out, "           surfaces numbering from      6 to      7"));
  EXPECT_EQ(srftype(6), 21);
  EXPECT_EQ(srftype(7), 21);
  EXPECT_EQ(srfparm(5, 5), 2.0);
  EXPECT_EQ(srfparm(5, 6), 3.0);
  double lo = 0.0;
  // Member 2 has radius 3 and the target radius 2, so at fraction 1 its points move inwards.
  EXPECT_NEAR(radiusrange(7, lo), 2.0, 1e-12);
  EXPECT_EQ(srfparm(7, 6), 2.0);  // the member
  // New numbers over the parent's members are refused.
  out = file("sd 1 intp 3 4 0.5 ;\n");
  // Surface 1 is a member of parent 3, so the command must be refused before anything is stored:
  // the sphere is still there afterwards.
  EXPECT_TRUE(has(out, " error - the new surfaces would overwrite the parent, the target or a member")) << out;
  EXPECT_EQ(srftype(1), stype::sphere);
}

}  // namespace
