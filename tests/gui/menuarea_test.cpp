// The menu area's services without a display: the items that button 2
// issues at once, the named colours, and an area that is not open.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/menuarea.h"
#include "gui/x11/evqueue.h"

namespace menuareatest {

using namespace hx;

TEST(Menuarea, DirectItems) {
  const std::string pad(44, ' ');
  const struct {
    std::string file;
    const char* name;
    hxint direct;
  } cases[] = {
      {"BLOCK x\nGRID 1 2 0\n", "GRID", 0},
      {"GRID 1 20\n", "GRID", 1},
      {"GRID 0\r\n", "GRID", 0},
      {"GRID 10\n", "GRID", 1},
      {"GRIDS 0\n", "GRID", -1},
      {"BLOCK 0\n", "GRID", -1},
      {"", "GRID", -1},
      // The header is read in records of 50 characters: a last word beyond
      // them does not count.
      {"GRID 1" + pad + " 0\n", "GRID", 1},
      // The whole file is searched, past a blank line.
      {"BLOCK x\n\nGRID 0\n", "GRID", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(menudirectof(c.file, c.name), c.direct) << c.file;
}

TEST(Menuarea, ColoursAndClosedArea) {
  menuareareset();
  guicolours();
  for (hxint k = 1; k <= 10; ++k) EXPECT_EQ(guicolour(k), k);
  EXPECT_EQ(guicolour(0), 1);
  EXPECT_EQ(guicolour(11), 1);
  // Without a window the area takes no events and no room.
  std::string label = "x";
  EXPECT_FALSE(menuwinisopen());
  EXPECT_EQ(dlgcontrol(evcode::left, 1, 10, 5, label), 0);
  EXPECT_TRUE(label.empty());
  EXPECT_EQ(menuareatop(), 0);
  EXPECT_FALSE(inmenuarea(10, 5));
  menuareareset();
}

}  // namespace menuareatest
