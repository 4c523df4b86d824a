// The task blocks of the structured multi-block codes, read from what the
// builds store: the node pages, the brick and face records, the comment
// lines of the grids, the part table and the run counters.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "core/numfield.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "core/scratchrec.h"
#include "input/comments.h"
#include "part/meshcounts.h"
#include "geometry/surfaces/surftable.h"
#include "part/parttable.h"
#include "partphase/build/enddriver.h"
#include "partphase/taskblocks/taskblocks.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

std::string comment(hxint b) {
  char text[79] = {};
  hxint st = 0;
  commentget(1, b, text, 78, st);
  return st == 0 ? std::string(text, 78) : std::string();
}

std::string grid(hxint i1, hxint i2, hxint j1, hxint j2, hxint k1, hxint k2) {
  std::string t(8, ' ');
  for (const hxint v : {i1, i2, j1, j2, k1, k2}) {
    std::string f = std::to_string(v);
    t += std::string(10 - f.size(), ' ') + f;
  }
  t.resize(78, ' ');
  return t;
}

// The face records of kind -34.
std::vector<std::vector<hxint>> records34(const hxtest::Partrun& r) {
  std::vector<std::vector<hxint>> out;
  for (hxint n = 1; n <= scrstate.fc4.count; ++n) {
    std::vector<hxint> f = r.face4(n);
    if (f[4] == -34) out.push_back(f);
  }
  return out;
}

const char* cube = "block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2\n";

TEST(Taskblocks, APlainBlockIsOneGridUnderEveryTaskBlockCode) {
  for (const char* code : {"tascflow", "crc", "plot3d", "kiva3v", "autodyn"}) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(std::string(code) + "\n" + cube + "endpart\nmerge\n"), -1) << code << r.out;
    EXPECT_EQ(mesh.nnode, 27) << code;
    EXPECT_EQ(scrstate.br8.count, 8) << code;
    EXPECT_EQ(mesh.nbrick8, 8) << code;
    EXPECT_EQ(mesh.nshell4, 0) << code;
    EXPECT_EQ(blockcount, 1) << code;
    EXPECT_EQ(comment(1), grid(1, 3, 1, 3, 1, 3)) << code;
    // The nodes in the block's order, i fastest.
    EXPECT_EQ(r.x[2], 1.0);
    EXPECT_EQ(r.y[4], 1.0);
    EXPECT_EQ(r.z[10], 1.0);
    // Every node in one brick or more, once; the first brick marked.
    std::vector<int> seen(28, 0);
    for (hxint b = 1; b <= 8; ++b) {
      const std::vector<hxint> rec = r.brick8(b);
      for (int c = 0; c < 8; ++c) ++seen[static_cast<std::size_t>(rec[static_cast<std::size_t>(c)])];
      EXPECT_EQ(rec[8], 1);
      EXPECT_EQ((rec[9] & 128) != 0, b == 1) << code << " brick " << b;
    }
    for (hxint n = 1; n <= 27; ++n) EXPECT_GE(seen[static_cast<std::size_t>(n)], 1);
    // The first brick: the i-lower, previous-j and k-lower sides.
    EXPECT_EQ(r.brick8(1)[9], 128 + 2 + 8 + 32);
    EXPECT_EQ(r.brick8(1)[0], 1);
    EXPECT_EQ(r.brick8(1)[6], 14);
    EXPECT_EQ(partint(1, Partint::firstnode), 1);
    EXPECT_EQ(partint(1, Partint::lastnode), 27);
    EXPECT_EQ(partint(1, Partint::lastbrick8), 8);
  }
}

