// The node scratch file: paging, the transformations of a flush, boxes,
// reading back, and moving a part in the file.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/nodescratch.h"
#include "core/parchunks.h"
#include "core/runmode.h"
#include "core/scratchrec.h"
#include "core/units.h"
#include "input/coordsys.h"
#include "main/runstate.h"
#include "part/xfstack.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

// Opens the node file as the start-up does; its status.
hxint opennodefile() {
  return unitopen(nodeunit, "",
                  {.status = Fstatus::scratch, .access = Faccess::direct, .form = Fform::unformatted, .recl = 4104});
}

struct NodescratchTest : ::testing::Test {
  std::vector<double> boxes = std::vector<double>(12, 0.0);  // the boxes of two parts
  void SetUp() override {
    ASSERT_EQ(opennodefile(), 0);
    core::scrnodes = Scrnodes{};
    part::xfstack = Xfstack{};
    input::lcsys = Lcsys{};
    part::nodexform = Nodexform{};
    emptybox(1);
    emptybox(2);
  }
  void TearDown() override {
    (void)unitclose(nodeunit, true);
    core::scrnodes = Scrnodes{};
    part::xfstack = Xfstack{};
    input::lcsys = Lcsys{};
    part::nodexform = Nodexform{};
  }
  void emptybox(int part) {
    for (int i = 0; i < 3; ++i) {
      boxes[static_cast<std::size_t>(6 * (part - 1) + i)] = 3.16e18;
      boxes[static_cast<std::size_t>(6 * (part - 1) + 3 + i)] = -3.16e18;
    }
  }
  std::vector<double> box(int part) const {
    return {boxes.begin() + 6 * (part - 1), boxes.begin() + 6 * (part - 1) + 6};
  }
  Realout boxof(hxint part) { return boxes.data() + 6 * (part - 1); }
  // Appends a node as a producer does, flushing a full page for part.
  void add(double x, double y, double z, hxint code, hxint part = 1) {
    scrndadd(x, y, z, code, boxof(part));
  }
  struct All {
    std::vector<double> x, y, z;
    std::vector<hxint> code;
  };
  All readall(hxint first, std::size_t room) const {
    All a{std::vector<double>(room, -1), std::vector<double>(room, -1),
          std::vector<double>(room, -1), std::vector<hxint>(room, -1)};
    scrndreadall(a.x.data(), a.y.data(), a.z.data(), a.code.data(), first);
    return a;
  }
};

TEST_F(NodescratchTest, PagesOf128) {
  for (int i = 1; i <= 128; ++i) add(i, 2 * i, 3 * i, i % 5);
  EXPECT_EQ(scrnodes.pages, 1);
  EXPECT_EQ(scrnodes.page.count, 0);
  add(129, 258, 387, 4);
  scrndflush(boxof(1));
  EXPECT_EQ(scrnodes.pages, 2);
  Nodepage pg;
  ASSERT_EQ(unitreadrec(nodeunit, 2, &pg, sizeof pg), 0);
  EXPECT_EQ(pg.count, 1);
  EXPECT_EQ(pg.entry[0].x, 129);
  const All a = readall(1, 131);
  for (int k = 1; k <= 129; ++k) {
    EXPECT_EQ(a.x[static_cast<std::size_t>(k - 1)], k);
    EXPECT_EQ(a.z[static_cast<std::size_t>(k - 1)], 3 * k);
    EXPECT_EQ(a.code[static_cast<std::size_t>(k - 1)], k % 5);
  }
  EXPECT_EQ(a.x[129], -1) << "nothing beyond the nodes in the file";
  EXPECT_EQ(box(1), (std::vector<double>{1, 2, 3, 129, 258, 387}));
  // From page 2 on: node 129 lands at index 1.
  const All b = readall(2, 2);
  EXPECT_EQ(b.x[0], 129);
  EXPECT_EQ(b.x[1], -1);
  std::vector<hxint> codes(3, -1);
  scrndreadcode(codes.data(), 2);
  EXPECT_EQ(codes[0], 4);
  EXPECT_EQ(codes[1], -1);
  // A first page below 1 reads from page 1.
  const All d = readall(0, 131);
  EXPECT_EQ(d.x[0], 1);
  // Past the last page nothing is read.
  const All c = readall(3, 1);
  EXPECT_EQ(c.x[0], -1);
}

