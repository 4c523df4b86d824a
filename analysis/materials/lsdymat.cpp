// The LS-DYNA material command and its model readers: see lsdymat.h.
//
// Every reader follows one loop: the title, the start words, then words at
// " parameter or ; :" until ";": its own keywords first, each reading one
// value into a fixed record word, every other word to lsdymatcom. The
// readers of the elastic and rubber models (types 1, 6, 7 and 27) are
// built; a type whose reader is not built yet is refused at once, before
// anything of the material changes, and its operands on the line are taken.
#include <cstring>
#include <string>

#include "analysis/materials/lsdymat.h"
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

// A value keyword of a model: prompt and record word.
struct Modelword {
  const char* word;
  const char* prompt;
  hxint w;
};

// Reads the model's keywords until ";", the end of input or the status of
// lsdymatcom; own keywords first. extra handles keywords that are not plain
// values and answers whether it took the word. True when ";" ended it.
template <class Extra>
bool paramloop(std::initializer_list<Modelword> words, Extra extra) {
  for (;;) {
    char next[8];
    if (readword(" parameter or ; :", next) != Status::ok) return false;
    setmatcmdword(next);
    const char* w = matcmdword;
    const Modelword* own = nullptr;
    for (const Modelword& m : words)
      if (wordis(w, m.word)) own = &m;
    if (own != nullptr) {
      double v = 0.0;
      if (!readrealval(own->prompt, v)) return false;
      setw(own->w, v);
      continue;
    }
    if (extra(w)) continue;
    if (wordis(w, ";")) return true;
    hxint done = 0;
    lsdymatcom(done);
    if (done == 1) return true;
  }
}
bool paramloop(std::initializer_list<Modelword> words) {
  return paramloop(words, [](const char*) { return false; });
}

// Type 1, Elastic: the structural or the fluid form.
void lsdymm1() {
  const hxint l = matnums.curmatno;
  char kind[8];
  Status st = Status::ok;
  st = readword(" STRUCT or FLUID:", kind);
  if (st != Status::ok) return;
  bool fluid = false;
  if (wordis(kind, "struct")) {
    setw(22, 0.0);
  } else if (wordis(kind, "fluid")) {
    fluid = true;
    setmatint(l, Matint::model, 1001);
    setw(22, 1.0);
    setw(29, 0.0);
  } else {
    inputerrtext(" error - illegal elastic type");
    return;
  }
  mattitleset(l, "material type # 1  (Elastic)");
  if (fluid)
    (void)paramloop({{"e", " Youngs modulus:", 21},
                     {"pr", " Poissons ratio:", 29},
                     {"k", " K:", 21},
                     {"vc", " vc:", 23},
                     {"cp", " cp:", 24}});
  else
    (void)paramloop({{"e", " Youngs modulus:", 21},
                     {"pr", " Poissons ratio:", 29},
                     {"da", " da:", 22},
                     {"db", " db:", 23}});
}

// Type 6, Viscoelastic.
void lsdymm6() {
  mattitleset(matnums.curmatno, "material type # 6  (Viscoelastic)");
  (void)paramloop({{"k", " Bulk modulus:", 21},
                   {"go", " Short-time shear modulus:", 29},
                   {"g0", " Short-time shear modulus:", 29},
                   {"gi", " Long-time shear modulus:", 37},
                   {"beta", " Decay constant:", 45},
                   {"mflag", " Model formulation:", 53}});
}

// Type 7, Blatz-Ko hyperelastic rubber.
void lsdymm7() {
  mattitleset(matnums.curmatno, "material type # 7 (Blatz - Ko Hyperelastic Rubber)");
  (void)paramloop({{"g", " Shear modulus:", 21}});
}

// Type 27, compressible Mooney-Rivlin rubber: the mode given last is
// applied at ";" (1: the constants A and B given; 2: they come from the
// specimen data and the load curve).
void lsdymm27() {
  mattitleset(matnums.curmatno, "material type # 27 (Compressible Mooney-Rivlin Hyperelastic Rubber)");
  int mode = 0;
  const bool ended = paramloop({{"a", " A:", 21},
                                {"b", " B:", 22},
                                {"pr", " Poissons ratio:", 23},
                                {"sgl", " sgl:", 29},
                                {"sw", " sw:", 30},
                                {"st", " st:", 31},
                                {"lcid", " lcid:", 32}},
                               [&](const char* w) {
                                 if (wordis(w, "m1")) mode = 1;
                                 else if (wordis(w, "m2")) mode = 2;
                                 else return false;
                                 return true;
                               });
  // Only ";" applies the mode; an end of input or of the common keywords does not.
  if (!ended || !wordis(matcmdword, ";")) return;
  if (mode == 1)
    for (hxint k : {29, 30, 31}) setw(k, 0.0);
  else if (mode == 2)
    for (hxint k : {21, 22}) setw(k, 0.0);
}

