// The output primitives of every picture: see picout.h.
#include "graphics/devices/picout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/textfmt.h"
#include "graphics/devices/psfile.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/picstate.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Sends line segments, given in window units from 0 to 1, to an open PostScript file and to the X
// window through a table of installed callbacks. Single segments are clipped, then written to both
// outputs; batches take a faster pixel route when only the window is drawn to. picopen prepares
// the window and may start the next family file, and picclose ends both. The current viewport,
// pen, file family and annotations are shared state in graphics, read by the drawing calls, so a
// viewport must be defined and selected before its lines are drawn.
Xpicture xpic;
Drawtexthook drawtexthook = nullptr;
Charsizehook charsizehook = nullptr;

constexpr hxint shadedpicture = 6;  // a shaded "view" picture writes its own raster file

bool xon() { return xdisplayon(); }

// The clamp keeps the subscript valid for a bad selection: current = 0 gives the first viewport, 9
// the fourth.
const Viewport& curvp() { return graphics::vptab.vp[std::clamp<hxint>(graphics::vptab.current, 1, 4) - 1]; }

// Rounding half away from zero.
hxint nearest(double v) { return static_cast<hxint>(std::lround(v)); }

// The next file of the family: pict007 for family pict and number 7,
// created only when no file of that name exists; at most 999 files.
void openfamilyfile() {
  Picout& p = graphics::picout;
  while (p.psfamseq < 999) {
    // Counted up before use, so a sequence reset to 0 starts with 001. The count is kept from
    // picture to picture.
    ++p.psfamseq;
    // A prefix of at most 77 characters and three digits just fill the 80-character name field.
    std::string name(p.psfamname, static_cast<std::size_t>(std::clamp<hxint>(p.psfamlen, 0, 77)));
    name += fmtiz(p.psfamseq, 3);
    putfield(p.psfilename, 80, name);
    const hxint fd = fdopenname(name.data(), static_cast<hxint>(name.size()), 6, "new");
    if (fd >= 0) {
      graphics::psfile.fd = fd;
      psheader();
      return;
    }
  }
  putmsgtext(" error - cannot open a postrcript file in family");
  putmsgtext("         choose another family name");
  // With the family back at "none", picopen stops before this search for the pictures that follow,
  // and the messages are not repeated.
  putfield(p.psfamname, 80, "none");
  p.psfamlen = 4;
  graphics::psfile.fd = -1;
}

void segmentout(double x1, double y1, double x2, double y2) {
  if (psisopen()) {
    psprevline(x1, y1, x2, y2);
    psmoveto(x1, y1);
    pslineto(x2, y2);
  }
  // The window gets the line whether or not a file is open; xdrawline tests for the display
  // itself.
  xdrawline(x1, y1, x2, y2);
}

