// The pop-up menu store: descriptions parsed by a table of cases (values,
// submenus, titles, trailing separators, codes that are no number, the
// bounds), menus built entry by entry with their item numbers, menus made
// before the entries of the one before them, the looks and states by mode,
// the 33rd slot and a full store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/x11/menustore.h"

namespace {

using namespace hx;

struct Menus : ::testing::Test {
  void SetUp() override { menureset(); }
  void TearDown() override { menureset(); }
};

TEST_F(Menus, DescriptionsParseIntoItems) {
  struct Case {
    const char* d;
    std::vector<std::string> texts;
    std::vector<hxint> kinds;
    std::vector<hxint> values;
  } cases[] = {
      {"Enable%x21|Disable%x22", {"Enable", "Disable"}, {1, 1}, {21, 22}},
      {" 2%x71| 4%x72|", {" 2", " 4"}, {1, 1}, {71, 72}},
      {"Screen%x51|Postscript File%m", {"Screen", "Postscript File"}, {1, 4}, {51, 0}},
      {"Software Graphics%t", {"Software Graphics"}, {2}, {0}},
      {"Plain|Under%l|f%f|F%F", {"Plain", "Under", "f", "F"}, {0, 3, 5, 6}, {0, 0, 0, 0}},
      {"Odd%xab|Odd2%q", {"Odd", "Odd2"}, {0, 0}, {0, 0}},   // no number, unknown letter
      {"Big%x16384|Top%x16383", {"Big", "Top"}, {0, 1}, {0, 16383}},
      {"A twenty-character!!|B", {"A twenty-character!", "B"}, {0, 0}, {0, 0}},
      {"", {}, {}, {}},
  };
  for (const Case& c : cases) {
    const auto items = menuparse(c.d);
    ASSERT_EQ(items.size(), c.texts.size()) << c.d;
    for (std::size_t k = 0; k < items.size(); ++k) {
      EXPECT_EQ(items[k].text, c.texts[k]) << c.d;
      EXPECT_EQ(items[k].kind, c.kinds[k]) << c.d;
      EXPECT_EQ(items[k].value, c.values[k]) << c.d;
    }
  }
  std::string many;
  for (int k = 0; k < 25; ++k) many += "i%x" + std::to_string(k) + "|";
  EXPECT_EQ(menuparse(many).size(), 20u);
}

TEST_F(Menus, EntriesCarryTheirNumbersValuesAndLooks) {
  const hxint m = menunew();
  const hxint sub = menunew();
  ASSERT_EQ(m, 1);
  ASSERT_EQ(sub, 2);
  hxint item = -1, pos = -1;
  menulast(m, item, pos);
  EXPECT_EQ(item, 0);
  EXPECT_GT(pos, 0);
  menuadd(m, "Software Graphics%t", 0);
  menuadd(m, "Enable%x21|Disable%x22|Output%m", sub);
  menuadd(sub, "Screen%x51", 0);
  auto e = menuentries(m);
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].item, 0);
  EXPECT_EQ(e[0].colour, 7);
  EXPECT_EQ(e[1].item, 1);
  EXPECT_EQ(e[1].value, 21);
  EXPECT_EQ(e[1].colour, 4);
  EXPECT_EQ(e[2].item, 2);
  EXPECT_EQ(e[2].value, 22);
  EXPECT_EQ(e[3].kind, menukind::submenu);
  EXPECT_EQ(e[3].value, sub);
  menulast(m, item, pos);
  EXPECT_EQ(item, 3);
  EXPECT_EQ(pos, e[3].position);
  // The submenu made before the first menu's entries keeps its own.
  const auto s = menuentries(sub);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].text, "Screen");
  EXPECT_EQ(s[0].item, 1);
  // Looks and states.
  menuset(m, 2, 1);
  e = menuentries(m);
  EXPECT_EQ(e[2].colour, 8);
  EXPECT_EQ(e[2].mark, 1);
  menuset(m, 2, 0);
  menuset(m, 1, 4);
  menuset(m, 1, 9);
  menuset(m, 1, 3);
  menuset(m, 1, 11);
  e = menuentries(m);
  EXPECT_EQ(e[2].colour, 4);
  EXPECT_EQ(e[2].mark, 0);
  EXPECT_EQ(e[1].colour, 3);
  EXPECT_EQ(e[1].mark, 4);
  // Slots that are not in use change nothing.
  menuadd(0, "x", 0);
  menuadd(33, "x", 0);
  menuadd(5, "x", 0);
  EXPECT_TRUE(menuentries(5).empty());
}

TEST_F(Menus, SlotsAndStoreAreBounded) {
  for (int k = 1; k <= 32; ++k) EXPECT_EQ(menunew(), k);
  EXPECT_EQ(menunew(), 0);
  menureset();
  const hxint m = menunew();
  // 19-character items of 28 bytes each: the store takes 73 of them.
  std::size_t added = 0;
  for (int k = 0; k < 20; ++k) {
    std::string d;
    for (int i = 0; i < 5; ++i) d += "abcdefghijklmnopqrs|";
    menuadd(m, d, 0);
  }
  const auto e = menuentries(m);
  added = e.size();
  EXPECT_EQ(added, 73u);
  EXPECT_EQ(e.back().item, 73);
  EXPECT_EQ(e.back().text, "abcdefghijklmnopqrs");
}

}  // namespace
