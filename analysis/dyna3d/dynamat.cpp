// The DYNA3D material command and the keywords all DYNA3D materials share:
// see dynamat.h.
#include "analysis/dyna3d/dynamat.h"

#include <cmath>
#include <string>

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

const Matfamily dynafamily{
    .prompt = " parameter or ; :", .ownword = false, .failends = false, .listlen = false,
    .listkeeps = true, .common = dynacommon};

namespace {

// The title keywords: the material's line of the reader's title table, or
// the warning that the material lies past the table.
void titlepast(const Matfamily& f) {
  putmsgtext(" warning - ignored material header past " + fmti(f.titlemax, 8));
}
char* titlefor(const Matfamily& f, hxint m) {
  return m > f.titlemax ? nullptr : (f.titleline != nullptr ? f.titleline : mattitleline)(m);
}

}  // namespace

Lsdystep dynatitlehook(const Lsdymodel& m, const char* word, Lsdyctx& c) {
  const Matfamily& f = lsdyrules(m);
  char* line = titlefor(f, c.mat);
  if (wordis(word, "mhead")) {
    // Columns 7 to 80 of the line as typed, whatever stands before the
    // keyword; the line reads on at column 81, or after the keyword where
    // that lies further on (an "mhead" past column 80 is not read again).
    if (line != nullptr) {
      for (hxint k = 7; k <= 80; ++k) line[k - 7] = cmdline.rawline[k - 1];
    } else {
      titlepast(f);
    }
    readfromcol(81);
    return Lsdystep::next;
  }
  // "head": the title is the next line; at the terminal nothing is read.
  if (primaryinput()) return Lsdystep::next;
  char text[80];
  takenextline(text);
  if (line != nullptr) titleput(line, std::string_view(text, 80));
  else titlepast(f);
  return Lsdystep::next;
}

