// The row layout of dialogues built from descriptions: indents, item
// markers, wrapped texts, values and the rows groups take.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/dlgbuild.h"
#include "gui/dialogues/dlgmatch.h"
#include "gui/dialogues/dlgrows.h"

namespace dlgrowstest {

using namespace hx;

Dialogue built(const std::string& file, const std::string& text, hxint cols) {
  Dialogue g;
  if (text == "cmd") {
    EXPECT_EQ(dlgbuild(dlgparse(dlgsection(file, 52), "cmd"), cols, g), dbuild::built) << file;
    return g;
  }
  const Dmatched m = dlgmatch(dlgsection(file, 52), text);
  EXPECT_EQ(m.status, 0) << text;
  EXPECT_EQ(dlgbuild(m.desc, cols, g), dbuild::built) << text;
  return g;
}

TEST(Dlgrows, FieldsOnTheRows) {
  const struct {
    const char* file;
    const char* text;
    bool names;
    hxint field, start, value, after, group, end;
  } cases[] = {
      // A title's row, then the prompts with their values; a group whose
      // last field takes a value ends its row even when it is full.
      {"CMD p\np #(T)x|y|\n", "cmd 1 2", false, 3, 12, 13, 14, 2, 20},
      {"CMD p\np #(T)x|y|\n", "cmd 1 2", false, 1, 0, 1, 1, 1, 20},
      // A text wrapped after its last blank that fits.
      {"CMD p\np #(A long title here)x|\n", "cmd", false, 2, 20, 21, 21, 2, 30},
      // Hidden items take no room; an item's marker takes one character;
      // its name shows when names are shown.
      {"CMD e\ne $[a]x[b]y[c]z\n", "cmd b", false, 2, 0, 2, 2, 2, 10},
      {"CMD e\ne $[a]x[b]y[c]z\n", "cmd b", true, 2, 0, 5, 5, 2, 10},
      {"CMD e\ne $[a]x[b]y[c]z\n", "cmd b", false, 1, 0, 0, 0, 0, 10},
      // A suboption's group indented by its depth; a literal's takes no room.
      {"CMD s t\ns $[p]first[q]second\ns.1 v w\nv #x|\nw !on!\nt #y|\n", "cmd p 4 on 7", false, 4, 11, 12, 13, 2,
       30},
      {"CMD s t\ns $[p]first[q]second\ns.1 v w\nv #x|\nw !on!\nt #y|\n", "cmd p 4 on 7", false, 3, 20, 21, 22, 5,
       30},
  };
  for (const auto& c : cases) {
    Dialogue g = built(c.file, c.text, 10);
    g.shownames = c.names;
    const Dlgrowat at = dlgrow(g, c.field, 0);
    const std::string what = std::string(c.text) + " field " + std::to_string(c.field);
    EXPECT_EQ(at.start, c.start) << what;
    EXPECT_EQ(at.value, c.value) << what;
    EXPECT_EQ(at.after, c.after) << what;
    EXPECT_EQ(at.group, c.group) << what;
    EXPECT_FALSE(at.moves) << what;
    EXPECT_EQ(dlgrowsend(g), c.end) << what;
  }
}

TEST(Dlgrows, LongerValueMovesTheGroupEnd) {
  const Dialogue g = built("CMD p\np #(T)x|y|\n", "cmd 1 2", 10);
  EXPECT_FALSE(dlgrow(g, 3, 5).moves);  // the row is full: the group ends where it did
  EXPECT_TRUE(dlgrow(g, 3, 6).moves);
  EXPECT_FALSE(dlgrow(g, 1, 6).moves);  // a title takes no value
}

TEST(Dlgrows, WhatAPressFinds) {
  const Dialogue g = built("CMD p\np #(T)x|y|\n", "cmd 1 2", 10);
  const struct {
    hxint p, kind, field, ch;
  } cases[] = {{0, 0, 0, 0},  {10, 2, 2, 2}, {11, 3, 2, 1}, {12, 2, 3, 2},
               {13, 3, 3, 1}, {14, 0, 0, 0}, {25, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const auto& c : cases) {
    const Dlgpress at = dlgpressat(g, c.p);
    EXPECT_EQ(at.kind, c.kind) << c.p;
    EXPECT_EQ(at.field, c.field) << c.p;
    EXPECT_EQ(at.ch, c.ch) << c.p;
  }
  const Dialogue l = built("CMD e\ne $[a]x[b]y[c]z\n", "cmd", 10);
  const Dlgpress item = dlgpressat(l, 10);
  EXPECT_EQ(item.kind, 1);
  EXPECT_EQ(item.field, 2);
  EXPECT_EQ(item.group, 2);
}

// Groups as first/last.
std::string shown(const Dialogue& g) {
  std::string s;
  for (const Dgroup& x : g.groups) s += std::to_string(x.first) + "/" + std::to_string(x.last) + " ";
  return s;
}

TEST(Dlgrows, ChoosingAndDroppingItems) {
  // An exclusive list: the others hidden and the top row up by the rows of
  // the items before the chosen one; dropped, all shown and the top back.
  Dialogue g = built("CMD e\ne $[a]x[b]y[c]z\n", "cmd", 10);
  g.top = 5;
  EXPECT_TRUE(dlgoption(g, 2, 2, 1));
  EXPECT_EQ(shown(g), "1/-1 2/2 3/-3 ");
  EXPECT_EQ(g.field(2).len, 1);
  EXPECT_EQ(g.top, 4);
  EXPECT_TRUE(dlgoption(g, 2, 2, 3));
  EXPECT_EQ(shown(g), "1/1 2/2 3/3 ");
  EXPECT_EQ(g.top, 5);
  // A dropped item's suboption groups hidden, shown again when it is chosen.
  g = built("CMD s t\ns $[p]first[q]second\ns.1 v w\nv #x|\nw !on!\nt #y|\n", "cmd p 4 on 7", 10);
  EXPECT_TRUE(dlgoption(g, 1, 1, 3));
  EXPECT_EQ(shown(g), "1/1 4/-4 5/-4 2/2 3/3 ");
  EXPECT_TRUE(dlgoption(g, 1, 1, 1));
  EXPECT_EQ(shown(g), "1/1 4/4 5/4 2/-2 3/3 ");
  // An item whose suboptions were never brought in.
  g = built("CMD s\ns $[p]a[q]b\ns.2 v\nv #x|\n", "cmd p", 10);
  EXPECT_TRUE(dlgoption(g, 1, 1, 3));
  EXPECT_FALSE(dlgoption(g, 2, 2, 1));
  EXPECT_EQ(g.field(2).len, 1);
}

}  // namespace dlgrowstest
