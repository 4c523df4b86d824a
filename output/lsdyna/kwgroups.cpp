// What the keyword deck has no card for: see kwgroups.h.
#include "output/lsdyna/kwgroups.h"

#include <functional>
#include <map>
#include <string>

#include "analysis/options/dynaopts.h"
#include "core/scratchrec.h"
#include "merge/conditions/facecondcmd.h"
#include "output/cardtext.h"
#include "output/dyna/leftout.h"
#include "output/lsdyna/contactcards.h"
#include "output/lsdyna/initvel.h"
#include "output/lsdyna/loadcards.h"

namespace hx {

namespace {

using namespace nckind;

constexpr std::string_view nocard = "the LS-DYNA keyword deck has no card for them";

// Whether the deck writes the nodal-condition record rec, of a kind its
// code's descriptor declares written (the others the warning of what the
// deck leaves out names, output/condsleft): the temperatures and
// temperature profiles under the thermal effects option that writes them
// only, the sliding interface nodes of an interface written with its
// contact only, the shell-to-solid nodes where the mesh has fibres to tie
// them to only, and the failure nodes of the failure tables only.
bool kwwrites(const hxint* rec) {
  if (isperiodicrec(rec)) return true;
  switch (rec[Ncw::kind]) {
    case tempnode: return dynaopt().teo == -2;
    case tempprofile: return dynaopt().teo == -9999;
    case sislave: case simaster: return contactwritten(rec[1], false);
    case shtoso: return deckmesh().fibrenodes > 0;
    // The failure tables the deck's failure nodes come from are made of
    // the linear elements.
    case failnode: return deckmesh().fail.ngroups() > 0;
    default: return true;
  }
}

std::string kwwhy(hxint kind) {
  if (kind == tempnode) return "they are written for the thermal effects option (teo) -2 only";
  if (kind == tempprofile) return "they are written for the thermal effects option (teo) -9999 only";
  if (kind == failnode) return std::string(failnowhy);
  return std::string(nocard);
}

// Whether the deck writes the face condition c, of a code its descriptor
// declares written (the others the warning of what the deck leaves out
// names): the pressures and tractions (-1, -9), the non-reflecting
// boundaries, the thermal boundaries (fluxes, convections, radiations), the
// symmetry planes with failure (-15), the interface save segments, the
// sliding interface segments of an interface written with its contact only
// and the shell-to-solid fibres where the mesh ties them only. Of a
// quadratic brick's faces the same on the face's corners, but the fibres;
// of an 8-node shell's, which the deck leaves out, none.
bool kwwritesface(const Mergedmesh& view, const Facecond& c) {
  const hxint k = c.kind();
  const bool declared = k == fc4pressure || k == -9 || k == fc4nonrefl || k == fc4flux || k == fc4fluxcounted ||
                        k == fc4fluxnodal || k == fc4convect || k == fc4radiate || k == -15 || k == fc4saveseg ||
                        k == fc4slideseg || k == fc4shtoso;
  if (!declared) return true;
  if (kwfaceleft(c)) return false;
  if (k == fc4slideseg) return contactwritten(c.w[Fc4w::siface], true);
  if (k == fc4shtoso) return !c.quadratic && view.fibrenodes > 0;
  return true;
}

bool definediface(const Mergedmesh& view, hxint n) {
  return n >= 1 && n <= view.interfaces && view.interfaceword(n, 1) != 0.0;
}

}  // namespace

void kwunwritten() {
  const Mergedmesh& view = deckmesh();
  nodecondsleftout(view, kwwrites, kwwhy);
  std::map<hxint, hxint, std::greater<>> faces;
  forfaceconds(view, [&](const Facecond& c) {
    // A face condition on an 8-node shell, which the deck leaves out, goes
    // with it and the dispatcher counts it (but a sliding interface's
    // segment); so does a segment of an interface no "sid" defines.
    if (c.kind() == fc4slideseg && !definediface(view, c.w[Fc4w::siface])) return;
    if (!kwwritesface(view, c) && !(kwfaceleft(c) && c.kind() != fc4slideseg)) ++faces[c.kind()];
  });
  for (const auto& [k, count] : faces) {
    const std::string w(facecondword(k));
    leftoutwarn(count,
                k == fc4shtoso   ? std::string("shell-to-solid fibres (shtoso)")
                : k == fc4flowbc ? std::string("flow boundary faces (cfc)")
                : w.empty()      ? "face conditions of code " + std::to_string(k)
                                 : "face conditions \"" + w + "\"",
                nocard);
  }
}

}  // namespace hx
