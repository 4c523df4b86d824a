// Splitting bricks into wedges: the split code of every face diagonal in
// either order, the walk through a column, which runs away from the face
// holding the diagonal and stops at the column's end, and the face flags
// of both wedges with the parts' runs of flagged faces.
#include <gtest/gtest.h>

#include <vector>

#include "core/scratchrec.h"
#include "core/settings.h"
#include "merge/mesh/wedgesplit.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Wedgesplit, CodeOfEachFaceDiagonal) {
  struct Case {
    int d, e, code;
  };
  const Case cases[] = {{1, 3, 1}, {7, 5, 1}, {2, 4, 2}, {8, 6, 2}, {1, 6, 3}, {7, 4, 3}, {2, 5, 4},
                        {8, 3, 4}, {1, 8, 5}, {7, 2, 5}, {4, 5, 6}, {6, 3, 6}, {1, 2, 0}, {1, 7, 0}};
  for (const Case& c : cases) EXPECT_EQ(splitcode(c.d, c.e), c.code) << c.d << "-" << c.e;
}

// The column from the named brick: from the middle of three, it and the
// one beyond the face opposite the diagonal; bricks are numbered among the
// real bricks, so with the first record's material 0 brick 1 is the second
// record, which alone is cut (records not listed stay as they were).
TEST(Wedgesplit, ColumnsFromTheNamedBrick) {
  struct Case {
    int nk;
    bool zero;  // the first record's material made 0
    const char* input;
    hxint bricks;
    std::vector<std::pair<hxint, std::vector<hxint>>> records;
  };
  const std::vector<hxint> untouched{1, 2, 4, 3, 5, 6, 8, 7};
  const Case cases[] = {
      // Brick 2's lower face holds the diagonal from node 5 to node 8.
      {3, false, "b w 2 5 8\n", 5,
       {{1, untouched}, {2, {5, 6, 8, 8, 9, 10, 12, 12}}, {4, {5, 8, 8, 7, 9, 12, 12, 11}}}},
      {2, true, "b w 1 5 8\n", 3,
       {{1, untouched}, {2, {5, 6, 8, 8, 9, 10, 12, 12}}, {3, {5, 8, 8, 7, 9, 12, 12, 11}}}},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    Meshfixture m;
    m.block(1, 1, c.nk, {0, 0, 0}, 1.0, 1);
    Meshfixture::load();
    hxint rec[10];
    if (c.zero) {
      scrbr8getn(1, rec);
      rec[Br8w::mat] = 0;
      scrbr8upd(1, rec);
    }
    s.run(c.input, [] { spelcmd(); });
    EXPECT_EQ(mesh.nbrick8, c.bricks) << c.input << s.out;
    for (const auto& [r, nodes] : c.records) {
      scrbr8getn(r, rec);
      EXPECT_EQ(std::vector<hxint>(rec, rec + 8), nodes) << c.input << r;
    }
  }
}

// Each wedge flags its faces that are (halves of) flagged faces of the
// brick: not the cut, nor a face of two corners.
TEST(Wedgesplit, WedgesFlagTheirOwnFaces) {
  hxtest::Session s;
  Meshfixture m;
  m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  hxint rec[10];
  scrbr8getn(1, rec);
  ASSERT_EQ(rec[Br8w::flags], 63);
  // Local nodes 1 and 3 of the brick are nodes 1 and 4: split code 1.
  s.run("b w 1 1 4\n", [] { spelcmd(); });
  ASSERT_EQ(mesh.nbrick8, 2) << s.out;
  scrbr8getn(1, rec);
  EXPECT_EQ(rec[Br8w::flags], 1 + 8 + 16 + 32);
  scrbr8getn(2, rec);
  EXPECT_EQ(rec[Br8w::flags], 2 + 4 + 16 + 32);
  EXPECT_EQ(mesh.nlinface, 8);
  EXPECT_EQ(partint(1, Partint::lastlinface), 8);
}

// A column cut in the first of two parts: its wedges' flags change that
// part's run, the new wedges join the last part's, and every run still
// counts the flags of its part's bricks.
TEST(Wedgesplit, PartsRunsOfFlaggedFacesFollow) {
  hxtest::Session s;
  Meshfixture m;
  m.block(1, 1, 2, {0, 0, 0}, 1.0, 1);
  m.block(1, 1, 1, {5, 0, 0}, 1.0, 1);
  Meshfixture::load();
  s.run("b w 1 1 4\n", [] { spelcmd(); });
  ASSERT_EQ(mesh.nbrick8, 5) << s.out;
  hxint total = 0;
  for (hxint p = 1; p <= 2; ++p) {
    hxint flags = 0;
    for (hxint r = partint(p, Partint::firstbrick8); r <= partint(p, Partint::lastbrick8); ++r) {
      hxint rec[10];
      scrbr8getn(r, rec);
      flags += brickfacecount(rec[Br8w::flags]);
    }
    EXPECT_EQ(partint(p, Partint::firstlinface), total + 1) << p;
    total += flags;
    EXPECT_EQ(partint(p, Partint::lastlinface), total) << p;
  }
  EXPECT_EQ(mesh.nlinface, total);
  // The two halves of the column's bottom and top faces, its eight side
  // faces (each whole in one wedge), and the lone brick's six.
  EXPECT_EQ(total, 2 + 2 + 8 + 6);
}

}  // namespace
