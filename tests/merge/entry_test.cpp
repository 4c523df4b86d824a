// The entry set-up of the merge phase: the element display lists gathered
// part by part, the projected nodes and the map of the shown nodes, the
// nodes moved in an earlier merge phase, the densities from total masses;
// "trprt" after a merge that moved nodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/viewstate.h"
#include "merge/mesh/gather.h"
#include "core/nodetable.h"
#include "merge/quality/massprops.h"
#include "merge/quality/quality.h"
#include "merge/mesh/tolerance.h"
#include "part/bitfield.h"
#include "part/partopts.h"
#include "part/parttable.h"
#include "tests/support/capture.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

hxint shown(hxint n) {
  hxint k = 0;
  for (hxint i = 1; i <= n; ++i)
    if (bfget1(wordptr(wabase(wa::bitarrays)), i - 1) != 0) ++k;
  return k;
}

TEST(Entry, DisplayListsProjectionAndShownNodes) {
  Meshfixture m;
  m.block(2, 2, 2, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  // The 24 exterior faces of the block, no shells, no beams.
  EXPECT_EQ(elemlists.f1, 24);
  EXPECT_EQ(elemlists.s1, 24);
  EXPECT_EQ(elemlists.t1, 24);
  EXPECT_EQ(walen(wa::extpoly), 6 * 24);
  EXPECT_EQ(parmget(parm::facelistparts), 1);
  // Every node but the centre one lies on a shown face.
  EXPECT_EQ(shown(27), 26);
  EXPECT_EQ(bfget1(wordptr(wabase(wa::bitarrays)), 13), 0);
  // The view is fitted to the box and every node projected inside it.
  EXPECT_DOUBLE_EQ(viewstate.centre[0], 1.0);
  EXPECT_DOUBLE_EQ(viewstate.scale, 1.0 / std::sqrt(12.0));
  for (hxint i = 1; i <= 27; ++i) {
    const double wx = wareal(wa::work8, i), wy = wareal(wa::work8, 27 + i);
    EXPECT_GT(wx, 0.0);
    EXPECT_LT(wx, 1.0);
    EXPECT_GT(wy, 0.0);
    EXPECT_LT(wy, 1.0);
  }

  // A second part at the next entry: only its faces are gathered anew.
  m.block(1, 1, 1, {5, 0, 0}, 1.0, 2);
  setmaxmatno(2);
  Meshfixture::load();
  EXPECT_EQ(elemlists.f1, 30);
  EXPECT_EQ(parmget(parm::facelistparts), 2);
  EXPECT_EQ(shown(35), 34);
  // A hidden material hides its faces' nodes.
  setmatint(2, Matint::display, 0);
  mrgproject();
  EXPECT_EQ(shown(35), 26);
}

TEST(Entry, MovedNodesTakeTheirNewPlaces) {
  Meshfixture m;
  m.points({{0, 0, 0}, {1, 0, 0}});
  waensure(wa::mergemoved, movedwords);
  wasetint(wa::mergemoved, movedpos(1, Moved::row), 2);
  wasetreal(wa::mergemoved, movedpos(1, Moved::newx), 7.0);
  wasetreal(wa::mergemoved, movedpos(1, Moved::newy), 8.0);
  wasetreal(wa::mergemoved, movedpos(1, Moved::newz), 9.0);
  Meshfixture::load();
  EXPECT_EQ(Meshfixture::coord(2, 0), 7.0);
  EXPECT_EQ(Meshfixture::coord(2, 2), 9.0);
  EXPECT_EQ(Meshfixture::coord(1, 0), 0.0);
}

TEST(Entry, DensitiesFromTotalMasses) {
  Meshfixture m;
  m.block(2, 1, 1, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  parmset(parm::outcode, Outcode::lsdyna_keyword);
  waensure(wa::matparams, matparamwords * 3);
  setmaxmatno(3);
  // Materials 1 and 3 of the LS-DYNA command (a number no command defined
  // takes no density): 1 gets 6.0 over its volume 2; 3 has no elements.
  setmatcode(1, Outcode::lsdyna_fixed);
  setmatcode(3, Outcode::lsdyna_fixed);
  const double req[8] = {1.0, 6.0, 0.0, 0.0, 3.0, 5.0, 0.0, 0.0};
  waensure(wa::mattotmass, 8);
  for (int w = 0; w < 8; ++w) wasetreal(wa::mattotmass, w + 1, req[w]);
  int st = 0;
  const auto out = hxtest::capturefd(1, [] { massbymat(1); }, st);
  EXPECT_DOUBLE_EQ(matreal(1, Matreal::density), 3.0);
  EXPECT_EQ(matreal(3, Matreal::density), 0.0);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], " material #   1 total mass =  6.00000E+00");
  EXPECT_EQ(out[1], "  total volume =  2.00000E+00 assigned density =  3.00000E+00");
  EXPECT_EQ(out[3], " Total volume is too small to assign density");
  // Nothing is pending any more: mode 2 does nothing.
  EXPECT_TRUE(hxtest::capturefd(1, [] { massbymat(2); }, st).empty());
  // A code that keeps no density leaves the requests alone.
  parmset(parm::outcode, Outcode::fluent);
  wasetreal(wa::mattotmass, 4, 1.0);
  EXPECT_TRUE(hxtest::capturefd(1, [] { massbymat(2); }, st).empty());
  EXPECT_EQ(wareal(wa::mattotmass, 4), 1.0);
}

TEST(Entry, TransformedPartAfterAMergeThatMovedNodes) {
  hxtest::Session s;
  Meshfixture m;
  m.points({{0, 0, 0}});
  m.points({{0.01, 0, 0}});
  Meshfixture::load();
  pairtolset(2, 1, 0.1);
  int st = 0;
  (void)hxtest::capturefd(1, [] { tolapply("t       ", 0.0, false); }, st);
  ASSERT_EQ(tolstate.moved.size(), 1u);
  EXPECT_DOUBLE_EQ(Meshfixture::coord(1, 0), 0.01);
  // Part 1 moved by 2 in x: from where the part put its node, not from the
  // merged place; the merge is undone.
  s.run("1 mx 2 ;\n", [] { const char w[8] = {'t', 'r', 'p', 'r', 't', ' ', ' ', ' '};
    ASSERT_TRUE(tolwords(Wordview(w))); });
  EXPECT_TRUE(tolstate.moved.empty());
  EXPECT_DOUBLE_EQ(Meshfixture::coord(1, 0), 2.0);
  EXPECT_DOUBLE_EQ(Meshfixture::coord(2, 0), 0.01);
  EXPECT_EQ(parmget(parm::lastnode), 2);
  EXPECT_DOUBLE_EQ(partreal(1, Partreal::minx), 2.0);
}

}  // namespace
