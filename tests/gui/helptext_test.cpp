// The pieces of the help lookup: records used by availability, text
// bounds, sentence ends and lines taken from a paragraph.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/units.h"
#include "gui/dialogues/helptext.h"
#include "gui/dialogues/menudata.h"

namespace helptexttest {

using namespace hx;

TEST(Helptext, RecordsUsed) {
  Menumarks m;
  m.exclude = 'X';
  m.include = 'Y';
  const struct {
    const char* field;
    bool used;
  } cases[] = {{"", true}, {"  ", true}, {"b", false}, {"bY", true}, {"a", true}, {"aX", false}, {"A", true}};
  for (const auto& c : cases) EXPECT_EQ(helpused(c.field, m), c.used) << c.field;
}

TEST(Helptext, TextAndSentences) {
  hxint first = 0, last = 0;
  helptrim("   text here   ", 80, first, last);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(last, 12);
  helptrim("      ", 80, first, last);
  EXPECT_EQ(first, 81);
  EXPECT_EQ(last, 0);
  const std::string r = "  A value of 1.5 is used. Then more.";
  last = static_cast<hxint>(r.size());
  EXPECT_TRUE(helpsentend(r, 3, last));
  EXPECT_EQ(last, 25);  // not the point of 1.5
  const std::string ends = "  up to 15.";
  last = static_cast<hxint>(ends.size());
  EXPECT_TRUE(helpsentend(ends, 3, last));  // after a digit, at the text's end
  EXPECT_EQ(last, 11);
  last = 10;
  EXPECT_FALSE(helpsentend(ends, 3, last));
}

TEST(Helptext, LinesOfAParagraph) {
  Helpacc a;
  a.start("The quick brown fox jumps over the lazy dog");
  hxint left = 0;
  EXPECT_EQ(a.take(15, left), "The quick brown");
  EXPECT_EQ(a.take(15, left), "fox jumps over");
  EXPECT_EQ(a.take(15, left), "the lazy dog");
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(a.empty());
  // An escape sequence takes no room: the same words fit the line.
  const std::string esc = std::string("\x1b") + "[1";
  a.start("The " + esc + "quick brown fox");
  EXPECT_EQ(a.take(15, left), "The " + esc + "quick brown");
  EXPECT_EQ(a.take(15, left), "fox");
  // A word longer than the line is cut at the limit.
  a.start("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(a.take(10, left), "abcdefghij");
  EXPECT_EQ(left, 16);
}

using Lines = std::vector<std::string>;

// A record of a menu data file with its availability field in columns 81-90.
std::string rec(std::string text, const std::string& avail = "") {
  if (avail.empty()) return text + "\n";
  text.resize(80, ' ');
  return text + avail + "\n";
}

std::string helpfile() {
  return rec("XY") + rec("CURVES  Curve commands. They make curves.") + rec(" Still the header paragraph.") +
         rec("  LINE: 1.5 units long. Second sentence.") + rec("      A deeper paragraph of the line.") +
         rec("  ARC: makes an arc") + rec("   through three points. And more.") +
         rec("  HIDDEN: not shown", "b") + rec("      hidden continuation") + rec("  KEPT: shown", "a") +
         rec("SURFACES  Surface commands.") + rec(" Its text.") + rec("  PLANE: a plane.") +
         rec("LINE  The line in full. It takes two points") + rec(" and a division.") +
         rec("   An indented remark.") + rec("") + rec("LINE, again: a second block.") + rec("OTHER  The end.");
}

TEST(Helptext, Sections) {
  Menumarks m;
  m.exclude = 'X';
  m.include = 'Y';
  // The first sentence of each paragraph, a deeper paragraph after a
  // finished sentence left out, an item left out with its records, the
  // section ended by the next record in column 1; the window of 30
  // characters gives lines of 29.
  const Helprows r = helpformat(helpfile(), "CURVES", helpwidth(30 * 7, 7), 1, "", m);
  EXPECT_EQ(r.lines, (Lines{" CURVES  Curve commands.", "  LINE: 1.5 units long.", "  ARC: makes an arc through",
                            "    three points.", "  KEPT: shown"}));
  EXPECT_EQ(r.firstpart, 1);
  const Helprows one = helpformat(helpfile(), "SURFACES", 50, 1, "", m);
  EXPECT_EQ(one.lines, (Lines{" SURFACES  Surface commands.", "  PLANE: a plane."}));
  EXPECT_EQ(helpformat(helpfile(), "OTHER", 50, 1, "", m).lines, (Lines{" OTHER  The end."}));
  EXPECT_EQ(helpformat(helpfile(), "OTHER", 50, 1, "", m).firstpart, 0);
  EXPECT_TRUE(helpformat(helpfile(), "CURVE", 50, 1, "", m).lines.empty());
  EXPECT_EQ(helpwidth(200 * 7, 7), helpwidthmax);
}

TEST(Helptext, Items) {
  Menumarks m;
  m.exclude = 'X';
  m.include = 'Y';
  // The item's records whole, each paragraph at its even indentation, then
  // its blocks of further explanation; firstpart counts the item's own rows.
  const Helprows r = helpformat(helpfile(), "LINE", 29, 2, "CURVES", m);
  EXPECT_EQ(r.lines, (Lines{"  LINE: 1.5 units long.", "   Second sentence.", "      A deeper paragraph of",
                            "       the line.", "LINE  The line in full. It", " takes two points and a",
                            " division.", "  An indented remark.", "", "LINE, again: a second block."}));
  EXPECT_EQ(r.firstpart, 4);
  // An item the section lacks is looked for under the later sections.
  EXPECT_EQ(helpformat(helpfile(), "PLANE", 50, 2, "CURVES", m).lines, (Lines{"  PLANE: a plane."}));
  EXPECT_TRUE(helpformat(helpfile(), "NONE", 50, 2, "CURVES", m).lines.empty());
  EXPECT_TRUE(helpformat(helpfile(), "LINE", 50, 2, "NOSECTION", m).lines.empty());
}

TEST(Helptext, TopicsOfTheHelpWindow) {
  // The layout the data files give: the help index, the top menu, a menu,
  // the further help of its command, a topic of its own.
  const std::string file = rec("ZY") + rec("  BLOCK         :BLOCK") + rec("PART     the menu") +
                           rec("  SHAPES: the shapes") + rec("SHAPES  Shape commands") +
                           rec("  BLOCK: Makes a block part") + rec("   over partitions") + rec("  CYL: a cylinder") +
                           rec("BLOCK  i-list ;") + rec("  i-list: the indices") + rec("   of the partitions") +
                           rec("  Example: block 1 3 ;") + rec("OWN  A topic that no menu holds") +
                           rec("  its text");
  const Menumarks m;
  // A category: the summary of its menu.
  Helprows r = helptopic(file, "SHAPES", 50, true, m);
  EXPECT_EQ(r.lines, (Lines{" SHAPES  Shape commands", "  BLOCK: Makes a block part over partitions", "  CYL: a cylinder"}));
  // A command: its menu item, shown inverted, then its further help.
  r = helptopic(file, "BLOCK", 50, false, m);
  EXPECT_EQ(r.lines, (Lines{"  BLOCK: Makes a block part over partitions", "BLOCK  i-list ;",
                            "  i-list: the indices of the partitions", "  Example: block 1 3 ;"}));
  EXPECT_EQ(r.firstpart, 1);
  // A topic that is no menu's item: its own section.
  EXPECT_EQ(helptopic(file, "OWN", 50, false, m).lines, (Lines{" OWN  A topic that no menu holds", "  its text"}));
  EXPECT_TRUE(helptopic(file, "NOSUCH", 50, false, m).lines.empty());
}

TEST(Helptext, FromTheMenuFiles) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hxhelptexttest";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "menu.data1") << "XY\n";
  std::ofstream(dir / "menu.data2") << helpfile() << "PART\n  CURVES: the curves\n  SURFACES: the surfaces\n";
  setmenudata(dir.string() + "/", "menu.data2");
  helpdelimsread();
  EXPECT_EQ(menumarks().exclude, 'X');
  EXPECT_EQ(menumarks().include, 'Y');
  EXPECT_EQ(helplookup("SURFACES", 50 * 7, 7, 1, "").lines.size(), 2U);
  const Phasemenu menu = menuload("PART", 1, "", 40 * 7, 7, 12, 2);
  ASSERT_EQ(menu.items.size(), 4U);
  EXPECT_EQ(menu.items[1].label, "SURFACES");
  EXPECT_EQ(menu.rows, 1);
  // Without the file there is no menu: the report and an error end.
  setmenudata(dir.string() + "/", "menu.data4");
  int status = -1;
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  try {
    (void)menuload("PART", 1, "", 280, 7, 12, 2);
  } catch (const RunEnd& e) {
    status = e.status;
  }
  (void)unitflush(termout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find(" Hexmaker : Error : Permission denied for data files"), std::string::npos);
  menudatareset();
  std::filesystem::remove_all(dir);
}

}  // namespace helptexttest
