// The arithmetic of the colour strategy: see colourmath.h.
#include "gui/x11/colourmath.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace hx {

namespace {

// Picks a visual from a list, works out how many levels each channel gets, and turns 16-bit
// colours into pixel values. strategychoose walks a preference table. A Colourctx is then prepared
// by directsetup for the classes with channel masks, or by pseudofill or greyfill, which also list
// the colormap cells to store. After that, cnearest and cubeinfo read the context and answer with
// an error value or 0 while its valid flag is off. The functions keep no state of their own, so
// the context and the output vectors carry everything from one step to the next.
struct Entry {
  int cls;
  int depth;
  bool masks;  // the masks test, else any match
};
// The order is the preference: greater depth first, and within a depth the class listed first.
// StaticColor must show all three channel masks at depths 16 to 32 but not at 8. Moving a row
// changes which visual is chosen.
constexpr Entry strategy[] = {
    {vtruecolor, 32, false},   {vstaticcolor, 32, true},  {vdirectcolor, 32, false},
    {vtruecolor, 24, false},   {vstaticcolor, 24, true},  {vdirectcolor, 24, false},
    {vtruecolor, 16, false},   {vstaticcolor, 16, true},  {vdirectcolor, 16, false},
    {vpseudocolor, 8, false},  {vtruecolor, 8, false},    {vstaticcolor, 8, false},
    {vdirectcolor, 8, false},  {vstaticgray, 8, false},   {vgrayscale, 8, false},
};

// Indexed by the Vclass value, so the order must follow that enum.
constexpr std::string_view names[] = {"StaticGray", "GrayScale", "StaticColor",
                                      "PseudoColor", "TrueColor", "DirectColor"};

// Cuts towards zero; callers that want the nearest integer add 0.5 to a non-negative value first.
hxint trunc0(double v) { return static_cast<hxint>(v); }

// True for the eight colours whose channels are each fully off or fully on. Such a kept cell can
// double as a corner of the colour cube.
bool corner(const Keptcell& k) {
  auto c = [](unsigned short v) { return v == 0 || v == 65535; };
  return c(k.r) && c(k.g) && c(k.b);
}

// The colours of the cells below the lowest one used and of the kept
// cells, as they are in the default colormap.
void keepdefaults(unsigned long lowest, const std::vector<Keptcell>& kept,
                  const std::vector<Keptcell>& defaults, bool grey, std::vector<Cellstore>& out) {
  auto put = [&](const Keptcell& d) {
    Cellstore s{d.pixel, d.r, d.g, d.b};
    // The weights add up to 1, so white stays 65535; the min keeps the added half from passing the
    // 16-bit range.
    if (grey) {
      const auto v = static_cast<unsigned short>(
          std::min<double>(65535.0, std::trunc(0.3 * d.r + 0.59 * d.g + 0.11 * d.b + 0.5)));
      s.r = s.g = s.b = v;
    }
    out.push_back(s);
  };
  // Two passes share the work at lowest: everything below it is copied here, and the second pass
  // takes only kept cells at or above it, so that a kept cell below it is not stored again.
  for (const Keptcell& d : defaults)
    if (d.pixel < lowest) put(d);
  for (const Keptcell& k : kept) {
    for (const Keptcell& d : defaults)
      if (d.pixel == k.pixel && d.pixel >= lowest) put(d);
  }
}

}  // namespace

bool alphavisual(const Visdesc& v) {
  if (!rgbcapable(v)) return false;
  // Counts the bits that carry colour: three 8-bit masks give 24, which is less than a depth of 32
  // but not less than a depth of 24.
  const int bits = std::popcount(v.masks[0] | v.masks[1] | v.masks[2]);
  return bits < v.depth;
}

std::string_view cclassname(int cls) { return cls >= 0 && cls <= 5 ? names[cls] : std::string_view(); }

int cclassof(std::string_view name) {
  for (int c = 0; c <= 5; ++c)
    if (names[c] == name) return c;
  return -1;
}

