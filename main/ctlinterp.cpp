// The control-phase interpreter: see ctlinterp.h.
#include "main/ctlinterp.h"

#include "core/endrun.h"
#include "core/textfmt.h"

namespace hx {

void ctlinterp(const char* word, hxint& status) {
  status = 1;
  if (wordis(word, "stop")) endrun(1);
  status = 0;
}

}  // namespace hx
