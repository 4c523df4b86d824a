// The page of entries of the Dialogue window without a window: built from
// a description, filled key by key and by presses, and EXEC handing over
// the command only when the dialogue is complete.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/dlgpage.h"
#include "gui/dialogues/dlgrows.h"
#include "gui/tools/compsel.h"

namespace dlgpagetest {

using namespace hx;

void type(const std::string& keys) {
  bool bell = false;
  for (char ch : keys) (void)dlgpagekey(static_cast<unsigned char>(ch), bell);
}

TEST(Dlgpage, FilledAndExecuted) {
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild("BLOCK l\nl ##i|j|k|x|y|z|\n", "BLOCK", 60), dpage::built);
  EXPECT_TRUE(dlgpagenow().on);
  EXPECT_EQ(dlgpagenow().g.firstin, 1);
  std::string cmd;
  bool bell = false;
  // Nothing is handed over while an entry is empty; the focus goes there.
  type("1 2\r");
  EXPECT_FALSE(dlgpageexec(cmd, bell));
  EXPECT_TRUE(bell);
  EXPECT_TRUE(cmd.empty());
  EXPECT_EQ(dlgpagenow().g.firstin, 2);
  // Keys the list refuses are dropped: a letter, a second blank.
  type("1x  2\r1 2\r0 1\r0 1\r0 1");
  EXPECT_EQ(dlgpagevalue(2), "1 2");
  ASSERT_TRUE(dlgpageexec(cmd, bell));
  EXPECT_FALSE(bell);
  EXPECT_EQ(cmd, "BLOCK 1 2;1 2;1 2;0 1;0 1;0 1;");
  // With a redraw word, on a line of its own.
  ASSERT_TRUE(dlgpageexec(cmd, bell, "disp"));
  EXPECT_EQ(cmd, "BLOCK 1 2;1 2;1 2;0 1;0 1;0 1;\ndisp");
  dlgpageoff();
  EXPECT_FALSE(dlgpagenow().on);
}

TEST(Dlgpage, BadValueAndPresses) {
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild("CMD p s\np #x|y|\ns $[a]first[b]second\n", "cmd", 60), dpage::built);
  std::string cmd;
  bool bell = false;
  type("1e");
  // The entry's value is bad: no command, the cursor on the bad place.
  EXPECT_FALSE(dlgpageexec(cmd, bell));
  EXPECT_TRUE(bell);
  bool error = false;
  EXPECT_GE(dlgpagecursor(error), 0);
  EXPECT_TRUE(error);
  type("3");
  // A press on y's prompt moves the focus there.
  hxint ypos = -1, bpos = -1;
  for (const Dlgpiece& p : dlgpieces(dlgpagenow().g)) {
    if (p.kind == dpiece::text && p.field == 2) ypos = p.pos;
    if (p.kind == dpiece::text && p.field == 4) bpos = p.pos;
  }
  ASSERT_GE(ypos, 0);
  ASSERT_GE(bpos, 0);
  EXPECT_TRUE(dlgpagepress(ypos, bell));
  EXPECT_EQ(dlgpagenow().g.firstin, 2);
  EXPECT_EQ(dlgpagevalue(1), "1e3");
  type("4");
  // The exclusive list needs a choice: refused until b is pressed.
  EXPECT_FALSE(dlgpageexec(cmd, bell));
  EXPECT_TRUE(dlgpagepress(bpos, bell));
  ASSERT_TRUE(dlgpageexec(cmd, bell));
  EXPECT_EQ(cmd, "CMD 1e3 4 b ");
  dlgpagereset();
}

TEST(Dlgpage, OpenedForAText) {
  // A command's text fills the entries; EXEC gives it back.
  dlgpagereset();
  const char* file = "BLOCK l\nl ##i|j|k|x|y|z|\n";
  ASSERT_EQ(dlgpagebuild(file, "block 1 2;1 3;1 4;0 1;0 2;0 3;", 60), dpage::built);
  EXPECT_EQ(dlgpagevalue(2), "1 3");
  std::string cmd;
  bool bell = false;
  ASSERT_TRUE(dlgpageexec(cmd, bell));
  EXPECT_EQ(cmd, "BLOCK 1 2;1 3;1 4;0 1;0 2;0 3;");
  // A text that does not fit opens nothing.
  EXPECT_EQ(dlgpagebuild(file, "block 1 2;x;", 60), dpage::nofit);
  EXPECT_FALSE(dlgpagenow().on);
  dlgpagereset();
}

