// The Fluent and ICFEP material commands: see cfdmats.h.
#include "analysis/marc/cfdmats.h"

#include <array>

#include "analysis/materials/matcmds.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/runmode.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The words of the zone name in the record.
constexpr hxint zonewords = 10;

}  // namespace

void fluemats() {
  hxint m = 0, t = 0;
  if (!matreadnumber(" material number:", m)) return;
  setcurmatno(m);
  if (!readintval(" material type:", t)) return;
  if (t < 0 || t > 2) {
    // The line goes to the standard output and, in the full interface,
    // also to the text window and the journal (uncounted: no prefix).
    if (runmode.guiflag != 0 && !gnogui()) termline(" Illegal cell type");
    putmsgtext(" Illegal cell type");
  }
  raisemaxmatno(m);  // matreadnumber bounded it
  setmatint(m, Matint::fluentcell, t);
  const hxint base = matparamwords * (m - 1);
  for (hxint k = 1; k <= matparamwords; ++k) wasetreal(wa::matparams, base + k, 0.0);
  char w[8];
  if (readword(" parameter or ; :", w) != Status::ok || wordis(w, ";")) return;
  if (!wordis(w, "zname")) return inputerrtext(" error - illegal fluemats option");
  std::array<char, 80> name;
  if (readname(" zone name :", name) != Status::ok) return;
  hxint words[zonewords];
  packtext(name.data(), 80, words, zonewords);
  for (hxint k = 0; k < zonewords; ++k) wasetint(wa::matparams, base + 1 + k, words[k]);
}

void icfepmat() {
  hxint m = 0, t = 0;
  if (!matreadnumber(" material number:", m)) return;
  setcurmatno(m);
  if (!readintval(" element type:", t)) return;
  wasetlenmin(wa::matheader, wawords(m, matheaderwords));
  wacommit();
  setmatint(m, Matint::icfepeltype, t);
}

void matfluent(const char* word, hxint& found, hxint) {
  found = wordis(word, "fluemats") ? 1 : 0;
  if (found == 1) fluemats();
}

void maticfep(const char* word, hxint& found, hxint) {
  found = wordis(word, "icfepmat") ? 1 : 0;
  if (found == 1) icfepmat();
}

}  // namespace hx
