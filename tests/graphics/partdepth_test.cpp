// The depth range of the part's hidden-line picture: the mapping of a
// range onto the raster by a table of cases (empty, flat, padded, a cut far
// behind and one in front of the base), and the range of an open part's
// mesh over its projected nodes.
#include <gtest/gtest.h>

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/redraw.h"
#include "graphics/view/partdepth.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/partwire.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "partphase/commands/idxedit.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

TEST(Partdepth, RangesMapOntoTheRaster) {
  struct Case {
    double lo, hi, cut;
    double base, scale;
    hxint rastercut;
  } cases[] = {
      {3.16e18, -3.16e18, 1.5, -8.1905, 2000.0, static_cast<hxint>((1.5 + 8.1905) * 2000.0)},  // nothing found
      {0.25, 0.25, 1.5, 0.25 - 8.1905, 2000.0, static_cast<hxint>((1.5 - 0.25 + 8.1905) * 2000.0)},  // flat
      {0.0, 1.0, 0.5, -0.005, 32762.0 / 1.01, static_cast<hxint>(0.505 * 32762.0 / 1.01)},
      {0.0, 1.0, 100.0, -0.005, 32762.0 / 1.01, 32762},  // a cut far behind
      {0.0, 1.0, -1.0, -0.005, 32762.0 / 1.01, static_cast<hxint>(-0.995 * 32762.0 / 1.01)},
  };
  for (const Case& c : cases) {
    Zrange r;
    r.lo = c.lo;
    r.hi = c.hi;
    const Partraster p = partrasterof(r, c.cut);
    EXPECT_NEAR(p.depthbase, c.base, 1e-12) << c.lo << " " << c.hi;
    EXPECT_NEAR(p.depthscale, c.scale, 1e-6) << c.lo << " " << c.hi;
    EXPECT_EQ(p.rastercut, c.rastercut) << c.lo << " " << c.hi << " " << c.cut;
  }
}

TEST(Partdepth, TheMeshOfTheOpenPartSetsTheRange) {
  hxtest::Session s;
  // One cell of 3 x 3 x 3 full nodes, projected with depth 0.1 k.
  hxtest::setpartlists({1, 3}, {1, 3}, {1, 3});
  hxtest::emptystore();
  waensure(wa::delflags, bflayout());
  for (hxint w = 1; w <= walen(wa::delflags); ++w) wasetint(wa::delflags, w, 0);
  hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 2});
  bfbuild(0);
  regionedgemaps();
  const hxint np = partnprime();
  for (const hxint a : {wa::xcoord, wa::ycoord, wa::zcoord}) waensure(a, 2 * np);
  for (hxint c = 1; c <= 3; ++c)
    for (hxint b = 1; b <= 3; ++b)
      for (hxint a = 1; a <= 3; ++a) {
        const hxint q = a + 3 * ((b - 1) + 3 * (c - 1));
        wasetreal(wa::xcoord, np + q, 0.2 * static_cast<double>(a));
        wasetreal(wa::ycoord, np + q, 0.2 * static_cast<double>(b));
        wasetreal(wa::zcoord, np + q, 0.1 * static_cast<double>(c));
      }
  const hxint cut = partdepthrange();
  EXPECT_NEAR(partraster.depthbase, 0.1 - 0.001, 1e-12);
  EXPECT_NEAR(partraster.depthscale, 32762.0 / 0.202, 1e-6);
  EXPECT_EQ(cut, 32762);  // the cut of 1.5 lies behind the part
}

}  // namespace
