// The settings of the geometry code: the relative geometry tolerance from
// which the surface constructors derive their sampling densities, the
// projection accuracy level, the polygon list limit of the closest-point
// searches, the small-gaps and feature tolerances of the facet surfaces,
// and the largest picture grid that a surface constructor has made. The
// commands of every phase set them through the setters; the geometry code
// reads them.
#pragma once

#include "core/types.h"

namespace hx {

struct Geomset {
  double getol = 1.0;      // relative geometry tolerance ("getol"), > 0
  double acclevel = 1.0;   // projection accuracy level ("accuracy"), in (0, 1e9]
  hxint npll = 30;         // polygons kept in the linear candidate list ("npll")
  double smgap = 1.0e-6;   // small-gaps tolerance, relative to a box diagonal ("smgap")
  double fetol = -2.0;     // feature tolerance as -cos of the angle; -2 no feature edges ("fetol")
  hxint maxpicgrid = 0;    // points of the largest surface picture grid made so far
  double sfasprat = -1.0;  // the aspect-ratio limit of blended surfaces ("sfasprat"; 3 when <= 0)
  double sfmxpled = -1.0;  // the largest cell edge of blended surfaces ("sfmxpled"; off when <= 0)
  hxint igesfx = 0;        // "igesfx": 1 the rotations of IGES transformations read by rows
};

// Read-only view for every reader; the setters below write it.
const Geomset& geomset();

void setgetol(double g);
void setacclevel(double a);
void setnpll(hxint n);
void setsmgap(double g);
void setfetol(double f);
void setsfasprat(double a);
void setsfmxpled(double e);
void setigesfx(hxint n);
// Raises the largest picture grid size to at least n points.
void raisepicgrid(hxint n);
// Back to the values of a fresh run.
void geomsetreset();

// The iteration budgets of the projection drivers scale with the accuracy
// level; above this factor they would make a projection run for hours, so
// the budgets stop growing there (the tolerances still shrink).
inline constexpr double accbudgetmax = 1000.0;
inline double accbudget() {
  const double a = geomset().acclevel;
  return a < accbudgetmax ? a : accbudgetmax;
}

// The points that a sampling by the relative geometry tolerance makes along
// one line (an arc, a ring, a row of a surface's grid) grow as the tolerance
// shrinks; beyond this count a smaller tolerance refines no further, so that
// a tolerance set very small asks for a fine sampling, not for gigabytes.
inline constexpr hxint geomcountmax = 10000;
// Such a count n (a real, which may be huge or no number) truncated and
// held to least .. max(least, geomcountmax).
hxint geomcount(hxint least, double n);

}  // namespace hx
