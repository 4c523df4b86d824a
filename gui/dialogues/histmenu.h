// The pull-down menus of the "History Table" window's header bar: "View"
// with its four submenus (the columns shown, reduced or full indices, the
// order, all or related commands), "List" (the history windows of
// surfaces, curves, edges and block boundaries) and "Help"; where their
// boxes and items lie, and what a choice of the View menu does to the
// window's view settings.
#pragma once

#include <array>
#include <string_view>

#include "core/types.h"
#include "gui/dialogues/histgeom.h"

namespace hx {

// The view settings the View menu chooses.
struct Histviewset {
  std::array<bool, histncols> shown{true, true, true, false, true, true};
  bool fullidx = false;   // full indices in the region column
  bool hiersort = false;  // the rows by command hierarchy
  bool relonly = true;    // the commands related to the selection only
};

// What a choice of submenu item of View item did.
struct Histviewchange {
  bool changed = false;  // a submenu item was chosen: the table is built again
  bool show = false;     // the choice was of the commands shown (the filter is taken again)
};
// Submenu item item (from 1) of View item sub (1 Display Item, 2 Indices,
// 3 Sort, 4 Show All/Only); nothing for an item that is not there.
Histviewchange histviewchoose(Histviewset& v, hxint sub, hxint item);
// The check mark of a submenu item.
bool histviewmarked(const Histviewset& v, hxint sub, hxint item);

// The items of a pull-down (header button b of histbtn::) and of a View
// submenu (sub from 1).
hxint histmenuitems(int b);
std::string_view histmenulabel(int b, hxint item);
hxint histsubitems(hxint sub);
std::string_view histsublabel(hxint sub, hxint item);

// A menu box: its left, right and top edges, and items of height itemh
// downwards from the top.
struct Histbox {
  double left = 0, right = 0, top = 0, itemh = 1;
  hxint items = 0;
  double bottom(hxint item) const { return top - static_cast<double>(item) * itemh; }
  // The item (from 1) under a point, 0 inside the box on none, -1 outside.
  hxint itemat(double x, double y) const;
};
// The pull-down of header button b and the submenu of View item sub.
Histbox histmenubox(const Histlayout& g, int b);
Histbox histsubbox(const Histlayout& g, hxint sub);

}  // namespace hx
