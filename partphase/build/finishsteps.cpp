// Block faces and finishing steps of a part build: see finishsteps.h.
//
// A list of recorded commands that no step of the build reads (the blude
// interfaces of a part that is no blude part) is reported in its place in
// the order.
#include "partphase/build/finishsteps.h"

#include <bit>
#include <cstdint>

#include "core/codetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "partphase/endsteps/templates.h"
#include "partphase/interfaces/bbmarks.h"
#include "partphase/interfaces/bbmaster.h"
#include "partphase/interfaces/trbbclash.h"
#include "partphase/endsteps/bcfaces.h"
#include "partphase/endsteps/beamelems.h"
#include "partphase/endsteps/beamlines.h"
#include "partphase/endsteps/bcflags.h"
#include "partphase/build/blockelems.h"
#include "partphase/build/buildstate.h"
#include "part/delflags.h"
#include "part/regiontests.h"
#include "partphase/endsteps/edgeloads.h"
#include "partphase/endsteps/eshfaces.h"
#include "partphase/endsteps/elemconds.h"
#include "partphase/endsteps/elemsets.h"
#include "partphase/endsteps/exprfaces.h"
#include "partphase/endsteps/exprnodeconds.h"
#include "partphase/endsteps/linearonly.h"
#include "partphase/endsteps/facesets.h"
#include "partphase/commands/facesurfs.h"
#include "partphase/endsteps/flowzones.h"
#include "partphase/endsteps/geopconds.h"
#include "partphase/endsteps/namregfaces.h"
#include "partphase/endsteps/periodrecs.h"
#include "partphase/endsteps/joints.h"
#include "partphase/endsteps/ndloads.h"
#include "partphase/endsteps/nodeconds.h"
#include "partphase/endsteps/orientremap.h"
#include "partphase/endsteps/pointmasses.h"
#include "partphase/endsteps/printblocks.h"
#include "partphase/endsteps/sfbconds.h"
#include "partphase/endsteps/shellconds.h"
#include "partphase/holes/holemesh.h"
#include "partphase/holes/vorur.h"
#include "partphase/endsteps/trbcfaces.h"
#include "partphase/endsteps/trelemconds.h"
#include "partphase/endsteps/shtosorecs.h"
#include "part/parttable.h"
#include "part/notbuilt.h"
#include "part/precstore.h"

namespace hx {

namespace {

// The face conditions of one face of a solid block.
void faceconds(const Nodegrid& g, const hxint face[6], const hxint block[6], const hxint flags[6],
               hxint orient) {
  bcfaces(g, face, block, flags, orient);
  const Outcode code = genstate.code;
  if (codehas(code, Cap::triquadratic)) l60faces(g, face, block, flags, orient);
}

}  // namespace

// Gives every node of the part the part's own temperature, as the base on which tempfieldcond then
// works. An array that is too short is left as it is, and tempfieldcond still runs.
void temparray() {
  const hxint n = genstate.ni * genstate.nj * genstate.nk;
  if (walen(wa::work71) < n) return;
  const double t = partreal(genstate.partno, Partreal::temp);
  std::int64_t* a = wordptr(wabase(wa::work71));
  // The work array holds integer words, so the bits of the double are stored unchanged; a plain
  // conversion would cut off the fraction. The pressure amplitudes start at word nn of the same
  // array, and n never exceeds nn, so this loop does not reach them.
  for (hxint p = 0; p < n; ++p) a[p] = std::bit_cast<std::int64_t>(t);
}

// Visits the recorded index blocks once their elements exist, since partbuild calls it after
// indexblockloop. Each solid block passes its faces one at a time to faceconds, and for linear
// parts the whole block then goes to the expression, flow and named-region steps.
void faceloop(const Nodegrid& g) {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    const hxint exempt = pb(Blockw::keep);
    // The region is read twice on purpose: here in reduced indices, which the neighbour test and
    // trbbfaces need, and again after curregfull in full indices, which the node grid needs.
    hxint red[6];
    pbregion(red);
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    // A block whose keep word is 1 gets its face conditions even where its box lies in a deleted
    // region.
    if (exempt != 1 && indeleted(box) != 0) continue;
    // A block flat in at least one direction has no solid faces. It is passed to the shell count
    // in a linear part and skipped without a count in a quadratic one.
    if (box[0] >= box[3] || box[1] >= box[4] || box[2] >= box[5]) {
      if (idxtab.nodestep == 1) shellfacecount(g, box);
      continue;
    }
    hxint tr[6];
    trbbfaces(red, tr);
    const hxint orient = elemorient(box);
    // The faces i-low, i-high, j-low, j-high, k-low, k-high; a low face only
    // on the part's boundary or next to an absent cell.
    for (int d = 0; d < 3; ++d) {
      for (int side = 0; side < 2; ++side) {
        if (side == 0 && red[d] != 1) {
          hxint below[3] = {red[0], red[1], red[2]};
          --below[d];
          // The cell just below in this direction exists, so the face is interior and is left to
          // that neighbour's high side, which is not tested. With red[0] = 3 the cell tested has i
          // index 2. Without the skip, a shared face would be taken twice.
          if (bfgetcell(below[0], below[1], below[2])) continue;
        }
        hxint face[6];
        for (int w = 0; w < 6; ++w) face[w] = box[w];
        const hxint at = side == 0 ? box[d] : box[d + 3];
        // Both bounds of direction d become the same index, which flattens the box to the face:
        // for box 1 1 1 5 5 5, the high i side gives 5 1 1 5 5 5.
        face[d] = face[d + 3] = at;
        hxint flags[6];
        for (int f = 0; f < 6; ++f) flags[f] = tr[f];
        // A flattened face has the same index at its low and high bounds, so the flag of the side
        // in hand is copied to the opposite slot. For the low j face (d = 1) flags[4] takes tr[1];
        // for the high one flags[1] takes tr[4].
        flags[side == 0 ? d + 3 : d] = tr[side == 0 ? d : d + 3];
        faceconds(g, face, box, flags, orient);
      }
    }
    if (idxtab.nodestep == 1) {
      exprfaceconds(g, box, orient);
      flowfaceconds(g, box, orient);
      namregfaces(g, box, box, tr, orient);
      if (codehas(genstate.code, Cap::kivaconds)) elcondkiva(box);
    }
  }
  // Stands outside the loop so that it runs once, after all blocks have added to the shell count.
  shellfaceswarn();
}

