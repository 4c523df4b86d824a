// The attachment and projection passes, first form: see attachpass.h.
#include "meshgen/attachpass.h"

#include "part/notbuilt.h"

namespace hx {

void curattach3d(const Nodegrid&) { stepnotbuilt(Plist::curves, "edges attached to 3D curves"); }
void bbpairmark(hxint, const Nodegrid&, hxint) {
  stepnotbuilt(Plist::bbpairs, "same-part interfaces");
}

hxint projedgeobj(double p[3], double t[3], const hxint* items, hxint n) {
  (void)p, (void)items, (void)n;
  t[0] = t[1] = t[2] = 0.0;
  return 1;
}

}  // namespace hx
