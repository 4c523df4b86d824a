// The face transitions of a face of constant k: see trfacek.h.
#include "transition/faces/trfacek.h"

#include "transition/faces/trfacej.h"

namespace hx {

std::span<const Trcase> trfacekcases() { return trfacejcases(); }

bool trfacek(const Trcontext& ctx, const hxint box[6], hxint flags[6]) {
  return trfacerun(ctx, trfacekframe, trfacekcases(), box, flags);
}

}  // namespace hx