// Runs last in the making of a part's conditions, when nodes, elements and block faces are in
// place. Three things select the steps: the node step s (1 linear, 2 quadratic), whether this is
// the first copy, and the record counts of the transition units. A step added here has to respect
// the same three.
void finishsteps(const Nodegrid& g) {
  const Genstate& st = partphase::genstate;
  const hxint s = idxtab.nodestep;
  const bool first = st.copy == 0;
  // Record counts of units 87, 88 and 89, which rewindtransitions sets to zero at the start of
  // every build. A zero count skips the matching transition steps; unit 90 is read directly where
  // it is needed.
  const hxint tr87 = st.trcount[0], tr88 = st.trcount[1], tr89 = st.trcount[2];
  shtosorecs(g);                                                         // 1
  periodrecs(g, tr88);
  if (tr88 >= 1 || tr89 >= 1) periodtrans(tr88, tr89);
  beamlinenodes();                                                       // 2
  // A part without a temperature of its own still takes its "te" regions.
  if (repopts.tempgiven != 0 || hastemps()) {                            // 3
    // Has to come before tempfieldcond: filling the array afterwards would overwrite the
    // temperatures of the regions.
    temparray();
    tempfieldcond(g);
  }
  xsectcond();                                                           // 4
  fsetcollect(tr88);                                                     // 5
  esetcollect();                                                         // 6
  if (s == 1)                                                            // 8
    for (int section = 1; section <= 3; ++section) chzcond(section);
  if (s == 1 && (tr88 >= 1 || st.trcount[3] >= 1)) trchzcond(tr88, st.trcount[3]);
  if (s == 2) geopconds();                                               // 9
  quafeapply(g);                                                         // 10, 11
  // partbuild resets holemeshes before the holes are prepared, so this flag speaks of the present
  // build and not of an earlier part.
  if (holemeshes.cut) holemesh(g);
  // Done for copy 0 alone, like the surface build and the linear-only warning at the end; later
  // copies pass over all three.
  if (first) bbmasternodes(g);                                           // 12
  if (tr87 >= 1) {                                                       // 13-16: transitions
    trcondprint(tr87);
    trcondvhg(tr87);
    trcondmdep(tr87);
    trexprheatgen(tr87);
    esettrans(tr87);
  }
  if (tr88 >= 1 || tr89 >= 1) trbcfaces(g, tr88, tr89);
  if (tr88 >= 1 && s == 1) eshtrans(tr88);
  if (tr88 >= 1 && s == 1 && codehas(st.code, Cap::triquadratic)) trl60faces(tr88);
  if (tr88 >= 1 && s == 1) trnamregfaces(tr88);
  if (tr88 >= 1 && s == 1) trflowfaceconds(tr88);
  if (tr89 >= 1) {
    trnodecondfa(g, tr89, st.coordkind);
    sidbctrnodes(g, tr89);
  }
  if (s == 1) nodeprintblk(tr89);                                        // 18
  linenodecons();                                                        // 19
  nodecondfa(g, st.coordkind);                                           // 20
  exprnodetemps(g);                                                      // 21
  if (tr89 >= 1) trexprnodetemps(g, tr89);
  sidbcconds(g);                                                         // 22
  if (s == 1) {                                                          // 23
    localbcconds(g, tr89);
    edgeloadcond(g);
  }
  eshfaces(g);                                                           // 24
  // The temperature profile is made when its part setting is exactly 1, not for other non-zero
  // values.
  if (parmget(parm::parttepro) == 1) tempprofile(g, tr89);
  exprvector(g, st.coordkind, tr89);                                     // 26
  if (s == 1) {                                                          // 27
    jointcond();
    distnodeloads(g);
  }
  porfaces();                                                            // 28
  srczones();
  // A blude part's build reads its "bludebb" records; no step of this
  // build does.
  if (precany(Plist::bludebb))
    partnotbuilt(" error - blude interfaces (\"bludebb\") are made by a blude part only: those of this part are not"
                 " applied");
  beamelems();                                                           // 29
  // The index blocks overwrite these three with their own settings, so the part's defaults are put
  // back before sfbconds and pointmasses run. It also matters to the next build: buildsetup copies
  // mat, intset and thick into the defaults, and would otherwise take the last block's values for
  // the part's own unless setbuildinputs ran in between.
  partphase::genstate.mat = genstate.defmat;                                        // 30
  partphase::genstate.intset = genstate.defintset;
  partphase::genstate.thick = genstate.defthick;
  sfbconds();
  pointmasses(tr89);                                                     // 31
  tmpltarrays(g.ni, g.nj, g.nk);                                                    // 32
  if (first) facesurfbuild(st.ni, st.nj, st.nk);                         // 33
  // The nodes of the seams between halves of a face that the merge must
  // join, now that they have their numbers.
  trbbgapnodes(g, tr89);
  if (first) linearonlywarn(st.partno);
}

}  // namespace hx
