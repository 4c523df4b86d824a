// Scroll bars without a server: the thumb's length and the steps per pixel
// by a table of ranges, values and offsets, configuration, arrow presses
// with their repeat until the release or the end of the range, paging, and
// a drag of the thumb reported only when the value changes.
#include <gtest/gtest.h>

#include "gui/widgets/witems.h"
#include "gui/widgets/wscroll.h"
#include "gui/widgets/wtrack.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xevents.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Wscroll : ::testing::Test {
  hxtest::Session s;
  hxint sb = 0;
  void SetUp() override {
    witemsreset();
    wscrollreset();
    wtrackreset();
    wnew(wkind::box);
    sb = wnew(wkind::scrollbar);
    wsetpos(sb, 10, 20);
    // Thickness 15, length 134: a trough of 100 pixels.
    wsbconfig(sb, 15, 134, 0, 0.0, -1, 1, 10);
  }
  void TearDown() override {
    witemsreset();
    wscrollreset();
  }
};

TEST_F(Wscroll, ThumbAndValueByTheRange) {
  struct Case {
    hxint range, thumb;
    double scale;
  };
  for (const Case& c : {Case{0, 106, 1.0}, Case{99, 7, 1.0}, Case{100, 6, 1.0}, Case{200, 6, 2.0}}) {
    wsbconfig(sb, -1, -1, c.range, -1.0, 0, -1, -1);
    const Wsbgeom g = wsbgeom(sb);
    EXPECT_EQ(g.trough, 100);
    EXPECT_EQ(g.thumb, c.thumb) << c.range;
    EXPECT_EQ(g.scale, c.scale) << c.range;
  }
  // A bar shorter than its two arrows keeps a trough of one pixel: the
  // whole range in it, no step divided by nothing.
  wsbconfig(sb, -1, 20, 50, -1.0, 0, -1, -1);
  EXPECT_EQ(wsbgeom(sb).trough, 1);
  EXPECT_EQ(wsbgeom(sb).scale, 50.0);
  wsbsetvalue(sb, 30);
  EXPECT_EQ(wsbvalue(sb), 30);
  wsbsetpos(sb, 10.0);
  EXPECT_EQ(wsbpos(sb), 1.0);
  EXPECT_EQ(wsbvalue(sb), 50);
  wsbconfig(sb, -1, 134, 200, -1.0, 0, -1, -1);
  // Range 200: 2 steps a pixel; values round halves away from zero.
  wsbsetvalue(sb, 51);
  EXPECT_EQ(wsbpos(sb), 25.5);
  EXPECT_EQ(wsbvalue(sb), 51);
  wsbsetvalue(sb, 500);
  EXPECT_EQ(wsbvalue(sb), 200);
  wsbsetpos(sb, -3.0);
  EXPECT_EQ(wsbvalue(sb), 0);
  wsbsetpos(sb, 1000.0);
  EXPECT_EQ(wsbpos(sb), 100.0);
  // Range 0: no value, nothing moves.
  wsbconfig(sb, -1, -1, 0, -1.0, 0, -1, -1);
  EXPECT_EQ(wsbpos(sb), 0.0);
  wsbsetvalue(sb, 5);
  wsbsetpos(sb, 5.0);
  EXPECT_EQ(wsbvalue(sb), 0);
  EXPECT_EQ(wsbevent(sb, evcode::left, 1, 17, 25, 0, 0), 0);  // the lower arrow: nothing to step
  // -1 everywhere keeps everything.
  wsbconfig(sb, 40, 400, 7, 3.0, 2, 5, 6);
  wsbconfig(sb, -1, -1, -1, -1.0, -1, -1, -1);
  EXPECT_EQ(wword(sb, wsbword::thickness), 40);
  EXPECT_EQ(wword(sb, wsbword::range), 7);
  EXPECT_EQ(wsbvalue(sb), 2);
  EXPECT_EQ(wword(sb, wsbword::page), 6);
}

