// The joint nodes of a part: see joints.h.
#include "partphase/endsteps/joints.h"

#include <cstdlib>
#include <string>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "meshgen/interp/nodegrid.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"
#include "partphase/commands/feathooks.h"

namespace hx {

namespace {

// Turns each joint record into entries of the joint table, made through a hook. Joint and slot
// numbers are worked out and range-checked first; a record that fails a check gets a warning and
// the walk moves on to the next. The two node sources are tested separately, so a record with both
// flags set fills its slot twice, the new node last.
constexpr hxint maxjoint = 300, maxslot = 16;  // local nodes 1 to 16
constexpr hxint jointnodekind = 6;

}  // namespace

void jointcond() {
  if (!precany(Plist::joints)) return;
  const Nodegrid g = partgrid(genstate.ni, genstate.nj, genstate.nk);
  const hxint c = genstate.copy, l = xfrepindex(xfpos_lrep), gr = xfrepindex(xfpos_grep);
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::joints)) {
    // Joint 5 with increment 2 at copy index 3 gives joint 11.
    const hxint e = pb(Jointw::joint) + pb(Jointw::inc) * c;
    if (e < 1 || e > maxjoint) {
      putmsgtext(" warning - cannot assign nodes to joint " + fmti(e, 8));
      continue;
    }
    const hxint s = pb(Jointw::local) + pb(Jointw::llinc) * l + pb(Jointw::glinc) * gr;
    if (s < 1 || s > maxslot) {
      putmsgtext(" warning - cannot assign nodes to joint " + fmti(e, 8) + ": no node slot" + fmti(s, 8));
      continue;
    }
    // The range test must come before the table lookup, since r - 1 indexes it. Once one direction
    // fails, inside stays false and the later lookups are skipped.
    if (pb(Jointw::nodegiven) != 0) {
      hxint f[3];
      bool inside = true;
      for (int d = 0; d < 3; ++d) {
        const hxint r = pb(Jointw::node + d);
        inside = inside && r >= 1 && r <= idxtab.nred[d];
        f[d] = inside ? std::abs(idxtab.red[d][r - 1]) : 0;
        inside = inside && f[d] >= 1;
      }
      if (!inside) {
        putmsgtext(" warning - cannot assign nodes to joint " + fmti(e, 8) + ": its node lies outside the part");
        continue;
      }
      feathooks.jointnodeput(e, s, g.code(g.at(f[0], f[1], f[2])));
      if (!feathooks.jointdefined(e)) putmsgtext(" warning - joint " + fmti(e, 8) + " used but not defined");
    }
    if (pb(Jointw::pointgiven) != 0) {
      // The node must exist first: its number goes into both the slot and the condition record.
      const hxint node = pagenode(pb(Jointw::point), pb(Jointw::point + 1), pb(Jointw::point + 2), pb(Jointw::dof));
      feathooks.jointnodeput(e, s, node);
      // The material steps with the copy alone, not with the replications.
      const hxint rec[10] = {node, pb(Jointw::mat) + pb(Jointw::minc) * c, 0, 0, 0, 0, jointnodekind, 0, 0, 0};
      scrncput(rec);
      meshadd(&Meshcounts::nnodecond);
      meshadd(&Meshcounts::njointnodes);
    }
  }
}

}  // namespace hx
