// Slicing hexahedra by a plane: section points, polygons, orientation, overflow.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/scratchrec.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/parttable.h"
#include "part/slice.h"

namespace {

using namespace hx;

// The corners of the unit brick, numbered 1-4 at z = 0 and 5-8 at z = 1.
struct Mesh {
  std::vector<double> x{0, 1, 1, 0, 0, 1, 1, 0};
  std::vector<double> y{0, 0, 1, 1, 0, 0, 1, 1};
  std::vector<double> z{0, 0, 0, 0, 1, 1, 1, 1};
};

struct Section {
  std::vector<std::int64_t> polys;
  std::vector<double> px, py, pz;
  Sectionlists lists;
  explicit Section(hxint polycap = 20, hxint ptcap = 50)
      : polys(static_cast<std::size_t>(10 * polycap)), px(static_cast<std::size_t>(ptcap)),
        py(static_cast<std::size_t>(ptcap)), pz(static_cast<std::size_t>(ptcap)) {
    lists = {polys.data(), 0, polycap, px.data(), py.data(), pz.data(), 0, ptcap, 0};
  }
  std::vector<hxint> vertices(hxint p) const {
    std::vector<hxint> v;
    for (int w = 0; w < 6; ++w)
      if (polys[static_cast<std::size_t>(10 * p + w)] != 0) v.push_back(polys[static_cast<std::size_t>(10 * p + w)]);
    return v;
  }
  std::array<double, 3> point(hxint n) const {
    const auto i = static_cast<std::size_t>(n - 1);
    return {px[i], py[i], pz[i]};
  }
};

constexpr hxint unitcorners[8] = {1, 2, 3, 4, 5, 6, 7, 8};

void cut(const Mesh& m, const hxint corners[8], const double plane[4], Section& s, hxint elem = 1) {
  hexslice(m.x.data(), m.y.data(), m.z.data(), corners, elem, 3, 7, plane, s.lists);
}

// ((Q3 - Q2) x (Q1 - Q2)) . n for the first three vertices of polygon p.
double turn(const Section& s, hxint p, const double n[3]) {
  const auto v = s.vertices(p);
  const auto q1 = s.point(v[0]), q2 = s.point(v[1]), q3 = s.point(v[2]);
  const double a[3] = {q3[0] - q2[0], q3[1] - q2[1], q3[2] - q2[2]};
  const double b[3] = {q1[0] - q2[0], q1[1] - q2[1], q1[2] - q2[2]};
  const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  return c[0] * n[0] + c[1] * n[1] + c[2] * n[2];
}

TEST(Slice, UnitBrickAcrossTheMiddle) {
  const Mesh m;
  const double plane[4] = {0.0, 0.0, 1.0, -0.5};
  Section s;
  cut(m, unitcorners, plane, s);
  ASSERT_EQ(s.lists.npoly, 1);
  EXPECT_EQ(s.lists.npt, 4);
  EXPECT_EQ(s.lists.ovf, 0);
  const auto v = s.vertices(0);
  ASSERT_EQ(v.size(), 4u);
  double area = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto a = s.point(v[i]), b = s.point(v[(i + 1) % 4]);
    EXPECT_DOUBLE_EQ(a[2], 0.5);
    area += a[0] * b[1] - b[0] * a[1];
  }
  // The section is the unit square, turning clockwise about the normal.
  EXPECT_DOUBLE_EQ(area, -2.0);
  EXPECT_LE(turn(s, 0, plane), 0.0);
  EXPECT_EQ(s.polys[6], 7);  // material
  EXPECT_EQ(s.polys[7], 1);  // element
  EXPECT_EQ(s.polys[8], 3);  // part
  EXPECT_EQ(s.polys[9], 0);
}

TEST(Slice, PlanesThatDoNotCut) {
  const Mesh m;
  const double beside[4] = {1.0, 0.0, 0.0, -2.0};  // x = 2
  const double onface[4] = {0.0, 0.0, 1.0, 0.0};   // z = 0: a face in the plane, the rest above
  for (const double* plane : {beside, onface}) {
    Section s;
    cut(m, unitcorners, plane, s);
    EXPECT_EQ(s.lists.npt, 0);
    EXPECT_EQ(s.lists.npoly, 0);
  }
}

