// What the geometry registers at start-up: see hooks.h.
#include "geometry/hooks.h"

#include <vector>

#include "geometry/curves2d.h"
#include "geometry/curves3d.h"
#include "geometry/surfnames.h"
#include "input/builtins.h"
#include "input/lists.h"
#include "input/message.h"

namespace hx {

namespace {

bool splinedefined() { return splrec.type >= 1 && splrec.type <= 3; }

hxint nknots() { return static_cast<hxint>(splrec.knots.size()); }

// Counts of the spline's point lists by its type.
hxint nknotpoints() { return splrec.type == 1 ? nknots() : nknots() - 2 * splrec.order + 2; }
hxint ncontrolpoints() { return splrec.type == 1 ? 0 : nknots() - splrec.order; }
hxint nweights() { return splrec.type == 3 ? nknots() - splrec.order : 0; }

// The built-in arrays of the last spline: "splks" (its knots), "splkps"
// and "splcps" (coordinate c of knot point or control point p), "splwats"
// (its weights).
void splinearray(hxint code, const hxint* indices, double& real, hxint& status) {
  if (!splinedefined()) {
    status = 1;
    return;
  }
  const hxint n = indices[0];
  if (code == 5 || code == 6) {
    const hxint c = indices[0];
    const hxint p = indices[1];
    const hxint count = code == 5 ? nknotpoints() : ncontrolpoints();
    const std::vector<double>& pts = code == 5 ? splrec.knotpoints : splrec.controlpoints;
    if (c < 1 || c > 3 || p < 1 || p > count || 3 * p > static_cast<hxint>(pts.size())) {
      status = 1;
      return;
    }
    real = pts[static_cast<std::size_t>(3 * (p - 1) + c - 1)];
    return;
  }
  const std::vector<double>& v = code == 4 ? splrec.knots : splrec.weights;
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
  if (n < 1 || n > static_cast<hxint>(int2drec.points.size())) {
    status = 1;
    return;
  }
  real = int2drec.points[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(code - 8)];
}

void splinesection() {
  if (!splinedefined() || splrec.curve <= 0) return;
  static const char* const titles[3] = {"Cubic Spline Data", "B-Spline Data", "NURBS Curve Data"};
  apadescription(titles[splrec.type - 1]);
  apaint("Curve # ", splrec.curve);
  apaint("Order   ", splrec.order);
  apaint("#_Knots ", nknots());
  auto values = [](const char* first, const std::vector<double>& v, hxint count, int per) {
    for (hxint k = 0; k < count && (k + 1) * per <= static_cast<hxint>(v.size()); ++k)
      apadline(k == 0 ? first : "        ", v.data() + k * per, per, 56);
  };
  values("Knots   ", splrec.knots, nknots(), 1);
  values("K Points", splrec.knotpoints, nknotpoints(), 3);
  if (splrec.type >= 2) values("C Points", splrec.controlpoints, ncontrolpoints(), 3);
  if (splrec.type == 3) values("W Points", splrec.weights, nweights(), 1);
}

void intersectionsection() {
  if (int2drec.points.empty()) return;
  putmsgtext("2D curve intersections");
  for (std::size_t k = 0; k < int2drec.points.size(); ++k)
    apadline(k == 0 ? "c2Dint  " : "        ", int2drec.points[k].data(), 4, 70);
}

}  // namespace

void geometryhooks() {
  setsurfacereader(readsurface);
  builtinint("nextsrf", [] { return nsurf + 1; });
  builtinint("nextcrv", [] { return ncrv3d + 1; });
  builtinint("nextln", [] { return ncrv2d + 1; });
  builtinint("splord", [] { return splrec.order; });
  builtinint("splcn", [] { return splrec.curve; });
  builtinint("spltyp", [] { return splrec.type; });
  builtinint("splnk", nknots);
  builtinint("n2dint", [] { return static_cast<hxint>(int2drec.points.size()); });
  builtinarrays(4, 7, splinearray);
  builtinarrays(8, 11, intersectionarray);
  builtinsection(Apasection::spline, splinesection);
  builtinsection(Apasection::intersections, intersectionsection);
}

}  // namespace hx
