// The X display layer, first form: see xdisplay.h.
#include "gui/xdisplay.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/endrun.h"

namespace hx {

namespace {
// Holds the display name, font name and line width for callers, while the drawing calls do nothing
// and the size queries answer 0. Stored names win over the environment, and trying to open a
// display ends in endrun. The reset restores all four variables, so settings made in one run do
// not reach the next.
bool displayclosed = false;
std::string displayname;
std::string fontname;
hxint linewidth = 1;

// getenv gives null for an unset variable, which std::string must not be built from; callers
// therefore see unset and empty alike.
std::string envtext(const char* var) {
  const char* v = std::getenv(var);
  return v != nullptr ? std::string(v) : std::string();
}

}  // namespace

void xopendisplay() {
  // The name Xlib would derive: the given one, else DISPLAY.
  std::string name = xdisplayname();
  // xdisplayname has already tried the stored name and HXDISPLAY, so DISPLAY comes third.
  if (name.empty()) name = envtext("DISPLAY");
  if (name.empty()) name = ":0";
  const std::string line = " Hexmaker : Error : The X interface is not built yet: use \"-nogui\" (display " +
                           name + ")\n";
  (void)!::write(2, line.data(), line.size());
  endrun(2);
}

void xsetdisplayname(const char* text, hxint len) {
  // A negative length would turn into a huge size_t; as 0 it empties the name, and the environment
  // counts again.
  displayname.assign(text, static_cast<std::size_t>(len > 0 ? len : 0));
}

void xsetfontname(const char* text, hxint len) {
  fontname.assign(text, static_cast<std::size_t>(len > 0 ? len : 0));
}

std::string xdisplayname() { return !displayname.empty() ? displayname : envtext("HXDISPLAY"); }

std::string xfontname() {
  if (!fontname.empty()) return fontname;
  const std::string env = envtext("HXFONT");
  return !env.empty() ? env : std::string("9x15bold");
}

void xdisplayclose() {
  if (displayclosed) return;
  displayclosed = true;
}

void xbusycursor() {}
void xnormcursor() {}

void xpenindex(hxint) {}
void xlinewidth(hxint w) { linewidth = w; }
void xclearwin() {}
void xpolyfill(const double*, const double*, hxint) {}
void xpolyline(const double*, const double*, hxint) {}
hxint xpicwinready(hxint) { return 0; }
void xpicflush(hxint) {}
bool xdisplayopen() { return false; }
hxint ximgmode() { return 0; }
void ximgsize(hxint& w, hxint& h) { w = h = 0; }
void xwinsize(hxint& w, hxint& h) { w = h = 0; }
hxint xcharwidth(std::string_view) { return 0; }
void xrasterext(double e[4]) {
  hxint w = 0, h = 0;
  // With a window of 0 by 0 the extent comes out as -1, 1, 0, 1.
  xwinsize(w, h);
  e[0] = static_cast<double>(w - 1);
  e[1] = static_cast<double>(1 - h);
  e[2] = 0.0;
  e[3] = 1.0;
}
hxint xgetlinewidth() { return linewidth; }

void xdisplayreset() {
  linewidth = 1;
  displayclosed = false;
  displayname.clear();
  fontname.clear();
}

}  // namespace hx
