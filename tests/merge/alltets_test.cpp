// The tetrahedral subdivision: the five tetrahedra of a brick in both
// parities (rows kept, the central one unflagged), where each face flag of
// the brick goes, the 10-node rows, and the parity walk: neighbours of a
// structured block alternate, a cycle that cannot alternate is counted.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "merge/mesh/alltets.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;

TEST(Alltets, FiveTetrahedraOfABrick) {
  const hxint rec[10] = {11, 12, 13, 14, 15, 16, 17, 18, 7, 0};
  hxint out[5][10];
  tetsplit8(rec, 0, out);
  const hxint expect0[5][4] = {{13, 18, 16, 17}, {11, 13, 16, 12}, {11, 18, 13, 14}, {11, 16, 18, 15}, {16, 18, 13, 11}};
  for (int t = 0; t < 5; ++t) {
    const hxint* n = out[t];
    EXPECT_EQ((std::array<hxint, 8>{n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]}),
              (std::array<hxint, 8>{expect0[t][0], expect0[t][1], expect0[t][2], expect0[t][0], expect0[t][3],
                                    expect0[t][3], expect0[t][3], expect0[t][3]}))
        << t;
    EXPECT_EQ(n[Br8w::mat], 7);
  }
  // Parity 1 takes the brick rotated: new corner k is old corner P(k).
  tetsplit8(rec, 1, out);
  EXPECT_EQ(out[4][0], 15);  // new 6 = old 5
  EXPECT_EQ(out[4][1], 17);  // new 8 = old 7
  EXPECT_EQ(out[4][2], 12);  // new 3 = old 2
  EXPECT_EQ(out[4][4], 14);  // new 1 = old 4
}

TEST(Alltets, FaceFlagsGoToTwoTetrahedraEach) {
  // Every flag bit of the brick lands in exactly two tetrahedra, never in
  // the central one; all six give each outer tetrahedron three.
  for (int parity = 0; parity <= 1; ++parity) {
    for (int j = 0; j < 6; ++j) {
      hxint fl[5];
      tetflags(hxint{1} << j, parity, fl);
      int carriers = 0;
      for (int t = 0; t < 5; ++t) carriers += fl[t] != 0;
      EXPECT_EQ(carriers, 2) << parity << " " << j;
      EXPECT_EQ(fl[4], 0);
    }
    hxint fl[5];
    tetflags(63, parity, fl);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(fl[t], 13) << t;
  }
  // The first tetrahedron (3, 8, 6, 7) touches the faces (2, 3, 7, 6),
  // (4, 3, 7, 8) and (5, 6, 7, 8): bits 0, 2 and 4 of the shared table.
  hxint fl[5];
  tetflags(1 + 4 + 16, 0, fl);
  EXPECT_EQ(fl[0], 4 + 8 + 1);
  // The face check mode (bits 6-7) is not a face.
  tetflags(64 + 128, 0, fl);
  for (const hxint f : fl) EXPECT_EQ(f, 0);
}

TEST(Alltets, TenNodeTetrahedra) {
  hxint rec[29];
  for (int q = 0; q < 29; ++q) rec[q] = 101 + q;
  rec[Br20w::mat] = 3;
  rec[Br20w::flags] = 0;
  hxint out[5][29];
  tetsplit20(rec, 0, out);
  for (int t = 0; t < 5; ++t) {
    for (int q = 0; q < 20; ++q) EXPECT_EQ(out[t][q], 100 + tet10words[t][q]) << t << " " << q;
    EXPECT_EQ(out[t][Br20w::mat], 3);
    for (int q = 22; q < 29; ++q) EXPECT_EQ(out[t][q], 0);
  }
}

// The corners of the unit bricks of an nx by ny by nz block, nodes numbered
// i fastest.
std::vector<std::array<hxint, 8>> block(int nx, int ny, int nz) {
  auto node = [&](int i, int j, int k) { return static_cast<hxint>(1 + i + (nx + 1) * (j + (ny + 1) * k)); };
  std::vector<std::array<hxint, 8>> b;
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        b.push_back({node(i, j, k), node(i + 1, j, k), node(i + 1, j + 1, k), node(i, j + 1, k),
                     node(i, j, k + 1), node(i + 1, j, k + 1), node(i + 1, j + 1, k + 1), node(i, j + 1, k + 1)});
  return b;
}

