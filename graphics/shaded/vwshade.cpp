// The smooth-shaded triangle and quadrilateral fills: see vwshade.h.
#include "graphics/shaded/vwshade.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwpixel.h"
#include "graphics/shaded/vwquadfill.h"

namespace hx {

namespace {

// A depth with its levels (red, green, blue; in grey mode the grey level
// first) at a point of an edge or a corner.
// (No member initializers: the fills set every value of each one they
// make, and a polygon's corners are made by the hundred thousand.)
struct Val {
  double z, c[3];
};
// Linear in f with no clamp, so an f outside 0..1 extrapolates depth and levels alike; callers
// that need a limit apply it to f first.
Val lerp(const Val& a, const Val& b, double f) {
  Val v;
  v.z = a.z + f * (b.z - a.z);
  for (int k = 0; k < 3; ++k) v.c[k] = a.c[k] + f * (b.c[k] - a.c[k]);
  return v;
}

// The shading of one polygon: its colour source and the pixel loop.
template <hxint V, bool Cut>
struct Shader {
  Vwraster& r;
  Vwpalette pal;
  bool varying = false;  // levels interpolated; else the current colour
  double flat[3] = {0.0, 0.0, 0.0};
  // The pixel value used for the whole polygon while varying is false. It stays 0 for the cube
  // visual, which works from flat pixel by pixel, and for none.
  std::uint32_t fixed = 0;

  Shader(Vwraster& ras, bool vary) : r(ras), pal(vwpalette(lighting)), varying(vary) {
    const Lighting& l = lighting;
    const double* s = l.scaled;
    if constexpr (V == vwvisual::cube) {
      // The cube visual hands the pixel's row and column to vwcolourpix, so no single value can be
      // prepared here and only the levels are kept. The factor 9 applies to this constant colour
      // alone; interpolated levels are passed on as they come.
      for (int k = 0; k < 3; ++k) flat[k] = 9.0 * s[k];
    } else if constexpr (vwgreyvisual(V)) {
      flat[0] = 0.3 * s[0] + 0.59 * s[1] + 0.11 * s[2];
      fixed = vwgreypix<V>(pal, flat[0]);
    } else if constexpr (V != vwvisual::none) {
      fixed = vwcolourpix<V>(pal, 0, 0, s[0], s[1], s[2]);
    }
  }