TEST(Taskblocks, SuperblockSeedsAreTakenOrRefused) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string("tascflow\n") + cube +
                  "supblk 1 1 1 2 3 3\nsupblk 2 1 1 3 3 3\nsupblk 1 1 1 2 2 2\nsupblk 2 1 1 2 3 3\n"
                  "endpart\nmerge\n"),
            -1)
      << r.out;
  // The seed that shares cells with the first and the flat one inside the
  // blocks are refused; the one touching the first along a face is taken.
  EXPECT_NE(r.out.find(" warning - bad superblock seed:    1   1   1   2   2   2\n"
                       "         - part of block already used (or deleted)\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(" warning - bad superblock seed:    2   1   1   2   3   3\n"), std::string::npos);
  EXPECT_EQ(blockcount, 2);
  EXPECT_EQ(comment(1), grid(1, 2, 1, 3, 1, 3));
  EXPECT_EQ(comment(2), grid(2, 3, 1, 3, 1, 3));
  // Each block its own nodes: the shared face twice.
  EXPECT_EQ(mesh.nnode, 36);
  EXPECT_EQ(mesh.nbrick8, 8);
  // One interface: side 1 the i-upper face of block 1, side 2 the i-lower
  // face of block 2, under identifier 1.
  const auto f = records34(r);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0], (std::vector<hxint>{1, 1, 0, 0, -34, 2, 2, 1, 3, 1, 3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(f[1], (std::vector<hxint>{1, 2, 0, 0, -34, 1, 1, 1, 3, 1, 3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(tbrun.ifaceid, 1);
  // One part-table record per block, the next part opening after them.
  EXPECT_EQ(partint(2, Partint::firstnode), 19);
  EXPECT_EQ(partint(2, Partint::lastnode), 36);
  EXPECT_EQ(partint(2, Partint::firstbrick8), 5);
  EXPECT_EQ(partint(2, Partint::lastbrick8), 8);
}

TEST(Taskblocks, ADeletedCellSplitsTheBlock) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string("tascflow\n") + cube + "de 2 2 2 3 3 3\nendpart\nmerge\n"), -1)
      << r.out;
  // The first index block grows over i, then j, then k; the rest of the L
  // becomes further blocks; 7 cells in all, every cell once.
  EXPECT_EQ(mesh.nbrick8, 7);
  EXPECT_GE(blockcount, 2);
  hxint cells = 0;
  for (hxint b = 1; b <= blockcount; ++b) {
    const std::string c = comment(b);
    ASSERT_FALSE(c.empty());
    long long e[6];
    ASSERT_EQ(std::sscanf(c.c_str(), "%lld %lld %lld %lld %lld %lld", &e[0], &e[1], &e[2], &e[3],
                          &e[4], &e[5]),
              6);
    cells += (e[1] - e[0]) * (e[3] - e[2]) * (e[5] - e[4]);
  }
  EXPECT_EQ(cells, 7);
}

TEST(Taskblocks, AFlatPartIsOneGridOfShellsWrittenOnce) {
  for (const char* code : {"crc", "kiva3v", "tascflow"}) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(std::string(code) + "\nblock 1 2 3;1 2 3;1;0 1 2;0 1 2;0\nendpart\nmerge\n"), -1)
        << code << r.out;
    EXPECT_EQ(mesh.nnode, 9) << code;
    EXPECT_EQ(mesh.nshell4, 4) << code;
    EXPECT_EQ(mesh.nbrick8, 0) << code;
    EXPECT_EQ(comment(1), grid(1, 3, 1, 3, 1, 1)) << code;
    ASSERT_EQ(scrstate.fc4.count, 4) << code;
    // Edge codes: the constant-k planes 2560, the first i and j cells 4 and
    // 64, the last ones 1 and 16.
    const hxint edges[4] = {2560 + 4 + 64, 2560 + 1 + 64, 2560 + 4 + 16, 2560 + 1 + 16};
    for (hxint n = 1; n <= 4; ++n) {
      const std::vector<hxint> f = r.face4(n);
      EXPECT_EQ(f[14], edges[n - 1]) << code << " shell " << n;
      EXPECT_EQ(f[4], 1);
    }
    EXPECT_EQ(r.face4(1)[0], 1);
    EXPECT_EQ(r.face4(4)[2], 9);
  }
}

