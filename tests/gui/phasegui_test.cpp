// The files and titles a phase takes, and the kept menu description table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gui/dialogues/menudata.h"
#include "gui/dialogues/phasegui.h"

namespace phaseguitest {

using namespace hx;

TEST(Phasegui, FilesOfEachPhase) {
  const struct {
    hxint code;
    const char* menu;
    // The digit is not the menu file's number: code 6 takes menu.data4 but digit 3, the same as
    // code 4.
    hxint digit;
    const char* title;
  } cases[] = {{2, "menu.data1", 1, "Control Phase"}, {3, "menu.data2", 2, "Part Phase"},
               {5, "menu.data2", 2, "Part Phase"},    {4, "menu.data3", 3, "Merge Phase"},
               {6, "menu.data4", 3, "Triangle Part Phase"}};
  for (const auto& c : cases) {
    const Phasefiles p = phasefiles(c.code);
    ASSERT_NE(p.menufile, nullptr) << c.code;
    EXPECT_STREQ(p.menufile, c.menu);
    EXPECT_EQ(p.descdigit, c.digit);
    EXPECT_STREQ(p.title, c.title);
  }
  // Codes 1 and 7 lie just outside the range 2 to 6 and give null pointers, not empty strings.
  EXPECT_EQ(phasefiles(1).menufile, nullptr);
  EXPECT_EQ(phasefiles(7).title, nullptr);
}

TEST(Phasegui, DescriptionTableOfThePhase) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hxphaseguitest";
  std::filesystem::create_directories(dir);
  // The unnamed stream is destroyed at the end of this statement, so the text is on disk before
  // menudescload reads it.
  std::ofstream(dir / "menudesc.2") << "BLOCK: Make a block part\n MSEQ: Mesh sequence\n";
  setmenudata(dir.string() + "/", "menu.data2");
  ASSERT_TRUE(menudescload(2));
  bool found = false;
  // The description keeps the blank after the colon.
  EXPECT_EQ(menudesctext(menudescs(), "BLOCK", "MSEQ", found), " Mesh sequence");
  EXPECT_TRUE(found);
  // No file: an empty table, and no description at all, not even EXIT's.
  EXPECT_FALSE(menudescload(3));
  // A failed load also drops the BLOCK entries loaded before.
  EXPECT_TRUE(menudescs().empty());
  (void)menudesctext(menudescs(), "EXIT", "", found);
  // The flag was still true from the MSEQ lookup, so the call itself must have cleared it.
  EXPECT_FALSE(found);
  phaseguireset();
  menudatareset();
  std::filesystem::remove_all(dir);
}

}  // namespace phaseguitest
