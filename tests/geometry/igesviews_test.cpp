// The IGES surfaces and curves as views onto the entity tables: a NURBS
// surface's data, transformation and trimming from its records and paging
// files, another surface evaluated through its entity, the curves as
// polylines (a copious data curve's own points, a NURBS curve's knots and
// a spline's breaks kept, a circular arc within the chord tolerance), an
// offset NURBS surface sampled and refined at its signed distance, and
// nothing left after the tables are reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"
#include "geometry/iges/igesviews.h"
#include "geometry/iges/igesnrbfind.h"
#include "geometry/iges/igessurfs.h"
#include "geometry/projection/refine.h"
#include "geometry/surfaces/geomset.h"
#include "tests/geometry/igesents.h"
#include "tests/geometry/igesrecs.h"

namespace {

using namespace hx;

using Igesviews = hxtest::Igesrecs;

TEST_F(Igesviews, ANurbsSurfaceIsItsRecordsDataPlacedByItsMatrixAndTrimmedByItsLoops) {
  hxtest::Nrbdata d = hxtest::bowldata();
  // A quarter turn about z, then (1, 2, 3): rows R11 R12 R13 T1 ...
  const double m[12] = {0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3};
  for (int k = 0; k < 12; ++k) d.mat[k] = m[k];
  (void)hxtest::nrbentity(d);
  const hxint base = hxtest::nrbentity(hxtest::bowldata());
  const hxint po = hxtest::igespolyline({{0.1, 0.1, 0}, {0.9, 0.1, 0}, {0.5, 0.9, 0}});
  const hxint pi = hxtest::igespolyline({{0.4, 0.3, 0}, {0.6, 0.3, 0}, {0.5, 0.5, 0}});
  (void)hxtest::igestrimmed(base, hxtest::igescos(po, 0), {hxtest::igescos(pi, 0)});
  commit();
  ASSERT_EQ(igescount(igesnurbs), 3);
  const Igesnurbs* g = igesnurbsof(1);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->def.ku, 4);
  EXPECT_EQ(g->def.cv, 4);
  EXPECT_FALSE(g->def.rational);
  EXPECT_EQ(g->def.uknot, std::vector<double>(d.knots.begin(), d.knots.begin() + 8));
  EXPECT_EQ(g->def.ctl, std::vector<double>(d.wp.begin() + 16, d.wp.end()));
  EXPECT_EQ((std::vector<double>{g->def.umin, g->def.umax, g->def.vmin, g->def.vmax}),
            (std::vector<double>{0, 1, 0, 1}));
  EXPECT_EQ(std::vector<double>(g->rot, g->rot + 9), (std::vector<double>{0, 1, 0, -1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(std::vector<double>(g->trans, g->trans + 3), (std::vector<double>{1, 2, 3}));
  EXPECT_FALSE(g->trimmed);
  EXPECT_EQ(g->owned, 0);
  Vec3 s, su, sv;
  g->def.eval(0.5, 0.25, s, su, sv);
  EXPECT_NEAR(norm(s - Vec3{0.5, 0.25, 0.3125}), 0.0, 1e-12);
  // The bowl under the trimmed surface is part of it; the trimmed surface
  // names its loops by their curve numbers.
  EXPECT_EQ(igesnurbsof(2)->owned, 1);
  const Igesnurbs* t = igesnurbsof(3);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->trimmed);
  EXPECT_EQ(t->trim.po, hxtest::Igesrecs::kindof(po));
  EXPECT_EQ(t->trim.pi, std::vector<hxint>{hxtest::Igesrecs::kindof(pi)});
  EXPECT_EQ(t->trim.mi, std::vector<hxint>{0});
  EXPECT_EQ(t->def.ctl, igesnurbsof(2)->def.ctl);
  EXPECT_EQ(igesnurbsof(4), nullptr);
  EXPECT_EQ(igesnurbsof(0), nullptr);
  // The same view while the tables stay; none once they are reset.
  EXPECT_EQ(igesnurbsof(1), g);
  // "igesfx" 1 takes the rotation by rows.
  setigesfx(1);
  igesviewsreset();
  EXPECT_EQ(std::vector<double>(igesnurbsof(1)->rot, igesnurbsof(1)->rot + 9),
            (std::vector<double>{0, -1, 0, 1, 0, 0, 0, 0, 1}));
  setigesfx(0);
  igestablesreset();
  EXPECT_EQ(igesnurbsof(1), nullptr);
}

// An offset surface over a NURBS surface: its view is the base with the
// signed distance, the orientation found once and kept in its record; its
// grid and its exact refinement lie at that distance along the normal.
TEST_F(Igesviews, AnOffsetNurbsSurfaceIsSampledAndRefinedAtItsSignedDistance) {
  const hxint base = hxtest::nrbentity(hxtest::bowldata());
  const double down[3] = {0, 0, -1};
  const hxint eo = hxtest::nrboffset(base, 0.25, down);
  commit();
  ASSERT_EQ(igescount(igesnurbs), 2);
  const Igesnurbs* b = igesnurbsof(1);
  const Igesnurbs* o = igesnurbsof(2);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(o, nullptr);
  EXPECT_FALSE(b->offset);
  ASSERT_TRUE(o->offset);
  // The bowl's normal Su x Sv points up: the indicator turns it.
  EXPECT_EQ(o->offdist, -0.25);
  EXPECT_EQ(igesparreal(igesrecof(eo), 20), -1.0);
  // Kept in the record: a sign set there is not found again.
  igesparsetreal(igesrecof(eo), 20, 1.0);
  igesviewsreset();
  EXPECT_EQ(igesnurbsof(2)->offdist, 0.25);
  igesparsetreal(igesrecof(eo), 20, -1.0);
  igesviewsreset();
  b = igesnurbsof(1);
  o = igesnurbsof(2);
  Bspgrid g;
  ASSERT_EQ(igesgridof(igesnurbs, 2, nullptr, g, true), 0);
  ASSERT_GE(g.pts.ni, 3);
  EXPECT_EQ(nrboffstate.on, 0);  // not left described
  for (hxint i = 1; i <= g.pts.ni; ++i)
    for (hxint j = 1; j <= g.pts.nj; ++j) {
      Vec3 s, su, sv;
      o->def.eval(g.pu[static_cast<std::size_t>(i - 1)], g.pv[static_cast<std::size_t>(j - 1)], s, su, sv);
      const std::size_t k = g.pts.at(i, j);
      const Vec3 p{g.pts.x[k], g.pts.y[k], g.pts.z[k]}, n = unit(cross(su, sv));
      EXPECT_NEAR(norm(p - (s - 0.25 * n)), 0.0, 1e-12) << i << " " << j;
    }
  // The base's grid after it is not moved.
  Bspgrid gb;
  ASSERT_EQ(igesgridof(igesnurbs, 1, nullptr, gb, true), 0);
  Vec3 s, su, sv;
  b->def.eval(gb.pu[1], gb.pv[1], s, su, sv);
  const std::size_t k = gb.pts.at(2, 2);
  EXPECT_NEAR(norm(Vec3{gb.pts.x[k], gb.pts.y[k], gb.pts.z[k]} - s), 0.0, 1e-12);
  // A point 0.1 off the offset surface along its normal comes back onto it.
  o->def.eval(0.4, 0.6, s, su, sv);
  const Vec3 n = unit(cross(su, sv)), on = s - 0.25 * n;
  double u = 0.5, v = 0.5;
  Vec3 q = on - 0.1 * n, nn;
  ASSERT_EQ(nurbsrefine(2, u, v, q, nn, 1e-12, 100, 0.0), 0);
  EXPECT_NEAR(u, 0.4, 1e-9);
  EXPECT_NEAR(v, 0.6, 1e-9);
  EXPECT_NEAR(norm(q - on), 0.0, 1e-9);
}

TEST_F(Igesviews, AnotherSurfaceIsEvaluatedThroughItsEntity) {
  // The plane, an offset surface over it, the plane trimmed (the table's
  // order: the entities proper, the offset, the trimmed surfaces).
  const hxint r = hxtest::igesruledplane();
  const hxint o = hxtest::igesent(140, 0, "140,0.,0.,1.,.5,7;");
  seti(o, 18, r), seti(o, 19, 118), seti(o, 1, igeskindnext(Igeskind::surf));
  (void)hxtest::igestrimmed(r, hxtest::igesploop({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), {});
  commit();
  ASSERT_EQ(igescount(igessurf), 3);
  const Igessurf* g = igessurfof(1);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->eval);
  Vec3 s, su, sv;
  g->eval(0.25, 0.5, s, su, sv);
  EXPECT_NEAR(norm(s - Vec3{0.5, 1.5, 1.0}), 0.0, 1e-12);
  EXPECT_NEAR(norm(su - Vec3{2, 0, 0}), 0.0, 1e-12);
  EXPECT_NEAR(norm(sv - Vec3{0, 3, 0}), 0.0, 1e-12);
  EXPECT_EQ(g->basetype, 118);
  EXPECT_FALSE(g->trimmed);
  EXPECT_EQ(g->owned, 1);
  const Igessurf* t = igessurfof(3);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->trimmed);
  EXPECT_EQ(t->basetype, 118);
  EXPECT_GT(t->trim.po, 0);
  ASSERT_TRUE(t->eval);
  t->eval(0.5, 0.5, s, su, sv);
  EXPECT_NEAR(norm(s - Vec3{1.0, 1.5, 1.0}), 0.0, 1e-12);
  // The offset surface: its base type, no evaluator of its own.
  const Igessurf* f = igessurfof(2);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->eval);
  EXPECT_EQ(f->basetype, 118);
  EXPECT_EQ(igessurfof(4), nullptr);
}