// Takes the first table row with an acceptable visual, then compares the visuals of that row by
// colormap size and bits per channel. A requested class limits the walk to its own rows and also
// rules out the switch to the default visual at the end.
int strategychoose(const std::vector<Visdesc>& visuals, int requested, int defaultvis) {
  std::vector<int> matches;
  for (const Entry& e : strategy) {
    if (requested >= 0 && e.cls != requested) continue;
    std::vector<int> m;
    bool ok = false;
    for (int i = 0; i < static_cast<int>(visuals.size()); ++i) {
      const Visdesc& v = visuals[static_cast<std::size_t>(i)];
      if (v.cls != e.cls || v.depth != e.depth || alphavisual(v)) continue;
      m.push_back(i);
      // One acceptable visual is enough to accept the row; the others of the same class and depth
      // then compete too.
      if (!e.masks || rgbcapable(v)) ok = true;
    }
    if (ok) {
      matches = m;
      break;
    }
  }
  if (matches.empty()) return -1;
  const int d0 = visuals[static_cast<std::size_t>(matches[0])].depth;
  // The colormap size wanted: 2 to the depth, held at 2^24 from depth 24 on. Depth 16 gives 65536.
  const long long T = d0 >= 24 ? (1LL << 24) : (1LL << d0);
  int best = -1;
  long long bsize = -1, bbits = -1;
  auto consider = [&](int i) {
    const Visdesc& v = visuals[static_cast<std::size_t>(i)];
    const long long sz = v.cmapsize, bits = v.bitsrgb;
    // A candidate must gain in one measure without losing in the other, so a tie leaves the
    // earlier visual in place.
    if ((sz > bsize && bits >= bbits) || (bits > bbits && sz >= bsize)) {
      best = i;
      bsize = sz;
      bbits = bits;
    }
  };
  for (int i : matches)
    if (visuals[static_cast<std::size_t>(i)].cmapsize <= T) consider(i);
  // Larger colormaps are considered only when no visual within the target reaches it.
  if (best < 0 || bsize < T)
    for (int i : matches)
      if (visuals[static_cast<std::size_t>(i)].cmapsize > T) consider(i);
  if (best < 0) best = matches[0];
  // With no class requested, the screen's default visual wins if it has all three masks and is at
  // least as deep as the choice so far.
  if (requested < 0 && defaultvis >= 0 && defaultvis < static_cast<int>(visuals.size())) {
    const Visdesc& dv = visuals[static_cast<std::size_t>(defaultvis)];
    if (rgbcapable(dv) && dv.depth >= visuals[static_cast<std::size_t>(best)].depth) best = defaultvis;
  }
  return best;
}

// With a = 256, g becomes 6 (216 cells) and red rises to 7, since 7 x 6 x 6 = 252 is below 256;
// green stays at 6, since 7 x 7 x 6 = 294 is not. With a = 19 the levels are 3, 3, 2.
void cubelevels(hxint a, int levels[3]) {
  int g = 0;
  while (static_cast<hxint>(g + 1) * (g + 1) * (g + 1) <= a) ++g;
  levels[0] = levels[1] = levels[2] = g;
  if (static_cast<hxint>(g + 1) * g * g < a) levels[0] = g + 1;
  if (static_cast<hxint>(levels[0]) * (g + 1) * g < a) levels[1] = g + 1;
}

// The middle of three levels is 32767 at gamma 1 and 46340 at gamma 2. Fewer than two levels would
// divide by zero or less, hence the early 0.
unsigned short rampvalue(int i, int l, double gamma) {
  if (l < 2) return 0;
  const double f = std::pow(static_cast<double>(i) / static_cast<double>(l - 1), 1.0 / gamma);
  return static_cast<unsigned short>(std::clamp<hxint>(trunc0(65535.0 * f), 0, 65535));
}

void maskshift(unsigned long mask, int& shift, int& levels) {
  shift = 0;
  levels = 1;
  // An empty mask keeps shift 0 and one level; without this return the search for a set bit would
  // not end.
  if (mask == 0) return;
  while (((mask >> shift) & 1UL) == 0) ++shift;
  int run = 0;
  while (shift + run < 64 && ((mask >> (shift + run)) & 1UL) != 0) ++run;
  // Capped at 2^30 so that the count fits an int. The mask 0xff0000 gives shift 16 and 256 levels.
  levels = run >= 31 ? (1 << 30) : (1 << run);
}

double gammaclamp(double g) { return std::clamp(g, 0.5, 10.0); }
hxint reserveclamp(hxint r) { return std::clamp<hxint>(r, 0, 130); }

