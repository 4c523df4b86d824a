// The label and marker helpers of the shaded "view" pictures: glyphs drawn
// from the stroke font into 9 x 15 masks, text, node rings, number labels
// and the label point of a projected quadrilateral.
#include "graphics/shaded/vwlabels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/textfmt.h"
#include "graphics/devices/preview.h"
#include "graphics/devices/winsvc.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/wireframe/labelmap.h"

namespace hx {

namespace {

struct Glyphtables {
  std::array<Vwglyph, 128> glyph{}, outline{};
};

// A pen point of the stroke font (columns 0..6, rows 0..11 with the base
// line at 2) lies in glyph column fx + 1 and glyph row fy + 2 (from 0), so
// the base line is glyph row 4, the anchor's row.
void glyphdot(Vwglyph& g, int col, int row) {
  if (col < 0 || col > 8 || row < 0 || row > 14) return;
  g[static_cast<std::size_t>(row)] |= static_cast<std::uint16_t>(1u << (15 - col));
}

Vwglyph strokeglyph(int c) {
  Vwglyph g{};
  bool down = false;
  int px = 0, py = 0;
  for (const auto& [fx, fy] : glyphstrokes(c)) {
    if (fx < 0) {
      down = false;
      continue;
    }
    const int qx = fx + 1, qy = fy + 1;
    if (!down) glyphdot(g, qx, qy);
    else {
      const int steps = std::max(std::abs(qx - px), std::abs(qy - py));
      for (int s = 1; s <= steps; ++s) {
        const double f = static_cast<double>(s) / steps;
        glyphdot(g, static_cast<int>(std::lround(px + f * (qx - px))), static_cast<int>(std::lround(py + f * (qy - py))));
      }
    }
    px = qx, py = qy;
    down = true;
  }
  return g;
}

// The pixels beside a glyph's (above, below, left, right) that are not
// part of it.
Vwglyph outlineof(const Vwglyph& g) {
  Vwglyph o{};
  for (std::size_t j = 0; j < 15; ++j) {
    std::uint32_t n = (static_cast<std::uint32_t>(g[j]) << 1) | (g[j] >> 1);
    if (j > 0) n |= g[j - 1];
    if (j < 14) n |= g[j + 1];
    o[j] = static_cast<std::uint16_t>(n & ~static_cast<std::uint32_t>(g[j]) & 0xff80u);
  }
  return o;
}

const Glyphtables& tables() {
  static const Glyphtables t = [] {
    Glyphtables g;
    for (int c = 33; c < 127; ++c) g.glyph[static_cast<std::size_t>(c)] = strokeglyph(c);
    // The capital A of the pictures, as their labels have always shown it.
    g.glyph[65] = {0, 0, 0, 0x4100, 0x4100, 0x4100, 0x7F00, 0x4100, 0x4100, 0x4100, 0x2200, 0x1400, 0x0800, 0, 0};
    for (std::size_t c = 0; c < 128; ++c) g.outline[c] = outlineof(g.glyph[c]);
    return g;
  }();
  return t;
}

const Vwglyph blank{};

// The checked pixel store: a pixel outside the raster is dropped.
void vwput(Vwraster& r, hxint i, hxint j) {
  if (i < 0 || i >= r.nrow || j < 0 || j >= r.ncol) return;
  r.setpix(i, j, r.linepix);
}

void glyphpass(Vwraster& r, hxint r0, hxint c0, std::string_view text, hxint rowstep, bool outline) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int code = static_cast<unsigned char>(text[i]);
    const Vwglyph& g = outline ? vwoutline(code) : vwglyph(code);
    const hxint cbase = c0 + 9 * static_cast<hxint>(i) - 1;
    for (hxint j = 0; j < 15; ++j) {
      const std::uint16_t m = g[static_cast<std::size_t>(j)];
      if (m == 0) continue;
      for (hxint b = 0; b < 9; ++b)
        if ((m >> (15 - b)) & 1u) vwput(r, r0 + (j - 3) * rowstep, cbase + b);
    }
  }
}

}  // namespace

hxint penimg(hxint p) { return p >= 1 && p <= 8 ? penimgtab[static_cast<std::size_t>(p - 1)] : penimgtab[0]; }

const Vwglyph& vwglyph(int code) {
  return code >= 0 && code < 128 ? tables().glyph[static_cast<std::size_t>(code)] : blank;
}
const Vwglyph& vwoutline(int code) {
  return code >= 0 && code < 128 ? tables().outline[static_cast<std::size_t>(code)] : blank;
}

void vwtext(Vwraster& r, double row, double col, std::string_view text, hxint rowstep) {
  if (text.empty() || textswitch(0)) return;
  const hxint r0 = vwtrunc(row), c0 = vwtrunc(col);
  glyphpass(r, r0, c0, text, rowstep, false);
  vwlineindex(r, 1);
  glyphpass(r, r0, c0, text, rowstep, true);
}

