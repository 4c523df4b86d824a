// The data cards of the anisotropic, user-defined, Bamman and closed-cell
// foam models: see kwmataniso.h. Each model is a table of cards, each card
// its fields (a record word through the real field, the material number, a
// word as an integer, the real zero or an empty field); the material-axes
// pairs, the angle of model 33's option card, the fabric's curve card and
// the user-defined models' flags and constants rows are the hooks.
#include "output/lsdyna/kwmataniso.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "analysis/deckdata.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/lsdyna/kwmats.h"

namespace hx {

namespace {

// How a field is formed: a record word through the 10-column real field,
// the material number, the real zero, an empty field, a word as an integer
// of 8 columns (rounded halves away from zero, or plus one half and
// truncated), the model number and the user-defined constants count.
enum class Fk : std::uint8_t { word, matno, zero, empty, nearest, halfup, model, count };

struct Fld {
  Fk k = Fk::empty;
  std::int16_t w = 0;
  constexpr Fld() = default;
  constexpr Fld(int word) : k(Fk::word), w(static_cast<std::int16_t>(word)) {}
  constexpr Fld(Fk kind, int word) : k(kind), w(static_cast<std::int16_t>(word)) {}
};
constexpr Fld M{Fk::matno, 0}, Z{Fk::zero, 0}, E{Fk::empty, 0}, N{Fk::model, 0}, C{Fk::count, 0};
constexpr Fld I(int k) { return {Fk::nearest, k}; }
constexpr Fld H(int k) { return {Fk::halfup, k}; }

// How a card is formed from its fields.
enum class Form : std::uint8_t {
  fields,      // the fields listed
  option,      // model 33's axes option w45, with the list's first angle for option 3 and an angle w185
  axes,        // the two material-axes cards of the option, for option 3 with w185 as a seventh field
  axesplain,   // the same pair without the seventh field
  formcurves,  // the fields listed, for the fabric's form 4 only
};

struct Card {
  Form form = Form::fields;
  std::array<Fld, 8> f{};
  std::uint8_t n = 0;
};

constexpr Card card(std::initializer_list<Fld> fields, Form form = Form::fields) {
  Card c;
  c.form = form;
  for (Fld f : fields) c.f[c.n++] = f;
  return c;
}
constexpr Card option = card({}, Form::option), axes = card({}, Form::axes), axesplain = card({}, Form::axesplain);
constexpr Card noaxis = card({E, E, E, E, E, E});

// The material-axes pair shared by the Barlat, fabric and nonlinear
// orthotropic models, by the option 0 to 3.
constexpr Card axespairs[4][2] = {
    {noaxis, noaxis},
    {card({53, 54, 55, Z, Z, Z}), noaxis},
    {card({Z, Z, Z, 53, 54, 55}), card({Z, Z, Z, 61, 62, 63})},
    {noaxis, card({53, 54, 55, Z, Z, Z})},
};
// The user-defined models' pair, by the option 0 to 4: the first card
// carries the option and its change flag.
constexpr Card useraxes[5][2] = {
    {card({45, 46, Z, Z, Z, Z, Z, Z}), noaxis},
    {card({45, 46, 53, 54, 55, Z, Z, Z}), noaxis},
    {card({45, 46, Z, Z, Z, 53, 54, 55}), card({Z, Z, Z, 61, 62, 63})},
    {card({45, 46, Z, Z, Z, Z, Z, Z}), card({53, 54, 55, Z, Z, Z})},
    {card({45, 46, 61, 62, 63, Z, Z, Z}), card({53, 54, 55, Z, Z, Z})},
};
constexpr hxint angleword = 185;  // the material angle, the seventh field of option 3
constexpr hxint axesword = 45;    // the material axes option
constexpr hxint formword = 50;    // the fabric's form
constexpr hxint blockword = 180;  // the position of the user-defined constants block

constexpr Card barlat[] = {card({M, 4, 21, 22, 23, 24, 25, 26}), card({29, 30, 31, 32, 33, 34, 35}), option,
                           axesplain};
constexpr Card yld96[] = {card({M, 4, 21, 22, 23}), card({24, 25, 30, 26, 31, 29}),
                          card({32, 33, 34, 35, 36, 37, 38, 39}), option, axesplain};
constexpr Card fabric[] = {card({M, 4, 21, 22, 23, 29, 30, 31}), card({37, 38, 39, 32, 40, 41, 42, 43}),
                           card({45, 46, 47, 48, 49, 50, 51, 52}), axes,
                           card({24, 25, 26, 33, 34, 35}, Form::formcurves)};
constexpr Card greennaghdi[] = {card({M, 4, 21, 29}), card({37, 45, 22, 23, 53})};
constexpr Card threeparameter[] = {card({M, 4, 21, 22, 23, 24, 25}), card({29, 30, 31, 32, I(26), 27, 28}),
                                   card({45}), axes};
constexpr Card transverse[] = {card({M, 4, 21, 29, 37, 45, 53, 61})};
constexpr Card blatzkofoam[] = {card({M, 4, 21})};
constexpr Card transversefld[] = {card({M, 4, 21, 29, 37, 45, 53, 61}), card({22})};
constexpr Card nonlinearortho[] = {card({M, 4, 21, 22, 23, 29, 30, 31}), card({37, 38, 39, 32, 33, 34}),
                                   card({64, 65, 66, 67, 68, 45}), axes};
// C9 to C16 lie in the record as C13, C14, C9, C10, C15, C16, C11, C12.
constexpr Card bammandamage[] = {card({M, 4, 21, 22, 23, 24}), card({29, 30, 31, 32, 37, 38, 39, 40}),
                                 card({45, 46, 49, 50, 41, 42, 47, 48}), card({51, 52, 53, 54, 55, 56, 57, 58}),
                                 card({59, 60, 28})};
constexpr std::span<const Card> bamman = std::span(bammandamage).first(4);
constexpr Card closedcell[] = {card({M, 4, 21, 22, 23, 24, 25, 26}), card({27, H(28)})};
constexpr Card user[] = {card({M, 4, N, C, I(21), I(22), I(23), I(24)}), card({I(25), I(26), I(30), I(27), I(28)})};

struct Layout {
  hxint model;
  std::span<const Card> cards;
};
constexpr Layout layouts[] = {{34, fabric},        {35, greennaghdi},    {36, threeparameter},
                              {37, transverse},    {38, blatzkofoam},    {39, transversefld},
                              {40, nonlinearortho}, {51, bamman},        {52, bammandamage},
                              {53, closedcell}};

// What a card's fields read besides the record: the model number and the
// constants count of a user-defined model.
struct Ctx {
  hxint l, model, count = 0;
};

void field(Cardline& c, const Ctx& x, Fld f) {
  switch (f.k) {
    case Fk::word: kwrealfield(c, kww(x.l, f.w)); return;
    case Fk::matno: c.i(x.l); return;
    case Fk::zero: kwrealfield(c, 0.0); return;
    case Fk::empty: c.empty(); return;
    case Fk::nearest: kwintfield(c, kww(x.l, f.w), kwnearest(kww(x.l, f.w))); return;
    case Fk::halfup: kwintfield(c, kww(x.l, f.w), kwhalfup(kww(x.l, f.w))); return;
    case Fk::model: c.i(x.model); return;
    case Fk::count: c.i(x.count); return;
  }
}

Cardline line(const Card& k, const Ctx& x) {
  Cardline c;
  for (std::uint8_t q = 0; q < k.n; ++q) field(c, x, k.f[q]);
  return c;
}

// The material axes option as an integer.
hxint axesoption(hxint l) { return kwnearest(kww(l, axesword)); }

// A pair of material-axes cards of table pairs for the option a; for an
// option outside the table two empty lines (cards of no data, read as
// their defaults), so that the cards after them keep their places. With
// angle, option 3's second card takes w185 as a seventh field unless 0.
template <std::size_t Options>
void axescards(const Card (&pairs)[Options][2], const Ctx& x, bool angle) {
  const hxint a = axesoption(x.l);
  if (a < 0 || a >= static_cast<hxint>(Options)) {
    deckput("");
    deckput("");
    return;
  }
  const auto& pair = pairs[a];
  line(pair[0], x).fit();
  Cardline second = line(pair[1], x);
  const double beta = kww(x.l, angleword);
  if (angle && a == 3 && beta != 0.0) kwrealfield(second, beta);
  second.fit();
}

// The material's angle list (none where its position names no whole list).
std::vector<double> anglelist(hxint l) { return matangles(kwhalfup(kww(l, static_cast<hxint>(Matreal::anglepos)))); }

void writecard(const Card& k, const Ctx& x) {
  switch (k.form) {
    case Form::fields: return line(k, x).fit();
    case Form::formcurves:
      if (kwhalfup(kww(x.l, formword)) == 4) line(k, x).fit();
      return;
    case Form::axes: return axescards(axespairs, x, true);
    case Form::axesplain: return axescards(axespairs, x, false);
    case Form::option: {
      // Option 3 with an angle names the list's first angle; without a
      // list the option stands alone.
      Cardline c;
      kwrealfield(c, kww(x.l, axesword));
      if (axesoption(x.l) == 3 && kww(x.l, angleword) != 0.0) {
        const std::vector<double> a = anglelist(x.l);
        if (!a.empty()) kwrealfield(c, a.front());
      }
      return c.fit();
    }
  }
}

// A message of n characters: the text padded with blanks, never cut (a
// number wider than its field is named whole).
void warn(std::string text, std::size_t n) {
  if (text.size() < n) text.resize(n, ' ');
  putmsgtext(text);
}

// The fabric's forms above 2 take no angle list: a warning, the cards the same.
void fabricwarning(hxint l) {
  const hxint f = kwhalfup(kww(l, formword));
  if (f > 2 && !anglelist(l).empty())
    warn(" warning - angle list in material " + msgi(l, 4) + " not allowed with form " + msgi(f, 1), 62);
}

// Models 41 to 50: the flags and sizes, the axes of an orthotropic
// material, then the constants rows up to the last one given.
void usercards(hxint model, hxint l) {
  // The block of 10 rows of 8 constants and their count, from the list at
  // w180; a row's count is capped at its 8 words, rows past the list hold
  // none.
  std::array<double, 90> block{};
  const std::vector<double> list = matangles(kwnearest(kww(l, blockword)));
  std::copy_n(list.begin(), std::min(list.size(), block.size()), block.begin());
  for (std::size_t r = 0; r < 10; ++r) block[9 * r + 8] = std::min(block[9 * r + 8], 8.0);
  const Ctx x{l, model, constcount(block.data())};
  const hxint hyper = kwnearest(kww(l, 27)), ortho = kwnearest(kww(l, 22));
  const std::string mat = fmti(l, 8);
  if (hyper < -1 || hyper > 1) warn(" warning - mat. " + mat + ": illegal deformation gradient flag " + msgi(hyper, 8), 69);
  if (ortho == 1 && x.count > 40) warn(" warning - orthotropic mat. " + mat + ": number of constants > 40", 73);
  else if (ortho != 1 && hyper == -1) warn(" warning - mat. " + mat + ": IHYPER can = -1 only if IORHTO = 1", 60);
  for (const Card& k : user) line(k, x).fit();
  if (ortho == 1) axescards(useraxes, x, true);
  hxint last = 0;
  for (hxint r = 1; r <= 10; ++r)
    if (kwnearest(block[static_cast<std::size_t>(9 * r - 1)]) > 0) last = r;
  for (hxint r = 0; r < last; ++r) {
    const double* row = block.data() + 9 * r;
    const hxint n = kwnearest(row[8]);
    Cardline c;
    for (hxint q = 0; q < 8; ++q) {
      if (q < n) kwrealfield(c, row[q]);
      else c.empty();
    }
    c.fit();
  }
}

}  // namespace

bool kwmataniso(hxint model, hxint l) {
  if (model >= 41 && model <= 50) {
    usercards(model, l);
    return true;
  }
  std::span<const Card> cards;
  if (model == 33) cards = kww(l, 27) != 0.0 ? std::span<const Card>(yld96) : std::span<const Card>(barlat);
  for (const Layout& m : layouts)
    if (m.model == model) cards = m.cards;
  if (cards.empty()) return false;
  if (model == 34) fabricwarning(l);
  const Ctx x{l, model};
  for (const Card& k : cards) writecard(k, x);
  return true;
}

}  // namespace hx
