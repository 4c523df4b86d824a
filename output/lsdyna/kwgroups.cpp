// What the keyword deck does not write yet: see kwgroups.h.
#include "output/lsdyna/kwgroups.h"

#include <string>

#include "core/scratchrec.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/contactcards.h"
#include "analysis/options/dynaopts.h"
#include "output/lsdyna/loadcards.h"

namespace hx {

namespace {

void notwritten(const char* what) {
  putmsgtext(std::string(" warning - ") + what + " are not written to the LS-DYNA keyword deck yet");
}

}  // namespace

void kwunwritten() {
  const Mergedmesh& view = deckmesh();
  if (view.counts.nbeam3 > 0) notwritten("3-node beam elements");
  if (view.counts.nshell8 > 0) notwritten("8-node shell elements");
  // Nodal-condition records other than the time-history requests, the ALE
  // smoothing constraints, the construction-stage part loads, the SPH
  // particles, the discrete spheres, the nodal loads and the failure nodes
  // (their copies and tied sets), which their groups write; face records
  // other than the pressures and tractions.
  bool conditions = false;
  hxint rec[10];
  for (hxint k = 1; k <= view.counts.nodecondrecs && !conditions; ++k) {
    view.nodecond(k, rec);
    const hxint kind = rec[Ncw::kind];
    // A record switched off ("rml", or replaced by a later condition) is
    // written by no group; the ends of springs and dampers are written as
    // their elements.
    conditions = kind >= 0 && ((kind < nckind::nodehist || kind > nckind::solidhist) && kind != nckind::alesmooth &&
                 kind != nckind::stageremove && kind != nckind::stagegravity && kind != nckind::stagestiffen &&
                 kind != nckind::sph && kind != nckind::sphere && kind != 0 && kind != 25 && kind != 50 &&
                 kind != 51 && kind != 1 && kind != 2 && kind != 20 && (kind < 60 || kind > 65) && kind != 27 &&
                 kind != 3 && kind != 4 && kind != 5 && kind != 6 && kind != 21 && kind != 42 && kind != 26 && kind != 46 && kind != 47 && kind != 39 && kind != 40 && (kind != 30 || dynaopt().teo != -2) &&
                 (kind != 48 || dynaopt().teo != -9999) && ((kind != 43 && kind != 44) || !contactwritten(rec[1], false)) && kind != 31 &&
                 kind != nckind::failnode && kind != nckind::onshell && kind != nckind::shellgone &&
                 kind != nckind::spdfirst && kind != nckind::spdsecond);
  }
  if (conditions) notwritten("nodal conditions");
  bool faces = false;
  hxint f[17];
  for (hxint k = 1; faceconds(view) && k <= view.counts.face4recs && !faces; ++k) {
    view.face4(k, f);
    faces = f[Fc4w::mat] <= 0 && f[Fc4w::mat] != -1 && f[Fc4w::mat] != -9 &&
            f[Fc4w::mat] != -12 && f[Fc4w::mat] != -3 && f[Fc4w::mat] != -7 && f[Fc4w::mat] != -23 &&
            f[Fc4w::mat] != -4 && f[Fc4w::mat] != -5 &&
            f[Fc4w::mat] != -15 && f[Fc4w::mat] != -16 && (f[Fc4w::mat] != -2 || !contactwritten(f[7], true)) &&
            (f[Fc4w::mat] != -35 || view.fibrenodes == 0);
  }
  if (faces) notwritten("face conditions");
}

}  // namespace hx
