// The one table of a solid's faces: every face of every shape and order
// taken from the table itself, found again by its corners, through each
// format's numbering both ways (ABAQUS, PATRAN, NASTRAN's G1 and G34), its
// mid-sides those of the canonical shape that the brick reduction makes,
// and the stored brick's face words and flag faces one set of faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/brickshape.h"
#include "core/faces.h"
#include "core/numfield.h"
#include "tests/support/brickpoints.h"

namespace facestest {

using namespace hx;

constexpr Solid shapes[] = {Solid::tetra, Solid::pyramid, Solid::wedge, Solid::hexa};

std::string name(Solid s, int f) { return "shape " + std::to_string(static_cast<int>(s)) + " face " + std::to_string(f); }

// The canonical nodes of a shape as node identities 1, 2, ...
std::vector<hxint> identity(Solid s) {
  std::vector<hxint> n(static_cast<std::size_t>(solidcornercount(s)));
  for (std::size_t k = 0; k < n.size(); ++k) n[k] = static_cast<hxint>(k) + 1;
  return n;
}

// A face's corner identities as a record holds them: a triangle's third
// again as its fourth.
std::array<hxint, 4> corners(Solid s, int f, const std::vector<hxint>& nodes) {
  const Solidface& sf = solidface(s, f);
  std::array<hxint, 4> c{};
  for (int q = 0; q < 4; ++q) c[static_cast<std::size_t>(q)] = nodes[static_cast<std::size_t>(sf.corner[q < sf.n ? q : 2] - 1)];
  return c;
}

TEST(Faces, EveryFaceFoundByItsCorners) {
  for (const Solid s : shapes) {
    const std::vector<hxint> nodes = identity(s);
    std::set<std::set<int>> seen;
    for (int f = 1; f <= solidfacecount(s); ++f) {
      std::array<hxint, 4> c = corners(s, f, nodes);
      EXPECT_EQ(solidfaceof(s, nodes.data(), c.data()), f) << name(s, f);
      // Whatever corner it starts at and whichever way it runs.
      std::reverse(c.begin(), c.end());
      EXPECT_EQ(solidfaceof(s, nodes.data(), c.data()), f) << name(s, f) << " reversed";
      std::rotate(c.begin(), c.begin() + 1, c.end());
      EXPECT_EQ(solidfaceof(s, nodes.data(), c.data()), f) << name(s, f) << " turned";
      const Solidface& sf = solidface(s, f);
      std::set<int> set(sf.corner, sf.corner + sf.n);
      EXPECT_EQ(static_cast<int>(set.size()), sf.n) << name(s, f);
      EXPECT_TRUE(seen.insert(set).second) << name(s, f) << " twice";
      for (const int c1 : set) EXPECT_TRUE(c1 >= 1 && c1 <= solidcornercount(s)) << name(s, f);
    }
    // Every edge of the shape lies on two faces (the faces close it).
    std::map<std::pair<int, int>, int> edges;
    for (int f = 1; f <= solidfacecount(s); ++f) {
      const Solidface& sf = solidface(s, f);
      for (int q = 0; q < sf.n; ++q) {
        const int a = sf.corner[q], b = sf.corner[(q + 1) % sf.n];
        ++edges[{std::min(a, b), std::max(a, b)}];
      }
    }
    for (const auto& [e, count] : edges) EXPECT_EQ(count, 2) << name(s, 0) << " edge " << e.first << "-" << e.second;
    // Three corners that are no face name none.
    const hxint none[4] = {1, 1, 1, 1};
    EXPECT_EQ(solidfaceof(s, nodes.data(), none), 0);
  }
}

TEST(Faces, AbaqusAndPatranNumbersBothWays) {
  for (const Solid s : shapes) {
    std::set<int> abaqus, patran;
    for (int f = 1; f <= solidfacecount(s); ++f) {
      const Solidface& sf = solidface(s, f);
      // A shape ABAQUS writes numbers every face; the pyramid, none.
      if (s == Solid::pyramid) {
        EXPECT_EQ(sf.abaqus, 0) << name(s, f);
      } else {
        EXPECT_EQ(solidfaceofabaqus(s, sf.abaqus), f) << name(s, f);
        abaqus.insert(sf.abaqus);
      }
      if (sf.patran != 0) {
        EXPECT_EQ(solidfaceofpatran(s, sf.patran), f) << name(s, f);
        patran.insert(sf.patran);
      }
    }
    if (s != Solid::pyramid) {
      EXPECT_EQ(static_cast<int>(abaqus.size()), solidfacecount(s));
      EXPECT_EQ(*abaqus.begin(), 1);
      EXPECT_EQ(*abaqus.rbegin(), solidfacecount(s));
      EXPECT_EQ(static_cast<int>(patran.size()), solidfacecount(s));
    }
    EXPECT_EQ(solidfaceofabaqus(s, 0), 0);
    EXPECT_EQ(solidfaceofabaqus(s, solidfacecount(s) + 1), 0);
  }
  // ABAQUS's own faces by their corners: S1 1-2-3-4 of a hexahedron, S3
  // 1-5-6-2; a wedge's S4 2-5-6-3 and S5 3-6-4-1; a tetrahedron's S2
  // 1-4-2 and S3 2-4-3.
  auto labelof = [](Solid s, std::array<hxint, 4> c) {
    const std::vector<hxint> nodes = identity(s);
    return solidface(s, solidfaceof(s, nodes.data(), c.data())).abaqus;
  };
  EXPECT_EQ(labelof(Solid::hexa, {1, 2, 3, 4}), 1);
  EXPECT_EQ(labelof(Solid::hexa, {5, 8, 7, 6}), 2);
  EXPECT_EQ(labelof(Solid::hexa, {1, 5, 6, 2}), 3);
  EXPECT_EQ(labelof(Solid::hexa, {4, 8, 5, 1}), 6);
  EXPECT_EQ(labelof(Solid::wedge, {4, 6, 5, 5}), 2);
  EXPECT_EQ(labelof(Solid::wedge, {2, 5, 6, 3}), 4);
  EXPECT_EQ(labelof(Solid::wedge, {3, 6, 4, 1}), 5);
  EXPECT_EQ(labelof(Solid::tetra, {1, 4, 2, 2}), 2);
  EXPECT_EQ(labelof(Solid::tetra, {2, 4, 3, 3}), 3);
  EXPECT_EQ(labelof(Solid::tetra, {3, 4, 1, 1}), 4);
}

// Every face of every shape by every corner as G1: the G1 and G34 the
// writers give name that face alone, and no other pair of the same G1 does
// but by the rule.
TEST(Faces, Pload4GridsNameTheirFaceBothWays) {
  for (const Solid s : shapes) {
    const std::vector<hxint> nodes = identity(s);
    for (int f = 1; f <= solidfacecount(s); ++f) {
      const Solidface& sf = solidface(s, f);
      for (int q = 0; q < sf.n; ++q) {
        const hxint first = nodes[static_cast<std::size_t>(sf.corner[q] - 1)];
        hxint g1 = 0, g34 = -1;
        pload4grids(s, nodes.data(), f, first, g1, g34);
        EXPECT_EQ(pload4face(s, nodes.data(), g1, g34), f) << name(s, f) << " G1 " << first;
        // G1 the corner given, but for the apex of a pyramid's triangle.
        if (!(s == Solid::pyramid && first == 5)) {
          EXPECT_EQ(g1, first) << name(s, f);
        }
        // A quadrilateral's G34 is across it, a wedge's triangle has none,
        // a tetrahedron's is off the face.
        const std::array<hxint, 4> c = corners(s, f, nodes);
        const bool on = std::find(c.begin(), c.end(), g34) != c.end();
        if (sf.n == 4) {
          EXPECT_EQ(g34, nodes[static_cast<std::size_t>(sf.corner[(q + 2) % 4] - 1)]) << name(s, f);
        }
        if (s == Solid::wedge && sf.n == 3) {
          EXPECT_EQ(g34, 0) << name(s, f);
        }
        if (s == Solid::tetra) {
          EXPECT_FALSE(on) << name(s, f);
        }
        if (s == Solid::pyramid && sf.n == 3) {
          EXPECT_TRUE(on && g34 != 5) << name(s, f);
        }
      }
    }
    // A G1 of no face, and a quadrilateral's G34 beside G1, name none.
    EXPECT_EQ(pload4face(s, nodes.data(), 99, 1), 0);
  }
  EXPECT_EQ(pload4face(Solid::hexa, identity(Solid::hexa).data(), 1, 2), 0);
  // The tetrahedron of corners 1-4 and its face 2-3-4 named by G1 2 and
  // the corner off it, 1.
  const std::vector<hxint> tet = identity(Solid::tetra);
  const hxint face234[4] = {2, 3, 4, 4};
  EXPECT_EQ(pload4face(Solid::tetra, tet.data(), 2, 1), solidfaceof(Solid::tetra, tet.data(), face234));
  // A pyramid's triangle by a base corner and the apex lies on two faces:
  // no one face.
  EXPECT_EQ(pload4face(Solid::pyramid, identity(Solid::pyramid).data(), 1, 5), 0);
}

// The mid-sides of each face are the canonical shape's: a 20-node brick
// record collapsed to each shape, its mid-side nodes at the middles of their
// edges, reduced by brickdegen; each face's mid-side node lies at the middle
// of its edge.
TEST(Faces, MidsidesOfTheReducedShapes) {
  struct Stored {
    Solid s;
    std::array<hxint, 8> corners;
    hxint count;
  };
  // The stored forms the readers make (a NASTRAN CPENTA, CTETRA, CPYRAM).
  const Stored cases[] = {{Solid::hexa, {1, 2, 3, 4, 5, 6, 7, 8}, 20},
                          {Solid::wedge, {4, 5, 2, 1, 6, 6, 3, 3}, 15},
                          {Solid::tetra, {1, 2, 2, 3, 1, 4, 4, 3}, 10},
                          {Solid::pyramid, {1, 2, 3, 4, 5, 5, 5, 5}, 13}};
  const std::map<Solid, std::vector<std::array<double, 3>>> at = {
      {Solid::hexa, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}},
      {Solid::wedge, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}}},
      {Solid::tetra, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {Solid::pyramid, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}}}};
  for (const Stored& k : cases) {
    hxtest::Brickpoints xyz;
    const auto& p = at.at(k.s);
    for (std::size_t c = 0; c < p.size(); ++c) xyz.p[static_cast<hxint>(c) + 1] = p[c];
    // The record: its corners, then the mid-side of each record edge (a
    // node of its own at the middle, or the corner of a collapsed one).
    hxint rec[20] = {};
    std::copy(k.corners.begin(), k.corners.end(), rec);
    std::map<std::pair<hxint, hxint>, hxint> mids;
    for (int a = 1; a <= 8; ++a)
      for (int b = a + 1; b <= 8; ++b) {
        const int m = brickedgemid(a, b);
        if (m == 0) continue;
        const hxint na = rec[a - 1], nb = rec[b - 1];
        if (na == nb) {
          rec[m - 1] = na;
          continue;
        }
        const auto key = std::make_pair(std::min(na, nb), std::max(na, nb));
        if (mids.count(key) == 0) {
          const hxint id = 100 + static_cast<hxint>(mids.size());
          mids[key] = id;
          std::array<double, 3> q{};
          for (int d = 0; d < 3; ++d) q[static_cast<std::size_t>(d)] = 0.5 * (xyz.p.at(na)[static_cast<std::size_t>(d)] + xyz.p.at(nb)[static_cast<std::size_t>(d)]);
          xyz.p[id] = q;
        }
        rec[m - 1] = mids[key];
      }
    hxint out[20] = {}, flipped = 0;
    ASSERT_EQ(brickdegen(xyz, rec, 2, out, flipped), k.count) << name(k.s, 0);
    for (int f = 1; f <= solidfacecount(k.s); ++f) {
      const Solidface& sf = solidface(k.s, f);
      for (int q = 0; q < sf.n; ++q) {
        double a[3], b[3], m[3];
        xyz.at(out[sf.corner[q] - 1], a);
        xyz.at(out[sf.corner[(q + 1) % sf.n] - 1], b);
        xyz.at(out[sf.mid[q] - 1], m);
        for (int d = 0; d < 3; ++d) EXPECT_DOUBLE_EQ(m[d], 0.5 * (a[d] + b[d])) << name(k.s, f) << " mid " << q;
      }
    }
  }
}

