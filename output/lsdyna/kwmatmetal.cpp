// The data cards of the metal plasticity and rigid models in the keyword
// deck, as tables of card layouts: each card the record words of its
// fields in order, or one of the few forms whose fields follow the list
// count of the record (w169) or end in the rigid body's alias.
#include "output/lsdyna/kwmatmetal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "core/numfield.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmatcards.h"

namespace hx {

namespace {

constexpr int matno = 0;          // the field of the material number (8 columns)
constexpr hxint countword = 169;  // the number of list values, as a real
constexpr hxint maxlist = 8;      // the values a list holds
constexpr hxint aliasword = 126;  // 126 to 128: the rigid body's alias, packed
constexpr std::size_t aliascols = 10;

// How a card is formed from its words.
enum class Form : std::uint8_t {
  words,       // the words listed
  table,       // the first n words from the one listed; an empty line when n < 1
  variant,     // table with the variant flag; no card without it
  zerotable,   // table, or eight zeros in the general field when n < 1
  commatable,  // table, or the line ",," when n < 1
  alias,       // the words listed, a comma and the alias
  axes,        // the words listed, or the first alone while the others are 0
};

struct Card {
  Form form = Form::words;
  std::array<std::int16_t, 8> w{};
  std::uint8_t n = 0;  // the words listed
};

constexpr Card card(Form f, std::initializer_list<int> words) {
  Card c;
  c.form = f;
  for (int k : words) c.w[c.n++] = static_cast<std::int16_t>(k);
  return c;
}
constexpr Card fields(std::initializer_list<int> words) { return card(Form::words, words); }
constexpr Card list(Form f, int first) { return card(f, {first}); }

constexpr Card kinematic[] = {fields({matno, 4, 21, 29, 37, 45, 53}), fields({22, 23, 61, 50})};
constexpr Card thermal[] = {fields({matno, 4}),         list(Form::table, 21),  list(Form::table, 29),
                            list(Form::table, 37),      list(Form::table, 45),  list(Form::variant, 53),
                            list(Form::variant, 61)};
constexpr Card isoplastic[] = {fields({matno, 4, 21, 22, 23, 29})};
constexpr Card isofailure[] = {fields({matno, 4, 21, 22, 23, 29}), fields({24, 25, 37, 45})};
constexpr Card crack[] = {fields({matno, 4, 21, 29, 37, 45, 53, 61})};
constexpr Card powerlaw[] = {fields({matno, 4, 21, 22, 23, 24, 25, 26}), fields({27, 50})};
constexpr Card ratedependent[] = {fields({matno, 4, 21, 22, 50}), fields({23, 24, 25, 26, 27, 28})};
constexpr Card rigid[] = {card(Form::alias, {matno, 4, 21, 29, 26, 27, 28}), fields({37, 45, 53}),
                          card(Form::axes, {61, 62, 63, 64, 65, 66})};
constexpr Card piecewise[] = {fields({matno, 4, 21, 29, 37, 45, 46, 47}), fields({22, 23, 38, 48, 50}),
                              list(Form::zerotable, 53), list(Form::zerotable, 61)};
constexpr Card resultant[] = {fields({matno, 4, 21, 29, 37, 45})};
constexpr Card forcelimited[] = {fields({matno, 4, 21, 22, 24, 45, 46, 50}),
                                 list(Form::commatable, 29),
                                 list(Form::commatable, 37),
                                 fields({53, 54, 55, 56, 57, 58}),
                                 fields({61, 62, 63, 64, 65, 66}),
                                 fields({47, 48, 49})};

struct Layout {
  hxint model;
  std::span<const Card> cards;
};
constexpr Layout layouts[] = {{3, kinematic},      {4, thermal},   {12, isoplastic}, {13, isofailure},
                              {17, crack},         {18, powerlaw}, {19, ratedependent}, {20, rigid},
                              {24, piecewise},     {28, resultant}, {29, forcelimited}};

Cardline& word(Cardline& c, hxint l, int k) { return k == matno ? c.i(l) : c.r(kww(l, k)); }

// The alias as stored: characters up to a zero code, at most aliascols.
std::string alias(hxint l) {
  hxint words[3];  // the text words, read back from their real view bit for bit
  for (hxint i = 0; i < 3; ++i) words[i] = std::bit_cast<hxint>(kww(l, aliasword + i));
  char text[aliascols];
  hxint len = static_cast<hxint>(aliascols);
  unpacktext(words, 3, text, len);
  return std::string(text, static_cast<std::size_t>(std::clamp<hxint>(len, 0, aliascols)));
}

// Card 1 of the rigid material: the packed fields, a comma and the alias
// with its blanks; where that passes column 80, the fields in ten columns
// each and the alias in columns 71 to 80.
void aliascard(const Cardline& c, hxint l) {
  const std::string a = alias(l);
  std::string line = c.packed() + "," + a;
  if (line.size() > deckcols) {
    const std::string f = c.fixed();
    if (!f.empty()) line = f + a;
  }
  deckput(line);
}

void writecard(const Card& k, hxint l, bool variant) {
  Cardline c;
  if (k.form == Form::words || k.form == Form::alias || k.form == Form::axes) {
    std::uint8_t n = k.n;
    if (k.form == Form::axes && std::all_of(k.w.begin() + 1, k.w.begin() + n, [&](int w) { return kww(l, w) == 0.0; }))
      n = 1;
    for (std::uint8_t f = 0; f < n; ++f) word(c, l, k.w[f]);
    if (k.form == Form::alias) return aliascard(c, l);
    return c.fit();
  }
  const hxint n = std::min(kwhalfup(kww(l, countword)), maxlist);
  if (k.form == Form::variant && !variant) return;
  if (n < 1) {
    if (k.form == Form::commatable) return deckput(",,");
    if (k.form != Form::zerotable) return deckput("");
    for (hxint f = 0; f < maxlist; ++f) c.g(0.0);
    return c.fit();
  }
  for (hxint f = 0; f < n; ++f) word(c, l, k.w[0] + static_cast<int>(f));
  c.fit();
}

}  // namespace

bool kwmatmetal(hxint model, hxint l, bool variant) {
  for (const Layout& m : layouts) {
    if (m.model != model) continue;
    for (const Card& k : m.cards) writecard(k, l, variant);
    return true;
  }
  return false;
}

}  // namespace hx
