// The curve segments taken from other geometry: surface edges, contours on
// a grid surface and along a curve, blends of two curves, curves projected
// onto a surface, the curve where two surfaces meet, a 2D curve lifted into
// space, and the IGES keywords without loaded IGES curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/curves3d.h"
#include "geometry/curves/srfcurves.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/crvsession.h"

namespace {

using namespace hx;

struct Crvsurf : ::testing::Test, hxtest::Crvsession {
  void SetUp() override {
    curves3dreset();
    geomsetreset();
    geometry::nsurf = 0;
    geometry::ncrv2d = 0;
    // Surface 3: a flat 4 x 5 mesh, x = i - 1, y = j - 1, z = 0; surface 4
    // the plane z = 1, surface 5 a cylinder of radius 2 about z.
    std::string text = "sd 3 mesh 4 5\n";
    for (int j = 1; j <= 5; ++j)
      for (int i = 1; i <= 4; ++i) text.append(std::to_string(i - 1)).append(" ").append(std::to_string(j - 1)).append(" 0\n");
    file(text.append(";\nsd 4 plan 0 0 1 0 0 1\nsd 5 cy 0 0 0 0 0 1 2\n"));
  }
  std::vector<double> xs(hxint c) {
    std::vector<double> v;
    for (hxint j = 1; j <= crv3dnpts(c); ++j) v.push_back(crv3dpoint(c, j).x);
    return v;
  }
};

TEST_F(Crvsurf, SurfaceEdges) {
  file("curd 1\nse 3.2\n");
  ASSERT_EQ(crv3dnpts(1), 5);
  EXPECT_EQ(crv3dpoint(1, 1).x, 3.0);
  EXPECT_EQ(crv3dpoint(1, 5).y, 4.0);
  EXPECT_EQ(crv3dsegword(1, 1, crvsegw::source), crvsrc::surfedge);
  EXPECT_EQ(crv3dsegword(1, 1, crvsegw::number), 3);
  EXPECT_EQ(crv3dsegword(1, 1, crvsegw::edge), 2);
  struct Case {
    const char* id;
    const char* message;
  } cases[] = {
      {"3.5", " error - illegal edge identifier"},
      {"3", " error - illegal edge identifier"},
      {"0.1", " error - surface definition number must be positive"},
      {"9.1", " error - surface definition exceeds defined surface numbers"},
      {"2.1", " error - surface not defined"},
      {"4.1", " error - illegal surface type with no edges"},
  };
  for (const Case& c : cases) {
    const std::string out = file(std::string("curd 2\nse ") + c.id + "\n");
    EXPECT_TRUE(has(out, c.message)) << c.id << out;
    EXPECT_EQ(crv3dnpts(2), 0) << c.id;
  }
}

TEST_F(Crvsurf, ContoursOnTheGridAndAlongACurve) {
  file("curd 1\ncontour 3.3.1 3.3.4 ;\n");
  ASSERT_EQ(crv3dnpts(1), 4);  // along j at i = 3
  for (hxint j = 1; j <= 4; ++j) EXPECT_EQ(crv3dpoint(1, j).x, 2.0);
  // Across both indexes: a path on the flat grid, straight from (1, 1) to
  // (3, 5).
  file("curd 2\ncontour 3.1.1 3.3.5 ;\n");
  const hxint n = crv3dnpts(2);
  ASSERT_GE(n, 3);
  for (hxint j = 1; j <= n; ++j) {
    const Vec3 p = crv3dpoint(2, j);
    EXPECT_NEAR(p.y, 2.0 * p.x, 1e-9) << j;
    EXPECT_NEAR(p.z, 0.0, 1e-12);
  }
  EXPECT_NEAR(crv3dpoint(2, n).x, 2.0, 1e-12);
  file("curd 4\nlp3 0 0 0 1 0 0 2 0 0 3 0 0 4 0 0 5 0 0 6 0 0 ; ;\ncurd 5\ncontour 4.5 4.2 ;\n");
  EXPECT_EQ(xs(5), (std::vector<double>{1, 2, 3, 4}));
  const std::string out = file("curd 6\ncontour 4.1 3.1.1 ;\n");
  EXPECT_TRUE(has(out, " error - point identifiers of different types")) << out;
  const std::string out2 = file("curd 6\ncontour 4.1 1.2 ;\n");
  EXPECT_TRUE(has(out2, " error - surface/curve numbers in identifiers differ")) << out2;
  const std::string out3 = file("curd 6\ncpcd 6 ;\n");
  EXPECT_TRUE(has(out3, " error - present curve can not be interpolated")) << out3;
}

TEST_F(Crvsurf, BlendsOfTwoCurves) {
  file("curd 1\nlp3 0 0 0 4 0 0 ; ;\ncurd 2\nlp3 0 2 0 1 2 0 4 2 0 ; ;\n"
       "curd 3\nintcur 1 2 0.5 ;\n");
  ASSERT_EQ(crv3dnpts(3), 3);  // the second curve's middle point's parameter
  EXPECT_EQ(crv3dpoint(3, 2).x, 1.0);
  EXPECT_EQ(crv3dpoint(3, 2).y, 1.0);
  file("curd 4\nintcur -1 2 0 ;\n");  // the first taken backwards
  EXPECT_EQ(crv3dpoint(4, 1).x, 4.0);
  const std::string out = file("curd 5\nintcur 5 2 0 ;\n");
  EXPECT_TRUE(has(out, " error - present curve can not be interpolated")) << out;
}

TEST_F(Crvsurf, CurvesOnSurfaces) {
  // A curve above the plane projected onto it.
  file("curd 1\nlp3 0 0 3 1 1 5 2 0 3 ; ;\ncurd 2\nprojcur 1 4 ;\n");
  const hxint n = crv3dnpts(2);
  ASSERT_GE(n, 3);
  for (hxint j = 1; j <= n; ++j) EXPECT_NEAR(crv3dpoint(2, j).z, 1.0, 1e-12);
  // A chord across the cylinder refined onto it, then relaxed.
  file("curd 3\nlp3 2 0 0 0 2 0 ; ;\ncurd 6\npscur 3 5 4 0.001 ;\n");
  const hxint m = crv3dnpts(6);
  ASSERT_GT(m, 3);
  for (hxint j = 1; j <= m; ++j) {
    const Vec3 p = crv3dpoint(6, j);
    EXPECT_NEAR(std::hypot(p.x, p.y), 2.0, 1e-9) << j;
  }
  const std::string out = file("curd 7\npscur 3 5 -1 0.001 ;\n");
  EXPECT_TRUE(has(out, " error - number of relaxations must be positive")) << out;
  const std::string out2 = file("curd 7\nprojcur 3 0 ;\n");
  EXPECT_TRUE(has(out2, " error - surface definition number must be positive")) << out2;
  // The line where the plane meets the cylinder, from three rough points.
  file("curd 8\ntwsurf 4 5 2.1 0 1 1.4 1.4 1.1 0 2 1 ; ;\n");
  const hxint t = crv3dnpts(8);
  ASSERT_GT(t, 4);
  for (hxint j = 1; j <= t; ++j) {
    const Vec3 p = crv3dpoint(8, j);
    EXPECT_NEAR(std::hypot(p.x, p.y), 2.0, 2e-5) << j;
    EXPECT_NEAR(p.z, 1.0, 1e-9) << j;
  }
}

TEST_F(Crvsurf, LiftedTwoDCurvesAndIges) {
  // 2D curve 1 from (0, 0) to (1, 0), lifted with z running 0 to 5.
  geometry::ncrv2d = 1;
  waensure(wa::c2d130, 5);
  wasetint(wa::c2d130, 1, 1);
  wasetint(wa::c2d130, 2, 2);
  waensure(wa::c2ddef, 4);
  const double xy[4] = {0, 0, 1, 0};
  for (hxint q = 0; q < 4; ++q) wasetreal(wa::c2ddef, q + 1, xy[q]);
  file("curd 1\nld2d3d 1 rt z 0 5 ;\n");
  ASSERT_EQ(crv3dnpts(1), 2);
  EXPECT_EQ(crv3dpoint(1, 2).x, 1.0);
  EXPECT_EQ(crv3dpoint(1, 2).z, 5.0);
  const std::string out = file("curd 2\nld2d3d 1 xx\n");
  EXPECT_TRUE(has(out, " error - xx is an illegal coordinate system id")) << out;
  const std::string out2 = file("curd 2\nld2d3d 2\n");
  EXPECT_TRUE(has(out2, " error - 2D curve definition number must not exceed        1")) << out2;
  const std::string out3 = file("curd 2\nigc 1 ;\n");
  EXPECT_TRUE(has(out3, " error - IGES curve sequence number out of range")) << out3;
  const std::string out4 = file("curd 2\nigc 0\n");
  EXPECT_TRUE(has(out4, " error - curve definition number must be positive")) << out4;
}

TEST_F(Crvsurf, PathBuildersOnTheGrid) {
  // The grid path and the relaxation keep to the flat surface; a patch path
  // on a surface of another type comes back unchanged.
  const std::vector<double> p = gridpathcurve(3, 1, 1, 3, 5);
  ASSERT_GE(p.size(), 9u);
  EXPECT_EQ(p[0], 0.0);
  EXPECT_NEAR(p[p.size() - 3], 2.0, 1e-12);
  EXPECT_NEAR(p[p.size() - 2], 4.0, 1e-12);
  EXPECT_TRUE(gridpathcurve(4, 1, 1, 2, 2).empty());
  EXPECT_TRUE(gridpathcurve(3, 9, 1, 2, 2).empty());
  std::vector<double> two = {0, 0, 3, 2, 2, 3};
  patchpathcurve(4, two, 1e-3);
  EXPECT_EQ(two, (std::vector<double>{0, 0, 3, 2, 2, 3}));
  std::vector<double> three = {0, 0, 0, 1, 1, 2, 2, 0, 0};
  srfrelaxline(three, 1, 0, 3);
  EXPECT_EQ(three[3], 1.0);
  EXPECT_EQ(three[5], 0.0);
  std::vector<double> out;
  EXPECT_EQ(projcurvesrf(3, {}, out, 10, 1e-5), projcrv::nopoints);
  EXPECT_EQ(projcurvesrf(2, {0, 0, 0}, out, 10, 1e-5), projcrv::nosurface);
}

}  // namespace
