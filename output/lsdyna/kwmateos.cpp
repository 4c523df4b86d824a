// The equation-of-state step: see kwmateos.h. The type of material l is in
// its header word h8 (below 1: none), its parameters in w71 on. The types
// written here are rows of 10-column fields after the EOS number (the
// material number), the ratio of polynomials rows of 20-column fields; the
// tensor pore collapse type writes its curve tables first (kweospore); a
// part card names an EOS only when its cards were written.
#include "output/lsdyna/kwmateos.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/lsdyna/kweospore.h"

namespace hx {

namespace {

constexpr const char* names[14] = {"",
                                   "LINEAR_POLYNOMIAL",
                                   "JWL",
                                   "SACK_TUESDAY",
                                   "GRUNEISEN",
                                   "RATIO_OF_POLYNOMIALS",
                                   "LINEAR_POLYNOMIAL_WITH_ENERGY_LEAK",
                                   "IGNITION_AND_GROWTH_OF_REACTION_IN_HE",
                                   "TABULATED_COMPACTION",
                                   "TABULATED",
                                   "PROPELLANT_DEFLAGRATION",
                                   "TENSOR_PORE_COLLAPSE",
                                   "IGNITION_AND_GROWTH_OF_REACTION_IN_HE",
                                   "JWLB"};

// The models that are written with an equation of state.
bool takeseos(hxint l, hxint m) {
  for (hxint k : {8, 9, 10, 11, 15, 16, 17})
    if (m == k) return true;
  const double ieos = kww(l, 28);
  return m >= 41 && m <= 50 && (ieos != 0.0 || ieos != ieos);
}

// A card of the EOS number (first, in width columns) and the reals of the
// words given.
void eoscard(hxint l, bool number, std::initializer_list<hxint> words, int width = 10) {
  Cardline c;
  if (number) c.i(l, width);
  for (hxint k : words) kwrealfield(c, kww(l, k));
  c.fit();
}

// Type 5: the EOS number alone, the seven rows of four coefficients, the
// pair A14, A24, then alpha, beta, e0 and v0, every real in 20 columns.
void ratiocards(hxint l) {
  Cardline().i(l, 8).fit();
  auto card = [l](std::initializer_list<hxint> words) {
    Cardline c;
    for (hxint k : words) {
      char f[20];
      realfmt20(f, kww(l, k));
      kwkeep(f, 20, kww(l, k));
      c.text(std::string_view(f, 20));
    }
    c.fit(20);
  };
  for (hxint r = 1; r <= 7; ++r) card({67 + 4 * r, 68 + 4 * r, 69 + 4 * r, 70 + 4 * r});
  card({101, 102});
  card({99, 100, 103, 104});
}

// Type 13: five rows of five-term parameters, then c0, omega, e0 and v0.
void jwlbcards(hxint l) {
  Cardline c;
  c.i(l, 8);
  for (hxint k : {71, 72, 73, 74, 75}) kwrealfield(c, kww(l, k));
  c.fit();
  for (hxint first : {79, 87, 95, 111}) eoscard(l, false, {first, first + 1, first + 2, first + 3, first + 4});
  eoscard(l, false, {116, 117, 106, 107});
}

// The reacting explosives and propellants: type 7's own parameters in
// three cards; types 10 and 12 one parameter set, five cards for the
// deflagration and four, denser, for ignition and growth.
void reactivecards(hxint l, hxint t) {
  if (t == 7) {
    eoscard(l, true, {71, 72, 73, 74, 79, 89, 75});
    eoscard(l, false, {90, 80, 81, 83, 87, 82, 88, 91});
    eoscard(l, false, {95, 96, 97, 98, 103, 104, 105});
  } else if (t == 10) {
    eoscard(l, true, {71, 72, 73, 74, 75}, 8);
    eoscard(l, false, {79, 80, 81, 82, 83});
    eoscard(l, false, {87, 88, 89, 90, 91});
    eoscard(l, false, {95, 96, 97, 98, 99, 103, 104, 105});
    eoscard(l, false, {111, 112, 113, 114, 115, 116});
  } else {
    eoscard(l, true, {71, 72, 73, 74, 75, 79, 80}, 8);
    eoscard(l, false, {81, 82, 83, 87, 88, 89, 90, 91});
    eoscard(l, false, {95, 96, 97, 98, 99, 103, 104, 105});
    eoscard(l, false, {111, 112, 113, 114, 115, 116});
  }
}

// The tabulated types: card 1, then each table of up to ten points as two
// lines of at most five 16-column values; a line without values is two
// blanks. The compaction form leaves an unset word of card 1 empty and
// adds the unloading bulk modulus table.
void tabulatedcards(hxint l, hxint t) {
  constexpr hxint tablemax = 10;
  const hxint n = std::clamp<hxint>(kwhalfup(kww(l, 171)), 0, tablemax);
  Cardline c1;
  c1.i(l, 10);
  const hxint first = t == 8 ? 111 : 101;  // gamma, then e0 and v0
  for (hxint k = first; k < first + 3; ++k) {
    const double v = kww(l, k);
    if (t == 8 && v == unsetreal) c1.empty();
    else kwrealfield(c1, v);
  }
  c1.fit();
  auto line = [l](hxint from, hxint count) {
    if (count < 1) return deckput("  ");
    Cardline c;
    for (hxint k = from; k < from + count; ++k) {
      char f[16];
      realfmt16(f, kww(l, k));
      kwkeep(f, 16, kww(l, k));
      c.text(std::string_view(f, 16));
    }
    c.fit(16);
  };
  for (hxint b : {70, 80, 90, 100}) {
    if (b == 100 && t != 8) break;
    line(b + 1, std::min<hxint>(n, 5));
    line(b + 6, n - 5);
  }
}

// The cards of the types 1 to 10, 12 and 13; false for the others.
bool plaincards(hxint l, hxint t) {
  switch (t) {
    case 1:
      eoscard(l, true, {71, 72, 73, 74, 75, 76, 77});
      eoscard(l, false, {78, 79});
      return true;
    case 2:
    case 3: eoscard(l, true, {71, 72, 73, 74, 75, 76, 77}); return true;
    case 4:
      eoscard(l, true, {71, 72, 73, 74, 75, 76, 77});
      eoscard(l, false, {78});
      return true;
    case 6: {
      eoscard(l, true, {71, 72, 73, 74, 75, 76, 77});
      Cardline c;
      kwrealfield(kwrealfield(c, kww(l, 78)), kww(l, 79)).i(kwnearest(kww(l, 80)), 8);
      c.fit();
      return true;
    }
    case 5: ratiocards(l); return true;
    case 8:
    case 9: tabulatedcards(l, t); return true;
    case 7:
    case 10:
    case 12: reactivecards(l, t); return true;
    case 13: jwlbcards(l); return true;
    default: return false;
  }
}

}  // namespace

std::string_view eosname(hxint t) { return t >= 1 && t <= 13 ? names[t] : ""; }

hxint kweosstep(hxint l, hxint m, hxint& curves) {
  const hxint t = kwh(l, static_cast<hxint>(Matint::eos));
  const std::string mat = " warning - material " + msgi(l, 8);
  if (t < 1) {
    if (takeseos(l, m)) putmsgtext(mat + " does not have an EOS - use LSDYEOS");
    return 0;
  }
  if (!takeseos(l, m)) putmsgtext(mat + " has an EOS which is illegal");
  if (t > 13) {
    putmsgtext(mat + " has an EOS of type " + msgi(t, 8) + " which the deck has no cards for");
    return 0;
  }
  if (t == 7) putmsgtext(mat + " EOS type 7 layout is obsolete");
  if (t == 11) {
    kwporecollapse(l, curves);
    return l;
  }
  deckput(std::string("*EOS_").append(eosname(t)));
  (void)plaincards(l, t);
  return l;
}

}  // namespace hx
