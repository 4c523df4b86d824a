// The element conditions of transition elements: which elements of the
// transition element file a region takes, and their records.
#include "partphase/endsteps/trelemconds.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "core/scratchrec.h"
#include "core/units.h"
#include "part/meshcounts.h"
#include "partphase/endsteps/elemsets.h"
#include "partphase/endsteps/nodesets.h"
#include "partphase/endsteps/trnodefile.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/partrecs.h"

namespace trelemcondstest {

using namespace hx;

// The element file: a brick in the cell (1, 1, 1), one in (2, 2, 2) that
// only touches the region (1..2)^3 at its corner, a shell in the plane
// k = 3 and one in the plane k = 2; centres at the cells' middles.
void writeelems() {
  if (!unitisopen(trelemunit)) {
    Fopen how;
    how.status = Fstatus::scratch;
    how.form = Fform::unformatted;
    ASSERT_EQ(unitopen(trelemunit, "", how), 0);
  }
  ASSERT_EQ(unitrewind(trelemunit), 0);
  const struct {
    hxint box[6], elem, mat;
  } e[4] = {{{1, 1, 1, 2, 2, 2}, 11, 3},
            {{2, 2, 2, 3, 3, 3}, 12, 3},
            {{1, 1, 3, 2, 2, 3}, -13, 4},
            {{1, 1, 2, 2, 2, 2}, -14, 4}};
  for (const auto& x : e) {
    Trelem t{};
    std::copy(x.box, x.box + 6, t.box);
    t.elem = x.elem;
    t.mat = x.mat;
    for (int d = 0; d < 3; ++d) {
      t.centrefrac[d] = 0.5 * static_cast<double>(x.box[d] + x.box[d + 3]);
      t.centre[d] = t.centrefrac[d] - 1.0;
    }
    ASSERT_EQ(unitwritebin(trelemunit, &t, sizeof t), 0);
  }
}

std::vector<std::vector<hxint>> conds(hxint first) {
  std::vector<std::vector<hxint>> out;
  for (hxint n = first; n <= mesh.nnodecond; ++n) {
    std::vector<hxint> r(10);
    scrncgetn(n, r.data());
    out.push_back(r);
  }
  return out;
}

TEST(Trelemconds, RegionsTakeBricksAndShellsByTheirShape) {
  hxtest::Partcmds r("epb 1 1 1 2 2 2\nepb 1 1 3 2 2 3\nvhg 1 1 1 2 2 2 5 2.5\n"
                     "mdep 1 1 1 2 2 2 1.0 2.0 3.0 0.5\nvvhg 1 1 3 3 3 3 6 x+10*k ;");
  writeelems();
  const hxint first = mesh.nnodecond + 1, mdeps = mesh.nmdep;
  trcondprint(4);
  trcondvhg(4);
  trcondmdep(4);
  trexprheatgen(4);
  const auto c = conds(first);
  ASSERT_EQ(c.size(), 7u) << r.out;
  // The volume takes both bricks (the second touches it at a corner), the
  // face the shell in its plane only.
  EXPECT_EQ((std::vector<hxint>{c[0][0], c[0][1], c[0][6]}), (std::vector<hxint>{11, 3, 14}));
  EXPECT_EQ((std::vector<hxint>{c[1][0], c[1][6]}), (std::vector<hxint>{12, 14}));
  EXPECT_EQ((std::vector<hxint>{c[2][0], c[2][1], c[2][6]}), (std::vector<hxint>{13, 4, 13}));
  // "vhg" on both bricks: load curve, multiplier, the element in word 9.
  for (int q : {3, 4}) {
    EXPECT_EQ(c[q][1], 5);
    EXPECT_EQ(std::bit_cast<double>(c[q][2]), 2.5);
    EXPECT_EQ(c[q][6], 21);
    EXPECT_EQ(c[q][8], c[q][0]);
  }
  // "mdep" only on the brick inside the region.
  EXPECT_EQ((std::vector<hxint>{c[5][0], c[5][1], c[5][6]}), (std::vector<hxint>{11, 3, 42}));
  EXPECT_EQ(std::bit_cast<double>(c[5][5]), 0.5);
  EXPECT_EQ(mesh.nmdep, mdeps + 1);
  // "vvhg" on the face k = 3 of the transition shell: its value at the
  // centre (x 0.5, k 3), minus its number in words 1 and 9 (the mark of a
  // shell that the deck writers read).
  EXPECT_EQ(c[6][0], -13);
  EXPECT_EQ(c[6][8], -13);
  EXPECT_EQ(std::bit_cast<double>(c[6][2]), 30.5);
}

// A heat generation on a shell carries minus the shell's number in word 9,
// from the part's own shells and from the transitions' alike: the deck
// writers take a record with a positive word 9 for a solid.
TEST(Trelemconds, HeatGenerationOnShellsIsMarkedAsTheShell) {
  struct Case {
    const char* cmd;
    void (*step)(hxint);
  } cases[] = {{"vhg 1 1 3 3 3 3 5 2.5", trcondvhg}, {"vvhg 1 1 3 3 3 3 6 x+10*k ;", trexprheatgen}};
  for (const Case& k : cases) {
    hxtest::Partcmds r(k.cmd);
    writeelems();
    const hxint first = mesh.nnodecond + 1;
    k.step(4);
    const auto c = conds(first);
    ASSERT_EQ(c.size(), 1u) << k.cmd << r.out;
    EXPECT_EQ(c[0][6], 21);
    EXPECT_EQ(c[0][8], -13) << k.cmd;
  }
}

TEST(Trelemconds, ElementSetsTakeTransitionElementsByTheirNodes) {
  hxtest::Partcmds r("eset 1 1 1 2 2 2 or vol\neset 1 1 3 3 3 3 or top");
  ASSERT_EQ(unitrewind(trelemunit), 0);
  // A brick with its eight nodes in the volume (1..2)^3, one with four of
  // them on the face k = 3, a shell on that face and a shell with three of
  // its nodes on it.
  const auto put = [](hxint elem, const double (&f)[3][8]) {
    Trelem t{};
    t.elem = elem;
    for (int d = 0; d < 3; ++d)
      for (int q = 0; q < 8; ++q) t.nodefrac[8 * d + q] = f[d][q];
    ASSERT_EQ(unitwritebin(trelemunit, &t, sizeof t), 0);
  };
  put(21, {{1, 2, 2, 1, 1, 2, 2, 1}, {1, 1, 2, 2, 1, 1, 2, 2}, {1, 1, 1, 1, 2, 2, 2, 2}});
  put(22, {{1, 2, 2, 1, 1, 2, 2, 1}, {1, 1, 2, 2, 1, 1, 2, 2}, {2, 2, 2, 2, 3, 3, 3, 3}});
  put(-23, {{1, 2, 2, 1}, {1, 1, 2, 2}, {3, 3, 3, 3}});
  put(-24, {{1, 2, 2, 1}, {1, 1, 2, 2}, {3, 3, 3, 2.5}});
  // Fractional positions within 0.01 of the region's bounds lie in it, one
  // 0.02 off does not.
  put(-25, {{0.995, 2.005, 2, 1}, {1, 1, 3.005, 2}, {3.005, 2.995, 3, 3.008}});
  put(-26, {{1, 2, 2, 1}, {1, 1, 2, 2}, {3, 3, 3, 3.02}});
  put(27, {{1, 2.008, 2, 1, 1, 2, 2, 1}, {1, 1, 2, 2, 0.992, 1, 2, 2}, {1, 1, 1, 1, 2, 2, 2, 2.009}});
  const auto sets = hxtest::records(Plist::esets);
  ASSERT_EQ(sets.size(), 2u) << r.out;
  hxint vol = 0, top = 0;
  esetfind(nsettmpname(sets[0].seq), vol);
  esetfind(nsettmpname(sets[1].seq), top);
  esetempty(vol, 0);
  esetempty(top, 0);
  esettrans(7);
  hxint c[esetkinds];
  esetcount(vol, c);
  EXPECT_EQ((std::vector<hxint>(c, c + 2)), (std::vector<hxint>{0, 2})) << "the bricks inside, no shell";
  esetcount(top, c);
  EXPECT_EQ((std::vector<hxint>(c, c + 2)), (std::vector<hxint>{2, 1})) << "the shells and the brick on it";
  esetempty(vol, 0);
  esetempty(top, 0);
}

}  // namespace trelemcondstest
