// Control-phase option dialects and the default material: see ctloptions.h.
#include "main/ctloptions.h"

#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/runstate.h"
#include "merge/optcmds.h"
#include "merge/outcodes.h"

namespace hx {

namespace {

constexpr Wordcode families[] = {
    {"dynaopts", 5},  {"lsnkopts", 3},  {"nikeopts", 4},  {"nastopts", 7}, {"nenstopt", 16},
    {"lsdyopts", 8},  {"flueopts", 30}, {"flowopts", 29}, {"ansyopts", 28}, {"abaqstep", 27},
    {"tz3dopts", 12}, {"marcopts", 32}, {"nekopts", 33},  {"otz3dops", 48},
};

void optionhandler(hxint code, const char* word, hxint& found) {
  switch (code) {
    case 3: optlsnike(word, found); break;
    case 4: case 6: case 10: optnike(word, found); break;
    case 5: optdyna3d(word, found); break;
    case 7: optnastran(word, found); break;
    case 8: case 9: optlsdyna(word, found); break;
    case 12: case 14: opttopaz(word, found); break;
    case 16: optnenastran(word, found); break;
    case 24: opttascint(word, found); break;
    case 27: optabaqstep(word, found); break;
    case 28: optansys(word, found); break;
    case 29: optflow(word, found); break;
    case 30: optfluent(word, found); break;
    case 32: optmarc(word, found); break;
    case 33: case 34: optnekton(word, found); break;
    case 48: optotopaz(word, found); break;
    default: break;
  }
}

void defaultmaterial() {
  double r = 0.0;
  hxint m = 0;
  hxint st = 0;
  readreal(" default material number:", r, m, st);
  if (st != 0) return;
  if (m <= 0) {
    putmsgtext(" error - material number must be positive");
    inputerr(1);
    return;
  }
  defmatno = m;
}

}  // namespace

bool ctloptions(const char* word, hxint& found, hxint defcode) {
  if (found == 1) return true;
  if (wordis(word, "mate") || wordis(word, "material")) {
    defaultmaterial();
    return true;
  }
  if (const hxint code = wordcode(word, families)) {
    parmset(17, code);
    return true;
  }
  optionhandler(defcode, word, found);
  if (found == 1) return true;
  setoutfmt(word, found);
  return found == 1;
}

}  // namespace hx