// Needs masks to be filled in beforehand. The number of levels comes from the visual's masks
// alone; an image mask changes only the shift and multiplier used for image memory, and a zero
// image mask falls back to the visual's.
void directsetup(Colourctx& c) {
  for (int k = 0; k < 3; ++k) {
    int lev = 1;
    maskshift(c.masks[k], c.shifts[k], lev);
    c.levels[k] = lev;
    c.mult[k] = 1UL << c.shifts[k];
    int il = 1;
    maskshift(c.imasks[k] != 0 ? c.imasks[k] : c.masks[k], c.ishifts[k], il);
    c.imult[k] = 1UL << c.ishifts[k];
  }
}

unsigned long cnearest(const Colourctx& c, unsigned r16, unsigned g16, unsigned b16) {
  if (!c.valid) return 0xffffffffUL;
  const double r = r16 / 65535.0, g = g16 / 65535.0, b = b16 / 65535.0;
  // The highest level of each channel, so that a full channel of 1.0 lands on the last level.
  const double R = c.levels[0] - 1, G = c.levels[1] - 1, B = c.levels[2] - 1;
  auto entry = [&](hxint e) -> unsigned long {
    return e >= 0 && e < static_cast<hxint>(c.pixtab.size()) ? c.pixtab[static_cast<std::size_t>(e)] : 0UL;
  };
  switch (c.cls) {
    case vstaticgray:
      return static_cast<unsigned long>(trunc0(0.3 * r * R + 0.59 * g * R + 0.11 * b * R + 0.5));
    case vgrayscale:
      return entry(trunc0(0.3 * (r * R + 0.5) + 0.59 * (g * R + 0.5) + 0.11 * (b * R + 0.5) + 0.5));
    case vstaticcolor:
    case vtruecolor:
      return (static_cast<unsigned long>(trunc0(r * R + 0.5)) << c.shifts[0]) |
             (static_cast<unsigned long>(trunc0(g * G + 0.5)) << c.shifts[1]) |
             (static_cast<unsigned long>(trunc0(b * B + 0.5)) << c.shifts[2]);
    case vpseudocolor: {
      // The stored ramp is raised to 1/gamma, so raising the colour to gamma undoes it and finds
      // the level. At gamma 2 with three levels, 46340 becomes about 0.5 of the scale, which is
      // level 1. The table index is red + green x R + blue x R x G, the order in which pseudofill
      // lays out pixtab.
      const double rp = std::pow(r, c.gamma), gp = std::pow(g, c.gamma), bp = std::pow(b, c.gamma);
      return entry(trunc0(rp * R + 0.5) + trunc0(gp * G + 0.5) * static_cast<hxint>(c.mult[1]) +
                   trunc0(bp * B + 0.5) * static_cast<hxint>(c.mult[2]));
    }
    case vdirectcolor: {
      // The same inverse of the ramp as for PseudoColor, but the levels are shifted into their
      // channel fields, because directramps stores each channel's ramp separately.
      const double rp = std::pow(r, c.gamma), gp = std::pow(g, c.gamma), bp = std::pow(b, c.gamma);
      return (static_cast<unsigned long>(trunc0(rp * R + 0.5)) << c.shifts[0]) |
             (static_cast<unsigned long>(trunc0(gp * G + 0.5)) << c.shifts[1]) |
             (static_cast<unsigned long>(trunc0(bp * B + 0.5)) << c.shifts[2]);
    }
    default: return 0xffffffffUL;
  }
}

