// The last tests of the control-phase interpreter: see ctlfiles.h.
#include "main/ctlfiles.h"

#include "core/endrun.h"
#include "core/textfmt.h"
#include "input/message.h"

namespace hx {

bool ctlfiles(const char* word) {
  if (wordis(word, "glinfo")) {
    putmsgtext(" warning - GLINFO is not available in the X only version");
    return true;
  }
  if (wordis(word, "stop")) endrun(1);
  return false;
}

}  // namespace hx
