// Deck writers, first form: see writers.h.
#include "output/writers.h"

#include <string>

#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/kwdeck.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

void notbuilt() {
  output::deckstate.failed = 1;
  putmsgtext(" error - the deck writer of output code " +
             std::to_string(codenum(parmget(parm::outcode))) +
             " is not built yet: no deck is written");
}

}  // namespace

void wrautodyn() { notbuilt(); }
void wrlsnike() { notbuilt(); }
void wrnike3d() { notbuilt(); }
void wrdyna3d() { notbuilt(); }
void wronike3d() { notbuilt(); }
void wrnastran() { notbuilt(); }
void wrlsdynafx() { notbuilt(); }
void wrlsdynakw() { kwdeck(mesh.nnode); }
void wrenike3d() { notbuilt(); }
void wrtopaz3d() { notbuilt(); }
void wrexodus() { notbuilt(); }
void wres3d() { notbuilt(); }
void wrsami() { notbuilt(); }
void wrnenastran() { notbuilt(); }
void wrale3d() { notbuilt(); }
void wrpoly3d() { notbuilt(); }
void wruniversal() { notbuilt(); }
void wrabaqus() { notbuilt(); }
void wransys() { notbuilt(); }
void wrneutral() { notbuilt(); }
void wrmarc() { notbuilt(); }
void wrnekton3d() { notbuilt(); }
void wrnekton2d() { notbuilt(); }
void wrgridgen() { notbuilt(); }
void wrgemini() { notbuilt(); }
void wrrefleqs() { notbuilt(); }
void wrcfdace() { notbuilt(); }
void wrstarcd() { notbuilt(); }
void wrfidap() { notbuilt(); }
void wriri() { notbuilt(); }
void wrviewpoint() { notbuilt(); }
void wrgila() { notbuilt(); }
void wrcrc() { notbuilt(); }
void wrcf3d() { notbuilt(); }
void wrotopaz() { notbuilt(); }
void wrtopaz3d2() { notbuilt(); }
void wrdynain() { notbuilt(); }
void wrkiva() { notbuilt(); }
void wricfep() { notbuilt(); }
void wrmpacta() { notbuilt(); }
void wrkiva3v() { notbuilt(); }
void wrmpact() { notbuilt(); }
void wrcosim() { notbuilt(); }
void wrnek5000() { notbuilt(); }
void wrsap2000(const char*) { notbuilt(); }
void wrfacet() {}
void wrplot3d(hxint) { notbuilt(); }
void wrcfx5(hxint) { notbuilt(); }
void wrstl(hxint) { notbuilt(); }
void wrfluent(hxint, hxint& status) {
  status = 0;
  notbuilt();
}
void wrcfx4(hxint, hxint& status) {
  status = 0;
  notbuilt();
}
void wrtascflow(hxint& status) {
  status = 1;
  notbuilt();
}
hxint blkmaxsize() { return 0; }
hxint parm16val() { return parmget(parm::nparts); }
hxint lskwitems() { return 0; }
void lskwprep() {}
void exopsets() {}

void setdeckfailed(hxint failed) { output::deckstate.failed = failed; }

void writersreset() {
  output::deckstate = Deckstate{};
}

}  // namespace hx
