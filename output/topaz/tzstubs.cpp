// The sections of the TOPAZ-family decks not built yet: each writes nothing
// and, where the mesh holds data for it, says once that it is left out.
#include "core/scratchrec.h"
#include "input/message.h"
#include "output/topaz/tzsections.h"

namespace hx {

namespace {

Cardgroup notyet(bool has, const char* what) {
  if (has) putmsgtext(std::string(" warning - the ") + what + " of the TOPAZ3D decks are not built yet: left out");
  return {};
}

}  // namespace

void tzinittemps(Tzdeck& d) { d.temps->assign(static_cast<std::size_t>(d.m().nodes.n), 0.0); }
Tzslides tzslides(const Tzdeck& d) { Tzslides s; s.cards = notyet(d.m().interfaces > 0, "contact interfaces"); return s; }
Cardgroup tzheatgen(const Tzdeck&) { return {}; }
Cardgroup tztempbc(const Tzdeck&, hxint) { return {}; }
Cardgroup tzfluxbc(const Tzdeck&) { return {}; }
Cardgroup tzconvbc(const Tzdeck&) { return {}; }
Cardgroup tzradbc(const Tzdeck&) { return {}; }
Cardgroup tzenclfaces(const Tzdeck&, int) { return {}; }
Cardgroup facetfacelist(const Tzdeck&) { return {}; }
Tzbulk tzbulkcount(const Mergedmesh&) { return {}; }
Cardgroup tzbulknodes(const Tzdeck&) { return {}; }
Cardgroup tz2inittemps(const Tzdeck&) { return {}; }

}  // namespace hx
