// Facet surfaces: the merge of coincident points, the facet record (nodes,
// buckets, header, facets, node-to-facet lists, chains, edges), STL files of
// both kinds (Gmsh's sphere among them), the edge chains of open meshes and
// the node edits of "pvpn" and "mvpn".
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/facetcmds.h"
#include "geometry/facets/facetedges.h"
#include "geometry/facets/ptmerge.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

struct Facets : hxtest::Srfsession {
  // The words of the record of surface n behind its facets.
  static std::vector<hxint> tailwords(hxint n) {
    const hxint o = srfentryword(n, srfword::offset);
    const hxint nf = static_cast<hxint>(wareal(wa::surfaces, o + facw::nf));
    const hxint nn = static_cast<hxint>(wareal(wa::surfaces, o + facw::nn));
    std::vector<hxint> w;
    for (hxint e = o + facw::header + 4 * nf + 1; e <= walen(wa::surfaces); ++e) w.push_back(waint(wa::surfaces, e));
    // Past the start table (nn + 2 words).
    return std::vector<hxint>(w.begin() + nn + 2, w.end());
  }
};

std::string stlfacet(const double v[9]) {
  std::string t = "facet normal 0 0 0\n outer loop\n";
  for (int k = 0; k < 3; ++k)
    t += "  vertex " + std::to_string(v[3 * k]) + " " + std::to_string(v[3 * k + 1]) + " " +
         std::to_string(v[3 * k + 2]) + "\n";
  return t + " endloop\nendfacet\n";
}

