// The visibility raster of the hidden-line pictures: one line bit and one
// 16-bit depth a cell, with the operations that clear it, read it and write
// single cells, rectangles and scanned segments into it. Row 0 is the top
// of the window; a greater depth is nearer the viewer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx::hl {

struct Scanrec;

// Depths: 0 empty, 1..depthtop scaled depth, depthreserved a reserved area
// (text, triad), depthnone any computed depth above depthtop.
inline constexpr hxint depthtop = 32762;
inline constexpr hxint depthreserved = 32766;
inline constexpr hxint depthnone = -1;

// w x h cells; cell (i, j) is n = i + w j; bit n is bit 63 - n mod 64 of
// word n / 64. The depth limit (double and integer twin) is the greatest
// scaled depth that may be drawn or written.
struct Visraster {
  hxint w = 0, h = 0;
  std::vector<std::uint64_t> bits;
  std::vector<std::int16_t> depth;
  double limit = static_cast<double>(depthtop);
  hxint ilimit = depthtop;

  Visraster() = default;
  Visraster(hxint cols, hxint rows) { resize(cols, rows); }
  // Room for cols x rows cells, all cleared.
  void resize(hxint cols, hxint rows);
  hxint cell(hxint i, hxint j) const { return i + w * j; }
  bool bit(hxint n) const { return ((bits[static_cast<std::size_t>(n >> 6)] >> (63 - (n & 63))) & 1U) != 0; }
  void setbit(hxint n) { bits[static_cast<std::size_t>(n >> 6)] |= std::uint64_t{1} << (63 - (n & 63)); }
  void clearbit(hxint n) { bits[static_cast<std::size_t>(n >> 6)] &= ~(std::uint64_t{1} << (63 - (n & 63))); }
  hxint at(hxint n) const { return depth[static_cast<std::size_t>(n)]; }
  // The depth limit, both twins: min(depthtop, lim) truncated.
  void setlimit(double lim);
};

// Far beyond any raster, and exactly representable: coordinates and depths
// are clamped to it before they become cell numbers.
inline constexpr double farcell = 4.0e15;

// The cell of a raster coordinate: int(1 + v) - 1, so -1 < v < 0 is cell -1.
// Coordinates far outside any raster give a cell far outside, never a wrap.
// (Inline: every fill and walk asks it at every step.)
inline hxint rastercell(double v) {
  if (std::isnan(v)) return -2;
  const double c = std::clamp(v, -farcell, farcell);
  return static_cast<hxint>(1.0 + c) - 1;
}
// trunc(d) of a segment depth, depthnone above depthtop (and for a depth
// that is not a number); far below 0 it stays far below 0.
inline hxint segdepth(double d) {
  // trunc(d) <= depthtop exactly when d < depthtop + 1; the conversion
  // truncates as trunc does.
  if (!(d < static_cast<double>(depthtop + 1))) return depthnone;
  return d > -farcell ? static_cast<hxint>(d) : static_cast<hxint>(-farcell);
}
// trunc(v) as a 16-bit depth; a value that does not fit 16 bits gives
// depthnone rather than wrapping.
hxint depth16(double v);

// The depth scale of a picture: the range zlo..zhi widened by 0.5 % of its
// length at both ends maps onto 0..depthtop as d = (z - zmin) s; a range of
// at most smallreal in length (a flat scene; the caller passes 0 for an
// empty one) takes zmin = zlo - flatdepthoffset and s = flatdepthscale.
inline constexpr double flatdepthscale = 131048.0;
inline constexpr double flatdepthoffset = 0.125;
void depthscale(double zlo, double zhi, double& zmin, double& s);

// Every bit and depth zeroed.
void rasterclear(Visraster& r);
// The depth interpolated at (X, Y) of cell (i, j): 0 when the cell is empty.
hxint rasterdepthat(const Visraster& r, double X, double Y, hxint i, hxint j);
// The depth of cell (trunc X, trunc Y) raised to trunc(value) when lower.
void rastercellmax(Visraster& r, double X, double Y, double value);
// Cells i1..i2 x j1..j2, clipped to the raster, take depth value with a
// clear bit.
void rasterfillrect(Visraster& r, hxint value, hxint i1, hxint i2, hxint j1, hxint j2);
// One point written with a visibility test, inside the two-cell margin only.
void rastercellwrite(Visraster& r, double X, double Y, double d);
// A scanned segment written cell by cell (equal depths are overwritten and
// the bit set); d1, d2 and (X2, Y2) are the ends as segsetup ordered them.
void rastersegwrite(Visraster& r, double d1, double X2, double Y2, double d2, const Scanrec& s);

}  // namespace hx::hl