TEST_F(Wscroll, ArrowsRepeatUntilTheRelease) {
  wsbconfig(sb, -1, -1, 3, -1.0, 0, 1, 10);
  // The lower arrow (y below 20 + 15 - 2): one step at the press.
  EXPECT_EQ(wsbevent(sb, evcode::left, 1, 17, 25, 0, 0), 1);
  EXPECT_FALSE(wsbidle());
  EXPECT_EQ(wsbcontinue(sb), 1);  // held: one more after the wait
  EXPECT_EQ(wsbcontinue(sb), 1);
  EXPECT_EQ(wsbvalue(sb), 3);
  EXPECT_EQ(wsbcontinue(sb), 0);  // the end of the range ends the gesture
  EXPECT_TRUE(wsbidle());
  // The upper arrow, released after the first repeat.
  EXPECT_EQ(wsbevent(sb, evcode::left, 1, 17, 150, 0, 0), -1);
  EXPECT_EQ(wsbcontinue(sb), -1);
  xqueueevent(evcode::left, 0, 17, 150);
  EXPECT_EQ(wsbcontinue(sb), 0);
  EXPECT_TRUE(wsbidle());
  EXPECT_EQ(wsbvalue(sb), 1);
  // At the end of the range a press on its arrow reports nothing and takes
  // the release.
  wsbsetvalue(sb, 3);
  xqueueevent(evcode::left, 0, 17, 25);
  EXPECT_EQ(wsbevent(sb, evcode::left, 1, 17, 25, 0, 0), 0);
  EXPECT_TRUE(wsbidle());
  EXPECT_EQ(xpeekevent(), 0);
  // A press outside the bar is not the bar's.
  EXPECT_EQ(wsbevent(sb, evcode::left, 1, 100, 25, 0, 0), 0);
  // A press on the bar's edge, outside its inner box, takes the release.
  xqueueevent(evcode::left, 0, 10, 25);
  EXPECT_EQ(wsbevent(sb, evcode::left, 1, 10, 25, 0, 0), 0);
  EXPECT_EQ(xpeekevent(), 0);
}

TEST_F(Wscroll, PagingAndDragging) {
  wsbconfig(sb, -1, -1, 200, -1.0, 50, 1, 10);  // offset 25: the thumb from 139 - 25 = 114 down to 109
  // A click in the trough below the thumb pages down.
  xqueueevent(evcode::left, 0, 17, 60);
  EXPECT_EQ(wsbevent(sb, evcode::left, 1, 17, 60, 0, 0), 10);
  EXPECT_EQ(wsbcontinue(sb), 0);
  EXPECT_EQ(wsbvalue(sb), 60);
  // The thumb's upper edge is now at 20 + 134 - 15 - 30 = 109; each pixel
  // the pointer moves down is 2 steps.
  wtrackreset();
  xqueueevent(evcode::motiony, 0, 17, 105);
  EXPECT_EQ(wsbevent(sb, evcode::left, 1, 17, 106, 0, 0), 2);
  EXPECT_EQ(wsbvalue(sb), 62);
  xqueueevent(evcode::motiony, 0, 17, 102);
  EXPECT_EQ(wsbcontinue(sb), 6);
  xqueueevent(evcode::left, 0, 17, 102);
  EXPECT_EQ(wsbcontinue(sb), 0);
  EXPECT_TRUE(wsbidle());
  EXPECT_EQ(wsbvalue(sb), 68);
  // The middle button puts the thumb's centre under the pointer.
  xqueueevent(evcode::middle, 0, 17, 80);
  const hxint d = wsbevent(sb, evcode::middle, 1, 17, 80, 0, 0);
  EXPECT_EQ(wsbvalue(sb), 68 + d);
  EXPECT_EQ(wsbpos(sb), 20.0 + 134 - 15 - 2 - 80);
}

}  // namespace
