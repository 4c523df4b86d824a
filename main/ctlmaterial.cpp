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
constexpr Wordcode families[] = {
    {"dynamats", 5},  {"dynaeos", 5},   {"lsnkmats", 3},  {"nikemats", 4},  {"nastmats", 7},
    {"nensmats", 16}, {"lsdymats", 8},  {"lsdyeos", 8},   {"lsdythmt", 8},  {"icfepmat", 54},
    {"fluemats", 36}, {"starmats", 41}, {"flowmats", 29}, {"ansymats", 28}, {"abaqmats", 27},
    {"tz3dmats", 12}, {"patmats", 31},  {"marcmats", 32}, {"otz3dmat", 48},
};

// The material handler of a definition code.
void materialhandler(hxint code, const char* word, hxint& found) {
  switch (code) {
    case 3: matlsnike(found); break;
    case 4: case 6: case 10: matnike(found); break;
    case 5: matdyna3d(found); break;
    case 7: matnastran(word, found, 8); break;
    case 8: case 9: matlsdyna(found); break;
    case 12: case 14: case 48: mattopaz(word, found, 8); break;
    case 16: matnenastran(word, found, 8); break;
    case 27: matabaqus(word, found, 8); break;
    case 28: matansys(word, found, 8); break;
    case 31: matpatran(word, found, 8); break;
    case 32: matmarc(word, found, 8); break;
    case 36: matfluent(word, found, 8); break;
    case 41: matstarcd(word, found, 8); break;
    case 54: maticfep(word, found, 8); break;
    default: break;
  }
}

}  // namespace

bool ctlmaterial(const char* word, hxint& found, hxint& defcode) {
  if (const hxint code = wordcode(word, families)) {
    parmset(17, code);
    if (wordis(word, "flowmats")) return true;  // no handler
  }
  std::memcpy(matcmdword, word, 8);
  crv2dcmd(found);
  if (found == 1) return true;
  defcode = parmget(17);
  materialhandler(defcode, word, found);
  return found == 1;
}

}  // namespace hx
