// The control-phase interpreter: see ctlinterp.h. The order of the tests is
// part of the command language: the 2D-curve commands, the material and
// option words of the current dialect and the output-code names are offered
// before the later keywords, so they are taken even where they equal one.
#include "main/ctlinterp.h"

#include "main/ctlfiles.h"
#include "main/ctlmaterial.h"
#include "main/ctlmotion.h"
#include "main/ctloptions.h"
#include "main/ctlparams.h"
#include "main/ctlpicture.h"

namespace hx {

void ctlinterp(const char* word, hxint& status) {
  status = 1;
  hxint found = 0;
  Outcode defcode = Outcode::none;
  if (ctlpicture(word)) return;
  if (ctlmotion(word)) return;
  if (ctlmaterial(word, found, defcode)) return;
  if (ctloptions(word, found, defcode)) return;
  if (ctlparams(word)) return;
  if (ctlfiles(word)) return;
  status = 0;
}

}  // namespace hx