TEST(Alltets, ParityWalk) {
  const auto b = block(3, 2, 2);
  std::vector<std::uint8_t> skip(b.size(), 0);
  hxint conflicts = -1;
  const auto p = tetparity(b, skip, 4 * 3 * 3, conflicts);
  EXPECT_EQ(conflicts, 0);
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) EXPECT_EQ(p[static_cast<std::size_t>(i + 3 * (j + 2 * k))], (i + j + k) % 2);

  // A brick left out takes no part: the walk starts again beyond it.
  skip[0] = 1;
  const auto q = tetparity(b, skip, 4 * 3 * 3, conflicts);
  EXPECT_EQ(q[0], 0);
  EXPECT_EQ(q[1], 0);
  EXPECT_EQ(q[2], 1);

  // A ring of three bricks closed round a hole: each takes the other parity
  // from its neighbour, which three cannot all do, so one face is cut along
  // different diagonals. A ring of four can.
  auto ring = [&](hxint n) {
    std::vector<std::array<hxint, 8>> r;
    for (hxint i = 0; i < n; ++i) {
      const hxint j = (i + 1) % n;
      r.push_back({1 + i, 1 + n + i, 1 + n + j, 1 + j, 1 + 2 * n + i, 1 + 3 * n + i, 1 + 3 * n + j, 1 + 2 * n + j});
    }
    return r;
  };
  (void)tetparity(ring(3), std::vector<std::uint8_t>(3, 0), 12, conflicts);
  EXPECT_EQ(conflicts, 1);
  const auto r4 = tetparity(ring(4), std::vector<std::uint8_t>(4, 0), 16, conflicts);
  EXPECT_EQ(conflicts, 0);
  EXPECT_EQ(r4, (std::vector<std::uint8_t>{0, 1, 0, 1}));
}

