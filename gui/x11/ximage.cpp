// Raster images: the buffer's format for the window or an off-screen image,
// the palette's values in it, the X image that carries it to the window,
// and the screen under a pop-up saved and put back.
#include "gui/x11/ximage.h"

#include <algorithm>
#include <cstring>

#include "gui/x11/xdisplay.h"
#include "gui/x11/xlib.h"

namespace hx {

namespace {

// Palette indices of the shaded colours -1 .. -66.
constexpr int shaded[66] = {1,  42, 7,  21, 30, 43, 17, 8,  4,  0,  52, 18, 32, 65, 16, 36, 51,
                            23, 29, 59, 9,  47, 12, 64, 61, 13, 22, 41, 6,  14, 57, 60, 37, 20,
                            40, 27, 28, 44, 10, 45, 56, 46, 50, 54, 39, 19, 3,  55, 2,  35, 62,
                            53, 11, 38, 24, 5,  26, 49, 25, 31, 58, 63, 48, 15, 33, 34};

// One instance serves every function here: imgmode and imgsize set the request, imgcreate fills in
// the description, imgput consumes the image, imgreset restores these defaults. A bpp of 0 means
// that no description has been made, and bufferbpp then works the format out afresh.
struct Imgstate {
  hxint mode = imgkind::window;
  hxint w = 1024, h = 1024;  // off-screen size
  // The description made by imgcreate.
  int bpp = 0, byteorder = LSBFirst, unit = 8, bitorder = LSBFirst, bpl = 0;
  XImage* image = nullptr;
  Window win = 0;
  int wx = 0, wy = 0;                  // the window's place on the screen
  // Screen pixels with y downwards, both ends included; the initial -1 ends make the rectangle
  // empty.
  int x0 = 0, x1 = -1, y0 = 0, y1 = -1;  // its visible rectangle
};
Imgstate st;

// The image is the caller's buffer: release the X image without it.
void release(XImage*& img) {
  if (img == nullptr) return;
  // XDestroyImage frees the data pointer along with the structure, so the pointer must be cleared
  // first or the caller's buffer would be freed under it.
  img->data = nullptr;
  XDestroyImage(img);
  img = nullptr;
}

// Bits per pixel of the server's format at a depth.
int formatbpp(Display* dpy, int depth) {
  int n = 0;
  XPixmapFormatValues* f = XListPixmapFormats(dpy, &n);
  // The fallback when the server lists no format for the depth: depth 24 gives 32 bits, 15 gives
  // 16, 8 gives 8.
  int bpp = depth > 16 ? 32 : depth > 8 ? 16 : 8;
  for (int i = 0; i < n; ++i)
    if (f[i].depth == depth) bpp = f[i].bits_per_pixel;
  if (f != nullptr) XFree(f);
  return bpp;
}

// Bits per pixel of the buffer (24 stays 24).
int bufferbpp() {
  if (st.mode == imgkind::grey) return 8;
  if (st.mode == imgkind::rgb) return 32;
  // Window mode prefers what imgcreate found, since only the real X image tells a packed 24-bit
  // layout; before that the server's format for the window's depth answers.
  if (st.bpp != 0) return st.bpp;
  const Xwinrec* r = xcur();
  if (r == nullptr || !xlive()) return 32;
  return formatbpp(gui::xs.dpy, r->depth);
}

std::uint32_t spread(std::uint32_t v, int bpp) {
  // Copies the pixel into every slot by doubling: 0xAB becomes 0xABAB, then 0xABABABAB. The value
  // must have no bits above bpp, as they would be mixed into the neighbouring slots. Widths of 24
  // and 32 pass through unchanged.
  if (bpp == 8) {
    v |= v << 8;
    v |= v << 16;
  } else if (bpp == 16) {
    v |= v << 16;
  }
  return v;
}

// A probe image of the window's format over the caller's words, wide
// enough for four words of pixels.
XImage* probe(std::uint32_t* words) {
  const Xwinrec* r = xcur();
  if (r == nullptr || !xlive() || st.bpp == 0) return nullptr;
  // Four words are 16 bytes: 16 pixels of 8 bits, 8 of 16 bits or 4 of 32 bits. The image borrows
  // the words, so it has to go through release.
  const unsigned per = static_cast<unsigned>(st.bpp == 8 ? 16 : st.bpp == 16 ? 8 : 4);
  XImage* img = XCreateImage(gui::xs.dpy, r->visual, static_cast<unsigned>(r->depth), ZPixmap, 0,
                             reinterpret_cast<char*>(words), per, 1, 32, 0);
  return img;
}

// The slots of word i in window mode, through the server's pixel writer.
void windowmasks(std::uint32_t m[4]) {
  std::memset(m, 0, 4 * sizeof m[0]);
  if (st.bpp == 24) {
    // One pixel fills a word here, so only slot 0 has a mask; the other three stay 0.
    m[0] = 0xffffff;
    return;
  }
  if (st.bpp != 8 && st.bpp != 16) {
    m[0] = 0xffffffffu;
    return;
  }
  XImage* img = probe(m);
  if (img == nullptr) return;
  const int per = st.bpp == 8 ? 4 : 2;
  // Word i starts at pixel per * i and its slot i lies i pixels further: with 8 bits the pixels
  // written are 0, 5, 10 and 15, with 16 bits 0 and 3. Going through XPutPixel puts each mask
  // where the server's byte order has that pixel.
  for (int i = 0; i < per; ++i) XPutPixel(img, per * i + i, 0, st.bpp == 8 ? 255ul : 65535ul);
  release(img);
}

// The window's origin on the screen (X convention).
bool windowplace(const Xwinrec& r, int& x, int& y) {
  Window child = 0;
  return XTranslateCoordinates(r.dpy, r.win, r.root, 0, 0, &x, &y, &child) != 0;
}

// The window keeps its contents: its backing store is when-mapped or
// always, and the screen offers one.
bool imgbacked(const Xwinrec& r) {
  XWindowAttributes a;
  if (XGetWindowAttributes(r.dpy, r.win, &a) == 0) return false;
  return (a.backing_store == WhenMapped || a.backing_store == Always) &&
         DoesBackingStore(ScreenOfDisplay(r.dpy, r.screen)) != NotUseful;
}

}  // namespace

void imgmode(hxint& mode) {
  if (mode == -1) mode = st.mode;
  else if (mode >= 0 && mode <= 2) st.mode = mode;
}

void imgsize(hxint& width, hxint& height) {
  // Only the pair -1, -1 reads the size back; any other pair is stored as it comes, without a
  // range check.
  if (width == -1 && height == -1) {
    width = st.w;
    height = st.h;
    return;
  }
  st.w = width;
  st.h = height;
}

hxint imgdepth() {
  const int b = bufferbpp();
  // The buffer keeps 4-byte pixels until imgpack24 runs, so its sizes must be reckoned with 32
  // bits.
  return b == 24 ? 32 : b;
}

hxint imgwidth() {
  if (st.mode != imgkind::window) return st.w;
  hxint w = 0, h = 0;
  winsize(w, h);
  const hxint b = imgdepth();
  // Rounds the row up to whole 32-bit words, so it can be wider than the window: at 8 bits a width
  // of 101 gives 808 bits, 26 words, 104 pixels.
  return (b * w + 31) / 32 * 32 / b;
}

hxint imgheight() {
  if (st.mode != imgkind::window) return st.h;
  hxint w = 0, h = 0;
  winsize(w, h);
  return h;
}

// The result counts 32-bit words, not bytes: a 1024 x 1024 grey image gives 262144.
hxint imgbytes() { return (imgdepth() * imgwidth() * imgheight() + 31) / 32; }

hxint imgcreate() {
  release(st.image);
  // Cleared before the checks below, so that a failed call leaves no stale format behind for
  // bufferbpp.
  st.bpp = 0;
  if (st.mode == imgkind::grey || st.mode == imgkind::rgb) {
    const bool grey = st.mode == imgkind::grey;
    st.bpp = grey ? 8 : 32;
    st.byteorder = st.bitorder = LSBFirst;
    st.unit = grey ? 8 : 32;
    st.bpl = static_cast<int>(grey ? st.w : 4 * st.w);
    return 1;
  }
  const Xwinrec* r = xcur();
  if (r == nullptr || r->win == 0 || !xlive()) return 0;
  int wx = 0, wy = 0;
  if (!windowplace(*r, wx, wy)) return 0;
  st.win = r->win;
  st.wx = wx;
  st.wy = wy;
  if (imgbacked(*r)) {
    st.x0 = wx;
    st.x1 = wx + r->w - 1;
    st.y0 = wy;
    st.y1 = wy + r->h - 1;
  } else {
    // Without backing store only the part on the screen counts: a window 300 wide at x = -20 on a
    // wide enough screen gets x0 = 0 and x1 = 279.
    st.x0 = std::max(wx, 0);
    st.x1 = std::min(wx + r->w - 1, r->scrw - 1);
    st.y0 = std::max(wy, 0);
    st.y1 = std::min(wy + r->h - 1, r->scrh - 1);
    if (st.x1 - st.x0 + 1 < 2 || st.y1 - st.y0 + 1 < 2) return 0;
  }
  // No data yet: the image only describes the layout, with Xlib working out the row length from
  // 32-bit padding. imgput attaches the buffer.
  XImage* img = XCreateImage(r->dpy, r->visual, static_cast<unsigned>(r->depth), ZPixmap, 0, nullptr,
                             static_cast<unsigned>(r->w), static_cast<unsigned>(r->h), 32, 0);
  if (img == nullptr) return 0;
  st.image = img;
  st.bpp = img->bits_per_pixel;
  st.byteorder = img->byte_order;
  st.unit = img->bitmap_unit;
  st.bitorder = img->bitmap_bit_order;
  st.bpl = img->bytes_per_line;
  // Recognises 3-byte pixels by the padded row length: a width of 101 gives 304 bytes packed
  // against 404 unpacked. For widths 1 to 3 both formulas agree, and the second test then keeps
  // the image as it is.
  if (st.bpl == (3 * r->w + 3) / 4 * 4 && st.bpl != 4 * r->w) {
    // A packed 24-bit image: the buffer holds 4-byte pixels until imgpack24.
    st.bpp = 24;
    st.bpl = 4 * r->w;
    // Packed rows still start 4 * w bytes apart in the buffer, so Xlib must step by that length.
    img->bytes_per_line = st.bpl;
  }
  return 1;
}

void imgclear(std::uint32_t* buffer, hxint a, hxint b) {
  std::uint32_t v = 0;
  int bpp = bufferbpp();
  if (st.mode == imgkind::grey) v = 255;
  else if (st.mode == imgkind::rgb) v = 0xffffffffu;
  else if (const Xwinrec* r = xcur()) v = static_cast<std::uint32_t>(a == 1 || b == 1 ? r->white : r->black);
  // Grey 255 becomes 0xffffffff here, four white pixels to a word.
  v = spread(v, bpp);
  std::fill(buffer, buffer + imgbytes(), v);
}

void imgmasks(std::uint32_t masks[4]) {
  if (st.mode == imgkind::grey) {
    masks[0] = 0xff;
    masks[1] = 0xff00;
    masks[2] = 0xff0000;
    masks[3] = 0xff000000u;
  } else if (st.mode == imgkind::rgb) {
    masks[0] = 0xffffffffu;
    masks[1] = masks[2] = masks[3] = 0;
  } else {
    windowmasks(masks);
  }
}

// The table counts from 0 and k from 1, so k = 3 reads entry 2 and gives index 7.
int imgshadedindex(hxint k) { return k >= 1 && k <= 66 ? shaded[k - 1] : -1; }

bool imgrgb(hxint c, const std::uint32_t masks[4], std::uint32_t out[4]) {
  std::memset(out, 0, 4 * sizeof out[0]);
  const Xwinrec* r = xcur();
  // Anything outside the palette and the shaded table becomes -1, and the call returns false with
  // out already zeroed.
  const int i = c < 0 ? imgshadedindex(-c) : c < xcolournames ? static_cast<int>(c) : -1;
  if (r == nullptr || i < 0) return false;
  const unsigned long pixel = r->palette[i];
  if (st.mode == imgkind::window) {
    const int per = st.bpp == 8 ? 4 : st.bpp == 16 ? 2 : 1;
    if (per == 1) {
      out[0] = static_cast<std::uint32_t>(pixel);
    } else if (XImage* img = probe(out)) {
      // Same slot positions as in windowmasks, so each word of out fits the mask of the same
      // number.
      for (int k = 0; k < per; ++k) XPutPixel(img, per * k + k, 0, pixel);
      release(img);
    }
    return pixel != r->black;
  }
  if (!xlive()) return false;
  XColor col;
  std::memset(&col, 0, sizeof col);
  col.pixel = pixel;
  XQueryColor(r->dpy, r->cmap, &col);
  std::uint32_t v = 0;
  if (st.mode == imgkind::grey) {
    // The weights add up to 1 and the channels have 16 bits, so dividing by 256 gives 0 to 255.
    // Pure red gives 76, spread to 0x4c4c4c4c.
    v = static_cast<std::uint32_t>((0.3 * col.red + 0.59 * col.green + 0.11 * col.blue) / 256.0);
    v = spread(v, 8);
  } else {
    // Red goes into the lowest byte, then green, then blue; the top byte stays 0.
    v = static_cast<std::uint32_t>((col.red >> 8) | (col.green >> 8) << 8 | (col.blue >> 8) << 16);
  }
  for (int k = 0; k < 4; ++k) out[k] = v & masks[k];
  return v != 0;
}

void imgpixelword(std::uint32_t pixel, const std::uint32_t masks[4], std::uint32_t out[4]) {
  // The pixel is repeated over the word first, so that each mask can pick its own slot from it.
  const std::uint32_t v = spread(pixel, bufferbpp());
  for (int k = 0; k < 4; ++k) out[k] = v & masks[k];
}

void imgreplicate(std::uint32_t* values, hxint n) {
  const int bpp = bufferbpp();
  for (hxint k = 0; k < n; ++k) values[k] = spread(values[k], bpp);
}

void imgpack24(std::uint32_t* buffer) {
  if (st.bpp != 24) return;
  const hxint w = imgwidth(), h = imgheight();
  auto* bytes = reinterpret_cast<unsigned char*>(buffer);
  for (hxint row = 0; row < h; ++row) {
    unsigned char* p = bytes + row * 4 * w;
    // Source and target overlap, hence memmove. Going left to right is essential: pixel 1 moves
    // from bytes 4-6 to 3-5, ahead of nothing still unread. The fourth byte of each pixel is
    // dropped.
    for (hxint x = 0; x < w; ++x) std::memmove(p + 3 * x, p + 4 * x, 3);
  }
}

void imgunpack24(std::uint32_t* buffer) {
  if (st.bpp != 24) return;
  const hxint w = imgwidth(), h = imgheight();
  auto* bytes = reinterpret_cast<unsigned char*>(buffer);
  for (hxint row = h - 1; row >= 0; --row) {
    unsigned char* p = bytes + row * 4 * w;
    // Right to left, the reverse of imgpack24: each pixel moves up, so the ones above it must have
    // moved already. Clearing byte 3 of pixel 0, for instance, overwrites what was the first byte
    // of pixel 1.
    for (hxint x = w - 1; x >= 0; --x) {
      std::memmove(p + 4 * x, p + 3 * x, 3);
      p[4 * x + 3] = 0;
    }
  }
}

hxint imgput(std::uint32_t* buffer) {
  if (st.mode != imgkind::window || st.image == nullptr) return 0;
  const Xwinrec* r = xcur();
  // The image fits only the window it was made for; if another is current by now, it is dropped
  // without drawing.
  if (r == nullptr || r->win != st.win || !xlive()) {
    release(st.image);
    return 0;
  }
  st.image->data = reinterpret_cast<char*>(buffer);
  // The image has the window's origin, so one offset serves for source and target: with wx = -20
  // and x0 = 0 both start at column 20.
  const int sx = st.x0 - st.wx, sy = st.y0 - st.wy;
  XPutImage(r->dpy, r->win, r->gc, st.image, sx, sy, sx, sy, static_cast<unsigned>(st.x1 - st.x0 + 1),
            static_cast<unsigned>(st.y1 - st.y0 + 1));
  XFlush(r->dpy);
  release(st.image);
  return 1;
}

void rasterext(double e[4]) {
  if (st.mode != imgkind::window) {
    e[0] = static_cast<double>(st.w - 1);
    e[1] = static_cast<double>(st.h - 1);
    e[2] = e[3] = 0.0;
    return;
  }
  hxint w = 0, h = 0;
  winsize(w, h);
  e[0] = static_cast<double>(w - 1);
  // The negative extent and the offset of 1 express rows that count downwards in the window.
  e[1] = static_cast<double>(1 - h);
  e[2] = 0.0;
  e[3] = 1.0;
}

namespace {
// The rectangle of a pop-up's save on the screen: clipped to it where the
// screen keeps no backing store; false when nothing is left.
bool saverect(Display* dpy, int screen, int& x1, int& x2, int& y1, int& y2, int& sh) {
  // Works on the caller's variables in place, with y upwards; sh is set only once the rectangle
  // has passed this test.
  if (x1 > x2 || y1 > y2) return false;
  Screen* scr = ScreenOfDisplay(dpy, screen);
  sh = HeightOfScreen(scr);
  if (DoesBackingStore(scr) == NotUseful) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, WidthOfScreen(scr) - 1);
    y2 = std::min(y2, sh - 1);
  }
  return x1 <= x2 && y1 <= y2;
}
}  // namespace

