// The data cards of the soil, foam, pseudo tensor and hydrodynamic models:
// see kwmatsoil.h. Each model is a table of cards, each card its fields
// (a record word, the material number or an empty field); the point lists
// and the cards chosen by a word are the hooks of the models that have them.
#include "output/lsdyna/kwmatsoil.h"

#include <algorithm>
#include <initializer_list>

#include "core/numfield.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmatcards.h"

namespace hx {

namespace {

// Field codes of a card table: a positive code is a record word.
constexpr hxint matno = 0, gap = -1;

// One field of material l into c: the 10-column real field (the unset real
// as its NULL text) or, with blankunset, an empty field for the unset real.
void field(Cardline& c, hxint l, hxint code, bool blankunset) {
  if (code == matno) {
    c.i(l);
    return;
  }
  if (code == gap) {
    c.empty();
    return;
  }
  const double v = kww(l, code);
  if (blankunset && v == unsetreal) {
    c.empty();
    return;
  }
  kwrealfield(c, v);
}

void card(hxint l, std::initializer_list<hxint> codes, bool blankunset = false) {
  Cardline c;
  for (hxint k : codes) field(c, l, k, blankunset);
  c.fit();
}

// What a list card without values writes; each model has its own.
enum class Nolist { blank, commas, emptyline };

// The list card of values from to to (counted from 1) of a list of n
// values, word(i) the word of value i; the model's line where it has none.
template <class Word>
void listcard(hxint l, hxint from, hxint to, hxint n, Word word, Nolist none) {
  if (n >= from) {
    Cardline c;
    for (hxint i = from; i <= std::min(n, to); ++i) field(c, l, word(i), false);
    c.fit();
    return;
  }
  switch (none) {
    case Nolist::blank: deckput(" "); break;
    case Nolist::commas: deckput(",,,,,,,"); break;
    case Nolist::emptyline: deckput(""); break;
  }
}

// Two lists of up to 16 values, in words 37 on and 53 on, two cards each.
void twolists(hxint l, hxint n, Nolist none) {
  auto first = [](hxint i) { return 36 + i; };
  auto second = [](hxint i) { return 52 + i; };
  listcard(l, 1, 8, n, first, none);
  listcard(l, 9, 16, n, first, none);
  listcard(l, 1, 8, n, second, none);
  listcard(l, 9, 16, n, second, none);
}

// The count of a list, as a real in w169, capped at the words it has.
hxint listcount(hxint l, hxint size) { return std::min(kwhalfup(kww(l, 169)), size); }

// Models 5 and 14: ten points of strain and pressure, stored in pairs.
void soilfoam(hxint l) {
  card(l, {matno, 4, 21, 22, 23, 24, 25, 26});
  card(l, {27});
  const hxint n = listcount(l, 10);
  if (n < 0) return;
  auto strain = [](hxint i) { return 29 + 8 * ((i - 1) / 2) + 2 * ((i - 1) % 2); };
  auto pressure = [&](hxint i) { return strain(i) + 1; };
  listcard(l, 1, 8, n, strain, Nolist::blank);
  listcard(l, 9, 10, n, strain, Nolist::blank);
  listcard(l, 1, 8, n, pressure, Nolist::blank);
  listcard(l, 9, 10, n, pressure, Nolist::blank);
}

// Model 16: w21 holds Poisson's ratio, or the shear modulus negated.
void pseudotensor(hxint l) {
  const double w21 = kww(l, 21);
  if (w21 >= 0.0) {
    card(l, {matno, 4, gap, 21});
  } else {
    Cardline c;
    field(c, l, matno, false);
    field(c, l, 4, false);
    kwrealfield(c, 0.0 - w21).empty();
    c.fit();
  }
  card(l, {22, 23, 24, 25, 27, 28, 26, 29});
  card(l, {30, 31, 32, 33, 34, 35});
  twolists(l, listcount(l, 16), Nolist::commas);
}

}  // namespace

bool kwhydrospall(hxint l) { return kww(l, 28) > 0.0; }

bool kwsteinberglund(hxint l) {
  const double luk = kww(l, 58);
  return kww(l, 50) == 1.0 || luk != 0.0 || luk != luk;
}

bool kwsoilcards(hxint model, hxint l) {
  switch (model) {
    case 5:
    case 14: soilfoam(l); return true;
    case 16: pseudotensor(l); return true;
    case 8:
      if (kww(l, 23) == 2.0) card(l, {matno, 4, 21, 22, 23, 24, 25, 26});
      else card(l, {matno, 4, 21, 22, 23});
      return true;
    case 9: card(l, {matno, 4, 21, 22, 23, 24, 29, 30}, true); return true;
    case 10:
      card(l, {matno, 4, 21, 22, 23, 24, 25});
      if (kwhydrospall(l)) card(l, {26, 27, 28});
      twolists(l, listcount(l, 16), Nolist::emptyline);
      return true;
    case 11:
      card(l, {matno, 4, 21, 22, 23, 24, 25, 29});
      card(l, {30, 31, 32, 33, 37, 38, 39, 40});
      card(l, {41, 45, 46, 47, 48, 49, 53, 54});
      card(l, {55, 56, 57, 61, 62, 63, 64, 65});
      if (kwsteinberglund(l)) card(l, {58, 59, 60, 66, 67, 68});
      return true;
    case 15:
      card(l, {matno, 4, 21, 61, 62, 63, 50});
      card(l, {22, 23, 24, 25, 26, 27, 28, 29});
      card(l, {30, 31, 32, 33, 37, 38, 39, 40});
      card(l, {41});
      return true;
    default: return false;
  }
}

}  // namespace hx