const std::array<std::array<std::int8_t, 2>, 80> vwrings = {{
    // ring 2
    {1, 2}, {0, 2}, {-1, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-1, -2}, {0, -2}, {1, -2}, {2, -1}, {2, 0}, {2, 1},
    // ring 3
    {1, 3}, {0, 3}, {-1, 3}, {-2, 2}, {-3, 1}, {-3, 0}, {-3, -1}, {-2, -2}, {-1, -3}, {0, -3}, {1, -3}, {2, -2},
    {3, -1}, {3, 0}, {3, 1}, {2, 2},
    // ring 4
    {2, 4}, {1, 4}, {0, 4}, {-1, 4}, {-2, 4}, {-3, 3}, {-4, 2}, {-4, 1}, {-4, 0}, {-4, -1}, {-4, -2}, {-3, -3},
    {-2, -4}, {-1, -4}, {0, -4}, {1, -4}, {2, -4}, {3, -3}, {4, -2}, {4, -1}, {4, 0}, {4, 1}, {4, 2}, {3, 3},
    // ring 5
    {2, 5}, {1, 5}, {0, 5}, {-1, 5}, {-2, 5}, {-3, 4}, {-4, 3}, {-5, 2}, {-5, 1}, {-5, 0}, {-5, -1}, {-5, -2},
    {-4, -3}, {-3, -4}, {-2, -5}, {-1, -5}, {0, -5}, {1, -5}, {2, -5}, {3, -4}, {4, -3}, {5, -2}, {5, -1}, {5, 0},
    {5, 1}, {5, 2}, {4, 3}, {3, 4},
}};

void vwnodemark(Vwraster& r, hxint row, hxint col, double tokenscale) {
  std::size_t first = 0, last = 28;
  if (tokenscale >= 3.0) first = 28, last = 80;
  else if (tokenscale >= 2.0) first = 12, last = 52;
  for (std::size_t k = first; k < last; ++k) vwput(r, row + vwrings[k][0], col + vwrings[k][1]);
}

std::string vwnumtext(hxint value) {
  const std::string text = fmti(value, 10);
  const auto n = static_cast<std::size_t>(std::min<hxint>(intwidth(value), static_cast<hxint>(text.size())));
  return text.substr(text.size() - n);
}

hxint vwnumlabel(Vwraster& r, hxint value, double v, double u, double z, std::int64_t* labelmap, double cw,
                 hxint ch, const Vwxform& t, double depthlimit, hxint kind) {
  if (!(z < depthlimit) || labelmap == nullptr) return 1;
  const double uu = u + 0.0025, vv = v + 0.0025;
  if (!(uu > 0.0 && uu < 0.995 && vv > 0.0 && vv < 0.995)) return 1;
  const auto c = static_cast<hxint>(std::floor(uu * 512.0)), rw = static_cast<hxint>(std::floor(vv * 512.0));
  const hxint n = intwidth(value);
  if (labelclash(c, rw, labelmap, cw, ch, n) != 0) return 1;
  const std::string text = vwnumtext(value);
  if (piclabeladd(uu, vv, text, 1, kind) != 0) return 1;
  vwlineindex(r, 63);
  const double col = (uu - t.x0) * t.sx, row = (vv - t.y0) * t.sy;
  vwtext(r, row, col, text, t.rowstep());
  return 0;
}

Vwquadpt vwquadpoint(hxint& triangle, double rows[4], double cols[4], double depths[4], hxint depthlimit) {
  Vwquadpt q;
  // A quadrilateral whose mean column falls outside its columns has no
  // point; otherwise the face-middle search of the label grid, scanning
  // the mean column, finds it (its scan coordinate is the column here).
  if ((triangle & 1) == 0) {
    const double p = std::floor(0.25 * (cols[0] + cols[1] + cols[2] + cols[3]));
    const double lo = std::min({cols[0], cols[1], cols[2], cols[3]}), hi = std::max({cols[0], cols[1], cols[2], cols[3]});
    double e[4];
    for (int k = 0; k < 4; ++k)
      e[k] = std::max(std::fabs(rows[(k + 1) % 4] - rows[k]), std::fabs(cols[(k + 1) % 4] - cols[k]));
    const double m = std::min({e[0], e[1], e[2], e[3]}), mx = std::max({e[0], e[1], e[2], e[3]});
    const bool degenerate = m < 0.05 && m < 0.001 * mx;
    if (!degenerate && (p < lo || p > hi)) {
      q.col = p;
      q.icol = vwtrunc(p);
      return q;
    }
  }
  const Midcell mc = facemidcell(triangle, rows, cols, depths, depthlimit);
  q.row = mc.colr, q.irow = mc.col;
  q.col = mc.rowr, q.icol = mc.row;
  q.depth = mc.depthr, q.idepth = mc.depth;
  return q;
}

}  // namespace hx
