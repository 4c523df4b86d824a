// The mid-side nodes of a cylindrical part that lie on surfaces. The part
// keeps its nodes as radius, angle and z, and its mid-side nodes are the
// middles of those lines; projected onto a surface that does not share
// the part's axis (a plane across it), such a middle slides towards one
// end. cylmidonsrf moves it along the projected line to where it is as
// far from one end as from the other: the middle of a straight edge, and
// of an arc about the axis as before.
#pragma once

#include <cmath>

#include "core/types.h"
#include "core/vec3.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// A node of a cylindrical part (radius, angle in degrees, z, in the local
// system) in global Cartesian coordinates.
Vec3 cylcart(double r, double deg, double z);

// The part's line between two nodes at positions pa and pb of the grid
// (radius, angle and z linear in t, 0 at pa, 1 at pb), in Cartesian
// coordinates.
struct Cylline {
  double a[3], b[3];
  Cylline(const Nodegrid& g, hxint pa, hxint pb);
  Vec3 at(double t) const;
};

// The mid-side node between vertex nodes at grid positions pa and pb of a
// cylindrical part, p its place already projected: where proj (a callable
// bool(Vec3&) that puts a point on the node's surfaces, false when it
// fails) takes the part's line from pa to pb as far from pa as from pb,
// found by regula falsi on the line's parameter. p itself when it is
// there already or when a projection fails.
template <class Proj>
Vec3 cylmidonsrf(const Nodegrid& g, hxint pa, hxint pb, Vec3 p, Proj&& proj) {
  const Cylline line(g, pa, pb);
  const Vec3 A = line.at(0.0), B = line.at(1.0);
  const Vec3 ab = B - A;
  const double L2 = dot(ab, ab);
  // The signed excess of the distance to A over that to B, times 2|AB|.
  const auto off = [&](const Vec3& q) { return dot(q - A, q - A) - dot(q - B, q - B); };
  const double tol = 1e-13 * L2;
  double f = off(p);
  if (!(L2 > 0.0) || std::fabs(f) <= tol) return p;
  double lo = 0.0, hi = 1.0, flo = -L2, fhi = L2, t = 0.5;
  Vec3 q = line.at(t);
  if (!proj(q)) return p;
  f = off(q);
  int side = 0;
  for (int it = 0; it < 60 && std::fabs(f) > tol; ++it) {
    // Illinois: an end kept twice running has its value halved.
    if (f < 0.0) {
      lo = t, flo = f;
      if (side == -1) fhi *= 0.5;
      side = -1;
    } else {
      hi = t, fhi = f;
      if (side == 1) flo *= 0.5;
      side = 1;
    }
    t = lo - flo * (hi - lo) / (fhi - flo);
    if (!(t > lo && t < hi)) t = 0.5 * (lo + hi);
    q = line.at(t);
    if (!proj(q)) return p;
    f = off(q);
  }
  return std::fabs(f) <= std::fabs(off(p)) ? q : p;
}

}  // namespace hx
