// What the geometry registers at start-up: see hooks.h.
#include "geometry/hooks.h"

#include <vector>

#include "core/runreset.h"
#include "geometry/curves/bsplfit.h"
#include "geometry/projection/closest.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/crvspline.h"
#include "geometry/curves/curves3d.h"
#include "geometry/iges/igestables.h"
#include "geometry/surfaces/fsetsurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/hermsurf.h"
#include "geometry/iges/igesplanes.h"
#include "geometry/iges/igessrfproj.h"
#include "geometry/iges/igessurfs.h"
#include "geometry/iges/igesfirst.h"
#include "geometry/iges/igesviews.h"
#include "geometry/facets/polysets.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/splinesurf.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/builtins.h"
#include "input/lists.h"
#include "input/message.h"
#include "part/precmaint.h"

namespace hx {

namespace {

// Connects the geometry's records to the lower layers by handing them callbacks. The functions
// before geometryhooks answer requests for built-in array elements, print sections about the last
// spline and the 2D curve intersections, and sample patches for "sd hermite". They read splinedata
// and int2drec at the time they are called, so they reflect the current records. The codes given
// at registration must agree with those the array callbacks decode.
bool splinedefined() { return geometry::splinedata.type >= 1 && geometry::splinedata.type <= 3; }

// The size is made signed because the counts below subtract the order from it, and an unsigned
// difference would wrap round for a short knot list.
hxint nknots() { return static_cast<hxint>(geometry::splinedata.knots.size()); }

// Counts of the spline's point lists by its type.
hxint nknotpoints() { return geometry::splinedata.type == 1 ? nknots() : nknots() - 2 * geometry::splinedata.order + 2; }
// With 10 knots and order 4 there are 6 control points, while the knot points counted above number
// 10 - 8 + 2 = 4. Type 1 has as many knot points as knots and no control points.
hxint ncontrolpoints() { return geometry::splinedata.type == 1 ? 0 : nknots() - geometry::splinedata.order; }
// One weight per control point, and 0 for the other types, so that a request for a weight is
// refused there by the range test.
hxint nweights() { return geometry::splinedata.type == 3 ? nknots() - geometry::splinedata.order : 0; }

// The built-in arrays of the last spline: "splks" (its knots), "splkps"
// and "splcps" (coordinate c of knot point or control point p), "splwats"
// (its weights).
void splinearray(hxint code, const hxint* indices, double& real, hxint& status) {
  // Status is written on failure alone; on success it keeps the caller's value.
  if (!splinedefined()) {
    status = 1;
    return;
  }
  const hxint n = indices[0];
  if (code == 5 || code == 6) {
    const hxint c = indices[0];
    const hxint p = indices[1];
    const hxint count = code == 5 ? nknotpoints() : ncontrolpoints();
    const std::vector<double>& pts = code == 5 ? geometry::splinedata.knotpoints : geometry::splinedata.controlpoints;
    // The count follows from the knots, not from the stored list, so the list's own length is
    // tested as well before it is indexed.
    if (c < 1 || c > 3 || p < 1 || p > count || 3 * p > static_cast<hxint>(pts.size())) {
      status = 1;
      return;
    }
    // Points are stored as x, y, z triples: c = 2 of p = 3 is element 3 * 2 + 2 - 1 = 7.
    real = pts[static_cast<std::size_t>(3 * (p - 1) + c - 1)];
    return;
  }
  // Codes 5 and 6 have returned by now, so of the registered range 4 to 7 a code other than 4
  // means the weights.
  const std::vector<double>& v = code == 4 ? geometry::splinedata.knots : geometry::splinedata.weights;
  const hxint count = code == 4 ? nknots() : nweights();
  if (n < 1 || n > count || n > static_cast<hxint>(v.size())) {
    status = 1;
    return;
  }
  real = v[static_cast<std::size_t>(n - 1)];
}

// The built-in arrays of the 2D curve intersections: "x2dci", "y2dci",
// "rarcl1", "rarcl2".
void intersectionarray(hxint code, const hxint* indices, double& real, hxint& status) {
  const hxint n = indices[0];
  if (n < 1 || n > static_cast<hxint>(geometry::int2drec.points.size())) {
    status = 1;
    return;
  }
  // Codes 8 to 11 select columns 0 to 3 of the intersection's row.
  real = geometry::int2drec.points[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(code - 8)];
}

void splinesection() {
  // The type must be 1 to 3 before it indexes the titles below.
  if (!splinedefined() || geometry::splinedata.curve <= 0) return;
  static const char* const titles[3] = {"Cubic Spline Data", "B-Spline Data", "NURBS Curve Data"};
  apadescription(titles[geometry::splinedata.type - 1]);
  apaint("Curve # ", geometry::splinedata.curve);
  apaint("Order   ", geometry::splinedata.order);
  apaint("#_Knots ", nknots());
  // Prints one row of per values at a time, the label on the first row and blanks of equal width
  // after it. It stops at the last complete row when the vector is shorter than the count.
  auto values = [](const char* first, const std::vector<double>& v, hxint count, int per) {
    for (hxint k = 0; k < count && (k + 1) * per <= static_cast<hxint>(v.size()); ++k)
      apadline(k == 0 ? first : "        ", v.data() + k * per, per, 56);
  };
  values("Knots   ", geometry::splinedata.knots, nknots(), 1);
  values("K Points", geometry::splinedata.knotpoints, nknotpoints(), 3);
  if (geometry::splinedata.type >= 2) values("C Points", geometry::splinedata.controlpoints, ncontrolpoints(), 3);
  if (geometry::splinedata.type == 3) values("W Points", geometry::splinedata.weights, nweights(), 1);
}

void intersectionsection() {
  if (geometry::int2drec.points.empty()) return;
  putmsgtext("2D curve intersections");
  for (std::size_t k = 0; k < geometry::int2drec.points.size(); ++k)
    apadline(k == 0 ? "c2Dint  " : "        ", geometry::int2drec.points[k].data(), 4, 70);
}

// "sd hermite" samples its patches adaptively.
hxint hermsample(hxint block, hxint rows, hxint columns, double dist, double tol, Gridpts& g, std::vector<double>& pu,
                 std::vector<double>& pv) {
  static constexpr double unit[4] = {0.0, 1.0, 0.0, 1.0};
  Bspgrid b;
  const hxint st = igessrfsample(igesgridpatch, block, {}, dist, unit, tol, rows, columns, b);
  // A lack of room is reported as 1 and other failures as 2. The grid and its parameters are
  // handed over on success alone, so on failure the caller's g, pu and pv keep their contents.
  if (st != igesgridok) return st == igesgridroom ? 1 : 2;
  g = std::move(b.pts);
  pu = std::move(b.pu);
  pv = std::move(b.pv);
  return 0;
}

}  // namespace

void geometryhooks() {
  runreset(igestablesreset);
  runreset(curves2dreset);
  runreset(curves3dreset);
  runreset(crvsplinereset);
  runreset(bsplfitreset);
  runreset(geomsetreset);
  runreset(polysetsreset);
  runreset(igesplanesreset);
  runreset(igessurfsreset);
  runreset(projsurfreset);
  runreset(splinesurfreset);
  runreset(closestreset);
  runreset(igesviewsreset);
  runreset(surftablereset);
  runreset(surfnamesreset);
  setsurfacereader(readsurface);
  setsrfrefhook(srfrefupd);
  sethermsampler(hermsample);
  // The three "next" words give the count plus one at the time of the call, so they move on as
  // entities are added.
  builtinint("nextsrf", [] { return geometry::nsurf + 1; });
  builtinint("nextcrv", [] { return geometry::crv3dtab.crv3dcount + 1; });
  builtinint("nextln", [] { return geometry::ncrv2d + 1; });
  builtinint("splord", [] { return geometry::splinedata.order; });
  builtinint("splcn", [] { return geometry::splinedata.curve; });
  builtinint("spltyp", [] { return geometry::splinedata.type; });
  builtinint("splnk", nknots);
  builtinint("n2dint", [] { return static_cast<hxint>(geometry::int2drec.points.size()); });
  // The ranges must match the handlers: splinearray decodes 4 to 7, and intersectionarray
  // subtracts 8 from its code to get a column.
  builtinarrays(4, 7, splinearray);
  builtinarrays(8, 11, intersectionarray);
  builtinsection(Apasection::spline, splinesection);
  builtinsection(Apasection::intersections, intersectionsection);
}

}  // namespace hx
