// Control-phase material dialects: see ctlmaterial.h.
#include "main/ctlmaterial.h"

#include <cstring>

#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/curves2d.h"
#include "merge/matcmds.h"

namespace hx {

namespace {

// Tested in this order.
constexpr Wordcode<Outcode> families[] = {
    {"dynamats", Outcode::dyna3d},       {"dynaeos", Outcode::dyna3d},
    {"lsnkmats", Outcode::lsnike3d},     {"nikemats", Outcode::nike3d},
    {"nastmats", Outcode::nastran},      {"nensmats", Outcode::nenastran},
    {"lsdymats", Outcode::lsdyna_fixed}, {"lsdyeos", Outcode::lsdyna_fixed},
    {"lsdythmt", Outcode::lsdyna_fixed}, {"icfepmat", Outcode::icfep},
    {"fluemats", Outcode::fluent},       {"starmats", Outcode::starcd},
    {"flowmats", Outcode::cfx4},         {"ansymats", Outcode::ansys},
    {"abaqmats", Outcode::abaqus},       {"tz3dmats", Outcode::topaz3d},
    {"patmats", Outcode::neutral},       {"marcmats", Outcode::marc},
    {"otz3dmat", Outcode::otopaz3d},
};

}  // namespace

bool ctlmaterial(Wordview word, hxint& found, Outcode& defcode) {
  if (const Outcode code = wordcode(word, families); code != Outcode::none) {
    parmset(parm::defcode, code);
    if (wordis(word, "flowmats")) return true;  // no handler
  }
  setmatcmdword(word.data());
  crv2dcmd(found);
  if (found == 1) return true;
  defcode = parmget(parm::defcode);
  materialhandler(defcode, word.data(), found);
  return found == 1;
}

}  // namespace hx
