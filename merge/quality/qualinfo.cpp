// Mesh quality and mass properties, first form: see qualinfo.h.
#include "merge/quality/qualinfo.h"

#include "input/message.h"

namespace hx {

void pinfocmd(hxint nparts) {
  if (nparts < 1) {
    putmsgtext(" no parts are defined");
    return;
  }
  putmsgtext(" error - element ranges of the parts are not built yet");
}

void histlabels() {}

}  // namespace hx
