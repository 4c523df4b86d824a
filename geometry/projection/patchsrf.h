// The bicubic patch surfaces of the surface data (a Hermite table's
// patches): the point and the first derivatives at parameters normalised
// over the break-value ranges. The refinement and the sampling grids both
// evaluate them here.
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// The patch surface over nu u break values tu and nv v break values tv
// (each increasing), one patch of 48 coefficients a segment pair c, the
// patch of u segment i and v segment j (from 1) at 48 ((i - 1) + (j - 1)
// (nu - 1)): 16 for x, 16 for y, 16 for z, the coefficient of s^a t^b at
// a + 4 b (from 0), s and t measured from the segment's first break value.
// At (u, v) in [0, 1] over the ranges: s the point, su and sv its
// derivatives along u and v. u exactly 1 (v exactly 1) takes the last
// segment at its end; values outside 0..1 extrapolate the first or last
// patch. Words is a pointer to reals or a reader with w[k] (from 0). Status
// 0; 1 with s, su and sv zero when either direction has fewer than two
// break values.
template <class Words>
[[nodiscard]] hxint patchsrfder(const Words& c, const Words& tu, const Words& tv, hxint nu, hxint nv,
                                double u, double v, Vec3& s, Vec3& su, Vec3& sv) {
  s = su = sv = {};
  if (nu < 2 || nv < 2) return 1;
  // The segment of x and the distance from its first break value: the last
  // break value not above x (the first below the range), the last segment
  // at the end exactly.
  const auto segment = [](const Words& t, hxint n, double p, double x, double& off) {
    if (p == 1.0) {
      off = t[n - 1] - t[n - 2];
      return n - 1;
    }
    hxint a = 1, b = n;
    while (b - a > 1) {
      const hxint mid = (a + b) / 2;
      if (x < t[mid - 1]) b = mid;
      else a = mid;
    }
    off = x - t[a - 1];
    return a;
  };
  const double ru = tu[nu - 1] - tu[0], rv = tv[nv - 1] - tv[0];
  double ds = 0.0, dt = 0.0;
  const hxint i = segment(tu, nu, u, tu[0] + u * ru, ds), j = segment(tv, nv, v, tv[0] + v * rv, dt);
  const hxint p = 48 * ((i - 1) + (j - 1) * (nu - 1));
  const double ps[4] = {1.0, ds, ds * ds, ds * ds * ds}, pt[4] = {1.0, dt, dt * dt, dt * dt * dt};
  double val[3] = {}, du[3] = {}, dv[3] = {};
  for (int q = 0; q < 3; ++q)
    for (int b = 0; b < 4; ++b)
      for (int a = 0; a < 4; ++a) {
        const double k = c[p + 16 * q + a + 4 * b];
        val[q] += k * ps[a] * pt[b];
        if (a > 0) du[q] += k * a * ps[a - 1] * pt[b];
        if (b > 0) dv[q] += k * b * ps[a] * pt[b - 1];
      }
  s = {val[0], val[1], val[2]};
  su = ru * Vec3{du[0], du[1], du[2]};
  sv = rv * Vec3{dv[0], dv[1], dv[2]};
  return 0;
}

// The reader of a run of reals of a work array: w[k] is element first + k.
struct Warun {
  hxint array = 0, first = 1;
  double operator[](hxint k) const;
};

// The patch surface whose data start at element p of array 46: the
// numbers of u and v break values (reals, rounded), the u break values,
// the v break values, the patches. Status 0; 1 (outputs zero) when the
// counts are not at least 2 or the data do not lie within the array.
[[nodiscard]] hxint patchsrfat(hxint p, double u, double v, Vec3& s, Vec3& su, Vec3& sv);

}  // namespace hx
