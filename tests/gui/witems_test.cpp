// The widget item table without a server: handles and words of every kind
// (the scroll bar's reserved words), the box chains, a child refused
// without a box, text fields (visible start, cursor, the pool kept for the
// longest text, a text cut at its maximum), exclusive and link groups, the
// selection of a group, positions moving a box's items, sizes, styles and
// the state-word helpers.
#include <gtest/gtest.h>

#include <cstring>

#include "gui/widgets/witems.h"

namespace {

using namespace hx;

struct Witems : ::testing::Test {
  void SetUp() override { witemsreset(); }
  void TearDown() override { witemsreset(); }
};

TEST_F(Witems, HandlesFollowTheKindWords) {
  EXPECT_EQ(wnew(wkind::button), 0);  // no box yet
  const hxint box = wnew(wkind::box);
  EXPECT_EQ(box, 2);
  EXPECT_EQ(wkindof(box), wkind::box);
  const hxint sb = wnew(wkind::scrollbar);
  EXPECT_EQ(sb, 28);
  EXPECT_EQ(wkindof(sb), wkind::scrollbar);
  EXPECT_EQ(wword(sb, 1), sb);
  EXPECT_EQ(wword(box, 1), sb);  // the box's first child
  const hxint b1 = wnew(wkind::button);
  EXPECT_EQ(b1, 42);  // the next free word was 41
  const hxint b2 = wnew(wkind::button);
  EXPECT_EQ(wword(sb, 0), b1);
  EXPECT_EQ(wword(b1, 0), b2);
  EXPECT_EQ(wnew(-1), 0);  // no box before this one: it stays current
  const hxint b3 = wnew(wkind::button);
  EXPECT_EQ(wword(b2, 0), b3);
  // A second box, then back to the first.
  const hxint inner = wnew(wkind::box);
  const hxint t = wnew(wkind::text);
  EXPECT_EQ(wword(inner, 1), t);
  wnew(-1);
  const hxint b4 = wnew(wkind::button);
  EXPECT_EQ(wword(b3, 0), b4);
  EXPECT_EQ(wnew(0), 0);
  EXPECT_EQ(wnew(9), 0);
}

TEST_F(Witems, FieldsKeepTheirRoom) {
  wnew(wkind::box);
  const hxint f = wnew(wkind::field);
  wsetfield(f, "Lab", 2, -12, "abc", 20);
  EXPECT_EQ(wword(f, 5), 12);
  EXPECT_EQ(wword(f, 10), 1);
  EXPECT_EQ(wword(f, 12), 4);
  EXPECT_EQ(wword(f, 2) & wstate::toggle, 0);
  const hxint g = wnew(wkind::field);
  wsetfield(g, "", 0, 5, "abcdefghi", 9);
  EXPECT_EQ(wword(g, 1), wword(f, 1) + 3 + 21);  // label + room + 1
  EXPECT_EQ(wword(g, 10), 6);  // the cursor after the text stays in the box
  EXPECT_NE(wword(g, 2) & wstate::toggle, 0);
  char buf[10];
  std::memset(buf, 'z', sizeof buf);
  EXPECT_EQ(wfieldtext(f, buf, 10), 3);
  EXPECT_EQ(std::string(buf, 3), "abc");
  EXPECT_EQ(buf[3], '\0');
  EXPECT_EQ(wfieldtext(g, buf, 4), 4);
  EXPECT_EQ(std::string(buf, 4), "abcd");
  // A text longer than the maximum is cut.
  const hxint h = wnew(wkind::field);
  wsetfield(h, "", 0, 4, "123456", 3);
  EXPECT_EQ(wword(h, 9), 3);
  EXPECT_EQ(wfieldtext(h, buf, 10), 3);
  EXPECT_EQ(std::string(buf, 3), "123");
  EXPECT_EQ(wfieldtext(2, buf, 10), -1);  // the box is no field
}

TEST_F(Witems, GroupsAndSelections) {
  const hxint box = wnew(wkind::box);
  const hxint a = wnew(wkind::button), b = wnew(wkind::button), c = wnew(wkind::button);
  const hxint lone = wnew(wkind::button), plain = wnew(wkind::button);
  wlinkgroup(a, b);
  EXPECT_EQ(wword(a, 5), 1);
  EXPECT_EQ(wword(b, 5), 1);
  wlinkgroup(c, a);  // c joins a's group
  EXPECT_EQ(wword(c, 5), 1);
  wlinkgroup(lone, lone);
  EXPECT_EQ(wword(lone, 5), -1);
  EXPECT_NE(wword(lone, 2) & wstate::toggle, 0);
  EXPECT_EQ(wgetsel(box, a), 0);
  wpreselect(c);
  EXPECT_EQ(wgetsel(box, a), c);
  EXPECT_EQ(wgetsel(box, c), c);
  EXPECT_EQ(wgetsel(box, lone), 0);
  wpreselect(lone);
  EXPECT_EQ(wgetsel(box, lone), lone);
  EXPECT_EQ(wgetsel(box, plain), -1);
  EXPECT_EQ(wison(c), -1);
  EXPECT_EQ(wison(a), 0);
  // Link groups of fields; a button is no field.
  const hxint f = wnew(wkind::field), g = wnew(wkind::field);
  wlinkfields(f, g);
  EXPECT_EQ(wword(f, 18), 1);
  EXPECT_EQ(wword(g, 18), 1);
  const hxint h0 = wnew(wkind::field);
  wlinkfields(h0, a);
  EXPECT_EQ(wword(h0, 18), 0);
  // The active field of a chain of boxes.
  const hxint box2 = wnew(wkind::box);
  const hxint h = wnew(wkind::field);
  wattach(box, box2);
  EXPECT_EQ(wword(box, 0), box2);
  EXPECT_EQ(wword(box2, 10), box);
  hxint in = -1;
  EXPECT_EQ(wactive(box, in), 0);
  wpreselect(h);
  EXPECT_EQ(wactive(box, in), h);
  EXPECT_EQ(in, box2);
  EXPECT_EQ(wactive(f, in), 0);  // a field of no table
  wunlink(box2);
  EXPECT_EQ(wword(box, 0), 0);
  EXPECT_EQ(wactive(box, in), 0);
}

TEST_F(Witems, PositionsSizesAndStyles) {
  const hxint box = wnew(wkind::box);
  const hxint b = wnew(wkind::button), f = wnew(wkind::field), s = wnew(wkind::separator);
  const hxint cb = wnew(wkind::checkbox), sb = wnew(wkind::scrollbar);
  wsetsep(s, 2, 7);
  wsetpos(b, 5, 6);
  wsetpos(f, 10, 20);
  wsetpos(sb, 1, 1);
  wsetpos(box, 10, -5);
  hxint x = 0, y = 0;
  wgetxy(box, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, -5);
  wgetxy(b, x, y);
  EXPECT_EQ(x, 15);
  EXPECT_EQ(y, 1);
  wgetxy(f, x, y);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 15);
  wgetxy(sb, x, y);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, -4);
  EXPECT_EQ(wword(s, 2), 7);  // the separator keeps its offset
  wsetsize(box, 300, 200);
  hxint w = 0, h = 0;
  wgetsize(box, w, h);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 200);
  const hxint cw = wnew(-4), fh = wnew(-3);
  wsetcaption(cb, "Check", 1);
  wgetsize(cb, w, h);
  EXPECT_EQ(w, 5 * cw + 28);
  EXPECT_EQ(h, std::max<hxint>(20, fh));
  wfieldmargins(5, 4);
  wfieldmargins(1, 0);  // kept from the first call
  wsetfield(f, "Ab", 0, 8, "", 10);
  EXPECT_EQ(wfieldwidth(f), 3 * 5 + cw * (2 + 8) + 4);
  EXPECT_EQ(wfieldheight(f), fh + 2 * 4 + 4);
  wgbtnmargins(3, 2);
  wsetlabel(b, "OK", 2);
  wgetsize(b, w, h);
  EXPECT_EQ(w, 4 * cw + 2 * 3 + 4);
  EXPECT_EQ(h, fh + 2 * 2 + 4);
  wsetstyle(box, 1, 5, true, false, true, false);
  EXPECT_EQ(wword(box, 8), 1 | 4 | (5 << 16));
  EXPECT_EQ(wword(box, 9), 1);
  wsetstyle(box, 1, -1, false, true, false, true);
  EXPECT_EQ(wword(box, 8) & 0xff, 2 | 8);
  EXPECT_EQ(wword(box, 8) & 0xff0000, 0xff0000);
}