// The clip of a segment (with a depth carried along when z is given):
// false when nothing of it is left.
bool clip(double& x1, double& y1, double* z1, double& x2, double& y2, double* z2, double xmin,
          double xmax, double ymin, double ymax) {
  if (std::min(x1, x2) > xmax || std::max(x1, x2) < xmin || std::min(y1, y2) > ymax ||
      std::max(y1, y2) < ymin)
    return false;
  double za = z1 != nullptr ? *z1 : 0.0, zb = z2 != nullptr ? *z2 : 0.0;
  // With the ends in x order only the first can lie left of xmin and only the second right of
  // xmax, so one test a side is enough.
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    std::swap(za, zb);
  }
  if (x1 < xmin) {
    // t is the weight of the first end. From (-1, 0) to (1, 2) with xmin = 0, t = 1/2 and the new
    // end is (0, 1). The divisor is positive since x1 < xmin <= x2.
    const double t = (x2 - xmin) / (x2 - x1);
    y1 = t * y1 + (1.0 - t) * y2;
    za = t * za + (1.0 - t) * zb;
    x1 = xmin;
  }
  if (x2 > xmax) {
    const double t = (x2 - xmax) / (x2 - x1);
    y2 = t * y1 + (1.0 - t) * y2;
    zb = t * za + (1.0 - t) * zb;
    x2 = xmax;
  }
  auto store = [&] {
    if (z1 != nullptr) *z1 = za;
    if (z2 != nullptr) *z2 = zb;
  };
  // The x cuts can leave a piece wholly above or below the box, as for a diagonal passing outside
  // a corner. The ends have then been changed although nothing is left.
  if (std::min(y1, y2) > ymax || std::max(y1, y2) < ymin) {
    store();
    return false;
  }
  // The same scheme for y. This order is not undone, so the caller may get its ends back
  // exchanged, each with its own depth.
  if (y2 < y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    std::swap(za, zb);
  }
  if (y1 < ymin) {
    const double t = (y2 - ymin) / (y2 - y1);
    x1 = t * x1 + (1.0 - t) * x2;
    za = t * za + (1.0 - t) * zb;
    y1 = ymin;
  }
  if (y2 > ymax) {
    const double t = (y2 - ymax) / (y2 - y1);
    x2 = t * x1 + (1.0 - t) * x2;
    zb = t * za + (1.0 - t) * zb;
    y2 = ymax;
  }
  store();
  return true;
}

void arrow(const Annotation& a) {
  const double dx = a.p[2], dy = a.p[3];
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0.0) return;
  // The head's length is a tenth of the shaft held to 0.01..0.04, expressed as a fraction of the
  // shaft: length 0.2 gives 0.02 / 0.2 = 0.1, length 1 gives 0.04.
  const double t = std::min(std::max(0.1 * len, 0.01), 0.04) / len;
  const double bx = a.p[0] + (1.0 - t) * dx, by = a.p[1] + (1.0 - t) * dy;
  const double tx = a.p[0] + dx, ty = a.p[1] + dy;
  drawseg(a.p[0], a.p[1], tx, ty);
  // The barbs start as far to the side as they lie back from the tip, so each makes 45 degrees
  // with the shaft.
  drawseg(bx + t * dy, by - t * dx, tx, ty);
  drawseg(bx - t * dy, by + t * dx, tx, ty);
}

void circle(const Annotation& a) {
  const double r = a.p[2];
  // The sides come out about 0.01 long: radius 0.1 gives 63 of them. Very small circles still get
  // ten.
  const hxint n = std::max<hxint>(nearest(200.0 * std::acos(-1.0) * r), 10);
  double px = a.p[0] + r, py = a.p[1];
  for (hxint j = 1; j <= n; ++j) {
    const double t = 2.0 * std::acos(-1.0) * static_cast<double>(j) / static_cast<double>(n);
    const double qx = a.p[0] + r * std::cos(t), qy = a.p[1] + r * std::sin(t);
    drawseg(px, py, qx, qy);
    px = qx;
    py = qy;
  }
}

// n dashes of half a step, the last ending at the end point.
void dashes(const Annotation& a) {
  const double dx = a.p[2], dy = a.p[3];
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0.0) return;
  hxint n = nearest(50.0 * len);
  if (n <= 3) n = 3;
  // Length 0.1 gives n = 5 and 9 steps: the dashes run from 0.5/9 to 1/9, 2.5/9 to 3/9, and so on
  // to 8.5/9 to 1.
  const double steps = static_cast<double>(2 * n - 1);
  for (hxint s = 1; s <= 2 * n - 1; s += 2) {
    const double f0 = (static_cast<double>(s) - 0.5) / steps, f1 = static_cast<double>(s) / steps;
    drawseg(a.p[0] + f0 * dx, a.p[1] + f0 * dy, a.p[0] + f1 * dx, a.p[1] + f1 * dy);
  }
}

void pictext(double x, double y, std::string_view text) { picdrawtext(x, y, text, 0); }

}  // namespace

// The names are "none" at the start, so picopen writes no file until postscricmd has set a family.
Picout::Picout() {
  putfield(psfamname, 80, "none");
  putfield(psfamsave, 80, "none");
  putfield(psfilename, 80, "");
}