TEST(Taskblocks, AMirroredPartWritesItsBlockWithJReversed) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string("tascflow\nlct 1 rzx ;\n") + cube + "lrep 1 ;\nendpart\nmerge\n"), -1)
      << r.out;
  ASSERT_EQ(mesh.nbrick8, 8);
  // The nodes from the upper j plane down: node 1 at j = 3 (y 2, mirrored
  // to -2), node 4 at j = 2.
  EXPECT_EQ(r.y[1], -2.0);
  EXPECT_EQ(r.y[4], -1.0);
  EXPECT_EQ(r.y[7], 0.0);
  // Every brick keeps a positive volume in the mirrored frame: its first
  // edges (1 to 2 along x, 1 to 4 along -j, which is +y after the mirror).
  for (hxint b = 1; b <= 8; ++b) {
    const std::vector<hxint> e = r.brick8(b);
    const auto n = [&](int c) { return static_cast<std::size_t>(e[static_cast<std::size_t>(c)]); };
    EXPECT_GT(r.x[n(1)] - r.x[n(0)], 0.0) << b;
    EXPECT_GT(r.y[n(3)] - r.y[n(0)], 0.0) << b;
    EXPECT_GT(r.z[n(4)] - r.z[n(0)], 0.0) << b;
  }
}

TEST(Taskblocks, InterfacesAndNamedRegionsNameTheBlocksThatHoldThem) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string("tascflow\n") + cube +
                  "supblk 1 1 1 2 3 3\nsupblk 2 1 1 3 3 3\n"
                  // On the shared plane: held by both blocks.
                  "bb 2 1 1 2 3 3 5 ;\n"
                  // Across both blocks: named NO_ATTACH7 instead.
                  "bb 1 1 1 3 3 1 7 ;\n"
                  "namreg 1 1 3 3 3 3 Top\n"
                  "endpart\nmerge\n"),
            -1)
      << r.out;
  EXPECT_NE(r.out.find(" warning - interface region broken across sub-grids\n"
                       " warning   ignoring interface for    1   3   1   3   1   1\n"
                       "           creating named region NO_ATTACH7 instead\n"),
            std::string::npos)
      << r.out;
  const auto f = records34(r);
  ASSERT_EQ(f.size(), 8u);
  // The task-block interface, then bb 5 once per block (its own local
  // plane in each).
  EXPECT_EQ(f[2], (std::vector<hxint>{-5, 1, 0, 0, -34, 2, 2, 1, 3, 1, 3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(f[3], (std::vector<hxint>{-5, 2, 0, 0, -34, 1, 1, 1, 3, 1, 3, 0, 0, 0, 0, 0, 0}));
  // NO_ATTACH7 and Top split over the two blocks.
  hxint name[8] = {};
  packtext("NO_ATTACH7", 10, name, 8);
  EXPECT_EQ(f[4][0], 0);
  EXPECT_EQ(f[4][1], 1);
  EXPECT_EQ(f[4][2], name[0]);
  EXPECT_EQ(f[4][3], name[1]);
  EXPECT_EQ((std::vector<hxint>(f[4].begin() + 5, f[4].begin() + 11)),
            (std::vector<hxint>{1, 2, 1, 3, 1, 1}));
  EXPECT_EQ(f[5][1], 2);
  EXPECT_EQ((std::vector<hxint>(f[5].begin() + 5, f[5].begin() + 11)),
            (std::vector<hxint>{1, 2, 1, 3, 1, 1}));
  packtext("Top", 3, name, 8);
  EXPECT_EQ(f[6][2], name[0]);
  EXPECT_EQ((std::vector<hxint>(f[6].begin() + 5, f[6].begin() + 11)),
            (std::vector<hxint>{1, 2, 1, 3, 3, 3}));
  EXPECT_EQ(f[7][1], 2);
  EXPECT_EQ(tbrun.rec34, 8);
}

TEST(Taskblocks, AutodynLeavesTheCellsBesideATransitionalInterface) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string("autodyn\n") + cube + "trbb 2 1 1 2 3 3 4 ;\nendpart\nmerge\n"), -1)
      << r.out;
  // The face i = 2 moves onto the cells below it, which hold a material:
  // those four are left out, the nodes of the plane i = 1 (all their cells
  // left out) are placeholders.
  EXPECT_EQ(mesh.nbrick8, 4);
  EXPECT_EQ(mesh.nnode, 27);
  hxint placeholders = 0;
  for (hxint n = 1; n <= 27; ++n) placeholders += r.x[static_cast<std::size_t>(n)] >= 3.16e18 ? 1 : 0;
  EXPECT_EQ(placeholders, 9);
  for (hxint b = 1; b <= 4; ++b)
    for (int c = 0; c < 8; ++c)
      EXPECT_LT(r.x[static_cast<std::size_t>(r.brick8(b)[static_cast<std::size_t>(c)])], 3.16e18);
  // The transition driver ran once over that layer, its comment-line key
  // the next written block; the run made nothing (the interface has no
  // master side), so it is no block and gives its grid line number back.
  EXPECT_EQ(parmget(parm::transetup), 2);
  EXPECT_EQ(blockcount, 1);
  EXPECT_EQ(mesh.ngridcmt, 1);
  EXPECT_EQ(partint(1, Partint::lastnode), 27);
  // Interface 4 has no master side: the driver passes its record over.
  EXPECT_EQ(r.out.find("transition"), std::string::npos) << r.out;
}

