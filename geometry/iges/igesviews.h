// The IGES NURBS surfaces, other surfaces and curves as the surface
// builders, the trimming and the exact refinement read them: views onto
// the entity tables (the records, the paging files and the lookups), each
// made at its first use and kept while its entry names the same entity,
// until the tables are reset.
#pragma once

#include <functional>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/projection/refine.h"

namespace hx {

// The trimming curves of a trimmed surface (an entity 144 over it): for the
// outer boundary and each inner loop the number of its curve in the IGES
// curve table in the surface's parameter space and in model space, 0 where
// the entity gives none.
struct Igestrim {
  hxint po = 0, mo = 0;
  std::vector<hxint> pi, mi;  // one pair a loop
  // The entity's domain words U0, U1, V0, V1: the parameter ranges that the
  // parameter-space curves of another IGES surface may refer to.
  double dom[4] = {0.0, 1.0, 0.0, 1.0};
};
// An IGES curve as the trimming reads it: a polyline, (u, v, 0) points in a
// parameter space, (x, y, z) in model space (the surface's own frame) or in
// a plane's frame.
struct Igescurve {
  std::vector<Vec3> pts;
};

// An IGES NURBS surface: its definition and its own IGES transformation x'
// = R x + t (R by columns).
struct Igesnurbs {
  Nurbsdef def;
  bool trimmed = false;  // an entity 144 over the surface
  Igestrim trim;
  hxint owned = 0;  // directory word 13: part of another entity when not 0
  double rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double trans[3] = {0, 0, 0};
  // An offset surface (140) over the 128: its signed distance (D times its
  // orientation sign) and the 128's evaluation block with its derivative
  // nets, by which its points are moved along the normal.
  bool offset = false;
  double offdist = 0.0;
  std::vector<double> netblock;
};
// Another IGES surface: its point and first derivatives over the
// normalised parameters [0, 1]^2.
struct Igessurf {
  std::function<void(double u, double v, Vec3& s, Vec3& su, Vec3& sv)> eval;
  bool trimmed = false;
  Igestrim trim;
  hxint owned = 0;  // directory word 13
  // The IGES entity type of the surface (behind an offset surface): 118
  // ruled, 120 of revolution, 122 tabulated cylinder; 0 when not known.
  hxint basetype = 0;
};

// Entry n of the NURBS table: the 128's knots, weights and points from the
// paging files, its range, trimming and transformation (an offset surface
// gives the surface it offsets, with its signed distance); null when there is no entry n or its data
// cannot be read.
const Igesnurbs* igesnurbsof(hxint n);
// Entry n of the other-surface table, evaluated by igessrfder; null when
// there is none or its entity has no record.
const Igessurf* igessurfof(hxint n);
// Curve n of the curve table as a polyline: a copious data curve's own
// points; any other curve from its pieces (a spline's breaks, a NURBS
// curve's distinct knots, else eight pieces) each cut in eight, halved
// where a middle point lies farther than 2.5e-5 getol of the curve's box
// diagonal from its chord, up to igescurvemaxpts points. Null when there
// is no curve n or it cannot be evaluated.
inline constexpr hxint igescurvemaxpts = 5000;
const Igescurve* igescurveof(hxint n);

// The views forgotten (with the tables' reset, and the per-run reset that
// geometry/hooks registers).
void igesviewsreset();

}  // namespace hx
