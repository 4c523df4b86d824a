// The index-space commands: the deletion records, the index lists that
// "mseq" and "lmseq" change at once, the working region of "dom", the
// region graphics maps, the highlighted index lines and the shell edges in
// solids.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/dispmaps.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "partphase/loops/partloops.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;

TEST(Idxedit, DeletionsOfFacesAndVolumes) {
  hxtest::Partcmds r("de 1 1 1 2 2 2\ndei 1 2; 2 3; -3;");
  const auto d = records(Plist::deletes);
  ASSERT_EQ(d.size(), 2u) << r.out;
  EXPECT_EQ(d[0].w[Deletew::i2], 2);
  EXPECT_EQ(d[1].w[Deletew::k1], 3);
  EXPECT_EQ(d[1].w[Deletew::k2], 3);
  EXPECT_FALSE(bfgetcell(1, 1, 1));
  EXPECT_TRUE(bfgetcell(2, 2, 2));
  // The 8 bricks of 3 x 3 x 3 full indices less the one deleted.
  EXPECT_EQ(mesh.nbrick8, 7);
  hxtest::Partrun e;
  e.run(std::string(hxtest::cube3) + "de 1 1 1 2 1 1\nendpart\nmerge\n");
  EXPECT_NE(e.out.find(" error - cannot delete selected region"), std::string::npos) << e.out;
  EXPECT_TRUE(records(Plist::deletes).empty());
}

TEST(Idxedit, MseqChangesTheIndexListsAtOnce) {
  const char* part = "block 1 5 9;1 2;1 2;0 1 2;0 1;0 1\n";
  {
    // Partitions 1, 5, 9 with modifications 2 and -1: 1, 7, 10.
    hxtest::Partcmds r("mseq i 2 -1", part);
    EXPECT_EQ(idxtab.red[0][1], 7) << r.out;
    EXPECT_EQ(idxtab.red[0][2], 10);
    EXPECT_EQ(mesh.nnode, 10 * 2 * 2);
  }
  {
    hxtest::Partcmds r("lmseq i 2 3", part);
    EXPECT_EQ(idxtab.red[0][2], 12) << r.out;
    EXPECT_EQ(mesh.nnode, 12 * 2 * 2);
  }
  const hxtest::Refusal refusals[] = {
      // Region 2 would keep no element: nothing changes.
      {"mseq i 1 -4", " warning - modification in i in region   2 not allowed"},
      // A modification that takes the last index past the largest full
      // index a list may give, however large it is typed; one beyond 64
      // bits is refused where it is read.
      {"lmseq i 1 [2**62]", " warning - modification in i in region   1 not allowed"},
      {"lmseq i 2 [-2**62]", " warning - modification in i in region   2 not allowed"},
      {"lmseq i 1 1e20", " error - integer value too large"},
      {"lmseq i 2 -1e20", " error - integer value too large"},
      {"mseq i 1 [2**50]", " warning - modification in i in region   2 not allowed"},
      {"mseq i [2**50] -1", " warning - modification in i in region   1 not allowed"},
      {"lmseq i 0", " error - i-region must be between 1 and   2"},
      {"mseq j", " error - no regions in the j to modify"},
      {"mseq x", " error - x        invalid direction"},
  };
  for (const hxtest::Refusal& f : refusals) {
    hxtest::Partcmds r(std::string(f.command), "block 1 5 9;1;1 2;0 1 2;0;0 1\n");
    EXPECT_NE(r.out.find(f.message), std::string::npos) << f.command << r.out;
    EXPECT_EQ(idxtab.red[0][2], 9) << f.command;
  }
}

TEST(Idxedit, WorkingRegionOfTheExpressions) {
  {
    hxtest::Partcmds r("x = 2*i");
    const auto x = records(Plist::exprs);
    ASSERT_EQ(x.size(), 1u) << r.out;
    EXPECT_EQ(x[0].w[Exprw::i1], 1);
    EXPECT_EQ(x[0].w[Exprw::k2], 3);
  }
  hxtest::Partcmds r("dom 1 2 1 2 3 2\nx = 2*i");
  const auto x = records(Plist::exprs);
  ASSERT_EQ(x.size(), 1u) << r.out;
  const hxint box[6] = {1, 2, 1, 2, 3, 2};
  for (hxint w = 0; w < 6; ++w) EXPECT_EQ(x[0].w[Regionw::i1 + w], box[w]) << w;
}

// The region maps of work array 90 after the part.
hxint facebit(int d, hxint i, hxint j, hxint k) {
  const std::int64_t* F = wordptr(wabase(wa::delflags)) + bfmaptab.regfaces;
  return bfget1(F + d * bfmaptab.regface, bfdelfield(bffacei + d, i, j, k, 3, 3, 3));
}
hxint edgebit(int d, hxint i, hxint j, hxint k) {
  const std::int64_t* E = wordptr(wabase(wa::delflags)) + bfmaptab.regedges;
  return bfget1(E + d * bfmaptab.regedge, bfstride(d, i, j, k, 3, 3, 3));
}

