// The features and named sets the parsers ask of: see feathooks.h.
#include "partphase/commands/feathooks.h"

namespace hx {

namespace {
// All pointers are null until setfeathooks is called.
Feathooks hooks;
}

// A read-only view of the same object, so a later registration is seen through it at once.
const Feathooks& feathooks = hooks;

// Replaces the whole set: a hook left null in h is null afterwards, even if it was registered
// before.
void setfeathooks(const Feathooks& h) { hooks = h; }

// The list is kept by hand. A pointer added to Feathooks needs its own line here, or its absence
// goes unreported.
void feathooksmissing(Hooknames& m) {
  hookneed(m, "feathooks.lccount", hooks.lccount);
  hookneed(m, "feathooks.lcdefined", hooks.lcdefined);
  hookneed(m, "feathooks.lsyscount", hooks.lsyscount);
  hookneed(m, "feathooks.sidhighest", hooks.sidhighest);
  hookneed(m, "feathooks.sidraise", hooks.sidraise);
  hookneed(m, "feathooks.sidfirst", hooks.sidfirst);
  hookneed(m, "feathooks.syfplane", hooks.syfplane);
  hookneed(m, "feathooks.stonewall", hooks.stonewall);
  hookneed(m, "feathooks.spdpcount", hooks.spdpcount);
  hookneed(m, "feathooks.spdpraise", hooks.spdpraise);
  hookneed(m, "feathooks.spdpdefined", hooks.spdpdefined);
  hookneed(m, "feathooks.jointdefined", hooks.jointdefined);
  hookneed(m, "feathooks.jointnodeput", hooks.jointnodeput);
  hookneed(m, "feathooks.vdcount", hooks.vdcount);
  hookneed(m, "feathooks.vdrevolve", hooks.vdrevolve);
  hookneed(m, "feathooks.bsdcount", hooks.bsdcount);
  hookneed(m, "feathooks.nsetfind", hooks.nsetfind);
  hookneed(m, "feathooks.fsetfind", hooks.fsetfind);
  hookneed(m, "feathooks.esetfind", hooks.esetfind);
}

}  // namespace hx