// The stored brick: a hexahedron's faces are its face words, the flag
// faces the same faces, their mid-sides and centres the same nodes.
TEST(Faces, StoredBrickWordsAndFlags) {
  for (int w = 1; w <= 6; ++w) {
    const Solidface& sf = solidface(Solid::hexa, w);
    const int flag = brickwordflag[w - 1];
    EXPECT_EQ(brickflagword[flag - 1], w);
    EXPECT_TRUE(std::equal(sf.corner, sf.corner + 4, brickwordcorners[w - 1])) << w;
    // The flag face runs round the same corners the same way.
    const int* fc = brickfacecorners[flag - 1];
    const int at = static_cast<int>(std::find(fc, fc + 4, brickwordcorners[w - 1][0]) - fc);
    ASSERT_LT(at, 4) << w;
    for (int q = 0; q < 4; ++q) EXPECT_EQ(fc[(at + q) % 4], brickwordcorners[w - 1][q]) << w;
    EXPECT_EQ(brickfacecentres[flag - 1], brickwordcentres[w - 1]) << w;
    for (int q = 0; q < 4; ++q)
      EXPECT_EQ(brickwordmids[w - 1][q], brickedgemid(brickwordcorners[w - 1][q], brickwordcorners[w - 1][(q + 1) % 4]))
          << w;
  }
  EXPECT_EQ(brickedgemid(1, 7), 0);
}

