// The report of the hole commands against the hole pieces: a piece in a
// hole group silences its command whatever the projections say, one left
// without a group reports the region as the cause.
#include "partphase/holes/holereport.h"
#include "partphase/holes/holemark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "tests/support/capture.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// A hole on the face k = 2 of the reduced region (1, 1, 2)-(3, 3, 2): its
// command number.
hxint hole(double radius) {
  for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
  const hxint box[6] = {1, 1, 2, 3, 3, 2};
  pbsetregion(box);
  pbset(Holew::axis + 2, 1.0);
  pbset(Holew::radius, radius);
  pbset(Holew::inner, -1.0);
  precregion(Regform::box);
  precadd(Plist::holes, Holew::words);
  return partrecords.cmdcount;
}

TEST(Holereport, TheHoleTableDecides) {
  ASSERT_TRUE(wainit(100000));
  hxtest::setpartlists({1, 2, 3}, {1, 2, 3}, {1, 2});
  hxtest::emptystore();
  const hxint made = hole(0.25), failed = hole(0.5), unlisted = hole(0.75);
  (void)unlisted;
  partphase::holestate = Holestate{};
  Holepiece p;
  p.seq = made;
  p.group = 1;
  partphase::holestate.pieces.push_back(p);
  p.seq = failed;
  p.group = 0;
  partphase::holestate.pieces.push_back(p);
  int status = 0;
  setguiflag(0);  // messages to the terminal output only
  const std::vector<std::string> out = hxtest::capturestdout(
      [] {
        holereport();
        (void)unitflush(termout);
      },
      status);
  setguiflag(1);
  ASSERT_EQ(out.size(), 10u);
  EXPECT_EQ(out[0], " warning - cylindrical hole in region     1    1    2    3    3    2");
  EXPECT_EQ(out[3], "  with inner and outer radii of -1.000000E+00 and  5.000000E-01");
  EXPECT_EQ(out[4], "  failed because region does not contain required space for the hole.");
  // No entry and no projection: the face is the cause.
  EXPECT_EQ(out[8], "  with inner and outer radii of -1.000000E+00 and  7.500000E-01");
  EXPECT_EQ(out[9], "  failed because the specified face of the mesh is not projected");
}

}  // namespace
