// The Help window's page arithmetic and the help entries read from the
// phase's menu data file.
#include "gui/windows/helpwin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "gui/dialogues/menudata.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

TEST(Helpwin, RowsAndTheFirstLineOfAPage) {
  // Rows: the box less two frame lines, less the title row; never below 1.
  struct Rows {
    hxint height, framew, rowh, rows;
  };
  for (const Rows r : {Rows{200, 2, 17, 10}, Rows{56, 2, 17, 2}, Rows{40, 2, 17, 1}, Rows{10, 2, 17, 1},
                       Rows{0, 2, 17, 1}, Rows{100, 2, 0, 1}}) {
    EXPECT_EQ(helprows(r.height, r.framew, r.rowh), r.rows) << r.height << " " << r.rowh;
  }
  // The first line shown: 0 is line 1; the last page keeps half a page.
  struct First {
    hxint t, lines, rows, first;
  };
  for (const First f : {First{0, 30, 10, 1}, First{5, 30, 10, 5}, First{26, 30, 10, 26}, First{27, 30, 10, 26},
                        First{-8, 30, 10, 1}, First{3 - 10 + 1, 30, 10, 1},  // paging up from line 3
                        First{2, 3, 10, 1}, First{9, 1, 1, 1}, First{4, 4, 1, 4}, First{5, 4, 1, 4}}) {
    EXPECT_EQ(helpfirst(f.t, f.lines, f.rows), f.first) << f.t << " " << f.lines << " " << f.rows;
  }
}

TEST(Helpwin, EntriesOfTheMenuFile) {
  char dir[] = "/tmp/hxhelpwinXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/menu.data2";
  {
    std::ofstream f(path);
    f << "  BLOCK         :BLOCKHELP more\n"
      << "PART\n"
      << "BLOCKHELPER not this one\n"
      << "BLOCKHELP, the block part\r\n"
      << " Lines of the part in i, j and k, and the coordinates of each.\n"
      << "   indented\n"
      << "\n"
      << "  item  An item of the section\n"
      << "   its own line" << std::string(70, ' ') << "the columns past 80 are not read\n"
      << "NEXT the next section\n"
      << " not shown\n";
  }
  setmenudata(std::string(dir) + "/", "menu.data2");
  hxint found = 9;
  EXPECT_EQ(helpentry("BLOCKHELP", 30, found),
            (std::vector<std::string>{"BLOCKHELP, the block part", "Lines of the part in i, j and", "k, and the coordinates of",
                                      "each.", "  indented", "", " item  An item of the section",
                                      "  its own line"}));
  EXPECT_EQ(found, 1);
  // An item: up to the next record in column 1 or 3.
  EXPECT_EQ(helpentry("item", 50, found), (std::vector<std::string>{"item  An item of the section", "  its own line"}));
  EXPECT_EQ(helpentry("BLOCK", 50, found), (std::vector<std::string>{"BLOCK         :BLOCKHELP more"}));
  EXPECT_TRUE(helpentry("BLOCKH", 50, found).empty());
  EXPECT_EQ(found, 0);
  EXPECT_TRUE(helpentry("", 50, found).empty());
  // A word longer than the width is cut.
  EXPECT_EQ(helpentry("NEXT", 6, found), (std::vector<std::string>{"NEXT", "the", "next", "sectio", "n", "not", "shown"}));
  std::remove(path.c_str());
  // A missing file: the message, no lines, and the run goes on.
  int status = 0;
  const std::vector<std::string> said = hxtest::capturestdout([&] { EXPECT_TRUE(helpentry("NEXT", 50, found).empty()); }, status);
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said[0], " Hexmaker : Error : Permission denied for data files");
  menudatareset();
  std::remove(dir);
}

}  // namespace
