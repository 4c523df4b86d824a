// The sections of the NIKE-family decks not built yet: each writes nothing
// and, where the mesh holds data for it, says once that it is left out.
#include "core/textfmt.h"
#include "input/message.h"
#include "output/nike/nkcards.h"
#include "output/nike/nksections.h"

namespace hx {

namespace {

// Supplies section builders of the NIKE decks, each handing back a result without cards so that a
// deck can be put together all the same. Where the mesh holds springs, masses, constraints,
// joints, interfaces or load curves, the builder passes the outcome of that test to one shared
// helper, which prints a warning and returns no cards. The other builders return empty values and
// say nothing.
Cardgroup notyet(bool has, const char* what) {
  if (has) putmsgtext(std::string(" warning - the ") + what + " of the NIKE3D decks are not built yet: left out");
  return {};
}

}  // namespace

Nkdiscrete nkdiscount(const Nkdeck&) { return {}; }
Cardgroup nkdiscrete(const Nkdeck& d, const Nkdiscrete&) { return notyet(!d.m().springdefs.empty() || !d.m().masses.empty(), "discrete elements"); }
Cardgroup nkpairs(const Nkdeck& d) { return notyet(!d.m().constraints.empty() || !d.m().joints.empty(), "constrained node pairs"); }
Cardgroup nkrigid(const Nkdeck&) { return {}; }
Cardgroup nkslides(const Nkdeck& d) { return notyet(d.m().interfaces > 0, "sliding interfaces"); }
Cardgroup nkstones(const Nkdeck&) { return {}; }
// The kind asked for is carried into the result; the rest of it stays at its defaults.
Nkhistory nkhistory(const Nkdeck&, hxint kind) { Nkhistory h; h.kind = kind; return h; }
Nkrules nkrules(const Nkdeck&) { return {}; }
Nkcurves nkcurves(const Nkdeck& d) { Nkcurves c; c.cards = notyet(d.m().curves.count > 0, "load curves"); return c; }
Cardgroup nkloads(const Nkdeck&) { return {}; }
Cardgroup nkdisps(const Nkdeck&) { return {}; }
Cardgroup nkpressures(const Nkdeck&) { return {}; }
Nkbody nkbodyloads(const Nkdeck&) { return {}; }
Cardgroup nktempprofile(const Nkdeck&) { return {}; }
Cardgroup nkvelocities(const Nkdeck&) { return {}; }
Cardgroup lsnkjoints(const Nkdeck&) { return {}; }
Cardgroup lsnkbuoy(const Nkdeck&) { return {}; }
Cardgroup lsnkextras(const Nkdeck&) { return {}; }

}  // namespace hx
