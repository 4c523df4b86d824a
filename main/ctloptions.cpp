// Control-phase option dialects and the default material: see ctloptions.h.
#include "main/ctloptions.h"

#include "core/matrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/runstate.h"
#include "merge/optcmds.h"
#include "merge/outcodes.h"

namespace hx {

namespace {

constexpr Wordcode<Outcode> families[] = {
    {"dynaopts", Outcode::dyna3d},     {"lsnkopts", Outcode::lsnike3d},
    {"nikeopts", Outcode::nike3d},     {"nastopts", Outcode::nastran},
    {"nenstopt", Outcode::nenastran},  {"lsdyopts", Outcode::lsdyna_fixed},
    {"flueopts", Outcode::fluentopts}, {"flowopts", Outcode::cfx4},
    {"ansyopts", Outcode::ansys},      {"abaqstep", Outcode::abaqus},
    {"tz3dopts", Outcode::topaz3d},    {"marcopts", Outcode::marc},
    {"nekopts", Outcode::nekton3d},    {"otz3dops", Outcode::otopaz3d},
};

void optionhandler(Outcode code, const char* word, hxint& found) {
  switch (code) {
    case Outcode::lsnike3d: optlsnike(word, found); break;
    case Outcode::nike3d:
    case Outcode::onike3d:
    case Outcode::enike3d: optnike(word, found); break;
    case Outcode::dyna3d: optdyna3d(word, found); break;
    case Outcode::nastran: optnastran(word, found); break;
    case Outcode::lsdyna_fixed:
    case Outcode::lsdyna_keyword: optlsdyna(word, found); break;
    case Outcode::topaz3d:
    case Outcode::es3d: opttopaz(word, found); break;
    case Outcode::nenastran: optnenastran(word, found); break;
    case Outcode::tascflow: opttascint(word, found); break;
    case Outcode::abaqus: optabaqstep(word, found); break;
    case Outcode::ansys: optansys(word, found); break;
    case Outcode::cfx4: optflow(word, found); break;
    case Outcode::fluentopts: optfluent(word, found); break;
    case Outcode::marc: optmarc(word, found); break;
    case Outcode::nekton3d:
    case Outcode::nekton2d: optnekton(word, found); break;
    case Outcode::otopaz3d: optotopaz(word, found); break;
    default: break;
  }
}

void defaultmaterial() {
  double r = 0.0;
  hxint m = 0;
  if (readreal(" default material number:", r, m) != Status::ok) return;
  if (m <= 0) {
    putmsgtext(" error - material number must be positive");
    inputerr(1);
    return;
  }
  setdefmatno(m);
}

}  // namespace

bool ctloptions(Wordview word, hxint& found, Outcode defcode) {
  if (found == 1) return true;
  if (wordis(word, "mate") || wordis(word, "material")) {
    defaultmaterial();
    return true;
  }
  if (const Outcode code = wordcode(word, families); code != Outcode::none) {
    parmset(parm::defcode, code);
    return true;
  }
  optionhandler(defcode, word.data(), found);
  if (found == 1) return true;
  return setoutfmt(word) == Status::ok;
}

}  // namespace hx