void modelreader(hxint type) {
  switch (type) {
    case 1: lsdymm1(); break;
    case 6: lsdymm6(); break;
    case 7: lsdymm7(); break;
    case 27: lsdymm27(); break;
    default: break;
  }
}

// " material number:" into matnums.curmatno; false when the command ends.
bool readmatno() {
  hxint m = 0;
  if (!readintval(" material number:", m)) return false;
  if (m < 1) {
    inputerrtext(" error - material number must be positive");
    return false;
  }
  setcurmatno(m);
  return true;
}

// "lsdymats": false when the command ends.
bool matdefine() {
  if (!readmatno()) return false;
  hxint type = 0;
  if (!readintval(" material type:", type)) return false;
  const hxint l = matnums.curmatno;
  if (lsdylegaltype(type) && !lsdyreaderbuilt(type)) {
    putmsgtext(" error - the reader of LS-DYNA material type " + fmti(type, 8) +
               " is not built yet");
    skiptosemi();
    return false;
  }
  if (walen(wa::matparams) < wawords(matparamwords, l)) {
    raisemaxmatno(l);
    matsize();
  } else {
    // A slot that another code's command left unset is cleared; otherwise a
    // redefinition overwrites only what is given again.
    bool unset = false;
    for (hxint k = 1; k <= matparamwords && !unset; ++k)
      unset = wareal(wa::matparams, matparamwords * (l - 1) + k) == unsetreal;
    if (unset) {
      for (hxint k = 1; k <= matparamwords; ++k) setw(k, 0.0);
      for (hxint k = 1; k <= matheaderwords; ++k) wasetint(wa::matheader, matheaderwords * (l - 1) + k, 0);
    }
    raisemaxmatno(l);
  }
  // A first definition starts with no formulation given (a word of 0 would
  // name the formulation 0 of the bricks); a redefinition keeps its own.
  if (matint(l, Matint::model) == 0) setmatreal(l, Matreal::elform, noelform);
  setmatint(l, Matint::model, type);
  if (!lsdylegaltype(type)) {
    inputerrtext(" error - illegal material type number " + fmti(type, 8));
    return false;
  }
  // Only a word the reader read decides whether another definition follows:
  // a reader that ends on an error leaves none.
  setmatcmdword("        ");
  lsdymatcomstart();
  modelreader(type);
  return true;
}

// "lsdyeos" and "lsdythmt": the number and the type are read; no equation
// of state or thermal reader is built yet, so the definition is refused
// before anything of the material changes and the rest of its line taken.
bool notbuilt(const char* typeprompt, const char* what) {
  if (!readmatno()) return false;
  hxint type = 0;
  if (!readintval(typeprompt, type)) return false;
  putmsgtext(std::string(" error - the LS-DYNA ") + what + " readers are not built yet");
  skiptosemi();
  return false;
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

bool lsdyreaderbuilt(hxint t) { return t == 1 || t == 6 || t == 7 || t == 27; }

void matlsdyna(hxint& found) {
  found = 0;
  if (parmget(parm::defcode) == Outcode::none) return;
  if (!wordin(matcmdword, {"lsdymats", "lsdyeos", "lsdythmt"})) return;
  found = 1;
  // The last keyword a reader read decides whether another definition follows.
  for (;;) {
    bool more = false;
    if (wordis(matcmdword, "lsdymats")) more = matdefine();
    else if (wordis(matcmdword, "lsdyeos")) more = notbuilt(" equation of state type:", "equation of state");
    else if (wordis(matcmdword, "lsdythmt")) more = notbuilt(" Thermal material type:", "thermal material");
    if (!more || !wordin(matcmdword, {"lsdymats", "lsdyeos", "lsdythmt"})) return;
  }
}

void lsdymatreset() {
  analysis::matfailflag = 0;
}

}  // namespace hx