// A face whose cells alternate the two linear patterns under AUTODYN lays
// a block for each cell: each has its grid line and its outline in the
// wire frame of the parts (the chains of the run in the first), so that the
// outlines keep the order of the blocks.
TEST(Taskblocks, AutodynWindowsAreBlocksWithTheirOutlines) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("autodyn\nblock 1 3;1 3;1 2;0 2;0 2;0 1;\nbb 1 1 2 2 2 2 1;\nendpart\n"
                  "block 1 7;1 7;1 3;0 2;0 2;1 2;\ntrbb 1 1 1 2 2 1 1 alt;\nendpart\nmerge\n"),
            -1)
      << r.out;
  // The master, the part and the four windows of its 2 x 2 coarse cells.
  EXPECT_EQ(blockcount, 6);
  EXPECT_EQ(mesh.ngridcmt, 6);
  for (hxint b = 3; b <= 6; ++b) {
    char text[78];
    hxint st = 1;
    commentget(1, b, text, 68, st);
    EXPECT_EQ(st, 0) << b;
    EXPECT_EQ(std::string(text, 68),
              "                 1         4         1         4         1         4")
        << b;
  }
  // The wire frame: a group a block, each a header word, its chains (a
  // count and that many nodes) and a 0; a 0 ends the list.
  std::vector<hxint> chains;
  hxint at = 1, groups = 0;
  while (at <= walen(wa::wirecoord) && waint(wa::wirecoord, at) != 0) {
    ++groups;
    hxint words = 0;
    for (++at; at <= walen(wa::wirecoord) && waint(wa::wirecoord, at) != 0; at += waint(wa::wirecoord, at) + 1)
      words += waint(wa::wirecoord, at) + 1;
    chains.push_back(words);
    ++at;
  }
  EXPECT_EQ(groups, 6);
  ASSERT_EQ(chains.size(), 6u);
  EXPECT_GT(chains[2], 0);
  for (std::size_t g = 3; g < 6; ++g) EXPECT_EQ(chains[g], 0) << g;
}

