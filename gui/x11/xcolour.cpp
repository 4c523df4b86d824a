// Colours, visuals and colormaps: see xcolour.h.
#include "gui/x11/xcolour.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/ossvc.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xlib.h"

namespace hx {

namespace {

// The position of a name here is the palette index used throughout: the order and number tables
// below, the per-window palettes and the test for 63 (White) in xpalettefill all depend on it, so
// a name must not be moved.
constexpr const char* names[xcolournames] = {
    "Aquamarine", "Black", "Blue", "BlueViolet", "Brown", "CadetBlue", "Coral", "CornflowerBlue",
    "Cyan", "DarkGreen", "DarkOliveGreen", "DarkOrchid", "DarkSlateBlue", "DarkSlateGrey",
    "DarkTurquoise", "DimGrey", "Firebrick", "ForestGreen", "Gold", "Goldenrod", "Grey", "Green",
    "GreenYellow", "IndianRed", "Khaki", "LightBlue", "LightGrey", "LightSteelBlue", "LimeGreen",
    "Magenta", "Maroon", "MediumAquamarine", "MediumBlue", "MediumForestGreen", "MediumGoldenRod",
    "MediumOrchid", "MediumSlateBlue", "MediumSeaGreen", "MediumSpringGreen", "MediumTurquoise",
    "MediumVioletRed", "MidnightBlue", "Navy", "Orange", "OrangeRed", "Orchid", "PaleGreen", "Pink",
    "Plum", "Red", "Salmon", "SeaGreen", "Sienna", "SkyBlue", "SlateBlue", "SpringGreen",
    "SteelBlue", "Tan", "Thistle", "Turquoise", "Violet", "VioletRed", "Wheat", "White", "Yellow",
    "YellowGreen", "DeepSkyBlue", "Chartreuse4", "Tan1", "Dark Violet", "Brown1"};

// The allocation order; the first 19 matter most.
constexpr int order[xcolournames] = {
    1,  63, 49, 21, 2,  64, 8,  29, 20, 26, 15, 53, 48, 0,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13,
    14, 16, 17, 18, 19, 22, 23, 24, 25, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
    43, 44, 45, 46, 47, 50, 51, 52, 54, 55, 56, 57, 58, 59, 60, 61, 62, 65, 66, 67, 68, 69, 70};
// How many entries of order are allocated in the default colormap before a visual is chosen; when
// an RGB strategy is made, the rest are looked up and matched to the nearest colour instead.
constexpr int first = 19;

// Maps the program's colour numbers, which count from 1, to palette indices: colour 1 is index 49,
// Red, and colour 4 is index 1, Black.
constexpr int colournums[20] = {49, 21, 2, 1, 26, 64, 63, 15, 53, 48, 8, 29, 20, 70, 28, 66, 69, 68, 67, 0};
// The pens have a numbering of their own, so the same number can mean another colour: pen 1 is
// index 63, White, where colour 1 is Red.
constexpr int pennums[14] = {63, 49, 21, 2, 8, 29, 64, 1, 70, 28, 66, 69, 68, 67};

// The one colour context and its settings, shared by all calls until xcolourreset. ctxmade says
// that building was tried, ctx.valid that it succeeded.
Colourctx ctx;
bool ctxmade = false;
Visual* ctxvisual = nullptr;
Colormap ctxcmap = 0;
Visual* setupvisual = nullptr;
int setupdepth = 0;
double gammasetting = 1.0;
hxint reservesetting = 40;
hxint requested = -1;

void err(const std::string& s) { (void)!::write(2, s.data(), s.size()); }

// One named colour as the server knows it. known means that the name was parsed, allocated that
// pixel is a cell really obtained; a known colour can still have no usable pixel.
struct Colrec {
  unsigned long pixel = 0;
  unsigned short r = 0, g = 0, b = 0;
  bool known = false;
  bool allocated = false;
};

// callocnames: the listed colours allocated read-only.
void callocnames(Display* dpy, int screen, Colormap cm, const int* list, int count, Colrec* out, bool verbose) {
  // The pixel given to names that the server cannot parse. BlackPixel belongs to the default
  // colormap, so for another colormap black has to be allocated there.
  unsigned long fallback = BlackPixel(dpy, screen);
  if (cm != DefaultColormap(dpy, screen)) {
    XColor sc, ex;
    fallback = XAllocNamedColor(dpy, cm, "Black", &sc, &ex) != 0 ? sc.pixel : 0;
  }
  for (int i = 0; i < count; ++i) {
    const int n = list[i];
    Colrec& c = out[n];
    XColor ex;
    if (XParseColor(dpy, cm, names[n], &ex) == 0) {
      c = Colrec{fallback, 0, 0, 0, false, false};
      if (verbose) err(std::string("Hexmaker : Warning : Color \"") + names[n] + "\" not in X-Database\n");
      continue;
    }
    c.known = true;
    c.r = ex.red;
    c.g = ex.green;
    c.b = ex.blue;
    // XAllocColor overwrites its argument with what the hardware gives, so a copy is passed and
    // the record keeps the values of the name.
    XColor sc = ex;
    if (XAllocColor(dpy, cm, &sc) != 0) {
      c.pixel = sc.pixel;
      c.allocated = true;
    } else {
      // A marker rather than a pixel; readers have to test allocated before they use it.
      c.pixel = 0xffffffffUL;
      if (verbose) err(std::string("Hexmaker : Warning : Color allocation failed for ") + names[n] + "\n");
    }
  }
}

// clookupnames: looked up only.
void clookupnames(Display* dpy, Colormap cm, const int* list, int count, Colrec* out, unsigned long fallback,
                  bool verbose) {
  for (int i = 0; i < count; ++i) {
    const int n = list[i];
    XColor ex;
    if (XParseColor(dpy, cm, names[n], &ex) == 0) {
      out[n] = Colrec{fallback, 0, 0, 0, false, false};
      if (verbose) err(std::string("Hexmaker : Warning : Color \"") + names[n] + "\" not in X-Database\n");
      continue;
    }
    out[n].known = true;
    out[n].r = ex.red;
    out[n].g = ex.green;
    out[n].b = ex.blue;
  }
}

// Fills two parallel lists: the description at index i belongs to the Visual at vis[i], so an
// index picked from one is good for the other. Nothing is added when the server returns no
// visuals.
std::vector<Visdesc> visuals(Display* dpy, int screen, std::vector<Visual*>& vis) {
  XVisualInfo tmpl;
  std::memset(&tmpl, 0, sizeof tmpl);
  tmpl.screen = screen;
  int n = 0;
  XVisualInfo* vi = XGetVisualInfo(dpy, VisualScreenMask, &tmpl, &n);
  std::vector<Visdesc> out;
  for (int i = 0; i < n; ++i) {
    Visdesc d;
    d.cls = vi[i].c_class;
    d.depth = vi[i].depth;
    d.masks[0] = vi[i].red_mask;
    d.masks[1] = vi[i].green_mask;
    d.masks[2] = vi[i].blue_mask;
    d.cmapsize = vi[i].colormap_size;
    d.bitsrgb = vi[i].bits_per_rgb;
    d.id = vi[i].visualid;
    out.push_back(d);
    vis.push_back(vi[i].visual);
  }
  if (vi != nullptr) XFree(vi);
  return out;
}

// The three masks as they lie in the memory of an image of the visual.
void imagemasks(Display* dpy, Visual* v, int depth, Colourctx& c) {
  // Visuals without colour masks have nothing to convert.
  if (c.masks[0] == 0) return;
  for (int k = 0; k < 3; ++k) {
    // A one-pixel image is laid over this word and the mask is written as its pixel, so the word
    // ends up holding the mask in the image's own byte order.
    std::uint32_t word = 0;
    XImage* img = XCreateImage(dpy, v, static_cast<unsigned>(depth), ZPixmap, 0, reinterpret_cast<char*>(&word), 1, 1, 32, 4);
    if (img == nullptr) return;
    XPutPixel(img, 0, 0, c.masks[k]);
    // XDestroyImage frees the data of an image too, and here that is a local variable, so it is
    // detached first.
    img->data = nullptr;
    XDestroyImage(img);
    c.imasks[k] = word;
  }
}

// ccontextnew: the visual chosen and the strategy made; false for none.
bool ccontextnew(Display* dpy, int screen, const std::vector<Keptcell>& kept) {
  // Starts from an empty context; valid is set at the very end, so each early return leaves a
  // context that callers can tell is unusable.
  ctx = Colourctx{};
  ctx.gamma = gammasetting;
  std::vector<Visual*> vis;
  const std::vector<Visdesc> all = visuals(dpy, screen, vis);
  Visual* dv = DefaultVisual(dpy, screen);
  int defidx = -1;
  // The depth is compared as well as the visual. Without a match defidx stays -1, which is passed
  // on to strategychoose.
  for (int i = 0; i < static_cast<int>(vis.size()); ++i)
    if (vis[static_cast<std::size_t>(i)] == dv && all[static_cast<std::size_t>(i)].depth == DefaultDepth(dpy, screen)) defidx = i;
  if (defidx < 0) err("Hexmaker : Warning : XGetVisualInfo failed\n");
  const int pick = strategychoose(all, static_cast<int>(requested), defidx);
  if (pick < 0) {
    if (requested >= 0)
      err(std::string("Hexmaker : Warning : ") + std::string(cclassname(static_cast<int>(requested))) +
          " Color Strategy Unavailable\n");
    else
      err("Hexmaker : Warning : Cannot implement RGB strategy\n");
    return false;
  }
  const Visdesc& d = all[static_cast<std::size_t>(pick)];
  Visual* v = vis[static_cast<std::size_t>(pick)];
  ctx.cls = d.cls;
  ctx.depth = d.depth;
  ctx.cmapsize = d.cmapsize;
  ctx.bitsrgb = d.bitsrgb;
  for (int k = 0; k < 3; ++k) ctx.masks[k] = d.masks[k];
  imagemasks(dpy, v, d.depth, ctx);
  const bool defok = defidx >= 0 && rgbcapable(all[static_cast<std::size_t>(defidx)]);
  Colormap cm = 0;
  bool own = false;
  // The default colormap is shared only when no class was asked for and the default visual itself
  // was picked and can do RGB. Otherwise a colormap is created, since one can be used only with
  // the visual it was made for.
  if (requested < 0 && defok && pick == defidx) {
    cm = DefaultColormap(dpy, screen);
  } else {
    // These classes have writable cells. AllocAll claims all of them for this client, which the
    // XStoreColors call below needs; the other classes start with AllocNone.
    const bool rw = d.cls == vdirectcolor || d.cls == vpseudocolor || d.cls == vgrayscale;
    cm = XCreateColormap(dpy, RootWindow(dpy, screen), v, rw ? AllocAll : AllocNone);
    own = cm != 0;
  }
  if (cm == 0) {
    err("Hexmaker : Warning : Colormap allocation failed\n");
    return false;
  }
  // The fills below write cells, so these classes cannot work in the shared default colormap.
  if ((d.cls == vpseudocolor || d.cls == vgrayscale) && !own) {
    err("Hexmaker : Warning : Read/write colormap not available for RGB\n");
    return false;
  }
  const int dcells = std::min(DefaultVisual(dpy, screen)->map_entries, 256);
  const int n = std::min(d.cmapsize, 256);
  // The number of cells that both colormaps have, at most 256: a default map of 256 entries and a
  // chosen one of 64 give 64.
  const int m = std::min(dcells, n);
  std::vector<Keptcell> defaults;
  if (d.cls == vpseudocolor || d.cls == vgrayscale) {
    std::vector<XColor> q(static_cast<std::size_t>(std::max(m, 0)));
    // XQueryColors reads the pixel field of each element to know which cell to report, so they are
    // numbered beforehand.
    for (int i = 0; i < m; ++i) q[static_cast<std::size_t>(i)].pixel = static_cast<unsigned long>(i);
    if (m > 0) XQueryColors(dpy, DefaultColormap(dpy, screen), q.data(), m);
    for (const XColor& c : q) defaults.push_back({c.pixel, c.red, c.green, c.blue});
  }
  std::vector<Cellstore> store;
  bool ok = true;
  switch (d.cls) {
    case vstaticgray:
      // Grey levels are fixed here, so the table is the identity: a map of 16 entries gives pixels
      // 0 to 15.
      ctx.levels[0] = ctx.levels[1] = ctx.levels[2] = n;
      ctx.pixtab.clear();
      for (int i = 0; i < n; ++i) ctx.pixtab.push_back(static_cast<unsigned long>(i));
      break;
    case vgrayscale: ok = greyfill(ctx, n, m, kept, defaults, reservesetting, store); break;
    case vpseudocolor: ok = pseudofill(ctx, n, m, kept, defaults, reservesetting, store); break;
    default:
      directsetup(ctx);
      if (d.cls == vdirectcolor && own) directramps(ctx, store);
      break;
  }
  if (!ok) {
    // ctxcmap has not been set yet, so this is the last place where the new colormap can be
    // released.
    if (own) XFreeColormap(dpy, cm);
    return false;
  }
  if (!store.empty()) {
    std::vector<XColor> xc;
    for (const Cellstore& s : store) {
      XColor c;
      c.pixel = s.pixel;
      c.red = s.r;
      c.green = s.g;
      c.blue = s.b;
      // In a DirectColor map each part of the pixel indexes its own ramp, so just the components
      // with a value are written: red 65535 with green and blue 0 sets DoRed alone and leaves the
      // other two ramps as they are.
      c.flags = d.cls == vdirectcolor ? static_cast<char>((s.r != 0 ? DoRed : 0) | (s.g != 0 ? DoGreen : 0) | (s.b != 0 ? DoBlue : 0))
                                      : static_cast<char>(DoRed | DoGreen | DoBlue);
      // Pixel 0 is the exception: its zeros are real values, the dark end of all three ramps, and
      // have to be stored.
      if (d.cls == vdirectcolor && s.pixel == 0) c.flags = DoRed | DoGreen | DoBlue;
      xc.push_back(c);
    }
    XStoreColors(dpy, cm, xc.data(), static_cast<int>(xc.size()));
  }
  // Published together once nothing can fail any more; xcoloursetup hands out these values on
  // later calls without building again.
  ctx.valid = true;
  ctxvisual = v;
  ctxcmap = cm;
  setupvisual = v;
  setupdepth = d.depth;
  return true;
}

}  // namespace

// Numbers out of range give an empty name here and -1 from the two palette lookups, which the
// callers below test before indexing a palette.
const char* xcolourname(int i) { return i >= 0 && i < xcolournames ? names[i] : ""; }
int xcolourpalette(hxint n) { return n >= 1 && n <= 20 ? colournums[n - 1] : -1; }
int xpenpalette(hxint n) { return n >= 1 && n <= 14 ? pennums[n - 1] : -1; }

namespace {
void setfg(unsigned long px) {
  Xwinrec* r = xcur();
  if (r == nullptr) return;
  // Flushed before the colour changes, so that whatever was still waiting is drawn in the old one.
  xsegflush();
  // Recorded even when there is no live server or no GC, so the window record holds the current
  // colour in either case.
  r->fg = px;
  if (xlive() && r->gc != nullptr) XSetForeground(gui::xs.dpy, r->gc, px);
}
}  // namespace

void xcolour(hxint n) {
  const int i = xcolourpalette(n);
  if (i < 0) {
    // The ending .2 marks a bad colour number; xpencolour ends the same message with .1. The
    // current colour stays as it was.
    err("Hexmaker : Internal Error (Bad Color) : " + std::to_string(n) + ".2\n");
    return;
  }
  if (Xwinrec* r = xcur()) setfg(r->palette[i]);
}

void xpencolour(hxint n) {
  const int i = xpenpalette(n);
  if (i < 0) {
    err("Hexmaker : Internal Error (Bad Color) : " + std::to_string(n) + ".1\n");
    return;
  }
  if (Xwinrec* r = xcur()) setfg(r->palette[i]);
}

void xxorcolours(hxint a, hxint b) {
  const int i = xcolourpalette(a), j = xcolourpalette(b);
  if (i < 0 || j < 0) return;
  // For drawing in XOR mode, which turns either colour into the other: pixels 5 and 3 give 6, and
  // 5 xor 6 is 3 while 3 xor 6 is 5. Drawing twice restores the picture.
  if (Xwinrec* r = xcur()) setfg(r->palette[i] ^ r->palette[j]);
}

void xpalettefill(Display* dpy, Colormap cm, unsigned long pixels[xcolournames], int depth, int mode) {
  if (depth < 2) {
    // With a single plane there is nothing to allocate: index 63, White, gets the white pixel and
    // all other names the black one.
    const unsigned long black = BlackPixel(dpy, gui::xs.screen), white = WhitePixel(dpy, gui::xs.screen);
    for (int i = 0; i < xcolournames; ++i) pixels[i] = i == 63 ? white : black;
    return;
  }
  // Mode 2 takes over the program's own palette whole, so its pixels must be meaningful in the
  // colormap the caller uses.
  if (mode == 2) {
    std::memcpy(pixels, gui::xs.pixels, sizeof gui::xs.pixels);
    return;
  }
  const unsigned long black = BlackPixel(dpy, gui::xs.screen);
  for (int k = 0; k < xcolournames; ++k) {
    // Allocating in this order lets the colours that matter most get their cells before a small
    // colormap runs out.
    const int n = order[k];
    XColor sc, ex;
    // The exact values of the name go to ex and the closest the screen can show to sc; the latter
    // is what gets allocated.
    if (XLookupColor(dpy, cm, names[n], &ex, &sc) == 0) {
      // A colour that cannot be had is black, whatever the diagnostics.
      pixels[n] = black;
      if (gui::xs.verbose) err(std::string("Hexmaker : Warning : Cannot find color : ") + names[n] + "\n");
      continue;
    }
    if (XAllocColor(dpy, cm, &sc) == 0) {
      pixels[n] = black;
      if (gui::xs.verbose) err(std::string("Hexmaker : Warning : Color allocation failed : ") + names[n] + "\n");
      continue;
    }
    pixels[n] = sc.pixel;
  }
}

void xcoloursetup(Display* dpy, int screen, Visual*& visual, int& depth, Colormap& cm,
                  unsigned long pixels[xcolournames], bool verbose) {
  // The environment is read just before the context is first built. HXGAMMA and HXSAVESIZE count
  // when they can be read as numbers, and HXCOLOR, when set, replaces the class asked for by
  // crequestclass.
  if (!ctxmade) {
    reservesetting = 40;
    if (const auto g = envreal(std::getenv("HXGAMMA"))) gammasetting = gammaclamp(*g);
    if (const auto r = xenvint(std::getenv("HXSAVESIZE"))) reservesetting = reserveclamp(*r);
    if (const char* c = std::getenv("HXCOLOR")) requested = cclassof(c);
  }
  const unsigned long black = BlackPixel(dpy, screen);
  Colrec recs[xcolournames];
  // Done on each call and before the visual is chosen: the cells obtained are handed to
  // ccontextnew as the ones to keep, and the records serve both branches below.
  callocnames(dpy, screen, DefaultColormap(dpy, screen), order, first, recs, verbose);
  std::vector<Keptcell> kept;
  for (int k = 0; k < first; ++k) {
    const Colrec& c = recs[order[k]];
    if (c.allocated) kept.push_back({c.pixel, c.r, c.g, c.b});
  }
  // A failed attempt is not repeated: ctxmade becomes true either way, and later calls go by
  // ctx.valid until xcolourreset.
  const bool made = ctxmade ? ctx.valid : ccontextnew(dpy, screen, kept);
  ctxmade = true;
  if (made) {
    visual = ctxvisual;
    depth = setupdepth;
    cm = ctxcmap;
    const bool cells = ctx.cls == vpseudocolor || ctx.cls == vgrayscale;
    for (int k = 0; k < first; ++k) {
      const int n = order[k];
      const Colrec& c = recs[n];
      // For the two classes with cells the pixel from the default colormap is used as it stands,
      // which relies on the private map keeping that cell. In other visuals such a pixel means
      // nothing, so the nearest one is computed.
      pixels[n] = cells && c.allocated ? c.pixel : cnearest(ctx, c.r, c.g, c.b);
    }
    // These take no cells in the default colormap; their values are just matched against the
    // context.
    clookupnames(dpy, DefaultColormap(dpy, screen), order + first, xcolournames - first, recs, 0, verbose);
    for (int k = first; k < xcolournames; ++k) {
      const int n = order[k];
      const Colrec& c = recs[n];
      pixels[n] = c.known ? cnearest(ctx, c.r, c.g, c.b) : cnearest(ctx, 0, 0, 0);
    }
  } else {
    // Without an RGB strategy everything comes from the screen's defaults. The first 19 already
    // hold their cells in this same colormap, so just the rest are allocated.
    visual = DefaultVisual(dpy, screen);
    depth = DefaultDepth(dpy, screen);
    cm = DefaultColormap(dpy, screen);
    callocnames(dpy, screen, cm, order + first, xcolournames - first, recs, verbose);
    // A colour that could not be allocated is black, never the -1 of the
    // allocation's answer.
    for (int k = 0; k < xcolournames; ++k) {
      const int n = order[k];
      pixels[n] = recs[n].allocated ? recs[n].pixel : black;
    }
  }
}

// Takes effect when the context is built, so it has to come before the first xcoloursetup; a
// readable HXGAMMA replaces it there.
void cgamma(double g) { gammasetting = gammaclamp(g); }
void creserve(hxint r) { reservesetting = reserveclamp(r); }
// A class of 0 or more asks for that visual class, and building fails when it is not available; a
// negative one leaves the choice to strategychoose.
void crequestclass(hxint cls) { requested = cls; }
const Colourctx& colourctx() { return ctx; }

hxint xcolorinfo(int levels[3], unsigned long imult[3], int ishift[3], std::vector<std::uint32_t>& combined,
                std::vector<std::uint32_t> tables[3]) {
  return cubeinfo(ctx, levels, imult, ishift, combined, tables);
}

// Back to the starting values, so the next xcoloursetup reads the environment and chooses a visual
// afresh.
void xcolourreset() {
  ctx = Colourctx{};
  ctxmade = false;
  ctxvisual = nullptr;
  ctxcmap = 0;
  setupvisual = nullptr;
  setupdepth = 0;
  gammasetting = 1.0;
  reservesetting = 40;
  requested = -1;
}

}  // namespace hx
