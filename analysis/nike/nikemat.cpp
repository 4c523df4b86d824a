// The NIKE3D material command and the keywords all NIKE3D materials share:
// see nikemat.h.
#include "analysis/nike/nikemat.h"

#include <cmath>
#include <string>

#include "analysis/dyna3d/dynamat.h"
#include "analysis/materials/matcmds.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

const Matfamily nikefamily{
    .prompt = " parameter or ; :", .ownword = false, .failends = false, .listlen = false,
    .listkeeps = true, .common = nikecommon};

namespace {

namespace R = lsdyrow;
constexpr hxint elkind = static_cast<hxint>(Matint::elclass);

constexpr auto commonrows = lsdyjoin(std::to_array<Lsdyopt>({
    {"rho", " density:", static_cast<hxint>(Matreal::density)},
    {"rda", " Rayleigh Damping Constant a:", 2},
    {"rdb", " Rayleigh Damping Constant b:", 3},
    {"mrt", " Material Reference Temperature:", 8},
}), dynasectionrows, dynashellrows, std::to_array<Lsdyopt>({
    {"sarea", " Shear area:", 14},
    {"bmcross", " beam cross section:", 19},
    R::header("beam/beams", elkind, matclass::beam),
    R::header("shel/shell/shells", elkind, matclass::shell),
    R::hook("mhead"),
    R::hook("head/heading/titl"),
}));

// The pairs of keywords that share one record word: the first key of pair
// k marks bit 2k of the definition's marks, the second bit 2k + 1; bit
// 8 + k is set once the pair has warned.
struct Sharedpair {
  const char* first;
  const char* second;
  const char* names;  // the pair as the warning names it
  hxint word;
};
constexpr Sharedpair sharedpairs[] = {{"sloc/shloc", "sarea", "sloc and sarea", 14},
                                      {"propt", "bmcross", "propt and bmcross", 19},
                                      {"lctpt", "g1", "lctpt and g1", 54},
                                      {"lccpt", "g2", "lccpt and g2", 55}};

// The common rows run as a model of their own, so that a title keyword
// reaches its hook and writes the material titles.
Lsdymodel commonmodel(const Lsdymodel& m) {
  return {.type = m.type, .title = "", .hook = dynatitlehook, .family = &nikefamily};
}

// The element kinds a type allows at ";" and what it falls back to.
enum class Kinds { any, bricks, bricksshells4, bricksshells, shells };
Kinds kindsof(hxint t) {
  switch (t) {
    case 2: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 16:
      return Kinds::bricks;
    case 4: return Kinds::bricksshells4;
    case 15: case 18: return Kinds::bricksshells;
    case 19: case 23: case 35: return Kinds::shells;
    default: return Kinds::any;
  }
}

}  // namespace

std::span<const Lsdyopt> nikecommonrows() { return commonrows; }

void nikepairmark(Lsdyctx& c, const char* word8) {
  for (std::size_t k = 0; k < std::size(sharedpairs); ++k) {
    const Sharedpair& p = sharedpairs[k];
    const hxint bit = lsdykeyis(word8, p.first) ? 1 : (lsdykeyis(word8, p.second) ? 2 : 0);
    if (bit == 0) continue;
    const hxint shift = static_cast<hxint>(2 * k);
    c.marks |= bit << shift;
    if (((c.marks >> shift) & 3) == 3 && (c.marks & (1 << (8 + k))) == 0) {
      c.marks |= 1 << (8 + k);
      putmsgtext(" warning - " + std::string(p.names) + " share record word " +
                 std::to_string(p.word) + "; the later value is kept");
    }
  }
}

void nikecommon(const Lsdymodel& m, Lsdyctx& c, hxint& status) {
  if (dynacommonword(commonrows, commonmodel(m), c, status) != nullptr) nikepairmark(c, matcmdword);
}

void nikekindcheck(Lsdyctx& c) {
  const hxint t = matint(c.mat, Matint::model);
  const hxint kind = matint(c.mat, Matint::elclass);
  const bool brick = kind == matclass::brick, shell = kind == matclass::shell;
  const std::string n = std::to_string(t);
  switch (kindsof(t)) {
    case Kinds::any: return;
    case Kinds::bricks:
      if (brick) return;
      putmsgtext(" warning - material type " + n + " can only be used for bricks");
      putmsgtext(" warning   automatically set to brick type");
      break;
    case Kinds::bricksshells4:
      if (brick || shell) return;
      putmsgtext(" warning - material type 4 can only be used for bricks or shells");
      putmsgtext(" warning   automatically set to brick type");
      break;
    case Kinds::bricksshells:
      if (brick || shell) return;
      putmsgtext(" warning - material type " + n + " can only be used for bricks");
      putmsgtext(" warning   or shells; setting type to brick");
      break;
    case Kinds::shells:
      if (shell) return;
      putmsgtext(" warning - material type " + n + " can only be used for shells");
      putmsgtext(" warning   automatically set to shell type");
      setmatint(c.mat, Matint::elclass, matclass::shell);
      return;
  }
  setmatint(c.mat, Matint::elclass, matclass::brick);
}

const Lsdymodel* nikemodel(hxint type) {
  for (const Lsdymodel& m : nikemodels())
    if (m.type == type) return &m;
  return nullptr;
}

void matnike(hxint& found) {
  found = 0;
  if (!wordis(matcmdword, "nikemats")) return;
  found = 1;
  hxint m = 0;
  if (!matreadnumber(" material number:", m)) return;
  setcurmatno(m);
  double rv = 0.0;
  hxint t = 0;
  if (readreal(" material type:", rv, t) != Status::ok) return;
  // The type is tested before anything is stored: a type the family does
  // not have leaves the material as it was. A value too large for the
  // integer field is refused with them.
  const Lsdymodel* model = std::fabs(rv) < 1.0e8 ? nikemodel(t) : nullptr;
  if (model == nullptr) {
    inputerrtext(" error - illegal material type number " + operandfield(t, 8));
    return;
  }
  matclaim(m);
  raisemaxmatno(m);  // matreadnumber bounded it
  setmatint(m, Matint::model, t);
  Lsdyctx c;
  c.mat = m;
  for (hxint k = 10; k <= 13; ++k) lsdyset(c, k, 1.0);
  if (t == 23) {
    // Every definition of the laminate takes a fresh block; the reader gets
    // the length the array had before it.
    c.lamstart = walen(wa::matlamin);
    waensure(wa::matlamin, c.lamstart + dynalamwords);
  }
  if (t == 0) {
    // The user's own model number.
    double uv = 0.0;
    hxint u = 0;
    if (readreal(" material type:", uv, u) != Status::ok) return;
    setmatint(m, Matint::model, u);
  }
  lsdyrun(*model, c);
}

}  // namespace hx
