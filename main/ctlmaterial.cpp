// Control-phase material dialects: see ctlmaterial.h.
#include "main/ctlmaterial.h"

#include <cstring>

#include "analysis/materials/matcmds.h"
#include "core/codetable.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2dcmd.h"

namespace hx {

bool ctlmaterial(Wordview word, hxint& found, Outcode& defcode) {
  if (const Outcode code = matfamily(word, true); code != Outcode::none) {
    parmset(parm::defcode, code);
    // A family word whose code is not select-only goes on to the 2D-curve commands and the
    // material handler.
    if (codedesc(code)->matselectonly) return true;
  }
  setmatcmdword(word.data());
  crv2dcmd(found);
  if (found == 1) return true;
  // Read after the family test, so a code set above already applies here and in ctloptions, which
  // gets it next.
  defcode = parmget(parm::defcode);
  materialhandler(defcode, word.data(), found);
  return found == 1;
}

}  // namespace hx
