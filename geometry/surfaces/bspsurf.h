// Tensor-product B-spline surfaces (polynomial or rational): the basis
// functions and their derivatives, the point and the two parameter
// derivatives of a surface, and the sampler that turns a surface into a
// grid of points for the grid record (nurbsgrid: the adaptive sampler of
// the NURBS surfaces with its retries on the work sizes).
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/surfaces/gridrec.h"

namespace hx {

// The knot span of t (bsplspan counted from 0): s with k[s] <= t < k[s + 1],
// order - 1 at or before the first knot, n - 1 at or after the last (n the
// control point count).
hxint bspspan(const std::vector<double>& k, hxint order, hxint n, double t);
// The order non-zero basis functions at t in span s and their derivatives
// up to nder: d[j][r] the j-th derivative of basis s - order + 1 + r; the
// values are those of the shared basis kernel (geometry/curves/bspline.h).
void bspbasis(const std::vector<double>& k, hxint order, hxint s, double t, hxint nder,
              std::vector<std::vector<double>>& d);

// A B-spline surface: orders ou, ov, control point counts nu, nv; the
// knots (nu + ou and nv + ov), the weights and the control points (i
// fastest); rational false when every weight is 1.
struct Bspsurf {
  hxint ou = 0, ov = 0, nu = 0, nv = 0;
  std::vector<double> ku, kv, w;
  std::vector<Vec3> cp;
  bool rational = false;
};
// The point and its two first parameter derivatives at (u, v).
void bspeval(const Bspsurf& s, double u, double v, Vec3& p, Vec3& du, Vec3& dv);

// The sampled grid and the parameters of its lines.
struct Bspgrid {
  Gridpts pts;
  std::vector<double> pu, pv;
};
// The adaptive sampler of the NURBS kernels (nurbsproj) over [u0, u1] x
// [v0, v1], points moved by offset along the unit normal when not 0, with
// its retries: tolerance g x 2.5e-5 (g the relative
// geometry tolerance), work sizes c1 and c2 (raised as the retries ask and
// returned so that the caller keeps them). With igesoffset the IGES offset
// surface described last over s (igesnrbget) is sampled: its points come
// moved by its own signed distance (offset 0). Status 0, or 6 when the
// sampling gives up.
hxint nurbsgrid(const Bspsurf& s, double u0, double u1, double v0, double v1, double offset,
                hxint& c1, hxint& c2, Bspgrid& g, bool igesoffset);

}  // namespace hx
