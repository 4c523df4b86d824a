// The LS-DYNA material command: see lsdymat.h. The model readers are
// descriptors of one engine (lsdyreader.h).
#include <cstring>
#include <string>

#include "analysis/materials/lsdyeos.h"
#include "analysis/materials/lsdymat.h"
#include "analysis/materials/lsdythermal.h"
#include "analysis/materials/lsdyreader.h"
#include "analysis/materials/matcmds.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

void setw(hxint k, double v) { setmatreal(matnums.curmatno, static_cast<Matreal>(k), v); }

// The user-defined models, with their card block.
bool usermodel(hxint type) { return type >= 41 && type <= 50; }

// The types whose readers give back angles for work array 69.
bool layered(hxint type) {
  for (hxint t : {22, 23, 33, 34, 36, 40, 54, 55, 59, 103})
    if (type == t) return true;
  return usermodel(type);
}
constexpr hxint lamblock = 624;  // the 13 property tables of type 23, 48 values each

// The reader of the type, with what the command adds around it: the
// lamination block before, the angles after.
void modelreader(hxint type) {
  const Lsdymodel* m = lsdymodel(type);
  if (m == nullptr) return;
  Lsdyctx c;
  c.mat = matnums.curmatno;
  if (type == 23) {
    c.lamstart = walen(wa::matlamin);
    waensure(wa::matlamin, c.lamstart + lamblock);
  }
  constexpr hxint pos = static_cast<hxint>(Matreal::anglepos);
  const double saved = matreal(c.mat, Matreal::anglepos);
  lsdyrun(*m, c);
  if (!layered(type)) return;
  // The card block always, its 90 words, before the angles.
  if (usermodel(type)) matlistappend(c.cards.data(), static_cast<hxint>(c.cards.size()));
  matlistappend(c.angles.data(), c.nangles);
  // A last "beta" without angles leaves the position at the end of the
  // chain, where the next material's list goes: the position the material
  // had before stays.
  if (c.nangles < 1 && matreal(c.mat, Matreal::anglepos) == static_cast<double>(walen(wa::shmatang)))
    setw(pos, saved);
}

// " material number:" into matnums.curmatno; false when the command ends.
bool readmatno() {
  hxint m = 0;
  if (!matreadnumber(" material number:", m)) return false;
  setcurmatno(m);
  return true;
}

// The material number and the type of a definition; false when the
// command ends.
bool readnumbertype(const char* typeprompt, hxint& type) { return readmatno() && readintval(typeprompt, type); }

// Only a word the reader read decides whether another definition follows:
// a reader that ends on an error leaves none.
void readerstart() {
  setmatcmdword("        ");
  lsdymatcomstart();
}

// "lsdymats": false when the command ends.
bool matdefine() {
  hxint type = 0;
  if (!readnumbertype(" material type:", type)) return false;
  const hxint l = matnums.curmatno;
  matclaim(l);
  if (walen(wa::matparams) >= wawords(matparamwords, l)) {
    // A slot that another code's command left unset is cleared; otherwise a
    // redefinition overwrites only what is given again.
    bool unset = false;
    for (hxint k = 1; k <= matparamwords && !unset; ++k)
      unset = wareal(wa::matparams, matparamwords * (l - 1) + k) == unsetreal;
    if (unset) {
      for (hxint k = 1; k <= matparamwords; ++k) setw(k, 0.0);
      matheaderclear(l, matheaderwords);
    }
  }
  raisemaxmatno(l);  // matreadnumber bounded it
  // A first definition starts with no formulation given (a word of 0 would
  // name the formulation 0 of the bricks); a redefinition keeps its own.
  if (matint(l, Matint::model) == 0) setmatreal(l, Matreal::elform, noelform);
  setmatint(l, Matint::model, type);
  if (!lsdylegaltype(type)) {
    inputerrtext(" error - illegal material type number " + operandfield(type, 8));
    return false;
  }
  readerstart();
  modelreader(type);
  return true;
}

// "lsdyeos": the type in header word 8; the material's words stay.
bool eosdefine() {
  hxint type = 0;
  if (!readnumbertype(" equation of state type:", type)) return false;
  const hxint l = matnums.curmatno;
  raisemaxmatno(l);  // matreadnumber bounded it
  setmatint(l, Matint::eos, type);
  readerstart();
  lsdyeosread(type);
  return true;
}

// "lsdythmt": the thermal arrays sized with the material ones; the type and
// data are the thermal reader's to store.
bool thermaldefine() {
  hxint type = 0;  // the thermal reader's to store
  if (!readnumbertype(" Thermal material type:", type)) return false;
  const hxint l = matnums.curmatno;
  raisemaxmatno(l);  // matreadnumber bounded it
  // Only growth: arrays kept longer (a dropped material's) stay.
  const hxint n = matnums.maxmatno;
  wasetlenmin(wa::dynthermint, wawords(n, thermintwords));
  wasetlenmin(wa::dynthermreal, wawords(n, thermrealwords));
  wacommit();
  readerstart();
  lsdythermread(type);
  return true;
}

}  // namespace

bool lsdylegaltype(hxint t) {
  if (t < 1 || t > 134) return false;
  for (hxint bad : {56, 58, 74, 82, 84, 85, 89, 101, 102})
    if (t == bad) return false;
  if (t >= 91 && t <= 95) return false;
  if (t >= 97 && t <= 99) return false;
  if (t >= 104 && t <= 125) return false;
  if (t >= 127 && t <= 133) return false;
  return true;
}

void matlsdyna(hxint& found) {
  found = 0;
  if (parmget(parm::defcode) == Outcode::none) return;
  if (!wordin(matcmdword, {"lsdymats", "lsdyeos", "lsdythmt"})) return;
  found = 1;
  // The last keyword a reader read decides whether another definition follows.
  for (;;) {
    bool more = false;
    if (wordis(matcmdword, "lsdymats")) more = matdefine();
    else if (wordis(matcmdword, "lsdyeos")) more = eosdefine();
    else if (wordis(matcmdword, "lsdythmt")) more = thermaldefine();
    if (!more || !wordin(matcmdword, {"lsdymats", "lsdyeos", "lsdythmt"})) return;
  }
}

void lsdymatreset() {
  analysis::matfailflag = 0;
  lsdyeosreset();
}

}  // namespace hx
