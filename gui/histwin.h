// The history window's state and the services that the history table of the
// recorded part commands calls (first form: the menus, dialogues and history
// subsystem replaces this file and keeps these names). No window is drawn
// yet; histlist writes the part's listing to the history file.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

struct Histwin {
  bool open = false;          // the history window is up
  hxint sortset = 0;          // 1: rows shown sorted by kind
  std::vector<hxint> order;   // row numbers in the order the window shows them
  hxint idxopt = 0;           // 0 shows the reduced region text, 1 the full one
  hxint showopt = 0;          // 0 all commands, 1 related commands only
  bool menuchoice = false;    // a menu choice was just made in the window
  bool showchoice = false;    // that choice was of the show option
  hxint firstrow = 1;         // first row shown
  hxint page = 1;             // view page
  hxint selcol = 1;           // selected column
  hxint firstcol = 1;         // first column drawn
  hxint hscroll[6] = {};      // sideways scroll of each column
  hxint partkind = 0;         // part of the listing: 0 block, 1 cylinder, 2 blude (set by the part set-up)
};
inline Histwin histwin;

// Puts the window's first shown row and page back to 1 and clears its
// column scrolling.
void histreset();
// 1 saves the index selection into a save area, -1 copies it back.
void histselsave(hxint mode);
// True when the region given by three index lists (a box as the pairs (min,
// max)) touches the index region held in the computational window's index
// selection; a direction of the selection with nothing marked counts as
// wholly selected, and a direction of one position as its node.
bool histmatch(const hxint* il, hxint ni, const hxint* jl, hxint nj, const hxint* kl, hxint nk);
// Shows the rebuilt table in the history window (nothing while no window
// can be drawn).
void histshow();
// Writes the history table as the listing of the current part into the
// history file (unit 22).
void histlist();

}  // namespace hx
