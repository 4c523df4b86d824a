// The settings of the geometry code: see geomset.h.
#include "geometry/surfaces/geomset.h"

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
void raisepicgrid(hxint n) {
  if (n > state.maxpicgrid) state.maxpicgrid = n;
}
void geomsetreset() { state = Geomset{}; }

}  // namespace hx
