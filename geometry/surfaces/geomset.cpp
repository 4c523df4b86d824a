// The settings of the geometry code: see geomset.h.
#include "geometry/surfaces/geomset.h"

#include <algorithm>

namespace hx {

namespace {
Geomset state;

}  // namespace

const Geomset& geomset() { return state; }

void setgetol(double g) { state.getol = g; }
void setacclevel(double a) { state.acclevel = a; }
void setnpll(hxint n) { state.npll = n; }
void setsmgap(double g) { state.smgap = g; }
void setfetol(double f) { state.fetol = f; }
void setsfasprat(double a) { state.sfasprat = a; }
void setsfmxpled(double e) { state.sfmxpled = e; }
void setigesfx(hxint n) { state.igesfx = n; }
void raisepicgrid(hxint n) {
  if (n > state.maxpicgrid) state.maxpicgrid = n;
}
void geomsetreset() { state = Geomset{}; }

hxint geomcount(hxint least, double n) {
  if (!(n >= static_cast<double>(least))) return least;  // also a count that is no number
  if (n >= static_cast<double>(geomcountmax)) return std::max(least, geomcountmax);
  return static_cast<hxint>(n);
}

}  // namespace hx
