// The quit and label boxes of the Dialogue window: their geometry, the
// pointer over the quit box, the keys of the label box, and EXEC's check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/dialogues/dlgbuild.h"
#include "gui/dialogues/dlgmatch.h"
#include "gui/dialogues/dlgrows.h"
#include "gui/dialogues/smallbox.h"

namespace smallboxtest {

using namespace hx;

TEST(Smallbox, GeometryCentredOnThePage) {
  const Boxgeom g = smallboxgeom(400, 150, 8, 12, 5);
  EXPECT_EQ(g.right - g.left, 16 * 8 + 10);
  EXPECT_EQ(g.top - g.bottom, 6 * 12 + 10);
  EXPECT_EQ(g.left + g.right, 400);
  EXPECT_EQ(g.bottom + g.top, 300);
  EXPECT_EQ(g.yesx - g.left, (g.right - g.left) / 4);
  EXPECT_EQ(g.right - g.nox, (g.right - g.left) / 4);
  EXPECT_EQ(g.line(2), g.top - 24);
}

TEST(Smallbox, QuitBoxPointer) {
  const Boxgeom g = smallboxgeom(400, 150, 8, 12, 5);
  Smallbox b;
  EXPECT_TRUE(smallboxquit(b));
  EXPECT_FALSE(smallboxquit(b));  // shown already: not drawn again
  bool relit = false;
  // Moving onto YES lights it, onto NO moves the light, away puts it out.
  EXPECT_EQ(smallboxpointer(b, g, g.yesx + 5, g.buttony, false, relit), Boxpress::none);
  EXPECT_TRUE(relit);
  EXPECT_EQ(b.lit, boxbutton::yes);
  (void)smallboxpointer(b, g, g.yesx, g.buttony, false, relit);
  EXPECT_FALSE(relit);
  (void)smallboxpointer(b, g, g.nox - 10, g.buttony + 3, false, relit);
  EXPECT_TRUE(relit);
  EXPECT_EQ(b.lit, boxbutton::no);
  (void)smallboxpointer(b, g, g.cx, g.buttony, false, relit);
  EXPECT_TRUE(relit);
  EXPECT_EQ(b.lit, boxbutton::none);
  // A press beside the buttons changes nothing; on NO the box closes; on YES the dialogue is left.
  EXPECT_EQ(smallboxpointer(b, g, g.yesx, g.buttony + g.buttonh, true, relit), Boxpress::none);
  EXPECT_EQ(b.state, boxstate::quit);
  EXPECT_EQ(smallboxpointer(b, g, g.nox, g.buttony, true, relit), Boxpress::closed);
  EXPECT_EQ(b.state, boxstate::none);
  (void)smallboxquit(b);
  EXPECT_EQ(smallboxpointer(b, g, g.yesx - 20, g.buttony, true, relit), Boxpress::quit);
  EXPECT_EQ(b.state, boxstate::none);
}

TEST(Smallbox, LabelKeys) {
  struct Case {
    const char* keys;  // \b Backspace, \r Return
    hxint count;
    const char* label;  // "" no label made
    int bells;
  } cases[] = {
      {"ab\bc\r", 0, "ac        ", 0},
      {"\r", 2, "box3      ", 0},
      {" x\r", 0, "x         ", 0},               // a first blank is not typed
      {"abcdefghijk\r", 0, "abcdefghij", 1},     // an eleventh character: the bell
      {"\bq\r", 0, "q         ", 1},             // nothing to take back
      {"12.3\r", 0, "12.3      ", 0},            // a surface and patch
      {"a;b\r", 0, "ab        ", 1},             // ";" never enters a label
      {"a b\r", 0, "ab        ", 1},
      {"1.2.3\r", 0, "", 1},                     // no label of this form: the box stays
  };
  for (const Case& c : cases) {
    Smallbox b;
    smallboxlabel(b);
    std::string label;
    int bells = 0;
    bool done = false;
    for (const char* k = c.keys; *k != '\0'; ++k) {
      bool bell = false;
      done = smallboxkey(b, *k, "box", c.count, label, bell) == Labelkey::done || done;
      bells += bell ? 1 : 0;
    }
    EXPECT_EQ(label, c.label) << c.keys;
    EXPECT_EQ(done, *c.label != '\0') << c.keys;
    EXPECT_EQ(b.state, done ? boxstate::none : boxstate::label) << c.keys;
    EXPECT_EQ(bells, c.bells) << c.keys;
  }
  EXPECT_EQ(stowlabelauto("verylongname", 4), "verylongn5");
  EXPECT_EQ(stowlabelauto("sf", 9), "sf*       ");
  // Keys with no label box shown do nothing.
  Smallbox b;
  std::string label;
  bool bell = false;
  EXPECT_EQ(smallboxkey(b, 'a', "box", 0, label, bell), Labelkey::ignored);
  EXPECT_FALSE(bell);
}

TEST(Smallbox, ExecChecksTheDialogue) {
  // Fifteen number entries over rows of 12 characters; the last one left
  // empty lies far below the page's top.
  std::string file = "CMD p\np #(V)";
  for (int k = 0; k < 15; ++k) file += std::string(1, static_cast<char>('a' + k)) + "|";
  file += "\n";
  std::string all = "cmd", text = "CMD";
  for (int k = 0; k < 15; ++k) {
    all += " " + std::to_string(k);
    text += " " + std::to_string(k);
  }
  for (const bool complete : {false, true}) {
    const Dmatched m = dlgmatch(dlgsection(file, 52), all);
    ASSERT_EQ(m.status, 0);
    Dialogue g;
    ASSERT_EQ(dlgbuild(m.desc, 12, g), dbuild::built);
    if (!complete) g.fields.back().value = dvalue::emptynumber;
    hxint status = 9;
    std::string command = "kept";
    smallboxexec(g, 0, "", "", status, command);
    EXPECT_EQ(status, complete ? 0 : 1);
    if (!complete) {
      EXPECT_EQ(command, "kept");
      EXPECT_EQ(g.markfld, static_cast<hxint>(g.fields.size()));
      EXPECT_GT(g.top, 0);
      EXPECT_EQ(g.top, dlgrow(g, g.markfld, 0).start / g.cols - 1);
    } else {
      EXPECT_EQ(command, text + " ");
    }
  }
}

}  // namespace smallboxtest
