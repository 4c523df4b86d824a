// Points placed on a surface under a further condition: where a line meets
// it (projsurfstart), where the line through a node crosses two surfaces
// and how far apart (projsrfpair, projsrfpairn, for thickness
// measurements), where a viewing ray given by two planes meets it
// (projsurftol), and the point of it that sees a segment at 60 degrees from
// both ends (trisrfapex).
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// The point x where the line x0 + t d meets the surface of entry e: the
// line cut with the tangent plane at the foot of the last iterate, until
// the iterate lies within tol of its foot (at most 25 passes, or 3 passes
// that bring it no closer). Status 0 when found; 1 (x the last iterate)
// when the line runs along a tangent plane, a projection fails or the
// iterates do not settle.
[[nodiscard]] hxint projsurfstart(Vec3 x0, Vec3 d, Vec3& x, const Srfentry& e, double tol);

// The two points where the line through the node position abc (radius,
// angle in degrees and z in a cylindrical part, then placed by the local
// system) along d crosses two surfaces, with tolerance 1e-5 size, given
// back in the part's coordinates after its transformations; their
// distance. projsrfpair takes the surfaces from parameters 6 and 7 of
// surface n; projsrfpairn takes them as given and gives the status of the
// second crossing.
struct Pairpoints {
  Vec3 first, second;
};
double projsrfpair(Vec3 abc, Vec3 d, hxint n, double size, Pairpoints& out);
// projsrfpair for a point x of the merged model: no part coordinate system
// or transformation applies on the way in or out.
double projsrfpairat(Vec3 x, Vec3 d, hxint n, double size, Pairpoints& out);
double projsrfpairn(Vec3 abc, Vec3 d, hxint s1, hxint s2, double size, Pairpoints& out, hxint& status);

// The point x (in/out) moved where the line of the planes (p1, n1) and
// (p2, n2) meets surface s (niter passes of the three-surface driver),
// without messages. The tolerance is tol, or with tol 0 scaled by the
// diagonal of the surface's box. Status 2 (x unchanged) when s is not
// defined, else 0.
[[nodiscard]] hxint projsurftol(Vec3& x, Vec3 d, hxint s, Vec3 p1, Vec3 n1, Vec3 p2, Vec3 n2, hxint niter,
                                double tol = 0.0);

// The point of surface s that makes an equilateral triangle with p1 and p2
// (n1, n2 the surface normals there), on the side of n1 x (p2 - p1).
Vec3 trisrfapex(Vec3 p1, Vec3 n1, Vec3 p2, Vec3 n2, hxint s);

}  // namespace hx
