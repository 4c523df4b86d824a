// The relaxation and interpolation commands: what they record (list 10,
// 11, 12, 62 and the region tables of work array 161) and what they refuse;
// a block put on a sphere and relaxed, from the commands to its bricks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "meshgen/relax/relaxrec.h"
#include "part/meshcounts.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

// The records of list k left by the last part, each its first n words.
std::vector<std::vector<hxint>> records(hxint k, hxint n) {
  std::vector<std::vector<hxint>> out;
  // The loop variable stays unused because hxtest::word reads from the record the walk currently
  // stands on; the walk itself is what moves the words on from one record to the next.
  for ([[maybe_unused]] const Precitem item : precwalk(hxtest::list(k))) {
    std::vector<hxint> r;
    // Words count from 1 and the vector from 0, so word w lands in r[w - 1]; that is why the tests
    // subtract 1 from a Relaxw position.
    for (hxint w = 1; w <= n; ++w) r.push_back(hxtest::word(w));
    out.push_back(r);
  }
  return out;
}

// Each direction has three index positions, and the regions in the commands name these positions,
// not nodes: "1 1 1 3 3 3" is the whole block, and position 3 along i is node 4, at coordinate 3.
const char* block = "block 1 2 4;1 3 4;1 2 4;0 1 3;0 2 3;0 1 3\n";

TEST(Relaxcmds, JoinedFacesStoreOneRecordWithTheirTable) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "relax 1 1 1 1 3 3 & 3 1 1 3 3 3 10 0.001 0.5\nendpart\nmerge\n"), -1) << r.out;
  const auto recs = records(10, 11);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0][Relaxw::subtype.n - 1], relaxsub::equipot);
  EXPECT_EQ(recs[0][Relaxw::sweeps.n - 1], 10);
  EXPECT_EQ(recs[0][0], 1);
  EXPECT_EQ(recs[0][3], 1);
  // This word is an offset into wa::multiregion, where the table of the joined regions starts. The
  // table counts both faces, and box index 1 is the second one: it begins at i = 3, while the
  // first begins at i = 1.
  const hxint at = recs[0][Relaxw::joined.n - 1];
  ASSERT_GE(at, 0);
  EXPECT_EQ(waint(wa::multiregion, boxlistcount(at)), 2);
  EXPECT_EQ(waint(wa::multiregion, boxlistbox(at, 1)), 3);
}

TEST(Relaxcmds, ProgressionsAndTheOtherKindsRecordTheirSubtypes) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) +
                  "relaxi 1 3;1 3;1 3; 4 0 1\ntf 1 1 1 3 3 1\ntf 1 1 1 3 3 3\n"
                  "tme 1 1 1 3 3 3 2 0 1\nunifm 1 1 1 2 2 2 & 2 2 2 3 3 3 1 0 1\n"
                  "lin 1 1 1 3 1 1\nhyr 1 1 1 3 3 3\nendpart\nmerge\n"),
            -1)
      << r.out;
  // One subtype per record, in the order of the commands: "tf" gives 2 on a face and 3 on a
  // volume, and the two volumes joined in "unifm" share a single record. "lin" and "hyr" add
  // nothing here; their records go to lists 11 and 12.
  std::vector<hxint> kinds;
  for (const auto& x : records(10, 11)) kinds.push_back(x[Relaxw::subtype.n - 1]);
  EXPECT_EQ(kinds, (std::vector<hxint>{1, 2, 3, 4, 6}));
  EXPECT_EQ(records(11, 7).size(), 1u + 7u);   // "lin", then the six faces and the volume
  EXPECT_EQ(records(12, 10).size(), 12u);      // the twelve edges of "hyr"
}

TEST(Relaxcmds, VorurKeepsItsCurvesAndATableForEveryCommand) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "vorur 1 1 1 1 3 3 crv 3 4 ; mat 2\nendpart\nmerge\n"), -1)
      << r.out;
  // 29 words are read because the table offset is the last of them, at index 28. The curves start
  // at index 8, which leaves indices 8 to 27, room for 20; the refusal test below goes one over
  // with 21. A single region still gets a table, with a count of 1.
  const auto recs = records(62, 29);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0][6], 2);  // material
  EXPECT_EQ(recs[0][7], 2);  // two curves
  EXPECT_EQ(recs[0][8], 3);
  EXPECT_EQ(recs[0][9], 4);
  EXPECT_EQ(waint(wa::multiregion, boxlistcount(recs[0][28])), 1);
}

