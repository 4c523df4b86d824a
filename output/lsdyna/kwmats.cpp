// The material section of the LS-DYNA keyword deck: see kwmats.h.
#include "output/lsdyna/kwmats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/deckdata.h"
#include "analysis/features/loadcurves.h"
#include "analysis/materials/lsdymat.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/lsdyna/kwmatcomp.h"
#include "output/lsdyna/kwmateos.h"
#include "output/lsdyna/kwmattherm.h"
#include "output/lsdyna/kwmatsoil.h"
#include "output/writers.h"

namespace hx {

namespace {

// Indexed directly by model number from 0 to 134, so an entry can't be inserted or dropped without
// shifting the keyword of each later model. Entry 0 is also the name of model 1's variant, which
// keyword() takes from here by index.
constexpr const char* names[135] = {
    "ELASTIC_FLUID", "ELASTIC", "ORTHOTROPIC_ELASTIC", "PLASTIC_KINEMATIC",
    "ELASTIC_PLASTIC_THERMAL", "SOIL_AND_FOAM", "VISCOELASTIC", "BLATZ-KO_RUBBER",
    "HIGH_EXPLOSIVE_BURN", "NULL", "ELASTIC_PLASTIC_HYDRO", "STEINBERG",
    "ISOTROPIC_ELASTIC_PLASTIC", "ISOTROPIC_ELASTIC_FAILURE", "SOIL_AND_FOAM_FAILURE",
    "JOHNSON_COOK", "PSEUDO_TENSOR", "ORIENTED_CRACK", "POWER_LAW_PLASTICITY",
    "STRAIN_RATE_DEPENDENT_PLASTICITY", "RIGID", "ORTHOTROPIC_THERMAL", "COMPOSITE_DAMAGE",
    "TEMPERATURE_DEPENDENT_ORTHOTROPIC", "PIECEWISE_LINEAR_PLASTICITY", "GEOLOGIC_CAP_MODEL",
    "HONEYCOMB", "MOONEY-RIVLIN_RUBBER", "RESULTANT_PLASTICITY", "FORCE_LIMITED",
    "SHAPE_MEMORY", "FRAZER_NASH_RUBBER_MODEL", "LAMINATED_GLASS",
    "BARLAT_ANISTROPIC_PLASTICITY", "FABRIC", "PLASTIC_GREEN-NAGHDI_RATE",
    "3-PARAMETER_BARLAT", "TRANSVERSELY_ANISOTROPIC_ELASTIC_PLASTIC", "BLATZ-KO_FOAM",
    "FLD_TRANSVERSELY_ANISOTROPIC", "NONLINEAR_ORTHOTROPIC", "USER_DEFINED_MATERIAL_MODELS",
    "USER_DEFINED_MATERIAL_MODELS", "USER_DEFINED_MATERIAL_MODELS",
    "USER_DEFINED_MATERIAL_MODELS", "USER_DEFINED_MATERIAL_MODELS",
    "USER_DEFINED_MATERIAL_MODELS", "USER_DEFINED_MATERIAL_MODELS",
    "USER_DEFINED_MATERIAL_MODELS", "USER_DEFINED_MATERIAL_MODELS",
    "USER_DEFINED_MATERIAL_MODELS", "BAMMAN", "BAMMAN_DAMAGE", "CLOSED_CELL_FOAM",
    "ENHANCED_COMPOSITE_DAMAGE", "ENHANCED_COMPOSITE_DAMAGE", "NONE", "LOW_DENSITY_FOAM", "NONE",
    "COMPOSITE_FAILURE_MODEL", "ELASTIC_WITH_VISCOSITY", "KELVIN-MAXWELL_VISCOELASTIC",
    "VISCOUS_FOAM", "CRUSHABLE_FOAM", "RATE_SENSITIVE_POWERLAW_PLASTICITY",
    "MODIFIED_ZERILLI_ARMSTRONG", "LINEAR_ELASTIC_DISCRETE_BEAM",
    "NONLINEAR_ELASTIC_DISCRETE_BEAM", "NONLINEAR_PLASTIC_DISCRETE_BEAM",
    "SID_DAMPER_DISCRETE_BEAM", "HYDRAULIC_GAS_DAMPER_DISCRETE_BEAM", "CABLE_DISCRETE_BEAM",
    "CONCRETE_DAMAGE_REL3", "LOW_DENSITY_VISCOUS_FOAM", "NONE", "BILKHU/DUBOIS_FOAM",
    "GENERAL_VISCOELASTIC", "HYPERELASTIC_RUBBER", "SOIL_CONCRETE", "HYSTERETIC_SOIL",
    "RAMBERG_OSGOOD", "PLASTICITY_WITH_DAMAGE", "NONE", "FU_CHANG_FOAM", "NONE", "NONE",
    "ORTHOTROPIC_VISCOELASTIC", "CELLULAR_RUBBER", "MTS", "NONE", "ACOUSTIC", "NONE", "NONE",
    "NONE", "NONE", "NONE", "BRITTLE_DAMAGE", "NONE", "NONE", "NONE", "SPOTWELD", "NONE", "NONE",
    "ANISOTROPIC_VISCOPLASTIC", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE",
    "NONE", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE",
    "NONE", "NONE", "NONE", "MODIFIED_HONEYCOMB", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE",
    "NONE", "VISCOLASTIC_FABRIC"};

// The models that may carry a thermal model.
bool thermalmodel(hxint m) {
  // The list is matched exactly and the range below adds 41 to 52. A model outside both still
  // keeps its thermal cards: the answer only decides whether thermprologue warns.
  for (hxint t : {0, 4, 9, 11, 15, 21, 23, 40, 60, 65, 106})
    if (m == t) return true;
  return m >= 41 && m <= 52;
}

// The thermal prologue of slot l: the thermal model type (0 none), with
// its warnings.
hxint thermprologue(hxint l, hxint model, bool imported) {
  if (imported) return 0;
  const hxint t = thermtype(l);
  if (t < 1) return 0;
  if (!thermalmodel(model)) {
    // The type is returned all the same, so the thermal block is still written. This early return
    // also skips the load curve checks below.
    putmsgtext(" warning - material " + msgi(l, 8) + " should not have a thermal component  ");
    return t;
  }
  // The word is rounded to a curve number first. Zero and negative values name no curve and pass
  // without a warning.
  auto check = [](double v) {
    const hxint n = kwnearest(v);
    if (n > 0 && !lcdefined(n))
      putmsgtext(" warning - Therm Mats  load curve " + msgi(n, 8) + " not defined");
  };
  auto tword = [&](hxint k) { return thermword(l, k); };
  check(tword(2));
  // Type 6 has curve numbers in words 4 and 5 too, besides the word 2 checked for each type.
  if (t == 6) {
    check(tword(4));
    check(tword(5));
  }
  return t;
}

// "*MAT_ADD_THERMAL_EXPANSION" and the thermal block of slot l.
void thermalcards(hxint l, hxint t) {
  const double lc = kww(l, static_cast<hxint>(Matreal::addtelc));
  // The second comparison is true only for NaN, so a NaN word also gets the card. A word of -1
  // goes out as curve 0, while 12 goes out as curve 12.
  if (lc != 0.0 || lc != lc) {
    deckput("*MAT_ADD_THERMAL_EXPANSION");
    Cardline().i(l, 10).i(lc == -1.0 ? 0 : kwnearest(lc), 10).r(kww(l, static_cast<hxint>(Matreal::addtescale))).put();
  }
  // This bound also protects the index into keys, which has entries for 1 to 6 only. It has to
  // agree with thermid, by which the part card names a thermal material.
  if (t < 1 || t > 6) return;
  static constexpr const char* keys[7] = {"",
                                          "*MAT_THERMAL_ISOTROPIC",
                                          "*MAT_THERMAL_ORTHOTROPIC",
                                          "*MAT_THERMAL_ISOTROPIC_TD",
                                          "*MAT_THERMAL_ORTHOTROPIC_TD",
                                          "*MAT_THERMAL_ISOTROPIC_PHASE_CHANGE",
                                          "*MAT_THERMAL_ISOTROPIC_TD_LC"};
  deckput("$");
  deckput("$ DEFINITION OF THERMAL MATERIAL " + fmti(l, 5));
  deckput("$");
  deckput(keys[t]);
  kwthermdata(l, t);
}

// "*MAT_ADD_EROSION", when the run gave a failure criterion and the
// material has erosion data; "*HOURGLASS" for every class but beams. An
// unset word shows as NULL.
void erosionhourglass(hxint l, hxint cls, bool imported) {
  // Word 118 stands last because it counts in the test for data but goes on the first card, beside
  // the material number. The loop for the second card therefore stops at seven.
  const double ero[8] = {kww(l, 172), kww(l, 173), kww(l, 174), kww(l, 175),
                         kww(l, 176), kww(l, 177), kww(l, 178), kww(l, 118)};
  bool has = false;
  for (double v : ero) has = has || v != 0.0 || v != v;
  if (matfailflag != 0 && has) {
    deckput("*MAT_ADD_EROSION");
    Cardline c1;
    kwrealfield(c1.i(l), kww(l, 118)).fit();
    Cardline c;
    for (int k = 0; k < 7; ++k) kwrealfield(c, ero[k]);
    c.fit();
  }
  // partcards gives a beam hourglass number 0 for the same reason: no such card exists. The two
  // conditions must change together.
  if (cls == kwclass::beam) return;
  deckput("*HOURGLASS");
  if (imported) return Cardline().i(l).i(0).r(0.0).i(0).r(0.0).r(0.0).put();
  Cardline c;
  // The hourglass card takes the material number as its own number, which the part card then
  // refers to. Integers come from the header words and reals from the parameter words, so kwh(l,
  // 2) and kww(l, 2) are different values.
  kwrealfield(c.i(l).i(kwh(l, 2)), kww(l, 3)).i(kwh(l, 1));
  kwrealfield(kwrealfield(c, kww(l, 1)), kww(l, 2));
  c.fit();
}

// The data cards of a material imported with finite-element data: its
// elastic constants, three words a property (an unset first word gives 0
// for its group, with a warning for the density, moduli and ratios).
void kwmatimport(hxint model, hxint l) {
  auto unset = [&](hxint k) { return kww(l, k) == unsetreal; };
  auto missing = [&](hxint k, const char* what) {
    if (unset(k)) putmsgtext(" warning - material " + msgi(l, 6) + what);
  };
  missing(27, " with no density");
  missing(21, " with no Young's modulus");
  missing(24, " with no Poisson's modulus");
  const double rho = unset(27) ? 0.0 : kww(l, 27);
  // The first word decides for its whole group of three: with w21 unset, group(21, 2) is 0 even if
  // w23 holds a value. With w21 set, w23 is passed on as it is.
  auto group = [&](hxint first, hxint q) { return unset(first) ? 0.0 : kww(l, first + q); };
  if (model == 1) {
    Cardline().i(l).r(rho).r(group(21, 0)).r(group(24, 0)).empty().empty().empty().put();
    return;
  }
  if (model != 2 && model != 21) return;
  Cardline c1;
  c1.i(l).r(rho);
  for (hxint first : {21, 24})
    for (hxint q = 0; q < 3; ++q) c1.r(group(first, q));
  c1.fit();
  Cardline c2;
  for (hxint q = 0; q < 3; ++q) c2.r(group(28, q));
  if (model == 21)
    for (hxint k : {31, 32, 33}) c2.r(kww(l, k));
  c2.r(0.0).fit();
  // The two axes cards of the orthotropic layouts follow, seven empty fields each.
  for (int line = 0; line < 2; ++line) {
    Cardline e;
    for (int k = 0; k < 7; ++k) e.empty();
    e.put();
  }
}

// The thermal material id of slot l: l for the thermal types whose block is
// written (1 to 6), else 0.
hxint thermid(hxint l, hxint t) { return t >= 1 && t <= 6 ? l : 0; }

// Writes the part of slot l, with l as both part number and material number. The section, equation
// of state and thermal numbers are passed in, 0 meaning none, so the caller must have settled them
// first. A rigid material (model 20) whose w154 is exactly 1 becomes an inertia part with three
// further cards, or four when w133 rounds to 1.
void partcards(hxint l, hxint model, hxint cls, bool imported, hxint section, hxint eos,
               hxint therm) {
  const bool inertia = model == 20 && kww(l, 154) == 1.0;
  deckput(inertia ? "*PART_INERTIA" : "*PART");
  // Titles are stored from index 0 for slots from 1, each a fixed 80 characters. Slots past the
  // title table get a heading made from the model number.
  if (l <= mattitlemax) deckheading(std::string_view(mattitles.text[l - 1], 80));
  else deckput("Material Type " + fmti(model, 3));
  // A thermal-only slot comes here with a model below 1 and has no hourglass card, so it must name
  // 0 just as a beam does.
  const hxint hourglass = cls == kwclass::beam || model < 1 ? 0 : l;
  const hxint gravity = imported ? 0 : kwhalfup(kww(l, static_cast<hxint>(Matreal::migl)));
  Cardline().i(l).i(section).i(l).i(eos).i(hourglass).i(gravity).i(0).i(therm).put();
  if (!inertia) return;
  auto real = [&](Cardline& c, hxint k) -> Cardline& {
    return kww(l, k) == unsetreal ? c.empty() : c.r(kww(l, k));
  };
  // These integers fill ten columns, the width passed to kwintfield, and an unset word leaves the
  // field empty.
  auto intw = [&](Cardline& c, hxint k) -> Cardline& { return kwintfield(c, kww(l, k), kwnearest(kww(l, k)), 10); };
  // The inertia cards carry no part number: the part is the one above.
  Cardline c1;
  for (hxint k : {129, 130, 131, 132}) real(c1, k);
  intw(c1, 133);
  intw(c1, 134);
  c1.put();
  // Two cards of six reals: w135 to w140, then w141 to w146.
  for (hxint from : {135, 141}) {
    Cardline c;
    for (hxint k = from; k < from + 6; ++k) real(c, k);
    c.put();
  }
  // The last card, w147 to w152 as reals and w153 as an integer, is present only when w133 rounds
  // to 1.
  if (kwnearest(kww(l, 133)) != 1) return;
  Cardline c4;
  for (hxint k = 147; k <= 152; ++k) real(c4, k);
  intw(c4, 153);
  c4.put();
}

// The keyword line of a material: the model's name, or its variant (into key:
// GCC 12 warns falsely about a returned string here).
void keyword(hxint model, bool variant, hxint l, hxint cls, std::string& key) {
  // The two tests differ on small values: 0.3 is nonzero, but halfup makes it 0. The second half
  // of nonzero makes NaN count as set.
  auto halfup = [&](hxint k) { return kwhalfup(kww(l, k)); };
  auto nonzero = [&](hxint k) { return kww(l, k) != 0.0 || kww(l, k) != kww(l, k); };
  if (model == 1 && variant) return void(key.assign("*MAT_").append(names[0]));
  if (model == 2 && variant) return void(key.assign("*MAT_ANISOTROPIC_ELASTIC"));
  if (model == 10 && kwhydrospall(l)) return void(key.assign("*MAT_ELASTIC_PLASTIC_HYDRO_SPALL"));
  if (model == 11 && kwsteinberglund(l)) return void(key.assign("*MAT_STEINBERG_LUND"));
  if (model == 33 && nonzero(27)) return void(key.assign("*MAT_BARLAT_YLD96"));
  if (model == 59) return void(key.assign(kwcompositekey(cls)));
  if (model == 77 && kww(l, 23) == 1.0) return void(key.assign("*MAT_OGDEN_RUBBER"));
  if (model == 103 && halfup(27) != 0) return void(key.assign("*MAT_ANISOTROPIC_PLASTIC"));
  key.assign("*MAT_").append(matname(model));
}

}  // namespace

hxint kwh(hxint l, hxint k) { return deckmesh().mats.headerword(l, k); }
double kww(hxint l, hxint k) { return deckmesh().mats.paramword(l, k); }
// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
hxint kwnearest(double v) { return satint(std::round(v)); }
// Agrees with kwnearest for values from 0 up in ordinary use, but not below: -2.5 gives -2 here
// and -0.7 gives 0, where kwnearest gives -3 and -1. Don't swap one for the other where a word may
// be negative.
hxint kwhalfup(double v) { return satint(std::trunc(v + 0.5)); }

// Returns the card line itself, so that calls can be nested or chained with the line's own
// methods.
Cardline& kwrealfield(Cardline& c, double v) {
  std::string f;
  realfield10(f, v);
  return c.text(f);
}

// w is the raw word, needed only to tell an unset field, and v the integer already rounded from it
// by the caller's choice of rule. The limits are what fits the columns, the minus sign taking one:
// for width 8 that is -9999999 to 99999999.
Cardline& kwintfield(Cardline& c, double w, hxint v, int width) {
  if (w == unsetreal) return c.empty();
  hxint top = 9;
  for (int d = 1; d < width; ++d) top = top * 10 + 9;
  if (v <= -(top + 1) / 10 || v > top) deckintrefuse(v, width, "field " + std::to_string(c.fields() + 1), "the *MAT cards");
  return c.i(v, width);
}

std::string_view matname(hxint m) { return m >= 0 && m <= 134 ? names[m] : "NONE"; }

// The model number that selects the cards, or 0 for an empty slot. For imported materials (origin
// 100) a beam becomes model 1 and a stored 3 becomes 21. Otherwise a number from 1001 marks a
// variant and loses its 1000, so 1002 gives 2; kwmatsect reads the raw header word again to learn
// that it was a variant.
hxint kwmatmodel(hxint l) {
  if (!deckmesh().mats.has(l)) return 0;
  const hxint h7 = kwh(l, static_cast<hxint>(Matint::model));
  if (kwh(l, static_cast<hxint>(Matint::origin)) == 100)
    return kwh(l, static_cast<hxint>(Matint::elclass)) == 2 ? 1 : (h7 == 3 ? 21 : h7);
  return h7 >= 1001 ? h7 - 1000 : h7;
}

// The block is ten rows of nine words, eight constants and then the row's count. The last row with
// a positive count decides, and the rows before it are taken as full: counts of 8 and 3 in rows 1
// and 2 give 8 * 1 + 3 = 11. A row without a count between two others still adds 8. No positive
// count gives 0.
hxint constcount(const double* block) {
  hxint last = 0, count = 0;
  for (int row = 1; row <= 10; ++row) {
    const hxint c = kwnearest(block[9 * row - 1]);
    if (c > 0) {
      last = row;
      count = c;
    }
  }
  return last == 0 ? 0 : 8 * (last - 1) + count;
}

// Walks the slots in order and writes each material with its erosion, hourglass, equation of
// state, section, thermal and part cards. curves is handed by reference to kweosstep, so its value
// carries over from one material to the next and the slot order matters.
void kwmatsect(hxint& curves) {
  const hxint maxmat = deckmesh().mats.count;
  const std::vector<std::uint8_t> orders = kwbrickorders(deckmesh());
  bool banner = false;
  for (hxint l = 1; l <= maxmat; ++l) {
    const bool imported = kwh(l, static_cast<hxint>(Matint::origin)) == 100;
    const hxint h3 = kwh(l, static_cast<hxint>(Matint::elclass));
    const hxint h7 = kwh(l, static_cast<hxint>(Matint::model));
    const hxint model = kwmatmodel(l);
    const bool variant = !imported && h7 >= 1001;
    hxint t = 0;
    if (imported) {
      // Imported slots skip the thermal prologue, so t stays 0: no thermal block is written and
      // the part names no thermal material.
      if (h3 != 2 && model < 1) continue;
    } else {
      // A model without data cards (those the material commands reject
      // but keep, the numbers past the name table) would give a keyword no
      // reader takes and parts naming it: the slot is left out whole.
      if (model >= 1 && !kwhascards(model)) {
        putmsgtext(" warning - material " + msgi(l, 8) + " of type " + msgi(model, 8) +
                   " has no keyword cards - not written");
        continue;
      }
      t = thermprologue(l, model, false);
      if (model < 1) {
        // Neither a structural nor a thermal model: the slot is empty and leaves nothing in the
        // deck.
        if (t < 1) continue;
        // A thermal-only slot: its thermal cards and its part, which has
        // no section and no hourglass card to name (and no part at all
        // for a thermal type without a block).
        putmsgtext(" warning - material " + msgi(l, 8) + " has only a thermal model");
        thermalcards(l, t);
        if (thermid(l, t) != 0) partcards(l, model, kwclass::solid, false, 0, 0, l);
        continue;
      }
    }
    // Header classes 1, 2, 3 and 5 map to thick shell, beam, shell and SPH; any other value, 0
    // included, is treated as a solid.
    const hxint cls = h3 == 1 ? kwclass::tshell : h3 == 2 ? kwclass::beam : h3 == 3 ? kwclass::shell
                                                             : h3 == 5 ? kwclass::sph : kwclass::solid;
    // Held back until a slot gets this far, so a deck without structural materials has no banner.
    if (!banner) {
      deckput("$");
      deckput("$ MATERIAL CARDS ");
      deckput("$");
      kwcomment(1, 0);
      banner = true;
    }
    kwcomment(1, l);
    std::string key;
    // The class matters to the name as well as to the data cards: model 59 has its keyword chosen
    // by it.
    keyword(model, variant, l, cls, key);
    commapack(key);
    deckput("$");
    deckput("$ DEFINITION OF MATERIAL " + fmti(l, 5));
    deckput("$");
    deckput(key);
    if (imported) kwmatimport(model, l);
    else kwmatdata(model, l, variant, cls);
    erosionhourglass(l, cls, imported);
    // These two calls must come before partcards, which puts the numbers they return on the part
    // card.
    const hxint eos = kweosstep(l, model, curves);
    const hxint section = kwsection(l, model, imported, orders);
    thermalcards(l, t);
    partcards(l, model, cls, imported, section, eos, thermid(l, t));
  }
}

}  // namespace hx
