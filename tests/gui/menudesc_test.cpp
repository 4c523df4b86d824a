// The menu item descriptions of a menu description file and the title
// that shows them.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/menudesc.h"

namespace menudesctest {

using namespace hx;

TEST(Menudesc, Descriptions) {
  // MSEQ stands under both BLOCK and CYL with different texts, so a lookup needs both names; the
  // carriage return and trailing blanks must not reach the texts.
  const Menudesc t = menudescread(
      "BLOCK: Make a block part\r\n MSEQ: Mesh sequence   \n\n  TWO: never matches\nCYL: Cylinder\n MSEQ: other\n");
  // BLOCK and CYL make the two; the indented lines add nothing to the size.
  ASSERT_EQ(t.size(), 2u);
  const struct {
    const char* top;
    const char* sub;
    bool found;
    const char* text;
  } cases[] = {
      {"BLOCK", "", true, " Make a block part"},
      {"BLOCK", "MSEQ", true, " Mesh sequence"},
      {"CYL", "MSEQ", true, " other"},
      {"BLOCK", "TWO", false, ""},
      {"BLO", "", false, ""},
      {"EXIT", "", true, "|EXIT| Hexmaker without Confirmation"},
      {"BLOCK", "MAIN MENU", true, "Removes This Menu and Restores the |MAIN MENU|"},
      {"BLOCK", "HELP", true, "Activates and Deactivates the |HELP| Feature"},
  };
  for (const auto& c : cases) {
    // Preset to the opposite of the expected value, so a call that leaves the flag unset fails.
    bool found = !c.found;
    EXPECT_EQ(menudesctext(t, c.top, c.sub, found), c.text) << c.top << "/" << c.sub;
    EXPECT_EQ(found, c.found) << c.top << "/" << c.sub;
  }
  // Without a file nothing is described, not even HELP and EXIT.
  bool found = true;
  EXPECT_EQ(menudesctext(menudescread(""), "EXIT", "", found), "");
  EXPECT_FALSE(found);
  // A description is cut at 80 characters.
  const Menudesc longer = menudescread("A:" + std::string(100, 'x') + "\n");
  // The label and colon do not count towards the limit: of the 100 x's, 80 remain.
  EXPECT_EQ(menudesctext(longer, "A", "", found).size(), 80u);
}

TEST(Menudesc, Title) {
  EXPECT_EQ(titletext("|EXIT| Hexmaker"), "EXIT Hexmaker");
  // One state passes through all the calls below, so their order matters.
  Titlestate t;
  EXPECT_EQ(settitle(t, std::string(1, '\x02')), std::nullopt);
  EXPECT_EQ(settitle(t, "|Hexmaker| by Corvanta, Inc."), "Hexmaker by Corvanta, Inc.");
  EXPECT_EQ(settitle(t, std::string(1, '\x01')), std::nullopt);
  // Built by count because the literal "\0" would convert to an empty string.
  EXPECT_EQ(settitle(t, std::string(1, '\0')), std::string(titlebanner));
  EXPECT_EQ(t.state, -1);
  // The banner is already up at state -1, so repeating the request yields no new title.
  EXPECT_EQ(settitle(t, std::string(1, '\0')), std::nullopt);
  EXPECT_EQ(settitle(t, " Make a |block|"), " Make a block");
  EXPECT_EQ(t.state, 1);
}

}  // namespace menudesctest
