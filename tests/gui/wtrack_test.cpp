// The widgets' waits over queued events without a server (a drag that
// passes its threshold, a run of motions taken as its last, the stop
// event, redraw requests kept), and the numbers and checks of text fields
// by a table of texts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "gui/widgets/witems.h"
#include "gui/widgets/wtrack.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xevents.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

TEST(Wtrack, DragsFollowTheirMotions) {
  hxtest::Session s;
  wtrackreset();
  // Within the threshold of 3, then past it, then two motions of which the
  // last counts, then the release.
  xqueueevent(evcode::motiony, 0, 10, 12);
  xqueueevent(evcode::motiony, 0, 10, 20);
  xqueueevent(evcode::redraw, 1, 0, 0);
  xqueueevent(evcode::motiony, 0, 10, 30);
  xqueueevent(evcode::motiony, 0, 10, 90);
  xqueueevent(evcode::left, 0, 10, 90);
  hxint dx = 0, dy = 0;
  EXPECT_EQ(wwaitclick(evcode::left, 10, 10, 3, false, true, dx, dy, 0, 0, 50, 50), 1);
  EXPECT_EQ(dy, 10);
  EXPECT_EQ(wdragflag(-1), 1);
  // The motion to 30 is followed by another: the one to 90 stands for both,
  // measured from the first start point, outside the rectangle.
  EXPECT_EQ(wwaitclick(evcode::left, 0, 0, 3, false, true, dx, dy, 0, 0, 50, 50), 0);
  EXPECT_EQ(dy, 80);
  EXPECT_EQ(wwaitclick(evcode::left, 0, 0, 3, false, true, dx, dy, 0, 0, 50, 50), -1);
  EXPECT_EQ(wdragflag(-1), 0);
  // Nothing left to come: the wait ends.
  EXPECT_EQ(wwaitclick(evcode::left, 0, 0, 3, false, true, dx, dy, 0, 0, 50, 50), -1);
}

TEST(Wtrack, PollingFindsItsCode) {
  hxtest::Session s;
  wtrackreset();
  wdragflag(1);
  xqueueevent(evcode::key, 65, 0, 0);
  xqueueevent(evcode::left, 1, 4, 5);
  hxint d = 0, x = 0, y = 0, found = -1;
  wpollevent(evcode::left, d, x, y, found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(wdragflag(-1), 0);  // a press ends the drag
  wpollevent(evcode::left, d, x, y, found);
  EXPECT_EQ(found, 0);
}

TEST(Wtrack, FieldTextsAsNumbers) {
  hxtest::Session s;
  witemsreset();
  wnew(wkind::box);
  const hxint f = wnew(wkind::field);
  struct Case {
    const char* text;
    hxint mode, status;
    hxint i;
    double r;
  } cases[] = {
      {"42", 0, 0, 42, 0.0},      {"  -7, 3", 0, 0, -7, 0.0}, {"abc", 0, 2, 0, 0.0},
      {"", 0, 1, 0, 0.0},         {"    ", 0, 1, 0, 0.0},     {"1.5d2", 1, 0, 0, 150.0},
      {"2.5", 0, 2, 0, 0.0},      {"+3e-1", 1, 0, 0, 0.3},
      {"123456789012345678901234567890", 0, 1, 0, 0.0},  // longer than 28
  };
  for (const Case& c : cases) {
    wsetfield(f, "", 0, 10, c.text, 40);
    hxint i = 0, status = -1;
    double r = 0.0;
    wgetfield(f, i, r, c.mode, status);
    EXPECT_EQ(status, c.status) << c.text;
    if (c.status == 0 && c.mode == 0) {
      EXPECT_EQ(i, c.i) << c.text;
    }
    if (c.status == 0 && c.mode == 1) {
      EXPECT_DOUBLE_EQ(r, c.r) << c.text;
    }
  }
  hxint status = -1, i = 0;
  double r = 0.0;
  wgetfield(1, i, r, 0, status);  // no field
  EXPECT_EQ(status, 1);
  wsetfield(f, "", 0, 10, "yes", 10);
  auto accept = [](void* ctx, std::string_view t, hxint code) {
    *static_cast<hxint*>(ctx) = code;
    return t == "yes";
  };
  hxint seen = 0;
  wcheckfield(f, accept, &seen, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(seen, 4);
  wsetfield(f, "", 0, 10, "no", 10);
  wcheckfield(f, accept, &seen, status);
  EXPECT_EQ(status, 1);
}

}  // namespace
