// The surfaces of "sd" stored as structured grid records: the record's
// header, grids and buckets, the function and mesh surfaces, and the
// surfaces built from curves and spline tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/geomset.h"
#include "geometry/gridrec.h"
#include "geometry/projsurf.h"
#include "geometry/sdcommand.h"
#include "geometry/surftable.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

struct Gridsurf : ::testing::Test {
  Session s;
  void SetUp() override {
    geometry::nsurf = 0;
    geomsetreset();
    projsurfreset();
  }
  std::string file(const std::string& text) {
    if (unitisopen(12)) (void)unitclose(12);
    s.input("in.hx", text + "end\n");
    hxtest::Wordloop loop;
    s.run("", loop);
    return s.out;
  }
  static bool has(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
  }
  // The record of surface n.
  static Gridrec rec(hxint n) {
    Gridrec r;
    r.off = srfentryword(n, srfword::offset);
    r.ni = static_cast<hxint>(wareal(wa::surfaces, r.off + gridw::ni));
    r.nj = static_cast<hxint>(wareal(wa::surfaces, r.off + gridw::nj));
    r.nb = 1;
    for (int d = 0; d < 3; ++d) r.nb *= static_cast<hxint>(wareal(wa::surfaces, r.off + gridw::nbx + d));
    r.E = waint(wa::surfaces, r.index() + r.nb + 1);
    return r;
  }
  static double w(const Gridrec& r, hxint word) { return wareal(wa::surfaces, r.off + word); }
  static Vec3 pt(const Gridrec& r, hxint i, hxint j) {
    return {wareal(wa::surfaces, r.x(i, j)), wareal(wa::surfaces, r.y(i, j)),
            wareal(wa::surfaces, r.z(i, j))};
  }
};

TEST_F(Gridsurf, AFunctionOfTheUnitSquareIs25By25WithItsExpressionsBehindTheBuckets) {
  const std::string out = file("sd 4 function 0 1 0 1 u ; v ; 0 ; ;\n");
  ASSERT_EQ(srftype(4), stype::function) << out;
  EXPECT_EQ(srfparm(4, 4), 4.0);
  const Gridrec r = rec(4);
  EXPECT_EQ(r.ni, 25);
  EXPECT_EQ(r.nj, 25);
  // Word 12 holds E; the box is widened by 0.005 of each extent.
  EXPECT_EQ(w(r, gridw::nb), static_cast<double>(r.E));
  EXPECT_NEAR(w(r, gridw::box), -0.005, 1e-15);
  EXPECT_NEAR(w(r, gridw::box + 1), 1.005, 1e-15);
  EXPECT_EQ(w(r, gridw::box + 4), 0.0);
  // The widest lines are halfway between a Gauss point of a macro interval
  // and its middle: (0.25 - 0.5 0.2113247654) / 2 apart.
  EXPECT_NEAR(w(r, gridw::diag), std::sqrt(2.0) * (0.25 - 0.5 * 0.2113247654) / 2, 1e-9);
  // The bucket index starts with 1 and ends with E; every point is entered.
  EXPECT_EQ(waint(wa::surfaces, r.index()), 1);
  EXPECT_EQ(waint(wa::surfaces, r.index() + r.nb + 1), r.E);
  // u is the fast index: point (i, j) at x = u_i, y = v_j.
  EXPECT_NEAR(pt(r, 25, 1).x, 1.0, 1e-15);
  EXPECT_NEAR(pt(r, 1, 25).y, 1.0, 1e-15);
  // The tail: the three lengths, the u and v values, the programs.
  const hxint t = r.tail();
  EXPECT_EQ(wareal(wa::surfaces, t), 1.0);
  EXPECT_EQ(wareal(wa::surfaces, t + 3), 0.0);
  EXPECT_NEAR(wareal(wa::surfaces, t + 3 + 24), 1.0, 1e-15);
  EXPECT_EQ(walen(wa::surfaces), t + 3 + 50 + 6 - 1);
}

