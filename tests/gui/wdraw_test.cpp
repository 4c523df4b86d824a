// Widget state changes without a server (the drawing goes nowhere): new
// button labels centred or cut, numbers as texts (-1 kept unless asked for
// a blank), exclusive groups, disabled check boxes, hidden boxes losing
// their fields' focus, supplied texts, the text colour of a styled box.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gui/widgets/wdraw.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Wdraw : ::testing::Test {
  hxtest::Session s;
  hxint box = 0;
  void SetUp() override {
    witemsreset();
    box = wnew(wkind::box);
  }
  void TearDown() override { witemsreset(); }
};

std::string label(hxint b) { return std::string(wpooltext(wword(b, 1), wword(b, 6))); }

TEST_F(Wdraw, TextsAndNumbers) {
  const hxint b = wnew(wkind::button);
  wsetlabel(b, "Button", 0);
  wputtext(box, b, "OK");
  EXPECT_EQ(label(b), "  OK  ");
  wputtext(box, b, "Accepted");
  EXPECT_EQ(label(b), "Accept");
  const hxint t = wnew(wkind::text);
  wsetcaption(t, "12345", 1);
  wputtext(box, t, "ab");
  EXPECT_EQ(wpooltext(wword(t, 1), 5), "ab   ");
  const hxint f = wnew(wkind::field);
  wsetfield(f, "", 0, 10, "", 28);
  struct Case {
    hxint i;
    double r;
    hxint mode;
    const char* shown;
  };
  for (const Case& c : {Case{-42, 0, wnum::integer, "-42"}, Case{-1, 0, wnum::integer, "-1"},
                        Case{-1, 0, wnum::unsetblank, " "}, Case{7, 0, wnum::unsetblank, "7"},
                        Case{0, 1.5, wnum::real, "1.5"}, Case{0, -2.5e-20, wnum::real, "-2.5E-20"},
                        Case{0, 1.0 / 3.0, wnum::real, "0.333333333333333"}}) {
    wputnum(box, f, c.i, c.r, c.mode);
    EXPECT_EQ(wfieldchars(f), c.shown);
  }
  // A supplier's text; none gives an empty field.
  auto supply = [](void* ctx, char* area, hxint& len, hxint code) {
    if (ctx == nullptr) return false;
    std::memcpy(area, "42", 2);
    len = 2;
    return code == 1;
  };
  int any = 0;
  wfilltext(box, f, supply, &any, 0);
  EXPECT_EQ(wfieldchars(f), "42");
  wfilltext(box, f, supply, nullptr, 0);
  EXPECT_EQ(wfieldchars(f), "");
}

TEST_F(Wdraw, StatesAndGroups) {
  const hxint a = wnew(wkind::button), b = wnew(wkind::button), c = wnew(wkind::checkbox);
  wlinkgroup(a, b);
  wseton(box, a, true);
  wseton(box, a, true);  // already on: nothing
  EXPECT_EQ(wison(a), -1);
  wseton(box, b, true);  // its group's other member goes off
  EXPECT_EQ(wison(b), -1);
  EXPECT_EQ(wison(a), 0);
  wdisable(box, b, true);
  EXPECT_EQ(wison(b), 0);
  wseton(box, b, true);  // a disabled button stays off
  EXPECT_EQ(wison(b), 0);
  wseton(box, c, true);
  wdisable(box, c, true);
  EXPECT_EQ(wison(c), 0);
  wseton(box, c, true);  // a disabled check box still changes
  EXPECT_EQ(wison(c), -1);
  wdisable(box, c, false);
  EXPECT_EQ(wisdisabled(c), 0);
  EXPECT_EQ(wison(c), 0);  // enabling clears the on bit too
  // Hiding a box takes the focus and selection of its fields.
  const hxint f = wnew(wkind::field);
  wsetfield(f, "", 0, 10, "abc", 10);
  wfocus(f, true);
  EXPECT_EQ(wword(f, wfword::active), 1);
  wsetword(f, wfword::selstart, 1);
  wsetword(f, wfword::selend, 2);
  wshow(box, box, false, true);
  EXPECT_EQ(wisshown(box), 0);
  EXPECT_EQ(wword(f, wfword::active), 0);
  EXPECT_EQ(wword(f, wfword::selstart), 0);
  wshow(box, box, true, true);
  EXPECT_EQ(wisshown(box), -1);
  wshow(box, f, false, false);
  EXPECT_EQ(wisshown(f), 0);
  wfocus(f, true);  // a hidden field takes no focus
  EXPECT_EQ(wword(f, wfword::active), 0);
}

TEST_F(Wdraw, TheTextColourOfABox) {
  // Frame and fill with the default fill slot: 4 with the alternate bit,
  // 3 without; otherwise the box's own text slot.
  wsetstyle(box, 6, -1, true, false, true, true);
  EXPECT_EQ(wboxtextslot(box), 4);
  wsetstyle(box, 6, -1, true, false, true, false);
  EXPECT_EQ(wboxtextslot(box), 3);
  wsetstyle(box, 6, -1, true, false, false, false);
  EXPECT_EQ(wboxtextslot(box), 6);
}

}  // namespace