  // The pixel loop of column J over the span lo..hi, the values linear
  // from vlo to vhi (constant: vlo throughout).
  void span(hxint J, double lo, double hi, const Val& vlo, const Val& vhi, bool constant) {
    // Takes the whole rows inside lo..hi, ends included: lo = 2.3 gives 2.79999 and row 3, lo =
    // 2.0 gives 2.49999 and row 2, and hi = 5.7 gives 5.20001 and row 5. A negative start is
    // clipped to row 0.
    hxint first = vwnearest(lo + 0.49999);
    if (first < 1) first = 0;
    const hxint last = std::min(r.nrow - 1, vwnearest(hi - 0.49999));
    if (last < first) return;
    // A constant span avoids dividing by a vanishing hi - lo; f then stays 0 and every pixel takes
    // vlo.
    const double k = constant ? 0.0 : 1.0 / (hi - lo);
    // Measured from lo itself, not from the first row drawn, so a span clipped at row 0 still
    // starts with the values belonging to that row.
    double f = (static_cast<double>(first) - lo) * k;
    // Column J's word within each row and its place in the word.
    const auto jw = static_cast<std::size_t>(J / r.npw), jk = static_cast<std::size_t>(J % r.npw);
    const auto nwrow = static_cast<std::size_t>(r.nwrow);
    // f advances in the loop header, so pixels skipped by the plane or the depth test still move
    // the interpolation on.
    for (hxint I = first; I <= last; ++I, f += k) {
      const Val v = lerp(vlo, vhi, f);
      if (Cut && !r.kept(I, J, v.z)) continue;
      const std::size_t at = r.at(I, J);
      // Equal truncated depths pass, so of two polygons at the same depth the one drawn later
      // shows.
      if (!vwdepthok(r, at, v.z)) continue;
      r.depth[at] = vwdepthval(v.z);
      std::uint32_t p = fixed;
      if constexpr (V == vwvisual::cube) {
        p = varying ? vwcolourpix<V>(pal, I, J, v.c[0], v.c[1], v.c[2])
                    : vwcolourpix<V>(pal, I, J, flat[0], flat[1], flat[2]);
      } else if constexpr (vwgreyvisual(V)) {
        if (varying) p = vwgreypix<V>(pal, v.c[0]);
      } else if constexpr (V != vwvisual::none) {
        if (varying) p = vwcolourpix<V>(pal, I, J, v.c[0], v.c[1], v.c[2]);
      }
      vwstorepixat<V>(r, static_cast<std::size_t>(I) * nwrow + jw, jk, p);
    }
  }
};

// The corner values of n corners: depth and levels (grey mode: the grey).
void cornervals(hxint visual, hxint n, const double* z, const double* red, const double* green,
                const double* blue, Val* v) {
  for (hxint k = 0; k < n; ++k) {
    v[k].z = z[k];
    v[k].c[0] = v[k].c[1] = v[k].c[2] = 0.0;
    // With red null, green and blue are never read and the levels stay 0; callers switch off all
    // three colours by passing a null red.
    if (red == nullptr) continue;
    if (vwgreyvisual(visual)) {
      // Mixing to grey at the corners leaves one level to interpolate, and as the mix is linear
      // the result is the same as mixing at each pixel.
      v[k].c[0] = 0.3 * red[k] + 0.59 * green[k] + 0.11 * blue[k];
    } else {
      v[k].c[0] = red[k];
      v[k].c[1] = green[k];
      v[k].c[2] = blue[k];
    }
  }
}

// The fraction (x - a) / (b - a), 0 for no extent.
double frac(double x, double a, double b) { return b != a ? (x - a) / (b - a) : 0.0; }

// Scans columns between the long edge, from the leftmost to the rightmost corner, and the two
// short edges that meet at the middle corner. The caller's arrays are left unchanged, unlike in
// quadshade.
template <hxint V, bool Cut>
void trishade(Vwraster& r, const double i[3], const double j[3], const double z[3], const double* red,
              const double* green, const double* blue) {
  const bool varying = lighting.lighton != 0 && red != nullptr;
  Shader<V, Cut> sh(r, varying);
  Val v[3];
  cornervals(V, 3, z, varying ? red : nullptr, green, blue, v);
  int o[3] = {0, 1, 2};
  std::stable_sort(o, o + 3, [&](int a, int b) { return j[a] < j[b]; });
  const int a = o[0], m = o[1], b = o[2];
  // Halves round away from zero, so a column exactly on the left corner is left out and one
  // exactly on the right corner is drawn: corners spanning 2.0 to 6.0 give columns 3 to 6.
  // Triangles that meet along such a column therefore do not both fill it.
  hxint first = vwnearest(j[a] + 0.5);
  if (first < 1) first = 0;
  const hxint last = std::min(r.ncol - 1, vwnearest(j[b] - 0.5));
  if (last < first) return;
  // The last column served by the short edge a-m; a middle corner at 4.3 gives 4, so m-b takes
  // over from column 5.
  const hxint split = vwnearest(j[m] - 0.5);
  bool second = first > split;
  if (second && !(j[m] < j[b])) return;
  for (hxint J = first; J <= last; ++J) {
    const double x = static_cast<double>(J);
    if (J > split) second = true;
    const double fl = frac(x, j[a], j[b]);
    double rl = i[a] + fl * (i[b] - i[a]);
    Val vl = lerp(v[a], v[b], fl);
    const int s = second ? m : a, e = second ? b : m;
    const double fs = frac(x, j[s], j[e]);
    double rs = i[s] + fs * (i[e] - i[s]);
    Val vs = lerp(v[s], v[e], fs);
    // span needs its lower row first, and the values must be exchanged together with the rows.
    if (rs < rl) {
      std::swap(rl, rs);
      std::swap(vl, vs);
    }
    // Besides dropping empty spans, this keeps the division by hi - lo in span finite.
    if (rs - rl < smallreal) continue;
    sh.span(J, rl, rs, vl, vs, false);
  }
}

// Reorders the caller's corner arrays in place, colours included when all three are given. jmin
// and jmax are taken as passed and not derived from the corners.
template <hxint V, bool Cut>
void quadshade(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax, double* red,
               double* green, double* blue) {
  int perm[4];
  vwquadorder(i, j, perm);
  vwpermute(i, perm);
  vwpermute(j, perm);
  vwpermute(z, perm);
  const bool colours = red != nullptr && green != nullptr && blue != nullptr;
  if (colours) {
    vwpermute(red, perm);
    vwpermute(green, perm);
    vwpermute(blue, perm);
  }
  const bool varying = lighting.lighton != 0 && colours;
  Shader<V, Cut> sh(r, varying);
  Val v[4];
  cornervals(V, 4, z, varying ? red : nullptr, green, blue, v);
  hxint first = vwnearest(jmin + 0.49999);
  if (first < 1) first = 0;
  const hxint last = std::min(r.ncol - 1, vwnearest(jmax - 0.49999));
  if (last < first) return;
  if (first == last) {
    // Within one column: one span from the lowest to the highest corner.
    int lo = 0, hi = 0;
    for (int k = 1; k < 4; ++k) {
      if (i[k] < i[lo]) lo = k;
      if (i[k] > i[hi]) hi = k;
    }
    sh.span(first, i[lo], i[hi], v[lo], v[hi], i[hi] - i[lo] < 0.0001);
    return;
  }
  const Vwedge e[4] = {vwedgesetup(i[0], j[0], i[1], j[1]), vwedgesetup(i[1], j[1], i[2], j[2]),
                       vwedgesetup(i[2], j[2], i[3], j[3]), vwedgesetup(i[3], j[3], i[0], j[0])};
  // The active edges (0-based), a first.
  int a = 0, b = 3;
  const double x0 = static_cast<double>(first);
  // Corner 0 is leftmost and corner 1 comes no later than corner 3, so the sides are edges 0, 1
  // and edges 3, 2. With corner columns 0, 3, 9, 5 the pairs run 0 and 3, then 1 and 3, then 1 and
  // 2. If corner 2 comes before corner 3, the last pair is 2 and 3.
  if (x0 >= j[2]) a = 2, b = 3;
  else if (x0 >= j[3]) a = 1, b = 2;
  else if (x0 >= j[1]) a = 1, b = 3;
  auto rowat = [&](int k, double x) {
    // Rounding can admit a column just left of corner 0 (2.000005 gives column 2); its row is held
    // at the corner instead of extrapolated.
    if (x < j[0]) return i[0];
    if (e[k].kind == vwkind::alongrow) return (x - e[k].c) * e[k].q;
    if (e[k].kind == vwkind::alongcol) return e[k].q * x + e[k].c;
    // Edges within one column or one row have no usable line equation, so the row of their start
    // end stands for the whole edge.
    return e[k].ra;
  };
  auto valat = [&](int k, double x) {
    switch (k) {
      case 0: return lerp(v[0], v[1], std::max(0.0, (x - j[0]) * e[0].h));
      case 1: return lerp(v[1], v[2], (x - j[1]) * e[1].h);
      // Edge 2 runs from corner 2 to corner 3 but is measured back from corner 3: with columns 9
      // and 5, h is -0.25, and x = 6 gives (5 - 6) * -0.25 = 0.25 of the way to corner 2.
      case 2: return lerp(v[3], v[2], (j[3] - x) * e[2].h);
      default: return lerp(v[0], v[3], std::max(0.0, (j[0] - x) * e[3].h));
    }
  };
  for (hxint J = first; J <= last; ++J) {
    const double x = static_cast<double>(J);
    double ra = rowat(a, x), rb = rowat(b, x);
    if (ra > rb) {
      // The exchange carries over to later columns, which is why the pair is identified below by
      // its smaller and larger index.
      std::swap(a, b);
      std::swap(ra, rb);
    }
    // After the exchange this fails only when a row is not a number, and the column is then
    // skipped.
    if (ra <= rb) sh.span(J, ra, rb, valat(a, x), valat(b, x), rb - ra < 0.0001);
    // The edges of the next column.
    const double xn = x + 1.0;
    const int lo = std::min(a, b), hi = std::max(a, b);
    if (lo == 0 && hi == 3) {
      // Corner 3 is tested first so that one column step can pass several corners at once. Pairs
      // 1, 2 and 2, 3 are final and need no branch.
      if (xn > j[3]) a = 1, b = 2;
      else if (xn > j[2]) a = 2, b = 3;
      else if (xn > j[1]) a = 1, b = 3;
    } else if (lo == 1 && hi == 3) {
      if (xn > j[3]) a = 1, b = 2;
      else if (xn > j[2]) a = 2, b = 3;
    }
  }
}

template <bool Cut>
void trishadeof(Vwraster& r, const double i[3], const double j[3], const double z[3], const double* red,
                const double* green, const double* blue) {
  switch (lighting.visual) {
    case vwvisual::direct: trishade<vwvisual::direct, Cut>(r, i, j, z, red, green, blue); break;
    case vwvisual::cube: trishade<vwvisual::cube, Cut>(r, i, j, z, red, green, blue); break;
    case vwvisual::greyimage: trishade<vwvisual::greyimage, Cut>(r, i, j, z, red, green, blue); break;
    case vwvisual::colourimage: trishade<vwvisual::colourimage, Cut>(r, i, j, z, red, green, blue); break;
    case vwvisual::greyramp: trishade<vwvisual::greyramp, Cut>(r, i, j, z, red, green, blue); break;
    // Any other visual still tests and writes depths, with a pixel value of 0.
    default: trishade<vwvisual::none, Cut>(r, i, j, z, red, green, blue); break;
  }
}

template <bool Cut>
void quadshadeof(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax, double* red,
                 double* green, double* blue) {
  switch (lighting.visual) {
    case vwvisual::direct: quadshade<vwvisual::direct, Cut>(r, i, j, z, jmin, jmax, red, green, blue); break;
    case vwvisual::cube: quadshade<vwvisual::cube, Cut>(r, i, j, z, jmin, jmax, red, green, blue); break;
    case vwvisual::greyimage:
      quadshade<vwvisual::greyimage, Cut>(r, i, j, z, jmin, jmax, red, green, blue);
      break;
    case vwvisual::colourimage:
      quadshade<vwvisual::colourimage, Cut>(r, i, j, z, jmin, jmax, red, green, blue);
      break;
    case vwvisual::greyramp:
      quadshade<vwvisual::greyramp, Cut>(r, i, j, z, jmin, jmax, red, green, blue);
      break;
    default: quadshade<vwvisual::none, Cut>(r, i, j, z, jmin, jmax, red, green, blue); break;
  }
}

}  // namespace

void vwtrishade(Vwraster& r, const double i[3], const double j[3], const double z[3], const double* red,
                const double* green, const double* blue) {
  trishadeof<false>(r, i, j, z, red, green, blue);
}
// r.plane must be set beforehand; a plane of four zeros keeps every pixel of finite depth.
void vwtrishadecut(Vwraster& r, const double i[3], const double j[3], const double z[3], const double* red,
                   const double* green, const double* blue) {
  trishadeof<true>(r, i, j, z, red, green, blue);
}
void vwquadshade(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax, double* red,
                 double* green, double* blue) {
  quadshadeof<false>(r, i, j, z, jmin, jmax, red, green, blue);
}
void vwquadshadecut(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax, double* red,
                    double* green, double* blue) {
  quadshadeof<true>(r, i, j, z, jmin, jmax, red, green, blue);
}

}  // namespace hx