// Full pages go to the file in batches: a read or a move of a part finds
// every page, those still behind included, at its own record.
TEST_F(NodescratchTest, PagesWrittenBehindAreReadAtTheirPlace) {
  const int n = 300 * 128 + 5;  // more pages than one batch, and a short one
  for (int k = 1; k <= n; ++k) add(k, -k, 0, k % 7);
  EXPECT_EQ(scrnodes.pages, 300) << "full pages count as written";
  const double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, shift[3] = {0, 0, 1};
  std::vector<double> x(n), y(n), z(n);
  scrndpartbox(x.data(), y.data(), z.data(), 1, n, m, shift, boxof(2));
  scrndflush(boxof(1));
  Nodepage pg;
  ASSERT_EQ(unitreadrec(nodeunit, 300, &pg, sizeof pg), 0);
  EXPECT_EQ(pg.entry[127].x, 300 * 128);
  EXPECT_EQ(pg.entry[127].z, 1) << "the move reached the page behind";
  const All a = readall(1, static_cast<std::size_t>(n) + 1);
  for (int k = 1; k <= n; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    ASSERT_EQ(a.x[i], k);
    ASSERT_EQ(a.y[i], -k);
    ASSERT_EQ(a.z[i], k <= 300 * 128 ? 1 : 0);
    ASSERT_EQ(a.code[i], k % 7);
  }
  EXPECT_EQ(a.x[static_cast<std::size_t>(n)], -1);
}

TEST_F(NodescratchTest, EmptyFlushes) {
  scrndflush(boxof(1));
  EXPECT_EQ(scrnodes.pages, 1) << "a flush always writes a page";
  scrndflushraw();
  EXPECT_EQ(scrnodes.pages, 1) << "a raw flush of nothing writes nothing";
  add(1, 1, 1, 0);
  scrndflushraw();
  EXPECT_EQ(scrnodes.pages, 2);
  EXPECT_EQ(box(1), (std::vector<double>{3.16e18, 3.16e18, 3.16e18, -3.16e18, -3.16e18, -3.16e18}))
      << "a raw flush grows no box";
  add(5, 5, 5, 0);
  scrndreset();
  EXPECT_EQ(scrnodes.page.count, 0);
  EXPECT_EQ(scrnodes.pages, 2);
}

TEST_F(NodescratchTest, StackRecordsLastFirst) {
  // Position 1: a shift by (10, 0, 0); position 2: cylindrical. The
  // cylindrical record applies first.
  double shift[xfrecwords] = {1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 10, 0, 0};
  double cyl[xfrecwords] = {2};
  std::copy(shift, shift + xfrecwords, part::xfstack.rec[0]);
  std::copy(cyl, cyl + xfrecwords, part::xfstack.rec[1]);
  part::xfstack.stackcount = 2;
  add(2, 90, 5, 0);
  add(3.16e18, 7, 8, 0);  // a placeholder
  scrndflush(boxof(2));
  const All a = readall(1, 2);
  EXPECT_NEAR(a.x[0], 10, 1e-15);
  EXPECT_EQ(a.x[0], 10 + 2 * std::cos(90 * 0.017453292519943295));
  EXPECT_EQ(a.y[0], 2 * std::sin(90 * 0.017453292519943295));
  EXPECT_EQ(a.z[0], 5);
  EXPECT_EQ(a.x[1], 3.16e18);
  EXPECT_EQ(a.y[1], 7);
  EXPECT_EQ(a.z[1], 8);
  EXPECT_EQ(box(2)[3], a.x[0]) << "the placeholder stays out of the box";
  EXPECT_EQ(box(1)[0], 3.16e18) << "only the given part's box grows";

  // The same points through the stack's own point transformation agree.
  double x = 2, y = 90, z = 5;
  xfstackapply(&x, &y, &z, 1);
  EXPECT_EQ(x, a.x[0]);
  EXPECT_EQ(y, a.y[0]);
}

