// The shaded raster of the "view" pictures: a packed pixel image with a
// 16-bit depth buffer of the same size, the tables that place a pixel in its
// 32-bit word, the fill and line colours, the depth limit and the slicing
// plane; the depth test every shaded drawing shares, the classification of
// a projected segment for scan conversion, and the depth-tested strokes.
// A pixel is (row i, column j); a real coordinate lies in pixel trunc(v),
// truncated toward zero. A larger depth is nearer the viewer.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

// The largest depth a picture maps onto, and the depth scale of a flat
// scene (four times it).
inline constexpr double vwdepthtop = 32762.0;
inline constexpr double vwflatscale = 131048.0;

// trunc(v) and the nearest integer (halves away from zero) as counts;
// values far outside any raster are held at +-4e15 (a value that is not a
// number at the low bound), so they give pixels far outside, never a wrap.
inline hxint vwtrunc(double v) {
  if (!(v > -4.0e15)) return -4'000'000'000'000'000;
  if (v > 4.0e15) return 4'000'000'000'000'000;
  return static_cast<hxint>(v);
}
inline hxint vwnearest(double v) {
  if (!(v > -4.0e15)) return -4'000'000'000'000'000;
  if (v > 4.0e15) return 4'000'000'000'000'000;
  // v - trunc(v) is exact, so the half decides exactly.
  hxint t = static_cast<hxint>(v);
  const double f = v - static_cast<double>(t);
  if (f >= 0.5) ++t;
  else if (f <= -0.5) --t;
  return t;
}

// The raster. Pixel (i, j) lies in word i nwrow + j / npw at position
// k = j mod npw; its depth is entry j nrow + i (rows vary fastest). Only
// the first npw entries of the four tables are used.
struct Vwraster {
  hxint nrow = 0, ncol = 0, nbits = 32, npw = 1, nwrow = 0;
  std::vector<std::uint32_t> pixels;
  std::vector<std::int16_t> depth;
  std::uint32_t fieldmask[8] = {}, keepmask[8] = {}, fillpix[8] = {}, linepix[8] = {};
  // No pixel of depth zlim or more is drawn; izlim is its integer copy.
  double zlim = vwdepthtop;
  hxint izlim = 32762;
  // The slicing plane over raster row, column and depth: pixel (i, j) of
  // depth z is on the kept side when a (i + 1) + b (j + 1) + c z + d >= 0.
  double plane[4] = {0.0, 0.0, 0.0, 0.0};

  std::size_t word(hxint i, hxint j) const {
    return static_cast<std::size_t>(i * nwrow + j / npw);
  }
  std::size_t at(hxint i, hxint j) const { return static_cast<std::size_t>(j * nrow + i); }
  bool kept(hxint i, hxint j, double z) const {
    return plane[0] * static_cast<double>(i + 1) + plane[1] * static_cast<double>(j + 1) +
               plane[2] * z + plane[3] >=
           0.0;
  }
  // The pixel store: (word AND keepmask[k]) OR t[k].
  void setpix(hxint i, hxint j, const std::uint32_t t[8]) {
    const auto k = static_cast<std::size_t>(j % npw);
    std::uint32_t& w = pixels[word(i, j)];
    w = (w & keepmask[k]) | t[k];
  }
};

// The largest side a raster may have (a picture window or an image of
// 8192 x 8192 pixels, 384 MB with its depths).
inline constexpr hxint vwmaxside = 8192;

// Makes r nrow x ncol at nbits (8, 16 or 32) bits per pixel, with the
// field masks of the npw word positions (the off-screen grey image:
// 0xff << 8k; the colour image: the whole word); the depth limit 32762,
// no slicing plane, everything cleared to 0. A scan line takes whole
// words. False (r untouched) for another depth or a side outside
// 0..vwmaxside.
[[nodiscard]] bool vwrastermake(Vwraster& r, hxint nrow, hxint ncol, hxint nbits,
                                const std::uint32_t* fieldmask);
// The cleared state: every depth 0, every word the background word.
void vwrasterclear(Vwraster& r, std::uint32_t background);
// A pixel value repeated over its 32-bit word for 8- and 16-bit pixels.
inline std::uint32_t vwreplicate(std::uint32_t pixel, hxint nbits) {
  if (nbits == 8) return (pixel & 0xffu) * 0x01010101u;
  if (nbits == 16) return (pixel & 0xffffu) * 0x00010001u;
  return pixel;
}
// A colour table of r from a pixel value: repeated over the word (8- and
// 16-bit pixels) and masked with each field mask.
void vwcolortable(const Vwraster& r, std::uint32_t pixel, std::uint32_t t[8]);
// The depth limit from a raster depth: trunc(min(32762, z)), both twins.
void vwsetzlim(Vwraster& r, double z);

