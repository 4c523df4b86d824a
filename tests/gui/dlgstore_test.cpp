// The Dialogue window's text: the dialogue data file and header line of a
// command, the input line's keys, lines kept in the store or on the
// scratch file, the selected text offered, and text pasted or typed into
// the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/dlgtext.h"
#include "gui/dialogues/menudata.h"
#include "gui/windows/winslots.h"

namespace {

using namespace hx;

std::string linetext(hxint n) {
  std::string t;
  EXPECT_TRUE(dlglinetext(n, t)) << n;
  return t;
}

TEST(Dlgstore, DataFileOfACommandByPhase) {
  struct Case {
    const char* name;
    hxint phase;
    const char* file;
  } cases[] = {
      {"ansyopt", 4, "ansys.data3"}, {"lsnkxx", 3, "lsdyna.data2"}, {"LSDYOPTS", 5, "lsdyna.data2"},
      {"block", 2, "box.data1"},     {"marc", 6, "marc.data4"},     {"mar", 4, "box.data3"},
      {"block", 7, "box.data"},      {"", 2, "box.data1"},
  };
  for (const Case& c : cases) EXPECT_EQ(dlgdatafile(c.name, c.phase), c.file) << c.name << " " << c.phase;
}

TEST(Dlgstore, HeaderLineOfACommand) {
  const std::string longline = "BLOCK " + std::string(60, 'x');
  struct Case {
    std::string text;
    const char* name;
    std::string header;
  } cases[] = {
      {"CYL radius\nBLOCK indices coords  \nindices #(Indices)\n", "BLOCK", "BLOCK indices coords"},
      {"BLOCKS a\n", "BLOCK", ""},                     // another command's name
      {"BLOCK\n", "BLOCK", ""},                        // no blank after the name
      {"CYL r\n   \nBLOCK indices\n", "BLOCK", ""},    // past the description section
      {" BLOCK indices\n", "BLOCK", ""},               // not from column 1
      {longline + "\n", "BLOCK", longline.substr(0, 52)},  // records of 52 characters
      {"BLOCK a\r\n", "BLOCK", "BLOCK a"},
      {"BLOCK a\n", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(dlgheader(c.text, c.name), c.header) << c.text;
}

TEST(Dlgstore, KeysOfTheInputLine) {
  dlgstorereset();
  // No input line open: nothing is taken.
  dlgkey('a');
  EXPECT_EQ(dlgeditbuf(), "");
  dlgfield(true);
  for (hxint k : std::initializer_list<hxint>{'b', 'l', 'x', 8, 'k', 1, 27, '1'}) dlgkey(k);
  EXPECT_EQ(dlgeditbuf(), "blk1");
  dlgkey(127);
  dlgkey(13);
  EXPECT_EQ(dlgeditbuf(), "");
  ASSERT_EQ(dlgview().lines.size(), 1u);
  EXPECT_EQ(linetext(1), "blk");
  EXPECT_EQ(dlgview().editline, 2);
  // A busy window takes no typing.
  dlgbusy(true);
  dlgkey('z');
  EXPECT_EQ(dlgeditbuf(), "");
  dlgbusy(false);
  // The edit buffer's last character is the last one taken.
  for (hxint i = 0; i < dlgeditcap + 3; ++i) dlgkey('q');
  EXPECT_EQ(static_cast<hxint>(dlgeditbuf().size()), dlgeditcap);
  dlgstorereset();
}

TEST(Dlgstore, LinesPastTheStoreGoToTheScratchFile) {
  dlgstorereset();
  const std::string big(static_cast<std::size_t>(dlgstorecap - 10), 'a');
  std::string longer;
  for (int i = 0; i < 137; ++i) longer += static_cast<char>('A' + i % 26);
  ASSERT_TRUE(dlgaddline(big));
  ASSERT_TRUE(dlgaddline("0123456789"));  // fills the store exactly
  ASSERT_TRUE(dlgaddline(longer));        // 3 records
  ASSERT_TRUE(dlgaddline("x"));
  ASSERT_TRUE(dlgaddline(""));
  const Dlgview v = dlgview();
  ASSERT_EQ(v.lines.size(), 5u);
  EXPECT_GE(v.lines[1].place, 0);
  EXPECT_EQ(v.lines[2].place, -2);  // its first record is record 1
  EXPECT_EQ(v.lines[3].place, -5);  // after the three records of the line before
  EXPECT_EQ(linetext(1), big);
  EXPECT_EQ(linetext(2), "0123456789");
  EXPECT_EQ(linetext(3), longer);
  EXPECT_EQ(linetext(4), "x");
  EXPECT_EQ(linetext(5), "");
  EXPECT_EQ(linetext(6), "");  // no such line
  // A new dialogue starts the store and the records again.
  dlgclear();
  ASSERT_TRUE(dlgaddline("BLOCK"));
  EXPECT_EQ(dlgview().lines[0].place, 0);
  dlgstorereset();
}

TEST(Dlgtext, SelectedText) {
  // Lines 1-3 stored, line 4 in the edit buffer holding columns 3 on.
  const std::vector<Dlgline> lines{{5, 0}, {3, 5}, {4, 8}};
  const std::vector<std::string> text{"BLOCK", "abc", "wxyz"};
  const auto line = [&](hxint n, std::string& t) {
    t = text[static_cast<std::size_t>(n - 1)];
    return true;
  };
  struct Case {
    Dlgsel sel;
    hxint editline;
    const char* out;
  } cases[] = {
      {{1, 2, 1, 4}, 4, "\nLOC"},          // a stored first line starts with a line end
      {{1, 3, 2, 2}, 4, "\nOCK\nab"},
      {{2, 1, 4, 4}, 4, "\nabc\nwxyz\nqr"},  // the edit line from its buffer's columns
      {{4, 1, 4, 5}, 4, "qrs"},            // the edit line first: no line end before it
      {{4, 4, 4, 6}, 4, "rst"},
      {{4, 1, 4, 2}, 4, ""},               // columns the buffer does not hold
      {{3, 2, 9, 9}, 4, "\nxyz\nqrstu"},   // lines past the last in use are left out
      {{3, 2, 9, 9}, 0, "\nxyz"},          // no line being edited
      {{0, 0, 0, 0}, 4, ""},               // no selection
      {{3, 1, 2, 1}, 4, ""},
      {{1, 9, 1, 12}, 4, "\n"},
  };
  for (const Case& c : cases) {
    const Dlgview v{lines, c.editline, "qrstu", 3, c.sel};
    bool ok = false;
    EXPECT_EQ(dlgseltext(v, line, ok), c.out) << c.sel.l1 << "," << c.sel.c1 << " " << c.sel.l2 << "," << c.sel.c2;
    EXPECT_TRUE(ok);
  }
  // A line that cannot be read ends the text before it.
  const Dlgview v{lines, 4, "qrstu", 1, {1, 1, 3, 2}};
  bool ok = true;
  EXPECT_EQ(dlgseltext(v, [](hxint n, std::string& t) {
    t = "L";
    return n != 2;
  }, ok), "\nL");
  EXPECT_FALSE(ok);
}

// Received lines as seltextline gives them: whole lines (1), the rest of
// the text without a line end (-1), then none (0).
struct Received {
  std::vector<std::string> parts;
  std::size_t next = 0;
  int calls = 0;
  int operator()(char* buf, hxint cap, hxint& len) {
    ++calls;
    len = 0;
    if (next == parts.size()) return 0;
    const std::string& p = parts[next++];
    const bool whole = !p.empty() && p.back() == '\n';
    const std::string t = whole ? p.substr(0, p.size() - 1) : p;
    EXPECT_LE(static_cast<hxint>(t.size()), cap);
    t.copy(buf, t.size());
    len = static_cast<hxint>(t.size());
    return whole ? 1 : -1;
  }
};

TEST(Dlgtext, PastedAndTypedText) {
  struct Case {
    std::vector<std::string> parts;
    int closeafter;  // the input field closes after this many lines (0 never)
    std::vector<std::string> lines;
    const char* edit;
    int flushes;
  } cases[] = {
      {{"1 2 3\n", "4 5"}, 0, {"1 2 3"}, "4 5", 2},          // the last line without Return
      {{"a\n", "b\n"}, 0, {"a", "b"}, "", 2},
      {{"a\n", "b\n", "c\n"}, 1, {"a"}, "", 1},             // the rest dropped
      {{}, 0, {}, "", 0},
      {{"\n"}, 0, {""}, "", 1},
  };
  for (const Case& c : cases) {
    dlgstorereset();
    dlgfield(true);
    Received r{c.parts};
    int flushes = 0;
    dlgpastefrom(std::ref(r), [&] {
      ++flushes;
      if (flushes == c.closeafter) dlgbusy(true);
    });
    const Dlgview v = dlgview();
    ASSERT_EQ(v.lines.size(), c.lines.size()) << c.parts.size();
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(linetext(static_cast<hxint>(i + 1)), c.lines[i]);
    EXPECT_EQ(dlgeditbuf(), c.edit);
    EXPECT_EQ(flushes, c.flushes);
    if (c.closeafter != 0) {
      EXPECT_EQ(r.next, static_cast<std::size_t>(c.closeafter) + 1);
    }
  }
  // Typed text: a line end is Return; nothing without an open field.
  dlgstorereset();
  dlgtype("x", 0);
  dlgfield(true);
  dlgtype("ab\ncd", 5);
  EXPECT_EQ(linetext(1), "ab");
  EXPECT_EQ(dlgeditbuf(), "cd");
  dlgfield(false);
  dlgtype("ef", 2);
  EXPECT_EQ(dlgeditbuf(), "");
  EXPECT_EQ(dlgview().lines.size(), 1u);
  dlgstorereset();
}

TEST(Dlgstore, OpenedByTheDescriptionOfItsCommand) {
  char dir[] = "/tmp/hxdlgstoreXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/box.data2";
  {
    std::ofstream f(path);
    f << "BLOCK indices coords\nindices #(Indices)\n";
  }
  setmenudata(std::string(dir) + "/", "menu.data1");
  dlgstorereset();
  struct Case {
    const char* name;
    hxint phase;
    hxint notfound;
  } cases[] = {{"block", 3, 0}, {"BLOCK", 5, 0}, {"block", 2, 1}, {"cyl", 3, 1}, {"", 3, 1}};
  for (const Case& c : cases) {
    dlgstorereset();
    hxint redraw = 1, notfound = -1;
    dlgopencmd(c.name, c.phase, 0, 99, 0, 99, redraw, notfound);
    EXPECT_EQ(notfound, c.notfound) << c.name << " " << c.phase;
    EXPECT_EQ(dlgisopen(), c.notfound == 0) << c.name;
    EXPECT_EQ(dlgaccepts(), c.notfound == 0) << c.name;
    if (c.notfound == 0) {
      EXPECT_EQ(linetext(1), "BLOCK indices coords");
    }
  }
  // The window's state forgotten with it: the dialogue and its text.
  winstateclr(dlgslot);
  EXPECT_FALSE(dlgisopen());
  EXPECT_FALSE(dlgaccepts());
  EXPECT_TRUE(dlgview().lines.empty());
  std::remove(path.c_str());
  std::remove(dir);
  menudatareset();
  dlgstorereset();
}

}  // namespace