TEST_F(NodescratchTest, CylindricalThroughTheLocalSystem) {
  double cyl[xfrecwords] = {2};
  std::copy(cyl, cyl + xfrecwords, part::xfstack.rec[0]);
  part::xfstack.stackcount = 1;
  // Local system: a quarter turn about z and an origin at (1, 2, 3).
  input::lcsys.flag = 1;
  const double r[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  std::copy(r, r + 9, input::lcsys.r);
  input::lcsys.o[0] = 1, input::lcsys.o[1] = 2, input::lcsys.o[2] = 3;
  add(2, 0, 5, 0);
  scrndflush(boxof(1));
  const All a = readall(1, 1);
  EXPECT_NEAR(a.x[0], 1, 1e-15);
  EXPECT_NEAR(a.y[0], 4, 1e-15);
  EXPECT_NEAR(a.z[0], 8, 1e-15);
}

TEST_F(NodescratchTest, OutputPlacement) {
  part::nodexform.globaxes[0] = 2, part::nodexform.globaxes[1] = 1, part::nodexform.globaxes[2] = 3;
  add(1, 2, 3, 0);
  add(3.16e18, 0, 0, 0);  // a placeholder keeps its mark when the axes change
  scrndflush(boxof(1));
  part::nodexform.globaxes[0] = 1, part::nodexform.globaxes[1] = 2;
  part::nodexform.globscale[2] = 2, part::nodexform.globoffset[0] = -1;
  add(1, 2, 3, 0);
  scrndflush(boxof(1));
  const All a = readall(1, 3);
  EXPECT_EQ(a.x[0], 2);
  EXPECT_EQ(a.y[0], 1);
  EXPECT_EQ(a.z[0], 3);
  EXPECT_EQ(a.x[1], 3.16e18);
  EXPECT_EQ(a.y[1], 0);
  EXPECT_EQ(a.x[2], 0);
  EXPECT_EQ(a.y[2], 2);
  EXPECT_EQ(a.z[2], 6);
  EXPECT_EQ(box(1), (std::vector<double>{0, 1, 3, 2, 2, 6}));
}

TEST_F(NodescratchTest, InvalidStackRecordLeavesNodes) {
  double bad[xfrecwords] = {-1, 2, 0, 0, 0, 2, 0, 0, 0, 2, 5, 5, 5};
  std::copy(bad, bad + xfrecwords, part::xfstack.rec[0]);
  part::xfstack.stackcount = 1;
  add(1, 2, 3, 0);
  scrndflush(boxof(1));
  const All a = readall(1, 1);
  EXPECT_EQ(a.x[0], 1);
  EXPECT_EQ(a.y[0], 2);
  EXPECT_EQ(a.z[0], 3);
}

TEST_F(NodescratchTest, MovingAPart) {
  // Part 1: nodes 1-300 (pages 1-3, the third short); part 2: nodes 301-400.
  for (int k = 1; k <= 300; ++k) add(k, 0, 0, 0, 1);
  scrndflush(boxof(1));
  for (int k = 301; k <= 400; ++k) add(k, 0, 0, 0, 2);
  add(3.16e18, 0, 0, 0, 2);  // node 401, a placeholder inside part 2's range
  scrndflush(boxof(2));
  ASSERT_EQ(scrnodes.pages, 4);
  std::vector<double> x(401, -1), y(401, -1), z(401, -1);
  const double rot[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  const double shift[3] = {0, 0, 7};
  scrndpartbox(x.data(), y.data(), z.data(), 301, 401, rot, shift, boxof(2));
  // Part 2 turned a quarter about z and lifted; part 1 untouched, in the file too.
  EXPECT_EQ(x[300], 0);
  EXPECT_EQ(y[300], 301);
  EXPECT_EQ(z[300], 7);
  EXPECT_EQ(x[0], -1) << "nodes of other parts are not stored";
  EXPECT_EQ(x[400], -1) << "the placeholder is not moved";
  EXPECT_EQ(box(2), (std::vector<double>{0, 301, 7, 0, 400, 7}));
  const All a = readall(1, 401);
  EXPECT_EQ(a.x[299], 300);
  EXPECT_EQ(a.y[299], 0);
  EXPECT_EQ(a.y[399], 400);
  EXPECT_EQ(a.z[399], 7);
  EXPECT_EQ(a.x[400], 3.16e18);
  EXPECT_EQ(a.z[400], 0);
}

TEST_F(NodescratchTest, FailedWriteEndsTheRun) {
  (void)unitclose(nodeunit, true);
  setguiflag(0);
  int status = 0;
  const auto out = hxtest::capturestdout([this] { scrndflush(boxof(1)); }, status);
  setguiflag(1);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], " Error : Write error on unit number   7 (iostat=    9002)");
  ASSERT_EQ(opennodefile(), 0);
}

