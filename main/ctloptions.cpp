// Control-phase option dialects and the default material: see ctloptions.h.
#include "main/ctloptions.h"

#include "analysis/options/optcmds.h"
#include "analysis/outcodes.h"
#include "core/codetable.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/runstate.h"

namespace hx {

namespace {

// The default material is held to the numbers the part phase's "mate"
// takes: every deck writes it as a material number.
void defaultmaterial() {
  hxint m = 0;
  if (!readintin(" default material number:", m, 1, matnumbermax, " error - material number must be positive",
                 matnumbertoolarge))
    return;
  setdefmatno(m);
}

}  // namespace

bool ctloptions(Wordview word, hxint& found, Outcode defcode) {
  if (found == 1) return true;
  if (wordis(word, "mate") || wordis(word, "material")) {
    defaultmaterial();
    return true;
  }
  if (const Outcode code = optfamily(word, true); code != Outcode::none) {
    parmset(parm::defcode, code);
    return true;
  }
  optionhandler(defcode, word.data(), found);
  if (found == 1) return true;
  return setoutfmt(word) == Status::ok;
}

}  // namespace hx
