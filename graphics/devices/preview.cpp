// The preview raster of the PostScript picture files: see preview.h.
#include "graphics/devices/preview.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/hookcheck.h"

namespace hx {

namespace {

// The registered calls that setprevhex stores and prevhex hands out. previewreset leaves them
// alone, so one registration outlasts the per-run resets.
Prevhex hexhooks;

// The stroke font, characters 33 to 126 in order: pen points "xy" (x 0..6,
// y 0..b in hex, the base line at 2), "/" a pen up. The first point of a
// character and the first after a pen up move the pen, every other point
// draws from the last one.
constexpr std::string_view glyphs[94] = {
    "3b 34 / 33 32",                                      // !
    "2b 29 / 4b 49",                                      // "
    "2a 23 / 4a 43 / 08 68 / 05 65",                      // #
    "6a 1a 09 08 17 57 66 63 52 02 / 3b 31",              // $
    "02 6b / 0b 1b 1a 0a 0b / 53 63 62 52 53",            // %
    "62 18 19 2b 3b 4a 49 07 03 14 34 66",                // &
    "3b 39",                                              // '
    "4b 29 24 42",                                        // (
    "2b 49 44 22",                                        // )
    "35 3b / 07 69 / 09 67",                              // *
    "33 39 / 06 66",                                      // +
    "33 32 21",                                           // ,
    "06 66",                                              // -
    "32 33",                                              // .
    "02 6b",                                              // /
    "12 52 63 6a 5b 1b 0a 03 12 / 03 6a",                 // 0
    "32 3b 19",                                           // 1
    "0a 1b 5b 6a 68 02 62",                               // 2
    "0a 1b 5b 6a 68 57 27 / 57 66 63 52 12 03",           // 3
    "52 5b 05 65",                                        // 4
    "6b 0b 07 57 66 63 52 02",                            // 5
    "5b 2b 08 03 12 52 63 66 57 07",                      // 6
    "0b 6b 22",                                           // 7
    "17 06 03 12 52 63 66 57 17 08 0a 1b 5b 6a 68 57",    // 8
    "12 42 67 6a 5b 1b 0a 08 17 66",                      // 9
    "35 36 / 33 32",                                      // :
    "35 36 / 33 32 21",                                   // ;
    "69 06 63",                                           // <
    "05 65 / 08 68",                                      // =
    "09 66 03",                                           // >
    "0a 1b 5b 6a 69 58 36 35 / 33 32",                    // ?
    "54 34 25 27 38 58 54 64 69 5b 1b 0a 03 12 62",       // @
    "02 3b 62 / 15 55",                                   // A
    "02 0b 5b 6a 68 57 07 / 57 66 63 52 02",              // B
    "6a 5b 1b 0a 03 12 52 63",                            // C
    "02 0b 4b 69 64 42 02",                               // D
    "62 02 0b 6b / 07 47",                                // E
    "02 0b 6b / 07 47",                                   // F
    "6a 5b 1b 0a 03 12 52 63 66 36",                      // G
    "02 0b / 62 6b / 07 67",                              // H
    "12 52 / 32 3b / 1b 5b",                              // I
    "6b 63 52 12 03 04",                                  // J
    "02 0b / 6b 05 / 27 62",                              // K
    "0b 02 62",                                           // L
    "02 0b 36 6b 62",                                     // M
    "02 0b 62 6b",                                        // N
    "12 52 63 6a 5b 1b 0a 03 12",                         // O
    "02 0b 5b 6a 68 57 07",                               // P
    "12 52 63 6a 5b 1b 0a 03 12 / 44 61",                 // Q
    "02 0b 5b 6a 68 57 07 / 37 62",                       // R
    "6a 5b 1b 0a 08 17 57 66 63 52 12 03",                // S
    "0b 6b / 3b 32",                                      // T
    "0b 03 12 52 63 6b",                                  // U
    "0b 32 6b",                                           // V
    "0b 12 37 52 6b",                                     // W
    "02 6b / 0b 62",                                      // X
    "0b 37 6b / 37 32",                                   // Y
    "0b 6b 02 62",                                        // Z
    "4b 2b 21 41",                                        // [
    "0b 62",                                              // backslash
    "2b 4b 41 21",                                        // ]
    "18 3b 58",                                           // ^
    "00 60",                                              // _
    "2b 49",                                              // `
    "18 48 57 52 / 55 15 04 03 12 42 53",                 // a
    "0b 02 / 03 12 42 53 56 47 17 06",                    // b
    "57 48 18 07 03 12 42 53",                            // c
    "5b 52 / 53 42 12 03 06 17 47 56",                    // d
    "05 55 56 47 17 06 03 12 42 53",                      // e
    "22 2a 3b 5b / 08 48",                                // f
    "58 51 40 10 01 / 57 48 18 07 04 13 43 54",           // g
    "0b 02 / 06 17 47 56 52",                             // h
    "32 38 / 3a 3b",                                      // i
    "48 41 30 10 01 / 4a 4b",                             // j
    "0b 02 / 58 04 / 26 52",                              // k
    "2b 3b 32 / 22 42",                                   // l
    "08 02 / 07 18 28 37 32 / 37 48 58 67 62",            // m
    "08 02 / 07 18 48 57 52",                             // n
    "12 42 53 57 48 18 07 03 12",                         // o
    "08 00 / 07 18 48 57 53 42 12 03",                    // p
    "58 50 / 57 48 18 07 03 12 42 53",                    // q
    "08 02 / 06 28 48 57",                                // r
    "57 48 18 07 06 15 45 54 53 42 12 03",                // s
    "2b 23 32 42 53 / 08 48",                             // t
    "08 03 12 42 53 / 58 52",                             // u
    "08 32 68",                                           // v
    "08 12 35 52 68",                                     // w
    "08 62 / 02 68",                                      // x
    "08 34 / 68 20",                                      // y
    "08 68 02 62",                                        // z
    "4b 3b 2a 27 16 25 22 31 41",                         // {
    "3b 31",                                              // |
    "2b 3b 4a 47 56 45 42 31 21",                         // }
    "07 18 28 46 56 67",                                  // ~
};

// Takes lower-case digits only, as the glyph table writes them: '7' gives 7 and 'b' gives 'b' -
// 'a' + 10 = 11.
int hexdigit(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

// Nearest whole number, halves away from zero.
hxint nint(double v) { return static_cast<hxint>(std::llround(v)); }

// Pixels outside the raster are dropped, which also keeps the index within bits when rounding in
// prevline lands past an edge.
void setpixel(Prevraster& r, hxint c, hxint row) {
  if (c < 0 || c >= r.w || row < 0 || row >= r.h) return;
  std::uint32_t& word = r.bits[static_cast<std::size_t>(row * r.rowwords + c / 32)];
  // The leftmost pixel of a word sits in its highest bit. Column 35 is bit 31 - 3 = 28 of the
  // second word of its row.
  const std::uint32_t mask = std::uint32_t{1} << (31 - c % 32);
  // The bit is cleared first and then set for a non-zero pen, so a pen of 0 erases and later
  // strokes replace earlier ones.
  word = (word & ~mask) | (r.pen != 0 ? mask : 0u);
}

// Cuts the segment to lo <= a <= hi along one axis, moving b with it; false
// when nothing is left.
bool clipaxis(double& a1, double& b1, double& a2, double& b2, double lo, double hi) {
  // The cuts below expect a1 to be the lower end. The ends may therefore come back exchanged,
  // which does no harm to a caller that only draws the line between them.
  if (a2 < a1) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  if (a2 < lo || a1 > hi) return false;
  if (a1 < lo) {
    // b1 moves before a1 because the formula needs the old a1. From (-2, 0) to (8, 10) with lo 0,
    // b1 becomes 0 + 10 * 2 / 10 = 2 and then a1 becomes 0. The divisor is not zero here, since a1
    // < lo <= a2.
    b1 += (b2 - b1) * (lo - a1) / (a2 - a1);
    a1 = lo;
  }
  if (a2 > hi) {
    // Works from the first end as already cut, which still lies on the same line. Here a1 <= hi <
    // a2, so the divisor is again above zero.
    b2 += (b2 - b1) * (hi - a2) / (a2 - a1);
    a2 = hi;
  }
  return true;
}

}  // namespace

hxint epsxyres(hxint n) {
  // A negative n only asks for the current value. Others are held to 16 to 512, so 0 stores 16 and
  // 1000 stores 512.
  if (n >= 0) graphics::prevsettings.res = std::clamp<hxint>(n, 16, 512);
  return prevsettings.res;
}

hxint epsbyteorder(hxint k) {
  // Values outside 0 to 2 change nothing, so such a call serves as a query.
  if (k >= 0 && k <= 2) graphics::prevsettings.byteorder = k;
  return prevsettings.byteorder;
}

void prevsetup(hxint ppw, hxint w, hxint h, std::uint32_t background) {
  Prevraster& r = graphics::prevraster;
  r.w = w;
  r.h = h;
  // Rounded up to whole words: 100 pixels at 32 per word take (100 + 31) / 32 = 4 words. setpixel
  // counts 32 pixels to a word whatever ppw is, so drawing with it relies on a ppw of 32.
  r.rowwords = (w + ppw - 1) / ppw;
  r.bits.assign(static_cast<std::size_t>(r.rowwords * h), background != 0 ? ~std::uint32_t{0} : 0u);
  // The pen starts as the opposite of the background so that strokes show. A prevpen call has to
  // come after prevsetup to last.
  r.pen = background != 0 ? 0 : 1;
}

void prevpen(std::uint32_t value) { graphics::prevraster.pen = value; }

// Sets the size of one font unit from a character cell of 8 by 12 units. The glyphs reach x 6 at
// most, which leaves the gap between characters, and y 0 to 11. A width of 0.016 makes a unit
// 0.002.
void prevcharsize(double cw, double ch) {
  graphics::prevraster.ux = cw / 8.0;
  graphics::prevraster.uy = ch / 12.0;
}

// The point is the lower left corner of the next character's cell, not its base line, which lies 2
// units higher at y0 + 2 * uy.
void prevorigin(double x0, double y0) {
  graphics::prevraster.x0 = x0;
  graphics::prevraster.y0 = y0;
}

// Draws from 0 to 1 coordinates with y upwards into rows counted downwards. The segment is clipped
// in pixel coordinates first, so the loops below stay within the raster's size however far away
// the ends are.
void prevline(Prevraster& r, double x1, double y1, double x2, double y2) {
  if (r.w < 1 || r.h < 1) return;
  const double wm = static_cast<double>(r.w - 1), hm = static_cast<double>(r.h - 1);
  // Scaling by w - 1 puts 1.0 on the last pixel: with w 101, x 0.5 is column 50 and x 1 is column
  // 100.
  double X1 = x1 * wm, Y1 = (1.0 - y1) * hm, X2 = x2 * wm, Y2 = (1.0 - y2) * hm;
  // The second call passes the coordinates exchanged, so the same routine cuts against the rows
  // after the columns.
  if (!clipaxis(X1, Y1, X2, Y2, 0.0, wm) || !clipaxis(Y1, X1, Y2, X2, 0.0, hm)) return;
  // Stepping along the longer direction sets one pixel per column or row and leaves no gaps. From
  // (0, 0) to (4, 2) the slope is 0.5, and columns 0 to 4 get rows 0, 1, 1, 2, 2.
  if (std::fabs(X2 - X1) >= std::fabs(Y2 - Y1)) {
    if (X2 < X1) {
      std::swap(X1, X2);
      std::swap(Y1, Y2);
    }
    // Equal columns in this branch mean equal rows too, a single point, so the slope is 0 instead
    // of 0 / 0. The other branch needs no such test because its row difference is larger than the
    // column difference and so not zero.
    const double m = X2 == X1 ? 0.0 : (Y2 - Y1) / (X2 - X1);
    for (hxint c = nint(X1); c <= nint(X2); ++c)
      setpixel(r, c, nint(Y1 + (static_cast<double>(c) - X1) * m));
  } else {
    if (Y2 < Y1) {
      std::swap(X1, X2);
      std::swap(Y1, Y2);
    }
    const double m = (X2 - X1) / (Y2 - Y1);
    for (hxint row = nint(Y1); row <= nint(Y2); ++row)
      setpixel(r, nint(X1 + (static_cast<double>(row) - Y1) * m), row);
  }
}

// Turns a glyph string into pen points in font units, with (-1, -1) for a pen up. "3b 39" gives
// (3, 11) and (3, 9). Codes outside 33 to 126, the space among them, give an empty list.
std::vector<std::pair<int, int>> glyphstrokes(int c) {
  std::vector<std::pair<int, int>> pts;
  if (c < 33 || c > 126) return pts;
  const std::string_view g = glyphs[c - 33];
  for (std::size_t k = 0; k < g.size(); ++k) {
    if (g[k] == ' ') continue;
    if (g[k] == '/') {
      pts.emplace_back(-1, -1);
      continue;
    }
    pts.emplace_back(hexdigit(g[k]), hexdigit(g[k + 1]));
    // Steps over the second digit of the pair; the loop's own increment then passes to the
    // separator. Each point in the table must be exactly two digits.
    ++k;
  }
  return pts;
}

// Draws the text from the raster's current origin and leaves the origin after the last character,
// so a following call continues the same line unless prevorigin comes between. prevcharsize and
// prevorigin have to be set beforehand.
void prevtext(Prevraster& r, std::string_view text) {
  for (const char ch : text) {
    const auto pts = glyphstrokes(static_cast<unsigned char>(ch));
    bool down = false;
    double px = 0.0, py = 0.0;
    for (const auto& [fx, fy] : pts) {
      // A pen up keeps the next point from being joined to the last one, as down is false again
      // until that point has been reached.
      if (fx < 0) {
        down = false;
        continue;
      }
      const double qx = r.x0 + fx * r.ux, qy = r.y0 + fy * r.uy;
      if (down) prevline(r, px, py, qx, qy);
      px = qx;
      py = qy;
      down = true;
    }
    // Every character moves on by the full cell, even one without strokes, which is how a space
    // makes its gap.
    r.x0 += 8.0 * r.ux;
  }
}

void setprevhex(const Prevhex& p) { hexhooks = p; }

// Asks about both calls by name, so a call added to Prevhex needs its own line here to be
// reported.
void prevhexmissing(Hooknames& m) {
  hookneed(m, "prevhex.size", hexhooks.size);
  hookneed(m, "prevhex.write", hexhooks.write);
}

// The resolution and byte order go back to their defaults together with the raster, pen, origin
// and character size, so a new run must go through prevsetup and the other setters again before it
// draws.
void previewreset() {
  graphics::prevsettings = Prevsettings{};
  graphics::prevraster = Prevraster{};
}
const Prevhex& prevhex() { return hexhooks; }

}  // namespace hx