TEST(Witemsmargins, TheButtonMarginsFollowTheScreenWidth) {
  struct Case {
    hxint screenw, mx, my;
  } cases[] = {{320, 1, 0}, {640, 1, 0}, {641, 1, 1}, {900, 1, 1}, {901, 5, 2},
               {1024, 5, 2}, {1025, 5, 4}, {2560, 5, 4}};
  for (const Case& c : cases) {
    witemsreset();
    wgscreenmargins(c.screenw);
    EXPECT_EQ(wmetrics().bh, c.mx) << c.screenw;
    EXPECT_EQ(wmetrics().bv, c.my) << c.screenw;
  }
  witemsreset();
}

TEST(Wstate, HelpersSetAndTestTheirBits) {
  std::int64_t s = 0;
  wgseton(s, true);
  EXPECT_EQ(wgison(s), -1);
  EXPECT_TRUE(wgsetdisabled(s, true));
  EXPECT_EQ(wgdisabled(s), -1);
  wgsethidden(s, true);
  EXPECT_EQ(wgshown(s), 0);
  wgsetplain(s, false);
  EXPECT_EQ(s & wstate::toggle, wstate::toggle);
  wgsetplain(s, true);
  wgseton(s, false);
  wgsetdisabled(s, false);
  wgsethidden(s, false);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(wgshown(s), -1);
}

}  // namespace
