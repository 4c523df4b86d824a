// The faces held by more than two bricks in the deck check, where it looks
// at the faces of a block's cells and where it leaves them: a cell made
// twice in its part, bricks of a part that are no cells of its lattice on
// a cell's face, parts of one node range, the cells of two work threads.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "merge/mesh/gather.h"
#include "output/deckcheck.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

namespace deckchecktest {

using namespace hx;
using Rec = std::array<hxint, 8>;

// A part of an n x n x n block of unit cells (nodes numbered along x, then
// y, then z, as the block build numbers them), its cells in the builder's
// order, then the bricks given (node numbers of the part, from 1; extra
// nodes after the block's at (0.5, 0.5, n + 1 + k)).
struct Cube {
  hxint n = 3;
  std::vector<Rec> more;
  hxint extra = 0;
};

hxint cubepart(const Cube& c) {
  const hxint p = hxtest::Meshfixture::newpart();
  const hxint base = mesh.nnode, m = c.n + 1;
  for (hxint k = 0; k <= c.n; ++k)
    for (hxint j = 0; j <= c.n; ++j)
      for (hxint i = 0; i <= c.n; ++i) {
        scrndaddraw(static_cast<double>(i), static_cast<double>(j), static_cast<double>(k), 0);
        meshadd(&Meshcounts::nnode, 1);
      }
  for (hxint e = 0; e < c.extra; ++e) {
    scrndaddraw(0.5 + static_cast<double>(e % 2), 0.5 + static_cast<double>(e / 2 % 2), static_cast<double>(c.n + 1), 0);
    meshadd(&Meshcounts::nnode, 1);
  }
  scrndflushraw();
  auto put = [&](const Rec& r) {
    hxint rec[10];
    for (int q = 0; q < 8; ++q) rec[q] = base + r[static_cast<std::size_t>(q)];
    rec[8] = 1;
    rec[9] = 0;
    scrbr8put(rec);
    meshadd(&Meshcounts::nbrick8, 1);
  };
  auto id = [&](hxint i, hxint j, hxint k) { return 1 + i + m * (j + m * k); };
  for (hxint k = 0; k < c.n; ++k)
    for (hxint j = 0; j < c.n; ++j)
      for (hxint i = 0; i < c.n; ++i)
        put({id(i, j, k), id(i + 1, j, k), id(i + 1, j + 1, k), id(i, j + 1, k), id(i, j, k + 1),
             id(i + 1, j, k + 1), id(i + 1, j + 1, k + 1), id(i, j + 1, k + 1)});
  for (const Rec& r : c.more) put(r);
  partlastnums(p);
  return p;
}

Solidfaults judged(const std::vector<Cube>& parts, hxint threads = 1) {
  hxtest::Meshfixture fx;
  for (const Cube& c : parts) cubepart(c);
  hxtest::Meshfixture::load();
  mrgnumber();
  setworkthreads(threads);
  const Solidfaults s = solidfaults(mrgview());
  setworkthreads(0);
  return s;
}

// Node numbers of the 3 x 3 x 3 block (4 nodes a row).
constexpr hxint at3(hxint i, hxint j, hxint k) { return 1 + i + 4 * (j + 4 * k); }

TEST(Deckcheck, FacesHeldThreeTimesInAndBesideABlock) {
  // The centre cell and the cell at the origin, and the origin cell with
  // its corners given from another corner (the same cell).
  const Rec centre = {at3(1, 1, 1), at3(2, 1, 1), at3(2, 2, 1), at3(1, 2, 1),
                      at3(1, 1, 2), at3(2, 1, 2), at3(2, 2, 2), at3(1, 2, 2)};
  const Rec origin = {at3(1, 0, 0), at3(1, 1, 0), at3(0, 1, 0), at3(0, 0, 0),
                      at3(1, 0, 1), at3(1, 1, 1), at3(0, 1, 1), at3(0, 0, 1)};
  // On the top face of the cell at (1, 1, 2): bricks of the part's four
  // extra nodes (65 to 68), no cells of its lattice.
  const Rec top = {at3(1, 1, 3), at3(2, 1, 3), at3(2, 2, 3), at3(1, 2, 3), 65, 66, 68, 67};
  struct Case {
    const char* what;
    std::vector<Cube> parts;
    hxint overheld;
  } cases[] = {
      {"the block alone", {Cube{}}, 0},
      {"its centre cell made twice: its six faces", {Cube{3, {centre}, 0}}, 6},
      {"its origin cell made again from another corner: its three inner faces", {Cube{3, {origin}, 0}}, 3},
      {"one brick on a top face: held twice", {Cube{3, {top}, 4}}, 0},
      {"two bricks on a top face: it is held three times", {Cube{3, {top, top}, 4}}, 1},
      {"two blocks, nothing merged", {Cube{}, Cube{}}, 0},
  };
  for (const Case& c : cases) {
    const Solidfaults s = judged(c.parts);
    EXPECT_EQ(s.overheld, c.overheld) << c.what;
    EXPECT_EQ(s.folded, 0) << c.what;
  }
}

// A cell made again that two work threads meet, each once: the block's
// first cell at the end of its records, a share of the records apart.
TEST(Deckcheck, CellMadeAgainOnAnotherThread) {
  constexpr hxint n = 81;
  auto at = [](hxint i, hxint j, hxint k) { return 1 + i + (n + 1) * (j + (n + 1) * k); };
  const Rec first = {at(0, 0, 0), at(1, 0, 0), at(1, 1, 0), at(0, 1, 0),
                     at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1)};
  EXPECT_EQ(judged({Cube{n, {first}, 0}}, 4).overheld, 3);
  EXPECT_EQ(judged({Cube{n, {}, 0}}, 4).overheld, 0);
}

}  // namespace deckchecktest