XImage* imgsave(Display* dpy, int screen, Window win, int x1, int x2, int y1, int y2) {
  int sh = 0;
  if (dpy == nullptr || !xlive() || !saverect(dpy, screen, x1, x2, y1, y2, sh)) return nullptr;
  // The top edge y2 becomes the X row: on a screen 1024 high, y2 = 1023 is row 0. The coordinates
  // are used as they are in win, so its origin must be the screen's. The caller owns the image and
  // gives it back through imgrestore.
  return XGetImage(dpy, win, x1, sh - y2 - 1, static_cast<unsigned>(x2 - x1 + 1), static_cast<unsigned>(y2 - y1 + 1),
                   AllPlanes, ZPixmap);
}

hxint imgrestore(Display* dpy, int screen, Window win, GC gc, XImage* image, int x1, int x2, int y1, int y2) {
  if (image == nullptr) return 0;
  int sh = 0;
  // The same rectangle as for imgsave must come in, so that clipping gives the same corner again;
  // the size is taken from the image.
  if (dpy != nullptr && xlive() && saverect(dpy, screen, x1, x2, y1, y2, sh))
    XPutImage(dpy, win, gc, image, 0, 0, x1, sh - y2 - 1, static_cast<unsigned>(image->width),
              static_cast<unsigned>(image->height));
  // Released even when the display is gone and nothing was drawn. Unlike in release, the pixels
  // belong to the image and are freed with it.
  XDestroyImage(image);
  return 1;
}

void imgreset() {
  // Must come before the assignment, which would otherwise overwrite the only pointer to the
  // image.
  release(st.image);
  st = Imgstate{};
}

}  // namespace hx
