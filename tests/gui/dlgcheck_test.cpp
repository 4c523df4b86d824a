// The check of a dialogue before EXEC and the command text it stands for,
// on dialogues built from descriptions and command texts.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/dlgbuild.h"
#include "gui/dialogues/dlgcheck.h"
#include "gui/dialogues/dlgmatch.h"

namespace dlgchecktest {

using namespace hx;

// The dialogue of a command text; of the bare command name, the dialogue
// the menus open, with nothing chosen or filled.
Dialogue built(const std::string& file, const std::string& text) {
  if (text == "cmd") {
    Dialogue g;
    EXPECT_EQ(dlgbuild(dlgparse(dlgsection(file, 52), "cmd"), 80, g), dbuild::built) << file;
    return g;
  }
  const Dmatched m = dlgmatch(dlgsection(file, 52), text);
  EXPECT_EQ(m.status, 0) << text;
  Dialogue g;
  EXPECT_EQ(dlgbuild(m.desc, 80, g), dbuild::built) << text;
  return g;
}

TEST(Dlgcheck, FirstMissingEntryOrChoice) {
  const struct {
    const char* file;
    const char* text;
    hxint field, group, marklist, markfld;  // field 0: complete
  } cases[] = {
      // A required exclusive list without a choice: its first item, the list marked.
      {"CMD e\ne $[a]x[b]y[c]z\n", "cmd", 1, 1, dlistkind::exclone * 800 + 1, 0},
      {"CMD e\ne $[a]x[b]y[c]z\n", "cmd b", 0, 0, 0, 0},
      // At least one of a non-exclusive list; any number needs nothing.
      {"CMD n\nn %%(Pick)[a][b]\n", "cmd", 2, 2, dlistkind::nonexclone * 800 + 1, 0},
      {"CMD n\nn %(Pick)[a][b]\n", "cmd", 0, 0, 0, 0},
      // An empty number entry; a title needs nothing.
      {"CMD p\np #(T)x|y|\n", "cmd", 2, 2, 0, 2},
      {"CMD p\np #(T)x|y|\n", "cmd 1 2", 0, 0, 0, 0},
      // An empty string entry.
      {"CMD s\ns #%(Name)t|\n", "cmd", 2, 2, 0, 2},
  };
  for (const auto& c : cases) {
    Dialogue g = built(c.file, c.text);
    hxint field = 0, group = 0;
    EXPECT_EQ(dlgcheck(g, field, group), c.field != 0) << c.file << c.text;
    EXPECT_EQ(field, c.field) << c.file << c.text;
    EXPECT_EQ(group, c.group) << c.file << c.text;
    EXPECT_EQ(g.marklist, c.marklist) << c.file << c.text;
    EXPECT_EQ(g.markfld, c.markfld) << c.file << c.text;
  }
}

TEST(Dlgcheck, CommandText) {
  const struct {
    const char* file;
    const char* text;
    const char* redraw;
    const char* command;
  } cases[] = {
      {"CMD e\ne $[a]x[b]y[c]z\n", "cmd b", "", "CMD b "},
      // Two numbers, each with a blank behind.
      {"CMD p\np #(T)x|y|\n", "cmd 1 2.5", "", "CMD 1 2.5 "},
      // A suboption's entry, a literal followed directly by the next value.
      {"CMD s t\ns $[p]first[q]second\ns.1 v w\nv #x|\nw !on!\nt #y|\n", "cmd p 4 on 7", "", "CMD p 4 on7 "},
      // A list of any number of choices ends the command with ";".
      {"CMD n\nn %(Pick)[a][b][c]\n", "cmd", "", "CMD ;"},
      {"CMD n\nn %(Pick)[a][b][c]\n", "cmd a c", "", "CMD a c ;"},
      // A string's value from its records, with a blank behind.
      {"CMD s\ns #%(Name)t|\n", "cmd abc", "", "CMD abc "},
  };
  for (const auto& c : cases) {
    const Dialogue g = built(c.file, c.text);
    EXPECT_EQ(dlgcmdtext(g, 0, "", c.redraw), c.command) << c.file << c.text;
  }
  // A "$" name is written without it; the redraw word on its own line.
  Dialogue named = built("CMD e\ne $[$a]x[b]y\n", "cmd");
  named.field(1).len = 1;
  EXPECT_EQ(dlgcmdtext(named, 0, "", "disp"), "CMD a \ndisp");
  // The entry being edited gives its edit line; an escape and "n" a line break.
  const Dialogue g = built("CMD p\np #(T)x|y|\n", "cmd 1 2");
  EXPECT_EQ(dlgcmdtext(g, 3, "8\x1bn9", ""), "CMD 1 8 \n9 ");
  EXPECT_EQ(dlgredrawword(7, false), "poor");
  EXPECT_EQ(dlgredrawword(7, true), "zzzz");
  EXPECT_EQ(dlgredrawword(9, true), "zzz");
  EXPECT_EQ(dlgredrawword(9, false), "tvv");
  EXPECT_EQ(dlgredrawword(0, false), "");
}

}  // namespace dlgchecktest
