// The label and marker helpers of the shaded pictures: text rows and
// columns in both row directions, glyph outlines, the node rings by token
// scale, number labels against the label map's margins and clashes, and
// the label point of a projected quadrilateral.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "graphics/devices/picout.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/wireframe/labelmap.h"
#include "tests/graphics/canvas.h"
#include "tests/graphics/vwtest.h"

namespace vwlabelstest {

using namespace hx;

struct Picture {
  hxtest::Canvas canvas;
  Vwraster r;
  explicit Picture(hxint side) {
    canvas.xp.imgrgb = hxtest::vwindexrgb;
    setxpicture(canvas.xp);
    r = hxtest::vwraster8(side);
  }
  // The rows and columns holding a pixel of value v (any not 0 when v is 0).
  void extent(std::uint32_t v, hxint& rlo, hxint& rhi, hxint& clo, hxint& chi) const {
    rlo = clo = 1 << 20, rhi = chi = -1;
    for (hxint i = 0; i < r.nrow; ++i)
      for (hxint j = 0; j < r.ncol; ++j) {
        const std::uint32_t p = r.pixels[r.word(i, j)];
        if (p == 0 || (v != 0 && p != v)) continue;
        rlo = std::min(rlo, i), rhi = std::max(rhi, i), clo = std::min(clo, j), chi = std::max(chi, j);
      }
  }
};

TEST(Vwlabels, TextStandsUprightInBothRowDirections) {
  struct Case {
    hxint rowstep, rlo, rhi;
  };
  // Glyph row j lies on row r0 + (j - 4) rowstep, so the 15 rows of a
  // text box anchored at 20 are 9..23 (rowstep -1) or 17..31 (+1); "A" with
  // its outline inks glyph rows 3..14 of them: 10..21 or 19..30.
  for (const Case& k : {Case{-1, 10, 21}, Case{1, 19, 30}}) {
    Picture p(48);
    vwlineindex(p.r, 5);
    vwtext(p.r, 20.0, 10.0, "AAA", k.rowstep);
    hxint rlo = 0, rhi = 0, clo = 0, chi = 0;
    p.extent(0, rlo, rhi, clo, chi);
    EXPECT_EQ(rlo, k.rlo);
    EXPECT_EQ(rhi, k.rhi);
    // Three characters of 9 columns from column c0 - 1 = 9 to c0 + 9 n - 2.
    EXPECT_EQ(clo, 9);
    EXPECT_EQ(chi, 10 + 27 - 2);
    // The glyph in colour 5, its outline in colour 1, which stays the line colour.
    const hxint top = k.rowstep > 0 ? 20 + 9 : 20 - 9;  // glyph row 13: the apex of "A"
    EXPECT_EQ(p.r.pixels[p.r.word(top, 10 - 1 + 4)], 5u);
    EXPECT_EQ(p.r.pixels[p.r.word(top, 10 - 1 + 3)], 1u);
    EXPECT_EQ(p.r.linepix[0], 1u);
  }
}

TEST(Vwlabels, GlyphsAndOutlines) {
  const Vwglyph a = {0, 0, 0, 0x4100, 0x4100, 0x4100, 0x7F00, 0x4100, 0x4100, 0x4100, 0x2200, 0x1400, 0x0800, 0, 0};
  const Vwglyph ao = {0, 0, 0x4100, 0xA280, 0xA280, 0xBE80, 0x8080, 0xBE80, 0xA280, 0xA280, 0x5500, 0x2A00, 0x1400, 0x0800, 0};
  EXPECT_EQ(vwglyph('A'), a);
  EXPECT_EQ(vwoutline('A'), ao);
  EXPECT_EQ(vwglyph(' '), Vwglyph{});
  EXPECT_EQ(vwoutline(' '), Vwglyph{});
  for (int c = '0'; c <= '9'; ++c) {
    const Vwglyph& g = vwglyph(c);
    const Vwglyph& o = vwoutline(c);
    EXPECT_NE(g, Vwglyph{}) << static_cast<char>(c);
    for (std::size_t j = 0; j < 15; ++j) {
      EXPECT_EQ(g[j] & 0x7f, 0) << c;  // bits 6..0 are never set
      EXPECT_EQ(g[j] & o[j], 0) << c;  // an outline never covers its glyph
    }
  }
  EXPECT_EQ(vwglyph(200), Vwglyph{});
}

TEST(Vwlabels, NodeRingsFollowTheTokenScale) {
  struct Case {
    double scale;
    std::size_t pixels;
    hxint reach;
  };
  for (const Case& k : {Case{1.0, 28, 3}, Case{2.5, 40, 4}, Case{3.0, 52, 5}}) {
    Picture p(24);
    vwnodemark(p.r, 12, 12, k.scale);
    std::size_t n = 0;
    hxint reach = 0;
    for (hxint i = 0; i < 24; ++i)
      for (hxint j = 0; j < 24; ++j)
        if (p.r.pixels[p.r.word(i, j)] != 0) ++n, reach = std::max({reach, std::abs(i - 12), std::abs(j - 12)});
    EXPECT_EQ(n, k.pixels) << k.scale;
    EXPECT_EQ(reach, k.reach) << k.scale;
    EXPECT_EQ(p.r.pixels[p.r.word(12, 12)], 0u);  // never the centre
  }
  // A node in the corner: the pixels outside the raster are dropped.
  Picture p(8);
  vwnodemark(p.r, 0, 0, 3.0);
  EXPECT_NE(p.r.pixels[p.r.word(0, 4)], 0u);
}

TEST(Vwlabels, NumberLabelsKeepToTheMarginsAndNeverOverlap) {
  Picture p(64);
  std::array<std::int64_t, labelmapwords> map{};
  const Vwxform t{0.0, 0.0, 0.0, 64.0, 64.0, 1.0};
  const double cw = 9.0 / 64.0 * 512.0 / 8.0;  // narrow cells so labels fit
  auto label = [&](hxint v, double u, double y, double z = 0.0) {
    return vwnumlabel(p.r, v, y, u, z, map.data(), cw, 3, t, 0.5, picknodelabel);
  };
  EXPECT_EQ(label(1, 0.9925, 0.5), 1);  // u' = 0.995: outside
  EXPECT_EQ(label(7, 0.2, 0.5, 0.5), 1);  // at the depth limit
  EXPECT_EQ(label(-5, 0.3, 0.3), 0);
  EXPECT_EQ(p.canvas.picks.back(), "-5");
  EXPECT_EQ(label(6, 0.3, 0.3), 1);  // the same cells: dropped
  EXPECT_EQ(p.canvas.picks.size(), 1u);
  EXPECT_EQ(p.r.linepix[0], 1u);  // the outline colour left behind
  std::set<std::uint32_t> seen(p.r.pixels.begin(), p.r.pixels.end());
  EXPECT_EQ(seen, (std::set<std::uint32_t>{0, 1, 63}));
  // The registry refusing a label: its cells stay taken, nothing is drawn.
  p.canvas.pickroom = 0;
  const auto before = p.r.pixels;
  EXPECT_EQ(label(8, 0.6, 0.6), 1);
  EXPECT_EQ(p.r.pixels, before);
}

TEST(Vwlabels, QuadrilateralLabelPoint) {
  struct Case {
    double rows[4], cols[4], depths[4];
    hxint triangle;
    hxint irow, icol, idepth;
    hxint triangleout;
  };
  const Case cases[] = {
      // A square: its middle, the depth interpolated.
      {{0, 0, 10, 10}, {0, 10, 10, 0}, {100, 100, 200, 200}, 0, 5, 5, 150, 0},
      // Corners 1 and 2 coincide: the centroid of corners 1, 4 and 3.
      {{0, 0, 9, 9}, {0, 0, 9, 0}, {30, 30, 60, 90}, 0, 6, 3, 60, -1},
      // A triangle given as one.
      {{0, 0, 9, 9}, {0, 9, 9, 9}, {0, 30, 60, 60}, 1, 3, 6, 30, 1},
      // Beyond the depth limit: no point.
      {{0, 0, 10, 10}, {0, 10, 10, 0}, {900, 900, 900, 900}, 0, 5, 5, -1, 0},
  };
  for (const Case& k : cases) {
    double r[4], c[4], d[4];
    std::copy(k.rows, k.rows + 4, r), std::copy(k.cols, k.cols + 4, c), std::copy(k.depths, k.depths + 4, d);
    hxint tri = k.triangle;
    const Vwquadpt q = vwquadpoint(tri, r, c, d, 500);
    EXPECT_EQ(q.idepth, k.idepth);
    if (k.idepth >= 0) {
      EXPECT_EQ(q.irow, k.irow);
      EXPECT_EQ(q.icol, k.icol);
    }
    EXPECT_EQ(tri, k.triangleout);
  }
  // A thin quadrilateral whose mean column, rounded down, lies below its
  // smallest column: no point.
  double r[4] = {0, 4, 8, 4}, c[4] = {0.9, 0.95, 0.9, 0.85}, d[4] = {1, 1, 1, 1};
  hxint tri = 0;
  EXPECT_EQ(vwquadpoint(tri, r, c, d, 500).idepth, -1);
}

}  // namespace vwlabelstest