void setxpicture(const Xpicture& x) { xpic = x; }

// An open display still counts as off when gnogui() holds; the window output in these functions
// depends on this answer.
bool xdisplayon() { return xpic.displayopen != nullptr && xpic.displayopen() && !gnogui(); }

hxint imagemode() { return xpic.imgmode != nullptr ? xpic.imgmode() : 0; }

void imagesize(hxint& w, hxint& h) {
  // Zeroed first, so a caller without the callback reads an empty size and not old values.
  w = h = 0;
  if (xpic.imgsize != nullptr) xpic.imgsize(w, h);
}

hxint rasterimage() { return xon() && xpic.imgcreate != nullptr ? xpic.imgcreate() : 0; }
hxint rasterwords() { return xpic.imgwords != nullptr ? xpic.imgwords() : 0; }
hxint rasterdepth() { return xpic.imgdepth != nullptr ? xpic.imgdepth() : 0; }

double fontwidthratio() {
  hxint w = 0, h = 0;
  if (xpic.winsize != nullptr) xpic.winsize(w, h);
  // A window without width gives 0 here, which also keeps the division below valid.
  if (w < 1 || xpic.charwidth == nullptr) return 0.0;
  return static_cast<double>(xpic.charwidth("M")) / static_cast<double>(w);
}
void setcblind(hxint v) { graphics::picout.cblind = v; }
void setbgswap(hxint v) { graphics::picout.bgswap = v; }
void setlinethick(double t) { graphics::picout.linethick = t; }
void setdrawtexthook(Drawtexthook hook) { drawtexthook = hook; }
void setannotation(hxint n, const Annotation& a) {
  // Numbers outside 1..annomax are ignored without a report.
  if (n >= 1 && n <= annomax) graphics::annotab[n - 1] = a;
}

hxint xlinewidthnow() { return xon() && xpic.getlinewidth != nullptr ? xpic.getlinewidth() : 1; }

void xsetlinewidth(hxint w) {
  if (xon() && xpic.linewidth != nullptr) xpic.linewidth(w);
}

void xdrawline(double x1, double y1, double x2, double y2) {
  if (!xon() || xpic.polyline == nullptr) return;
  const Viewport& v = curvp();
  // Window units become pixels of the current viewport: x0 = 100 and w = 400 put x = 0.5 at 300.
  const double x[2] = {v.x0 + x1 * v.w, v.x0 + x2 * v.w};
  const double y[2] = {v.y0 + y1 * v.h, v.y0 + y2 * v.h};
  xpic.polyline(x, y, 2);
}

void picdrawtext(double x, double y, std::string_view text, hxint anchor) {
  if (drawtexthook != nullptr) drawtexthook(x, y, text, anchor);
}

void setcharsizehook(Charsizehook hook) { charsizehook = hook; }

void piccharsize(double& w, double& h) {
  // The callback's size has priority; the PostScript character size serves only when none is
  // installed.
  if (charsizehook != nullptr) {
    charsizehook(w, h);
    return;
  }
  w = psfile.charw;
  h = psfile.charh;
}

void rasterextent(double e[4]) {
  for (int k = 0; k < 4; ++k) e[k] = 0.0;
  if (xpic.rasterext != nullptr) xpic.rasterext(e);
}

