// The output primitives of every picture: the picture is opened in the
// current viewport (and the next PostScript file of the named family with
// it), drawn with segments in window coordinates (0 to 1 across and up the
// viewport) and pen colour indices, and closed. Also the four viewports, the
// item colours of the drawing classes, the frame option of the x-y graphs,
// the user's annotations, and the PostScript family command shared by the
// phases.
//
// Pen colour indices: 1 to 7 the named colours ("white", "red", "green",
// "blue", "cyan", "magenta", "yellow"), 8 the background. The X layer sits
// above this one and is reached through the calls it registers; while none
// is registered, or the graphics mode is "nogui", nothing reaches it and
// the PostScript file is still written.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

struct Picout {
  char psfamname[80];    // stem of the picture file names; "none": no PostScript
  char psfamsave[80];    // the family that "postscri on" brings back
  hxint psfamlen = 0;    // characters of the family used in file names (at most 77)
  hxint psfamseq = 0;    // number of the last file of the family
  char psfilename[80];   // name of the current picture file
  hxint pencolour = 0;   // the last index given to pencolor
  hxint cblind = 0;      // 1: pen colours through the colour-blind palette
  hxint bgswap = 0;      // 1: pen colours 1 and 8 exchanged on the display
  hxint frameflag = 0;   // 0: x-y graphs draw their frame; -1: they do not
  double linethick = 0.0;  // line thickness of the pictures, 0 to 10
  hxint itemcolour[6] = {3, 4, 2, 5, 6, 1};  // classes "mesh" ... "tax"
  Picout();
};
namespace graphics {
inline Picout picout;  // the mutable instance: graphics/ only
}
inline const Picout& picout = graphics::picout;
// The colour-blind mode, the background swap (1 on, 0 off) and the line
// thickness of the pictures.
void setcblind(hxint v);
void setbgswap(hxint v);
void setlinethick(double t);

// The four viewports: origin, width and height in pixels of their window
// (y from the bottom) and the window slot that shows each.
struct Viewport {
  double x0 = 0.0, y0 = 0.0, w = 0.0, h = 0.0;
  hxint slot = 0;
};
struct Vptab {
  // The physical, computational, line-editing and 2D-curve windows' slots.
  Viewport vp[4] = {{0, 0, 0, 0, 9}, {0, 0, 0, 0, 8}, {0, 0, 0, 0, 10}, {0, 0, 0, 0, 11}};
  hxint current = 1;
};
namespace graphics {
inline Vptab vptab;  // the mutable instance: graphics/ only
}
inline const Vptab& vptab = graphics::vptab;

// The annotations the annotation commands fill: kind 1 or more a text of
// that many characters at (p1, p2); -1 a cross, -2 an arrow, -3 a circle of
// radius p3, -4 a line and -5 a dashed line from (p1, p2) by (p3, p4).
inline constexpr int annomax = 100;
struct Annotation {
  hxint state = 0;  // 1: shown
  hxint kind = 0;
  double p[4] = {};
  char text[80] = {};
};
namespace graphics {
inline Annotation annotab[annomax];  // the mutable instance: graphics/ only
}
inline const Annotation (&annotab)[annomax] = graphics::annotab;
// Annotation n (1 .. annomax; others ignored).
void setannotation(hxint n, const Annotation& a);

