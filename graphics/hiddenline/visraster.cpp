// The visibility raster: see visraster.h.
#include "graphics/hiddenline/visraster.h"

#include <algorithm>
#include <cmath>

#include "graphics/hiddenline/segscan.h"

namespace hx::hl {

namespace {

// The stored depth of cell (i, j), which lies in the raster.
hxint stored(const Visraster& r, hxint i, hxint j) { return r.at(r.cell(i, j)); }

// The line write test: the cell takes depth d and the line bit when it
// holds nothing nearer.
void linewrite(Visraster& r, hxint i, hxint j, hxint d) {
  const hxint n = r.cell(i, j);
  if (r.at(n) <= d) {
    r.depth[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(d);
    r.setbit(n);
  }
}

// Cases 4 and 5: the end cells with the ends' depths, then each step of
// the major axis at its walk cell, not repeating the end-2 cell. rows: the
// major axis is the rows (case 5); P2 is end 2's major coordinate.
void steps(Visraster& r, const Scanrec& s, bool rows, hxint e1, hxint e2, double d1, double d2, double P2) {
  const hxint k1 = rows ? s.j1 : s.i1, k2 = rows ? s.j2 : s.i2, n1 = rows ? s.i1 : s.j1, n2 = rows ? s.i2 : s.j2;
  const hxint major = rows ? r.h : r.w, minor = rows ? r.w : r.h;
  auto put = [&](hxint k, hxint n, hxint d) { rows ? linewrite(r, n, k, d) : linewrite(r, k, n, d); };
  auto walk = [&](hxint k) { return rows ? s.walkcol(k) : s.walkrow(k); };
  hxint first = std::max<hxint>(k1, 0), last = std::min(k2, major - 1);
  if (first == k1 && n1 >= 0 && n1 <= minor - 2) {
    put(k1, n1, e1);
    first = k1 + 1;
  }
  if (last == k2 && n2 >= 0 && n2 <= minor - 2) {
    put(k2, n2, e2);
    if (walk(k2) == n2 || n1 == n2) last = k2 - 1;
  }
  for (hxint k = first; k <= last; ++k) {
    const hxint n = walk(k);
    const double t = (P2 - static_cast<double>(k)) * s.r;
    if (n >= 0 && n <= minor - 2) put(k, n, segdepth(d1 * t + (1.0 - t) * d2));
  }
}

}  // namespace

void Visraster::resize(hxint cols, hxint rows) {
  w = std::max<hxint>(cols, 1);
  h = std::max<hxint>(rows, 1);
  const hxint n = w * h;
  bits.assign(static_cast<std::size_t>((n - 1) / 64 + 1), 0);
  depth.assign(static_cast<std::size_t>(n), 0);
}

void Visraster::setlimit(double lim) {
  limit = std::isnan(lim) ? static_cast<double>(depthtop) : std::min(static_cast<double>(depthtop), lim);
  limit = std::trunc(std::max(limit, -farcell));
  ilimit = static_cast<hxint>(limit);
}

hxint depth16(double v) {
  const double t = std::trunc(v);
  if (!(t >= -32768.0 && t <= 32767.0)) return depthnone;
  return static_cast<hxint>(t);
}

void depthscale(double zlo, double zhi, double& zmin, double& s) {
  const double len = zhi - zlo;
  if (!(len > smallreal)) {
    // A single depth: 0.125 below it at four times the full scale, so the
    // scene lies at the middle depth 16381.
    zmin = zlo - flatdepthoffset;
    s = flatdepthscale;
    return;
  }
  zmin = zlo - 0.005 * len;
  s = static_cast<double>(depthtop) / (1.01 * len);
}

void rasterclear(Visraster& r) {
  std::fill(r.bits.begin(), r.bits.end(), 0);
  std::fill(r.depth.begin(), r.depth.end(), 0);
}

hxint rasterdepthat(const Visraster& r, double X, double Y, hxint i, hxint j) {
  if (i < 0 || i > r.w - 1 || j < 0 || j > r.h - 1) return 0;
  const hxint d00 = stored(r, i, j);
  if (d00 == 0) return 0;
  const bool right = i < r.w - 1, below = j < r.h - 1;
  const hxint dB = below ? stored(r, i, j + 1) : d00;
  const hxint dR = right ? stored(r, i + 1, j) : d00;
  const hxint dBR = right && below ? stored(r, i + 1, j + 1) : (dB + dR) / 2;
  const double fx = X - static_cast<double>(i), fy = Y - static_cast<double>(j);
  const double v = (1.0 - fx) * ((1.0 - fy) * static_cast<double>(d00) + fy * static_cast<double>(dB)) +
                   fx * ((1.0 - fy) * static_cast<double>(dR) + fy * static_cast<double>(dBR));
  return depth16(static_cast<double>(rastercell(v)));
}

void rastercellmax(Visraster& r, double X, double Y, double value) {
  // trunc, not the cell rule: -0.5 is column 0 here.
  if (!(X > -1.0 && X < static_cast<double>(r.w) && Y > -1.0 && Y < static_cast<double>(r.h))) return;
  const hxint i = static_cast<hxint>(X), j = static_cast<hxint>(Y);
  const hxint v = depth16(value), n = r.cell(i, j);
  if (r.at(n) < v) r.depth[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(v);
}

void rasterfillrect(Visraster& r, hxint value, hxint i1, hxint i2, hxint j1, hxint j2) {
  i1 = std::max<hxint>(i1, 0), i2 = std::min(i2, r.w - 1);
  j1 = std::max<hxint>(j1, 0), j2 = std::min(j2, r.h - 1);
  const auto v = static_cast<std::int16_t>(std::clamp<hxint>(value, -32768, 32767));
  for (hxint j = j1; j <= j2; ++j)
    for (hxint i = i1; i <= i2; ++i) {
      const hxint n = r.cell(i, j);
      r.depth[static_cast<std::size_t>(n)] = v;
      r.clearbit(n);
    }
}

void rastercellwrite(Visraster& r, double X, double Y, double d) {
  const hxint i = rastercell(X), j = rastercell(Y);
  if (i < 2 || i > r.w - 2 || j < 2 || j > r.h - 2) return;
  const double t = std::trunc(d);
  if (!(t >= -32768.0 && t <= 32767.0)) return;
  const hxint dv = static_cast<hxint>(t);
  if (rasterdepthat(r, X, Y, i, j) <= dv) {
    const hxint n = r.cell(i, j);
    r.depth[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(dv);
    r.setbit(n);
  }
}

void rastersegwrite(Visraster& r, double d1, double X2, double Y2, double d2, const Scanrec& s) {
  const hxint w = r.w, h = r.h;
  if (std::min(s.i1, s.i2) > w - 2 || std::max(s.i1, s.i2) < 0 || std::min(s.j1, s.j2) > h - 2 ||
      std::max(s.j1, s.j2) < 0)
    return;
  const hxint e1 = segdepth(d1), e2 = segdepth(d2);
  // The depth at step k of the major axis, whose end-2 coordinate is P2.
  auto at = [&](hxint k, hxint k1, hxint k2, double P2) {
    if (k == k1) return e1;
    if (k == k2) return e2;
    const double t = (P2 - static_cast<double>(k)) * s.r;
    return segdepth(d1 * t + (1.0 - t) * d2);
  };
  switch (s.kase) {
    case scanone:
      linewrite(r, s.i1, s.j1, segdepth(0.5 * (d1 + d2)));
      return;
    case scansteep:
      if (s.i1 < 0 || s.i1 > w - 1) return;
      for (hxint j = std::max<hxint>(s.j1, 0); j <= std::min(s.j2, h - 1); ++j)
        linewrite(r, s.i1, j, at(j, s.j1, s.j2, Y2));
      return;
    case scanflat:
      if (s.j1 < 0 || s.j1 > h - 1) return;
      for (hxint i = std::max<hxint>(s.i1, 0); i <= std::min(s.i2, w - 1); ++i)
        linewrite(r, i, s.j1, at(i, s.i1, s.i2, X2));
      return;
    case scanxmajor:
      steps(r, s, false, e1, e2, d1, d2, X2);
      return;
    default:
      steps(r, s, true, e1, e2, d1, d2, Y2);
      return;
  }
}

}  // namespace hx::hl