// The depth units of a picture over its depth range zmin..zmax (zmin still
// bigreal when nothing was seen): the range widened by 0.5 % at both ends
// mapped onto 0..32762, or, for a range of at most 3.16e-18, from
// zmin - 0.125 at scale 131048; the depth limit of the view's depth cut.
void vwdepthunits(double zmin, double zmax, double cut, double& zorigin, double& scale,
                  double& zlim);

// The depth test: z < zlim, and trunc z at least the stored depth, compared
// before any conversion to 16 bits (so a depth far below the range never
// wraps round to win).
inline bool vwdepthok(const Vwraster& r, std::size_t at, double z) {
  return z < r.zlim && std::trunc(z) >= static_cast<double>(r.depth[at]);
}
// trunc z of a depth that passed the test, as stored.
inline std::int16_t vwdepthval(double z) { return static_cast<std::int16_t>(std::trunc(z)); }

// The segment kinds of vwedgesetup.
namespace vwkind {
inline constexpr hxint column = 1, alongrow = 2, alongcol = 3, row = 4;
}

// vwedgesetup's results for one segment: the start end (real row,
// truncated row and column), the stop end, the inverse slope di/dj, 1/dj,
// the kind, the slope dj/di and the intercept (j = slope i + intercept for
// kind 2, i = inverse slope j + intercept for kind 3; 0 for kinds 1, 4).
struct Vwedge {
  double ra = 0.0;
  hxint ia = 0, ja = 0;
  double rb = 0.0;
  hxint ib = 0, jb = 0;
  double q = 0.0, h = 0.0;
  hxint kind = vwkind::column;
  double p = 0.0, c = 0.0;
};
// Classifies the segment (i1, j1) - (i2, j2): kind 1 in one column, 2
// walked along the rows, 3 along the columns, 4 in one row; the start end
// is the one of smaller i (kinds 1, 2) or smaller j (3, 4), the first on
// equal keys. (Inline: the fills set up four edges a polygon.)
inline Vwedge vwedgesetup(double i1, double j1, double i2, double j2) {
  Vwedge e;
  const double di = i2 - i1, dj = j2 - j1;
  const double adi = std::fabs(di), adj = std::fabs(dj);
  e.p = adi <= smallreal * adj ? 0.0 : dj / di;
  bool byj = false;
  if (vwtrunc(j1) == vwtrunc(j2) || adj <= smallreal) {
    e.kind = vwkind::column;
    e.h = adj > smallreal ? 1.0 / dj : 0.0;
    if (adj <= smallreal * adi) e.q = di >= 0.0 ? bigreal : -bigreal;
    else e.q = di / dj;
  } else {
    e.h = 1.0 / dj;
    if (adi > adj) {
      e.kind = vwkind::alongrow;
      e.q = di * e.h;
      e.c = j1 - e.p * i1;
    } else if (adi >= smallreal * adj) {
      e.kind = vwkind::alongcol;
      e.q = di * e.h;
      e.c = i1 - e.q * j1;
      byj = true;
    } else {
      e.kind = vwkind::row;
      e.q = 0.0;
      byj = true;
    }
  }
  // The start end: the smaller key, the first end on equal keys.
  const bool second = byj ? j2 < j1 : i2 < i1;
  const double sa = second ? i2 : i1, sb = second ? i1 : i2;
  const double ta = second ? j2 : j1, tb = second ? j1 : j2;
  e.ra = sa;
  e.ia = vwtrunc(sa);
  e.ja = vwtrunc(ta);
  e.rb = sb;
  e.ib = vwtrunc(sb);
  e.jb = vwtrunc(tb);
  return e;
}


// The depth-tested strokes in the line colour: one segment with its depth
// interpolated linearly, kind, slope, intercept and inverse slope from
// vwedgesetup for the same ends. vwline tests and writes depths,
// vwlineover tests and never writes them; the cut variants also keep to
// the kept side of the slicing plane.
void vwline(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2,
            hxint kind, double slope, double intercept, double invslope);
// The same walk in the line colour without any depth test or depth write
// (what must never be hidden: the axis triad, label crosses).
void vwsegnodepth(Vwraster& r, double i1, double j1, double i2, double j2, hxint kind, double slope,
                  double intercept, double invslope);
void vwlinecut(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2,
               hxint kind, double slope, double intercept, double invslope);
void vwlineover(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2,
                hxint kind, double slope, double intercept, double invslope);
void vwlineovercut(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2,
                   hxint kind, double slope, double intercept, double invslope);

}  // namespace hx
