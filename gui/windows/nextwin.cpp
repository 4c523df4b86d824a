// Windows made on request: see nextwin.h.
#include "gui/windows/nextwin.h"

#include <algorithm>
#include <cstdint>

#include "gui/tools/drawstate.h"
#include "gui/widgets/witems.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"

namespace hx {

namespace {
constexpr hxint namemax = 40;
Nextwin nw;

// Reads exactly min(n, 40) characters, so text needs no terminating null but must hold that many.
// A null pointer or a count of 0 or less gives an empty string, which nwcreate treats as not
// given.
std::string cut(const char* text, hxint n) {
  if (text == nullptr || n <= 0) return {};
  return std::string(text, static_cast<std::size_t>(std::min(n, namemax)));
}
bool given(hxint v) { return v != nwunset; }
}  // namespace

const Nextwin& nextwin() { return nw; }

// The settings outlive nwcreate, so without this call the next window inherits the last one's
// title, limits and position.
void nwreset() { nw = Nextwin{}; }
void nwsize(hxint w, hxint h) { nw.w = w, nw.h = h; }
void nwminsize(hxint w, hxint h) { nw.minw = w, nw.minh = h; }
void nwmaxsize(hxint w, hxint h) { nw.maxw = w, nw.maxh = h; }
void nwpos(hxint x, hxint y) { nw.x = x, nw.y = y; }
void nwaspect(hxint x, hxint y) { nw.ax = x, nw.ay = y; }
void nwtitle(const char* text, hxint n) { nw.title = cut(text, n); }
void nwiconname(const char* text, hxint n) { nw.icon = cut(text, n); }
void nwbacking(hxint mode) { nw.backing = mode; }

hxint nwcreate(hxint& s) {
  const std::string title = nw.title.empty() ? std::string(" ") : nw.title;
  const hxint w = xwinnew(title.data(), static_cast<hxint>(title.size()));
  if (w == 0) return 0;
  if (nw.backing >= 0) xbackingstore(nw.backing);
  if (!given(nw.w)) nw.w = 100;
  if (!given(nw.h)) nw.h = 100;
  // A position counts only when both coordinates are given. The edges passed to xwingeom are
  // inclusive: x = 10 with a width of 100 gives 10 to 109.
  if (!given(nw.x) || !given(nw.y))
    xwinsetsize(nw.w, nw.h);
  else
    xwingeom(nw.x, nw.x + nw.w - 1, nw.y, nw.y + nw.h - 1);
  if (given(nw.ax) && given(nw.ay)) winaspect(nw.ax, nw.ay);
  if (given(nw.minw) && given(nw.minh)) winminsize(nw.minw, nw.minh);
  if (given(nw.maxw) && given(nw.maxh)) winmaxsize(nw.maxw, nw.maxh);
  // The claim comes before the mapping, so a window that gets no slot is never shown.
  if (winslotclaim(s, w) == 0) return 0;
  xwinmap(w);
  std::int64_t codes = 0x20000 | 0x40000 | 0x80000 | 1 | 2 | 4 | 32 | 64 | 8 | 0x400000 | 0x800000 |
                       0x2000000 | 0x1000000 | 0x8000000 | 0x10000000;
  // Adds the ten single-bit codes from 128 to 65536, doubling k each time.
  for (std::int64_t k = 128; k <= 65536; k <<= 1) codes |= k;
  xwantevents(codes);
  // fillwindow takes no colour of its own, so the colour is set first.
  wcolour(1);
  fillwindow();
  if (!nw.icon.empty()) winiconname(nw.icon.data(), static_cast<hxint>(nw.icon.size()));
  return w;
}

}  // namespace hx
