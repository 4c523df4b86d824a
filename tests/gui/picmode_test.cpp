// The picture mode word, the control panel's mode and the chosen members of
// its radio groups.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/menudata.h"
#include "gui/pictures/picmode.h"
#include "tests/support/partrecs.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Picmode : ::testing::Test {
  void SetUp() override {
    picmodereset();
    menudatareset();
  }
};

TEST_F(Picmode, TheWordAndItsPictureKind) {
  EXPECT_EQ(getpicmode(), "disp    ");
  EXPECT_EQ(picmodedigit(), 1);
  struct Case {
    const char* word;
    const char* kept;
    hxint digit;
  };
  for (const Case c : {Case{"view", "view    ", 2}, Case{"tvv", "tvv     ", 2}, Case{"display", "display ", 1},
                       Case{"draw", "draw    ", 0}, Case{"displayed", "displaye", 0}, Case{"", "        ", 0}}) {
    EXPECT_EQ(setpicmode(c.word), 0) << c.word;
    EXPECT_EQ(getpicmode(), c.kept) << c.word;
    EXPECT_EQ(picmodedigit(), c.digit) << c.word;
  }
}

TEST(Picmodeset, TheDefaultPictureOfThePartAndMergePhasesReachesThePanel) {
  // "set tv" of the part and merge phases hands the stored word to the
  // panel; the control phase keeps a default of its own.
  struct Case {
    const char* before;  // control phase
    const char* part;
    const char* merge;
    const char* kept;
  } cases[] = {
      {"", "set tv fdraw", "", "zzzz    "},
      {"", "set tv ftvv", "set tv view", "view    "},
      {"", "set tv bogus", "", "none    "},
      {"set tv tvv\n", "", "", "disp    "},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string(c.before) + hxtest::cube3 + c.part + "\nendpart\nmerge\n" + c.merge + "\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(getpicmode(), c.kept) << c.part << c.merge << r.out;
  }
}

TEST_F(Picmode, FastGraphicsAndTheRadioGroups) {
  EXPECT_EQ(fastgraphics(), 0);
  setpanelopt(10, true);
  EXPECT_EQ(fastgraphics(), 10);
  EXPECT_EQ(setpicmode("view"), 10);
  setpanelopt(10, false);
  EXPECT_EQ(fastgraphics(), 0);
  // A member chosen answers for every member of its group only.
  setpanelopt(72, true);
  EXPECT_EQ(panelopt(66), 72);
  EXPECT_EQ(panelopt(100), 72);
  EXPECT_EQ(panelopt(65), 0);
  setpanelopt(91, true);
  EXPECT_EQ(panelopt(40), 91);
  setpanelopt(45, true);
  EXPECT_EQ(panelopt(91), 45);
  setpanelopt(91, false);  // not the chosen one: no change
  EXPECT_EQ(panelopt(47), 45);
  setpanelopt(5, true);
  EXPECT_EQ(panelopt(4), 5);
  EXPECT_EQ(panelopt(7), 0);
  setpanelopt(3, true);  // in no group
  EXPECT_EQ(panelopt(3), 0);
  // Before any window exists the panel serves the physical window.
  hxint m = -1;
  panelmode(m);
  EXPECT_EQ(m, 3);
}

}  // namespace
