// The face-region dispatcher, first form: see trfacedisp.h.
#include "transition/driver/trfacedisp.h"

#include "part/notbuilt.h"

namespace hx {

bool trfacedisp(const Trcontext&, hxint*) {
  partnotbuilt(" error - face transitions are not built yet: the interface is left as it is");
  return false;
}

}  // namespace hx