TEST(Dlgpage, OverLongCommandsAreRefused) {
  const struct {
    const char* file;
    std::string keys;
  } cases[] = {
      // A string word longer than a command line.
      {"CMD s\ns #%w|\n", std::string(300, 'a')},
      // A number list longer than the command buffer.
      {"CMD l\nl ##z|\n", [] {
         std::string k;
         for (int i = 0; i < 5200; ++i) k += "1 ";
         return k + "1";
       }()},
  };
  for (const auto& c : cases) {
    dlgpagereset();
    ASSERT_EQ(dlgpagebuild(c.file, "cmd", 60), dpage::built);
    type(c.keys);
    std::string cmd;
    bool bell = false;
    EXPECT_FALSE(dlgpageexec(cmd, bell)) << c.file;
    EXPECT_TRUE(bell);
    EXPECT_TRUE(cmd.empty());
    // Shortened, it goes.
    bool b = false;
    for (int k = 0; k < 400; ++k) (void)dlgpagekey(8, b);
    EXPECT_TRUE(dlgpageexec(cmd, bell)) << c.file;
  }
  dlgpagereset();
}

TEST(Dlgpage, SwitchByOutputCode) {
  // With LS-DYNA chosen the switch gives its shell and solid entries; with
  // no code it is a list of the alternatives.
  const char* file =
      "ELEM 1 type\n1 #Number|\ntype ~(Element type)\n  [1] AUTODYN\n  [2] LS-DYNA\n  [3] NASTRAN\n"
      "type.2 shell solid\ntype.3 beam\nshell #%Shell|\nsolid #%Solid|\nbeam #%Beam|\n";
  const struct {
    hxint outcode;
    hxint fields;
  } cases[] = {{9, 3}, {0, 5}};
  for (const auto& c : cases) {
    dlgpagereset();
    ASSERT_EQ(dlgpagebuild(file, "elem", 60, c.outcode), dpage::built);
    EXPECT_EQ(static_cast<hxint>(dlgpagenow().g.fields.size()), c.fields) << c.outcode;
  }
  dlgpagereset();
}

// The layout position where field f's value begins.
hxint valueat(hxint f) { return dlgrow(dlgpagenow().g, f, 0).value; }

TEST(Dlgpage, SelectionDraggedAndDeleted) {
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild("CMD p l\np #x|y|\nl ##z|\n", "cmd", 60), dpage::built);
  type("1234\r56\r7 8\r");
  bool bell = false;
  // A press on x's third character anchors a selection there.
  ASSERT_TRUE(dlgpagepress(valueat(1) + 2, bell));
  EXPECT_EQ(dlgpagenow().g.firstin, 1);
  EXPECT_EQ(dlgpagenow().sel.chr, 3);
  EXPECT_TRUE(dlgpageseltext().empty());
  // Before the value nothing changes; within it the characters up to the
  // pointer; on into y's value: the rest of x and all of y.
  EXPECT_FALSE(dlgpageselect(valueat(1) - 1));
  EXPECT_TRUE(dlgpageselect(valueat(1) + 3));
  EXPECT_EQ(dlgpageseltext(), "3");
  EXPECT_TRUE(dlgpageselected(1, 3));
  EXPECT_FALSE(dlgpageselected(1, 4));
  EXPECT_TRUE(dlgpageselect(valueat(2) + 1));
  EXPECT_EQ(dlgpageseltext(), "34 56");
  EXPECT_TRUE(dlgpageselected(2, 1));
  EXPECT_FALSE(dlgpageselected(3, 1));
  // Back onto the anchor: nothing selected.
  EXPECT_TRUE(dlgpageselect(valueat(1) + 2));
  EXPECT_TRUE(dlgpageseltext().empty());
  EXPECT_FALSE(dlgpageselected(2, 1));
  // Deleted: x keeps "12", y is emptied, z stays.
  EXPECT_TRUE(dlgpageselect(valueat(2) + 1));
  EXPECT_TRUE(dlgpagecut(bell));
  EXPECT_FALSE(bell);
  EXPECT_EQ(dlgpagenow().sel.grp, 0);
  EXPECT_EQ(dlgpagevalue(1), "12");
  EXPECT_EQ(dlgpagevalue(2), "");
  EXPECT_EQ(dlgpagevalue(3), "7 8");
  // The emptied entry is wanted again by EXEC.
  std::string cmd;
  EXPECT_FALSE(dlgpageexec(cmd, bell));
  EXPECT_EQ(dlgpagenow().g.firstin, 2);
  dlgpagereset();
}

