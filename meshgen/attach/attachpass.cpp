// The attachment and projection passes, first form: see attachpass.h.
#include "meshgen/attach/attachpass.h"


namespace hx {

hxint projedgeobj(double p[3], double t[3], const hxint* items, hxint n) {
  (void)p, (void)items, (void)n;
  t[0] = t[1] = t[2] = 0.0;
  return 1;
}

}  // namespace hx
