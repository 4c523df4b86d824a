// The slicing-plane tool's texts: the normal of each option, the "slice"
// and "sd ... plan/pl3" lines, the surface number a shown plane takes, and
// a plane without a normal refused.
#include <gtest/gtest.h>

#include <string>

#include "geometry/surfaces/surftable.h"
#include "gui/listtools/slicetext.h"
#include "gui/windows/builttext.h"
#include "tests/support/session.h"

namespace slicetexttest {

using namespace hx;

// Both texts are state shared across tests, so they are reset before and after each one; a shown
// plane left over would change the surface number the next test expects.
struct Slicetext : ::testing::Test {
  hxtest::Session s;
  void SetUp() override {
    builttextreset();
    slicetextreset();
  }
  void TearDown() override {
    builttextreset();
    slicetextreset();
  }
  // Returns the text written since the last call, with each newline as '|', and empties it, so
  // successive checks don't see each other's lines.
  static std::string built() {
    std::string out;
    for (char c : builttextnow()) out += c == '\n' ? '|' : c;
    builttextreset();
    return out;
  }
};

TEST_F(Slicetext, NormalsAndLines) {
  struct Case {
    Sliceplane p;
    const char* slice;
    const char* show;
  };
  // The fourth "slice" number is minus the normal times the point: (0,2,0) with (1,1,1) gives -2.
  // A normal given directly keeps its length, while one from two points is scaled to 1: (0,0,4)
  // becomes 0 0 1.
  const Case cases[] = {
      {{1, {0, 0, 1}, {0, 0, 5}, {}, {}}, "slice 0.0 0.0 1.0 -5.0 ", "sd 1 plan 0.0 0.0 5.0 0.0 0.0 1.0 ;"},
      {{1, {0, 2, 0}, {1, 1, 1}, {}, {}}, "slice 0.0 2.0 0.0 -2.0 ", "sd 1 plan 1.0 1.0 1.0 0.0 2.0 0.0 ;"},
      {{2, {}, {0, 0, 0}, {0, 0, 4}, {}}, "slice 0.0 0.0 1.0 0.0 ", "sd 1 plan 0.0 0.0 0.0 0.0 0.0 1.0 ;"},
      {{3, {}, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}}, "slice 0.0 0.0 1.0 -2.0 ",
       "sd 1 pl3 rt 0.0 0.0 2.0 rt 1.0 0.0 2.0 rt 0.0 1.0 2.0 ;"},
  };
  // No surface gets defined here, so every shown plane takes number 1 again.
  for (const Case& c : cases) {
    slicecmd(1, c.p);
    EXPECT_EQ(built(), std::string(c.slice) + "|");
    slicecmd(2, c.p);
    EXPECT_EQ(built(), std::string(c.show) + "|tvv|");
  }
  slicecmd(0, cases[0].p);
  EXPECT_EQ(built(), "slice off |");
}

TEST_F(Slicetext, APlaneWithoutANormalWritesNothing) {
  const Sliceplane shown{1, {0, 0, 1}, {0, 0, 5}, {}, {}};
  slicecmd(2, shown);
  EXPECT_EQ(sliceshown(), 1);
  builttextreset();
  // A zero normal, two coincident points and three points on one line.
  for (const Sliceplane& p : {Sliceplane{1, {0, 0, 0}, {1, 2, 3}, {}, {}}, Sliceplane{2, {}, {1, 1, 1}, {1, 1, 1}, {}},
                              Sliceplane{3, {}, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}}}) {
    double n[3];
    EXPECT_FALSE(slicenormal(p, n));
    slicecmd(1, p);
    EXPECT_EQ(built(), "");
  }
  EXPECT_EQ(sliceshown(), 0);  // the shown plane went all the same
}

TEST_F(Slicetext, TheShownPlaneTakesTheLowestFreeSurface) {
  srfgrow(4);
  // Type 0 marks a free number, so only 3 is free among the four.
  for (hxint k = 1; k <= 4; ++k) srfsetword(k, srfword::type, k == 3 ? 0 : 10);
  const Sliceplane p{1, {0, 0, 1}, {0, 0, 5}, {}, {}};
  slicecmd(2, p);
  EXPECT_EQ(built(), "sd 3 plan 0.0 0.0 5.0 0.0 0.0 1.0 ;|tvv|");
  EXPECT_EQ(sliceshown(), 3);
  srfsetword(3, srfword::type, 10);  // as the reader defines it
  slicecmd(2, p);                     // the first one cleared: 3 is free again
  EXPECT_EQ(built(), "sd 3 plan 0.0 0.0 5.0 0.0 0.0 1.0 ;|tvv|");
  srfsetword(3, srfword::type, 10);
  (void)sliceunshow();
  // Surface 3 is no longer the shown plane, so the next command doesn't free it; with 1 to 4
  // taken, the number is 5.
  srfsetword(3, srfword::type, 10);
  slicecmd(2, p);
  EXPECT_EQ(sliceshown(), 5);
  for (hxint k = 1; k <= 4; ++k) srfsetword(k, srfword::type, 0);
  setnsurf(0);
}

}  // namespace slicetexttest