TEST(Slice, PlaneThroughCorners) {
  const Mesh m;
  struct Case {
    double plane[4];
    std::size_t nvert;
    std::vector<std::array<double, 3>> corners;  // corners that must be section points
  } cases[] = {
      // Through corners 2, 4 and 5: a triangle of the corners themselves.
      {{1, 1, 1, -1}, 3, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      // Through the diagonals of the bottom and top faces: a rectangle
      // whose sides include the face diagonals.
      {{1, -1, 0, 0}, 4, {{0, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 1, 1}}},
  };
  for (const Case& c : cases) {
    Section s;
    cut(m, unitcorners, c.plane, s);
    ASSERT_EQ(s.lists.npoly, 1);
    const auto v = s.vertices(0);
    ASSERT_EQ(v.size(), c.nvert);
    for (const auto& corner : c.corners) {
      bool found = false;
      for (hxint p : v) found = found || s.point(p) == corner;
      EXPECT_TRUE(found) << corner[0] << corner[1] << corner[2];
    }
    EXPECT_LE(turn(s, 0, c.plane), 0.0);
  }
}

TEST(Slice, PointsAreNotSharedBetweenElements) {
  Mesh m;
  for (int c = 0; c < 8; ++c) {  // a second brick beside the first, x from 1 to 2
    m.x.push_back(m.x[static_cast<std::size_t>(c)] + 1);
    m.y.push_back(m.y[static_cast<std::size_t>(c)]);
    m.z.push_back(m.z[static_cast<std::size_t>(c)]);
  }
  const hxint second[8] = {9, 10, 11, 12, 13, 14, 15, 16};
  const double plane[4] = {0.0, 0.0, 1.0, -0.25};
  Section s;
  cut(m, unitcorners, plane, s, 1);
  cut(m, second, plane, s, 2);
  EXPECT_EQ(s.lists.npt, 8);
  ASSERT_EQ(s.lists.npoly, 2);
  EXPECT_EQ(s.polys[17], 2);
  for (hxint p : s.vertices(1)) EXPECT_GT(p, 4);
}

TEST(Slice, CollapsedBrickLosesItsDoubledVertex) {
  // Corners 4 and 8 collapse onto 3 and 7 (a wedge): the two crossing
  // points on the collapsed side coincide and the clean-up keeps one.
  const Mesh m;
  const hxint wedge[8] = {1, 2, 3, 3, 5, 6, 7, 7};
  const double plane[4] = {0.0, 0.0, 1.0, -0.5};
  Section s;
  cut(m, wedge, plane, s);
  ASSERT_EQ(s.lists.npoly, 1);
  EXPECT_EQ(s.vertices(0).size(), 3u);
}

TEST(Slice, OverflowStillCounts) {
  const Mesh m;
  const double plane[4] = {0.0, 0.0, 1.0, -0.5};
  Section s(0, 2);
  cut(m, unitcorners, plane, s);
  EXPECT_EQ(s.lists.ovf, 1);
  EXPECT_EQ(s.lists.npt, 4);
  EXPECT_EQ(s.lists.npoly, 1);
  EXPECT_DOUBLE_EQ(s.pz[1], 0.5);  // the points that fitted are stored
}

TEST(Slice, WarpedElementKeepsAllItsSegments) {
  // A badly warped element whose corners alternate about the plane along
  // every edge: all twelve edges cross it, every face gives a quadrilateral
  // with four segments (24 in all), and every one is stored.
  Mesh m;
  m.x = {0, 1, 1, 0, 0, 1, 1, 0};
  m.y = {0, 0, 1, 1, 0, 0, 1, 1};
  m.z = {0, 1, 0, 1, 1, 0, 1, 0};
  const double plane[4] = {0.0, 0.0, 1.0, -0.5};
  Section s;
  cut(m, unitcorners, plane, s);
  EXPECT_EQ(s.lists.ovf, 0);
  EXPECT_EQ(s.lists.npt, 12);
  ASSERT_EQ(s.lists.npoly, 6);
  for (hxint p = 0; p < s.lists.npoly; ++p) {
    const auto v = s.vertices(p);
    EXPECT_EQ(v.size(), 4u);
    for (hxint q : v) EXPECT_DOUBLE_EQ(s.point(q)[2], 0.5);
    EXPECT_LE(turn(s, p, plane), 0.0);
  }
}

}  // namespace

namespace {

using namespace hx;

// Sum of the areas of the stored polygons, projected on the x-y plane.
double sectionarea(const Section& s) {
  double total = 0;
  for (hxint p = 0; p < s.lists.npoly; ++p) {
    const auto v = s.vertices(p);
    double a = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const auto q = s.point(v[i]), r = s.point(v[(i + 1) % v.size()]);
      a += q[0] * r[1] - r[0] * q[1];
    }
    total += std::fabs(a) / 2;
  }
  return total;
}