hxint imagewidth() { return xpic.imgwidth != nullptr ? xpic.imgwidth() : 0; }
hxint imageheight() { return xpic.imgheight != nullptr ? xpic.imgheight() : 0; }
void rasterbackground(std::uint32_t* buffer, hxint a, hxint b) {
  if (xpic.imgclear != nullptr) xpic.imgclear(buffer, a, b);
}
void rastermasks(std::uint32_t masks[4]) {
  for (int k = 0; k < 4; ++k) masks[k] = 0;
  if (xpic.imgmasks != nullptr) xpic.imgmasks(masks);
}
bool rastercolour(hxint c, const std::uint32_t masks[4], std::uint32_t out[4]) {
  // Cleared before the call, so a missing callback gives zeros along with the false result.
  for (int k = 0; k < 4; ++k) out[k] = 0;
  return xpic.imgrgb != nullptr && xpic.imgrgb(c, masks, out);
}
void rasterpack24(std::uint32_t* buffer) {
  if (xpic.imgpack24 != nullptr) xpic.imgpack24(buffer);
}
void rasterunpack24(std::uint32_t* buffer) {
  if (xpic.imgunpack24 != nullptr) xpic.imgunpack24(buffer);
}
hxint rasterput(std::uint32_t* buffer) { return xon() && xpic.imgput != nullptr ? xpic.imgput(buffer) : 0; }

// The segments, devframe and devsegments callbacks are not listed: drawlines tests for them and
// falls back to single lines without them. A callback that must be present needs its entry here.
void picouthooksmissing(Hooknames& m) {
  hookneed(m, "drawtexthook", drawtexthook);
  hookneed(m, "charsizehook", charsizehook);
  hookneed(m, "xpicture.penindex", xpic.penindex);
  hookneed(m, "xpicture.linewidth", xpic.linewidth);
  hookneed(m, "xpicture.clearwin", xpic.clearwin);
  hookneed(m, "xpicture.polyfill", xpic.polyfill);
  hookneed(m, "xpicture.polyline", xpic.polyline);
  hookneed(m, "xpicture.picwinready", xpic.picwinready);
  hookneed(m, "xpicture.winflush", xpic.winflush);
  hookneed(m, "xpicture.displayopen", xpic.displayopen);
  hookneed(m, "xpicture.imgmode", xpic.imgmode);
  hookneed(m, "xpicture.imgsize", xpic.imgsize);
  hookneed(m, "xpicture.imgcreate", xpic.imgcreate);
  hookneed(m, "xpicture.imgwords", xpic.imgwords);
  hookneed(m, "xpicture.imgdepth", xpic.imgdepth);
  hookneed(m, "xpicture.winsize", xpic.winsize);
  hookneed(m, "xpicture.charwidth", xpic.charwidth);
  hookneed(m, "xpicture.rasterext", xpic.rasterext);
  hookneed(m, "xpicture.getlinewidth", xpic.getlinewidth);
  hookneed(m, "xpicture.imgwidth", xpic.imgwidth);
  hookneed(m, "xpicture.imgheight", xpic.imgheight);
  hookneed(m, "xpicture.imgclear", xpic.imgclear);
  hookneed(m, "xpicture.imgmasks", xpic.imgmasks);
  hookneed(m, "xpicture.imgrgb", xpic.imgrgb);
  hookneed(m, "xpicture.imgpack24", xpic.imgpack24);
  hookneed(m, "xpicture.imgunpack24", xpic.imgunpack24);
  hookneed(m, "xpicture.imgput", xpic.imgput);
}

void picopen() {
  if (xon()) {
    // The pen must be set before the fill below, which paints the background in the pen's colour.
    pencolor(8);
    const Viewport& v = curvp();
    // Viewport 2 is cleared by filling its own rectangle, so the rest of the window keeps its
    // contents; the other viewports clear the whole window.
    if (graphics::vptab.current == 2) {
      const double x[4] = {v.x0, v.x0 + v.w, v.x0 + v.w, v.x0};
      const double y[4] = {v.y0, v.y0, v.y0 + v.h, v.y0 + v.h};
      if (xpic.polyfill != nullptr) xpic.polyfill(x, y, 4);
    } else if (xpic.clearwin != nullptr) {
      xpic.clearwin();
    }
    // The server clears while the picture is being worked out.
    if (xpic.winflush != nullptr) xpic.winflush(1);
  }
  if (xon() && xpic.linewidth != nullptr) xpic.linewidth(1);
  // The window is prepared by this point, so leaving here only means that no PostScript file is
  // opened.
  if (trimmed(graphics::picout.psfamname, 80) == "none" || picstate.pictkind == shadedpicture) return;
  openfamilyfile();
}

