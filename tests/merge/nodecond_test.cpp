// The node selection of the nodal conditions: a number no node carries,
// node number 0 among them (a row left out of the mesh carries 0), is
// refused and writes nothing; the point halfway between two nodes takes
// the earlier row.
#include <gtest/gtest.h>

#include <string>

#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "merge/conditions/nodecondcmd.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

void fcword() {
  const char w[8] = {'f', 'c', ' ', ' ', ' ', ' ', ' ', ' '};
  const char blank[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  nodecondcmd(Wordview(w), Wordview(blank));
}

TEST(Nodecond, NumbersNoNodeCarriesAreRefused) {
  for (const char* input : {"n 0 1 1.0 1 0 0\n", "n 3 1 1.0 1 0 0\n", "n -1 1 1.0 1 0 0\n"}) {
    hxtest::Session s;
    Meshfixture m;
    m.points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    Meshfixture::load();
    // Row 3 is left out of the mesh: it carries 0.
    wasetint(wa::work7, nodecolpos(mesh.nnode, Nodecol::merged, 3), 0);
    s.run(input, fcword);
    EXPECT_EQ(scrstate.nc.count, 0) << input;
    EXPECT_NE(s.out.find(" error - illegal node number"), std::string::npos) << input << s.out;
  }
}

TEST(Nodecond, NearestRowTakesTheEarlierOfTwo) {
  hxtest::Session s;
  Meshfixture m;
  m.points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  Meshfixture::load();
  EXPECT_EQ(nearestrow(0.5, 0, 0), 1);
  EXPECT_EQ(nearestrow(1.5, 0, 0), 2);
  EXPECT_EQ(nearestrow(9, 0, 0), 3);
}

}  // namespace
