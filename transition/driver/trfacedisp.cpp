// The face-region dispatcher: see trfacedisp.h.
#include "transition/driver/trfacedisp.h"

#include "part/notbuilt.h"
#include "transition/faces/trfacecase.h"
#include "transition/faces/trfacei.h"
#include "transition/faces/trfacej.h"

namespace hx {

namespace {

constexpr const char* notbuilt = " error - face transitions of this kind are not built yet: the interface is left as it is";

// A face of constant k of a linear block: the engine in the frame whose
// first direction has the ratio 3, the rows of the constant-i table read
// in that frame, the first group's pattern whatever the options.
bool trfacek(const Trcontext& ctx, const hxint box[6], hxint flags[6]) {
  const Trstate& st = trstate();
  const hxint q0 = st.bratio[0] * st.mratio[0];
  const Trframe f{2, q0 == 3 ? 0 : 1, q0 == 3 ? 1 : 0};
  const Trcase* k = ctx.nodestep == 1 && ctx.elemmode != 3 ? trcasefind(trfaceicases(), f, st) : nullptr;
  if (k == nullptr || (k->variant != Trvariant::a && k->variant != Trvariant::b)) {
    partnotbuilt(notbuilt);
    return false;
  }
  return trfacecase(ctx, f, *k, 1, box, flags);
}

}  // namespace

bool trfacedisp(const Trcontext& ctx, const hxint box[6], hxint flags[6]) {
  const hxint* reg = trstate().trreg;
  if (reg[0] == reg[3]) return trfacei(ctx, box, flags);
  if (reg[1] == reg[4]) return trfacej(ctx, box, flags);
  return trfacek(ctx, box, flags);
}

}  // namespace hx