// A segment in the X window's own pixels (y downwards), as the X layer sends
// it; and how the X layer places a point of the current viewport's pixels in
// its window: X = trunc(x + dx), Y = top - trunc(y + dy), each held within
// 16 bits.
struct Devseg {
  std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct Devframe {
  double dx = 0.0, dy = 0.0, top = 0.0;
};
std::int16_t devx(const Devframe& f, double x);
std::int16_t devy(const Devframe& f, double y);

// The calls of the X layer, registered by it at start-up (a test may leave
// some unset: those are skipped). Nothing reaches the X layer unless it says
// that a display is open and the graphics value is not "nogui": a PostScript
// picture is then still written.
struct Xpicture {
  bool (*displayopen)() = nullptr;
  void (*penindex)(hxint n) = nullptr;
  void (*linewidth)(hxint w) = nullptr;
  void (*clearwin)() = nullptr;
  void (*polyfill)(const double* x, const double* y, hxint n) = nullptr;  // pixels
  void (*polyline)(const double* x, const double* y, hxint n) = nullptr;  // pixels
  // n segments, x1 y1 x2 y2 each, in pixels; without it each goes through
  // polyline.
  void (*segments)(const double* xy, hxint n) = nullptr;
  // The device frame of the current window (false without one), and n
  // segments in its pixels, drawn after everything drawn before them.
  bool (*devframe)(Devframe& f) = nullptr;
  void (*devsegments)(const Devseg* s, hxint n) = nullptr;
  hxint (*picwinready)(hxint slot) = nullptr;  // non-zero: the window can be drawn in
  void (*winflush)(hxint mode) = nullptr;
  // The raster pictures: the image mode (0 none, 1 grey, 2 colour) and size,
  // the current window's size in pixels and the width of a text in pixels.
  hxint (*imgmode)() = nullptr;
  void (*imgsize)(hxint& w, hxint& h) = nullptr;
  // The raster image made anew at the current window's size (0 when it
  // cannot be), its size in 32-bit words and its bits per pixel.
  hxint (*imgcreate)() = nullptr;
  hxint (*imgwords)() = nullptr;
  hxint (*imgdepth)() = nullptr;
  void (*winsize)(hxint& w, hxint& h) = nullptr;
  hxint (*charwidth)(std::string_view text) = nullptr;
  // The pixel extent of the shaded picture's raster: an image w - 1, h - 1,
  // 0, 0; the picture window w - 1, 1 - h, 0, 1 (rows counted downwards).
  void (*rasterext)(double e[4]) = nullptr;
  // The remembered line width of the X drawing.
  hxint (*getlinewidth)() = nullptr;
  // The raster image made by imgcreate: pixels per row (rows padded to
  // whole words) and rows; the background into a buffer of imgwords words
  // (the colour-blind and background-colour switches); the pixel-position
  // masks of a 32-bit word; palette colour c in those positions (true when
  // it is not the background); the 24-bit packing and back; the put into
  // the window (1 when done).
  hxint (*imgwidth)() = nullptr;
  hxint (*imgheight)() = nullptr;
  void (*imgclear)(std::uint32_t* buffer, hxint a, hxint b) = nullptr;
  void (*imgmasks)(std::uint32_t masks[4]) = nullptr;
  bool (*imgrgb)(hxint c, const std::uint32_t masks[4], std::uint32_t out[4]) = nullptr;
  void (*imgpack24)(std::uint32_t* buffer) = nullptr;
  void (*imgunpack24)(std::uint32_t* buffer) = nullptr;
  hxint (*imgput)(std::uint32_t* buffer) = nullptr;
};
void setxpicture(const Xpicture& x);
// True when the X layer has a display to draw on.
bool xdisplayon();
// The image mode of the raster pictures (0 without an X layer), their size,
// and the width of one character of the window font over the window's
// width (0 without a window).
hxint imagemode();
void imagesize(hxint& w, hxint& h);
// The raster image made for the current window: 0 when it cannot be (and
// without an X layer); its size in 32-bit words and bits per pixel (0
// without one).
[[nodiscard]] hxint rasterimage();
hxint rasterwords();
hxint rasterdepth();
double fontwidthratio();
// The raster extent of the X layer (all 0 without one).
void rasterextent(double e[4]);
// The raster image's other calls through the X layer; without one: widths
// 0, nothing filled or put (0), no colour (false, all words 0), masks 0.
hxint imagewidth();
hxint imageheight();
void rasterbackground(std::uint32_t* buffer, hxint a, hxint b);
void rastermasks(std::uint32_t masks[4]);
bool rastercolour(hxint c, const std::uint32_t masks[4], std::uint32_t out[4]);
void rasterpack24(std::uint32_t* buffer);
void rasterunpack24(std::uint32_t* buffer);
hxint rasterput(std::uint32_t* buffer);
// The text primitive of the window layer (anchor mode 0: the text starts at
// the point); registered at start-up.
using Drawtexthook = void (*)(double x, double y, std::string_view text, hxint anchor);
void setdrawtexthook(Drawtexthook hook);
// The names of the X layer's calls and the text primitive still unregistered.
void picouthooksmissing(Hooknames& missing);

// The X layer's line width (1 without a display) and a new one.
hxint xlinewidthnow();
void xsetlinewidth(hxint w);
// One segment in window units straight into the X window, not into a
// PostScript file.
void xdrawline(double x1, double y1, double x2, double y2);
// A text through the text primitive.
void picdrawtext(double x, double y, std::string_view text, hxint anchor);
// The character width and height in window units, from the window layer's
// call registered at start-up (the PostScript file's font while none is).
using Charsizehook = void (*)(double& w, double& h);
void setcharsizehook(Charsizehook hook);
void piccharsize(double& w, double& h);

void picopen();
void picclose();
void pencolor(hxint n);
// Viewport k (1 to 4; others ignored) from its pixel rectangle and slot.
void vpdefine(double xmin, double xmax, double ymin, double ymax, hxint k, hxint slot);
// Makes viewport k current and its window the drawing target: non-zero when
// that window can be drawn in, 0 otherwise (and for k outside 1 to 4, which
// changes nothing).
[[nodiscard]] hxint vpselect(hxint k);
// One segment unclipped; clipped to the window square 0.005 to 0.995; or to
// the given rectangle (ends exactly on an edge are kept).
void drawline(double x1, double y1, double x2, double y2);
void drawseg(double x1, double y1, double x2, double y2);
void drawsegbox(double x1, double y1, double x2, double y2, double xmin, double xmax, double ymin,
                double ymax);
// drawseg's clip without drawing, in place: false when nothing is left, else
// the ends as drawseg would draw them. Touches no drawing state, so work
// threads may clip a picture's segments before one thread draws them.
bool drawsegclip(double& x1, double& y1, double& x2, double& y2);
// n segments (x1 y1 x2 y2 each) unclipped, as n drawline calls would draw them.
void drawlines(const double* xy, hxint n);
// drawlines for drawers that work their segments out on worker threads: a
// frame taken on the drawing thread (the current viewport and window) that
// turns segments in window units into the X window's pixels and touches no
// drawing state; ok is false while segments cannot go so (a PostScript file
// open, no X layer, or one without device segments): drawlines then.
struct Devlines {
  bool ok = false;
  Viewport v;
  Devframe f;
  // n segments of xy (x1 y1 x2 y2 each, window units) into out.
  void convert(const double* xy, hxint n, Devseg* out) const;
};
Devlines devlines();
// Segments of devlines' frame, drawn on the drawing thread.
void drawdevsegs(const Devseg* s, hxint n);
// Segments clipped as drawseg clips them, drawn together in their order when
// the batch is full, flushed or ends: for drawers that send many segments
// with nothing else drawn between them.
class Segbatch {
 public:
  Segbatch() = default;
  Segbatch(const Segbatch&) = delete;
  Segbatch& operator=(const Segbatch&) = delete;
  ~Segbatch() { flush(); }
  void seg(double x1, double y1, double x2, double y2) {
    if (!drawsegclip(x1, y1, x2, y2)) return;
    double* e = xy_ + 4 * n_;
    e[0] = x1, e[1] = y1, e[2] = x2, e[3] = y2;
    if (++n_ == room) flush();
  }
  void flush() {
    if (n_ > 0) drawlines(xy_, n_);
    n_ = 0;
  }

 private:
  static constexpr hxint room = 1024;
  double xy_[4 * room];
  hxint n_ = 0;
};
// The clip with depth, in place, without drawing: out 0 when a part stays.
void clipseg3(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2, double xmin,
              double xmax, double ymin, double ymax, hxint& out);
hxint itemcolor(hxint n);
void setitemcolor(hxint n, hxint colour);
// The pen colour index (1 to 7) of a colour name, "white" to "yellow"; 0
// for any other word.
hxint colourbyname(const char* word8);
// The current command word as a frame option: text "good" when it was one
// ("fram", "frame", "nofr", "noframe"), else "bad" (8 characters).
void frameopt(const char* word, char* text8);
// Draws the shown annotations.
void piclabels();

// "postscri": the family of the PostScript picture files (" PostScript
// family file name:"; "off" puts it aside, "on" brings it back).
void postscricmd();

// The per-run reset of the state of this file (registered at start-up by
// graphics/hooks).
void picoutreset();

}  // namespace hx
