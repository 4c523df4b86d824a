// The event queue and the input translation without a server: buttons with
// their modifiers, the input changes and their folding, the pointer split
// into x and y, the key map, the acceptance rules and the ring.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <vector>

#include "gui/x11/evqueue.h"

namespace {

using namespace hx;

std::int64_t mask = 0;
std::int64_t interest(hxint) { return mask; }

Evqueue fresh(std::int64_t m) {
  mask = m;
  Evqueue q;
  q.interest = interest;
  q.pointerwin = 2;
  q.lastchange = 2;
  return q;
}

std::vector<Evqentry> drain(Evqueue& q) {
  std::vector<Evqentry> out;
  while (evpeek(q) != nullptr) out.push_back(evtake(q));
  return out;
}

TEST(Evqueue, ButtonsKeepTheirModifierUntilReleased) {
  Evqueue q = fresh(1 | 2 | 4);
  evbutton(q, 2, true, 1, true, false, 10, 20, 5);
  evbutton(q, 2, false, 1, false, false, 10, 20, 6);  // Control let go first
  evbutton(q, 2, true, 1, false, true, 10, 20, 7);    // Shift, then plain again
  evbutton(q, 2, true, 1, false, false, 10, 20, 8);
  const auto e = drain(q);
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].code, 17);
  EXPECT_EQ(e[0].detail, 1);
  EXPECT_EQ(e[1].code, 17);
  EXPECT_EQ(e[1].detail, 0);
  EXPECT_EQ(e[2].code, 20);
  EXPECT_EQ(e[3].code, 20);
  EXPECT_EQ(e[3].detail, 0);
  EXPECT_EQ(e[4].code, 1);
  EXPECT_EQ(e[4].detail, 1);
  EXPECT_EQ(q.lasttime, 8);
  // A window without the button's interest bit gets nothing.
  Evqueue r = fresh(1);
  evbutton(r, 2, true, 2, true, false, 0, 0, 1);
  EXPECT_TRUE(drain(r).empty());
}

TEST(Evqueue, InputChangesFoldAndPointerMotionSplits) {
  Evqueue q = fresh(32 | 64 | 1);
  eventer(q, 3, 1);  // into window 3 and straight back: nothing left
  eventer(q, 2, 2);
  EXPECT_TRUE(drain(q).empty());
  EXPECT_TRUE(q.empty);
  eventer(q, 3, 3);
  eventer(q, 3, 4);  // the same window again: dropped
  auto e = drain(q);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].code, 16);
  EXPECT_EQ(e[0].detail, 3);
  EXPECT_EQ(e[0].x, 1);
  EXPECT_EQ(e[0].y, 2);  // the previous window
  // A button in another window than the one under the pointer first says so.
  evbutton(q, 4, true, 1, false, false, 5, 6, 9);
  e = drain(q);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].code, 16);
  EXPECT_EQ(e[0].detail, 0);
  EXPECT_EQ(e[1].detail, 4);
  EXPECT_EQ(e[2].code, 1);
  EXPECT_EQ(q.pointerwin, 4);
  // Moving horizontally gives x changes only.
  evmotion(q, 4, 10, 50, 10);
  evmotion(q, 4, 11, 50, 11);
  evmotion(q, 4, 12, 50, 12);
  e = drain(q);
  ASSERT_EQ(e.size(), 4u);  // the first move reports both
  EXPECT_EQ(e[0].code, 32);
  EXPECT_EQ(e[1].code, 64);
  EXPECT_EQ(e[2].code, 32);
  EXPECT_EQ(e[2].detail, 11);
  EXPECT_EQ(e[3].code, 32);
}

TEST(Evqueue, KeyMapTable) {
  struct Case {
    unsigned long sym;
    bool ctrl;
    bool taken;
    hxint code, detail;
  } cases[] = {
      {XK_h, true, true, 8, 8},         {XK_1, true, false, 0, 0},      {XK_F11, false, false, 0, 0},
      {XK_KP_5, false, true, 8, 53},    {XK_a, false, true, 8, 'a'},    {XK_Return, false, true, 8, 13},
      {XK_KP_Enter, false, true, 8, 13}, {XK_F1, false, true, 128, 1},   {XK_F10, false, true, 0x10000, 1},
      {XK_F15, false, true, 13, 1},     {XK_F20, false, true, 10, 1},   {XK_Up, false, true, 0x400000, 1},
      {XK_Right, false, true, 0x1000000, 1}, {XK_F27, false, true, 0x4000000, 1},
      {XK_Next, false, true, 0x10000000, 1}, {XK_Insert, false, true, 0x20000000, 1},
      {XK_Undo, false, false, 0, 0},    {XK_Escape, true, true, 8, 27},
  };
  for (const Case& c : cases) {
    hxint code = 0, detail = 0;
    const bool taken = xkeymap(c.sym, c.ctrl, code, detail);
    EXPECT_EQ(taken, c.taken) << c.sym;
    if (!c.taken) continue;
    EXPECT_EQ(code, c.code) << c.sym;
    EXPECT_EQ(detail, c.detail) << c.sym;
  }
}

TEST(Evqueue, AcceptanceAndTheRing) {
  EXPECT_FALSE(evaccept(0, -1));  // code 0 never passes
  for (hxint c : {3, 6, 7, 9, 10, 11, 12, 13, 16, 0x80000, 0x200000}) EXPECT_TRUE(evaccept(c, 0)) << c;
  EXPECT_TRUE(evaccept(18, 2));
  EXPECT_FALSE(evaccept(18, 1));
  EXPECT_TRUE(evaccept(8, 8));
  EXPECT_FALSE(evaccept(8, 16));
  Evqueue q = fresh(0);
  // Program entries pass without interest; a full ring drops the rest.
  for (hxint k = 0; k < evqsize + 10; ++k) evprogram(q, 0x200000, k, 1, 0);
  EXPECT_TRUE(q.full);
  EXPECT_EQ(evunread(q), evqsize);
  EXPECT_EQ(evtake(q).detail, 0);
  EXPECT_FALSE(q.full);
  // The ring wraps: the entries keep their order across the end.
  for (hxint k = 0; k < 300; ++k) (void)evtake(q);
  for (hxint k = 0; k < 250; ++k) evprogram(q, 0x200000, 1000 + k, 1, 0);
  hxint expect = 301;
  while (evunread(q) > 250) EXPECT_EQ(evtake(q).detail, expect++);
  EXPECT_EQ(evtake(q).detail, 1000);
  EXPECT_LT(q.rd, evqsize);
}

}  // namespace
