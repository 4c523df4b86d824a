// The output-format dispatcher: see outdispatch.h.
#include "main/outdispatch.h"

#include "core/settings.h"
#include "input/message.h"

namespace hx {

void outdispatch(hxint n) {
  (void)n;
  const hxint code = parmget(1);
  if (code == 0) {
    putmsgtext(" warning - no output option was specified");
    return;
  }
}

}  // namespace hx
