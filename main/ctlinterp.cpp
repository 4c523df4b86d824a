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

Status ctlinterp(Wordview word) {
  hxint found = 0;
  Outcode defcode = Outcode::none;
  const bool taken = ctlpicture(word) || ctlmotion(word) || ctlmaterial(word, found, defcode) ||
                     ctloptions(word, found, defcode) || ctlparams(word) || ctlfiles(word);
  return taken ? Status::ok : Status::notmine;
}

}  // namespace hx
