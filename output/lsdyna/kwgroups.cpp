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

// Whether a group of the deck writes the nodal-condition record rec: the
// time-history requests, the ALE smoothing constraints, the
// construction-stage part loads, the SPH particles, the discrete spheres,
// the nodal loads, the prescribed motions (1, 2, 20, 60-65), the initial
// velocities, the boundary and initial temperatures, the stone-wall nodes
// (5), the extra nodes (6), the heat generations, the momentum
// depositions, the local constraints (26, 46, 47), the cross sections (39,
// 40), the failure nodes, the cohesive shell marks and the ends of springs
// and dampers; the temperatures and temperature profiles under the thermal
// effects option that writes them, the sliding interface nodes of an
// interface written with its contact, and the shell-to-solid nodes where
// the mesh has fibres to tie them to.
bool kwwrites(const hxint* rec) {
  const hxint k = rec[Ncw::kind];
  // The periodic records of the kinds they share have no card.
  if (isperiodicrec(rec)) return false;
  if (k < 0 || (k >= nodehist && k <= solidhist) || (k >= 60 && k <= 65)) return true;
  switch (k) {
    case force: case moment: case followforce: case followmoment:
    case 1: case 2: case 20: case nodevelocity: case bndtemp: case nodetemp: case 5: case 6:
    case heatgen: case momentum: case 26: case slideplane: case vectorspc: case 39: case 40:
    case alesmooth: case stageremove: case stagegravity: case stagestiffen: case sph: case sphere:
    case failnode: case onshell: case spdfirst: case spdsecond:
      return true;
    case tempnode: return dynaopt().teo == -2;
    case tempprofile: return dynaopt().teo == -9999;
    case sislave: case simaster: return contactwritten(rec[1], false);
    case shtoso: return deckmesh().fibrenodes > 0;
    default: return false;
  }
}

std::string kwwhy(hxint kind) {
  if (kind == tempnode) return "they are written for the thermal effects option (teo) -2 only";
  if (kind == tempprofile) return "they are written for the thermal effects option (teo) -9999 only";
  return std::string(nocard);
}

// Whether a group of the deck writes the face condition c: the elements, the
// pressures and tractions (-1, -9), the non-reflecting boundaries, the
// thermal boundaries (fluxes, convections, radiations), the symmetry
// planes with failure (-15), the interface save segments, the sliding
// interface segments of an interface written with its contact and the
// shell-to-solid fibres where the mesh ties them. Of a quadratic brick's
// faces the same on the face's corners, but the fibres; of an 8-node
// shell's, which the deck leaves out, none.
bool kwwritesface(const Mergedmesh& view, const Facecond& c) {
  const hxint* f = c.w;
  const hxint k = f[Fc4w::mat];
  if (kwfaceleft(c)) return false;
  const bool segment = k == fc4slideseg && contactwritten(f[Fc4w::siface], true);
  if (c.quadratic && k == fc4shtoso) return false;
  // The condition codes run from -1 to -38; a deleted shell keeps its
  // material less 20000, a condition switched off with its element its
  // code less 20000: neither is a condition to write.
  return k > 0 || k <= -100 || k == fc4pressure || k == -9 || k == fc4nonrefl || k == fc4flux || k == fc4fluxcounted ||
         k == fc4fluxnodal || k == fc4convect || k == fc4radiate || k == -15 || k == fc4saveseg || segment ||
         (k == fc4shtoso && view.fibrenodes > 0);
}

}  // namespace

void kwunwritten() {
  const Mergedmesh& view = deckmesh();
  nodecondsleftout(view, kwwrites, kwwhy);
  std::map<hxint, hxint, std::greater<>> faces;
  forfaceconds(view, [&](const Facecond& c) {
    // The topology patches of parts built for another code's files are no
    // condition of the user's; a face condition on an 8-node shell, which
    // the deck leaves out, goes with it and the dispatcher counts it (but a
    // sliding interface's segment).
    if (c.kind() != fc4topopatch && !kwwritesface(view, c) && !(kwfaceleft(c) && c.kind() != fc4slideseg))
      ++faces[c.kind()];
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
