// The free faces of the merged mesh: the face key of four nodes (triangles
// stored with a repeated node), two bricks of two parts sharing a face with
// and without their nodes merged, a hidden part that still covers the face
// it shares, and the polygon list in merged numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/wireframe/elemwire.h"
#include "merge/mesh/freefaces.h"
#include "merge/mesh/gather.h"
#include "merge/mesh/tolerance.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "tests/support/capture.h"
#include "tests/support/meshfixture.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Freefaces, FaceKeys) {
  struct Case {
    std::array<hxint, 4> in, out;
  };
  for (const Case& c : {Case{{4, 1, 3, 2}, {1, 2, 3, 4}}, Case{{5, 5, 2, 9}, {2, 5, 9, 0}},
                        Case{{2, 9, 5, 5}, {2, 5, 9, 0}}, Case{{9, 2, 2, 5}, {2, 5, 9, 0}},
                        Case{{3, 3, 3, 1}, {1, 3, 3, 3}}, Case{{7, 7, 7, 7}, {7, 7, 7, 7}},
                        Case{{1, 2, 1, 2}, {1, 1, 2, 2}}})
    EXPECT_EQ(facesort4(c.in[0], c.in[1], c.in[2], c.in[3]), c.out);
}

void tolerance(double tol) {
  char word[8];
  std::memset(word, ' ', 8);
  word[0] = 't';
  int st = 0;
  (void)hxtest::capturefd(1, [&] { tolapply(word, tol, false); }, st);
}

TEST(Freefaces, TwoBricksSharingAFace) {
  Meshfixture m;
  m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  m.block(1, 1, 1, {1, 0, 0}, 1.0, 1);
  Meshfixture::load();
  // Not merged: all twelve faces are free.
  EXPECT_EQ(freefaces().p1, 12);
  EXPECT_EQ(polylists().c1, 12);
  // Merged: the two shared faces cover each other.
  tolerance(1e-6);
  const Freecounts f = freefaces();
  EXPECT_EQ(f.p1, 10);
  EXPECT_EQ(f.p2, 0);
  // The polygons are in merged numbers: none is the shared face x = 1
  // (merged nodes 2, 4, 6, 8 of part 1).
  ASSERT_GE(walen(wa::specpoly), 40);
  for (hxint p = 0; p < 10; ++p) {
    std::array<hxint, 4> q;
    for (int k = 0; k < 4; ++k) q[static_cast<std::size_t>(k)] = waint(wa::specpoly, 4 * p + k + 1);
    std::sort(q.begin(), q.end());
    EXPECT_NE(q, (std::array<hxint, 4>{2, 4, 6, 8})) << p;
    EXPECT_GE(q[0], 1);
    EXPECT_LE(q[3], parmget(parm::lastnode));
  }
  // A hidden part is not reported but still covers the face it shares.
  setpartint(2, Partint::display, 0);
  EXPECT_EQ(freefaces().p1, 5);
}

// A part of 2 x 2 shells on a 3 x 3 grid of nodes.
void shellpart() {
  const hxint p = Meshfixture::newpart();
  const hxint base = mesh.nnode;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      scrndaddraw(i, j, 0.0, 0);
      meshadd(&Meshcounts::nnode, 1);
    }
  scrndflushraw();
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      hxint rec[17] = {};
      const hxint a = base + 1 + i + 3 * j;
      rec[0] = a, rec[1] = a + 1, rec[2] = a + 4, rec[3] = a + 3;
      rec[Fc4w::mat] = 1;
      scrfc4put(rec);
      meshadd(&Meshcounts::nface4rec, 1);
      meshadd(&Meshcounts::nshell4, 1);
    }
  partlastnums(p);
}

// The free edges of 2 x 2 shells: the eight round them, as pairs of merged
// numbers, the list exactly as long; with a copy of the part beside them,
// merged onto it, every edge is used twice and none is free.
TEST(Freefaces, FreeEdgesOfShells) {
  Meshfixture m;
  shellpart();
  Meshfixture::load();
  EXPECT_EQ(freeedges(), 8);
  EXPECT_EQ(walen(wa::specpoly), 16);
  std::vector<std::pair<hxint, hxint>> e;
  for (hxint k = 0; k < 8; ++k) {
    const hxint a = waint(wa::specpoly, 2 * k + 1), b = waint(wa::specpoly, 2 * k + 2);
    e.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(e.begin(), e.end());
  const std::vector<std::pair<hxint, hxint>> want = {{1, 2}, {1, 4}, {2, 3}, {3, 6}, {4, 7}, {6, 9}, {7, 8}, {8, 9}};
  EXPECT_EQ(e, want);
  shellpart();
  Meshfixture::load();
  tolerance(1e-6);
  EXPECT_EQ(freeedges(), 0);
  EXPECT_EQ(walen(wa::specpoly), 0);
}

TEST(Freefaces, ShellsOnBricks) {
  // A brick and a shell of the same order (linear; quadratic through the
  // ICFEP code; with centre nodes after "cosim" as well, every
  // second-order face then four first-order quarters): on the brick's top
  // face the shell and that face cover each other; away from it the shell
  // is a free face of its own.
  struct Case {
    const char* order;
    const char* shellz;
    hxint p1, p2;
  };
  for (const Case& c : {Case{"", "1", 5, 0}, Case{"", "3", 7, 0}, Case{"icfep\n", "1", 0, 5},
                        Case{"icfep\n", "3", 0, 7}, Case{"icfep\ncosim\n", "1", 20, 0},
                        Case{"icfep\ncosim\n", "3", 28, 0}}) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(std::string(c.order) + "lsdyna keyword\nlsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
                                "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1;\nendpart\n"
                                "block 1 2; 1 2; -1; 0 1; 0 1; " +
                        c.shellz + ";\nendpart\nmerge\n"),
              -1)
        << r.out;
    Meshfixture::load();
    tolerance(1e-6);
    const Freecounts f = freefaces();
    EXPECT_EQ(f.p1, c.p1) << c.order << c.shellz;
    EXPECT_EQ(f.p2, c.p2) << c.order << c.shellz;
    EXPECT_EQ(walen(wa::specpoly), 4 * c.p1 + 8 * c.p2) << c.order << c.shellz;
  }
}

}  // namespace
