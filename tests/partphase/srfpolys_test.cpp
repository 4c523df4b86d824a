// A surface handed to the quad mesher as polygon surfaces: the builder of
// each member type, the polygons turned about the surface normal in the
// sense of their member, the members of a composite checked to be joined,
// the outline turned round, the hermite tables sampled with their retries,
// and the user's facet settings as they were afterwards.
#include "partphase/holes/srfpolys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesfirst.h"
#include "geometry/iges/igesplanes.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "meshgen/attach/projcurve.h"
#include "tests/geometry/curvedefs.h"
#include "tests/geometry/igesents.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

struct Srfpolys : hxtest::Igessession {
  void SetUp() override {
    Igessession::SetUp();
    igesplanesreset();
    // Room for the trimming of the bounded plane.
    parmset(parm::igesltrim, 2000000);
  }
  void TearDown() override {
    igesplanesreset();
    Igessession::TearDown();
  }
  // Point k of the p points of the outline left in array 228: x, then y,
  // then z.
  static Vec3 outlinept(hxint p, hxint k) {
    return {wareal(wa::latcurve, k), wareal(wa::latcurve, p + k), wareal(wa::latcurve, 2 * p + k)};
  }
};

// What a call prints, in one string.
std::string printed(const std::function<void()>& f) {
  int status = 0;
  std::string all;
  for (const std::string& l : hxtest::capturefd(1, f, status)) all += l + "\n";
  return all;
}

// Element e's normal (its diagonals' cross product) against the normal of
// its member surface at its middle: the sign of their dot product.
double polysense(const Qmpsurf& s, hxint e) {
  const auto c = s.corners(e);
  auto at = [&](std::size_t k) { return s.pos(c[k]); };
  const bool tri = c.size() == 3;
  const Vec3 n = tri ? cross(at(1) - at(0), at(2) - at(0)) : cross(at(2) - at(0), at(3) - at(1));
  const Vec3 mid = tri ? (1.0 / 3.0) * (at(0) + at(1) + at(2)) : 0.25 * (at(0) + at(1) + at(2) + at(3));
  Vec3 q{}, sn{};
  srfprojnorm(mid, s.id, q, sn);
  return dot(n, sn);
}

const std::string flatmesh = "sd 1 mesh 3 3\n0 0 0  1 0 0  2 0 0\n0 1 0  1 1 0  2 1 0\n0 2 0  1 2 0  2 2 0 ;\n";

