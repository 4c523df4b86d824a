// The joint table: "jd" with its kinds, masks, penalty, repeats and errors,
// the list of "jtinfo", and the packed records the readers take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/features/jointdefs.h"
#include "graphics/wireframe/featview.h"
#include "tests/support/session.h"

namespace jointdefstest {

using namespace hx;

// What one defined joint must hold: n counts from 1, kind is word 1 of its record, rot is word 18
// and trans is word 19.
struct Joint {
  hxint n, kind, rot, trans;
  // Compared exactly, so the cases use values such as 2.5 and 4 that a double holds without
  // rounding.
  double penalty;
};

TEST(Jointdefs, DefinitionsTakeTheirWords) {
  struct Case {
    const char* name;
    std::vector<std::string> commands;  // one "jd" each, what the prompts read
    // The highest joint number defined so far, not how many are defined: "5 rj" alone gives 5, and
    // a later "1 pj" after joint 290 leaves 290.
    hxint njoints;
    std::vector<Joint> joints;      // defined joints
    std::vector<hxint> undefined;   // joints left undefined
    std::string message;            // printed, when not empty
  };
  // In the masks x is 4, y is 2 and z is 1 for translations, so "dx dx dz" gives 4 + 1 = 5; adding
  // dx twice as a number would give 9. The repeat count includes the joint itself: "298 sj repe 3"
  // fills 298, 299 and 300, while "299 sj repe 5" would reach 303 and is refused, leaving 299
  // alone.
  const Case cases[] = {
      {"a revolute joint on an empty table", {"5 rj ;\n"}, 5, {{5, 2, 0, 0, 0.0}}, {1, 2, 3, 4, 6}, ""},
      {"a mask bit is added once", {"1 dx dx dz ;\n"}, 1, {{1, 10, 0, 5, 0.0}}, {}, ""},
      {"rotations make a shared constraint", {"2 ry rz ry ;\n"}, 2, {{2, 10, 3, 0, 0.0}}, {1}, ""},
      {"sw keeps its kind over a mask", {"1 sw dy ;\n"}, 1, {{1, 11, 0, 2, 0.0}}, {}, ""},
      {"sw clears the masks", {"1 dy rx sw ;\n"}, 1, {{1, 11, 0, 0, 0.0}}, {}, ""},
      {"the last kind wins", {"1 dx tj ;\n"}, 1, {{1, 6, 0, 4, 0.0}}, {}, ""},
      {"repeats copy the penalty",
       {"1 sj pnlt 2.5 repe 3 ;\n"},
       3,
       {{1, 1, 0, 0, 2.5}, {2, 1, 0, 0, 2.5}, {3, 1, 0, 0, 2.5}},
       {4},
       ""},
      {"a redefinition keeps the penalty", {"1 sj pnlt 4 ;\n", "1 cj ;\n"}, 1, {{1, 3, 0, 0, 4.0}}, {}, ""},
      {"no repeat below 1",
       {"4 sj repe 0\n;\n"},
       4,
       {{4, 1, 0, 0, 0.0}},
       {5},
       " error - number of duplications must be positive        0"},
      {"repeats inside the table whatever the count",
       {"290 uj ;\n", "1 pj repe 11 ;\n"},
       290,
       {{1, 4, 0, 0, 0.0}, {11, 4, 0, 0, 0.0}, {290, 5, 0, 0, 0.0}},
       {12},
       ""},
      {"no repeat past the last joint",
       {"299 sj repe 5\n;\n"},
       299,
       {{299, 1, 0, 0, 0.0}},
       {298, 300},
       " error - joint number must be between 1 and   300"},
      {"copies up to the last joint", {"298 sj repe 3 ;\n"}, 300, {{298, 1, 0, 0, 0.0}, {300, 1, 0, 0, 0.0}}, {297}, ""},
      {"a joint number beyond the table", {"301 sj ;\n"}, 0, {}, {300}, " error - joint number must be between 1 and   300"},
      {"a joint number 0", {"0\n"}, 0, {}, {1}, " error - joint number must be between 1 and   300"},
      {"an illegal option, then the next one",
       {"2 bogus\npj ;\n"},
       2,
       {{2, 4, 0, 0, 0.0}},
       {1},
       " error - illegal joint definition option bogus"},
      {"the end of input keeps the words, not the count", {"3 rj repe 2"}, 0, {{3, 2, 0, 0, 0.0}}, {4}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hxtest::Session s;
    // The joint table is global, so without the reset a case would see the joints and penalties of
    // the one before.
    jointdefsreset();
    std::string out;
    for (const std::string& cmd : c.commands) {
      s.run(cmd, [] { jdcmd(); });
      // The session's output holds just the latest run, so it is gathered here to find a message
      // printed by an earlier command.
      out += s.out;
    }
    EXPECT_EQ(jointtable.njoints, c.njoints);
    for (const Joint& j : c.joints) {
      SCOPED_TRACE("joint " + std::to_string(j.n));
      EXPECT_EQ(jointtable.word(j.n, 1), j.kind);
      EXPECT_EQ(jointtable.word(j.n, 18), j.rot);
      EXPECT_EQ(jointtable.word(j.n, 19), j.trans);
      // Joint n's penalty is at every second entry: joint 1 at 0, joint 3 at 4.
      EXPECT_EQ(jointtable.penalty[static_cast<std::size_t>(2 * (j.n - 1))], j.penalty);
    }
    for (const hxint n : c.undefined) EXPECT_FALSE(jointdefined(n)) << "joint " << n;
    // The newline makes the message end its line; a case without a message must print no error at
    // all.
    if (!std::string(c.message).empty()) EXPECT_NE(out.find(c.message + "\n"), std::string::npos) << out;
    else EXPECT_EQ(out.find(" error - "), std::string::npos) << out;
  }
}

// A redefinition clears the nodes of the slots; the slots are 1 to 16, so
// a node never lands on the masks or the count.
TEST(Jointdefs, SlotsAreTheLocalNodes) {
  hxtest::Session s;
  jointdefsreset();
  s.run("1 dx dy dz rx ;\n", [] { jdcmd(); });
  // Slot m is word m + 1 of the record, so an unchecked slot 0 would overwrite the kind, 17 the
  // rotation mask, 18 the translation mask and 19 the count.
  for (hxint m = 0; m <= 20; ++m) jointnodeput(1, m, 100 + m);
  for (hxint m = 1; m <= 16; ++m) EXPECT_EQ(jointnode(1, m), 100 + m);
  EXPECT_EQ(jointnode(1, 17), 0);
  EXPECT_EQ(jointtable.word(1, 18), 4);
  EXPECT_EQ(jointtable.word(1, 19), 7);
  EXPECT_EQ(jointtable.word(1, 20), 0);
  // The pictures' copy follows the table.
  ASSERT_GE(featview.joints.size(), 1u);
  // Index 0 is the kind, still 10 after the write to slot 0, and index m is slot m.
  EXPECT_EQ(featview.joints[0][0], 10);
  EXPECT_EQ(featview.joints[0][16], 116);
  s.run("1 sj ;\n", [] { jdcmd(); });
  for (hxint m = 1; m <= 16; ++m) EXPECT_EQ(jointnode(1, m), 0);
  EXPECT_EQ(featview.joints[0][0], 1);
  EXPECT_EQ(featview.joints[0][16], 0);
  // The input ends before the ";", which does not raise the joint count, yet the pictures' copy
  // must still receive the new kind.
  s.run("2 rj", [] { jdcmd(); });
  ASSERT_GE(featview.joints.size(), 2u);
  EXPECT_EQ(featview.joints[1][0], 2);
}

// The packed records: a shared constraint's nodes 0, 12, 0, 7 become 12, 7
// with the count 2, the rest cleared, the same again on a second packing;
// the records keep their slots, and other kinds are copied as they stand.
TEST(Jointdefs, PackedSharedConstraints) {
  hxtest::Session s;
  jointdefsreset();
  s.run("1 dx ;\n", [] { jdcmd(); });
  s.run("2 rj ;\n", [] { jdcmd(); });
  // A repeat of 1 makes no copy, so joint 3 stands alone as a second shared constraint, here
  // without nodes.
  s.run("3 dz repe 1 ;\n", [] { jdcmd(); });
  jointnodeput(1, 2, 12);
  jointnodeput(1, 4, 7);
  jointnodeput(1, 16, 9);
  jointnodeput(2, 2, 5);
  for (int round = 0; round < 2; ++round) {
    jointpack();
    const hxint* p = jointtable.packed.data();
    // Slots 2, 4 and 16 close up in their order to 12, 7, 9; the 4 is the mask of dx and the last
    // word the node count 3.
    EXPECT_EQ(std::vector<hxint>(p, p + 20),
              (std::vector<hxint>{10, 12, 7, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 3}));
    // The revolute joint keeps its empty slot 1 before node 5, and its count stays 0.
    EXPECT_EQ(std::vector<hxint>(p + 20, p + 40),
              (std::vector<hxint>{2, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p[40 + 19], 0) << "a shared constraint without nodes counts none";
    // Joints 1 and 3; a count not restarted by each packing would be 4 in the second round.
    EXPECT_EQ(jointtable.nsharedc, 2);
  }
  // Packing writes to its own array, so the table keeps its gaps and a node can still be put in
  // its proper slot later.
  EXPECT_EQ(jointnode(1, 2), 12);
  EXPECT_EQ(jointnode(1, 1), 0);
  // A later node in slot 1 joins the others.
  jointnodeput(1, 1, 3);
  jointpack();
  EXPECT_EQ(jointtable.packed[1], 3);
  EXPECT_EQ(jointtable.packed[4], 9);
  EXPECT_EQ(jointtable.packed[19], 4);
}

TEST(Jointdefs, ListOfTheDefinedJoints) {
  hxtest::Session s;
  jointdefsreset();
  s.run("", [] { jointlist({}); });
  EXPECT_EQ(s.out, " There Are No Joint Definitions\n");
  s.run("2 dx dz rx ;\n", [] { jdcmd(); });
  // With five decimals this value needs 15 characters and the field has 13, so the list shows
  // asterisks.
  s.run("3 tj pnlt 123456789 ;\n", [] { jdcmd(); });
  // Joint 4 is defined but must not appear in the list, which goes from joint 3 to joint 5.
  s.run("4 sw ;\n", [] { jdcmd(); });
  s.run("5 sj pnlt 0.25 ;\n", [] { jdcmd(); });
  for (hxint m = 1; m <= 16; ++m) jointnodeput(2, m, m);
  for (hxint m = 1; m <= 6; ++m) jointnodeput(3, m, 10 * m);
  jointnodeput(5, 1, 4);
  // Slot 3 lies beyond the two nodes that the list prints for a spherical joint, so neither 8 nor
  // its mapped 81 may show there.
  jointnodeput(5, 3, 8);
  // Entry n - 1 is the number printed for node n: 4 becomes 41 and 8 becomes 81. A zero entry, or
  // a node past the end such as 10, prints the node's own number.
  const std::vector<hxint> map{0, 0, 0, 41, 0, 0, 0, 81};
  s.run("", [&] { jointlist(map); });
  const std::string want =
      " JOINT DEFINTIONS\n"
      " joint number   2 is a  shared constraint\n"
      "   translational constraints are     in x, not in y, and     in z\n"
      "   rotational    constraints are     in x, not in y, and not in z\n"
      "   nodes       0       0       0      41       0       0       0      81\n"
      "               9      10      11      12      13      14      15      16\n"
      " joint number   3 is a  translational joint\n"
      "   relative penalty stiffness = *************\n"
      "   nodes      10      20      30      40      50      60\n"
      " joint number   5 is a  spherical joint\n"
      "   relative penalty stiffness =       0.25000\n"
      "   nodes      41       0\n";
  EXPECT_EQ(s.out, want);
}

}  // namespace jointdefstest
