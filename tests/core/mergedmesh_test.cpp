// The failure tables and the spot welds of the merged-mesh view: the
// duplicates a face or a solid at failure nodes takes, and the nodes of a
// weld along its links.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/mergedmesh.h"

namespace {

using namespace hx;

// Failure nodes 2 and 4 (groups of parents 2 and 4); a triangle (2, 4, 8)
// listed before a quadrilateral (6, 2, 4, 8); a solid of ordinal 3.
struct Failtables {
  std::vector<hxint> groups{2, 2, 1, 1, 4, 2, 3, 2}, list{2, 9, 4, 10};
  std::vector<hxint> shells{5, 7}, shellnodes{2, 4, 8, 0, 6, 2, 4, 8}, shellsubs{21, 22, 0, 0, 0, 9, 10, 0};
  std::vector<hxint> solids{3}, solidnodes{1, 2, 4, 0, 0, 0, 0, 0}, solidsubs{0, 9, 10, 0, 0, 0, 0, 0};
  Mergedfail view() const {
    Mergedfail f;
    f.count = 2;
    f.groups = groups;
    f.list = list;
    f.shells = shells;
    f.shellnodes = shellnodes;
    f.shellsubs = shellsubs;
    f.solids = solids;
    f.solidnodes = solidnodes;
    f.solidsubs = solidsubs;
    return f;
  }
};

TEST(Mergedfail, FacesTakeTheDuplicatesOfTheirShell) {
  const Failtables t;
  const Mergedfail f = t.view();
  const std::vector<std::pair<std::array<hxint, 4>, std::array<hxint, 4>>> faces{
      {{6, 2, 4, 8}, {6, 9, 10, 8}},    // the quadrilateral, in its own order
      {{8, 6, 2, 4}, {8, 6, 9, 10}},    // the same face from another corner
      {{2, 4, 8, 8}, {21, 22, 8, 8}},   // a repeated number: the triangle listed first
      {{1, 3, 5, 7}, {1, 3, 5, 7}},     // no failure node
      {{2, 4, 11, 12}, {2, 4, 11, 12}}, // failure nodes, but no shell of those nodes
  };
  for (const auto& [in, out] : faces) {
    std::array<hxint, 4> c = in;
    f.facenodesub(c.data());
    EXPECT_EQ(c, out);
  }
  Mergedfail none = f;
  none.count = 0;
  std::array<hxint, 4> c{6, 2, 4, 8};
  none.facenodesub(c.data());
  EXPECT_EQ(c, (std::array<hxint, 4>{6, 2, 4, 8})) << "no failure nodes: nothing changes";
}

TEST(Mergedfail, SolidsTakeTheirRecordedDuplicates) {
  const Failtables t;
  const Mergedfail f = t.view();
  std::array<hxint, 8> nodes{4, 2, 1, 1, 4, 2, 1, 1};
  f.solidnodesub(3, nodes.data());
  EXPECT_EQ(nodes, (std::array<hxint, 8>{10, 9, 1, 1, 10, 9, 1, 1}));
  nodes = {4, 2, 1, 1, 4, 2, 1, 1};
  f.solidnodesub(2, nodes.data());
  EXPECT_EQ(nodes, (std::array<hxint, 8>{4, 2, 1, 1, 4, 2, 1, 1})) << "a solid not recorded";
}

// Weld 1: a node index and a node number as typed; weld 2: three node
// indices chained out of order; weld 3: no links; weld 4: a link of
// another kind ends its nodes; weld 5: a chain that loops stops at the
// weld's count.
TEST(Mergedmesh, WeldNodesFollowTheLinks) {
  const std::vector<hxint> welds{1, 2, 4, 3, 3, 0, 0, 0, 1, 6, 2, 0, 8, 2, 2};
  const std::vector<hxint> links{7, 1, 2,  12, 2, -1,  3, 1, 5,  4, 1, -1,  5, 1, 4,
                                 6, 1, 7,  8, 3, -1,  9, 1, 8};
  Mergedmesh m;
  m.welds = welds;
  m.weldlinks = links;
  struct Want {
    hxint def;
    std::vector<hxint> nodes;
  };
  const std::vector<Want> want{{4, {7, -12}}, {0, {3, 5, 4}}, {1, {}}, {0, {6}}, {2, {9, 9}}};
  ASSERT_EQ(m.nwelds(), 5);
  std::vector<hxint> nodes;
  for (hxint i = 1; i <= 5; ++i) {
    EXPECT_EQ(m.weldnodes(i, nodes), want[static_cast<std::size_t>(i - 1)].def) << "weld " << i;
    EXPECT_EQ(nodes, want[static_cast<std::size_t>(i - 1)].nodes) << "weld " << i;
  }
  EXPECT_EQ(m.weldnodes(6, nodes), 0);
  EXPECT_TRUE(nodes.empty());
}

}  // namespace
