// Bucket grids: the cell size rule, the point, patch and facet builders and
// the cell lists of quads and triangles.
#include "geometry/projection/bingrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace {

using namespace hx;

double cells(double e, double a, double b, double c) {
  return std::trunc(a / e + 1) * std::trunc(b / e + 1) * std::trunc(c / e + 1);
}

TEST(Binsize, EmptyLineFlatAndSolidBoxes) {
  EXPECT_EQ(binsize(100, 0, 0, 0), 1.0);
  EXPECT_EQ(binsize(100, 3, 0, 0), 1.001 * 3 / 100);
  EXPECT_EQ(binsize(0, 1, 1, 1), 0.0);
  EXPECT_EQ(binsize(10, -1, 1, 1), 0.0);
  const double flat = binsize(100, 4, 0, 1);
  EXPECT_LE(std::trunc(4 / flat + 1) * std::trunc(1 / flat + 1), 100);
  // A solid box never gets more than n cells.
  std::mt19937_64 rng(12345);
  std::uniform_real_distribution<double> ext(1e-3, 10.0);
  for (int t = 0; t < 2000; ++t) {
    const double a = ext(rng), b = ext(rng), c = ext(rng);
    const hxint n = static_cast<hxint>(1 + rng() % 200000);
    const double e = binsize(n, a, b, c);
    ASSERT_GT(e, 0.0);
    const double k = cells(e, a, b, c);
    ASSERT_LE(k, static_cast<double>(n)) << a << " " << b << " " << c << " " << n;
  }
}

