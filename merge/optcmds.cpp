// Analysis options, first form: see optcmds.h.
#include "merge/optcmds.h"

namespace hx {

void optlsnike(const char*, hxint& found) { found = 0; }
void optnike(const char*, hxint& found) { found = 0; }
void optdyna3d(const char*, hxint& found) { found = 0; }
void optnastran(const char*, hxint& found) { found = 0; }
void opttopaz(const char*, hxint& found) { found = 0; }
void optnenastran(const char*, hxint& found) { found = 0; }
void opttascint(const char*, hxint& found) { found = 0; }
void optabaqstep(const char*, hxint& found) { found = 0; }
void optansys(const char*, hxint& found) { found = 0; }
void optflow(const char*, hxint& found) { found = 0; }
void optfluent(const char*, hxint& found) { found = 0; }
void optmarc(const char*, hxint& found) { found = 0; }
void optnekton(const char*, hxint& found) { found = 0; }
void optotopaz(const char*, hxint& found) { found = 0; }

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

}  // namespace hx