// The bricks of a block in a shuffled order: the parities still alternate
// from the first brick listed, which keeps parity 0, however the groups of
// bricks met in list order join up later.
TEST(Alltets, ParityOfBricksInAnyOrder) {
  const auto b = block(4, 3, 3);
  std::vector<std::size_t> order(b.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = (i * 17 + 5) % order.size();
  std::vector<std::array<hxint, 8>> shuffled;
  for (const std::size_t i : order) shuffled.push_back(b[i]);
  hxint conflicts = -1;
  const auto p = tetparity(shuffled, std::vector<std::uint8_t>(b.size(), 0), 5 * 4 * 4, conflicts);
  EXPECT_EQ(conflicts, 0);
  auto ijk = [](std::size_t e) { return static_cast<int>(e % 4 + (e / 4) % 3 + e / 12); };
  const int first = ijk(order[0]) % 2;
  for (std::size_t e = 0; e < order.size(); ++e) EXPECT_EQ(p[e], (ijk(order[e]) + first) % 2) << e;
}

// Two bricks on one face of a third (the second a copy of the first): the
// face leads to both, the first listed takes its parity from the brick
// below, the copy from the first.
TEST(Alltets, ParityOfThreeBricksOnOneFace) {
  const auto b = block(1, 1, 2);
  const std::vector<std::array<hxint, 8>> three = {b[0], b[1], b[1]};
  hxint conflicts = -1;
  const auto p = tetparity(three, std::vector<std::uint8_t>(3, 0), 12, conflicts);
  EXPECT_EQ(conflicts, 0);
  EXPECT_EQ(p, (std::vector<std::uint8_t>{0, 1, 1}));
}

// A block large enough to be worked on the work threads, its bricks in a
// shuffled order and every third one given with its corners turned (its
// diagonals then in the other class): the parities are those of one
// thread, and alternate from the first brick listed across every face; a
// copy of one brick makes the walk decide, the same on any count.
TEST(Alltets, ParityOnTheWorkThreads) {
  const int nx = 40, ny = 40, nz = 25;
  const auto b = block(nx, ny, nz);
  std::vector<std::size_t> order(b.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = (i * 7919 + 11) % order.size();
  std::vector<std::array<hxint, 8>> shuffled;
  for (std::size_t e = 0; e < order.size(); ++e) {
    std::array<hxint, 8> c = b[order[e]];
    // A quarter turn about the brick's k axis: corner 1 takes corner 2's
    // node, and so on round each face.
    if (e % 3 == 0) c = {c[1], c[2], c[3], c[0], c[5], c[6], c[7], c[4]};
    shuffled.push_back(c);
  }
  const hxint nodes = (nx + 1) * (ny + 1) * (nz + 1);
  auto ijk = [&](std::size_t e) {
    const auto i = static_cast<int>(e % nx), j = static_cast<int>(e / nx % ny), k = static_cast<int>(e / (nx * ny));
    return i + j + k;
  };
  const std::vector<std::uint8_t> none(shuffled.size(), 0);
  std::vector<std::uint8_t> one;
  for (const hxint threads : {1, 8}) {
    setworkthreads(threads);
    hxint conflicts = -1;
    const auto p = tetparity(shuffled, none, nodes, conflicts);
    EXPECT_EQ(conflicts, 0) << threads;
    if (one.empty()) one = p;
    EXPECT_EQ(p, one) << threads;
    // A turned brick takes the other parity to cut its faces along the
    // same diagonals as its neighbours.
    auto want = [&](std::size_t e) { return (ijk(order[e]) + (e % 3 == 0 ? 1 : 0)) % 2; };
    std::size_t wrong = 0;
    for (std::size_t e = 0; e < order.size(); ++e) wrong += p[e] != static_cast<std::uint8_t>(want(e) ^ want(0));
    EXPECT_EQ(wrong, 0u) << threads;
  }
  auto copied = shuffled;
  copied.push_back(shuffled[5]);
  std::vector<std::uint8_t> walked;
  for (const hxint threads : {1, 8}) {
    setworkthreads(threads);
    hxint conflicts = -1;
    const auto p = tetparity(copied, std::vector<std::uint8_t>(copied.size(), 0), nodes, conflicts);
    EXPECT_EQ(conflicts, 0) << threads;
    if (walked.empty()) walked = p;
    EXPECT_EQ(p, walked) << threads;
    EXPECT_EQ(std::vector<std::uint8_t>(p.begin(), p.end() - 1), one) << threads;
    EXPECT_EQ(p.back(), one[5]) << threads;
  }
  setworkthreads(0);
}

// The same parities whether the neighbours are found from the nodes (every
// brick with eight corners at eight nodes) or from each brick (one brick
// elsewhere with a repeated corner sends the whole mesh that way): a
// shuffled block with turned and mirrored bricks, on one and eight threads.
TEST(Alltets, ParityAlikeFromNodesAndFromBricks) {
  const int nx = 30, ny = 30, nz = 40;
  const auto b = block(nx, ny, nz);
  std::vector<std::array<hxint, 8>> mesh;
  for (std::size_t i = 0; i < b.size(); ++i) {
    std::array<hxint, 8> c = b[(i * 7919 + 5) % b.size()];
    if (i % 3 == 0) c = {c[1], c[2], c[3], c[0], c[5], c[6], c[7], c[4]};
    if (i % 5 == 0) c = {c[4], c[5], c[6], c[7], c[0], c[1], c[2], c[3]};
    mesh.push_back(c);
  }
  const hxint nodes = (nx + 1) * (ny + 1) * (nz + 1);
  auto odd = mesh;
  odd.push_back({nodes + 1, nodes + 1, nodes + 2, nodes + 3, nodes + 4, nodes + 5, nodes + 6, nodes + 7});
  for (const hxint threads : {1, 8}) {
    setworkthreads(threads);
    hxint c1 = -1, c2 = -1;
    const auto fromnodes = tetparity(mesh, std::vector<std::uint8_t>(mesh.size(), 0), nodes, c1);
    const auto frombricks = tetparity(odd, std::vector<std::uint8_t>(odd.size(), 0), nodes + 7, c2);
    EXPECT_EQ(c1, c2) << threads;
    EXPECT_EQ(fromnodes, std::vector<std::uint8_t>(frombricks.begin(), frombricks.end() - 1)) << threads;
  }
  setworkthreads(0);
}

// The command on two parts, the first larger than the spans its tetrahedra
// are made in on the work threads, with bricks of material 0 (left out) on
// both sides of a span's end: every brick kept gives tetsplit8's five
// records at its place in the file, and the part ranges follow.
TEST(Alltets, CommandWritesEachBricksTetrahedraInOrder) {
  hxtest::Meshfixture m;
  m.block(40, 40, 25, {0, 0, 0}, 1.0, 1);
  m.block(2, 2, 2, {100, 0, 0}, 1.0, 1);
  hxtest::Meshfixture::load();
  const hxint n8 = mesh.nbrick8;
  ASSERT_EQ(n8, 40008);
  for (const hxint r : {hxint{3}, hxint{32768}, hxint{32769}, hxint{40003}}) {
    hxint rec[10];
    scrbr8getn(r, rec);
    rec[Br8w::mat] = 0;
    scrbr8upd(r, rec);
  }
  std::vector<hxint> before(static_cast<std::size_t>(10 * n8));
  scrbr8copy(1, n8, before.data());
  std::vector<std::array<hxint, 8>> corners(static_cast<std::size_t>(n8));
  std::vector<std::uint8_t> skip(static_cast<std::size_t>(n8));
  for (hxint b = 0; b < n8; ++b) {
    for (int q = 0; q < 8; ++q) corners[b][q] = hxtest::Meshfixture::mergedof(before[10 * b + q]);
    skip[b] = before[10 * b + Br8w::mat] < 1;
  }
  hxint conflicts = -1;
  const auto parity = tetparity(corners, skip, mesh.nnode, conflicts);
  std::vector<hxint> expect;
  for (hxint b = 0; b < n8; ++b) {
    if (skip[b] != 0) continue;
    hxint out[5][10];
    tetsplit8(before.data() + 10 * b, parity[b], out);
    for (auto& t : out) expect.insert(expect.end(), t, t + 10);
  }
  setworkthreads(8);
  EXPECT_TRUE(alltetscmd());
  setworkthreads(0);
  ASSERT_EQ(mesh.nbrick8, 5 * (n8 - 4));
  std::vector<hxint> after(static_cast<std::size_t>(10 * mesh.nbrick8));
  scrbr8copy(1, mesh.nbrick8, after.data());
  EXPECT_EQ(after, expect);
  EXPECT_EQ(partint(1, Partint::firstbrick8), 1);
  EXPECT_EQ(partint(1, Partint::lastbrick8), 5 * (40000 - 3));
  EXPECT_EQ(partint(2, Partint::firstbrick8), 5 * (40000 - 3) + 1);
  EXPECT_EQ(partint(2, Partint::lastbrick8), 5 * (n8 - 4));
}

}  // namespace
