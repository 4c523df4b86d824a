// A phase's menu read from a menu data file: sections, items filtered by
// their availability, the fixed items, and the rows of the layout.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/menuload.h"

namespace menuloadtest {

using namespace hx;

// An item record: label and text, the availability field in columns 81-90.
std::string item(const std::string& label, const std::string& avail = "") {
  std::string r = "  " + label + ": some help";
  r.resize(80, ' ');
  return r + avail;
}

std::string labels(const Phasemenu& m) {
  std::string s;
  for (const Phaseitem& it : m.items) s += it.label + "/" + std::to_string(it.len) + " ";
  return s;
}

TEST(Menuload, SectionsAndItems) {
  const Menumarks marks = helpdelims("XY rest of record one");
  EXPECT_EQ(marks.exclude, 'X');
  EXPECT_EQ(marks.include, 'Y');
  EXPECT_EQ(helpdelims("  ").exclude, 'Z');
  const std::string file = "XY\nPARTS\n" + item("BLOCK") + "\n   more help for block\n" + item("HID", "X") + "\n" +
                           item("LOWER", "y") + "\n" + item("BOTH", "yY") + "\n" + item("UPPER", "A") + "\n" +
                           item("SEVENTEENCHARSXYZ") + "\n" + "  COLONLATE           : x\n" + item("AFTER") + "\n" +
                           "CURVES\n" + item("LINE") + "\n   help\n" + item("ARC") + "\nNEXT\n" + item("NO") + "\n";
  Phasemenu m = menuread(file, "PART", 1, "", marks);
  EXPECT_EQ(labels(m), "BLOCK/5 BOTH/4 UPPER/5 SEVENTEENCHARSX/15 HELP/4 EXIT/4 ");
  EXPECT_EQ(m.items[3].name, "SEVENTEENCHARSXYZ");
  EXPECT_EQ(m.total, 7 + 6 + 7 + 17 + 22);
  m = menuread(file, "CURVES", 2, "CURVES", marks);
  EXPECT_EQ(labels(m), "CURVES/6 LINE/4 ARC/3 HELP/4 MAIN MENU/9 ");
  EXPECT_EQ(m.total, 8 + 6 + 5 + 17);
  m = menuread(file, "MISSING", 2, "MISSING", marks);
  EXPECT_EQ(labels(m), "MISSING/7 HELP/4 MAIN MENU/9 ");
  const struct {
    const char* field;
    bool shown;
  } avail[] = {{"X", false}, {"y", false}, {"yY", true}, {"A", true}, {"", true}, {"   ", true}, {"zX", false}};
  for (const auto& a : avail) EXPECT_EQ(menuavail(a.field, marks), a.shown) << a.field;
}

TEST(Menuload, Rows) {
  // Eight items of five characters with HELP and EXIT on rows of 40:
  // two rows, the first of five items.
  std::string file = "PART\n";
  for (int k = 0; k < 8; ++k) file += item("ITEM" + std::to_string(k)) + "\n";
  Phasemenu m = menuread(file, "PART", 1, "", Menumarks{});
  menulayout(m, 400, 10, 12, 4);
  EXPECT_EQ(m.rows, 2);
  EXPECT_EQ(m.rowsep, (std::vector<hxint>{1, 5, 9}));
  ASSERT_EQ(m.seps.size(), 8u);
  // Row 1: 35 characters; the spare 5 shared by five items.
  const hxint g = (40 - 35) * 10 / 5;
  EXPECT_EQ(m.items[0].x, (30 + g) / 2);
  EXPECT_EQ(m.items[1].x, (30 + g) / 2 + 70 + g);
  EXPECT_EQ(m.items[0].y, 16 + 3 + 2);
  EXPECT_EQ(m.items[5].y, 3 + 2);
  EXPECT_EQ(m.seps[0].x, m.items[1].x - 10 - g / 2);
  EXPECT_EQ(m.seps[0].y0, 16 + 2);
  EXPECT_EQ(m.seps[0].y1, 32 - 2);
  // An item wider than the row is cut for the layout, which ends.
  m = menuread("PART\n" + item("VERYLONGLABEL") + "\n", "PART", 1, "", Menumarks{});
  menulayout(m, 80, 10, 12, 4);
  EXPECT_EQ(m.rows, 3);
  EXPECT_EQ(m.items[0].name, "VERYLONGLABEL");
}

}  // namespace menuloadtest
