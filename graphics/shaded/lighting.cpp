// The lighting of the shaded pictures: see lighting.h.
#include "graphics/shaded/lighting.h"

#include <algorithm>
#include <cmath>

#include "graphics/devices/picout.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

namespace {

// While this is null, readdisplay works on a default Colorinfo with no colours, and the visual
// type becomes none.
Colorinfohook colorinfo = nullptr;

// The weights add up to 1, so full white has luminance 1 and grey values stay within the range of
// the channels.
constexpr double greyweight[3] = {0.3, 0.59, 0.11};

// The luminance of the current colour, 0..1.
double luminance(const Lighting& l) {
  // Each scaled value is divided by its channel's top level. A channel with fewer than two levels
  // is left out, which also avoids dividing by zero. With 256 levels, pure red gives 0.3.
  double y = 0.0;
  for (int c = 0; c < 3; ++c)
    if (l.levels[c] > 1) y += greyweight[c] * l.scaled[c] / static_cast<double>(l.levels[c] - 1);
  return y;
}

// The nine colour terms and the specular terms of the current colour.
void lightterms() {
  // Everything that does not depend on a normal is multiplied out here, so lightlevels has little
  // to do per corner. Any change to the colour, the constants, the grey switch or the levels must
  // be followed by this call, or the fills go on using old terms.
  Lighting& l = graphics::lighting;
  const double y = luminance(l);
  for (int c = 0; c < 3; ++c) {
    const double top = static_cast<double>(std::max<hxint>(l.levels[c] - 1, 0));
    // In grey mode each channel gets the same share of its own top level.
    const double s = l.greysw != 0 ? y * top : l.scaled[c];
    l.ambterm[c] = l.ambient * s;
    l.l1term[c] = l.color[0][c] * l.diffuse * s;
    l.l2term[c] = l.color[1][c] * l.diffuse * s;
    // The highlight is scaled by the top level, not by the surface colour, so a dark surface can
    // still show a bright one.
    l.specterm[c] = l.specular[c] * l.specconst * top;
  }
}

// The dither tables of the colour cube, sized by the levels: steps
// 0..9 (levels - 1), each with its 3 x 3 cells.
void dithertables() {
  Lighting& l = graphics::lighting;
  for (int c = 0; c < 3; ++c) {
    l.dithtab[c].clear();
    // Other visual types keep empty tables, the old ones having just been cleared.
    if (l.visual != vwvisual::cube) continue;
    const hxint top = std::max<hxint>(l.levels[c] - 1, 0);
    // Six levels give a top of 5 and 46 steps. Step 13 is level 1 with remainder 4: the cells with
    // matrix values 1 to 4 take level 2 and the other five level 1, which averages to 13/9.
    const hxint steps = 9 * top + 1;
    l.dithtab[c].resize(static_cast<std::size_t>(9 * steps));
    for (hxint i = 0; i < steps; ++i)
      for (hxint m = 0; m < 9; ++m)
        l.dithtab[c][static_cast<std::size_t>(9 * i + m)] =
            std::min((i % 9) < l.dithmat[c][m] ? i / 9 : i / 9 + 1, top);
  }
}

// The largest level the X layer may report for a channel.
constexpr hxint maxlevels = 65536;

// The display's colours for the screen; keep: the lighting switch as it was.
void readdisplay(bool keep) {
  Lighting& l = graphics::lighting;
  Colorinfo ci;
  if (colorinfo != nullptr) colorinfo(ci);
  const hxint was = l.lighton;
  for (int c = 0; c < 3; ++c) {
    // The reported levels are limited before anything is sized from them, as the dither tables
    // grow with the level count.
    l.levels[c] = std::clamp<hxint>(ci.levels[c], 0, maxlevels);
    l.mult[c] = ci.mult[c];
    l.maxima[c] = 0;
    l.chantab[c] = std::move(ci.chantab[c]);
  }
  l.cube = std::move(ci.cube);
  if (ci.ncolors <= 0) {
    l.visual = vwvisual::none;
  } else if (l.levels[0] != 0 && l.levels[1] != 0 && l.levels[2] != 0) {
    l.lighton = 2;
    const bool shifted = ci.shift[0] != 0 || ci.shift[1] != 0 || ci.shift[2] != 0;
    // Direct colour needs both a non-zero shift and more than 256 colours; every other display
    // with three non-zero channels is treated as a cube.
    l.visual = shifted && ci.ncolors > 256 ? vwvisual::direct : vwvisual::cube;
    // A cube holds at most 256 colours, so no channel has more levels.
    if (l.visual == vwvisual::cube)
      for (int c = 0; c < 3; ++c) {
        l.levels[c] = std::min<hxint>(l.levels[c], 256);
        l.maxima[c] = l.levels[c] - 1;
      }
  } else {
    l.lighton = 2;
    // A grey ramp has a single level count, the first channel's. Copying it to the others lets the
    // per-channel code run unchanged.
    l.levels[1] = l.levels[2] = l.levels[0];
    l.visual = vwvisual::greyramp;
    l.maxima[0] = std::max<hxint>(l.levels[0] - 1, 0);
    l.mult[0] = l.mult[1] = l.mult[2] = 1;
  }
  // The branches above set lighton to 2, so a kept switch has to be put back after them.
  if (keep) l.lighton = was;
  // Comes last because the table sizes depend on the final visual type and levels.
  dithertables();
}

// The values of an image mode: 256 levels; grey (3) or colour (4).
void imagecolors(hxint visual) {
  Lighting& l = graphics::lighting;
  l.visual = visual;
  const bool colour = visual == vwvisual::colourimage;
  const hxint mult[3] = {1, colour ? 256 : 1, colour ? 65536 : 1};
  for (int c = 0; c < 3; ++c) {
    l.levels[c] = 256;
    l.mult[c] = mult[c];
    l.maxima[c] = colour ? 255 : 0;
    l.dithtab[c].clear();
  }
}

// The defaults of a set-up: the current colour black, one-sided lighting,
// the viewer along +z. The lighting constants stay as the commands set
// them (their start values until then).
void lightdefaults() {
  Lighting& l = graphics::lighting;
  // Without colours nothing is set, so the visual type must be settled before this call.
  if (l.visual == vwvisual::none) return;
  std::fill(std::begin(l.scaled), std::end(l.scaled), 0.0);
  l.twoside = 0;
  l.eye[0] = l.eye[1] = 0.0;
  l.eye[2] = 1.0;
  lightterms();
}

// Rounds first and clamps afterwards, so a value just above the top cannot round out of range; a
// negative top counts as 0.
hxint nearestin(double v, hxint top) { return std::clamp<hxint>(vwnearest(v), 0, std::max<hxint>(top, 0)); }

template <class T>
T entry(const std::vector<T>& t, hxint i) {
  // An empty table yields zero. This test must precede the clamp, whose upper bound would
  // otherwise be -1.
  if (t.empty()) return T{};
  return t[static_cast<std::size_t>(std::clamp<hxint>(i, 0, static_cast<hxint>(t.size()) - 1))];
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

void setcolorinfohook(Colorinfohook hook) { colorinfo = hook; }

// Moves between three states: not set up, set up for the screen, and image mode. The setup flag
// survives an image mode, which tells code -1 whether there is a screen state to restore.
void lightmode(hxint code) {
  Lighting& l = graphics::lighting;
  if (code >= 0) {
    // While an image mode holds, calls for the screen must not overwrite its levels; code -1 has
    // to come first.
    if (l.imagemode != 0) return;
    if (l.setup == 0) {
      l.setup = 1;
      l.greysw = 0;
      readdisplay(false);
      lightdefaults();
    }
    // The flag keeps the channel tables from being replicated twice. It is cleared whenever
    // readdisplay has fetched fresh tables for a return to the screen.
    if (code == 1 && l.tablesready == 0) {
      l.tablesready = 1;
      const hxint bits = rasterdepth();
      if (l.visual == vwvisual::direct && (bits == 8 || bits == 16))
        for (auto& t : l.chantab)
          for (auto& v : t) v = vwreplicate(static_cast<std::uint32_t>(v), bits);
    }
  } else if (code == -1) {
    l.imagemode = 0;
    // The current colour is stored in levels and the levels may just have changed, so it goes back
    // to black and its terms are computed again. Callers must set their colour anew.
    if (l.setup != 0) {
      readdisplay(true);
      l.tablesready = 0;
      std::fill(std::begin(l.scaled), std::end(l.scaled), 0.0);
      lightterms();
    }
  } else if (code == -2 || code == -3) {
    l.imagemode = -code;
    imagecolors(code == -2 ? vwvisual::greyimage : vwvisual::colourimage);
    if (l.setup != 0) {
      std::fill(std::begin(l.scaled), std::end(l.scaled), 0.0);
      lightterms();
    } else {
      // The image offers its levels: shaded until the screen's set-up says.
      l.lighton = 2;
      // Takes effect even without a display, because imagecolors has already set a visual type
      // other than none.
      lightdefaults();
    }
    l.tablesready = 0;
  }
}

void lightdir(double x, double y, double z, hxint k) {
  if (k != 1 && k != 2) return;
  const double l = std::sqrt(x * x + y * y + z * z);
  // Written as a negated test so that a NaN length is refused along with zero. A direction (0, 3,
  // 4) has length 5 and is stored as (0, 0.6, 0.8).
  if (!(l > 0.0)) return;
  double* d = graphics::lighting.dir[k - 1];
  d[0] = x / l;
  d[1] = y / l;
  d[2] = z / l;
}

void lightcolor(double r, double g, double b, hxint k) {
  if (k != 1 && k != 2) return;
  double* c = graphics::lighting.color[k - 1];
  c[0] = r;
  c[1] = g;
  c[2] = b;
  lightterms();
}

void specularcolor(double r, double g, double b) {
  double* c = graphics::lighting.specular;
  c[0] = r;
  c[1] = g;
  c[2] = b;
  lightterms();
}

void specularconst(double v) {
  graphics::lighting.specconst = v;
  lightterms();
}
void ambientconst(double v) {
  graphics::lighting.ambient = v;
  lightterms();
}
void diffuseconst(double v) {
  graphics::lighting.diffuse = v;
  lightterms();
}

void specularpower(hxint n) {
  graphics::lighting.power = n;
  // A power of 0 has no highlight.
  graphics::lighting.cutoff = n != 0 ? std::exp(-40.295959646294 / static_cast<double>(n)) : 0.0;
}

void twosided(hxint flag) { graphics::lighting.twoside = flag & 1; }
void setgreyscale(hxint on) {
  graphics::lighting.greysw = on != 0 ? 1 : 0;
  lightterms();
}
void setlighton(hxint on) { graphics::lighting.lighton = on; }
void setrotating(hxint k) { graphics::lighting.rotating = k; }

void setnormalframe(double sizefactor, double orient) {
  graphics::lighting.sizefactor = sizefactor;
  graphics::lighting.orient = orient;
}

void surfcolor(double r, double g, double b) {
  Lighting& l = graphics::lighting;
  const double c[3] = {r, g, b};
  // Values are kept as fractions of a level, 0.5 with 256 levels being 127.5; rounding waits until
  // pixelvalue.
  for (int k = 0; k < 3; ++k) l.scaled[k] = c[k] * static_cast<double>(std::max<hxint>(l.levels[k] - 1, 0));
  lightterms();
}

double ipow(double x, hxint n) {
  double p = 1.0;
  // Each set bit of n multiplies in the matching square: n = 5 takes x and x^4.
  while (n > 0) {
    if ((n & 1) != 0) p *= x;
    x *= x;
    n >>= 1;
  }
  return p;
}

void lightlevels(const double* n, hxint count, double* lv) {
  // The lighting's values held in locals: the levels written may not be
  // taken to alias them.
  const Lighting& l = lighting;
  const double e0 = l.eye[0], e1 = l.eye[1], e2 = l.eye[2];
  const double L[2][3] = {{l.dir[0][0], l.dir[0][1], l.dir[0][2]}, {l.dir[1][0], l.dir[1][1], l.dir[1][2]}};
  // The product of light and eye directions is the same for every normal, so it is taken once
  // before the loop.
  const double le[2] = {dot(L[0], l.eye), dot(L[1], l.eye)};
  const bool two = l.twoside != 0, cube = l.visual == vwvisual::cube;
  const double cutoff = l.cutoff;
  const hxint power = l.power;
  double amb[3], t1[3], t2[3], sp[3], top[3];
  for (int c = 0; c < 3; ++c) {
    amb[c] = l.ambterm[c], t1[c] = l.l1term[c], t2[c] = l.l2term[c], sp[c] = l.specterm[c];
    top[c] = static_cast<double>(l.levels[c] - 1);
  }
  for (hxint q = 0; q < count; ++q, n += 3, lv += 3) {
    const double ne = n[0] * e0 + n[1] * e1 + n[2] * e2;
    // Turning the normal over changes the sign of both n.L and n.E. Their product, and so the
    // mirror term below, stays the same; only the diffuse factor needs the sign.
    const double side = two && ne < 0.0 ? -1.0 : 1.0;
    double f[2], h = 0.0;
    for (int k = 0; k < 2; ++k) {
      const double nl = dot(n, L[k]);
      const double c = side * nl;
      f[k] = std::max(c, 0.0);
      // A light behind the face gives neither diffuse light nor a highlight. With n and the eye
      // along z and L = (0, 0.6, 0.8), the diffuse factor is 0.8 and the mirror term 2 * 0.8 - 0.8
      // = 0.8, which to the power 8 adds about 0.168.
      if (c > 0.0) {
        // The mirror direction R = 2 (n.L) n - L seen from the eye: R.E.
        const double e = 2.0 * nl * ne - le[k];
        if (e > cutoff) h += ipow(std::max(e, 0.0), power);
      }
    }
    for (int c = 0; c < 3; ++c) {
      const double v = amb[c] + t1[c] * f[0] + t2[c] * f[1] + sp[c] * h;
      // The lower limit is applied last, so a channel with no levels, whose top is -1, still gives
      // 0.
      const double held = std::max(std::min(v, top[c]), 0.0);
      // For a cube with top level 5 the result runs to 45, the last step in that channel's dither
      // table.
      lv[c] = cube ? 9.0 * held : held;
    }
  }
}

void pixelvalue(const Vwraster& r, double red, double green, double blue, std::uint32_t out[8]) {
  // This replaces the current colour and its terms, so a caller that goes on shading must set its
  // own colour again.
  surfcolor(red, green, blue);
  const Lighting& l = lighting;
  const double y = luminance(l);
  hxint idx[3];
  for (int c = 0; c < 3; ++c) {
    const double top = static_cast<double>(l.levels[c] - 1);
    idx[c] = nearestin(l.greysw != 0 ? top * y : l.scaled[c], l.levels[c] - 1);
  }
  std::uint32_t value = 0;
  switch (l.visual) {
    case vwvisual::direct: {
      std::uint64_t v = 0;
      for (int c = 0; c < 3; ++c)
        v += static_cast<std::uint64_t>(idx[c]) * static_cast<std::uint64_t>(std::max<hxint>(l.mult[c], 0));
      value = static_cast<std::uint32_t>(v);
      break;
    }
    case vwvisual::cube: {
      // The indices are held to the cube's size before they are combined, red running fastest:
      // with six levels each, (1, 2, 3) gives 1 + 12 + 108 = 121.
      for (int c = 0; c < 3; ++c) idx[c] = std::min(idx[c], l.maxima[c]);
      const hxint n0 = l.maxima[0] + 1, n1 = l.maxima[1] + 1;
      value = static_cast<std::uint32_t>(entry(l.cube, idx[0] + idx[1] * n0 + idx[2] * n0 * n1) & 0xffu);
      break;
    }
    case vwvisual::greyramp: {
      // The scaled values can be weighted directly because all three channels share one level
      // count here.
      const double g = greyweight[0] * l.scaled[0] + greyweight[1] * l.scaled[1] + greyweight[2] * l.scaled[2];
      value = static_cast<std::uint32_t>(entry(l.chantab[0], nearestin(g, l.levels[0] - 1)) & 0xffu);
      break;
    }
    case vwvisual::greyimage:
      value = static_cast<std::uint32_t>(nearestin(255.0 * y, 255));
      break;
    case vwvisual::colourimage:
      value = static_cast<std::uint32_t>(nearestin(l.scaled[0], 255) + 256 * nearestin(l.scaled[1], 255) +
                                         65536 * nearestin(l.scaled[2], 255));
      break;
    default:
      break;
  }
  vwcolortable(r, value, out);
}

void idrgb(hxint a, double rgb[3]) {
  // a < 0 stands for 8096633 - a; the residues are taken without overflow.
  const std::uint64_t u = a < 0 ? 8096633u + (std::uint64_t{0} - static_cast<std::uint64_t>(a))
                                : static_cast<std::uint64_t>(a);
  // The results run from 1, 2 and 5 up to at most 255, so no channel is 0 or exceeds 1. The moduli
  // share no factor, so colours repeat only after 255 * 253 * 251 = 16193265 identities. For a = 1
  // the values are 208, 59 and 130.
  rgb[0] = static_cast<double>((137 * (u % 255) + 70) % 255 + 1) / 255.0;
  rgb[1] = static_cast<double>((57 * (u % 253)) % 253 + 2) / 255.0;
  rgb[2] = static_cast<double>((65 * (u % 251) + 60) % 251 + 5) / 255.0;
}

void idcolor(const Vwraster& r, hxint a, std::uint32_t out[8]) {
  double c[3];
  idrgb(a, c);
  pixelvalue(r, c[0], c[1], c[2], out);
}

hxint viewgridflag(hxint v) {
  // The old state is read before it is changed: with the lines on, viewgridflag(0) switches them
  // off and returns -1.
  const hxint was = graphics::lighting.gridlines;
  if (v == 0 || v == 1) graphics::lighting.gridlines = v;
  return was == 1 ? -1 : 0;
}

void lightingreset() {
  // This also clears the setup flag, so the next lightmode call for the screen reads the display
  // again.
  graphics::lighting = Lighting{};
  const Lighting start;
  for (hxint k = 1; k <= 2; ++k)
    lightdir(start.dir[k - 1][0], start.dir[k - 1][1], start.dir[k - 1][2], k);
  // Called for its cut-off, which is derived from the power and starts as 0 in a new Lighting.
  specularpower(start.power);
}

}  // namespace hx
