// The data cards of the material models in the keyword deck: the frame of
// the data-card writer (the load-curve check, the dispatch on the model
// number to the writers of each family of models) and the branches of the
// elastic, orthotropic, viscoelastic and Blatz-Ko rubber models (1, 2, 6,
// 7) and the Mooney-Rivlin rubber (27). Every model that kwhascards names
// has its cards here or in a family's writer.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/features/loadcurves.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmataniso.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/lsdyna/kwmatcomp.h"
#include "output/lsdyna/kwmatfoam.h"
#include "output/lsdyna/kwmatmetal.h"
#include "output/lsdyna/kwmatortho.h"
#include "output/lsdyna/kwmatplast.h"
#include "output/lsdyna/kwmatsoil.h"

namespace hx {

namespace {

// The record words that hold load-curve numbers, by model.
std::vector<hxint> lcwords(hxint model, hxint l) {
  auto range = [](hxint a, hxint b) {
    std::vector<hxint> v;
    for (hxint k = a; k <= b; ++k) v.push_back(k);
    return v;
  };
  switch (model) {
    case 16: return {34, 35};
    case 19: return {23, 25, 26, 27};
    case 20: {
      std::vector<hxint> all{124, 83, 97, 111, 136, 150};
      const hxint n = std::clamp<hxint>(kwnearest(kww(l, 121)), 0, 6);
      all.resize(static_cast<std::size_t>(n));
      return all;
    }
    case 24: return {38, 48};
    case 26:
    case 126: return {24, 25, 26, 27, 37, 38, 39, 40};
    case 27:
      if (kww(l, 21) == 0.0 && kww(l, 22) == 0.0) return {32};
      return {};
    case 29: {
      // The moment curves (eight at most), then those of the shear,
      // torsion and axial yield; w45 (the axial load flag) and w48 (a
      // scale factor) are no curves.
      std::vector<hxint> v;
      const hxint n = std::min<hxint>(kwhalfup(kww(l, 169)), 8);
      for (hxint k = 0; k < n; ++k) v.push_back(37 + k);
      for (hxint k : {47, 53, 55, 61, 63}) v.push_back(k);
      return v;
    }
    case 31: return {56};
    case 34: return {24, 25, 26, 33, 34, 35};
    case 36:
      if (kww(l, 23) == 2.0) return {26};
      return {};
    case 37: return {61};
    case 39: return {22, 61};
    case 40: return {64, 65};
    case 48: return {38, 48, 49};
    case 57:
    case 71: return {22};
    case 60: return {26};
    case 63: return {23};
    case 67: {
      std::vector<hxint> v = range(21, 26);
      for (hxint k = 29; k <= 34; ++k) v.push_back(k);
      return v;
    }
    case 68: return range(37, 42);
    case 69: return {64, 65};
    case 70: return {27};
    case 72: return {34};
    case 73: return {22, 38};
    case 75: return {22, 23, 29};
    case 76:
    case 134: return {45, 49};
    case 77: return {32, 34};
    case 78:
      // w24 holds "lcyp", or "lcvm" negated.
      if (kww(l, 24) < 0.0) return {23, 25, 26};
      return range(23, 26);
    case 79: return {45};
    case 81: return {38, 48, 51};
    case 87: return {32};
    case 103: return {25};
    default: return {};
  }
}

// The record words that hold a value, or a load curve as its number
// negated, by model.
std::vector<hxint> signedlcwords(hxint model) {
  switch (model) {
    case 30: return {22, 23, 24, 25};
    case 33: return {35};
    case 34: return {46, 47, 48, 52};
    case 64: return {23, 24, 25};
    case 69: return {26};
    case 78: return {24};
    default: return {};
  }
}

// The load-curve numbers of a material's model and equation of state.
void matlccheck(hxint model, hxint eos, hxint l) {
  std::vector<hxint> words = lcwords(model, l);
  if (eos == 6) words.push_back(80);
  auto check = [](hxint n) {
    if (n == 0) return;
    if (n < 0 || !lcdefined(n))
      putmsgtext(" warning - load curve " + msgi(n, 8) + " does not exist");
  };
  for (hxint k : words) check(kwhalfup(kww(l, k)));
  for (hxint k : signedlcwords(model))
    if (kww(l, k) < 0.0) check(kwnearest(-kww(l, k)));
  // The tensor pore collapse curves hold a count of points, or a load
  // curve negated.
  if (eos == 11)
    for (hxint k : {71, 72})
      if (kww(l, k) < 0.0) check(kwnearest(0.0 - kww(l, k)));
}

Cardline& field(Cardline& c, hxint l, hxint k) { return c.r(kww(l, k)); }

// Model 1, "ELASTIC" and the fluid variant.
void elastic(hxint l, bool variant, hxint cls) {
  Cardline c;
  c.i(l);
  for (hxint k : {4, 21, 29}) field(c, l, k);
  if (variant) {
    c.empty().empty();
    field(c, l, 21).fit();
    Cardline c2;
    field(c2, l, 23);
    field(c2, l, 24).fit();
    return;
  }
  if (cls == kwclass::beam && kww(l, 120) == 2.0 && (kww(l, 22) != 0.0 || kww(l, 23) != 0.0)) {
    c.r0(kww(l, 22)).r0(kww(l, 23)).empty().fit();
    return;
  }
  c.empty().empty().empty().fit();
}

// The two material-axis cards of model 2, by the axis option w45.
void axiscards(hxint l) {
  const double aopt = kww(l, 45);
  Cardline a, b;
  if (aopt == 1.0) {
    for (hxint k : {53, 54, 55}) field(a, l, k);
    a.empty().empty().empty().fit();
    deckput("");
    return;
  }
  if (aopt == 2.0) {
    a.empty().empty().empty();
    for (hxint k : {53, 54, 55}) field(a, l, k);
    a.fit();
    b.empty().empty().empty();
    for (hxint k : {61, 62, 63}) field(b, l, k);
    b.empty().fit();
    return;
  }
  if (aopt == 3.0) {
    deckpacked("| | | | | |");
    for (hxint k : {53, 54, 55}) field(b, l, k);
    b.empty().empty().empty();
    field(b, l, 61).fit();
    return;
  }
  if (aopt == 4.0) {
    for (hxint k : {61, 62, 63}) field(a, l, k);
    a.empty().empty().empty().empty().fit();
    for (hxint k : {53, 54, 55}) field(b, l, k);
    b.empty().empty().empty().empty().fit();
    return;
  }
  deckpacked("| | | | | |");
  deckpacked("| | | | | |");
}

// Model 2, "ORTHOTROPIC_ELASTIC" and the anisotropic variant.
void orthotropic(hxint l, bool variant) {
  Cardline c1, c2;
  c1.i(l);
  field(c1, l, 4);
  if (!variant) {
    for (hxint k : {21, 22, 23, 29, 30, 31}) field(c1, l, k);
    c1.fit();
    for (hxint k : {37, 38, 39, 45}) field(c2, l, k);
    c2.fit();
  } else {
    for (hxint k = 21; k <= 26; ++k) field(c1, l, k);
    c1.fit();
    for (hxint k = 27; k <= 34; ++k) field(c2, l, k);
    c2.fit();
    Cardline c3;
    for (hxint k = 35; k <= 41; ++k) field(c3, l, k);
    field(c3, l, 45).fit();
  }
  axiscards(l);
}

// Model 27, "MOONEY-RIVLIN_RUBBER": the constants given, or the specimen.
void mooneyrivlin(hxint l) {
  Cardline c;
  c.i(l);
  for (hxint k : {4, 23, 21, 22}) field(c, l, k);
  c.fit();
  if (kww(l, 21) != 0.0 || kww(l, 22) != 0.0) {
    deckput("");
    return;
  }
  Cardline c2;
  for (hxint k : {29, 30, 31, 32}) field(c2, l, k);
  c2.fit();
}

}  // namespace

void kwmatlccheck(hxint model, hxint eos, hxint l) { matlccheck(model, eos, l); }

bool kwhascards(hxint model) {
  if (model < 1 || model > 126) return false;
  for (hxint m : {56, 58, 74, 82, 84, 85, 89, 101, 102})
    if (model == m) return false;
  return !(model >= 91 && model <= 95) && !(model >= 97 && model <= 99) && !(model >= 104 && model <= 125);
}

void kwmatdata(hxint model, hxint l, bool variant, hxint cls) {
  matlccheck(model, kwh(l, 8), l);
  if (kwmatmetal(model, l, variant)) return;
  if (kwmatortho(model, l)) return;
  if (kwmataniso(model, l)) return;
  if (kwmatcomp(model, l, cls)) return;
  if (kwmatfoam(model, l)) return;
  if (kwmatplast(model, l, cls)) return;
  switch (model) {
    case 1: elastic(l, variant, cls); break;
    case 2: orthotropic(l, variant); break;
    case 6: {
      Cardline c;
      c.i(l);
      for (hxint k : {4, 21, 29, 37, 45}) field(c, l, k);
      c.fit();
      break;
    }
    case 7: {
      Cardline c;
      c.i(l);
      for (hxint k : {4, 21}) field(c, l, k);
      c.fit();
      break;
    }
    case 27: mooneyrivlin(l); break;
    case 5: case 8: case 9: case 10: case 11: case 14: case 15: case 16: (void)kwsoilcards(model, l); break;
    // None: the section writes only the models kwhascards names, each with
    // its branch above or its family's writer (a test holds every one to
    // its cards), and leaves the others out with a warning.
    default: break;
  }
}

}  // namespace hx