namespace {

constexpr Lsdychoice beamforms[] = {{"hl", 1.0}, {"bs", 2.0}, {"truss", 3.0}};
constexpr Lsdychoice shellforms[] = {{"hl", 1.0},   {"bt", 2.0},     {"bciz", 3.0}, {"c0", 4.0},   {"membrane", 5.0},
                                     {"yase", 6.0}, {"yasefi", 7.0}, {"bdfi", 8.0}, {"btsri", 9.0}};

namespace R = lsdyrow;
constexpr hxint elkind = static_cast<hxint>(Matint::elclass);
constexpr hxint bulktype = static_cast<hxint>(Matint::bulktype);
constexpr hxint hgtype = static_cast<hxint>(Matint::hgtype);
constexpr hxint lamination = 4;  // header word of "ltmn" (1) and "ltmx" (2)
constexpr hxint elform = static_cast<hxint>(Matreal::elform);
constexpr hxint gravity = 119;

constexpr auto commonrows = lsdyjoin(std::to_array<Lsdyopt>({
    {"rho", " density:", static_cast<hxint>(Matreal::density)},
    {"hgq", " hourglass viscosity:", static_cast<hxint>(Matreal::hgq)},
    {"bqq", " quadratic bulk viscosity:", static_cast<hxint>(Matreal::bqq)},
    {"bql", " linear bulk viscosity:", static_cast<hxint>(Matreal::bql)},
    R::headerint("hgqt", " hourglass viscosity type:", hgtype),
    R::headerint("bqt", " bulk viscosity type:", bulktype),
    R::hook("mhead"),
    R::hook("head/heading/titl"),
    R::header("tshe/tshell", elkind, matclass::tshell),
    R::header("ltmn", lamination, 1),
    R::header("ltmx", lamination, 2),
    R::header("beam/beams", elkind, matclass::beam),
    R::header("shel/shell/shells", elkind, matclass::shell),
}), dynasectionrows, dynashellrows, std::to_array<Lsdyopt>({
    R::flag("gravity/grav", gravity, 1.0),
    {"bmcross", " beam cross section:", 19},
    {"elfom", " beam formulation:", elform, Lsdykind::choice, 0.0, 0.0, " error - illegal beam element formulation ",
     beamforms, {0, 0, 0}, 0, 0, ""},
    {"elfor", " shell formulation:", elform, Lsdykind::choice, 0.0, 0.0, " error - illegal shell element formulation ",
     shellforms, {0, 0, 0}, 0, 0, ""},
    {"carea", " Cross-sectional area:", 10},
    {"iss", " Area moment of inertia about s-axis:", 11},
    {"itt", " Area moment of inertia about t-axis:", 12},
    {"irr", " Polar moment of inertia about r-axis:", 13},
    {"sarea", " Shear area:", 14},
}));

// The common rows run as a model of their own, so that a title keyword
// reaches its hook and writes the table of the reader's family.
Lsdymodel commonmodel(const Lsdymodel& m) {
  return {.type = m.type, .title = "", .hook = dynatitlehook, .family = m.family};
}

// Types 20, 22 and 23 keep words of their own (the motions 70 to 106, the
// lamination block and angle list references 100 and 101) among the words
// 71 to 115 of an equation of state: the format stays, and a material that
// is given both hears of it.
bool overlapstype(hxint t) { return t == 20 || t == 22 || t == 23; }
void overlapwarn(hxint t) {
  putmsgtext(" warning - material type " + fmti(t, 8) + " and its equation of state share record words 71 to 115");
}

// How a step of the command goes on.
enum class Next { done, material, eos };

// "dynamats": the material number, the type, its reader.
Next matstep() {
  hxint m = 0;
  if (!matreadnumber(" material number:", m)) return Next::done;
  setcurmatno(m);
  double rv = 0.0;
  hxint t = 0;
  if (readreal(" material type:", rv, t) != Status::ok) return Next::done;
  // A type too large for the integer field would read as the experimental
  // type 0: it is refused with the others that have no reader.
  const Lsdymodel* model = std::fabs(rv) < 1.0e8 ? dynamodel(t) : nullptr;
  const bool legal = model != nullptr;
  raisemaxmatno(m);  // matreadnumber bounded it
  setmatint(m, Matint::model, t);
  // Only a word that a reader read decides whether an equation of state
  // follows.
  setmatcmdword("        ");
  if (!legal) {
    inputerrtext(" error - illegal material type number " + operandfield(t, 8));
    return Next::done;
  }
  if (t == 0) {
    hxint x = 0;
    if (!readintval(" experimental material type:", x)) return Next::done;
    setmatint(m, Matint::model, x);
  }
  if (overlapstype(t) && matint(m, Matint::eos) != 0) overlapwarn(t);
  Lsdyctx c;
  c.mat = m;
  if (t == 23) {
    // A fresh lamination block for every definition.
    c.lamstart = walen(wa::matlamin);
    waensure(wa::matlamin, c.lamstart + dynalamwords);
  }
  lsdyrun(*model, c);
  return wordis(matcmdword, "dynaeos") ? Next::eos : Next::done;
}

// "dynaeos": the material number, the form, its reader; then "mat" goes on
// with a material, "dynaeos" with another equation of state.
Next eosstep() {
  hxint m = 0;
  if (!matreadnumber(" material number:", m)) return Next::done;
  setcurmatno(m);
  hxint e = 0;
  if (!readintval(" equation of state type:", e)) return Next::done;
  raisemaxmatno(m);  // matreadnumber bounded it
  setmatint(m, Matint::eos, e);
  // A form without a reader leaves no word to go on with.
  setmatcmdword("        ");
  if (const Lsdymodel* form = dynaeosmodel(e); form != nullptr) {
    if (const hxint t = matint(m, Matint::model); overlapstype(t)) overlapwarn(t);
    Lsdyctx c;
    c.mat = m;
    lsdyrun(*form, c);
  } else {
    putmsgtext(" warning - illegal equation of state type number " + fmti(e, 8));
  }
  if (wordis(matcmdword, "mat")) return Next::material;
  return wordis(matcmdword, "dynaeos") ? Next::eos : Next::done;
}

}  // namespace

std::span<const Lsdyopt> dynacommonrows() { return commonrows; }

const Lsdyopt* dynacommonword(std::span<const Lsdyopt> rows, const Lsdymodel& common, Lsdyctx& c,
                              hxint& status) {
  status = 0;
  if (const Lsdyopt* o = lsdyfind(rows, matcmdword); o != nullptr) {
    (void)lsdytake(common, *o, matcmdword, c);
    return o;
  }
  if (wordis(matcmdword, ";")) {
    status = 1;
    return nullptr;
  }
  if (wordis(matcmdword, "c") || wordis(matcmdword, " ")) return nullptr;
  inputerrtext(" error - keyword " + std::string(matcmdword, 8) + " not a recognized material option");
  return nullptr;
}

void dynacommon(const Lsdymodel& m, Lsdyctx& c, hxint& status) {
  (void)dynacommonword(commonrows, commonmodel(m), c, status);
}

const Lsdymodel* dynamodel(hxint type) {
  for (auto family : {dynatypes0, dynatypes1, dynatypes2, dynatypes3, dynatypes4, dynatypes5, dynatypes6})
    for (const Lsdymodel& m : family())
      if (m.type == type) return &m;
  return nullptr;
}

void matdyna3d(hxint& found) {
  found = 0;
  if (parmget(parm::defcode) == Outcode::none) return;
  Next next = Next::done;
  if (wordis(matcmdword, "dynaeos")) next = Next::eos;
  else if (wordis(matcmdword, "dynamats")) next = Next::material;
  else return;
  found = 1;
  while (next != Next::done) next = next == Next::material ? matstep() : eosstep();
}

}  // namespace hx