// The unit cube as 12 triangles of 36 vertices.
std::string cubestl() {
  const double c[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  const int q[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  std::string t = "solid cube\n";
  for (const auto& f : q)
    for (const std::array<int, 3> tri : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
      double v[9];
      for (int k = 0; k < 3; ++k)
        for (int d = 0; d < 3; ++d) v[3 * k + d] = c[tri[k]][d];
      t += stlfacet(v);
    }
  return t + "endsolid cube\n";
}

TEST(Ptmerge, PointsJoinTheNearestRepresentativeWithinTheTolerance) {
  // Within 1e-3 of the box diagonal: the second point joins the first; the
  // third is near the second but not the first (the representative).
  std::vector<double> x{0, 0.0008, 0.0016, 10}, y{0, 0, 0, 0}, z{0, 0, 0, 0};
  std::vector<hxint> num;
  EXPECT_EQ(binsetup(x, y, z, num, 1e-4), 3);
  EXPECT_EQ(num, (std::vector<hxint>{1, 1, 2, 3}));
  // All points equal: one number; unset points a number each.
  std::vector<double> a{1, 1, 1, 3.16e18}, b{2, 2, 2, 0}, c{3, 3, 3, 0};
  EXPECT_EQ(binsetup(a, b, c, num, 1e-6), 2);
  EXPECT_EQ(num, (std::vector<hxint>{1, 1, 1, 2}));
}

// The merge against the rule itself, point by point over all earlier
// representatives: the box diagonal enlarged by 1.002, the nearest earlier
// representative within tol times it, the first of equally near ones.
std::vector<hxint> mergerule(const std::vector<double>& x, const std::vector<double>& y,
                             const std::vector<double>& z, double tol) {
  double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
  for (std::size_t k = 0; k < x.size(); ++k) {
    const double v[3] = {x[k], y[k], z[k]};
    for (int d = 0; d < 3; ++d) lo[d] = std::min(lo[d], v[d]), hi[d] = std::max(hi[d], v[d]);
  }
  double e2 = 0.0;
  for (int d = 0; d < 3; ++d) e2 += (1.002 * (hi[d] - lo[d])) * (1.002 * (hi[d] - lo[d]));
  const double g2 = tol * tol * e2;
  std::vector<std::size_t> reps;
  std::vector<hxint> want;
  for (std::size_t k = 0; k < x.size(); ++k) {
    hxint best = -1;
    double bd = 0.0;
    for (std::size_t r = 0; r < reps.size(); ++r) {
      const double dx = x[reps[r]] - x[k], dy = y[reps[r]] - y[k], dz = z[reps[r]] - z[k];
      const double d2 = dx * dx + dy * dy + dz * dz;
      if (d2 <= g2 && (best < 0 || d2 < bd)) best = static_cast<hxint>(r), bd = d2;
    }
    if (best < 0) reps.push_back(k);
    want.push_back(best < 0 ? static_cast<hxint>(reps.size()) : best + 1);
  }
  return want;
}

TEST(Ptmerge, TheCellSearchAgreesWithTheRuleOverEveryRepresentative) {
  unsigned long long s = 12345;
  auto rnd = [&] {
    s ^= s << 13, s ^= s >> 7, s ^= s << 17;
    return static_cast<double>(s % 1000003) / 1000003.0;
  };
  // Clusters jittered within the tolerance, in a random order; then points
  // spread through the box with a tolerance near the cells' size, so that
  // merges across cell faces are common.
  for (const double tol : {1e-7, 0.02}) {
    std::vector<double> x, y, z;
    for (int k = 0; k < 3000; ++k) {
      const int c = static_cast<int>(rnd() * 400);
      const double j = tol == 1e-7 ? 1e-7 : 1.0;
      x.push_back((c % 20) * 0.05 + j * (rnd() - 0.5));
      y.push_back((c / 20) * 0.05 + j * (rnd() - 0.5));
      z.push_back((c % 7) * 0.01 + j * (rnd() - 0.5));
    }
    std::vector<hxint> num;
    const hxint n = binsetup(x, y, z, num, tol);
    const std::vector<hxint> want = mergerule(x, y, z, tol);
    EXPECT_EQ(num, want) << tol;
    EXPECT_EQ(n, *std::max_element(want.begin(), want.end())) << tol;
    EXPECT_LT(n, 2500) << tol;  // many points merged
  }
}

TEST_F(Facets, AnStlCubeMergesToEightNodesTwelveFacetsAndEighteenEdges) {
  hxtest::writefile(s.path("cube.stl"), cubestl());
  const std::string out = file("sd 4 stl " + s.path("cube.stl") + " ;\n");
  ASSERT_EQ(srftype(4), 24) << out;
  EXPECT_EQ(srfparm(4, 4), 4.0);
  const hxint o = srfentryword(4, srfword::offset);
  EXPECT_EQ(wareal(wa::surfaces, o + facw::nf), 12.0);
  EXPECT_EQ(wareal(wa::surfaces, o + facw::nn), 8.0);
  EXPECT_NEAR(wareal(wa::surfaces, o + facw::measure), std::sqrt(2.0), 1e-6);
  EXPECT_EQ(waint(wa::surfaces, o + facw::nbound), 0);
  // The nodes in order of first appearance, the node block at word 10.
  const hxint a = waint(wa::surfaces, o + facw::nodes);
  EXPECT_EQ(wareal(wa::surfaces, a + 2), 0.0);  // node 2 is (0, 1, 0): x
  EXPECT_EQ(wareal(wa::surfaces, a + 8 + 2), 1.0);
  const std::vector<hxint> t = tailwords(4);
  // 36 facet references, three zeros, no chain (one zero), 18 edges.
  ASSERT_GE(t.size(), 36u + 3 + 1 + 1);
  EXPECT_EQ(t[36], 0);
  EXPECT_EQ(t[39], 0);  // the chain area's ending zero
  EXPECT_EQ(t[40], 18);
  EXPECT_EQ(t.size(), 36u + 3 + 1 + 1 + 36);
}

TEST_F(Facets, AnOpenTriangleHasItsBoundaryChainAndThreeEdgesInTheirOrder) {
  const double v[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  hxtest::writefile(s.path("tri.stl"), "solid t\n" + stlfacet(v) + "endsolid t\n");
  file("sd 1 stl " + s.path("tri.stl") + " ;\n");
  ASSERT_EQ(srftype(1), 24);
  const hxint o = srfentryword(1, srfword::offset);
  EXPECT_GE(waint(wa::surfaces, o + facw::nbound), 1);
  const std::vector<hxint> t = tailwords(1);
  // Three facet references, three zeros, then the chains.
  std::size_t k = 6;
  while (t[k] != 0) k += static_cast<std::size_t>(t[k]) + 1;
  EXPECT_GT(k, 6u);  // the area is not empty
  EXPECT_EQ(std::vector<hxint>(t.begin() + static_cast<std::ptrdiff_t>(k) + 1, t.end()),
            (std::vector<hxint>{3, 1, 3, 1, 2, 2, 3}));
}

// A file that gives no facet, or one that cannot be read as lines, is said
// so and defines nothing; the solids of "stlsd" before a solid without
// facets stay defined. Facets that all collapse still end quietly.
TEST_F(Facets, FilesWithoutFacetsOrThatCannotBeReadAreSaidSo) {
  const double v[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const double flat[9] = {0, 0, 0, 0, 0, 0, 0, 1, 0};
  const std::string tri = stlfacet(v);
  hxtest::writefile(s.path("empty.stl"), "");
  hxtest::writefile(s.path("none.stl"), "solid none\nendsolid none\n");
  hxtest::writefile(s.path("cut.stl"), "solid cut\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\n");
  hxtest::writefile(s.path("collapsed.stl"), "solid c\n" + stlfacet(flat) + "endsolid c\n");
  hxtest::writefile(s.path("two.stl"), "solid a\n" + tri + "endsolid a\nsolid b\nendsolid b\n");
  hxtest::writefile(s.path("count0.stl"), std::string(84, '\0'));
  ASSERT_EQ(::mkdir(s.path("sub").c_str(), 0755), 0);
  struct Case {
    std::string command, file, message;
  } cases[] = {
      {"sd 1 stl", "empty.stl", " error - empty STL data file"},
      {"stlsd 1", "empty.stl", " error - empty STL data file"},
      {"sd 1 stl", "none.stl", " error - no facets in STL file"},
      {"stlsd 1", "none.stl", " error - no facets in STL file"},
      {"sd 1 stl", "cut.stl", " error - no facets in STL file"},
      {"sd 1 bstl", "count0.stl", " error - no facets in STL file"},
      // A directory is no file to read: refused where it is opened.
      {"sd 1 stl", "sub", " error - cannot open STL data file"},
      {"stlsd 1", "sub", " error - cannot open STL data file"},
      {"sd 1 bstl", "sub", " error - cannot open STL data file"},
      {"sd 1 stl", "collapsed.stl", ""},
  };
  for (const Case& c : cases) {
    geometry::nsurf = 0;
    const std::string out = file(c.command + " " + s.path(c.file) + " ;\n");
    if (c.message.empty()) {
      EXPECT_EQ(out.find(" error"), std::string::npos) << c.command << " " << c.file << out;
    } else {
      EXPECT_NE(out.find(c.message + "\n"), std::string::npos) << c.command << " " << c.file << out;
    }
    EXPECT_LT(srftype(1), 1) << c.command << " " << c.file;
  }
  geometry::nsurf = 0;
  const std::string out = file("stlsd 3 " + s.path("two.stl") + " ;\n");
  EXPECT_NE(out.find(" error - no facets in STL file"), std::string::npos) << out;
  EXPECT_EQ(srftype(3), 24);
  EXPECT_LT(srftype(4), 1);
}

TEST(Edgechain, ASquareFacetGivesFourChainsAndABoxOfQuadsNone) {
  const std::vector<Facet4> sq{{1, 2, 3, 4}};
  const Incidence inc = facetincidence(sq, 4);
  Edgelists e = facetadj(sq, inc, 4);
  int phase = 1;
  hxint chains = 0;
  for (;;) {
    const std::vector<hxint> c = edgechain(phase, e, 4);
    if (c.empty()) break;
    EXPECT_EQ(c.size(), 2u);
    ++chains;
  }
  EXPECT_EQ(chains, 4);
  // A closed box: no boundary edge; with 100 degrees the twelve box edges
  // are feature edges, each listed at both its ends.
  const std::vector<Vec3> p{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  const std::vector<Facet4> box{{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
  const Incidence bi = facetincidence(box, 8);
  EXPECT_TRUE(facetadj(box, bi, 8).list.empty());
  EXPECT_EQ(featureedges(p, box, bi, 8, -std::cos(100.0 * M_PI / 180.0)).list.size(), 24u);
  EXPECT_EQ(facetedges(box, bi, 8).size(), 12u);
}

TEST_F(Facets, GmshsSphereIsItsTwentySevenNodesOnTheSphereFromBothFiles) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const std::string dir = std::string(src) + "/tests/cases/stl-sphere/";
  file("sd 1 stl " + dir + "sphere.stl ;\nsd 2 bstl " + dir + "sphereb.stl ;\n");
  for (hxint n : {1, 2}) {
    std::vector<Vec3> nodes;
    std::vector<Facet4> facets;
    ASSERT_TRUE(facetread(n, nodes, facets)) << n;
    EXPECT_EQ(nodes.size(), 27u);
    EXPECT_EQ(facets.size(), 50u);
    for (const Vec3& q : nodes) EXPECT_NEAR(norm(q), 1.0, n == 1 ? 1e-12 : 1e-6);
  }
}

TEST_F(Facets, NodeEditsSetAndMoveOneNodeOfEveryFacetThatSharesIt) {
  hxtest::writefile(s.path("cube.stl"), cubestl());
  file("sd 5 stl " + s.path("cube.stl") + " ;\npvpn 5.12.3 xz 7 8\n");
  std::vector<Vec3> nodes;
  std::vector<Facet4> facets;
  ASSERT_TRUE(facetread(5, nodes, facets));
  const Vec3 p = nodes[static_cast<std::size_t>(facets[11][2] - 1)];
  EXPECT_EQ(p.x, 7.0);
  EXPECT_EQ(p.z, 8.0);
  // The box follows the node: x max is now 7 widened.
  const hxint o = srfentryword(5, srfword::offset);
  EXPECT_NEAR(wareal(wa::surfaces, o + facw::box + 1), 7.0 + 0.005 * 7.0, 1e-12);
  file("mvpn 5.12.3 x 1\n");
  ASSERT_TRUE(facetread(5, nodes, facets));
  EXPECT_EQ(nodes[static_cast<std::size_t>(facets[11][2] - 1)].x, 8.0);
  std::string out = file("pvpn 5.12.4 x 1\n");
  EXPECT_NE(out.find(" error - illegal node number in the node identifier"), std::string::npos) << out;
  out = file("pvpn 5.12 x 1\n");
  EXPECT_NE(out.find(" error - illegal node point identifier"), std::string::npos) << out;
  out = file("pvpn 5.13.1 x 1\n");
  EXPECT_NE(out.find(" error - illegal polygon number in the node identifier"), std::string::npos);
  out = file("pvpn a.1.1 x 1\n");
  EXPECT_NE(out.find(" error - surface is the wrong type or does not exist"), std::string::npos);
  out = file("pvpn 5.1.1 w 1\n");
  EXPECT_NE(out.find(" error - coordinate(s) w        are illegal"), std::string::npos) << out;
  EXPECT_EQ(out.find("illegal coordinate flag"), std::string::npos);
}

}  // namespace
