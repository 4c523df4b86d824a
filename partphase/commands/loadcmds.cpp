// The load and source commands: see loadcmds.h.
#include "partphase/commands/loadcmds.h"

#include <string_view>

#include "core/codetable.h"
#include "core/settings.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/precstore.h"

namespace hx {

namespace {

// " load curve/set id #:": a load curve for the codes that check their load
// curves, a set identifier for the others; a negative number is refused
// with negmsg.
bool curveorset(Iword w, std::string_view negmsg) {
  // An aborted read and a number that does not pass fitseight both return false before anything is
  // written, and the caller then gives up with status 1.
  hxint n = 0;
  if (!readintval(" load curve/set id #:", n) || !fitseight(n)) return false;
  if (n < 0) {
    inputerrtext(negmsg);
    return false;
  }
  // The load curve check depends on the output code chosen at this moment. It does not stop the
  // command, and the number is stored either way.
  if (codehas(parmget(parm::outcode), Cap::loadcurves)) pclcwarn(n);
  pbset(w, n);
  return true;
}

}  // namespace

// Stores a load along an edge. As in the other commands here, the status is 1 until the record has
// been stored, so a plain return is enough to report a failure.
void pcload(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Loadw::words, 50, s)) return;
  if (s.edge == 0) {
    inputerrtext(" error - load interpolation must be along an edge");
    return;
  }
  pbset(Loadw::zero, 0);
  if (!curveorset(Loadw::curve, " error - load curve/set id number must be non-negative")) return;
  // The prompts run from left to right and the chain stops at the first one that fails, so their
  // order here is the order in which the input must give the values.
  if (!pcreal(" x-component of load:", Loadw::load) ||
      !pcreal(" y-component of load:", Loadw::load + 1) ||
      !pcreal(" z-component of load:", Loadw::load + 2) ||
      !pcreal(" first multiplier:", Loadw::mult1) || !pcreal(" second multiplier:", Loadw::mult2))
    return;
  pcstore(c, Plist::loads, Loadw::words);
  c.status = 0;
}

void pcndl(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Ndlw::words, 30, s)) return;
  // Stricter than the edge test of the load command: it is not enough that a face is among the
  // selected regions, the selection must pass as faces only.
  if (!s.faceonly()) {
    inputerrtext(" error - illegal selection for nodal distributed loads");
    return;
  }
  pbset(Ndlw::zero, 0);
  if (!curveorset(Ndlw::curve, " error - load curve/set id  number must be non-negative")) return;
  if (!pcreal(" amplitude:", Ndlw::amp)) return;
  pcorpt(Ndlw::orptmode, Ndlw::orptpoint, false);
  pcstore(c, Plist::ndl, Ndlw::words);
  c.status = 0;
}

void pcmdep(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Mdepw::words, 50, s)) return;
  // Momentum is deposited in elements, so a selection without any volume is refused before the
  // values are asked for.
  if (s.volume == 0) {
    inputerrtext(" error - there are no elements in the selection");
    return;
  }
  if (!pcreal(" x-direction momentum:", Mdepw::momentum) ||
      !pcreal(" y-direction momentum:", Mdepw::momentum + 1) ||
      !pcreal(" z-direction momentum:", Mdepw::momentum + 2) ||
      !pcreal(" time of deposition:", Mdepw::time))
    return;
  pcstore(c, Plist::mdep, Mdepw::words);
  c.status = 0;
}

void pcesmp(Pcall& c) {
  c.status = 1;
  pcclear();
  // Decay is asked for type 4 only, so types 1 to 3 are stored with this 0.
  pbset(Esmpw::decay, 0.0);
  Pcsel s;
  if (!pcselect(c, Esmpw::words, 50, s)) return;
  if (s.edge == 0) {
    inputerrtext(" error - esmp can only be applied to an edge");
    return;
  }
  hxint end = 0;
  if (!readintval(" first or last end node:", end)) return;
  // Picks one end of the edge by 0 or 1. The number is checked before it is stored, as is the
  // interpolation type below, where only 1 to 4 pass.
  if (end != 0 && end != 1) {
    inputerrtext(" error - illegal end node select");
    return;
  }
  pbset(Esmpw::end, end);
  hxint type = 0;
  if (!readintval(" type of source interpolation:", type)) return;
  if (type < 1 || type > 4) {
    inputerrtext(" error - illegal type of source interpolation");
    return;
  }
  pbset(Esmpw::type, type);
  if (!pcreal(" amplitude:", Esmpw::amp)) return;
  // The type is tested first, so for types 1 to 3 the prompt is not issued and their input goes
  // straight on.
  if (type == 4 && !pcreal(" decay:", Esmpw::decay)) return;
  pcstore(c, Plist::esmp, Esmpw::words);
  c.status = 0;
}

}  // namespace hx
