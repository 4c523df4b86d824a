// The events of the dynamic slots routed to the tool whose window holds
// the slot, and the Up and Down keys of the physical window to the first
// open list tool.
#include <gtest/gtest.h>

#include <vector>

#include "core/runmode.h"
#include "gui/tools/toolwinev.h"
#include "gui/windows/winslots.h"

namespace {

using namespace hx;

struct Got {
  int tool;
  hxint code;
};
std::vector<Got> got;
hxint toolwin[tooltype::count] = {};

template <int T>
void event(hxint code, hxint, hxint, hxint) {
  got.push_back({T, code});
}
template <int T>
hxint window() {
  return toolwin[T];
}

template <int T>
Tooltarget target() {
  return Tooltarget{event<T>, window<T>};
}

TEST(Toolwinev, EventsGoToTheToolOfTheSlot) {
  const hxint keep = runmode.guiflag;
  setguiflag(1);
  winreset();
  toolwinevreset();
  settooltarget(tooltype::points, target<tooltype::points>());
  settooltarget(tooltype::edges, target<tooltype::edges>());
  settooltarget(tooltype::surfaces, target<tooltype::surfaces>());
  // The edge-list tool in slot 21, the surface-list tool in slot 22, the
  // point-list tool closed; slot 23 holds a window of no tool.
  hxint s21 = 0, s22 = 0, s23 = 0, nine = 9;
  winslotset(s21, 501);
  winslotset(s22, 502);
  winslotset(s23, 503);
  winslotset(nine, 509);
  ASSERT_EQ(s21, 21);
  ASSERT_EQ(s22, 22);
  toolwin[tooltype::edges] = 501;
  toolwin[tooltype::surfaces] = 502;
  struct Case {
    hxint a, code;
    hxint result;
    int tool;  // -1 none
  } cases[] = {
      {21, 8, -1, tooltype::edges},            // a key of slot 21
      {501, 0x80000, -1, tooltype::edges},     // a close request names the window
      {21, 0x80000, 0, -1},                    // ... not the slot
      {22, 1, -1, tooltype::surfaces},
      {502, 0x200000, -1, tooltype::surfaces},
      {23, 8, 0, -1},                          // no tool there
      {24, 8, 0, -1},                          // an empty slot
      {3, 8, 0, -1},                           // a fixed slot
      {9, 0x400000, -1, tooltype::edges},      // Up in the physical window: the first open list tool
      {9, 8, 0, -1},
      {0, 8, 0, -1},
      {40, 8, 0, -1},
  };
  for (const Case& c : cases) {
    got.clear();
    EXPECT_EQ(toolwinevent(c.a, c.code, 1, 0, 0), c.result) << c.a << " " << c.code;
    if (c.tool < 0) {
      EXPECT_TRUE(got.empty()) << c.a << " " << c.code;
    } else {
      ASSERT_EQ(got.size(), 1u) << c.a << " " << c.code;
      EXPECT_EQ(got[0].tool, c.tool);
      EXPECT_EQ(got[0].code, c.code);
    }
  }
  // The point-list tool opened in slot 23 comes first for Down.
  toolwin[tooltype::points] = 503;
  got.clear();
  EXPECT_EQ(toolwinevent(9, 0x800000, 1, 0, 0), -1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].tool, tooltype::points);
  // A tool that has not registered takes nothing.
  toolwinevreset();
  got.clear();
  EXPECT_EQ(toolwinevent(21, 8, 1, 0, 0), 0);
  EXPECT_TRUE(got.empty());
  for (hxint& w : toolwin) w = 0;
  winreset();
  setguiflag(keep);
}

}  // namespace