TEST_F(Srfpolys, EachMemberTypeGivesItsPolygonsTurnedAboutItsNormal) {
  struct Case {
    std::string name;
    std::function<void(Srfpolys&)> define;  // surface 1 or its members
    hxint surface, type;
    std::vector<hxint> members, senses;  // as left behind the outline
    std::vector<hxint> nodes, polys;     // of each polygon surface
  };
  const std::vector<Case> cases = {
      {"a point net", [](Srfpolys& t) { t.file(flatmesh); }, 1, 7, {1}, {1}, {9}, {4}},
      // A sphere's picture net runs against its normal: turned round.
      {"a sphere", [](Srfpolys& t) { t.file("sd 1 sp 0 0 0 1\n"); }, 1, 5, {1}, {1}, {}, {}},
      {"a facet surface",
       [](Srfpolys& t) {
         hxtest::writefile(t.s.path("two.stl"), "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n"
                                                "vertex 1 1 0\nendloop\nendfacet\nfacet normal 0 0 1\nouter loop\n"
                                                "vertex 0 0 0\nvertex 1 1 0\nvertex 0 1 0\nendloop\nendfacet\n"
                                                "endsolid a\n");
         t.file("sd 1 stl " + t.s.path("two.stl") + " ;\n");
       },
       1, 24, {1}, {1}, {4}, {2}},
      {"a masked patch (a bounded plane)",
       [](Srfpolys& t) {
         Igesplane pl;
         pl.bounded = true;
         hxtest::igesfileof("c.igs", [] { (void)hxtest::igespolyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}); });
         pl.loops = {1};
         igestabpush(igesplane, 7, 1);
         geometry::igesplanes[7] = pl;
         t.file("sd 1 igesp 1 ;\n");
       },
       1, 15, {1}, {1}, {}, {}},
      // The second member's rows run the other way: its normal is -z, and
      // its polygons are turned to agree with the first's.
      {"a composite of two joined nets of opposite sense",
       [](Srfpolys& t) {
         t.file(flatmesh + "sd 2 mesh 3 2\n2 1 0  3 1 0  4 1 0\n2 0 0  3 0 0  4 0 0 ;\nsd 3 sds 1 2 ;\n");
       },
       3, 10, {1, 2}, {1, -1}, {9, 6}, {4, 2}},
      {"a plane: no polygons", [](Srfpolys& t) { t.file("sd 1 plan 0 0 0 0 0 1\n"); }, 1, 9, {1}, {1}, {}, {}},
      {"no surface", [](Srfpolys&) {}, 1, 0, {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    c.define(*this);
    ASSERT_EQ(srftype(c.surface), c.type) << c.name << "\n" << s.out;
    Qmpsurflist list;
    hxint reversed = 0;
    std::vector<Vec3> none;
    ASSERT_EQ(srftopolys(c.surface, {0.5, 0.5, 0.0}, 1.0, none, reversed, list), 0) << c.name << "\n" << s.out;
    EXPECT_EQ(reversed, 0) << c.name;
    const hxint n = static_cast<hxint>(c.members.size());
    for (hxint m = 1; m <= n; ++m) {
      EXPECT_EQ(waint(wa::latcurve, m), c.members[static_cast<std::size_t>(m - 1)]) << c.name;
      EXPECT_EQ(waint(wa::latcurve, n + m), c.senses[static_cast<std::size_t>(m - 1)]) << c.name;
    }
    if (c.name.rfind("a plane", 0) == 0 || c.name == "no surface") {
      EXPECT_TRUE(list.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(list.size(), c.members.size()) << c.name;
    // The list holds the last member first.
    for (std::size_t k = 0; k < list.size(); ++k) {
      const Qmpsurf& ps = list[list.size() - 1 - k];
      EXPECT_EQ(ps.id, c.members[k]) << c.name;
      if (!c.nodes.empty()) {
        EXPECT_EQ(ps.nnode, c.nodes[k]) << c.name;
        EXPECT_EQ(ps.nelem(), c.polys[k]) << c.name;
      }
      ASSERT_GT(ps.nelem(), 0) << c.name;
      for (hxint e = 0; e < ps.nelem(); ++e)
        EXPECT_GT(polysense(ps, e) * static_cast<double>(c.senses[k]), 0.0) << c.name << ", member " << k + 1;
    }
  }
}

TEST_F(Srfpolys, AMemberNotJoinedToTheOthersStopsTheCallWithItsLine) {
  file(flatmesh + "sd 2 mesh 2 2\n100 0 0  101 0 0\n100 1 0  101 1 0 ;\nsd 3 sds 1 2 ;\n");
  ASSERT_EQ(srftype(3), stype::composite) << s.out;
  Qmpsurflist list;
  hxint reversed = 0, st = 0;
  std::vector<Vec3> none;
  const std::string out = printed([&] { st = srftopolys(3, {0.5, 0.5, 0.0}, 1.0, none, reversed, list); });
  EXPECT_EQ(st, 1);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(out, " surface        2 not connected or not tangent to other surfaces\n");
}

TEST_F(Srfpolys, AnOutlineAgainstTheNormalIsTurnedRoundOnce) {
  file("sd 1 plan 0 0 0 0 0 1\n");
  // Clockwise about the plane's normal +z round the point (1, 1).
  const std::vector<Vec3> cw = {{0.5, 0.5, 0}, {0.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, 0.5, 0}};
  std::vector<Vec3> line = cw;
  Qmpsurflist list;
  hxint reversed = 0;
  ASSERT_EQ(srftopolys(1, {1.0, 1.0, 0.0}, 1.0, line, reversed, list), 0);
  EXPECT_EQ(reversed, 1);
  for (hxint k = 1; k <= 4; ++k) {
    EXPECT_EQ(norm(outlinept(4, k) - cw[static_cast<std::size_t>(4 - k)]), 0.0) << k;
    EXPECT_EQ(norm(line[static_cast<std::size_t>(k - 1)] - cw[static_cast<std::size_t>(4 - k)]), 0.0) << k;
  }
  // Turned already: left as it is.
  list.clear();
  ASSERT_EQ(srftopolys(1, {1.0, 1.0, 0.0}, 1.0, line, reversed, list), 0);
  EXPECT_EQ(reversed, 0);
  EXPECT_EQ(norm(outlinept(4, 1) - cw[3]), 0.0);
}

TEST_F(Srfpolys, WhereThePointIsOffTheSurfacesReachTheOutlineTurnsAboutTheCallersNormal) {
  // A plane z = 0, and a cylinder whose axis runs through the point: no
  // nearest point of the cylinder can be told there.
  file("sd 1 plan 0 0 0 0 0 1\nsd 2 cy 1 1 0 0 0 1 2\n");
  const std::vector<Vec3> cw = {{0.5, 0.5, 0}, {0.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, 0.5, 0}};
  const Vec3 up{0, 0, 1}, none{};
  struct Case {
    hxint surface;
    Vec3 fallback;
    hxint reversed;
  } cases[] = {
      {1, -1.0 * up, 1},  // the plane's own normal holds
      {2, up, 1},
      {2, -1.0 * up, 0},
      {2, none, 0},  // no normal at all: left as it is
  };
  for (const Case& c : cases) {
    std::vector<Vec3> line = cw;
    Qmpsurflist list;
    hxint reversed = -1;
    ASSERT_EQ(srftopolys(c.surface, {1.0, 1.0, 0.0}, 1.0, line, reversed, list, c.fallback), 0);
    EXPECT_EQ(reversed, c.reversed) << "surface " << c.surface << ", fallback z " << c.fallback.z;
    EXPECT_EQ(norm(line[0] - (c.reversed == 1 ? cw[3] : cw[0])), 0.0) << "surface " << c.surface;
  }
}

TEST(Polyfacetsize, TheMeanOutlineSegmentOrTheBoxTerm) {
  const double lo[3] = {0, 0, 0}, hi[3] = {10, 4, 3};
  // The box term: 2 sqrt(0.001 * 10 * 5) = 0.4472...
  const double box = 2.0 * std::sqrt(0.05);
  const double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 4, 4}, z[4] = {};
  const double sx[4] = {0, 0.1, 0.1, 0}, sy[4] = {0, 0, 0.1, 0.1};
  EXPECT_NEAR(polyfacetsize(x, y, z, 0, lo, hi), box, 1e-15);
  EXPECT_NEAR(polyfacetsize(x, y, z, 4, lo, hi), 4.0, 1e-15);
  EXPECT_NEAR(polyfacetsize(sx, sy, z, 4, lo, hi), box, 1e-15);
  // An empty box (no member keeps one): the outline alone.
  const double elo[3] = {bigreal, bigreal, bigreal}, ehi[3] = {-bigreal, -bigreal, -bigreal};
  EXPECT_EQ(polyfacetsize(x, y, z, 4, elo, ehi), 4.0);
  EXPECT_EQ(polyfacetsize(x, y, z, 0, elo, ehi), 0.0);
  // A finer net of 16 cells along the outline (16 long): 1, below the box
  // term too; asked for 2 cells, the usual size stands.
  EXPECT_EQ(polyfacetsize(x, y, z, 4, lo, hi, 16), 1.0);
  EXPECT_NEAR(polyfacetsize(sx, sy, z, 4, lo, hi, 16), 0.025, 1e-15);
  EXPECT_EQ(polyfacetsize(x, y, z, 4, lo, hi, 2), 4.0);
}

TEST(Srfsample, TheToleranceGrowsTenfoldATryUpToTheCap) {
  // An eighth of a sphere, curved both ways: its chords come no nearer
  // than 1e-4 of the box diagonal before the grid would reach 100000
  // points.
  geomsetreset();
  const Igessrfpt cyl = [](hxint, double, double u, double v) {
    const double a = 0.5 * M_PI * u, b = 0.5 * M_PI * v;
    return Vec3{std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
  };
  Gridpts g;
  EXPECT_EQ(srfsample(igesgridiges, 1, cyl, 1.0, g), 1);
  EXPECT_GT(g.ni, 3);
  // 1e-7 of the diagonal fails, 1e-6 and 1e-5 too; 1e-4 passes.
  EXPECT_EQ(srfsample(igesgridiges, 1, cyl, 1e-3, g), 4);
  EXPECT_GT(g.ni * g.nj, 9);
  // Every try fails: nothing, after the last.
  EXPECT_EQ(srfsample(igesgridiges, 1, cyl, 1e-4, g), 0);
  EXPECT_EQ(g.ni * g.nj, 0);
  EXPECT_TRUE(g.x.empty());
}

// A curved hermite table: a bump of 3 x 3 points.
const std::string bump = "sd 1 hermite 3 3 0000\n0 0 0  1 0 0  2 0 0\n0 1 0  1 1 1  2 1 0\n0 2 0  1 2 0  2 2 0 ;\n";

TEST_F(Srfpolys, AHermiteTableIsSampledAndOneThatCannotBeIsLeftOutWithAWarning) {
  file(bump);
  ASSERT_GE(srftype(1), 71) << s.out;
  Qmpsurflist list;
  hxint reversed = 0;
  std::vector<Vec3> none;
  ASSERT_EQ(srftopolys(1, {1.0, 1.0, 1.0}, 1.0, none, reversed, list), 0);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_GT(list[0].nnode, 9);
  for (hxint e = 0; e < list[0].nelem(); ++e) EXPECT_GT(polysense(list[0], e), 0.0);
  // Far too fine a tolerance for every try: the member gives nothing.
  list.clear();
  hxint st = 0;
  const std::string out = printed([&] { st = srftopolys(1, {1.0, 1.0, 1.0}, 1e-12, none, reversed, list); });
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(out, " warning - surface        1 cannot be sampled: it gives the quad mesher no polygons\n");
}

TEST_F(Srfpolys, ABlendIsBuiltAtTheFacetSizeAndTheUsersSettingsStay) {
  // A rectangle 10 x 1 of four curves; its own net is 7 x 2.
  hxtest::curve3d(1, {{0, 0, 0}, {10, 0, 0}});
  hxtest::curve3d(2, {{10, 0, 0}, {10, 1, 0}});
  hxtest::curve3d(3, {{0, 1, 0}, {10, 1, 0}});
  hxtest::curve3d(4, {{0, 0, 0}, {0, 1, 0}});
  file("sd 1 blend4 1 2 3 4 ;\ngetol 0.5\nsfasprat 2.5\nsfmxpled 7\n");
  ASSERT_EQ(srftype(1), 26) << s.out;
  ASSERT_EQ(geomset().sfmxpled, 7.0) << s.out;
  // An outline of segments 0.25 long: the net's cells about that size.
  std::vector<Vec3> line;
  for (int k = 0; k < 8; ++k) line.push_back({4.0 + 0.25 * (k < 4 ? k : 7 - k), k < 4 ? 0.25 : 0.75, 0.0});
  Qmpsurflist list;
  hxint reversed = 0;
  ASSERT_EQ(srftopolys(1, {4.5, 0.5, 0.0}, 1.0, line, reversed, list), 0);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_GT(list[0].nnode, 14 * 4);
  EXPECT_EQ(geomset().getol, 0.5);
  EXPECT_EQ(geomset().sfasprat, 2.5);
  EXPECT_EQ(geomset().sfmxpled, 7.0);
}

}  // namespace
