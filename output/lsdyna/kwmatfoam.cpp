// The data cards of the concrete damage, foam, viscoelastic and rubber
// models: see kwmatfoam.h. Each card is a table of fields (a record word
// through the 10-column real field, the material number, an integer taken
// from a word, an empty field or a zero); the models whose cards follow
// their counts, fit order or axes option choose among their tables in a
// hook of their own.
#include "output/lsdyna/kwmatfoam.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "output/cardtext.h"
#include "output/lsdyna/kwmatcards.h"

namespace hx {

namespace {

// How a field is formed from its word.
enum class Fk : std::uint8_t {
  word,       // the 10-column real field of the word
  matno,      // the material number, 8 columns
  empty,      // an empty field
  zero,       // 0 through the real field
  nearest10,  // the word to the nearest integer (halves away from zero), 10 columns
  nearest8,   // the same in 8 columns
  halfup8,    // the word plus one half, truncated, in 8 columns
};

struct Fld {
  Fk k = Fk::word;
  std::int16_t w = 0;
  constexpr Fld() = default;
  constexpr Fld(int word) : w(static_cast<std::int16_t>(word)) {}  // a word through the real field
  constexpr Fld(Fk kind, int word) : k(kind), w(static_cast<std::int16_t>(word)) {}
};

constexpr Fld mat{Fk::matno, 0}, gap{Fk::empty, 0}, zero{Fk::zero, 0};
constexpr Fld nearest10(int w) { return {Fk::nearest10, w}; }
constexpr Fld nearest8(int w) { return {Fk::nearest8, w}; }
constexpr Fld halfup8(int w) { return {Fk::halfup8, w}; }

struct Card {
  std::array<Fld, 8> f{};
  std::uint8_t n = 0;
  constexpr Card& add(Fld x) {
    f[n++] = x;
    return *this;
  }
};
constexpr Card card(std::initializer_list<Fld> fields) {
  Card c;
  for (Fld x : fields) c.add(x);
  return c;
}
// Words from to from + 7 (at most eight), in order.
constexpr Card run(int from, int count) {
  Card c;
  for (int k = 0; k < count; ++k) c.add(from + k);
  return c;
}

// Model 72: the strain rate curve an integer in 10 columns.
constexpr Card concrete[] = {card({mat, 4, 21}),
                             run(22, 7),
                             card({29, 30, 31, 32, 33, nearest10(34), 35, 36}),
                             run(37, 8),
                             run(45, 8),
                             run(53, 8),
                             run(61, 8)};
constexpr Card bilkhu[] = {card({mat, 4, 21, 22, 23, 24, 25, 26}), run(27, 4)};
constexpr Card fuchang[] = {card({mat, 4, 21, 22, 23, 24, 25, 26}), run(29, 6), run(37, 8), run(45, 7)};

// Model 76: card 1, and the fit card with its two counts.
constexpr Card viscoelastic1 = card({mat, 4, 21, 22, 23});
constexpr Card viscofit = card({45, halfup8(46), 47, 48, 49, halfup8(50), 51, 52});
constexpr hxint maxterms = 6;  // the relaxation terms the record holds, of each kind

// Model 86: the moduli, then the shear moduli with the axes option and the
// angle (option 3) or a zero; the axis cards by option.
constexpr Card orthovisco[] = {card({mat, 4, 21, 22, 23, 24, 25}), run(26, 6)};
constexpr Card orthoangle = card({37, 38, 39, 45, 61});
constexpr Card orthonoangle = card({37, 38, 39, 45, zero});
constexpr Card orthoa = card({gap, gap, gap, 53, 54, 55});
constexpr Card orthod = card({gap, gap, gap, 61, 62, 63});
constexpr Card triple = run(53, 3);  // the point, or the vector v

// Models 77 and 87: card 1 with the order of fit (and 77's number of
// terms) as integers; the specimen cards, the polynomial coefficients and
// 77's Ogden coefficients.
constexpr Card rubber1 = card({mat, 4, 21, nearest8(22), nearest8(24), 25, 26});
constexpr Card rubberspecimen = card({29, 30, 31, 32, 33, 34, 65, 36});
constexpr Card polynomial = run(37, 5);
constexpr Card ogdenmu = run(37, 8);
constexpr Card ogdenalpha = run(45, 8);
constexpr Card cellular1 = card({mat, 4, 21, nearest8(22)});
constexpr Card cellspecimen = run(29, 4);
constexpr Card cellular3 = card({53, 54, 55, 61, 62});

Cardline line(const Card& k, hxint l) {
  Cardline c;
  for (std::uint8_t q = 0; q < k.n; ++q) {
    const Fld x = k.f[q];
    const double v = kww(l, x.w);
    switch (x.k) {
      case Fk::word: kwrealfield(c, v); break;
      case Fk::matno: c.i(l); break;
      case Fk::empty: c.empty(); break;
      case Fk::zero: kwrealfield(c, 0.0); break;
      case Fk::nearest10: c.i(kwnearest(v), 10); break;
      case Fk::nearest8: c.i(kwnearest(v), 8); break;
      case Fk::halfup8: c.i(kwhalfup(v), 8); break;
    }
  }
  return c;
}
void put(const Card& k, hxint l) { line(k, l).fit(); }

// The relaxation term cards of a shear (or single) series from word s on
// and a bulk series from word b on, ns and nk terms (each capped at the
// terms the record holds): row r has term r of each series that has one,
// two empty fields where the first has none.
void termcards(hxint l, hxint s, hxint ns, hxint b, hxint nk) {
  ns = std::min(ns, maxterms);
  nk = std::min(nk, maxterms);
  for (hxint r = 1; r <= std::max(ns, nk); ++r) {
    const int at = static_cast<int>(2 * (r - 1));
    Card row;
    if (r <= ns) row.add(static_cast<int>(s) + at).add(static_cast<int>(s) + at + 1);
    else row.add(gap).add(gap);
    if (r <= nk) row.add(static_cast<int>(b) + at).add(static_cast<int>(b) + at + 1);
    put(row, l);
  }
}

// Model 76: the terms one a card after a blank card, when a series has
// terms but no fit curve; the fit parameters otherwise.
void viscoelastic(hxint l) {
  Cardline c1 = line(viscoelastic1, l);
  const std::size_t len = c1.packed().size();
  c1.fit();
  const hxint ns = kwhalfup(kww(l, 46)), nk = kwhalfup(kww(l, 50));
  const hxint ls = kwhalfup(kww(l, 45)), lk = kwhalfup(kww(l, 49));
  if ((ls < 1 && ns > 0) || (lk < 1 && nk > 0)) {
    deckput(std::string(len, ' '));  // a blank card as long as card 1
    termcards(l, 29, ns, 53, nk);
    return;
  }
  put(viscofit, l);
}

// Model 86: the axis cards by the option w45, compared exactly; options 1
// and 4 write the point typed.
void orthoviscoelastic(hxint l) {
  for (const Card& k : orthovisco) put(k, l);
  const double aopt = kww(l, 45);
  put(aopt == 3.0 ? orthoangle : orthonoangle, l);
  if (aopt == 2.0) {
    put(orthoa, l);
    put(orthod, l);
  } else if (aopt == 3.0) {
    deckput("");
    put(triple, l);
  } else if (aopt == 1.0 || aopt == 4.0) {
    put(triple, l);
    deckput("");
  } else {
    deckput("");
    deckput("");
  }
}

// Model 77: the specimen card for a fit to test data, else the
// coefficients of the formulation (an empty line for neither); the term
// cards while no fit curve is given.
void hyperelastic(hxint l) {
  put(rubber1, l);
  const double form = kww(l, 23);
  if (kwnearest(kww(l, 22)) != 0) {
    put(rubberspecimen, l);
  } else if (form == 0.0) {
    put(polynomial, l);
  } else if (form == 1.0) {
    put(ogdenmu, l);
    put(ogdenalpha, l);
  } else {
    deckput("");
  }
  if (kwhalfup(kww(l, 34)) == 0) termcards(l, 53, kwnearest(kww(l, 24)), 0, 0);
}

// Model 87: the specimen card from an order of fit of 1 on.
void cellular(hxint l) {
  put(cellular1, l);
  put(kwnearest(kww(l, 22)) >= 1 ? cellspecimen : polynomial, l);
  put(cellular3, l);
}

struct Model {
  hxint model;
  std::span<const Card> cards;  // the cards always written
  void (*hook)(hxint l);        // or the model's own choice of cards
};
constexpr Model models[] = {{72, concrete, nullptr},         {75, bilkhu, nullptr},
                            {83, fuchang, nullptr},          {76, {}, viscoelastic},
                            {86, {}, orthoviscoelastic},     {77, {}, hyperelastic},
                            {87, {}, cellular}};

}  // namespace

bool kwmatfoam(hxint model, hxint l) {
  for (const Model& m : models) {
    if (m.model != model) continue;
    for (const Card& k : m.cards) put(k, l);
    if (m.hook != nullptr) m.hook(l);
    return true;
  }
  return false;
}

}  // namespace hx
