// The last tests of the control-phase interpreter: see ctlfiles.h.
#include "main/ctlfiles.h"

#include <string>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/params.h"
#include "input/tokens.h"

namespace hx {

bool ctlfiles(Wordview word) {
  if (wordis(word, "mof")) {
    // An abandoned name leaves the old one.
    (void)readoutname(" Mesh Output File-name:");
  } else if (wordis(word, "cd")) {
    changedir();
  } else if (wordis(word, "pwd")) {
    showcwd();
  } else if (wordis(word, "glinfo")) {
    putmsgtext(" warning - GLINFO is not available in the X only version");
  } else if (wordis(word, "stop")) {
    endrun(1);
  } else {
    return false;
  }
  return true;
}

}  // namespace hx