TEST_F(Igesviews, CurvesArePolylinesOfTheirOwnPointsTheirKnotsAndTheChordTolerance) {
  const hxint copious = hxtest::igespolyline({{0, 0, 0}, {2, 0, 0}, {2, 1, 5}});
  const hxint arc = read(100, 0, {"100,0.,0.,0.,1.,0.,0.,1.;"});
  // Degree 1 through (0, 0, 0), (1, 0, 0), (1, 1, 0), the knot 1 at the corner.
  const hxint ell = read(126, 0, {"126,2,1,0,0,1,0,0.,0.,1.,2.,2.,1.,1.,1.,0.,0.,0.,1.,0.,0.,1.,1.,0.,0.,2.,0.,0.,1.;"});
  // x = s, y = s^2 on the break points 0, 1, 3.
  const hxint spline = read(112, 0, {"112,3,1,3,2,0.,1.,3.,0.,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,0.,1.,1.,0.,0.,1.,2.,"
                                     "1.,0.,0.,0.,0.,0.,3.,1.,0.,0.,9.,6.,1.,0.,0.,0.,0.,0.;"});
  commit();
  const Igescurve* c = igescurveof(kindof(copious));
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->pts.size(), 3u);
  EXPECT_NEAR(norm(c->pts[2] - Vec3{2, 1, 5}), 0.0, 1e-12);
  // The quarter circle: its ends, every point on it, every chord's middle
  // within 2.5e-5 getol of the box diagonal (sqrt 2) from the circle.
  for (const double getol : {1.0, 100.0}) {
    setgetol(getol);
    igesviewsreset();
    const Igescurve* a = igescurveof(kindof(arc));
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(norm(a->pts.front() - Vec3{1, 0, 0}), 0.0, 1e-12);
    EXPECT_NEAR(norm(a->pts.back() - Vec3{0, 1, 0}), 0.0, 1e-12);
    const double tol = 2.5e-5 * getol * std::sqrt(2.0);
    for (std::size_t i = 0; i + 1 < a->pts.size(); ++i) {
      EXPECT_NEAR(norm(a->pts[i]), 1.0, 1e-12) << i;
      EXPECT_LE(1.0 - norm(0.5 * (a->pts[i] + a->pts[i + 1])), tol) << i;
    }
    EXPECT_GT(a->pts.size(), getol == 1.0 ? 100u : 9u);
  }
  geomsetreset();
  // Each knot span cut in eight, straight pieces left so, the corner kept.
  const Igescurve* l = igescurveof(kindof(ell));
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->pts.size(), 17u);
  EXPECT_NEAR(norm(l->pts[8] - Vec3{1, 0, 0}), 0.0, 1e-12);
  EXPECT_NEAR(norm(l->pts[12] - Vec3{1, 0.5, 0}), 0.0, 1e-12);
  // The spline's break point is a point of its polyline.
  const Igescurve* b = igescurveof(kindof(spline));
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(norm(b->pts.back() - Vec3{3, 9, 0}), 0.0, 1e-12);
  EXPECT_EQ(std::count_if(b->pts.begin(), b->pts.end(), [](const Vec3& q) { return norm(q - Vec3{1, 1, 0}) < 1e-12; }),
            1);
  for (const Vec3& q : b->pts) EXPECT_NEAR(q.y, q.x * q.x, 1e-12);
  EXPECT_EQ(igescurveof(igescount(igescurve) + 1), nullptr);
}

}  // namespace
