// Part build driver, first form: see enddriver.h.
#include "core/runreset.h"
#include "partphase/enddriver.h"

#include "input/message.h"

namespace hx {

namespace {

const bool reset = runreset([] { partphase::blockcount = 0; });

}  // namespace

void enddriver(hxint, hxint, hxint, hxint, hxint copy, hxint, hxint&) {
  if (copy == 0) putmsgtext(" error - the end-of-part driver is not built yet: the part has no mesh");
}

hxint bbspace() { return 0; }
hxint epwordcount() { return 0; }
void bbmatch() {}

}  // namespace hx
