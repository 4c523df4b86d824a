// Region-list services of the relaxation passes: first form, see regionpass.h.
#include "meshgen/regionpass.h"

namespace hx {

void regsplitdel(Regionlists&, hxint&) {}

void regbbpairs(Regionlists&, hxint, hxint, hxint& npairs) { npairs = 0; }

void regtouchpairs(Regionlists&, hxint, hxint, hxint&) {}

void relaxregclass(Regionlists&, hxint, hxint, hxint, hxint) {}

void relaxkernel3d(hxint, hxint, hxint, hxint, Regionlists&, hxint, hxint, hxint, hxint& nresults) {
  nresults = 0;
}

void regresultpost(hxint, hxint, hxint&) {}

hxint unifmsize() { return 0; }

}  // namespace hx
