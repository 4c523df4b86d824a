// The tool items of the menus: which names they are and what each answers
// in each phase.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/menutools.h"

namespace menutoolstest {

using namespace hx;

TEST(Menutools, ItemsAndTheirPhases) {
  const struct {
    const char* name;
    hxint phase;
    const char* answer;
  } cases[] = {
      {"lp3", 2, "*Command not available in this phase"},
      {"LP3", 3, " The \"Point List\" window is not built yet"},
      {"coedg", 4, " The \"Edge List\" window is not built yet"},
      {"SPOTWELD", 3, "*This command available in merge phase"},
      {"spotweld", 4, " The \"Spotweld List\" window is not built yet"},
      {"SLICE", 2, "*This command available in merge phase"},
      {"fit", 6, " The \"Point Set Editor\" window is not built yet"},
      {"HISTORY", 4, "*This command available in part phase"},
      {"history", 2, "*This command available in part phase"},
      {"HISTORY", 3, ""},  // the history table is shown
      {"history", 5, ""},
  };
  for (const auto& c : cases) {
    const Menutool* t = menutool(c.name);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(menutoolanswer(*t, c.phase), c.answer) << c.name << " " << c.phase;
  }
  // Names compare whole: a prefix or a longer word is a dialogue's name.
  EXPECT_EQ(menutool("LP"), nullptr);
  EXPECT_EQ(menutool("HISTORYS"), nullptr);
  EXPECT_EQ(menutool("BLOCK"), nullptr);
}

}  // namespace menutoolstest
