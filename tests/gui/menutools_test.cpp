// The tool items of the menus: which names they are and what each answers
// in each phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/dialogues/menutools.h"
#include "gui/tools/toolwins.h"
#include "tests/support/session.h"

namespace menutoolstest {

using namespace hx;

TEST(Menutools, ItemsAndTheirPhases) {
  const struct {
    const char* name;
    hxint phase;
    const char* answer;
  } cases[] = {
      {"lp3", 2, "*Command not available in this phase"},
      {"LP3", 3, " The \"Point List\" window could not be opened"},
      {"coedg", 4, " The \"Edge List\" window could not be opened"},
      {"SPOTWELD", 3, "*This command available in merge phase"},
      {"spotweld", 4, " The \"Spotweld List\" window could not be opened"},
      {"SLICE", 2, "*This command available in merge phase"},
      {"fit", 6, " The \"Point Set Editor\" window could not be opened"},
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

TEST(Menutools, BusyListTools) {
  EXPECT_EQ(toolbusytext(listtool::points), " Close current \"Point List\" window first");
  EXPECT_EQ(toolbusytext(listtool::spotwelds), " Close current \"Spotweld List\" window first");
  EXPECT_EQ(toolbusytext(listtool::surfaces), " Close current \"Surface List\" window first");
  EXPECT_EQ(toolbusytext(0), "");
  EXPECT_EQ(toolbusytext(5), "");
  toolwinsreset();
  EXPECT_TRUE(menutoolbusy(listtool::points).empty());
  // The edge list open: a point-list item is told of it and opens nothing;
  // an edge-list item is told of its own window.
  setlisttoolwin(listtool::edges, 7);
  EXPECT_EQ(menutoolbusy(listtool::points), std::vector<hxint>{listtool::edges});
  EXPECT_EQ(menutoolbusy(listtool::edges), std::vector<hxint>{listtool::edges});
  // Two others open: both, in their order.
  setlisttoolwin(listtool::surfaces, 9);
  setlisttoolwin(listtool::points, 8);
  EXPECT_EQ(menutoolbusy(listtool::spotwelds), (std::vector<hxint>{listtool::points, listtool::edges, listtool::surfaces}));
  EXPECT_TRUE(menutoolbusy(0).empty());
  // Printed by an item: the session's start resets the windows, so they
  // are opened again inside it.
  hxtest::Session s;
  s.run("", [] {
    setlisttoolwin(listtool::edges, 7);
    setlisttoolwin(listtool::surfaces, 9);
    EXPECT_TRUE(menutoolrun("lp3", 3));
    // Refused in the phase: the refusal alone.
    EXPECT_TRUE(menutoolrun("lp3", 2));
  });
  EXPECT_EQ(s.out,
            " Close current \"Edge List\" window first\n"
            " Close current \"Surface List\" window first\n"
            "*Command not available in this phase\n");
  for (hxint n = listtool::points; n <= listtool::surfaces; ++n) setlisttoolwin(n, 0);
}

}  // namespace menutoolstest
