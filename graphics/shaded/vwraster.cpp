// The shaded raster, its depth units, the segment classification and the
// depth-tested strokes: see vwraster.h.
#include "graphics/shaded/vwraster.h"

#include <algorithm>
#include <cmath>

namespace hx {

bool vwrastermake(Vwraster& r, hxint nrow, hxint ncol, hxint nbits, const std::uint32_t* fieldmask) {
  if (nbits != 8 && nbits != 16 && nbits != 32) return false;
  if (nrow < 0 || ncol < 0 || nrow > vwmaxside || ncol > vwmaxside) return false;
  r.nrow = nrow;
  r.ncol = ncol;
  r.nbits = nbits;
  r.npw = 32 / nbits;
  // Whole words a scan line, so the last pixel of a row never shares a word
  // with the next row's first.
  r.nwrow = (nbits * ncol + 31) / 32;
  r.pixels.assign(static_cast<std::size_t>(r.nwrow * nrow), 0);
  r.depth.assign(static_cast<std::size_t>(nrow * ncol), 0);
  for (int k = 0; k < 8; ++k) {
    r.fieldmask[k] = k < r.npw ? fieldmask[k] : 0;
    r.keepmask[k] = ~r.fieldmask[k];
    r.fillpix[k] = r.linepix[k] = 0;
  }
  r.zlim = vwdepthtop;
  r.izlim = 32762;
  std::fill(std::begin(r.plane), std::end(r.plane), 0.0);
  return true;
}

void vwrasterclear(Vwraster& r, std::uint32_t background) {
  std::fill(r.depth.begin(), r.depth.end(), std::int16_t{0});
  std::fill(r.pixels.begin(), r.pixels.end(), background);
}

void vwcolortable(const Vwraster& r, std::uint32_t pixel, std::uint32_t t[8]) {
  pixel = vwreplicate(pixel, r.nbits);
  for (int k = 0; k < 8; ++k) t[k] = pixel & r.fieldmask[k];
}

void vwsetzlim(Vwraster& r, double z) {
  const double t = std::trunc(std::min(vwdepthtop, z));
  r.izlim = vwtrunc(t);
  r.zlim = static_cast<double>(r.izlim);
}

void vwdepthunits(double zmin, double zmax, double cut, double& zorigin, double& scale,
                  double& zlim) {
  if (zmax - zmin <= smallreal) {
    if (zmin == bigreal) zmin = 0.0;
    zorigin = zmin - 0.125;
    scale = vwflatscale;
  } else {
    const double pad = 0.005 * (zmax - zmin);
    zorigin = zmin - pad;
    scale = vwdepthtop / (zmax + pad - zorigin);
  }
  zlim = static_cast<double>(vwtrunc(std::min(vwdepthtop, (cut - zorigin) * scale)));
}

namespace {

// One stroke: Write stores the depths it draws, Cut keeps to the kept side
// of the slicing plane.
template <bool Write, bool Cut, bool Test = true>
struct Stroke {
  Vwraster& r;

  // The depth test (and the plane) at real depth z; a pixel that passes
  // has its depth stored (Write) and is set in the line colour.
  bool plot(hxint i, hxint j, double z) {
    if (!Test) {
      r.setpix(i, j, r.linepix);
      return true;
    }
    if (Cut && !r.kept(i, j, z)) return false;
    const std::size_t at = r.at(i, j);
    if (!vwdepthok(r, at, z)) return false;
    if (Write) r.depth[at] = vwdepthval(z);
    r.setpix(i, j, r.linepix);
    return true;
  }

  bool inrow(hxint i) const { return i >= 0 && i < r.nrow; }
  bool incol(hxint j) const { return j >= 0 && j < r.ncol; }

  // Both ends in one pixel: at the larger end depth, held below the limit.
  void single(hxint i, hxint j, double za, double zb) {
    if (!Test) {
      r.setpix(i, j, r.linepix);
      return;
    }
    if (za >= r.zlim && zb >= r.zlim) return;
    const double t = std::trunc(std::min(r.zlim - 1.0, std::max(za, zb)));
    if (Cut && !r.kept(i, j, t)) return;
    const std::size_t at = r.at(i, j);
    if (!(t >= static_cast<double>(r.depth[at]))) return;
    if (Write) r.depth[at] = static_cast<std::int16_t>(t);
    r.setpix(i, j, r.linepix);
  }