TEST(Dlgpage, ClearValueKeepsTheClass) {
  Dialogue g;
  g.fields.resize(3);
  g.vrecs.resize(2);
  g.vrecs[1].used = 9;
  g.field(1) = Dfield{0, 0, 0, 0, 40 + dvalue::intext, 3};  // a number in its slot
  g.field(2) = Dfield{0, 0, 0, 0, -dvalue::intext - 2 - 1, 9};  // a list from record 2
  g.field(3) = Dfield{0, 0, 0, 0, dvalue::emptystring, 0};
  for (hxint f = 1; f <= 3; ++f) dlgclearvalue(g, f);
  EXPECT_EQ(g.field(1).value, 40);
  EXPECT_EQ(g.field(2).value, -3);
  EXPECT_EQ(g.vrecs[1].used, 0);
  EXPECT_EQ(g.field(3).value, dvalue::emptystring);
  for (hxint f = 1; f <= 3; ++f) EXPECT_EQ(g.field(f).len, 0);
}

TEST(Dlgpage, IndexFieldsFromTheSelection) {
  // The region fields from marked intervals 2 and 3 of five index lines.
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild("CMD 2 s\n2 #(Region)i1|j1|k1|i2|j2|k2|\ns #%name|\n", "cmd", 60), dpage::built);
  compselreset(5, 3, 3);
  compselspan(0, 2);
  compselspan(0, 3);
  EXPECT_EQ(dlgfillindex(2), 1);  // not in the control phase
  EXPECT_EQ(dlgpagevalue(2), "");
  EXPECT_EQ(dlgfillindex(3), 0);
  std::string got;
  for (hxint f = 2; f <= 7; ++f) got += dlgpagevalue(f) + " ";
  EXPECT_EQ(got, "2 1 1 4 3 3 ");
  // The focus moved on to the name.
  EXPECT_EQ(dlgpagenow().g.firstin, 8);
  // Intervals 1 and 3 with 2 unmarked are no region.
  compselreset(5, 3, 3);
  compselspan(0, 1);
  compselspan(0, 3);
  EXPECT_EQ(dlgfillindex(3), 1);
  // The progression fields: intervals 1 and 2 of four lines in i, line 2
  // alone in j, nothing in k.
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild("CMD 1\n1 ##(Progression)i|j|k|\n", "cmd", 60), dpage::built);
  compselreset(4, 4, 4);
  compselspan(0, 1);
  compselspan(0, 2);
  compselline(1, 2);
  EXPECT_EQ(dlgfillindex(3), 0);
  EXPECT_EQ(dlgpagevalue(2), "1 3");
  EXPECT_EQ(dlgpagevalue(3), "-2");
  EXPECT_EQ(dlgpagevalue(4), "");
  // No index fields: refused.
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild("CMD s\ns #%name|\n", "cmd", 60), dpage::built);
  EXPECT_EQ(dlgfillindex(3), 1);
  compselreset(1, 1, 1);
  dlgpagereset();
}

// The values of fields a to b, each followed by a blank.
std::string values(hxint a, hxint b) {
  std::string got;
  for (hxint f = a; f <= b; ++f) got += dlgpagevalue(f) + " ";
  return got;
}
// Selects index lines (i, j, k) of a part of 4 x 4 x 4.
void vertexsel(hxint i, hxint j, hxint k) {
  compselreset(4, 4, 4);
  compselline(0, i);
  compselline(1, j);
  compselline(2, k);
}

