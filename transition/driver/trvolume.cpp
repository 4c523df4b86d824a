// The volume transition, first form: see trvolume.h.
#include "transition/driver/trvolume.h"

#include "part/notbuilt.h"
#include "transition/driver/trprepare.h"

namespace hx {

bool trvolume(const Trcontext& ctx, const hxint box[6], hxint*) {
  const Trprep prep = trprepare(ctx, trstate(), box);
  trunmark(ctx, prep);
  partnotbuilt(" error - transition elements are not built yet: the interface is left as it is");
  return false;
}

}  // namespace hx