struct SliceMesh : ::testing::Test {
  void SetUp() override {
    for (hxint u : {9, 16}) {
      Fopen how{.status = Fstatus::scratch, .form = Fform::unformatted};
      how.access = Faccess::direct;
      how.recl = u == 9 ? 20000 : 232;
      ASSERT_EQ(unitopen(u, "", how), 0);
    }
    scrreset();
  }
  void TearDown() override {
    for (hxint u : {9, 16}) (void)unitclose(u, true);
    scrreset();
    part::mesh = Meshcounts{};
  }
};

TEST_F(SliceMesh, BricksOfEveryKindThroughTheFiles) {
  // Nodes 1-8 the unit brick, 9-20 the mid-side points of its edges.
  std::vector<double> x{0, 1, 1, 0, 0, 1, 1, 0}, y{0, 0, 1, 1, 0, 0, 1, 1}, z{0, 0, 0, 0, 1, 1, 1, 1};
  const int mid[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  for (const auto& e : mid) {
    x.push_back((x[e[0] - 1] + x[e[1] - 1]) / 2);
    y.push_back((y[e[0] - 1] + y[e[1] - 1]) / 2);
    z.push_back((z[e[0] - 1] + z[e[1] - 1]) / 2);
  }
  // An 8-node brick, after a record of material 0 that the gathering skips.
  const hxint skipped[10] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0};
  const hxint brick[10] = {1, 2, 3, 4, 5, 6, 7, 8, 5, 0};
  scrbr8put(skipped);
  scrbr8put(brick);
  // A 20-node brick collapsed to a wedge: corners 4 and 8 on 3 and 7, the
  // mid-side nodes of the collapsed edges on them too.
  hxint wedge[29] = {1, 2, 3, 3, 5, 6, 7, 7, 9, 10, 3, 12, 13, 14, 7, 16, 17, 18, 19, 19, 6, 0};
  // Mid-side points of the edges 4-1 and 8-5 now run from corner 3 (7).
  x[11] = 0.5, y[11] = 0.5, z[11] = 0;
  x[15] = 0.5, y[15] = 0.5, z[15] = 1;
  scrbr20put(wedge);
  part::mesh.nbrick8 = 1;
  part::mesh.nbrick20 = 1;
  waensure(wa::parttab44, partintwords);
  for (hxint w = 1; w <= partintwords; ++w) wasetint(wa::parttab44, w, 0);
  setpartint(1, Partint::firstbrick8, 1);
  setpartint(1, Partint::lastbrick8, 1);
  setpartint(1, Partint::firstbrick20, 1);
  setpartint(1, Partint::lastbrick20, 1);
  const double plane[4] = {0, 0, 1, -0.25};

  Section s(100, 200);
  s.lists.npoly = s.lists.npt = s.lists.ovf = 99;
  sliceelems(x.data(), y.data(), z.data(), 1, plane, s.lists);
  EXPECT_EQ(s.lists.ovf, 0);
  ASSERT_GE(s.lists.npoly, 2);
  EXPECT_EQ(s.polys[7], 1);  // the 8-node brick is element 1
  EXPECT_EQ(s.polys[6], 5);
  Section brickpart = s, wedgepart = s;
  brickpart.lists.npoly = 1;
  EXPECT_NEAR(sectionarea(brickpart), 1.0, 1e-12);
  // The wedge's pieces: element 2 of part 1, each with three distinct
  // vertices at least, tiling the triangle of area 0.5.
  double wedgearea = sectionarea(s) - 1.0;
  EXPECT_NEAR(wedgearea, 0.5, 1e-12);
  for (hxint p = 1; p < s.lists.npoly; ++p) {
    EXPECT_EQ(s.polys[static_cast<std::size_t>(10 * p + 7)], 2);
    EXPECT_EQ(s.polys[static_cast<std::size_t>(10 * p + 8)], 1);
    EXPECT_EQ(s.polys[static_cast<std::size_t>(10 * p + 6)], 6);
    const auto v = s.vertices(p);
    ASSERT_GE(v.size(), 3u);
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NE(s.point(v[i]), s.point(v[(i + 1) % v.size()]));
    for (hxint q : v) EXPECT_DOUBLE_EQ(s.point(q)[2], 0.25);
  }
}

}  // namespace
