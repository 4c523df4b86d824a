// The aquad part through whole runs with a quad mesher that hands back a
// canned mesh, the keyword deck read back by the tests' own deck reader:
// the nodes in the mesher's node order, the shells in its quadrilateral
// order, and a region the mesher cannot fill.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "quadmesh/qmregion.h"
#include "tests/support/deckreader.h"
#include "tests/support/session.h"

namespace aquadgentest {

using namespace hx;

// The canned mesh of an outline of eight points (corner, middle, corner,
// ...): the outline, then its centre as node 9, and four quads round it.
bool square8(const Qmregion& r, Qmmesh& m) {
  if (r.curves.size() != 1 || r.curves[0].pts.size() != 8) return false;
  m.nodes = r.curves[0].pts;
  Vec3 c{};
  for (const Vec3& p : m.nodes) c = c + 0.125 * p;
  m.nodes.push_back(c);
  m.quads = {{1, 2, 9, 8}, {2, 3, 4, 9}, {9, 4, 5, 6}, {8, 9, 6, 7}};
  return true;
}

struct Fill {
  explicit Fill(Qmfill f) { qmsetfill(std::move(f)); }
  ~Fill() { qmsetfill({}); }
};

// A block part first (8 nodes), then the aquad region 0..2 x 0..2 of the
// plane z = 0, counterclockwise about its normal +z, in material 2.
const std::string session =
    "lsdyna keyword\nmof a.k\n"
    "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
    "lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;\n"
    "sd 1 plan 0 0 0 0 0 1\n"
    "block 1 2; 1 2; 1 2; 5 6; 5 6; 5 6;\nendpart\n"
    "aquad 1 2 1 1 0 1 8 0\n"
    "0 0 0 1 0 0 2 0 0 2 1 0 2 2 0 1 2 0 0 2 0 0 1 0\n"
    "merge\nwrite\nend\n";

TEST(Aquadgen, NodesAndShellsFollowTheMesher) {
  const Fill f(square8);
  hxtest::Hxrun r;
  r.put("case.hx", session);
  r.run({"-nogui", "i=case.hx"});
  ASSERT_EQ(r.status, 0) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("a.k"));
  EXPECT_TRUE(d.errors.empty()) << (d.errors.empty() ? std::string() : d.errors.front());
  // The block's 8 nodes, then the mesher's 9: node 8 + k is mesher node k,
  // the centre (1, 1, 0) node 17.
  ASSERT_EQ(d.nodes.size(), 17u);
  const auto& c = d.nodes.at(17);
  EXPECT_DOUBLE_EQ(c.x, 1.0);
  EXPECT_DOUBLE_EQ(c.y, 1.0);
  EXPECT_DOUBLE_EQ(c.z, 0.0);
  EXPECT_DOUBLE_EQ(d.nodes.at(11).x, 2.0);  // mesher node 3, the corner (2, 0, 0)
  ASSERT_EQ(d.shells.size(), 4u);
  const std::vector<std::vector<long>> quads = {{9, 10, 17, 16}, {10, 11, 12, 17}, {17, 12, 13, 14}, {16, 17, 14, 15}};
  std::size_t k = 0;
  for (const auto& [id, s] : d.shells) {
    EXPECT_EQ(s.second, quads[k]) << "shell " << id;
    ++k;
  }
}

// A region the mesher cannot fill is an error of its line: the run from a
// command file ends there, and no deck of the model without it is written.
TEST(Aquadgen, ARegionTheMesherCannotFillKeepsNothing) {
  const Fill f([](const Qmregion&, Qmmesh&) { return false; });
  hxtest::Hxrun r;
  r.put("case.hx", session);
  r.run({"-nogui", "i=case.hx"});
  EXPECT_NE(r.out.find(" error - boundary parity"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("       0 OUTPUT FILE(S) WRITTEN"), std::string::npos) << r.out;
  EXPECT_NE(r.status, 0);
  EXPECT_FALSE(std::filesystem::exists(r.path("a.k")));
}

}  // namespace aquadgentest
