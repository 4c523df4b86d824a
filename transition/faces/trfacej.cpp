// The face transitions of a face of constant j: see trfacej.h.
#include "transition/faces/trfacej.h"

#include <vector>

#include "transition/faces/trfacei.h"

namespace hx {

std::span<const Trcase> trfacejcases() {
  // The cases of a face of constant i, each reaching its last strip cell
  // with the same offset at either end of the block: the quadratic 2 by 2
  // cells of a finer part take the offset of the linear ones on the high
  // side too.
  static const std::vector<Trcase> cases = [] {
    std::vector<Trcase> c(trfaceicases().begin(), trfaceicases().end());
    for (Trcase& k : c)
      for (auto& bystep : k.span)
        for (Trspan& s : bystep) s.offhigh = s.off;
    return c;
  }();
  return cases;
}

bool trfacej(const Trcontext& ctx, const hxint box[6], hxint flags[6]) {
  return trfacerun(ctx, trfacejframe, trfacejcases(), box, flags);
}

}  // namespace hx