TEST(Idxedit, DisplayRegions) {
  {
    // Every face hidden, then the face's own faces shown; its region kept.
    hxtest::Partcmds r("rg 1 1 1 3 3 1");
    EXPECT_EQ(facebit(2, 1, 1, 1), 0) << r.out;
    EXPECT_EQ(facebit(2, 2, 2, 1), 0);
    EXPECT_EQ(facebit(2, 1, 1, 2), 1);
    EXPECT_EQ(facebit(0, 1, 1, 1), 1);
    const auto m = records(Plist::measure);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].w[Measurew::k2], 1);
  }
  {
    // An added line shows its edges; a removed volume hides its faces.
    hxtest::Partcmds r("arg 1 1 1 3 1 1\nrrg 1 1 1 2 2 2");
    EXPECT_EQ(edgebit(0, 1, 1, 1), 1) << r.out;
    EXPECT_EQ(edgebit(0, 2, 1, 1), 1);
    EXPECT_EQ(edgebit(1, 1, 1, 1), 0);
    EXPECT_EQ(facebit(0, 1, 1, 1), 1);
    EXPECT_EQ(facebit(0, 2, 1, 1), 1);
    EXPECT_EQ(facebit(2, 1, 1, 2), 1);
    EXPECT_EQ(facebit(0, 3, 1, 1), 0);
    EXPECT_EQ(records(Plist::measure).size(), 1u);  // the last command's region only
  }
  hxtest::Partcmds r("darged");
  EXPECT_EQ(facebit(1, 2, 2, 2), 1) << r.out;
  EXPECT_EQ(edgebit(2, 3, 3, 1), 1);
}

TEST(Idxedit, HighlightedIndexLines) {
  {
    hxtest::Partcmds r("strghl 1 1 1 3 1 1", "block 1 2 3 4;1 2 3;1 2 3;0 1 2 3;0 1 2;0 1 2\n");
    EXPECT_EQ(partloop.hlinterval[0][0], 1) << r.out;
    EXPECT_EQ(partloop.hlinterval[0][1], 1);
    EXPECT_EQ(partloop.hlinterval[0][2], 0);
    EXPECT_EQ(partloop.hlindex[1][0], 1);
    EXPECT_EQ(partloop.hlindex[2][0], 1);
    EXPECT_EQ(partloop.hlindex[0][0], 0);
  }
  // Pairs with a 0 entry mark nothing; the entries at faces mark their
  // planes.
  hxtest::Partcmds r("strghli 1 2 0 3 4 ; -1 ; -2 ;\nstrghl 1 1 1 1 1 1\nstrghli 1 2 0 3 4 ; -1 ; -2 ;",
                     "block 1 2 3 4;1 2 3;1 2 3;0 1 2 3;0 1 2;0 1 2\n");
  EXPECT_EQ(partloop.hlinterval[0][0], 1) << r.out;
  EXPECT_EQ(partloop.hlinterval[0][1], 0);
  EXPECT_EQ(partloop.hlinterval[0][2], 1);
  EXPECT_EQ(partloop.hlindex[0][0], 0);  // cleared by the command's start
  EXPECT_EQ(partloop.hlindex[1][0], 1);
  EXPECT_EQ(partloop.hlindex[2][1], 1);
  hxtest::Partcmds c("strghl 1 1 1 3 1 1\nclrghl", "block 1 2 3 4;1 2 3;1 2 3;0 1 2 3;0 1 2;0 1 2\n");
  EXPECT_EQ(partloop.hlinterval[0][0], 0) << c.out;
  EXPECT_EQ(partloop.hlindex[1][0], 0);
}

TEST(Idxedit, ShellEdgesInSolids) {
  hxtest::Partcmds r("shtoso 1 1 1 2 1 1 5 j 4 4");
  const auto s = records(Plist::shtoso);
  ASSERT_EQ(s.size(), 1u) << r.out;
  EXPECT_EQ(s[0].w[Shtosow::id], 5);
  EXPECT_EQ(s[0].w[Shtosow::where], 2);
  EXPECT_EQ(s[0].w[Shtosow::fibre], 2);
  EXPECT_EQ(s[0].w[Shtosow::before], 4);
  EXPECT_EQ(s[0].w[Shtosow::after], 4);
  const hxtest::Refusal refusals[] = {
      {"shtoso 1 1 1 2 2 1", " error - illegal region for the shtoso command"},
      {"shtoso 1 1 1 2 1 1 5 j 4 5", " error - number of nodes in a fiber exceeds 9"},
      {"shtoso 1 1 1 2 1 1 5 j [2**62] 3", " error - number of nodes in a fiber exceeds 9"},
      {"shtoso 1 1 1 2 1 1 5 j [2**62] [2**62]", " error - number of nodes in a fiber exceeds 9"},
      {"shtoso 1 1 1 2 1 1 5 j [10**300] 3", " error - integer value too large"},
      {"shtoso 1 1 1 2 1 1 5 j 3 [2**63]", " error - integer value too large"},
      {"shtoso 1 1 1 2 1 1 5 j 0 0", " error - total number of nodes must be positive"},
      {"shtoso 1 1 1 2 1 1 5 j -1 2", " error - number of nodes must be non-negative"},
      {"shtoso 1 1 1 2 1 1 5 i", " error - fiber and edge direction are the same"},
      {"shtoso 1 1 1 2 1 1 5 edge", " error - incompatible shell edge within a solid"},
      {"shtoso 1 1 1 2 1 1 5 q", " error - illegal SHTOSO option"},
  };
  for (const hxtest::Refusal& f : refusals) {
    hxtest::Partcmds e(f.command);
    EXPECT_NE(e.out.find(f.message), std::string::npos) << f.command << e.out;
    EXPECT_TRUE(records(Plist::shtoso).empty()) << f.command;
  }
  // On a shell part: "edge" is taken, a direction is refused.
  const char* shell = "block 1 2 3;1 2 3;1;0 1 2;0 1 2;0\n";
  hxtest::Partcmds e("shtoso 1 1 1 2 1 1 6 edge", shell);
  ASSERT_EQ(records(Plist::shtoso).size(), 1u) << e.out;
  EXPECT_EQ(records(Plist::shtoso)[0].w[Shtosow::where], 1);
  hxtest::Partcmds f("shtoso 1 1 1 2 1 1 6 j", shell);
  EXPECT_NE(f.out.find(" error - incompatible solid used for shel edge"), std::string::npos) << f.out;
}

}  // namespace
