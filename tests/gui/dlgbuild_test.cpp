// The dialogue built from a matched description: its text and fields, the
// groups that start its rows, and where its values are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/dialogues/dlgbuild.h"
#include "gui/dialogues/dlgmatch.h"

namespace dlgbuildtest {

using namespace hx;

Dialogue built(const std::string& file, const std::string& text, hxint want = dbuild::built) {
  const Dmatched m = dlgmatch(dlgsection(file, 52), text);
  EXPECT_EQ(m.status, 0) << text;
  Dialogue g;
  EXPECT_EQ(dlgbuild(m.desc, 80, g), want) << text;
  return g;
}

// Groups as depth:first-last.
std::string groups(const Dialogue& g) {
  std::string s;
  for (const Dgroup& x : g.groups)
    s += std::to_string(x.depth) + ":" + std::to_string(x.first) + "/" + std::to_string(x.last) + " ";
  return s;
}
std::string flags(const Dialogue& g) {
  std::string s;
  for (const Dfield& f : g.fields) s += std::to_string(f.len) + " ";
  return s;
}

TEST(Dlgbuild, EntryTextFieldsAndGroups) {
  // Without a command text (a dialogue from the menus) the prompts are empty.
  const Ddesc d = dlgparse(dlgsection("CMD p\np #(T)x|y|\n", 52), "cmd");
  Dialogue g;
  ASSERT_EQ(dlgbuild(d, 80, g), dbuild::built);
  EXPECT_EQ(g.at(1, g.textend), "#(T)x|y| ");
  ASSERT_EQ(g.fields.size(), 3u);
  EXPECT_EQ(g.at(g.field(1).start, g.field(1).end), "T");
  EXPECT_EQ(g.at(g.field(3).start, g.field(3).end), "y");
  EXPECT_EQ(groups(g), "0:1/1 0:2/3 ");
  EXPECT_EQ(g.firstin, 2);
  EXPECT_EQ(g.firstgrp, 2);
  EXPECT_TRUE(g.editing);
  // Empty values take the empty code of their kind.
  EXPECT_EQ(g.field(2).value, dvalue::emptynumber);
  EXPECT_EQ(g.cmd, "CMD p ");
  EXPECT_EQ(g.cmdpos, std::vector<hxint>{5});
}

TEST(Dlgbuild, ListsAndTheirGroups) {
  // The chosen item of an exclusive list alone is shown.
  Dialogue g = built("CMD e\ne $[a]x[b]y[c]z\n", "cmd b");
  EXPECT_EQ(g.at(1, g.textend - 1), "$[a]x[b]y[c]z");
  EXPECT_EQ(groups(g), "0:1/-1 0:2/2 0:3/-3 ");
  EXPECT_EQ(flags(g), "0 1 0 ");
  EXPECT_EQ(g.field(2).list, 1);
  EXPECT_EQ(g.field(2).kind, dlistkind::exclone);
  EXPECT_EQ(g.firstin, 0);
  // Nothing chosen in a non-exclusive list: every item shown.
  g = built("CMD n\nn %(Pick)[a][b][c]\n", "cmd");
  EXPECT_EQ(groups(g), "0:1/1 0:2/2 0:3/3 0:4/4 ");
  EXPECT_EQ(flags(g), "0 0 0 0 ");
  EXPECT_EQ(g.field(2).kind, dlistkind::nonexclnone);
  // A chosen item's suboptions follow one level down; its reference is
  // written behind the list; a literal's group is not shown.
  g = built("CMD s t\ns $[p]first[q]second\ns.1 v w\nv #x|\nw !on!\nt #y|\n", "cmd p 4 on 7");
  EXPECT_EQ(g.at(1, g.textend - 1), "$[p]first[q]second@1 v w@#y|#x|!on!");
  EXPECT_EQ(groups(g), "0:1/1 1:4/4 1:5/4 0:2/-2 0:3/3 ");  // q hidden
  EXPECT_EQ(g.firstin, 4);  // the first prompt of the walk, not of the text
  EXPECT_EQ(dlgvalue(g, 3), "7");
  EXPECT_EQ(dlgvalue(g, 4), "4");
}

TEST(Dlgbuild, RecursionPointShowsNoSuboptions) {
  Ddesc d = dlgparse(dlgsection("CMD l\nl $[a]x[b]y\nl.1 l\n", 52), "cmd");
  ASSERT_EQ(d.status, 0);
  d.item(1).state = 3;
  Dialogue g;
  ASSERT_EQ(dlgbuild(d, 80, g), dbuild::built);
  EXPECT_EQ(groups(g), "0:1/1 0:2/-2 ");
  EXPECT_EQ(g.at(1, g.textend - 1), "$[a]x[b]y@1 l@");
}

TEST(Dlgbuild, ValuesInSlotsAndRecords) {
  const std::string longtext(120, 's');
  Dialogue g = built("CMD a b c d\na #x|y|\nb ##l|\nc #%s|\nd #z|\n", "cmd 12.5 -3 1 2  3; " + longtext + " [2*q]");
  EXPECT_EQ(g.field(1).value, 124980 + 125000);
  EXPECT_EQ(g.field(1).len, 4);
  EXPECT_EQ(g.at(124980, 124983), "12.5");
  EXPECT_EQ(g.field(2).value, 124960 + 125000);
  EXPECT_EQ(g.nextslot, 124940);
  // The list from record 1, the string from record 2 over three records,
  // the bracketed number after them.
  EXPECT_EQ(g.field(3).value, -1 * 125000 - 1 - 1);
  EXPECT_EQ(g.field(4).value, -5 * 125000 - 2 - 1);
  EXPECT_EQ(g.field(5).value, -3 * 125000 - 5 - 1);
  ASSERT_EQ(g.vrecs.size(), 5u);
  EXPECT_EQ(g.vrecs[1].next, 3);
  EXPECT_EQ(g.vrecs[2].next, 4);
  EXPECT_EQ(g.vrecs[3].next, 0);
  EXPECT_EQ(g.vrecs[3].used, 20);
  EXPECT_EQ(dlgvalue(g, 3), "1 2 3");
  EXPECT_EQ(dlgvalue(g, 4), longtext);
  EXPECT_EQ(dlgvalue(g, 5), "[2*q]");
  // A new dialogue's records start again at 1.
  g = built("CMD c\nc #%s|\n", "cmd word");
  EXPECT_EQ(g.field(1).value, -5 * 125000 - 1 - 1);
  // An empty number list still takes a record.
  g = built("CMD b\nb ##l|\n", "cmd ;");
  ASSERT_EQ(g.vrecs.size(), 1u);
  EXPECT_EQ(g.vrecs[0].used, 1);
  EXPECT_EQ(dlgvalue(g, 1), "");
}

// A description of a long item text and one number: the text may reach
// the top of the dialogue only while it leaves the number's slot free.
TEST(Dlgbuild, TextAndSlotsDoNotCollide) {
  auto file = [](int lines) {
    std::string f = "CMD n l\nn #v|\nl $[a]" + std::string(30, 'y') + "\n";
    for (int k = 0; k < lines; ++k) f += "  " + std::string(50, 'x') + "\n";
    return f;
  };
  Dialogue g = built(file(2400), "cmd 5 a");
  EXPECT_EQ(dlgvalue(g, 1), "5");
  g = built(file(2499), "cmd 5 a", dbuild::overflow);  // the text ends at 124,987, above the first slot
  g = built(file(2600), "cmd 5 a", dbuild::overflow);
  std::string many = "CMD m\nm %";
  for (int k = 0; k < 1001; ++k) many += "[a][b][c]\n  ";
  g = built(many + "[d]\n", "cmd", dbuild::toomany);
}

}  // namespace dlgbuildtest