// The selections are as much under test as the numbers: a single node, an edge given to "tme" or
// "tf", a face joined to a volume, and two volumes joined in "relax", a pairing that "unifm"
// accepts above. A tolerance of 0 is allowed, so only the negative one is refused.
TEST(Relaxcmds, RefusedCommandsSayWhy) {
  struct Case {
    const char* command;
    const char* message;
  } cases[] = {
      {"relax 1 1 1 1 1 1 5 0 1", " error - illegal selection for equipotential relaxation"},
      {"relax 1 1 1 3 3 3 0 0 1", " error - number of iterations must be positive"},
      {"relax 1 1 1 3 3 3 5 -0.1 1", " error - relaxation tolerance must be non-negative"},
      {"relax 1 1 1 3 3 1 & 1 1 1 2 2 2 5 0 1", " error - illegal region"},
      {"relax 1 1 1 2 2 2 & 2 2 2 3 3 3 5 0 1", " error - illegal region"},
      {"esm 1 1 1 3 3 3 5 0 1 1 1", " error - illegal region"},
      {"relax 1 1 1 3 3 1 x", " error - illegal relax option"},
      {"tme 1 1 1 1 1 3 5 0 1", " error - illegal selection for elliptic relaxation"},
      {"tf 1 1 1 3 1 1", " error - illegal selection for transfinite interpolation"},
      {"lin 1 1 1 1 1 1", " error - interpolation cannot be done on a node"},
      {"vorur 1 1 1 3 3 3 ;", " error - illegal region selected"},
      {"vorur 1 1 1 1 3 3 crv 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 ;",
       " error - too many curves for one command"},
  };
  for (const Case& c : cases) {
    // A new Partrun for each case keeps its output apart, so a message found can only come from
    // this command.
    hxtest::Partrun r;
    r.run(std::string(block) + c.command + "\nendpart\nmerge\n");
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << "\n" << r.out;
    EXPECT_TRUE(records(10, 7).empty()) << c.command;
  }
}

}  // namespace

namespace {

using namespace hx;

// A 6 x 6 x 6 block whose six faces are put on the sphere of radius 2, then
// relaxed as one surface (faces, seams, corners) and in its volume.
const char* spherecase =
    "sd 1 sp 0 0 0 2\n"
    "block 1 6; 1 6; 1 6; -1 1 -1 1 -1 1\n"
    "sf 1 1 1 1 2 2 sd 1\nsf 2 1 1 2 2 2 sd 1\nsf 1 1 1 2 1 2 sd 1\n"
    "sf 1 2 1 2 2 2 sd 1\nsf 1 1 1 2 2 1 sd 1\nsf 1 1 2 2 2 2 sd 1\n"
    "relax 1 1 1 1 2 2 & 2 1 1 2 2 2 & 1 1 1 2 1 2 & 1 2 1 2 2 2 & 1 1 1 2 2 1 & 1 1 2 2 2 2"
    " 20 0 1\n"
    "relax 1 1 1 2 2 2 20 0 1\n"
    "endpart\nmerge\n";

// The cube's corners start at radius sqrt(3), about 1.73, so the sphere lies outside the whole
// block and projection moves the faces outward. The two passes use separate Partruns, so the
// second repeats everything from the command text.
TEST(Relaxsphere, RelaxedFacesStayOnTheSphereAndEveryBrickKeepsAPositiveVolume) {
  std::vector<double> first;
  for (int run = 0; run < 2; ++run) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(spherecase), -1) << r.out;
    ASSERT_EQ(mesh.nnode, 216);
    hxint onsphere = 0;
    for (hxint n = 1; n <= mesh.nnode; ++n) {
      const auto q = static_cast<std::size_t>(n);
      const double rad = std::sqrt(r.x[q] * r.x[q] + r.y[q] * r.y[q] + r.z[q] * r.z[q]);
      if (std::fabs(rad - 2.0) <= 2e-12) ++onsphere;
      EXPECT_LE(rad, 2.0 * (1 + 1e-12)) << n;
    }
    // The inner nodes are 4 x 4 x 4 = 64, which leaves 152 on the faces.
    EXPECT_EQ(onsphere, 216 - 64);  // every boundary node, none inside
    ASSERT_EQ(mesh.nbrick8, 125);
    for (hxint b = 1; b <= mesh.nbrick8; ++b) {
      // The first eight words of a brick record are its node numbers, which index the coordinates
      // directly from 1.
      const std::vector<hxint> rec = r.brick8(b);
      double x[8], y[8], z[8];
      for (int k = 0; k < 8; ++k) {
        const auto p = static_cast<std::size_t>(rec[static_cast<std::size_t>(k)]);
        x[k] = r.x[p], y[k] = r.y[p], z[k] = r.z[p];
      }
      EXPECT_GT(hexcentrejac(x, y, z), 0.0) << b;
    }
    // The coordinates are joined into one vector and compared exactly, without a tolerance, so a
    // difference in the last bit of one value fails the test.
    std::vector<double> all = r.x;
    all.insert(all.end(), r.y.begin(), r.y.end());
    all.insert(all.end(), r.z.begin(), r.z.end());
    if (run == 0) first = all;
    else EXPECT_EQ(all, first);  // the same result on every run
  }
}

}  // namespace
