// The selection bitmap: see selbitmap.h.
#include "gui/tools/selbitmap.h"

#include <bit>

#include "gui/tools/hilite.h"
#include "gui/x11/xdisplay.h"
#include "part/bitfield.h"

namespace hx {

namespace {

Selbitmap sel;

bool initem(hxint item) { return item >= 0 && item < selitems; }

// The first set item at or after item from (never item 0), or 0.
hxint firstfrom(const Selbitmap& s, hxint from) {
  if (from < 1) from = 1;
  for (hxint w = from / 64; w < selwords; ++w) {
    auto word = static_cast<std::uint64_t>(s.bits[static_cast<std::size_t>(w)]);
    if (word == 0) continue;
    // The bits before from in its own word are dropped: the item order runs
    // from the highest-order bit down.
    if (w == from / 64) {
      const hxint lead = from % 64;
      word = lead == 0 ? word : (word & (~std::uint64_t{0} >> lead));
    }
    if (word != 0) return w * 64 + std::countl_zero(word);
  }
  return 0;
}

}  // namespace

bool selput(Selbitmap& s, hxint item, hxint flag) {
  if (!initem(item)) return false;
  bfput1(s.bits.data(), item, flag);
  return true;
}

bool selget(const Selbitmap& s, hxint item) { return initem(item) && bfget1(s.bits.data(), item) != 0; }

hxint selcount(const Selbitmap& s) {
  if (!selget(s, 0)) return 0;
  hxint n = 0;
  for (const std::int64_t w : s.bits) n += std::popcount(static_cast<std::uint64_t>(w));
  return n - 1;
}

hxint selnext(Selbitmap& s, hxint mode) {
  if (!selget(s, 0)) return 0;
  const hxint from = mode == 0 ? 1 : s.cursor + 1;
  const hxint k = from >= selitems ? 0 : firstfrom(s, from);
  s.cursor = k != 0 ? k : selitems;
  return k;
}

void selwipe(Selbitmap& s) {
  s.bits.fill(0);
  s.cursor = 0;
}

const Selbitmap& selection() { return sel; }

void selinit() {
  selwipe(sel);
  sel.kind = selobj::curve;
}

void selsetkind(hxint kind) { sel.kind = kind; }
hxint selkind() { return sel.kind; }
bool selhas(hxint k) { return sel.kind == k && selget(sel, 0); }
hxint selcount() { return selcount(sel); }
hxint selnext(hxint mode) { return selnext(sel, mode); }

bool seladd(hxint item) {
  if (item < 1 || !selput(sel, item, 1)) return false;
  return selput(sel, 0, 1);
}

void selclear() {
  // The highlight is erased by drawing it again while the bits are there.
  if (selget(sel, 0)) {
    selhilite(-1);
    xflush();
  }
  selwipe(sel);
}

void selforget() { selwipe(sel); }

void selreset() { sel = Selbitmap{}; }

}  // namespace hx