void picclose() {
  pencolor(1);
  if (psisopen()) {
    // The trailer has to be written while the descriptor is open, and the descriptor is set to -1
    // so that the closed file is not used again.
    pstrailer();
    fdclose(psfile.fd);
    graphics::psfile.fd = -1;
  }
  if (xon() && xpic.winflush != nullptr) xpic.winflush(1);
}

void pencolor(hxint n) {
  Picout& p = graphics::picout;
  // Recorded before the display test, so the current colour is known even when only a file is
  // written.
  p.pencolour = n;
  if (!xon() || xpic.penindex == nullptr) return;
  if (p.cblind == 0) {
    hxint c = n;
    // Swaps foreground and background, 1 and 8, and leaves the other colours alone.
    if (p.bgswap == 1) c = n == 1 ? 8 : n == 8 ? 1 : n;
    xpic.penindex(c);
  } else if (p.cblind == 1) {
    static constexpr hxint palette[9] = {0, 1, 12, 10, 8, 12, 8, 14, 8};
    // Here the swap of 1 and 8 is made whatever bgswap says, then the palette applied: 3 becomes
    // 10, and 1 goes through 8 to 8. Numbers outside 1..8 leave the window's pen as it was.
    const hxint c = n == 1 ? 8 : n == 8 ? 1 : n;
    if (c >= 1 && c <= 8) xpic.penindex(palette[c]);
  }
}

void vpdefine(double xmin, double xmax, double ymin, double ymax, hxint k, hxint slot) {
  if (k < 1 || k > 4) return;
  Viewport& v = graphics::vptab.vp[k - 1];
  v.w = xmax - xmin;
  v.h = ymax - ymin;
  v.x0 = xmin;
  v.y0 = ymin;
  v.slot = slot;
}

hxint vpselect(hxint k) {
  if (k < 1 || k > 4) return 0;
  // The selection holds even when 0 is returned for lack of a window, so that file output and
  // later calls see the new viewport.
  graphics::vptab.current = k;
  if (!xon() || xpic.picwinready == nullptr) return 0;
  const hxint ok = xpic.picwinready(graphics::vptab.vp[k - 1].slot);
  // A line width set for another viewport is not carried over into this one.
  if (ok != 0 && xpic.linewidth != nullptr) xpic.linewidth(1);
  return ok;
}

void drawline(double x1, double y1, double x2, double y2) { segmentout(x1, y1, x2, y2); }

void drawseg(double x1, double y1, double x2, double y2) {
  // The margin of 0.005 on each side keeps lines off the window's very edge.
  drawsegbox(x1, y1, x2, y2, 0.005, 0.995, 0.005, 0.995);
}