// Fits a colour cube around the cells that must keep their colours. Kept corner colours serve as
// cube entries, and the rest of the cube takes free cells from m - 1 downwards. When it returns
// false, the context and out may already be partly written, so neither is to be used.
bool pseudofill(Colourctx& c, int n, int m, const std::vector<Keptcell>& kept,
                const std::vector<Keptcell>& defaults, hxint reserve, std::vector<Cellstore>& out) {
  n = std::min(n, 256);
  m = std::min(m, n);
  std::vector<bool> marked(static_cast<std::size_t>(std::max(m, 0)), false);
  int k = 0, c8 = 0;
  std::vector<long> cornercell(8, -1);
  for (const Keptcell& kc : kept) {
    // Cells outside the shared range and repeated cells are not counted; the range test must come
    // first, since marked has only m entries.
    if (kc.pixel >= static_cast<unsigned long>(m) || marked[kc.pixel]) continue;
    marked[kc.pixel] = true;
    ++k;
    if (corner(kc)) {
      const int idx = (kc.r != 0 ? 1 : 0) + (kc.g != 0 ? 2 : 0) + (kc.b != 0 ? 4 : 0);
      // Only the first cell of each corner colour joins the cube; a second black cell counts as an
      // ordinary kept cell.
      if (cornercell[static_cast<std::size_t>(idx)] < 0) {
        cornercell[static_cast<std::size_t>(idx)] = static_cast<long>(kc.pixel);
        ++c8;
      }
    }
  }
  // Kept corners cost the cube nothing. With n = 256, five kept cells of which two are black and
  // white, and no reserve, 3 cells are set aside and 253 remain, which gives a cube of 7 x 6 x 6.
  const hxint res = std::max<hxint>(k - c8, reserve);
  const hxint a = n - res;
  // Eight cells are the least for two levels in each channel, which also keeps the eight corner
  // positions distinct.
  if (a < 8) return false;
  cubelevels(a, c.levels);
  const int R = c.levels[0], G = c.levels[1], B = c.levels[2];
  c.mult[0] = 1;
  c.mult[1] = static_cast<unsigned long>(R);
  c.mult[2] = static_cast<unsigned long>(R * G);
  const int cube = R * G * B;
  c.pixtab.assign(static_cast<std::size_t>(cube), 0);
  std::vector<bool> placed(static_cast<std::size_t>(cube), false);
  for (int idx = 0; idx < 8; ++idx) {
    const long cell = cornercell[static_cast<std::size_t>(idx)];
    if (cell < 0) continue;
    // Bits 1, 2 and 4 of the corner number stand for red, green and blue, each choosing the first
    // or last level of its channel.
    const int pos = ((idx & 1) != 0 ? R - 1 : 0) + ((idx & 2) != 0 ? G - 1 : 0) * R +
                    ((idx & 4) != 0 ? B - 1 : 0) * R * G;
    c.pixtab[static_cast<std::size_t>(pos)] = static_cast<unsigned long>(cell);
    placed[static_cast<std::size_t>(pos)] = true;
  }
  int next = m - 1;
  unsigned long lowest = static_cast<unsigned long>(m);
  // Working from the top down leaves the low cells free for the default colours that keepdefaults
  // copies.
  for (int pos = cube - 1; pos >= 0; --pos) {
    if (placed[static_cast<std::size_t>(pos)]) continue;
    while (next >= 0 && marked[static_cast<std::size_t>(next)]) --next;
    if (next < 0) return false;
    marked[static_cast<std::size_t>(next)] = true;
    const int ri = pos % R, gi = (pos / R) % G, bi = pos / (R * G);
    out.push_back({static_cast<unsigned long>(next), rampvalue(ri, R, c.gamma), rampvalue(gi, G, c.gamma),
                   rampvalue(bi, B, c.gamma)});
    c.pixtab[static_cast<std::size_t>(pos)] = static_cast<unsigned long>(next);
    lowest = std::min(lowest, static_cast<unsigned long>(next));
  }
  keepdefaults(lowest, kept, defaults, false, out);
  return true;
}

// Works as pseudofill does, but with one ramp of L greys. Kept cells are never reused as levels,
// so every one of them reduces L. On false, the context and out may be partly changed.
bool greyfill(Colourctx& c, int n, int m, const std::vector<Keptcell>& kept,
              const std::vector<Keptcell>& defaults, hxint reserve, std::vector<Cellstore>& out) {
  n = std::min(n, 256);
  m = std::min(m, n);
  std::vector<bool> marked(static_cast<std::size_t>(std::max(m, 0)), false);
  int k = 0;
  for (const Keptcell& kc : kept) {
    if (kc.pixel >= static_cast<unsigned long>(m) || marked[kc.pixel]) continue;
    marked[kc.pixel] = true;
    ++k;
  }
  const hxint res = std::max<hxint>(k, reserve);
  const hxint L = n - res;
  if (L < 2) return false;
  // All three channels get the same count, although cnearest reads only the first for a grey
  // class.
  c.levels[0] = c.levels[1] = c.levels[2] = static_cast<int>(L);
  c.pixtab.assign(static_cast<std::size_t>(L), 0);
  int next = m - 1;
  unsigned long lowest = static_cast<unsigned long>(m);
  for (hxint i = L - 1; i >= 0; --i) {
    while (next >= 0 && marked[static_cast<std::size_t>(next)]) --next;
    if (next < 0) return false;
    marked[static_cast<std::size_t>(next)] = true;
    const unsigned short v = rampvalue(static_cast<int>(i), static_cast<int>(L), c.gamma);
    out.push_back({static_cast<unsigned long>(next), v, v, v});
    c.pixtab[static_cast<std::size_t>(i)] = static_cast<unsigned long>(next);
    lowest = std::min(lowest, static_cast<unsigned long>(next));
  }
  keepdefaults(lowest, kept, defaults, true, out);
  return true;
}

