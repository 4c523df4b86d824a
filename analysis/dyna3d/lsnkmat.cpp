// The LS-NIKE material command and the keywords all LS-NIKE materials
// share: see lsnkmat.h.
#include "analysis/dyna3d/lsnkmat.h"

#include <cmath>
#include <string>

#include "analysis/dyna3d/dynamat.h"
#include "analysis/materials/matcmds.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

const Matfamily lsnikefamily{
    .prompt = " parameter or ; :", .ownword = false, .failends = false, .listlen = false,
    .listkeeps = true, .common = matlsnikecommon};

namespace {

namespace R = lsdyrow;
constexpr hxint elform = static_cast<hxint>(Matreal::elform);
constexpr hxint elkind = static_cast<hxint>(Matint::elclass);
constexpr double anyint = 9.0e18;
// A material above the last title line has none.
constexpr hxint titlemax = 400;

void setkind(const Lsdyctx& c, hxint kind) { setmatint(c.mat, Matint::elclass, kind); }

// The keywords that a row cannot say: the title line, the beam, the
// integration rule and the two formulations with their element kinds.
Lsdystep commonhook(const Lsdymodel&, const char* word, Lsdyctx& c) {
  if (wordis(word, "beam") || wordis(word, "beams")) {
    setkind(c, matclass::beam);
    lsdyset(c, elform, 0.0);
    return Lsdystep::next;
  }
  if (wordis(word, "userrl")) {
    hxint n = 0;
    if (!readintval(" integration rule or cross section number:", n)) return Lsdystep::ended;
    if (n == 0) inputerrtext(" error - illegal integration rule or cross section number");
    else lsdyset(c, 16, -std::fabs(static_cast<double>(n)));  // also for the clamped -2^63
    return Lsdystep::next;
  }
  if (wordis(word, "shfor") || wordis(word, "brfor")) {
    const bool shell = wordis(word, "shfor");
    hxint n = 0;
    if (!readintval(shell ? " Shell formulation:" : " Brick formulation:", n)) return Lsdystep::ended;
    if (n < 0 || n > (shell ? 4 : 1)) {
      inputerrtext(" error - illegal element formulation");
      return Lsdystep::next;
    }
    lsdyset(c, elform, static_cast<double>(n));
    setkind(c, shell ? matclass::shell : matclass::brick);
    return Lsdystep::next;
  }
  // "head", "heading", "titl": the next input line is the title, at the
  // terminal after a prompt of its own.
  if (primaryinput()) putmsgtext(" type desired heading");
  char text[80];
  takenextline(text);
  if (c.mat > titlemax) putmsgtext(" warning - ignored material header past " + fmti(titlemax, 8));
  else if (char* line = mattitleline(c.mat); line != nullptr) titleput(line, std::string_view(text, 80));
  return Lsdystep::next;
}

constexpr auto commonrows = lsdyjoin(std::to_array<Lsdyopt>({
    {"rho", " density:", static_cast<hxint>(Matreal::density)},
    R::hook("head/heading/titl"),
    R::hook("beam/beams"),
    R::header("shel/shell/shells", elkind, matclass::shell),
    R::hook("userrl"),
}), dynasectionrows, std::to_array<Lsdyopt>({
    R::hook("shfor"),
    R::hook("brfor"),
    {"reftemp", " Reference temperature:", 2},
    R::integer("besr", " Brick element stress rate:", 3, 1, 2, " error - illegal brick element stress rate option"),
    {"sloc/shloc", " reference in s-direction:", 14},
    {"tloc", " reference in t-direction:", 15},
    R::copies("thic/thick", " thickness:", 10, {11, 12, 13}),
    R::integer("tsti", " # through shell integrations:", 18, -anyint, anyint, ""),
    {"propt", " print out option:", 19},
    {"bmcross", " beam cross section:", 19},
    {"sarea", " Shear area:", 14},
    R::integer("gsf", " Geometric stiffness flag:", 20, -1, 1, " error - illegal Geometric stiffness flag"),
}));

// The thicknesses at the four nodes before every reader.
constexpr hxint thickfirst = 10, thicklast = 13;

void lsnikestep() {
  hxint m = 0;
  if (!matreadnumber(" material number:", m)) return;
  setcurmatno(m);
  double rv = 0.0;
  hxint t = 0;
  if (readreal(" material type:", rv, t) != Status::ok) return;
  // A type too large for the integer field would read as another type: it
  // is refused with the others that have no reader.
  const Lsdymodel* model = std::fabs(rv) < 1.0e8 ? lsnikemodel(t) : nullptr;
  raisemaxmatno(m);  // matreadnumber bounded it
  setmatint(m, Matint::model, t);
  Lsdyctx c;
  c.mat = m;
  for (hxint k = thickfirst; k <= thicklast; ++k) lsdyset(c, k, 1.0);
  // The word that ends the command is one that a reader read.
  setmatcmdword("        ");
  if (model == nullptr) {
    inputerrtext(" error - illegal material type number " + operandfield(t, 8));
    return;
  }
  if (t == 0) {
    // The experimental type's own number; at the end of input the command
    // ends with the type still 0.
    hxint x = 0;
    if (!readintval(" material type:", x)) return;
    setmatint(m, Matint::model, x);
  }
  if (t == 23 || t == 33) {
    // A fresh block of work array matlamin for every definition.
    c.lamstart = walen(wa::matlamin);
    waensure(wa::matlamin, c.lamstart + dynalamwords);
  }
  lsdyrun(*model, c);
}

}  // namespace

std::span<const Lsdyopt> lsnikecommonrows() { return commonrows; }

void matlsnikecommon(const Lsdymodel& m, Lsdyctx& c, hxint& status) {
  status = 0;
  if (const Lsdyopt* o = lsdyfind(commonrows, matcmdword); o != nullptr) {
    const Lsdymodel common{.type = m.type, .title = "", .hook = commonhook, .family = m.family};
    (void)lsdytake(common, *o, matcmdword, c);
    return;
  }
  if (wordis(matcmdword, ";")) {
    status = 1;
    return;
  }
  if (wordis(matcmdword, "c") || wordis(matcmdword, " ")) return;
  inputerrtext(" error - keyword " + std::string(matcmdword, 8) + " not a recognized material option");
}

void lsnikebrickonly(Lsdyctx& c) {
  if (matint(c.mat, Matint::elclass) == matclass::brick) return;
  setkind(c, matclass::brick);
  putmsgtext(" warning - material type " + std::to_string(matint(c.mat, Matint::model)) +
             " can only be used for bricks");
  putmsgtext(" warning   automatically set to brick type");
}

const Lsdymodel* lsnikemodel(hxint type) {
  for (auto family : {lsniketypes0, lsniketypes1, lsniketypes2})
    for (const Lsdymodel& m : family())
      if (m.type == type) return &m;
  return nullptr;
}

void matlsnike(hxint& found) {
  found = 0;
  if (parmget(parm::defcode) == Outcode::none || !wordis(matcmdword, "lsnkmats")) return;
  found = 1;
  lsnikestep();
}

}  // namespace hx
