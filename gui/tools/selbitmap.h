// The selection: the objects of one kind chosen in the physical window (3D
// curves, surfaces, surface edges, parts or block boundaries), one bit an
// item in a bitmap of 2048 words (item k in word k / 64 at bit 63 - k % 64,
// the part bit fields' order). Item 0 is no object: it marks a selection
// that is not empty, and every reader tests it first. Items above 131,071
// do not exist and are never set.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace hx {

namespace selobj {
inline constexpr hxint curve = 1, surface = 2, edge = 3, part = 4, bb = 5;
}
inline constexpr hxint selwords = 2048, selitems = selwords * 64;

// One bitmap with its kind and the cursor of a walk; the global selection
// is one of them, a tool may keep another of the same layout.
struct Selbitmap {
  std::array<std::int64_t, selwords> bits{};
  hxint kind = selobj::curve;
  hxint cursor = 0;  // the item the walk gave last (selitems after a finished walk)
};

// Item k set (flag 1) or cleared (0): false, nothing written, for an item
// outside 0 to 131,071.
bool selput(Selbitmap& s, hxint item, hxint flag);
bool selget(const Selbitmap& s, hxint item);
// The number of set items 1 to 131,071; 0 when item 0 is clear.
hxint selcount(const Selbitmap& s);
// Mode 0: the lowest set item from 1; otherwise the next after the one
// given last; 0 when there is none (or item 0 is clear).
hxint selnext(Selbitmap& s, hxint mode);
// The words cleared; the kind kept.
void selwipe(Selbitmap& s);

// The global selection: read through selection(), changed only here.
const Selbitmap& selection();
// All words cleared, the kind 1.
void selinit();
void selsetkind(hxint kind);
hxint selkind();
// The selection holds objects of kind k (item 0 set).
bool selhas(hxint k);
hxint selcount();
hxint selnext(hxint mode);
// An object of the current kind put into the selection, item 0 with it.
bool seladd(hxint item);
// The selection emptied (its words; the kind stays), its highlight erased
// first. selforget empties it alone, for a new picture that the highlight
// went with.
void selclear();
void selforget();

// The per-run reset.
void selreset();

}  // namespace hx
