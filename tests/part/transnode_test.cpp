// Node coordinates by reduced indices, and part edits at the nodes of
// transition blocks: the two layouts of the block's nodes, real indices
// between the part's, the node step, failures and reseeding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/formeval.h"
#include "main/runstate.h"
#include "part/partidx.h"
#include "part/transnode.h"
#include "tests/input/exprtest.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// The code under test reads global tables, so they are reset on both sides of a test. The node
// step is set to 1 by hand after the table is cleared, and TearDown does it again because a test
// may leave it at 2 and the phase code nonzero.
struct TransnodeTest : ::testing::Test {
  void SetUp() override {
    hxtest::Session::reset();
    ASSERT_TRUE(wainit(100000));
    part::idxtab = Idxtab{};
    part::idxtab.nodestep = 1;
    input::rndstate = Rndstate{};
  }
  void TearDown() override {
    part::idxtab = Idxtab{};
    part::idxtab.nodestep = 1;
    setpartphasecode(0);
    input::rndstate = Rndstate{};
  }
};

TEST_F(TransnodeTest, CoordinatesByReducedIndices) {
  // Partitions i 1 3 5, j 1 0 3 (a null interval), k -1: a 5 x 3 x 1 part.
  part::idxtab.nred[0] = 3;
  part::idxtab.red[0][0] = 1, part::idxtab.red[0][1] = 3, part::idxtab.red[0][2] = 5;
  part::idxtab.nred[1] = 3;
  part::idxtab.red[1][0] = 1, part::idxtab.red[1][1] = 0, part::idxtab.red[1][2] = 3;
  part::idxtab.nred[2] = 1;
  part::idxtab.red[2][0] = -1;
  for (hxint a : {wa::xcoord, wa::ycoord, wa::zcoord}) {
    waensure(a, 15);
    // A word holds 100 times its array's number plus its own position, so a returned value tells
    // both which coordinate and which node was read.
    for (hxint w = 1; w <= 15; ++w) wasetreal(a, w, static_cast<double>(100 * a + w));
  }
  setpartphasecode(5);
  hxint st = -1;
  // Reduced i 2 is real 3 and reduced j 3 is real 3, so the node is word 3 + 5 * (3 - 1) = 13 and
  // the value 113.
  EXPECT_EQ(partnodexyz(1, 2, 3, 1, st), 100 + 3 + 5 * 2);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(partnodexyz(3, 3, 1, 1, st), 300 + 5);
  EXPECT_EQ(st, 0);
  setpartphasecode(12);
  EXPECT_EQ(partnodexyz(2, 1, 1, 1, st), 201);
  struct Bad {
    hxint c, i, j, k, phase;
  };
  // In order: components outside 1-3, phase codes that are not positive, reduced i off either end,
  // the null j partition, and k past the single one.
  const Bad bad[] = {{4, 1, 1, 1, 5}, {0, 1, 1, 1, 5}, {1, 1, 1, 1, 0}, {1, 1, 1, 1, -1},
                     {1, 0, 1, 1, 5}, {1, 4, 1, 1, 5}, {1, 1, 2, 1, 5}, {1, 1, 1, 2, 5}};
  for (const Bad& b : bad) {
    setpartphasecode(b.phase);
    // Primed with a value that is neither result, so the check proves the call itself set the
    // status.
    st = -1;
    EXPECT_EQ(partnodexyz(b.c, b.i, b.j, b.k, st), 0.0);
    EXPECT_EQ(st, 1) << b.c << " " << b.i << " " << b.j << " " << b.k << " " << b.phase;
  }
}

// A block of l by m nodes, l fastest. The target starts at -1 to show which nodes an edit left
// alone, and x holds the node's offset from 0 so that formulas can identify it.
struct Block {
  hxint nl, nm;
  std::vector<double> target, x, y, z, t1, t2, t3;
  Block(hxint l, hxint m)
      : nl(l), nm(m), target(l * m, -1.0), x(l * m), y(l * m), z(l * m), t1(l * m, 1.0),
        t2(l * m, 2.0), t3(l * m, 3.0) {
    for (hxint k = 0; k < l * m; ++k) x[k] = static_cast<double>(k);
  }
  // Box and region are both given as i1, j1, k1, i2, j2, k2: the box is what the block spans, the
  // region the part of it to edit. The names must stay in the order of the arrays passed on, with
  // the indices last.
  void edit(const char* text, std::vector<hxint> box, std::vector<hxint> region, hxint si,
            hxint sj, hxint sk) {
    const hxtest::Formula f = hxtest::compile(text, {"x", "y", "z", "t1", "t2", "t3", "i", "j", "k"});
    // A failure here leaves only this function; the calling test goes on with an unedited target.
    ASSERT_EQ(f.err, 0) << text;
    trregionedit(target.data(), x.data(), y.data(), z.data(), t1.data(), t2.data(), t3.data(), nl,
                 nm, box.data(), region.data(), si, sj, sk, f.code.ops, f.code.consts, f.code.nops);
  }
};