  // A walk along i (kinds 1, 2; rows) or along j (kinds 3, 4; columns):
  // ta, tb the ends' walked coordinates, A = (ia, ja) first.
  void draw(double i1, double j1, double z1, double i2, double j2, double z2, hxint kind,
            double slope, double intercept, double invslope) {
    const bool alongi = kind == vwkind::column || kind == vwkind::alongrow;
    const bool swap = alongi ? !(i1 < i2) : !(j1 < j2);
    const double ia = swap ? i2 : i1, ja = swap ? j2 : j1, za = swap ? z2 : z1;
    const double ib = swap ? i1 : i2, jb = swap ? j1 : j2, zb = swap ? z1 : z2;
    const hxint Ia = vwtrunc(ia), Ja = vwtrunc(ja), Ib = vwtrunc(ib), Jb = vwtrunc(jb);
    if (std::min(Ia, Ib) >= r.nrow || std::max(Ia, Ib) < 0 || std::min(Ja, Jb) >= r.ncol ||
        std::max(Ja, Jb) < 0)
      return;
    const double ta = alongi ? ia : ja, tb = alongi ? ib : jb;
    // The depth at walked index t, and its step.
    auto depthat = [&](hxint t) {
      const double x = static_cast<double>(t);
      return ((tb - x) * za + (x - ta) * zb) / (tb - ta);
    };
    if (kind == vwkind::column || kind == vwkind::row) {
      if (kind == vwkind::column && Ia == Ib && Ja == Jb) {
        single(Ia, Ja, za, zb);
        return;
      }
      // A line of one column (kind 1) or one row (kind 4).
      const hxint Ta = alongi ? Ia : Ja, Tb = alongi ? Ib : Jb;
      const hxint n = alongi ? r.nrow : r.ncol;
      const bool ina = alongi ? incol(Ja) : inrow(Ia), inb = alongi ? incol(Jb) : inrow(Ib);
      hxint s = std::max<hxint>(Ta, 0), e = std::min(Tb, n - 1);
      if (s == Ta) {
        if (ina) plot(Ia, Ja, za);
        ++s;
      }
      if (e == Tb) {
        if (inb) plot(Ib, Jb, zb);
        --e;
      }
      if (std::fabs(tb - ta) < smallreal) return;
      if (!ina && !inb) return;
      const double dz = (zb - za) / (tb - ta);
      const hxint fixed = alongi ? (ina ? Ja : Jb) : (ina ? Ia : Ib);
      double z = depthat(s);
      for (hxint t = s; t <= e; ++t, z += dz) {
        if (alongi) plot(t, fixed, z);
        else plot(fixed, t, z);
      }
      return;
    }
    // Kinds 2 and 3: the cross coordinate of walked index t is
    // trunc(t m + c), m the slope (kind 2) or the inverse slope (kind 3).
    const double m = alongi ? slope : invslope;
    auto across = [&](hxint t) { return vwtrunc(static_cast<double>(t) * m + intercept); };
    const hxint Ta = alongi ? Ia : Ja, Tb = alongi ? Ib : Jb;
    const hxint Xb = alongi ? Jb : Ib;
    const hxint n = alongi ? r.nrow : r.ncol;
    auto inx = [&](hxint x) { return alongi ? incol(x) : inrow(x); };
    auto plotwalk = [&](hxint t, hxint x, double z) { return alongi ? plot(t, x, z) : plot(x, t, z); };
    hxint s = std::max<hxint>(Ta, 0), e = std::min(Tb, n - 1);
    bool drawna = false;
    if (s == Ta) {
      if (inx(alongi ? Ja : Ia)) drawna = plot(Ia, Ja, za);
      ++s;
    }
    if (e == Tb) {
      if (inx(Xb)) plot(Ib, Jb, zb);
      if (across(Tb) == Xb) --e;
    }
    if (std::fabs(tb - ta) < smallreal) return;
    const double dz = (zb - za) / (tb - ta);
    double z = depthat(s);
    for (hxint t = s; t <= e; ++t, z += dz) {
      const hxint x = across(t);
      if (!inx(x) || !plotwalk(t, x, z)) continue;
      // The gap pixel: the first walked pixel is set untested once the
      // second is drawn, so a line leaving a drawn start never shows a gap.
      if (t == Ta + 2 && drawna) {
        const hxint x1 = across(t - 1);
        if (inx(x1)) {
          if (alongi) r.setpix(t - 1, x1, r.linepix);
          else r.setpix(x1, t - 1, r.linepix);
        }
      }
    }
  }
};

}  // namespace

void vwline(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2,
            hxint kind, double slope, double intercept, double invslope) {
  Stroke<true, false>{r}.draw(i1, j1, z1, i2, j2, z2, kind, slope, intercept, invslope);
}

void vwsegnodepth(Vwraster& r, double i1, double j1, double i2, double j2, hxint kind, double slope,
                  double intercept, double invslope) {
  Stroke<false, false, false>{r}.draw(i1, j1, 0.0, i2, j2, 0.0, kind, slope, intercept, invslope);
}

void vwlinecut(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2,
               hxint kind, double slope, double intercept, double invslope) {
  Stroke<true, true>{r}.draw(i1, j1, z1, i2, j2, z2, kind, slope, intercept, invslope);
}

void vwlineover(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2,
                hxint kind, double slope, double intercept, double invslope) {
  Stroke<false, false>{r}.draw(i1, j1, z1, i2, j2, z2, kind, slope, intercept, invslope);
}

void vwlineovercut(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2,
                   hxint kind, double slope, double intercept, double invslope) {
  Stroke<false, true>{r}.draw(i1, j1, z1, i2, j2, z2, kind, slope, intercept, invslope);
}

}  // namespace hx
