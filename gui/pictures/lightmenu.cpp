// The "Software Graphics" menu and the pointer light: see lightmenu.h.
#include "gui/pictures/lightmenu.h"

#include <cmath>
#include <numbers>
#include <string>

#include "graphics/devices/picout.h"
#include "graphics/shaded/lighting.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/physwin.h"
#include "gui/windows/builttext.h"
#include "gui/windows/winslots.h"
#include "gui/x11/menustore.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"
#include "gui/x11/ximage.h"
#include "input/cmdline.h"

namespace hx {

namespace {

// The marks of menufind.
constexpr hxint plain = 0, greyed = 1, empty = 2, ticked = 4;

// In the order of the resolution menu: value 61 + k and entry k + 1 both mean sizes[k], so 63
// gives 1024.
constexpr hxint sizes[5] = {256, 512, 1024, 2048, 3000};

struct Lightmenus {
  bool built = false;
  hxint output = lightout::screen;
  hxint power = 0, light = 0, grey = 0, grid = 0, reso = 0, out = 0, main = 0;
};
Lightmenus lm;

void marks(hxint menu, hxint first, hxint last, hxint mode) {
  for (hxint k = first; k <= last; ++k) menufind(menu, k, mode);
}

void powermarks(hxint entry) {
  // All six ticks are cleared before one is set; entry 0 leaves none.
  marks(lm.power, 1, 6, empty);
  if (entry >= 1 && entry <= 6) menufind(lm.power, entry, ticked);
}

// Switching on puts the tick on entry 5, no rotating source; refresh moves it afterwards when
// source 1 or 2 is rotating. Switching off greys the entries that depend on the lighting.
void lightingmarks(bool on) {
  if (on) {
    menufind(lm.light, 1, ticked);
    menufind(lm.light, 2, empty);
    marks(lm.light, 3, 4, empty);
    menufind(lm.light, 5, ticked);
    menufind(lm.light, 6, plain);
  } else {
    menufind(lm.light, 1, empty);
    menufind(lm.light, 2, ticked);
    marks(lm.light, 3, 6, greyed);
  }
}

void pairmarks(hxint menu, bool first) {
  menufind(menu, 1, first ? ticked : empty);
  menufind(menu, 2, first ? empty : ticked);
}

// Submenus are made before the menus they hang from, because the %m entries need their slots. The
// number after %x is the value that lightmenuact later receives.
void build(hxint window) {
  lm.power = menunew();
  menuadd(lm.power, " 2%x71| 4%x72| 8%x73|16%x74|32%x75|64%x76|", 0);
  powermarks(3);
  lm.light = menunew();
  for (const char* d : {"Enable%x21|Disable%x22", "Rotate Source 1%x23", "Rotate Source 2%x24",
                        "Disable Source Rotations%x25"})
    menuadd(lm.light, d, 0);
  // This becomes entry 6 of the lighting menu, which lightingmarks greys or frees by that number.
  menuadd(lm.light, "Specular Constant%m", lm.power);
  menufind(lm.light, 1, ticked);
  menufind(lm.light, 5, ticked);
  marks(lm.light, 2, 4, empty);
  lm.grey = menunew();
  menuadd(lm.grey, " Enable%x31|Disable%x32", 0);
  pairmarks(lm.grey, false);
  lm.grid = menunew();
  menuadd(lm.grid, "      Show%x41|Don't Show%x42", 0);
  pairmarks(lm.grid, true);
  lm.reso = menunew();
  menuadd(lm.reso,
          std::string("Resolution%t| 256 x  256%x61| 512 x  512%x62|1024 x 1024%x63") +
              "|2048 x 2048%x64|3000 x 3000%x65",
          0);
  // The title is not counted as an entry, so 1 to 5 are the five resolutions.
  marks(lm.reso, 1, 5, empty);
  lm.out = menunew();
  menuadd(lm.out, "Screen%x51|Postscript File%m", lm.reso);
  pairmarks(lm.out, true);
  lm.main = menunew();
  menuadd(lm.main, "Software Graphics%t", 0);
  menuadd(lm.main, "Lighting%m", lm.light);
  menuadd(lm.main, "Grey Scale%m", lm.grey);
  menuadd(lm.main, "Grid Lines%m", lm.grid);
  menuadd(lm.main, "Output To%m", lm.out);
  menuadd(lm.main, "Window Control%m", window);
  lm.built = true;
}

void refresh() {
  (void)winmenubuild();
  const Lighting& l = lighting;
  lightingmarks(l.lighton != 0);
  marks(lm.light, 3, 4, empty);
  if (l.rotating == 1 || l.rotating == 2) {
    menufind(lm.light, 2 + l.rotating, ticked);
    menufind(lm.light, 5, empty);
  }
  hxint entry = 0;
  // Entry k stands for the power 2 to the k: 16 ticks entry 4. A power that is none of the six
  // leaves the menu without a tick.
  for (hxint k = 1; k <= 6; ++k)
    if (l.power == (hxint{1} << k)) entry = k;
  powermarks(entry);
  pairmarks(lm.grey, l.greysw == 1);
  pairmarks(lm.grid, l.gridlines == 1);
  marks(lm.reso, 1, 5, empty);
  marks(lm.out, 1, 2, empty);
  if (lm.output == lightout::screen) {
    menufind(lm.out, 1, ticked);
  } else {
    menufind(lm.out, 2, ticked);
    // The -1 values ask imgsize for the present size instead of setting one. A size that is not in
    // the list ticks no resolution.
    hxint w = -1, h = -1;
    imgsize(w, h);
    for (hxint k = 0; k < 5; ++k)
      if (w == sizes[k] && h == sizes[k]) menufind(lm.reso, k + 1, ticked);
  }
}

hxint modenow() {
  hxint m = -1;
  imgmode(m);
  return m;
}

}  // namespace

void lightmenuact(hxint v) {
  switch (v) {
    case 21:
      setlighton(2);
      lightingmarks(true);
      return;
    case 22:
      setlighton(0);
      lightingmarks(false);
      return;
    case 23:
    case 24:
    case 25:
      // Value 23 rotates source 1, 24 source 2 and 25 none; the matching menu entries are 3, 4 and
      // 5, hence v - 20.
      setrotating(v == 25 ? 0 : v - 22);
      for (hxint k = 3; k <= 5; ++k) menufind(lm.light, k, k == v - 20 ? ticked : empty);
      return;
    case 31:
    case 32: {
      const bool on = v == 31;
      setgreyscale(on ? 1 : 0);
      pairmarks(lm.grey, on);
      hxint m = modenow();
      // The image kind is switched only when the picture now goes to an image of the opposite
      // kind. With output to the window just the setting and its marks change.
      if (m == (on ? imgkind::rgb : imgkind::grey)) {
        m = on ? imgkind::grey : imgkind::rgb;
        imgmode(m);
        lightmode(on ? -2 : -3);
      }
      return;
    }
    case 41:
    case 42:
      (void)viewgridflag(v == 41 ? 1 : 0);
      pairmarks(lm.grid, v == 41);
      return;
    case 51: {
      if (lm.output == lightout::screen) return;
      pairmarks(lm.out, true);
      lightmode(-1);
      lm.output = lightout::screen;
      hxint m = imgkind::window;
      imgmode(m);
      return;
    }
    default: break;
  }
  if (v >= 61 && v <= 65) {
    // A resolution is taken only while the output is the screen; once an image is chosen, Screen
    // has to be picked before another size.
    if (lm.output != lightout::screen) return;
    pairmarks(lm.out, false);
    const bool grey = lighting.greysw == 1;
    lightmode(grey ? -2 : -3);
    lm.output = grey ? lightout::grey : lightout::colour;
    // The output number goes to imgmode unchanged, so the grey and colour values of lightout have
    // to agree with the image kinds.
    hxint m = lm.output;
    imgmode(m);
    hxint n = sizes[v - 61], n2 = n;
    imgsize(n, n2);
    return;
  }
  if (v >= 71 && v <= 76) {
    powermarks(v - 70);
    // Value 74 gives 1 << 4 = 16. Choosing the power already in force renews the tick but does not
    // call specularpower.
    const hxint n = hxint{1} << (v - 70);
    if (n != lighting.power) specularpower(n);
    return;
  }
  if (v >= 81 && v <= 89) winmenuact(v);
}

hxint lightmenu() {
  lightmode(0);
  if (lighting.visual == vwvisual::none) return 0;
  const hxint p = panelopt(picchoice::wire);
  if (p == picchoice::wire || p == picchoice::hide) return 0;
  // The window menu has to exist before build, which hangs it into the main menu by its slot.
  const hxint window = winmenubuild();
  if (!lm.built) build(window);
  else refresh();
  const hxint v = menupopup(lm.main);
  if (v < 21 || v > 89) return v;
  lightmenuact(v);
  return v;
}

bool lightpickon() {
  const Lighting& l = lighting;
  return l.lighton != 0 && (l.rotating == 1 || l.rotating == 2);
}

void lightfromptr(double a, double b) {
  // The three components always form a vector of length 1, whatever the angles; a = b = 0 gives
  // (0, 0, 1).
  lightdir(std::sin(a), std::sin(b) * std::cos(a), std::cos(a) * std::cos(b), lighting.rotating);
  // A command of its own: a line that another action began is ended first.
  const std::string& t = builttextnow();
  // Without the leading newline the command would run on from a half-built line and be read as
  // part of it.
  const bool midline = !t.empty() && t.back() != '\n';
  (void)cmdappend(midline ? "\ntvv" : "tvv", false, true, false);
}

void lightpointer(hxint n, hxint x, hxint y) {
  if (xeventsent() || n == 0) return;
  if (!primaryinput()) {
    xbell();
    return;
  }
  hxint w = 0, h = 0;
  winsizeof(n, w, h);
  if (w <= 0 || h <= 0) return;
  // Turns the screen position into one within the window, in place; the angles below depend on it.
  winlocal(n, x, y);
  // The row counted from the top of the window.
  const double row = static_cast<double>(h - 1 - y);
  const double pi = std::numbers::pi;
  // Each angle runs from about -pi/2 to pi/2 across the window, with 0 in the middle. At x = 300
  // in a width of 400, a = pi * (0.75 - 0.5) = pi/4; b is negative in the upper half because rows
  // are counted downwards.
  lightfromptr(pi * (static_cast<double>(x) / static_cast<double>(w) - 0.5),
               pi * (row / static_cast<double>(h) - 0.5));
}

hxint lightoutput() { return lm.output; }

hxint lightmenuslot(hxint k) {
  // The order is the one the header promises; a k outside 1 to 7 gives 0.
  const hxint slots[7] = {lm.power, lm.light, lm.grey, lm.grid, lm.reso, lm.out, lm.main};
  return k >= 1 && k <= 7 ? slots[k - 1] : 0;
}

// Clearing the built flag makes the next lightmenu call build new menus, and the output choice
// returns to the screen.
void lightmenureset() { lm = Lightmenus{}; }

}  // namespace hx
