// IGES geometry and polygon surfaces, first form: what the part-type
// dispatcher calls of them, and the IGES entities as the refinement of the
// projection evaluates them. No IGES data can be loaded yet (the tables
// stay empty in a run; the tests fill them), and the ViewPoint reader is
// not built.
#pragma once

#include <functional>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/iges/igestables.h"
#include "geometry/projection/refine.h"

namespace hx {

// The version code of the IGES binary file last read (igescache): 2 for
// 1.0.2, 3 for 1.0.3, 4 for 2.1.0, 5 for 2.2.0, 0 none. The projection
// refines only at 0 and 5.
hxint igesbver();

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
struct Igestabs {
  std::vector<Igesnurbs> nurbs;  // entry n at n - 1 of the NURBS table
  std::vector<Igessurf> other;
  std::vector<Igescurve> curves;  // entry n at n - 1 of the curve table
};
namespace geometry {
inline Igestabs igestabs;  // the mutable instance: geometry/ only
}
inline const Igestabs& igestabs = geometry::igestabs;

// The counts of loaded IGES NURBS surfaces, other IGES surfaces and planar
// IGES surfaces (the IGES entity tables), which bound the numbers that "sd"
// accepts for "nurbs", "igess" and "igesp".
inline hxint igesnurbscount() { return igescount(igesnurbs); }
inline hxint igesothercount() { return igescount(igessurf); }
inline hxint igesplanecount() { return igescount(igesplane); }
// The count of loaded IGES curves, which bounds the sequence numbers of
// "igc", "igcs" and "igcsa".
inline hxint igescurvecount() { return igescount(igescurve); }

// Entry n of the NURBS and the other-surface tables; null when there is none.
const Igesnurbs* igesnurbsof(hxint n);
const Igessurf* igessurfof(hxint n);
// Curve n of the IGES curve table; null when there is none.
const Igescurve* igescurveof(hxint n);

// Reads the first file as the part's vertices and the second as polygons
// (4-node shells); status non-zero on failure.
void rdviewpoint(const char* name1, const char* name2, hxint& status);

// The per-run reset of the IGES tables (registered at start-up by
// geometry/hooks).
void igestabsreset();

}  // namespace hx