// The layers the transition driver fills, from a trbb region of a part of
// 3 x 3 x 3 nodes and the marks around it.
TEST(Taskblocks, TransitionRegionsFollowTheMarks) {
  using R = std::array<hxint, 6>;
  const hxint n[3] = {3, 3, 3};
  // Marked: the k-map row below the edge in j and the j-map row above it in
  // k (an edge along i at j = k = 2), nothing else.
  const Trbbmarked two = [](int m, hxint, hxint j, hxint k) {
    return (m == 2 && j == 1 && k == 2) || (m == 1 && j == 2 && k == 2);
  };
  const Trbbmarked all = [](int, hxint, hxint, hxint) { return true; };
  const Trbbmarked none = [](int, hxint, hxint, hxint) { return false; };
  const struct {
    R box;
    bool below;
    const Trbbmarked* marked;
    std::vector<R> want;
  } cases[] = {
      // A face inside the part goes onto the layer its marks took.
      {{2, 1, 1, 2, 3, 3}, true, &none, {{1, 1, 1, 2, 3, 3}}},
      {{2, 1, 1, 2, 3, 3}, false, &none, {{2, 1, 1, 3, 3, 3}}},
      {{1, 1, 3, 3, 3, 3}, true, &none, {{1, 1, 2, 3, 3, 3}}},
      // An edge between four marked shell faces: four runs, lower j, upper
      // j, lower k, upper k; two marked faces: two.
      {{1, 2, 2, 3, 2, 2}, false, &all,
       {{1, 1, 2, 3, 2, 2}, {1, 2, 2, 3, 3, 2}, {1, 2, 1, 3, 2, 2}, {1, 2, 2, 3, 2, 3}}},
      {{1, 2, 2, 3, 2, 2}, false, &two, {{1, 1, 2, 3, 2, 2}, {1, 2, 2, 3, 2, 3}}},
      // An edge on the border of the part: only the faces that exist.
      {{1, 1, 1, 3, 1, 1}, false, &all, {{1, 1, 1, 3, 2, 1}, {1, 1, 1, 3, 1, 2}}},
      {{1, 2, 2, 3, 2, 2}, false, &none, {}},
      // A volume is its own marked cells; a point goes up when there are as
      // many node layers above it as below.
      {{1, 1, 1, 2, 2, 2}, false, &none, {{1, 1, 1, 2, 2, 2}}},
      {{2, 2, 2, 2, 2, 2}, false, &none, {{2, 2, 2, 3, 2, 2}}},
      {{3, 2, 2, 3, 2, 2}, false, &none, {{2, 2, 2, 3, 2, 2}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(trbbregions(c.box.data(), n, c.below, *c.marked), c.want)
        << c.box[0] << c.box[1] << c.box[2] << c.box[3] << c.box[4] << c.box[5];
}

TEST(Taskblocks, AutodynKeepsMaterialTwo) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string("autodyn\n") + cube + "mt 1 1 1 3 3 3 2\nendpart\nmerge\n"), -1)
      << r.out;
  EXPECT_EQ(mesh.nbrick8, 8);
  for (hxint b = 1; b <= 8; ++b) EXPECT_EQ(r.brick8(b)[8], 2);
}

// The thickness between two surfaces at the corners of a task-block shell:
// each record node keeps the thickness at its own corner, also when the
// face was turned.
struct Tbthickness : hxtest::Srfsession {};

TEST_F(Tbthickness, EachNodeKeepsItsCornersThickness) {
  // z = 0 and z = 1 + x; surface 3 names them in its parameters 6 and 7.
  file("sd 1 plan 0 0 0 0 0 1 ;\nsd 2 plan 0 0 1 -1 0 1 ;\nsd 3 plan 0 0 0 0 0 1 ;\n");
  double par[srfparmwords] = {};
  par[5] = 1.0, par[6] = 2.0;
  srfsetparms(3, par);
  std::vector<double> x = {0, 1, 0, 1}, y = {0, 0, 1, 1}, z(4, 0.5);
  std::vector<std::int64_t> w(4, -4);
  const Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), 2, 2, 1};
  const hxint pos[4] = {1, 2, 4, 3};  // (1,1), (2,1), (2,2), (1,2)
  double t[4];
  tbpairthickness(g, pos, false, 3, t);
  EXPECT_NEAR(t[0], 1.0, 1e-9);
  EXPECT_NEAR(t[1], 2.0, 1e-9);
  EXPECT_NEAR(t[2], 2.0, 1e-9);
  EXPECT_NEAR(t[3], 1.0, 1e-9);
  // Turned: the record holds the corners 2, 1, 4, 3.
  tbpairthickness(g, pos, true, 3, t);
  EXPECT_NEAR(t[0], 2.0, 1e-9);
  EXPECT_NEAR(t[1], 1.0, 1e-9);
  EXPECT_NEAR(t[2], 1.0, 1e-9);
  EXPECT_NEAR(t[3], 2.0, 1e-9);
}

}  // namespace