// A face's corner values: each distinct corner once. A triangle's three
// corners 1, 2, 3 (its third repeated) mean 2, not 1.75.
TEST(Faces, CornerValuesAndTheirMean) {
  struct Case {
    std::array<hxint, 4> c;
    std::array<double, 4> p;
    double mean;
    bool varies;
  };
  const Case cases[] = {{{1, 2, 3, 3}, {1.0, 2.0, 3.0, 1.0}, 2.0, true},
                        {{1, 2, 3, 3}, {1.0, 2.0, 3.0, 3.0}, 2.0, true},
                        {{1, 2, 3, 4}, {1.111111, 2.222222, 3.333333, 4.444444}, 2.7777775, true},
                        {{1, 1, 2, 3}, {5.0, 9.0, 5.0, 5.0}, 5.0, false},
                        {{1, 2, 3, 4}, {3.5, 3.5, 3.5, 3.5}, 3.5, false}};
  for (const Case& k : cases) {
    EXPECT_DOUBLE_EQ(facemean(k.c.data(), k.p.data()), k.mean);
    EXPECT_EQ(facevaries(k.c.data(), k.p.data()), k.varies);
    hxint w[5] = {};
    putfacevalues(w, k.c.data(), k.p.data());
    EXPECT_DOUBLE_EQ(std::bit_cast<double>(w[0]), k.mean);
    double back[4];
    EXPECT_TRUE(facevalues(w, back));
    for (int q = 0; q < 4; ++q) EXPECT_EQ(back[q], k.p[static_cast<std::size_t>(q)]);
  }
  // A uniform record: its face value at every corner.
  const hxint uniform[5] = {std::bit_cast<hxint>(2.5), std::bit_cast<hxint>(unsetreal), 0, 0, 0};
  double p[4];
  EXPECT_FALSE(facevalues(uniform, p));
  for (const double v : p) EXPECT_EQ(v, 2.5);
}

}  // namespace facestest
