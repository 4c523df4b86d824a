// The menu window's pointer: the hit test over the rows of a layout, the
// hover highlight with the item's description, and the presses with their
// action codes.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/menuwin.h"

namespace menuwintest {

using namespace hx;

const char* const menufile =
    "XY\n"
    "PART\n"
    "  BLOCK: block parts\n"
    "  CURVES: curves\n"
    "  SURFACES: surfaces\n"
    "  PARTS: parts\n"
    "  MERGE: the merge\n"
    "  OPTIONS: options\n"
    "BLOCK\n"
    "  MSEQ: mesh sequence\n"
    "  DEI: delete\n";

Menuwin window() {
  Menuwin w;
  w.left = 0;
  w.right = 280;
  w.lower = 10;
  w.mcw = 7;
  w.mch = 12;
  w.bwx = w.bwy = 2;
  w.top = menuread(menufile, "PART", 1, "", helpdelims("XY"));
  menulayout(w.top, 280, w.mcw, w.mch, w.bwy);
  return w;
}

Phasemenu loadsub(std::string_view label) {
  Phasemenu m = menuread(menufile, label, 2, label, helpdelims("XY"));
  menulayout(m, 280, 7, 12, 2);
  return m;
}

TEST(Menuwin, HitsTheItemUnderThePointer) {
  const Menuwin w = window();
  ASSERT_GT(w.top.rows, 1);
  // Every item's text position hits that item; above the area, nothing.
  for (std::size_t k = 0; k < w.top.items.size(); ++k) {
    const Phaseitem& it = w.top.items[k];
    const Menuhit h = menuhit(w, w.left + it.x + 3, w.lower + it.y);
    EXPECT_EQ(h.level, 1) << it.name;
    EXPECT_EQ(h.item, static_cast<hxint>(k) + 1) << it.name;
    EXPECT_EQ(h.label, it.name);
  }
  EXPECT_EQ(menuhit(w, 10, menuupper(w)).level, 0);
  // The first item of the top row is its row's first, the last its last.
  const Menuhit first = menuhit(w, 1, menuupper(w) - 5);
  EXPECT_EQ(first.row, 1);
  EXPECT_EQ(first.edge, -1);
  EXPECT_EQ(menuhit(w, 279, w.lower + 1).edge, 1);
}

TEST(Menuwin, HoverShowsTheDescription) {
  Menuwin w = window();
  const Menudesc descs = menudescread("BLOCK: Make a block part\n MSEQ: Mesh sequence\n");
  const Phaseitem& block = w.top.items[0];
  const Menuhit h = menuhit(w, block.x + 3, w.lower + block.y);
  EXPECT_EQ(menuhover(w, h, descs), std::optional<std::string>(" Make a block part"));
  EXPECT_EQ(w.lit[0], 1);
  EXPECT_EQ(menuhover(w, h, descs), std::nullopt);  // still the same item
  const Menuhit none;
  EXPECT_EQ(menuhover(w, none, descs), std::nullopt);
  EXPECT_EQ(w.lit[0], 0);
  (void)menuhover(w, h, descs);
  menuleave(w);
  EXPECT_EQ(w.lit[0], 0);
  EXPECT_EQ(w.hover.level, 0);
}

TEST(Menuwin, PressesAndTheirActions) {
  Menuwin w = window();
  std::string msg;
  const auto at = [&](std::string_view label) {
    const Phasemenu& m = w.submenushown ? w.sub : w.top;
    for (const Phaseitem& it : m.items)
      if (it.name == label) return menuhit(w, it.x + 3, w.lower + it.y);
    return Menuhit{};
  };
  // HELP turns help mode on: a top item then asks for its help, no submenu.
  EXPECT_EQ(menupress(w, at("HELP"), 1, false, false, loadsub, msg), menuact::none);
  EXPECT_EQ(menupress(w, at("BLOCK"), 1, false, false, loadsub, msg), menuact::tophelp);
  EXPECT_FALSE(w.submenushown);
  EXPECT_EQ(menupress(w, at("CURVES"), 1, false, false, loadsub, msg), menuact::tophelpnew);
  EXPECT_EQ(menupress(w, at("HELP"), 1, false, false, loadsub, msg), menuact::helpclose);
  EXPECT_EQ(w.helpshown, 0);
  // Out of help mode a top item opens its submenu, its title item first.
  EXPECT_EQ(menupress(w, at("BLOCK"), 1, false, false, loadsub, msg), menuact::textredraw);
  ASSERT_TRUE(w.submenushown);
  EXPECT_EQ(w.sub.items[0].name, "BLOCK");
  EXPECT_EQ(w.topname.label, "BLOCK");
  EXPECT_EQ(menuhit(w, w.sub.items[0].x + 3, w.lower + w.sub.items[0].y).level, 0);  // the title item
  // A submenu item starts, unless a dialogue is open.
  EXPECT_EQ(menupress(w, at("MSEQ"), 1, false, false, loadsub, msg), menuact::start);
  EXPECT_EQ(w.itemname, "MSEQ");
  EXPECT_EQ(menupress(w, at("DEI"), 1, true, false, loadsub, msg), menuact::none);
  EXPECT_EQ(msg, "Close current dialogue, or enter \"DIAL DEI\" to overwrite.");
  EXPECT_EQ(w.itemname, "MSEQ");
  EXPECT_EQ(menupress(w, at("DEI"), 2, false, true, loadsub, msg), menuact::direct);
  EXPECT_EQ(w.itemname, "DEI");
  // Help on a submenu item, then MAIN MENU closes the help and goes back.
  EXPECT_EQ(menupress(w, at("HELP"), 1, false, false, loadsub, msg), menuact::none);
  EXPECT_EQ(menupress(w, at("MSEQ"), 1, false, false, loadsub, msg), menuact::subhelp);
  EXPECT_EQ(menupress(w, at("MAIN MENU"), 1, false, false, loadsub, msg), menuact::mainhelpclose);
  EXPECT_FALSE(w.submenushown);
  EXPECT_FALSE(w.helpmode[0] || w.helpmode[1]);
  EXPECT_EQ(menupress(w, at("EXIT"), 1, false, false, loadsub, msg), menuact::exit);
  EXPECT_EQ(menupress(w, Menuhit{}, 1, false, false, loadsub, msg), menuact::none);
}

}  // namespace menuwintest
