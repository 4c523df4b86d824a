// The volume transition, first form: see trvolume.h.
#include "transition/driver/trvolume.h"

#include "part/notbuilt.h"

namespace hx {

bool trvolume(const Trcontext&, hxint*) {
  partnotbuilt(" error - transition elements are not built yet: the interface is left as it is");
  return false;
}

}  // namespace hx