TEST_F(TransnodeTest, FaceBlocksSubdivideTheirFace) {
  // Flat in i at 2; j 3..5 over 5 nodes (two per part interval), k 1..2 over 2.
  Block b(5, 2);
  b.edit("j", {2, 3, 1, 2, 5, 2}, {2, 4, 1, 2, 5, 2}, 1, 1, 1);
  // The five nodes lie at j 3, 3.5, 4, 4.5 and 5; the region starts at 4, so the first two of both
  // k rows keep -1.
  const std::vector<double> want = {-1, -1, 4, 4.5, 5, -1, -1, 4, 4.5, 5};
  EXPECT_EQ(b.target, want);
  Block c(5, 2);
  c.edit("i * 100 + k * 10 + t2", {2, 3, 1, 2, 5, 2}, {2, 3, 1, 2, 5, 2}, 1, 1, 1);
  EXPECT_EQ(c.target[0], 212.0);
  EXPECT_EQ(c.target[9], 222.0);
  // Flat in k: l spans i, m spans j.
  Block d(3, 3);
  d.edit("i + 10 * j", {1, 1, 4, 2, 2, 4}, {1, 1, 4, 2, 2, 4}, 0, 0, 0);
  EXPECT_EQ(d.target, (std::vector<double>{11, 11.5, 12, 16, 16.5, 17, 21, 21.5, 22}));
  // With node step 2 the index of a node at 4.5 is 2.75.
  part::idxtab.nodestep = 2;
  Block e(5, 2);
  e.edit("j", {2, 3, 1, 2, 5, 2}, {2, 3, 1, 2, 5, 2}, 1, 1, 1);
  // (4.5 - 1) / 2 + 1 = 2.75.
  EXPECT_EQ(e.target[3], 2.75);
}

TEST_F(TransnodeTest, SteppedBlocksTakeThePartsNodes) {
  // i 1, 3, 5 and j 2, 4: the block's nodes i fastest, three to a row.
  Block b(3, 2);
  b.edit("x + 1000 * i + 100 * j + 10 * k", {1, 2, 7, 5, 4, 7}, {3, 2, 7, 5, 4, 7}, 2, 2, 1);
  // Second node: x is 1, i 3, j 2, k 7, giving 1 + 3000 + 200 + 70 = 3271. The nodes at i = 1 are
  // outside the region.
  EXPECT_EQ(b.target, (std::vector<double>{-1, 3271, 5272, -1, 3474, 5475}));
}

TEST_F(TransnodeTest, DataArrayElementsAsInThePartEdits) {
  hxtest::definearray("b(3) 10 20 30 ;");
  Block b(4, 1);
  int st = 0;
  const auto lines = hxtest::capturestdout(
      [&] { b.edit("%b(i) + x", {1, 1, 1, 4, 1, 1}, {1, 1, 1, 4, 1, 1}, 0, 0, 0); }, st);
  // The fourth node asks for element 4 of 3: it prints the message and keeps its old value, while
  // the others are stored.
  EXPECT_EQ(b.target, (std::vector<double>{10, 21, 32, -1}));
  EXPECT_EQ(lines, std::vector<std::string>{" error - indices out of range"});
  Block c(2, 1);
  const auto wrong = hxtest::capturestdout(
      [&] { c.edit("%b(i, j)", {1, 1, 1, 2, 1, 1}, {1, 1, 1, 2, 1, 1}, 0, 0, 0); }, st);
  // One message per node, hence two.
  EXPECT_EQ(wrong, std::vector<std::string>(2, " error - wrong number of indices"));
  EXPECT_EQ(c.target, (std::vector<double>{-1, -1}));
}

TEST_F(TransnodeTest, FailuresAndReseeding) {
  Block b(12, 1);
  int st = 0;
  const auto lines = hxtest::capturestdout(
      [&] { b.edit("1 / (x - x)", {1, 1, 1, 12, 1, 1}, {1, 1, 1, 12, 1, 1}, 0, 0, 0); }, st);
  // Ten failures are printed singly, then one line with the full count of 12.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], " error -  division by zero at node i=   1.0,j=   1.0,k=   1.0");
  EXPECT_EQ(lines[9], " error -  division by zero at node i=  10.0,j=   1.0,k=   1.0");
  EXPECT_EQ(lines[10], " warning - there were       12 edit expression errors");
  EXPECT_EQ(b.target, std::vector<double>(12, -1.0));
  // The first node applies the seed; the same values on every run.
  Block p(4, 1), q(4, 1);
  p.edit("norm(3, 0, 1)", {1, 1, 1, 4, 1, 1}, {1, 1, 1, 4, 1, 1}, 0, 0, 0);
  q.edit("norm(3, 0, 1)", {1, 1, 1, 4, 1, 1}, {1, 1, 1, 4, 1, 1}, 0, 0, 0);
  // The random state is not reset between the edits, so equality depends on the second one
  // reseeding at its own first node.
  EXPECT_EQ(p.target, q.target);
  // Differing neighbours show that later nodes draw on from the sequence instead of starting it
  // again.
  EXPECT_NE(p.target[0], p.target[1]);
}

}  // namespace