TEST_F(Gridsurf, FunctionNeedsItsWholeKeywordAndAnExpressionErrorStoresNothing) {
  std::string out = file("sd 1 functio 0 1 0 1 u ; v ; 0 ; ;\n");
  EXPECT_TRUE(has(out, " error - unknown surface type: func")) << out;
  out = file("sd 1 function 0 1 0 1 u ; (v ; 0 ; ;\n");
  EXPECT_TRUE(has(out, " error - unbalanced parenthesis in expression")) << out;
  EXPECT_EQ(srftype(1), 0);
}

TEST_F(Gridsurf, AMeshTableIsReadByColumnsAndTransformed) {
  const std::string out =
      file("sd 2 mesh 3 2 0 0 0 1 0 0 2 0 0 0 1 0 1 1 0 2 1 0 mz 5 ;\n");
  ASSERT_EQ(srftype(2), stype::mesh) << out;
  const Gridrec r = rec(2);
  EXPECT_EQ(r.ni, 3);
  EXPECT_EQ(r.nj, 2);
  // The fourth point read is (1, 2); the translation moved every point.
  EXPECT_EQ(pt(r, 1, 2).y, 1.0);
  EXPECT_EQ(pt(r, 1, 2).z, 5.0);
  EXPECT_EQ(w(r, gridw::nb), static_cast<double>(r.nb));
  EXPECT_EQ(w(r, gridw::xform + 2), 5.0);
  EXPECT_EQ(srfparm(2, 3), 0.0);  // no transformation in the parameters
  EXPECT_NEAR(w(r, gridw::diag), std::sqrt(2.0), 1e-15);
  EXPECT_EQ(walen(wa::surfaces), r.tail() + 2);
}

TEST_F(Gridsurf, ANormalOffsetMovesATwoByTwoTableAlongItsNormal) {
  // The unit square in z = 0; rows along x, columns along y: the normal
  // (increasing r) x (increasing c) is +z.
  file("sd 3 mesh 2 2 0 0 0 1 0 0 0 1 0 1 1 0 normal 0.25 ;\n");
  ASSERT_EQ(srftype(3), stype::mesh);
  const Gridrec r = rec(3);
  for (hxint j = 1; j <= 2; ++j)
    for (hxint i = 1; i <= 2; ++i) EXPECT_NEAR(pt(r, i, j).z, 0.25, 1e-15) << i << j;
  // A 3 x 3 bump: the middle point moves along its own normal (+z), every
  // point by the distance.
  file("sd 5 mesh 3 3 0 0 0 1 0 0 2 0 0 0 1 0 1 1 1 2 1 0 0 2 0 1 2 0 2 2 0 normal 1 ;\n");
  const Gridrec b = rec(5);
  EXPECT_NEAR(norm(pt(b, 2, 2) - Vec3{1, 1, 1}), 1.0, 1e-12);
  EXPECT_NEAR(norm(pt(b, 1, 1) - Vec3{0, 0, 0}), 1.0, 1e-12);
  EXPECT_NEAR(norm(pt(b, 2, 1) - Vec3{1, 0, 0}), 1.0, 1e-12);
  EXPECT_TRUE(has(file("sd 6 mesh 1 3\n"), " error - dimension must exceed 1"));
  EXPECT_EQ(srftype(6), 0);
}

TEST(Gridrecord, XformnetSnapsACollapsedColumnAndGivesTheEmptyBoxForNoPoints) {
  double x[9] = {0, 1, 2, 1e-7, 1, 2, -1e-7, 1, 2}, y[9] = {0, 0, 0, 0, 1, 1, 0, 2, 2}, z[9] = {};
  const double id[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  double box[6];
  hxint code = 0;
  xformnet(id, x, y, z, 3, 3, box, code);
  EXPECT_EQ(code, 4);
  EXPECT_EQ(x[0], x[3]);
  EXPECT_EQ(x[3], x[6]);
  EXPECT_EQ(gridpoles(x, y, z, 3, 3), 4);
  xformnet(id, x, y, z, 3, 0, box, code);
  EXPECT_EQ(box[0], 3.16e18);
  EXPECT_EQ(box[1], -3.16e18);
}

}  // namespace