// A large run of nodes is made into pages on the work threads: the file and
// the box are those of the same nodes added one by one, on one thread and on
// eight (placed by the stack and the output placement, with placeholders,
// the box's bounds inside the batches the threads make).
TEST_F(NodescratchTest, ManyPagesAreTheSameOnOneThreadAndOnEight) {
  const hxint n = 3 * 300 * 128 + 77;
  std::vector<Nodeentry> nodes(static_cast<std::size_t>(n));
  for (hxint k = 0; k < n; ++k) {
    const double t = static_cast<double>(k);
    Nodeentry& e = nodes[static_cast<std::size_t>(k)];
    e = {std::sin(t) * 5, 1 + std::cos(t), t * 1e-3, k % 9};
    if (k % 4099 == 17) e.x = 3.16e18;  // a placeholder
  }
  nodes[static_cast<std::size_t>(n / 2)].z = -5;  // the bounds inside a batch the threads make
  nodes[static_cast<std::size_t>(n - 100)].x = 40;
  double shift[xfrecwords] = {1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0.5, 0, 0};
  struct Made {
    All all;
    std::vector<std::uint64_t> box;
    hxint pages;
  };
  auto make = [&](hxint threads, bool bulk) {
    (void)unitclose(nodeunit, true);
    EXPECT_EQ(opennodefile(), 0);
    core::scrnodes = Scrnodes{};
    std::copy(shift, shift + xfrecwords, part::xfstack.rec[0]);
    part::xfstack.stackcount = 1;
    part::nodexform.globaxes[0] = 2, part::nodexform.globaxes[1] = 1;
    emptybox(1);
    setworkthreads(threads);
    // Five nodes pending before the run, and a short page after it.
    if (bulk) {
      scrndaddmany(nodes.data(), 5, boxof(1));
      scrndaddmany(nodes.data() + 5, n - 5, boxof(1));
    } else {
      for (const Nodeentry& e : nodes) add(e.x, e.y, e.z, e.code);
    }
    scrndflush(boxof(1));
    setworkthreads(0);
    Made m{readall(1, static_cast<std::size_t>(n) + 1), {}, scrnodes.pages};
    for (const double b : box(1)) m.box.push_back(std::bit_cast<std::uint64_t>(b));
    return m;
  };
  const Made want = make(1, false);
  EXPECT_EQ(want.pages, (n + 127) / 128);
  EXPECT_EQ(std::bit_cast<double>(want.box[2]), -5.0);
  EXPECT_EQ(std::bit_cast<double>(want.box[4]), 40.5) << "x, shifted, is the second axis";
  for (const hxint threads : {1, 8}) {
    const Made got = make(threads, true);
    EXPECT_EQ(got.pages, want.pages) << threads << " threads";
    EXPECT_EQ(got.box, want.box) << threads << " threads";
    EXPECT_TRUE(got.all.x == want.all.x && got.all.y == want.all.y && got.all.z == want.all.z &&
                got.all.code == want.all.code)
        << threads << " threads: the pages differ";
  }
}

// Raw pages that fill a batch go to the file while the next ones collect; a
// read right after finds them all written, not a write still in flight.
TEST_F(NodescratchTest, AReadWaitsForTheWriteInFlight) {
  const hxint batch = static_cast<hxint>(scrbatchbytes / sizeof(Nodepage)) * nodepagesize;
  setworkthreads(8);
  for (int round = 0; round < 20; ++round) {
    (void)unitclose(nodeunit, true);
    ASSERT_EQ(opennodefile(), 0);
    core::scrnodes = Scrnodes{};
    for (hxint k = 1; k <= batch; ++k) scrndaddraw(static_cast<double>(k), 0, 0, k % 3);
    scrndflushraw();
    int status = 0;
    All a;
    const auto out = hxtest::capturestdout([&] { a = readall(1, static_cast<std::size_t>(batch)); }, status);
    ASSERT_EQ(status, -1) << "round " << round << ": " << (out.empty() ? "" : out[0]);
    ASSERT_EQ(a.x[static_cast<std::size_t>(batch - 1)], static_cast<double>(batch)) << "round " << round;
  }
  setworkthreads(0);
}

// A rollback drops the nodes added after its mark (the pages written since,
// behind or in the file, and the pending page as it stood): the nodes added
// next take the numbers of the dropped ones.
TEST_F(NodescratchTest, RollbackDropsTheNodesAfterItsMark) {
  for (int k = 1; k <= 130; ++k) add(k, 0, 0, 0);
  const Nodemark mark = nodemarknow();
  for (int k = 1; k <= 300 * 128; ++k) add(-k, 0, 0, 0);
  noderollback(mark);
  EXPECT_EQ(scrnodes.pages, 1);
  EXPECT_EQ(scrnodes.page.count, 2);
  for (int k = 131; k <= 300; ++k) add(k, 0, 0, 0);
  scrndflush(boxof(1));
  const All a = readall(1, 301);
  for (int k = 1; k <= 300; ++k) ASSERT_EQ(a.x[static_cast<std::size_t>(k - 1)], k) << k;
  EXPECT_EQ(a.x[300], -1);
}

}  // namespace
