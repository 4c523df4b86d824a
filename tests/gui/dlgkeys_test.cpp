// The entry editor: keys checked against the entry's value, the focus
// moved on when an entry is left, a bad value keeping it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/dialogues/dlgcheck.h"
#include "gui/dialogues/dlgkeys.h"
#include "gui/dialogues/dlgmatch.h"
#include "gui/dialogues/dlgpage.h"

namespace dlgkeystest {

using namespace hx;

// Two numbers x and y, a number list z and a string w.
struct Entries {
  Dialogue g;
  Dlgeditor ed;
  explicit Entries(hxint focus) {
    const Dmatched m = dlgmatch(dlgsection("CMD p l s\np #x|y|\nl ##z|\ns #%w|\n", 52), "cmd");
    EXPECT_EQ(dlgbuild(m.desc, 80, g), dbuild::built);
    EXPECT_TRUE(dlgfocus(g, ed, focus, 1));
    g.refocus = false;
  }
  // The keys of text in turn; the result of the last.
  hxint type(const std::string& text) {
    hxint r = dkey::none;
    bool bell = false;
    for (char ch : text) r = dlgkey(g, ed, static_cast<unsigned char>(ch), bell);
    return r;
  }
};

TEST(Dlgkeys, KeysCheckedByTheEntrysValue) {
  const struct {
    hxint entry;
    const char* keys;
    const char* line;
    hxint last;
  } cases[] = {
      {1, "3.5", "3.5", dkey::changed},
      {1, "3.5 ", "3.5", dkey::leave},     // a blank at the end of a number leaves it
      {1, "3x5", "35", dkey::changed},     // refused keys are dropped
      {1, "1..", "1.", dkey::none},
      {1, "[1+2", "[1+2", dkey::changed},  // an expression turns the number into one item
      {1, "[1+2]", "[1+2]", dkey::leave},
      {3, "1 2 [3]4", "1 2 [3] 4", dkey::changed},  // the blank after "]" comes by itself
      {3, "1 2  ", "1 2 ", dkey::none},   // a second blank
      {3, " 1", "1", dkey::changed},      // a blank before the first number
      {3, "1e ", "1e", dkey::none},       // an item that is not complete
      {4, "a+b(", "a+b(", dkey::changed}, // a string is not checked
      {4, "ab ", "ab ", dkey::changed},   // and takes its blanks, at the end too
      {4, "steel portal  test", "steel portal  test", dkey::changed},
      {4, "ab\r", "ab", dkey::leave},     // Return alone leaves it
      {1, "\t\x1b" "7", "7", dkey::changed},  // control keys are ignored
  };
  for (const auto& c : cases) {
    Entries d(c.entry);
    EXPECT_EQ(d.type(c.keys), c.last) << c.keys;
    EXPECT_EQ(d.ed.e.line, c.line) << c.keys;
  }
  Entries d(1);
  (void)d.type("[1");
  EXPECT_TRUE(dlgoneitem(d.g.field(1).value));
  EXPECT_FALSE(d.ed.c.nummode);
}

TEST(Dlgkeys, BackspaceAtTheStartRings) {
  Entries d(1);
  bool bell = false;
  EXPECT_EQ(dlgkey(d.g, d.ed, 8, bell), dkey::none);
  EXPECT_TRUE(bell);
  (void)d.type("12");
  EXPECT_EQ(dlgkey(d.g, d.ed, 8, bell), dkey::changed);
  EXPECT_FALSE(bell);
  EXPECT_EQ(d.ed.e.line, "1");
  // After a deletion the checkers start again from the text before the
  // cursor: a point is still taken once.
  EXPECT_EQ(d.type(".5."), dkey::none);
  EXPECT_EQ(d.ed.e.line, "1.5");
}

TEST(Dlgkeys, LeavingMovesTheFocus) {
  Entries d(1);
  bool bell = false;
  (void)d.type("2");
  EXPECT_EQ(dlgleave(d.g, d.ed, 0, 0, 0, bell), 0);
  EXPECT_EQ(d.g.firstin, 2);
  EXPECT_EQ(dlgvalue(d.g, 1), "2");
  // An empty entry left: the next one; then the list, the string.
  EXPECT_EQ(dlgleave(d.g, d.ed, 0, 0, 0, bell), 0);
  EXPECT_EQ(d.g.firstin, 3);
  (void)d.type("1 2");
  EXPECT_EQ(dlgleave(d.g, d.ed, 0, 0, 0, bell), 0);
  EXPECT_EQ(d.g.firstin, 4);
  EXPECT_EQ(dlgvalue(d.g, 3), "1 2");
  (void)d.type("t");
  // Back round to y, the one entry still empty.
  EXPECT_EQ(dlgleave(d.g, d.ed, 0, 0, 0, bell), 0);
  EXPECT_EQ(d.g.firstin, 2);
  EXPECT_EQ(dlgvalue(d.g, 4), "t");
  (void)d.type("5");
  // Nothing left to fill: the focus rests on y after its value.
  EXPECT_EQ(dlgleave(d.g, d.ed, 0, 0, 0, bell), 0);
  EXPECT_EQ(d.g.firstin, 2);
  EXPECT_TRUE(d.g.refocus);
  EXPECT_EQ(d.ed.e.cursor, 2);
  EXPECT_EQ(dlgvalue(d.g, 2), "5");
  EXPECT_FALSE(bell);
}

TEST(Dlgkeys, ABadValueKeepsTheFocus) {
  Entries d(1);
  bool bell = false;
  (void)d.type("1e");
  EXPECT_EQ(dlgkey(d.g, d.ed, 13, bell), dkey::leave);
  // The cursor after the "e", drawn as an error.
  EXPECT_EQ(dlgleave(d.g, d.ed, 0, 0, 0, bell), 3);
  EXPECT_EQ(d.g.firstin, 1);
  EXPECT_EQ(d.ed.e.cursor, 3);
  EXPECT_EQ(d.ed.editing, 2);
  // A press inside the item before the bad place puts the cursor there.
  EXPECT_EQ(dlgleave(d.g, d.ed, 1, 1, 2, bell), 3);
  EXPECT_EQ(d.ed.e.cursor, 2);
  EXPECT_EQ(d.ed.editing, 1);
  // Completed, a press on another entry moves the focus there.
  d.ed.e.cursor = 3;
  (void)d.type("5");
  EXPECT_EQ(dlgleave(d.g, d.ed, 2, 3, 1, bell), 0);
  EXPECT_EQ(d.g.firstin, 3);
  EXPECT_EQ(dlgvalue(d.g, 1), "1e5");
}

TEST(Dlgkeys, EmptiedValuesAreGivenAgainWhenTyped) {
  // A list, a string and a one-item expression: stored, emptied as a cut
  // does, typed again: each holds a value of its class again.
  const struct {
    hxint entry;
    const char* keys;
  } cases[] = {{3, "1 2"}, {4, "ab"}, {1, "[3]"}};
  for (const auto& c : cases) {
    Entries d(c.entry);
    bool bell = false;
    (void)d.type(c.keys);
    ASSERT_TRUE(dlgfocus(d.g, d.ed, 2, 1));
    ASSERT_TRUE(dlggiven(d.g.field(c.entry).value)) << c.keys << " " << d.g.field(c.entry).value << " " << d.g.field(c.entry).len;
    const hxint cls = d.g.field(c.entry).value / 250000;
    dlgclearvalue(d.g, c.entry);
    EXPECT_FALSE(dlggiven(d.g.field(c.entry).value)) << c.keys;
    ASSERT_TRUE(dlgfocus(d.g, d.ed, c.entry, 1));
    (void)d.type(c.keys);
    EXPECT_EQ(dlgleave(d.g, d.ed, 0, 0, 0, bell), 0) << c.keys;
    EXPECT_TRUE(dlggiven(d.g.field(c.entry).value)) << c.keys;
    EXPECT_EQ(d.g.field(c.entry).value / 250000, cls) << c.keys;
    EXPECT_EQ(dlgvalue(d.g, c.entry), c.keys);
  }
}

TEST(Dlgkeys, NextFieldWrapsOnce) {
  Entries d(3);
  hxint group = 0;
  EXPECT_EQ(dlgnextfield(d.g, group), 4);
  EXPECT_EQ(group, 3);
  // With every other entry given, the search comes back to the first.
  d.g.field(4).value = -625000 - 1 - 1;
  EXPECT_EQ(dlgnextfield(d.g, group), 1);
  EXPECT_EQ(group, 1);
  d.g.refocus = true;
  EXPECT_EQ(dlgnextfield(d.g, group), 1);
}

}  // namespace dlgkeystest
