// The pixel formation of the shaded fills: the tables of the lighting a
// fill composes its pixels from, taken once per polygon, and the pixel
// value of a colour or grey level in each visual type, every level held to
// its table before the look-up. V is the visual type (vwvisual).
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/types.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// The channel tables, dither tables and colour cube with the largest index
// each may be read at.
struct Vwpalette {
  hxint visual = vwvisual::none;
  const std::uint64_t* tab[3] = {nullptr, nullptr, nullptr};
  hxint tabtop[3] = {-1, -1, -1};
  const hxint* dith[3] = {nullptr, nullptr, nullptr};
  hxint dithtop[3] = {-1, -1, -1};  // the largest intensity step
  const std::uint64_t* cube = nullptr;
  hxint cubetop = -1;
  hxint lr = 0, lg = 0;  // the cube's red and green extents
};
Vwpalette vwpalette(const Lighting& l);

// nearest(v) held to 0..top.
inline hxint vwlevel(double v, hxint top) { return std::clamp<hxint>(vwnearest(v), 0, std::max<hxint>(top, 0)); }

// The pixel value of colour levels (r, g, b) at pixel (i, j): direct
// colour through the channel tables, the colour cube through the dither
// tables (levels 9 times the channel levels), the colour image packed.
template <hxint V>
inline std::uint32_t vwcolourpix(const Vwpalette& p, hxint i, hxint j, double r, double g, double b) {
  if constexpr (V == vwvisual::direct) {
    std::uint64_t v = 0;
    const double l[3] = {r, g, b};
    for (int c = 0; c < 3; ++c)
      if (p.tab[c] != nullptr) v |= p.tab[c][vwlevel(l[c], p.tabtop[c])];
    return static_cast<std::uint32_t>(v);
  } else if constexpr (V == vwvisual::cube) {
    if (p.cube == nullptr) return 0;
    const double l[3] = {r, g, b};
    const hxint cell = 3 * (i % 3) + j % 3;
    hxint d[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c)
      if (p.dith[c] != nullptr) d[c] = p.dith[c][9 * vwlevel(l[c], p.dithtop[c]) + cell];
    const hxint at = std::clamp<hxint>(d[0] + p.lr * d[1] + p.lr * p.lg * d[2], 0, p.cubetop);
    return static_cast<std::uint32_t>(p.cube[at]);
  } else if constexpr (V == vwvisual::colourimage) {
    return static_cast<std::uint32_t>(vwlevel(r, 255) | (vwlevel(g, 255) << 8) | (vwlevel(b, 255) << 16));
  } else {
    return 0;
  }
}

// The pixel value of a grey level: the grey image's byte, or the grey
// ramp's entry.
template <hxint V>
inline std::uint32_t vwgreypix(const Vwpalette& p, double y) {
  if constexpr (V == vwvisual::greyimage) {
    return static_cast<std::uint32_t>(vwlevel(y, 255));
  } else {
    if (p.tab[0] == nullptr) return 0;
    return static_cast<std::uint32_t>(p.tab[0][vwlevel(y, p.tabtop[0])]);
  }
}

// Pixel (i, j) of r takes value v: the colour image's whole word, the grey
// image's byte at its place, otherwise repeated over the word (8- and
// 16-bit pixels, whether or not the display's tables come so) and masked
// to the pixel's field.
// vwstorepixat takes the word and the position k within it, for a caller
// that walks one column (the division by the pixels a word made once).
template <hxint V>
inline void vwstorepixat(Vwraster& r, std::size_t word, std::size_t k, std::uint32_t v) {
  std::uint32_t& w = r.pixels[word];
  if constexpr (V == vwvisual::colourimage) w = v;
  else if constexpr (V == vwvisual::greyimage) w = (w & r.keepmask[k]) | (v << (8 * k));
  else if constexpr (V == vwvisual::none) w = (w & r.keepmask[k]) | r.fillpix[k];
  else w = (w & r.keepmask[k]) | (r.fieldmask[k] & vwreplicate(v, r.nbits));
}
template <hxint V>
inline void vwstorepix(Vwraster& r, hxint i, hxint j, std::uint32_t v) {
  vwstorepixat<V>(r, r.word(i, j), static_cast<std::size_t>(j % r.npw), v);
}

// Whether visual type V shades by grey levels (else by colours).
inline constexpr bool vwgreyvisual(hxint v) { return v == vwvisual::greyimage || v == vwvisual::greyramp; }

}  // namespace hx
