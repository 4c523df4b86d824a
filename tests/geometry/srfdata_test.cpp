// The point data of gridded surfaces as the curve commands and the edge
// attachments read them: sides, points by identifier, edge projection.
#include "geometry/surfaces/srfdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/curves/curves3d.h"
#include "geometry/curves/ptident.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/crvsession.h"

namespace {

using namespace hx;

struct Srfdatatest : ::testing::Test, hxtest::Crvsession {
  void SetUp() override {
    curves3dreset();
    geomsetreset();
    geometry::nsurf = 0;
    // A 4 x 5 mesh surface 3: x = i - 1, y = j - 1, z = i j.
    std::string text = "sd 3 mesh 4 5\n";
    for (int j = 1; j <= 5; ++j)
      for (int i = 1; i <= 4; ++i) text += std::to_string(i - 1) + " " + std::to_string(j - 1) + " " + std::to_string(i * j) + "\n";
    file(text + ";\n");
  }
};

TEST_F(Srfdatatest, GridSidesAndPoints) {
  const Srfdata d = srfdataof(3);
  ASSERT_TRUE(d.hasdata);
  EXPECT_EQ(d.kind, Srfkind::grid);
  EXPECT_EQ(d.nu, 4);
  EXPECT_EQ(d.nv, 5);
  const std::vector<double> side2 = srfgridside(d, 2);  // (4, 1) .. (4, 5)
  ASSERT_EQ(side2.size(), 15u);
  EXPECT_EQ(side2[0], 3.0);
  EXPECT_EQ(side2[14], 20.0);
  EXPECT_TRUE(srfgridside(d, 5).empty());
  EXPECT_EQ(srfkindof(9), Srfkind::noedges);
  EXPECT_EQ(srfkindof(24), Srfkind::facet);
  // Points by identifier: 0 names the last index.
  const Ptid id = ptidparse("3.0.2");
  ASSERT_EQ(id.kind, 2);
  EXPECT_EQ(id.b, 4);
  EXPECT_EQ(ptidpoint(id).z, 8.0);
  Vec3 p{5.0, 2.5, 14.0};
  double dist = 0.0;
  ASSERT_TRUE(srfedgeproj(3, 2, p, dist));
  EXPECT_EQ(p.x, 3.0);
  EXPECT_EQ(p.y, 2.5);
  EXPECT_FALSE(srfedgeproj(3, 6, p, dist));
  EXPECT_FALSE(srfedgeproj(9, 1, p, dist));
}

TEST_F(Srfdatatest, FacetNodesAndBoundaryChainsAreIntegerWords) {
  // Two triangles over the unit square: nodes 1 (0,0), 2 (1,0), 3 (1,1), 4 (0,1).
  hxtest::writefile(s.path("two.stl"), "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n"
                                       "vertex 1 1 0\nendloop\nendfacet\nfacet normal 0 0 1\nouter loop\n"
                                       "vertex 0 0 0\nvertex 1 1 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid a\n");
  file("sd 4 stl " + s.path("two.stl") + " ;\n");
  const Srfdata d = srfdataof(4);
  ASSERT_TRUE(d.hasdata);
  ASSERT_EQ(d.nfacets, 2);
  ASSERT_EQ(d.npts, 4);
  EXPECT_EQ(norm(d.point(d.facetnode(1, 3)) - Vec3{1, 1, 0}), 0.0);
  EXPECT_EQ(d.facetnode(1, 4), d.facetnode(1, 3)) << "a triangle";
  EXPECT_EQ(norm(d.point(d.facetnode(2, 3)) - Vec3{0, 1, 0}), 0.0);
  // The boundary in two chains between the square's diagonal corners:
  // (1,0) (0,0) (0,1), then (1,0) (1,1) (0,1).
  std::vector<hxint> chain;
  ASSERT_TRUE(srfboundary(d, 1, chain));
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(norm(d.point(chain[1])), 0.0);
  ASSERT_TRUE(srfboundary(d, 2, chain));
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(norm(d.point(chain[1]) - Vec3{1, 1, 0}), 0.0);
  EXPECT_FALSE(srfboundary(d, 3, chain));
  Vec3 p{0.5, -2.0, 3.0};
  double dist = 0.0;
  ASSERT_TRUE(srfedgeproj(4, 1, p, dist));
  EXPECT_NEAR(norm(p - Vec3{0.5, 0.0, 0.0}), 0.0, 1e-12);
}

}  // namespace
