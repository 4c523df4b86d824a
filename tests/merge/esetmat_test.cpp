// The material of an element set: the members' records take it, and the
// face flags of the bricks follow the new materials on both sides of each
// face, with the flagged-face count and the part ranges.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/sets/esetmat.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

std::vector<std::array<hxint, 10>> matbricks() {
  std::vector<std::array<hxint, 10>> b(static_cast<std::size_t>(scrstate.br8.count));
  if (!b.empty()) scrbr8copy(1, scrstate.br8.count, b[0].data());
  return b;
}

hxint matflags(const std::array<hxint, 10>& r) { return std::popcount(static_cast<std::uint64_t>(r[Br8w::flags] & 63)); }

void putset(const char* name, const std::vector<hxint>& members) {
  hxint set = 0;
  esetfind(std::string(name).append(8 - std::string(name).size(), ' '), set);
  for (const hxint e : members) esetadd(set, 2, e, 1);
}

TEST(Esetmat, BrickFacesFollowTheMaterials) {
  struct Case {
    std::string what;
    std::vector<hxint> members;
    hxint mat;
    hxint total;       // flagged faces afterwards
    hxint neighbours;  // flags of each of the six neighbours of the middle brick
  };
  std::vector<hxint> all;
  for (hxint e = 1; e <= 27; ++e) all.push_back(e);
  // A block of 3 x 3 x 3 bricks of material 1 has its 54 outer faces flagged.
  const Case cases[] = {
      // The middle brick: its six faces and the face each neighbour shares
      // with it.
      {"middle to 2", {14}, 2, 54 + 6 + 6, 2},
      // Its own material: the middle brick's faces flagged, the neighbours'
      // shared faces not.
      {"middle to 1", {14}, 1, 54 + 6, 1},
      {"all to 1", all, 1, 27 * 6, -1},
  };
  for (const Case& c : cases) {
    Meshfixture m;
    m.block(3, 3, 3, {0, 0, 0}, 1.0, 1);
    Meshfixture::load();
    ASSERT_EQ(mesh.nlinface, 54);
    putset("s", c.members);
    matsetcmd("s       ", c.mat);
    const auto b = matbricks();
    hxint total = 0;
    for (const auto& r : b) total += matflags(r);
    EXPECT_EQ(total, c.total) << c.what;
    EXPECT_EQ(mesh.nlinface, c.total) << c.what;
    EXPECT_EQ(partint(1, Partint::firstlinface), 1) << c.what;
    EXPECT_EQ(partint(1, Partint::lastlinface), c.total) << c.what;
    for (const hxint e : c.members) {
      EXPECT_EQ(b[static_cast<std::size_t>(e - 1)][Br8w::mat], c.mat) << c.what << " " << e;
      EXPECT_EQ(b[static_cast<std::size_t>(e - 1)][Br8w::flags] & 63, 63) << c.what << " " << e;
    }
    if (c.neighbours >= 0)
      for (const hxint e : {5, 11, 13, 15, 17, 23}) {
        EXPECT_EQ(b[static_cast<std::size_t>(e - 1)][Br8w::mat], 1) << c.what << " " << e;
        // Each neighbour is the middle brick of an outer face of the block.
        EXPECT_EQ(matflags(b[static_cast<std::size_t>(e - 1)]), c.neighbours) << c.what << " " << e;
      }
  }
}

TEST(Esetmat, PartsAndWedges) {
  Meshfixture m;
  m.block(2, 1, 1, {0, 0, 0}, 1.0, 1);
  m.block(1, 1, 1, {5, 0, 0}, 1.0, 1);
  Meshfixture::load();
  // The second brick of part 1 turned into a wedge: corners 3 and 7 on 2 and
  // 6, so that its face 1 (2, 3, 7, 6) has two corners left.
  hxint rec[10];
  scrbr8getn(2, rec);
  rec[2] = rec[1];
  rec[6] = rec[5];
  scrbr8upd(2, rec);
  ASSERT_EQ(mesh.nlinface, 10 + 6);
  putset("w", {2});
  matsetcmd("w       ", 4);
  const auto b = matbricks();
  // The wedge: every face flagged but the one it lost; its neighbour in the
  // part flags the face they share.
  EXPECT_EQ(b[1][Br8w::flags] & 63, 62);
  EXPECT_EQ(b[1][Br8w::mat], 4);
  EXPECT_EQ(b[0][Br8w::flags] & 63, 63);
  EXPECT_EQ(b[2][Br8w::flags] & 63, 63);
  EXPECT_EQ(mesh.nlinface, 6 + 5 + 6);
  // The second part's range moves behind the flags part 1 gained.
  EXPECT_EQ(partint(1, Partint::lastlinface), 11);
  EXPECT_EQ(partint(2, Partint::firstlinface), 12);
  EXPECT_EQ(partint(2, Partint::lastlinface), 17);
}

}  // namespace
