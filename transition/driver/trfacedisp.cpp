// The face-region dispatcher: see trfacedisp.h.
#include "transition/driver/trfacedisp.h"

#include "transition/faces/trfacei.h"
#include "transition/faces/trfacej.h"
#include "transition/faces/trfacek.h"

namespace hx {

bool trfacedisp(const Trcontext& ctx, const hxint box[6], hxint flags[6]) {
  // The lows come first, then the highs, so one direction's bounds lie three apart: 3, 1, 1, 3, 5,
  // 9 has constant i.
  const hxint* reg = trstate().trreg;
  if (reg[0] == reg[3]) return trfacei(ctx, box, flags);
  if (reg[1] == reg[4]) return trfacej(ctx, box, flags);
  // The k bounds go untested, so a region with no equal bounds would land here too.
  return trfacek(ctx, box, flags);
}

bool trfaceready(const Trcontext& ctx, const hxint box[6]) {
  const Trstate& st = trstate();
  const hxint* reg = st.trreg;
  // These tests must keep the order of trfacedisp, or the answer would be for another direction's
  // cases than the one then run.
  if (reg[0] == reg[3]) return trfacecanrun(ctx, st, trfaceiframe, trfaceicases(), box);
  if (reg[1] == reg[4]) return trfacecanrun(ctx, st, trfacejframe, trfacejcases(), box);
  return trfacecanrun(ctx, st, trfacekframe, trfacekcases(), box);
}

}  // namespace hx
