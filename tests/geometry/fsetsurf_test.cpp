// Facet surfaces from face sets: two four-node faces sharing an edge, a
// face with a collapsed edge turned into a triangle, an eight-node face cut
// into four quadrilaterals round its centre, a missing and an empty set refused. The
// tests fill the merged node table, and give the faces of their sets
// through the hook that the merge phase's face sets register in a run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/facetcmds.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/fsetsurf.h"
#include "part/meshcounts.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

// The test's face sets by name: the nodes of each face.
std::map<std::string, std::vector<std::vector<hxint>>> testsets;

// A name the test gave no set of has none.
bool testfaces(std::string_view name8, std::vector<hxint>& nodes, std::vector<hxint>& sizes) {
  std::string name(name8);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  const auto s = testsets.find(name);
  if (s == testsets.end()) return false;
  for (const auto& f : s->second) {
    nodes.insert(nodes.end(), f.begin(), f.end());
    sizes.push_back(static_cast<hxint>(f.size()));
  }
  return true;
}

struct Fsetsurf : hxtest::Srfsession {
  void SetUp() override {
    Srfsession::SetUp();
    testsets.clear();
    setfsetnodeshook(testfaces);
  }
  void TearDown() override { setfsetnodeshook(nullptr); }
  // Mesh nodes at the points, each its own merged number but for the pairs given.
  static void nodes(const std::vector<Vec3>& p, const std::vector<hxint>& merged) {
    const hxint n = static_cast<hxint>(p.size());
    meshset(&Meshcounts::nnode, n);
    waensure(wa::work7, nodecols * n);
    for (hxint i = 1; i <= n; ++i) {
      const Vec3 q = p[static_cast<std::size_t>(i - 1)];
      wasetreal(wa::work7, nodecolpos(n, Nodecol::x, i), q.x);
      wasetreal(wa::work7, nodecolpos(n, Nodecol::y, i), q.y);
      wasetreal(wa::work7, nodecolpos(n, Nodecol::z, i), q.z);
      wasetint(wa::work7, nodecolpos(n, Nodecol::merged, i), merged[static_cast<std::size_t>(i - 1)]);
    }
  }
};

TEST_F(Fsetsurf, TwoFacesSharingAnEdgeGiveSixNodesTwoFacetsAndSevenEdges) {
  // Nodes 1-6 of a 2 x 1 strip; node 7 repeats node 2 (merged 2).
  nodes({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {1, 0, 0}}, {1, 2, 3, 4, 5, 6, 2});
  testsets["strip"] = {{1, 2, 5, 4}, {7, 3, 6, 5}};
  const std::string out = file("sd 3 faceset strip\n");
  ASSERT_EQ(srftype(3), 24) << out;
  std::vector<Vec3> p;
  std::vector<Facet4> f;
  ASSERT_TRUE(facetread(3, p, f));
  EXPECT_EQ(p.size(), 6u);
  EXPECT_EQ(f.size(), 2u);
  const Facettail t = facettail(srfentryword(3, srfword::offset));
  // The boundary chains hold the six outer edges (a chain of k nodes k - 1
  // of them); the ending zero, then the 7 edges.
  std::size_t k = 0;
  hxint edges = 0;
  while (t.words[k] != 0) {
    edges += t.words[k] - 1;
    k += static_cast<std::size_t>(t.words[k]) + 1;
  }
  EXPECT_EQ(edges, 6);
  EXPECT_EQ(t.words[k + 1], 7);
}

TEST_F(Fsetsurf, ACollapsedEdgeIsTurnedLastAndAnEightNodeFaceMakesFourQuads) {
  nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0, 0}, {1, 0.5, 0}, {0.5, 1, 0}, {0, 0.5, 0}},
        {1, 2, 3, 4, 5, 6, 7, 8});
  testsets["tri"] = {{1, 2, 2, 3}};
  file("sd 1 faceset tri\n");
  std::vector<Vec3> p;
  std::vector<Facet4> f;
  ASSERT_TRUE(facetread(1, p, f));
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0], (Facet4{3, 1, 2, 2}));  // (d, a, b, c)
  testsets["quad8"] = {{1, 2, 3, 4, 5, 6, 7, 8}};
  file("sd 2 faceset quad8\n");
  ASSERT_TRUE(facetread(2, p, f));
  EXPECT_EQ(f.size(), 4u);
  ASSERT_EQ(p.size(), 9u);
  EXPECT_NEAR(p[8].x, 0.5, 1e-15);  // 0.5 (sum of mid-sides) - 0.25 (sum of corners)
  EXPECT_NEAR(p[8].y, 0.5, 1e-15);
  // A name no set has, and a set of no faces, each refused as what it is.
  EXPECT_TRUE(has(file("sd 4 faceset none\n"), " error - face set none does not exist"));
  EXPECT_EQ(srftype(4), 0);
  testsets["none"] = {};
  EXPECT_TRUE(has(file("sd 4 faceset none\n"), " error - face set none     is empty"));
  EXPECT_EQ(srftype(4), 0);
}

}  // namespace