TEST(Binpoints, AllPointsInOneCell) {
  Bingrid g;
  g.nx = 3, g.ny = 2, g.nz = 2;
  g.scale = 1.0;
  const std::vector<double> x{1.5, 1.2, 1.9}, y{0.5, 0.1, 0.2}, z{1.1, 1.3, 1.9};
  std::vector<hxint> entries(3), start(static_cast<std::size_t>(g.ncell() + 2));
  binpoints(x, y, z, g, 3, entries, start);
  const hxint c = g.cellof({1.5, 0.5, 1.1});
  EXPECT_EQ(c, 1 + 3 * 2 + 1);
  for (hxint k = 1; k <= g.ncell(); ++k) {
    const hxint n = start[static_cast<std::size_t>(k)] - start[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(n, k == c ? 3 : 0) << k;
  }
  EXPECT_EQ(start[static_cast<std::size_t>(c - 1)], 1);
  EXPECT_EQ(entries, (std::vector<hxint>{1, 2, 3}));
  EXPECT_EQ(start[static_cast<std::size_t>(g.ncell())], 4);
  EXPECT_EQ(start[static_cast<std::size_t>(g.ncell() + 1)], 4);
  // A point outside the box, or one that is no number, stays inside the grid.
  EXPECT_EQ(g.cellof({-5, 0, 0}), 1);
  EXPECT_EQ(g.cellof({50, 50, 50}), g.ncell());
  EXPECT_EQ(g.cellof({std::nan(""), 0, 0}), 1);
}

TEST(Binquadcells, CornerCellsSliversAndFullLists) {
  Bingrid g;
  g.nx = g.ny = g.nz = 10;
  std::vector<hxint> list(100);
  hxint n = -1;
  // All four corners in one cell: nothing listed.
  EXPECT_EQ(binquadcells({0.1, 0.1, 0.5}, {0.9, 0.1, 0.5}, {0.9, 0.9, 0.5}, {0.1, 0.9, 0.5}, g, list, n, 0, 0), 0);
  EXPECT_EQ(n, 0);
  // u edges of zero length: the sliver is entered in every cell between its
  // corner cells that its v edges cross.
  EXPECT_EQ(binquadcells({0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {0.5, 9.5, 0.5}, {0.5, 9.5, 0.5}, g, list, n, 0, 0), 0);
  EXPECT_EQ(std::set<hxint>(list.begin(), list.begin() + n),
            (std::set<hxint>{11, 21, 31, 41, 51, 61, 71, 81}));
  // The same sliver the other way round (v edges of zero length).
  EXPECT_EQ(binquadcells({0.5, 0.5, 0.5}, {0.5, 9.5, 0.5}, {0.5, 9.5, 0.5}, {0.5, 0.5, 0.5}, g, list, n, 0, 0), 0);
  EXPECT_EQ(std::set<hxint>(list.begin(), list.begin() + n),
            (std::set<hxint>{11, 21, 31, 41, 51, 61, 71, 81}));
  // A quad across the grid lists the cells between its corners, once each.
  EXPECT_EQ(binquadcells({0.5, 0.5, 0.5}, {9.5, 0.5, 0.5}, {9.5, 1.5, 0.5}, {0.5, 1.5, 0.5}, g, list, n, 0, 0), 0);
  const std::set<hxint> got(list.begin(), list.begin() + n);
  EXPECT_EQ(static_cast<hxint>(got.size()), n);
  for (hxint c : got) {
    const hxint ix = (c - 1) % 10, jy = ((c - 1) / 10) % 10, kz = (c - 1) / 100;
    EXPECT_TRUE(jy <= 1 && kz == 0 && ix >= 0) << c;
    EXPECT_FALSE((ix == 0 || ix == 9)) << c;  // corner cells are never listed
  }
  EXPECT_GE(n, 8);
  // A list too short: status 1.
  std::vector<hxint> two(2);
  EXPECT_EQ(binquadcells({0.5, 0.5, 0.5}, {9.5, 0.5, 0.5}, {9.5, 1.5, 0.5}, {0.5, 1.5, 0.5}, g, two, n, 0, 0), 1);
  EXPECT_EQ(n, 2);
}

// A triangle across thousands of cells lists each once and no corner cell;
// a list with room for exactly those cells takes them all (the repeats met
// once it is full included), one with a cell less is full.
TEST(Bintricells, ALargeTriangleListsEachCellOnceInARoomOfExactlyItsCells) {
  Bingrid g;
  g.nx = g.ny = g.nz = 60;
  const Vec3 a{59.5, 3.5, 40.5}, b{20.5, 59.5, 10.5}, c{0.5, 0.5, 0.5};  // a b the longest edge
  std::vector<hxint> list(100000);
  hxint n = 0;
  ASSERT_EQ(bintricells(a, b, c, g, list, n), 0);
  const std::set<hxint> got(list.begin(), list.begin() + n);
  EXPECT_EQ(static_cast<hxint>(got.size()), n);
  EXPECT_GT(n, 1000);
  EXPECT_EQ(got.count(g.cellof(a)) + got.count(g.cellof(b)) + got.count(g.cellof(c)), 0u);
  std::vector<hxint> exact(static_cast<std::size_t>(n)), less(static_cast<std::size_t>(n - 1));
  hxint m = 0;
  EXPECT_EQ(bintricells(a, b, c, g, exact, m), 0);
  EXPECT_EQ(m, n);
  EXPECT_EQ(std::set<hxint>(exact.begin(), exact.end()), got);
  EXPECT_EQ(bintricells(a, b, c, g, less, m), 1);
  EXPECT_EQ(m, n - 1);
}

TEST(Binpatch, CollapsedEdgesEnterTheirFirstPointOnly) {
  // A 4 x 3 patch over cells of edge 1.
  const hxint ni = 4, nj = 3;
  std::vector<double> x, y, z;
  for (hxint j = 1; j <= nj; ++j)
    for (hxint i = 1; i <= ni; ++i) {
      x.push_back(2.0 * (i - 1) + 0.5);
      y.push_back(2.0 * (j - 1) + 0.5);
      z.push_back(0.5);
    }
  Bingrid g;
  g.nx = 8, g.ny = 6, g.nz = 1;
  std::vector<hxint> start(static_cast<std::size_t>(g.ncell() + 2)), list(64);
  hxint total = -7;
  ASSERT_EQ(binpatchcnt(x, y, z, ni, nj, g, start, list, total, 15), 0);
  std::vector<hxint> entries(static_cast<std::size_t>(total - 1));
  ASSERT_EQ(binpatchfill(x, y, z, ni, nj, g, start, entries, list, 15), 0);
  std::set<hxint> points, quads;
  for (hxint e : entries) (e > 0 ? points : quads).insert(e > 0 ? e : -e);
  // Point (1, 1) and the interior points (2, 2) and (3, 2).
  EXPECT_EQ(points, (std::set<hxint>{1, 6, 7}));
  EXPECT_EQ(quads, (std::set<hxint>{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(start[static_cast<std::size_t>(g.ncell())], total);
  // Without a mask every point is entered.
  ASSERT_EQ(binpatchcnt(x, y, z, ni, nj, g, start, list, total, 0), 0);
  entries.assign(static_cast<std::size_t>(total - 1), 0);
  ASSERT_EQ(binpatchfill(x, y, z, ni, nj, g, start, entries, list, 0), 0);
  hxint npoints = 0;
  for (hxint e : entries) npoints += e > 0;
  EXPECT_EQ(npoints, ni * nj);
  // The one-call registration (quads by column, with its own last-row and
  // last-column flags) takes as many entries as bingridsize counts, plus
  // every point.
  hxint quadcells = 0;
  ASSERT_EQ(bingridsize(x, y, z, ni, nj, g, quadcells, list), 0);
  std::vector<hxint> start2(start.size()), entries2(static_cast<std::size_t>(quadcells + ni * nj));
  ASSERT_EQ(binpatch(x, y, z, ni, nj, g, list, entries2, start2), 0);
  EXPECT_EQ(start2[static_cast<std::size_t>(g.ncell())], quadcells + ni * nj + 1);
  for (hxint p = 1; p <= ni * nj; ++p) EXPECT_EQ(std::count(entries2.begin(), entries2.end(), p), 1) << p;
  // A cell list that overflows leaves total as it was.
  std::vector<hxint> one(1);
  total = -7;
  EXPECT_EQ(binpatchcnt(x, y, z, ni, nj, g, start, one, total, 0), 1);
  EXPECT_EQ(total, -7);
}

TEST(Binpatch, AQuadAcrossAGreatManyCellsFailsTheRegistration) {
  // A column of cells of edge 1 and a quad folded onto a segment along it:
  // its lattice has (cells crossed)^2 positions for as many cells as the
  // segment crosses.
  Bingrid g;
  g.nx = g.ny = 1, g.nz = 3000;
  std::vector<hxint> start(static_cast<std::size_t>(g.ncell() + 2)), list(4096);
  auto folded = [&](double top, hxint& total) {
    const std::vector<double> x(4, 0.5), y(4, 0.5), z{0.5, top, top, 0.5};
    return binpatchcnt(x, y, z, 2, 2, g, start, list, total, 0);
  };
  // 300 cells: 9 10^4 positions, within the budget; the quad is entered in
  // the cells between its corners'.
  hxint total = 0;
  ASSERT_EQ(folded(299.5, total), 0);
  EXPECT_GT(total, 1 + 4 + 250);
  // 3000 cells: 9 10^6 positions, past 2^20 + 64 for each of its 4 points
  // and its quad.
  EXPECT_EQ(folded(2999.5, total), 1);
  // The same for a triangle of a facet list.
  const std::vector<double> x(3, 0.5), y(3, 0.5), z{0.5, 2999.5, 1500.0};
  const std::vector<hxint> tri{1, 2, 3, 3};
  double fill = 0.0;
  EXPECT_EQ(binfacetcnt(x, y, z, Facetlist{tri, 4, 1, -1}, g, 3, start, list, total, fill), 1);
}

TEST(Binfacet, TrianglesAndQuadsOfOneSurface) {
  // Points: a long triangle 1-2-3 along x and a long quad 4-5-6-7 above it.
  const std::vector<double> x{0.5, 9.5, 9.5, 0.5, 6.5, 6.5, 0.5}, y{0.5, 0.5, 1.5, 3.5, 3.5, 4.5, 4.5},
      z(7, 0.5);
  Bingrid g;
  g.nx = g.ny = 10, g.nz = 1;
  // Five-word records: surface, four nodes; the record of surface 2 is left out.
  const std::vector<hxint> recs{1, 1, 2, 3, 3, 2, 4, 5, 6, 7, 1, 4, 5, 6, 7};
  const Facetlist fl{recs, 5, 3, 1};
  std::vector<hxint> start(102), list(100);
  hxint total = 0;
  double fill = 0.0;
  ASSERT_EQ(binfacetcnt(x, y, z, fl, g, 7, start, list, total, fill), 0);
  std::vector<hxint> entries(static_cast<std::size_t>(total - 1));
  ASSERT_EQ(binfacetfill(x, y, z, fl, g, 7, start, entries, list), 0);
  auto cellentries = [&](hxint c) {
    std::set<hxint> s;
    for (hxint k = start[static_cast<std::size_t>(c - 1)]; k < start[static_cast<std::size_t>(c)]; ++k)
      s.insert(entries[static_cast<std::size_t>(k - 1)]);
    return s;
  };
  // The triangle (the surface's first facet) crosses the cells between its corners.
  EXPECT_TRUE(cellentries(g.cellof({5.5, 0.6, 0.5})).count(-1));
  // The quad (its second) likewise; the record of surface 2 is nowhere.
  EXPECT_EQ(cellentries(g.cellof({3.5, 3.9, 0.5})), std::set<hxint>{-2});
  for (hxint c = 1; c <= g.ncell(); ++c) EXPECT_FALSE(cellentries(c).count(-3)) << c;
  // Its corner points are entered in their own cells.
  EXPECT_TRUE(cellentries(g.cellof({9.5, 1.5, 0.5})).count(3));
  EXPECT_GT(fill, 0.0);
  EXPECT_LT(fill, 0.5);
  // A four-word record whose fourth node is 0 is a triangle (no point 0 is read).
  const std::vector<hxint> tri{1, 2, 3, 0};
  const Facetlist fl4{tri, 4, 1, -1};
  ASSERT_EQ(binfacetcnt(x, y, z, fl4, g, 7, start, list, total, fill), 0);
  entries.assign(static_cast<std::size_t>(total - 1), 0);
  ASSERT_EQ(binfacetfill(x, y, z, fl4, g, 7, start, entries, list), 0);
  EXPECT_TRUE(cellentries(g.cellof({5.5, 0.6, 0.5})).count(-1));
}

}  // namespace
