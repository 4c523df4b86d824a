// The node location words on two points merged into one: "pn" moves both
// rows with a moved-node record each and keeps the merge's store at the new
// place, nodepos finds the first row of a merged number.
#include <gtest/gtest.h>

#include "core/nodetable.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/loop/locwords.h"
#include "merge/mesh/tolerance.h"
#include "tests/support/capture.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Locwords, PlacedNodeMovesEveryRowAndTheMergeStore) {
  hxtest::Session s;
  Meshfixture m;
  m.points({{5, 5, 5}});
  m.points({{0, 0, 0}});
  m.points({{0.01, 0, 0}});
  Meshfixture::load();
  pairtolset(3, 2, 0.1);
  int st = 0;
  (void)hxtest::capturefd(1, [] { tolapply("t       ", 0.0, false); }, st);
  ASSERT_EQ(tolstate.moved.size(), 1u);
  EXPECT_EQ(nodepos(3, 2), 2);
  EXPECT_EQ(nodepos(3, 3), 0);
  EXPECT_EQ(nodepos(0, 1), 0);
  const hxint before = walen(wa::mergemoved);
  s.run("2 7 8 9\n", [] {
    const char w[8] = {'p', 'n', ' ', ' ', ' ', ' ', ' ', ' '};
    locword(Wordview(w));
  });
  EXPECT_EQ(walen(wa::mergemoved), before + 2 * movedwords);
  for (hxint r : {2, 3}) EXPECT_DOUBLE_EQ(Meshfixture::coord(r, 0), 7.0);
  // Merged again, the moved row comes back to the new place.
  (void)hxtest::capturefd(1, [] { tolapply("t       ", 0.0, false); }, st);
  EXPECT_EQ(Meshfixture::mergedof(3), 2);
  EXPECT_DOUBLE_EQ(Meshfixture::coord(3, 2), 9.0);
  unmovenodes();
  EXPECT_DOUBLE_EQ(Meshfixture::coord(3, 1), 8.0);
}

}  // namespace
