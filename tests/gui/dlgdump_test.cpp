// The listings of a parsed description: a node, the tree and the items a
// match chose.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gui/dialogues/dlgdump.h"
#include "gui/dialogues/dlgmatch.h"

namespace dlgdumptest {

using namespace hx;

// Shared by the tests that need a complete description. The line mode.2 hangs lab under the second
// item only, so the literal "set" belongs to choosing b and not to a.
const std::vector<std::string> lines = {
    "BLOCK pos mode",
    "pos #(Position)#x|y|",
    "mode $(Mode) [a] first [b] second",
    "mode.2 lab",
    "lab !set!",
};

// Handles count from 1 as the nodes do. Zero or a handle past the last node gives an empty string,
// which NodeByKind checks at both ends.
std::string nodedump(const Ddesc& d, hxint h) {
  std::ostringstream o;
  dlgdumpnode(o, d, h);
  return o.str();
}

TEST(Dlgdump, NodeByKind) {
  const Ddesc d = dlgparse(lines, "block");
  ASSERT_EQ(d.status, dparse::complete);
  // The nodes in the order made: pos, mode (header), the chained number
  // entry of pos, the suboption lab.
  std::string all;
  EXPECT_EQ(d.nodes.size(), 4u);
  // All listings are joined and then searched, so the checks below hold whatever handle each node
  // was given.
  for (hxint h = 1; h <= static_cast<hxint>(d.nodes.size()); ++h) all += nodedump(d, h);
  EXPECT_NE(all.find("TYPE=COMMENT\nTITLE=Position\nNEXT="), std::string::npos) << all;
  EXPECT_NE(all.find("TYPE=NUMBER\nTITLE=\nPROMPT1=x\nPROMPT2=y\nNEXT="), std::string::npos) << all;
  // Both items read INACTIVE because the description was only parsed, with no command text to
  // choose one.
  EXPECT_NE(all.find("TYPE=EXCLUSIVE LIST (ONE REQUIRED)\nTITLE=Mode\nINACTIVE [a]\n first \nINACTIVE [b]\n second\n"
                     "SUBOPTION1="),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("TYPE=LITERAL\nTITLE=set\n"), std::string::npos) << all;
  EXPECT_EQ(nodedump(d, 0), "");
  EXPECT_EQ(nodedump(d, static_cast<hxint>(d.nodes.size()) + 1), "");
}

TEST(Dlgdump, KindTexts) {
  // The kinds whose texts NodeByKind does not already meet in its listings.
  const std::pair<hxint, std::string_view> table[] = {
      {dkind::unresolved, "*****Unresolved:"},
      {dkind::numlist, "TYPE=NUMBER LIST"},
      {dkind::string, "TYPE=STRING"},
      {dkind::exclnone, "TYPE=EXCLUSIVE LIST (NONE REQUIRED)"},
      {dkind::nonexclnone, "TYPE=NON-EXCLUSIVE LIST (NONE REQUIRED)"},
      {dkind::nonexclone, "TYPE=NON-EXCLUSIVE LIST (ONE REQUIRED)"},
  };
  for (const auto& [k, t] : table) EXPECT_EQ(dlgkindtext(k), t) << k;
}

TEST(Dlgdump, TreeDepthFirst) {
  const Ddesc d = dlgparse(lines, "block");
  std::ostringstream o;
  dlgdumptree(o, d);
  // Each level adds one "#": lab, a suboption of [b], gets two. Nothing follows "=" because no
  // values were matched.
  EXPECT_EQ(o.str(),
            "#pos (Position)\n"
            "#pos\n"
            "# x = \n"
            "# y = \n"
            "#mode (Mode)\n"
            "# [a] first \n"
            "# [b] second\n"
            "##lab !set!\n");
}

TEST(Dlgdump, TreeShowsRecursionPoints) {
  // Item x has r itself as its suboption. The parse still completes, and the tree prints one
  // marker line there instead of descending without end.
  const Ddesc d = dlgparse({"LOOP r", "r $[x] again [y] stop", "r.1 r"}, "loop");
  ASSERT_EQ(d.status, dparse::complete);
  std::ostringstream o;
  dlgdumptree(o, d);
  EXPECT_EQ(o.str(), "#r\n# [x] again \n##*****Unresolved:r*****\n# [y] stop\n");
}

TEST(Dlgdump, SelectionOfAMatch) {
  // 1 and 2 fill x and y, b picks the second item, and "set" satisfies the literal under it.
  Dmatched m = dlgmatch(lines, "block 1 2 b set");
  ASSERT_EQ(m.status, 0);
  std::ostringstream o, tree;
  dlgdumptree(tree, m.desc);
  EXPECT_NE(tree.str().find("# x = 1\n# y = 2\n"), std::string::npos) << tree.str();
  // This call also changes the description: afterwards no item may be left in state 3 or above,
  // and at least one must hold 1.
  dlgdumpsel(o, m.desc);
  EXPECT_EQ(o.str(), "[b] second\n");
  // The chosen item is now chosen earlier.
  bool earlier = false;
  for (const Ditem& it : m.desc.items) {
    EXPECT_LT(it.state, 3);
    earlier = earlier || it.state == 1;
  }
  EXPECT_TRUE(earlier);
}

TEST(Dlgdump, ReferencesLeftWaiting) {
  // Two entities never defined: the parse fails on the last queued, and
  // both are listed in name order.
  const Ddesc d = dlgparse({"CMD zeta alpha ok", "ok #x|"}, "cmd");
  ASSERT_EQ(d.status, dparse::unresolved);
  std::ostringstream o;
  dlgdumprefs(o, d);
  // zeta comes first in the text and carries the 1s, yet alpha is listed first. ok is defined, so
  // it does not appear.
  EXPECT_EQ(o.str(), "1 2 2 alpha\n2 1 1 zeta\n");
  std::ostringstream none;
  dlgdumprefs(none, dlgparse(lines, "block"));
  EXPECT_EQ(none.str(), "");
}

}  // namespace dlgdumptest