void directramps(const Colourctx& c, std::vector<Cellstore>& out) {
  out.push_back({0, 0, 0, 0});
  const int top = std::max({c.levels[0], c.levels[1], c.levels[2]});
  for (int i = 1; i < top && i < 256; ++i) {
    for (int ch = 0; ch < 3; ++ch) {
      const int L = c.levels[ch];
      if (i >= L || L < 2) continue;
      const double f = std::pow(static_cast<double>(i) / (L - 1), 1.0 / c.gamma);
      const auto v = static_cast<unsigned short>(std::clamp<hxint>(trunc0(65535.0 * f + 0.5), 0, 65535));
      // The other two channels are stored as 0: their index in this pixel value is 0, and entry 0
      // of every channel must stay black.
      Cellstore s{static_cast<unsigned long>(i) * c.mult[ch], 0, 0, 0};
      (ch == 0 ? s.r : ch == 1 ? s.g : s.b) = v;
      out.push_back(s);
    }
  }
}

// The value must fit in the given number of bits, or its upper bits run into the copies. With 8
// bits, 0x5a becomes 0x5a5a5a5a; a width other than 8 or 16 returns it unchanged.
std::uint32_t spread32(std::uint32_t v, int bits) {
  if (bits == 8) {
    v |= v << 8;
    return v | v << 16;
  }
  if (bits == 16) return v | v << 16;
  return v;
}

hxint cubeinfo(const Colourctx& c, int levels[3], unsigned long imult[3], int ishift[3],
               std::vector<std::uint32_t>& combined, std::vector<std::uint32_t> tables[3]) {
  combined.clear();
  for (int k = 0; k < 3; ++k) tables[k].clear();
  // The tables are already empty here, but levels, imult and ishift keep what the caller had in
  // them.
  if (!c.valid) return 0;
  for (int k = 0; k < 3; ++k) {
    levels[k] = c.levels[k];
    imult[k] = c.imult[k];
    ishift[k] = c.ishifts[k];
  }
  if (c.cls == vstaticcolor || c.cls == vtruecolor || c.cls == vdirectcolor) {
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < c.levels[k] && i < 4096; ++i)
        tables[k].push_back(static_cast<std::uint32_t>(static_cast<unsigned long>(i) << c.ishifts[k]));
    const hxint total = static_cast<hxint>(c.levels[0]) * c.levels[1] * c.levels[2];
    // A combined table is built only for exactly 256 colours, such as 8 x 8 x 4. Red runs fastest
    // and blue slowest, so the index is r + g x R + b x R x G.
    if (total == 256) {
      for (int b = 0; b < c.levels[2]; ++b)
        for (int g = 0; g < c.levels[1]; ++g)
          for (int r = 0; r < c.levels[0]; ++r)
            combined.push_back(spread32(tables[0][static_cast<std::size_t>(r)] | tables[1][static_cast<std::size_t>(g)] |
                                            tables[2][static_cast<std::size_t>(b)],
                                        8));
    }
    return total;
  }
  if (c.cls == vstaticgray || c.cls == vgrayscale) {
    const int R = c.levels[0];
    for (int i = 0; i < R; ++i) {
      const unsigned long p = c.cls == vstaticgray ? static_cast<unsigned long>(i)
                              : i < static_cast<int>(c.pixtab.size()) ? c.pixtab[static_cast<std::size_t>(i)] : 0UL;
      combined.push_back(spread32(static_cast<std::uint32_t>(p), 8));
    }
    tables[0] = combined;
    return R;
  }
  for (unsigned long p : c.pixtab) combined.push_back(spread32(static_cast<std::uint32_t>(p), 8));
  return static_cast<hxint>(c.pixtab.size());
}

}  // namespace hx