namespace {

// drawsegbox's clip in place: a segment wholly inside keeps its ends in the
// order the clip would leave them (by x, then by y): the same pixels either way.
bool segboxclip(double& x1, double& y1, double& x2, double& y2, double xmin, double xmax, double ymin,
                double ymax) {
  if (x1 >= xmin && x1 <= xmax && x2 >= xmin && x2 <= xmax && y1 >= ymin && y1 <= ymax && y2 >= ymin &&
      y2 <= ymax) {
    if (x2 < x1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    if (y2 < y1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    return true;
  }
  return clip(x1, y1, nullptr, x2, y2, nullptr, xmin, xmax, ymin, ymax);
}

}  // namespace

void drawsegbox(double x1, double y1, double x2, double y2, double xmin, double xmax, double ymin,
                double ymax) {
  if (segboxclip(x1, y1, x2, y2, xmin, xmax, ymin, ymax)) drawline(x1, y1, x2, y2);
}

// Clips to the same box as drawseg but draws nothing. drawlines does not clip, so segments meant
// for it must be cut beforehand; on false the ends are not to be used.
bool drawsegclip(double& x1, double& y1, double& x2, double& y2) {
  return segboxclip(x1, y1, x2, y2, 0.005, 0.995, 0.005, 0.995);
}

namespace {

// A point in window units in the pixels of viewport v.
void vppixel(const Viewport& v, const double* xy, double* px) {
  px[0] = v.x0 + xy[0] * v.w;
  px[1] = v.y0 + xy[1] * v.h;
}

std::int16_t dev16(double v) {
  if (!(v > -32768.0)) return -32768;  // NaN too
  if (v > 32767.0) return 32767;
  return static_cast<std::int16_t>(v);
}

// An open PostScript file rules this route out, because device segments reach the window only and
// the file would lack them.
bool devpath() { return !psisopen() && xon() && xpic.devframe != nullptr && xpic.devsegments != nullptr; }

}  // namespace

std::int16_t devx(const Devframe& f, double x) { return dev16(std::trunc(x + f.dx)); }
// Device y runs downwards from top. Truncation comes before the subtraction: top = 500 and y + dy
// = 120.7 give 380, where truncating the difference would give 379.
std::int16_t devy(const Devframe& f, double y) { return dev16(f.top - std::trunc(y + f.dy)); }

void drawlines(const double* xy, hxint n) {
  constexpr hxint room = 1024;
  // Three routes, fastest first: device segments, pixel segments, then single lines. The last is
  // also the one taken while a PostScript file is open.
  if (const Devlines d = devlines(); d.ok) {
    // In the X window's pixels, a buffer at a time.
    Devseg out[room];
    for (; n > 0; xy += 4 * room, n -= room) {
      // 2500 segments go out as 1024, 1024 and 452, so the stack buffer's size is independent of
      // n.
      const hxint m = std::min(n, room);
      d.convert(xy, m, out);
      drawdevsegs(out, m);
    }
    return;
  }
  if (psisopen() || !xon() || xpic.segments == nullptr) {
    for (hxint k = 0; k < n; ++k, xy += 4) drawline(xy[0], xy[1], xy[2], xy[3]);
    return;
  }
  // In pixels, a buffer at a time.
  const Viewport& v = curvp();
  double px[4 * room];
  while (n > 0) {
    const hxint m = std::min(n, room);
    // Each segment is four numbers, two points, so a step of 2 converts one point.
    for (hxint k = 0; k < 4 * m; k += 2) vppixel(v, xy + k, px + k);
    xpic.segments(px, m);
    xy += 4 * m;
    n -= m;
  }
}

Devlines devlines() {
  Devlines d;
  if (!devpath()) return d;
  // The viewport and frame are copied, so convert keeps using them after another viewport is
  // selected; fetch a new Devlines after such a change.
  d.v = curvp();
  d.ok = xpic.devframe(d.f);
  return d;
}

void Devlines::convert(const double* xy, hxint n, Devseg* out) const {
  for (hxint k = 0; k < n; ++k, xy += 4) {
    double p[4];
    vppixel(v, xy, p);
    vppixel(v, xy + 2, p + 2);
    out[k] = {devx(f, p[0]), devy(f, p[1]), devx(f, p[2]), devy(f, p[3])};
  }
}

void drawdevsegs(const Devseg* s, hxint n) {
  // The route is tested again, since a file may have been opened or the display lost since the
  // segments were converted.
  if (n > 0 && devpath()) xpic.devsegments(s, n);
}

void clipseg3(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2, double xmin,
              double xmax, double ymin, double ymax, hxint& out) {
  // A rejection by the first test leaves the ends as they were.
  if (std::min(x1, x2) > xmax || std::max(x1, x2) < xmin || std::min(y1, y2) > ymax ||
      std::max(y1, y2) < ymin) {
    out = 1;
    return;
  }
  // A rejection inside clip, after the x cuts, may leave the ends and depths moved although out is
  // 1.
  out = clip(x1, y1, &z1, x2, y2, &z2, xmin, xmax, ymin, ymax) ? 0 : 1;
}

hxint itemcolor(hxint n) { return n >= 1 && n <= 6 ? graphics::picout.itemcolour[n - 1] : 0; }

void setitemcolor(hxint n, hxint colour) {
  if (n >= 1 && n <= 6) graphics::picout.itemcolour[n - 1] = colour;
}

hxint colourbyname(const char* word8) {
  static constexpr const char* colours[] = {"white", "red", "green", "blue", "cyan", "magenta", "yellow"};
  for (hxint k = 1; k <= 7; ++k)
    if (wordis(word8, colours[k - 1])) return k;
  return 0;
}

void frameopt(const char* word, char* text8) {
  // The answer starts as "good" and only an unknown word turns it to "bad", in which case the
  // frame flag keeps its value.
  putfield(text8, 8, "good");
  if (wordin(word, {"nofr", "noframe"})) graphics::picout.frameflag = -1;
  else if (wordin(word, {"fram", "frame"})) graphics::picout.frameflag = 0;
  else putfield(text8, 8, "bad");
}

void piclabels() {
  if (psisopen()) {
    // PostScript applies the line width at the stroke, so the path gathered so far must be stroked
    // before the width changes.
    psputline("stroke");
    psputline("/Courier-Bold findfont " + fmtf(12.0, 6, 0) + " scalefont setfont");
    psputline(fmtf(1.5, 6, 2) + " setlinewidth");
  }
  pencolor(1);
  for (const Annotation& a : annotab) {
    if (a.state != 1) continue;
    const double* p = a.p;
    // A positive kind is the length of the text, cut to 80; the negative kinds select a drawn
    // shape.
    if (a.kind >= 1) {
      pictext(p[0], p[1], std::string_view(a.text, static_cast<std::size_t>(std::min<hxint>(a.kind, 80))));
    } else if (a.kind == -1) {
      drawseg(p[0] - 0.01, p[1], p[0] + 0.01, p[1]);
      drawseg(p[0], p[1] - 0.01, p[0], p[1] + 0.01);
    } else if (a.kind == -2) {
      arrow(a);
    } else if (a.kind == -3) {
      circle(a);
    } else if (a.kind == -4) {
      drawseg(p[0], p[1], p[0] + p[2], p[1] + p[3]);
    } else if (a.kind == -5) {
      dashes(a);
    }
  }
}

void postscricmd() {
  char name[80];
  // A failed read leaves the family as it was.
  if (readname(" PostScript family file name:", name) != Status::ok) return;
  Picout& p = graphics::picout;
  const std::string_view given = trimmed(name, 80);
  if (given == "off") {
    p.psfamlen = 4;
    // The present name is saved before it is overwritten, so that "on" can bring it back.
    std::memcpy(p.psfamsave, p.psfamname, 80);
    putfield(p.psfamname, 80, "none");
    return;
  }
  if (given == "on") {
    std::memcpy(p.psfamname, p.psfamsave, 80);
  } else {
    std::memcpy(p.psfamname, name, 80);
    std::memcpy(p.psfamsave, name, 80);
  }
  // Numbering starts again at 001 for the family; openfamilyfile passes over the numbers whose
  // files exist.
  p.psfamseq = 0;
  // Three characters stay free for the file number.
  hxint k = 0;
  while (k < 77 && p.psfamname[k] != ' ') ++k;
  // A blank name turns the output off, as a family without a prefix would give files named by
  // digits alone.
  if (k == 0) {
    putfield(p.psfamname, 80, "none");
    p.psfamlen = 4;
  } else {
    p.psfamlen = k;
  }
}

// Puts the picture state back to its defaults. The installed callbacks are not part of it and stay
// in place, so they need not be set again.
void picoutreset() {
  graphics::picout = Picout{};
  graphics::vptab = Vptab{};
  graphics::psfile = Psfile{};
  for (Annotation& a : graphics::annotab) a = Annotation{};
}

}  // namespace hx
