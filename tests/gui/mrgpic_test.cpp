// The merged-mesh picture projected again in the view that is current: by
// the merge picture's kind, by the interface's phase, and only once a
// merged mesh is held.
#include <gtest/gtest.h>

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picwin.h"
#include "graphics/display/redraw.h"
#include "graphics/view/viewstate.h"
#include "gui/pictures/mrgpic.h"
#include "merge/mesh/gather.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

std::vector<double> projected(hxint n) {
  std::vector<double> p;
  for (hxint i = 1; i <= 3 * n; ++i) p.push_back(wareal(wa::work8, i));
  return p;
}

// Turns the view a quarter about z, as another window's saved view would.
void turnview() {
  Viewstate& v = graphics::viewstate;
  const double r[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) v.rot[i] = r[i];
  viewrefresh(v);
}

TEST(Mrgpic, TheMergedNodesAreProjectedAgainInTheCurrentView) {
  Meshfixture m;
  m.block(2, 2, 2, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  const hxint n = 27;
  const std::vector<double> before = projected(n);
  turnview();
  mrgproject();
  const std::vector<double> turned = projected(n);
  ASSERT_NE(before, turned);
  graphics::viewstate = Viewstate{};
  Meshfixture::load();
  ASSERT_EQ(projected(n), before);
  turnview();

  struct Case {
    hxint state, phase;
    void (*call)();
    bool again;
  };
  const Case cases[] = {
      {1, 4, mrgpicsetup, true},  {4, 4, mrgpicsetup, true}, {5, 2, mrgpicsetup, true},
      {6, 4, mrgpicsetup, false}, {0, 4, mrgpicsetup, false},
      {1, 4, mrgpicredo, true},   {5, 4, mrgpicredo, true},  {1, 2, mrgpicredo, false},
      {1, 3, mrgpicredo, false},  {6, 4, mrgpicredo, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " phase " << c.phase
                                    << (c.call == mrgpicredo ? " redo" : " setup"));
    const Viewstate turnedview = viewstate;
    graphics::viewstate = Viewstate{};
    Meshfixture::load();
    graphics::viewstate = turnedview;
    redrawmergedrawn(c.state);
    setpicwinphase(c.phase);
    c.call();
    EXPECT_EQ(projected(n), c.again ? turned : before);
  }
  redrawmergedrawn(0);
  setpicwinphase(2);
}

TEST(Mrgpic, NothingIsProjectedWithoutAMergedMesh) {
  // The part is built and counted but the merge has not gathered it.
  Meshfixture m;
  m.block(2, 2, 2, {0, 0, 0}, 1.0, 1);
  redrawmergedrawn(1);
  setpicwinphase(4);
  mrgpicsetup();
  mrgpicredo();
  EXPECT_EQ(walen(wa::work8), 0);
  redrawmergedrawn(0);
  setpicwinphase(2);
}

}  // namespace
