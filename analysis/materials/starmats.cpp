// The STAR-CD material command: see starmats.h.
#include "analysis/materials/starmats.h"

#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

hxint celltype(const char* word8) {
  if (wordis(word8, "fluid")) return starcell::fluid;
  if (wordis(word8, "solid")) return starcell::solid;
  if (wordis(word8, "baffle")) return starcell::baffle;
  return starcell::none;
}

}  // namespace

void matstarcd(const char* word, hxint& found) {
  found = 0;
  if (!wordis(word, "starmats")) return;
  found = 1;
  hxint m = 0;
  if (!matreadnumber(" material number:", m)) return;
  setcurmatno(m);
  char w[8];
  if (readword(" material type:", w) != Status::ok) return;
  // A word of no cell type is reported; the material is made all the same,
  // with no type rather than one that was never read, and the command ends
  // there as every command does after an input error, so that the closer's
  // read cannot take the next line's command.
  const hxint t = celltype(w);
  if (t == starcell::none) inputerrtext(" error - illegal material type");
  matclaim(m);
  raisemaxmatno(m);  // matreadnumber bounded it
  setmatint(m, Matint::model, t);
  matzero(m, 0);
  if (t == starcell::none) return;
  if (readword(" ; :", w) != Status::ok) return;
  if (!wordis(w, ";")) inputerrtext(" error - illegal starmats option");
}

}  // namespace hx
