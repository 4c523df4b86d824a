// Interface start-up: see guistart.h. The windows themselves are built by
// the X layer and the window manager (gui/): the window layout, the
// "Control Phase" window with the command text window, its menus and the
// picture windows.
#include "main/guistart.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/units.h"
#include "gui/dialogues/ctlpanel.h"
#include "gui/dialogues/menuarea.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/phasegui.h"
#include "gui/pictures/picwins.h"
#include "gui/widgets/witems.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winconf.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "main/runstate.h"

namespace hx {

namespace {

// A directory counts as the data directory only when all six exist in it; hasdatafiles stops at
// the first one missing.
constexpr const char* datafiles[] = {"menu.data1", "menu.data2", "menu.data3",
                                     "box.data1",  "box.data2",  "box.data3"};

std::string env(const char* name) {
  char buf[linelen + 1];
  hxint len = 0;
  getenvf(name, static_cast<hxint>(std::strlen(name)), buf, linelen, len);
  return std::string(buf, static_cast<std::size_t>(len));
}

// Tells an unset variable from one set to nothing. The empty value passes here and is then refused
// by trydir.
bool isset(const char* name) { return std::getenv(name) != nullptr; }

// Tries a candidate directory; on success it becomes dir.
bool trydir(std::string cand, char* dir, hxint& len, hxint n) {
  if (cand.empty()) return false;
  if (cand.back() != '/') cand += '/';
  // The longest data file name has 10 characters, so one more stays spare. With n = 100, a path of
  // 89 characters including the slash is accepted and one of 90 is refused.
  if (static_cast<hxint>(cand.size()) > n - 11) return false;  // room for a file name
  // The buffer is blank-filled text without a closing NUL. After a failed try it still holds the
  // rejected path, so callers must go by len, which is then 0.
  std::memset(dir, ' ', static_cast<std::size_t>(n));
  std::memcpy(dir, cand.data(), cand.size());
  len = static_cast<hxint>(cand.size());
  if (hasdatafiles(dir, len, n)) return true;
  len = 0;
  return false;
}

// The places searched, the build's own after the fixed ones.
void notfound(std::span<const std::string> built) {
  const std::string b(17, ' ');
  std::vector<std::string> lines = {"Data files are not found in",
                                    "",
                                    "   (a) your current working directory",
                                    "   (b) directory containing Hexmaker program",
                                    "   (c) your home directory",
                                    "   (d) /usr/hexmaker",
                                    "   (e) /usr/Hexmaker",
                                    "   (f) /usr/Hexmaker",
                                    "   (g) /usr/HEXMAKER"};
  // The fixed places end at (g), so the build's own places carry on from (h).
  char letter = 'h';
  for (const std::string& d : built) lines.push_back(std::string("   (") + letter++ + ") " + d);
  for (const char* l : {"",
                        "The Environment Variable HXHOME should be ",
                        "set equal to the directory containing the",
                        "required data files:",
                        "",
                        "      box.data1              menu.data1",
                        "      box.data2              menu.data2",
                        "      box.data3              menu.data3",
                        "",
                        "Do this using the UNIX \"setenv\" command."})
    lines.emplace_back(l);
  for (const std::string& l : lines) termline(!l.empty() ? b + l : std::string());
  termline("  ");
  termline(b + "   E R R O R   T E R M I N A T I O N ");
}

void hxhomewarning(const std::string& value) {
  const std::string b(17, ' ');
  termline(b + "The Environment Variable HXHOME is currently");
  termline(b + "set to:");
  termline("");
  termline(b + std::string(8, ' ') + value);
  termline("");
  termline(b + "This directory does not contain the necessary data files");
  termline("");
}

// An argument as the NUL-ended text of its lentrim0 length.
std::string xarg(const char* buf, hxint n) {
  // Trailing blanks are cut first, then everything from the first NUL on. An argument of blanks
  // alone gives one blank, since lentrim0 does not return 0 for it.
  const hxint k = lentrim0(buf, n);
  std::string s(buf, static_cast<std::size_t>(k));
  const std::size_t nul = s.find('\0');
  if (nul != std::string::npos) s.resize(nul);
  return s;
}

// The run's command line, the program and its arguments, for the window
// manager: the first window carries it (at most 9 words).
void commandwords() {
  const hxint nargs = progargc();
  // Word 0 is the program itself, so the loop runs up to and including nargs.
  for (hxint a = 0; a <= nargs; ++a) {
    char buf[linelen];
    progarg(a, buf, sizeof buf);
    const std::string w = xarg(buf, sizeof buf);
    xaddcommandarg(w.data(), static_cast<hxint>(w.size()));
  }
}

}  // namespace

// Modes 0 to 2 are set, and -1 asks for the current mode, returned through the argument. Other
// values change nothing, which xoptions relies on for an unknown word.
void backingstore(hxint& mode) {
  if (mode == 0 || mode == 1 || mode == 2) setpicbacking(mode);
  else if (mode == -1) mode = picbacking();
}

// Length without trailing blanks and without one NUL before them: "ab" followed by a NUL and a
// blank gives 2. Text that is all blank, or n = 0, gives 1.
hxint lentrim0(const char* text, hxint n) {
  hxint k = n;
  while (k > 0 && text[k - 1] == ' ') --k;
  if (k == 0) return 1;
  return text[k - 1] == '\0' ? k - 1 : k;
}

void xoptions() {
  const hxint nargs = progargc();
  for (hxint a = 0; a <= nargs; ++a) {
    char buf[128];
    progarg(a, buf, sizeof buf);
    // The first two options match by their opening letters alone, so a longer word starting with
    // "-font" is taken as well. "-backing" must be followed by a blank.
    const bool font = std::memcmp(buf, "-font", 5) == 0;
    const bool display = std::memcmp(buf, "-display", 8) == 0;
    const bool backing = std::memcmp(buf, "-backing", 8) == 0 && buf[8] == ' ';
    if (!font && !display && !backing) continue;
    if (a == nargs) break;  // an option with no value is ignored
    char val[128];
    // Stepping a here consumes the value, so a value that looks like an option is not read as one.
    progarg(++a, val, sizeof val);
    const std::string v = xarg(val, sizeof val);
    if (font) {
      xsetfontname(v.data(), static_cast<hxint>(v.size()));
    } else if (display) {
      xsetdisplayname(v.data(), static_cast<hxint>(v.size()));
    } else {
      // A value other than the two names becomes 3, which backingstore ignores, leaving the mode
      // as it was.
      hxint mode = v == "WhenMapped" ? 1 : v == "Always" ? 2 : 3;
      backingstore(mode);
    }
  }
}

// Writes each file name behind the path in dir itself, which must hold n characters. On return a
// name is still there, after success the last of the list, so only the first len characters are
// the directory.
bool hasdatafiles(char* dir, hxint len, hxint n) {
  for (const char* f : datafiles) {
    const hxint k = static_cast<hxint>(std::strlen(f));
    if (len + k > n) return false;
    std::memset(dir + len, ' ', static_cast<std::size_t>(n - len));
    std::memcpy(dir + len, f, static_cast<std::size_t>(k));
    if (fileexists(dir, len + k) != 1) return false;
  }
  return true;
}

// The order here is the order of the search. Without either macro and with an empty programdir the
// list is empty, and only the variables and fixed places are tried.
std::vector<std::string> builtdatadirs() {
  std::vector<std::string> places;
  // The prefix the program is installed in, whatever prefix the install
  // was given: bin/hx beside data/.
  if (const std::string bin = programdir(); !bin.empty()) places.push_back(bin + "../data/");
#ifdef HX_INSTALLDATA
  places.emplace_back(HX_INSTALLDATA);
#endif
#ifdef HX_SOURCEDATA
  places.emplace_back(HX_SOURCEDATA);
#endif
  return places;
}

// The temporary list lives until the call has returned, so the span made from it stays valid
// throughout the search and the message.
void finddatadir(char* dir, hxint& len, hxint n) { finddatadir(dir, len, n, builtdatadirs()); }

void finddatadir(char* dir, hxint& len, hxint n, std::span<const std::string> built) {
  if (seekdatadir(dir, len, n, built, false)) return;
  notfound(built);
  progexit(1);
}

// The first directory holding all six files wins, so the variables take precedence over the fixed
// places, and those over the build's own. A HXHOME that fails is reported unless quiet is set, and
// the search goes on; the other variables fail silently. When false is returned len is 0.
bool seekdatadir(char* dir, hxint& len, hxint n, std::span<const std::string> built, bool quiet) {
  len = 0;
  if (isset("OCWDHX") && trydir(env("OCWDHX"), dir, len, n)) return true;
  if (isset("HXHOME")) {
    const std::string home = env("HXHOME");
    if (trydir(home, dir, len, n)) return true;
    if (!quiet) hxhomewarning(home);
  }
  if (isset("LCHXEX") && trydir(env("LCHXEX"), dir, len, n)) return true;
  if (isset("HOME") && trydir(env("HOME"), dir, len, n)) return true;
  for (const char* fixed : {"/usr/hexmaker/", "/usr/Hexmaker/", "/usr/Hexmaker/", "/usr/HEXMAKER/"})
    if (trydir(fixed, dir, len, n)) return true;
  for (const std::string& place : built)
    if (trydir(place, dir, len, n)) return true;
  return false;
}

// The width alone picks the step up to 1280; the height counts only beyond that. The two last
// results start at 5 and 4 and are changed only for widths up to 1024.
void gfxwinsize(hxint w, hxint h, hxint& size, hxint& wsize1, hxint& wsize2) {
  wsize1 = 5;
  wsize2 = 4;
  if (w <= 640) {
    size = 352;
    wsize1 = 1;
    wsize2 = 0;
  } else if (w <= 800) {
    size = 475;
    wsize1 = wsize2 = 1;
  } else if (w <= 900) {
    size = 525;
    wsize1 = wsize2 = 1;
  } else if (w <= 1024) {
    size = 585;
    wsize2 = 2;
  } else if (w <= 1152) {
    size = 640;
  } else if (w <= 1280) {
    size = 750;
  } else {
    // The picture grows by the smaller of the two surpluses, so that it fits both ways: 1920 by
    // 1080 has 640 and 56 to spare and gives 806. A height of 1024 or less leaves it at 750.
    size = 750 + std::min(std::max<hxint>(w - 1280, 0), std::max<hxint>(h - 1024, 0));
  }
}

// Characters that are not digits are skipped, not treated as an end: "1.5" gives 15 and "-3" gives
// 3. Text without digits gives 1, and an unset variable keeps the old value, raised to at least 1.
hxint hxdelayvalue(const char* value, hxint old) {
  if (value == nullptr) return std::max<hxint>(old, 1);
  hxint v = 0;
  for (const char* p = value; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') continue;
    // Tested before the multiplication, so the value can reach at most 1000000009, which still
    // fits in 32 bits.
    if (v > 100000000) break;  // a delay of more than that many units is no delay anyone wants
    v = v * 10 + (*p - '0');
  }
  return std::max<hxint>(v, 1);
}

// Needs the display open, as the screen size and font measures are asked from it. The picture size
// must be worked out before winlayout; the two other results of gfxwinsize are not used here.
void guilayout() {
  Layoutinput in;
  wintitleborder(in.border, in.title);
  in.screenw = xinquire(3);
  in.screenh = xinquire(4);
  hxint m1 = 0, m2 = 0;
  gfxwinsize(in.screenw, in.screenh, in.picsize, m1, m2);
  xfontmetrics(in.charw, in.fonth);
  setwinlayoutnow(winlayout(in, cfgreadlines(winconfname())));
}

// Takes its margins from guistate.borderwidth, so guistart sets that first. The cell size is kept
// both as whole pixels and as reals.
void textwininit() {
  Textcells& t = textcells;
  t.margin[0] = t.margin[1] = static_cast<double>(guistate.borderwidth);
  hxint w = 0, h = 0;
  xfontmetrics(w, h);
  t.icellw = w;
  t.icellh = h;
  t.cellw = static_cast<double>(w);
  t.cellh = static_cast<double>(h);
  t.scale[0] = t.scale[1] = 1.0;
  t.open = '[';
  t.close = ']';
}

namespace {

// The menu area along the bottom of the main window, inside its outline,
// and the command text laid out above it.
void menuareaopen() {
  constexpr hxint outline = 2;  // the main window's outline, in pixels
  // Without the main window there is nothing to measure, and no menu area is made. The selection
  // must come before winsize, which names no window itself.
  if (winsel(-1) == 0) return;
  hxint w = 0, h = 0;
  winsize(w, h);
  (void)menuwinopen(outline, w - 1 - outline, outline, guistate.borderwidth);
  textwinexpose();
}

}  // namespace

void guistart() {
  if (runmode.guiflag == 0) return;
  panelbtnlock(0);
  // Set this early because textwininit and menuareaopen read it further down.
  guistate.borderwidth = 3;
  runstate.guiphase = 2;
  winreset();
  // The options come before xopendisplay, since the display name given on the command line has to
  // be known when the connection is made.
  xoptions();
  commandwords();
  xopendisplay();
  std::memset(guistate.datadir, ' ', sizeof guistate.datadir);
  guistate.datadirlen = 0;
  finddatadir(guistate.datadir, guistate.datadirlen, linelen + 1);
  // The length is passed explicitly because the search leaves a file name behind the directory in
  // the same buffer.
  setmenudata(std::string_view(guistate.datadir, static_cast<std::size_t>(guistate.datadirlen)),
              "menu.data1");
  guilayout();
  // The widgets' colours and font measures, and their button margins by the
  // screen's width.
  widgetmetrics();
  wgscreenmargins(xinquire(3));
  textwininit();
  textwinopen();
  phaseguistart();
  guicolours();
  menuareaopen();
  guiwindows();
  pointertowin(1);
  // HXDELAY replaces the delay only when it is set; either way the result is at least 1.
  guistate.redrawdelay = hxdelayvalue(std::getenv("HXDELAY"), guistate.redrawdelay);
}

// Puts both shared records back to their defaults, so the data directory, border width and cell
// sizes are lost until guistart fills them again.
void guistartreset() {
  guistate = Guistate{};
  textcells = Textcells{};
}

}  // namespace hx
