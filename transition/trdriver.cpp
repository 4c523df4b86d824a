// The transition driver, first form: see trdriver.h.
#include "transition/trdriver.h"

#include "part/notbuilt.h"
#include "part/precstore.h"

namespace hx {

void trdriver(const hxint*, const hxint*, hxint flags[6], hxint*) {
  for (int f = 0; f < 6; ++f) flags[f] = 0;
  // Said once per build, however many index blocks meet the interfaces.
  if (precany(Plist::trbb))
    partnotbuilt(" error - transition elements are not built yet: the interface is left as it is");
}

void transout(const hxint*, const hxint*, hxint&) {}

}  // namespace hx