TEST(Dlgpage, VertexFieldsByTheirMode) {
  // The vertex entities set the mode word; a region entity first keeps
  // the region mode.
  const std::pair<const char*, hxint> modes[] = {
      {"CMD 9\n9 #i|j|k|\n", 1},        {"CMD pa1\npa1 #i|j|k|\n", 1},
      {"CMD 171\n171 #i|j|k|\n", 2},    {"CMD spr4\nspr4 #i|j|k|\n", 3},
      {"CMD 2 spr4\n2 #a|b|c|d|e|f|\nspr4 #i|j|k|\n", 0},
  };
  for (const auto& [file, mode] : modes) {
    dlgpagereset();
    ASSERT_EQ(dlgpagebuild(file, "cmd", 60), dpage::built) << file;
    EXPECT_EQ(dlgpagenow().g.fldmode, mode) << file;
    EXPECT_EQ(dlgpagenow().g.fld2, 1) << file;
  }
  // Mode 1: a vertex fills the three fields that hold the focus.
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild("CMD 9 s\n9 #i|j|k|\ns #%name|\n", "cmd", 60), dpage::built);
  vertexsel(2, 3, 1);
  EXPECT_EQ(dlgfillindex(3), 0);
  EXPECT_EQ(values(1, 3), "2 3 1 ");
  EXPECT_EQ(dlgpagenow().g.firstin, 4);
  // With the focus on the name nothing is filled.
  vertexsel(4, 4, 4);
  EXPECT_EQ(dlgfillindex(3), 0);
  EXPECT_EQ(values(1, 3), "2 3 1 ");
  // An edge is no vertex: the warning, nothing filled.
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild("CMD 9 s\n9 #i|j|k|\ns #%name|\n", "cmd", 60), dpage::built);
  vertexsel(2, 3, 1);
  compselline(0, 2);
  compselspan(0, 2);
  EXPECT_EQ(dlgfillindex(3), 2);
  EXPECT_EQ(values(1, 3), "   ");
  // Mode 2: with the focus after the fields, the last group's fields.
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild("CMD 171 s t\n171 #i|j|k|\ns #%name|\nt #x|y|z|\n", "cmd", 60), dpage::built);
  vertexsel(1, 2, 3);
  EXPECT_EQ(dlgfillindex(3), 0);
  vertexsel(4, 3, 2);
  EXPECT_EQ(dlgfillindex(3), 0);
  EXPECT_EQ(values(1, 7), "1 2 3  4 3 2 ");
  // Mode 3: two vertices, each filled while the focus is on it.
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild("CMD spr4 spr4\nspr4 #i|j|k|\n", "cmd", 60), dpage::built);
  EXPECT_EQ(dlgpagenow().g.vtxplace[0], 1);
  EXPECT_EQ(dlgpagenow().g.vtxplace[1], 4);
  vertexsel(1, 1, 1);
  EXPECT_EQ(dlgfillindex(3), 0);
  vertexsel(2, 2, 2);
  EXPECT_EQ(dlgfillindex(3), 0);
  EXPECT_EQ(values(1, 6), "1 1 1 2 2 2 ");
  compselreset(1, 1, 1);
  dlgpagereset();
}

TEST(Dlgpage, ExpressionsKeepTheirClass) {
  // An expression typed into a number entry is stored as a value of its
  // own class: EXEC sees it as given.
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild("CMD p l s\np #x|\nl ##z|\ns #%w|\n", "cmd", 60), dpage::built);
  type("[1+2]");
  EXPECT_EQ(dlgpagenow().g.firstin, 2);
  type("1 [2] 3\rab\r");
  std::string cmd;
  bool bell = false;
  ASSERT_TRUE(dlgpageexec(cmd, bell));
  EXPECT_EQ(cmd, "CMD [1+2] 1 [2] 3;ab ");
  dlgpagereset();
}

TEST(Dlgpage, OverflowRefusesTheDialogueOnly) {
  // A description whose text passes the dialogue's room: no dialogue, and
  // the run goes on (the next one builds).
  std::string file = "BIG s\ns %[a0]" + std::string(40, 'x') + "\n";
  for (int k = 1; k < 2700; ++k) file += "  [a" + std::to_string(k) + "]" + std::string(40, 'x') + "\n";
  dlgpagereset();
  EXPECT_EQ(dlgpagebuild(file, "big", 60), dpage::refused);
  EXPECT_FALSE(dlgpagenow().on);
  EXPECT_EQ(dlgpagebuild("CMD s\ns #%w|\n", "cmd", 60), dpage::built);
  dlgpagereset();
}

TEST(Dlgpage, DescriptionThatDoesNotRead) {
  dlgpagereset();
  EXPECT_EQ(dlgpagebuild("TITLE text\n", "TITLE", 60), dpage::nodesc);
  EXPECT_FALSE(dlgpagenow().on);
  std::string cmd;
  bool bell = false;
  EXPECT_FALSE(dlgpageexec(cmd, bell));
}

}  // namespace dlgpagetest
