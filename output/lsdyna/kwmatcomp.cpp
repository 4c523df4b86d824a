// The data cards of the composite, foam, viscous and discrete beam models:
// see kwmatcomp.h. Each model is a table of cards, each card its fields (a
// record word, the material number, the constant zero, an empty field, the
// model number or the term count); the material-axes cards, the element
// class cards of the composite failure model, the viscoelastic terms of the
// low density viscous foam and the orifices of the damper are the hooks of
// the models that have them.
#include "output/lsdyna/kwmatcomp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmatcards.h"

namespace hx {

namespace {

// Field codes of a card table: a positive code is a record word.
constexpr int matno = 0, gap = -1, zero = -2, modelno = -3, termcount = -4;

// The cards that are not a list of fields.
enum class Hook : std::uint8_t {
  none,
  damageaxes,    // cards 3 and 4 of models 54 and 55, by the axes option
  failureaxes,   // cards 3 and 4 of model 59, by the axes option
  failureclass,  // cards 5 and 6 of model 59, by the element class
  foamterms,     // the term cards of model 73
  orifices,      // the orifice cards of model 69
};

struct Card {
  Hook hook = Hook::none;
  std::array<std::int16_t, 8> f{};
  std::uint8_t n = 0;  // the fields listed
};

constexpr Card fields(std::initializer_list<int> codes) {
  Card c;
  for (int k : codes) c.f[c.n++] = static_cast<std::int16_t>(k);
  return c;
}
constexpr Card hook(Hook h) {
  Card c;
  c.hook = h;
  return c;
}
// Words from to to, after the codes before.
constexpr Card run(std::initializer_list<int> before, int from, int to) {
  Card c = fields(before);
  for (int k = from; k <= to; ++k) c.f[c.n++] = static_cast<std::int16_t>(k);
  return c;
}

constexpr Card damage[] = {fields({matno, 4, 21, 22, 23, 29, 30, 31}), fields({37, 38, 39, zero, 45}),
                           hook(Hook::damageaxes), fields({48, 49, 50, 51, 25, 56, 57, 28}),
                           fields({64, 65, 66, 67, 68, modelno, 24})};
constexpr Card failure[] = {fields({matno, 4, 21, 22, 23, 29, 30, 31}), fields({37, 38, 39, 24, 45, 46}),
                            hook(Hook::failureaxes), hook(Hook::failureclass)};
constexpr Card lowdensity[] = {run({matno, 4}, 21, 26), fields({27, 28, 29, 30, 31, 37})};
constexpr Card viscosity[] = {run({matno, 4}, 22, 26), run({}, 29, 36), run({}, 37, 44),
                              run({}, 45, 52),         run({}, 53, 60), run({}, 61, 68)};
constexpr Card kelvin[] = {fields({matno, 4, 21, 29, 37, 45, 53, 61})};
constexpr Card viscousfoam[] = {fields({matno, 4, 21, 22, 23, 24, 25, 29})};
constexpr Card crushable[] = {run({matno, 4}, 21, 25)};
constexpr Card powerlaw[] = {run({matno, 4}, 21, 26), fields({50, 35})};
constexpr Card zerilli[] = {run({matno, 4}, 21, 26), fields({29, 30, 31, 32, 33, 34, 27, 50}),
                            fields({37, 38, 39, 45, 46, 47, 48})};
constexpr Card elasticbeam[] = {run({matno, 4}, 21, 26), run({}, 29, 34)};
constexpr Card plasticbeam[] = {run({matno, 4}, 21, 26), run({}, 29, 34), run({}, 37, 42), run({}, 45, 50),
                                run({}, 53, 58)};
constexpr Card damper[] = {fields({matno, 4, 21, 22, 23, 24, 26, 27}), fields({67, 28, 61, 62, 63, 64, 65, 66}),
                           hook(Hook::orifices)};
constexpr Card gasdamper[] = {run({matno, 4}, 21, 26), fields({27, 28, 29, 30})};
constexpr Card cable[] = {run({matno, 4}, 21, 23)};
constexpr Card viscousfoam73[] = {run({matno, 4}, 21, 26), fields({27, 28, 29, 37, 38, 39, 40, termcount}),
                                  hook(Hook::foamterms)};

struct Layout {
  hxint model;
  std::span<const Card> cards;
};
constexpr Layout layouts[] = {{54, damage},      {55, damage},      {59, failure},     {57, lowdensity},
                              {60, viscosity},   {61, kelvin},      {62, viscousfoam}, {63, crushable},
                              {64, powerlaw},    {65, zerilli},     {66, elasticbeam}, {67, elasticbeam},
                              {68, plasticbeam}, {69, damper},      {70, gasdamper},   {71, cable},
                              {73, viscousfoam73}};

// The material-axes cards by option; the option 3 cards twice, with the
// angle w185 and without it.
struct Axes {
  Card c3, c4;
};
constexpr Axes damageaxes[] = {
    {fields({gap, gap, gap, gap, gap, gap}), fields({zero, zero, zero, zero, zero, zero, 26, 27})},
    {fields({53, 54, 55, zero, zero, zero}), fields({zero, zero, zero, zero, zero, zero, 26, 27})},
    {fields({zero, zero, zero, 53, 54, 55}), fields({zero, zero, zero, 61, 62, 63, 26, 27})},
    {fields({zero, zero, zero, zero, zero, zero, 185}), fields({53, 54, 55, zero, zero, zero, 26, 27})},
    {fields({gap, gap, gap, gap, gap, gap}), fields({53, 54, 55, zero, zero, zero, 26, 27})},
};
constexpr Axes failureaxes[] = {
    {fields({gap, gap, gap, gap, gap, gap}), fields({gap, gap, gap, gap, gap, gap})},
    {fields({53, 54, 55, zero, zero, zero}), fields({gap, gap, gap, gap, gap, gap})},
    {fields({zero, zero, zero, 53, 54, 55}), fields({zero, zero, zero, 61, 62, 63})},
    {fields({gap, gap, gap, gap, gap, gap}), fields({53, 54, 55, zero, zero, zero, 185})},
    {fields({gap, gap, gap, gap, gap, gap}), fields({53, 54, 55, zero, zero, zero})},
    {fields({61, 62, 63, gap, gap, gap}), fields({53, 54, 55, gap, gap, gap})},
};
constexpr hxint damagelast = 3, failurelast = 4;  // the highest option of each

constexpr Card failureshell[] = {fields({48, 49, 50, 51, 25, 26}), fields({64, 65, 66, 67, 68})};
constexpr Card failuresolid[] = {fields({32, 33, 34, 40, 41, 42}), fields({64, 65, 66})};

constexpr hxint maxterms = 6, maxorifices = 15;

void writefields(const Card& k, hxint model, hxint l) {
  Cardline c;
  for (std::uint8_t i = 0; i < k.n; ++i) {
    const int code = k.f[i];
    switch (code) {
      case matno: c.i(l); break;
      case gap: c.empty(); break;
      case zero: kwrealfield(c, 0.0); break;
      case modelno: kwrealfield(c, static_cast<double>(model)); break;
      case termcount: c.i(kwhalfup(kww(l, 41))); break;
      default: kwrealfield(c, kww(l, code)); break;
    }
  }
  c.fit();
}

// Cards 3 and 4 from the axes option w45 (rounded) and the angle w185: an
// option without a layout writes them as empty cards, so that the cards
// after them keep their places.
void axescards(std::span<const Axes> table, hxint last, hxint model, hxint l) {
  const hxint aopt = kwnearest(kww(l, 45));
  if (aopt < 0 || aopt > last) {
    deckput("");
    deckput("");
    return;
  }
  const bool angle = kww(l, 185) != 0.0;
  const std::size_t row = static_cast<std::size_t>(aopt) + (aopt > 3 || (aopt == 3 && !angle) ? 1 : 0);
  writefields(table[row].c3, model, l);
  writefields(table[row].c4, model, l);
}

// Cards 5 and 6 of the composite failure model follow the element class,
// as its keyword does; options of the other form (w59: 1 shell, 2 solid)
// are warned of.
void failureclass(hxint model, hxint l, hxint cls) {
  const bool shell = cls == kwclass::shell;
  const hxint form = kwhalfup(kww(l, 59));
  if (form == 1 && !shell)
    putmsgtext(" warning - material " + msgi(l, 8) + " has shell options but no shell elements: solid model written");
  if (form == 2 && shell)
    putmsgtext(" warning - material " + msgi(l, 8) + " has solid options but shell elements: shell model written");
  for (const Card& k : shell ? std::span<const Card>(failureshell) : std::span<const Card>(failuresolid))
    writefields(k, model, l);
}

// The viscoelastic terms G(k), Beta(k) in w53 on, when no fitted curve
// (w38) is given; never more than six.
void foamterms(hxint model, hxint l) {
  if (kwhalfup(kww(l, 38)) != 0) return;
  const hxint n = std::min(kwhalfup(kww(l, 41)), maxterms);
  for (int k = 1; k <= n; ++k) writefields(fields({51 + 2 * k, 52 + 2 * k}), model, l);
}

// One card an orifice (its location w29 on, its radius w45 on), the first
// with the scale factor w184 and the coefficient w185, each an empty field
// when zero; the count w25, rounded, at most fifteen.
void orifices(hxint model, hxint l) {
  const hxint n = std::min(kwnearest(kww(l, 25)), maxorifices);
  if (n < 1) return;
  Cardline c;
  kwrealfield(c, kww(l, 29));
  kwrealfield(c, kww(l, 45));
  for (hxint k : {184, 185}) {
    if (kww(l, k) != 0.0) kwrealfield(c, kww(l, k));
    else c.empty();
  }
  c.fit();
  for (int k = 2; k <= n; ++k) writefields(fields({28 + k, 44 + k}), model, l);
}

void writecard(const Card& k, hxint model, hxint l, hxint cls) {
  switch (k.hook) {
    case Hook::none: return writefields(k, model, l);
    case Hook::damageaxes: return axescards(damageaxes, damagelast, model, l);
    case Hook::failureaxes: return axescards(failureaxes, failurelast, model, l);
    case Hook::failureclass: return failureclass(model, l, cls);
    case Hook::foamterms: return foamterms(model, l);
    case Hook::orifices: return orifices(model, l);
  }
}

}  // namespace

bool kwmatcomp(hxint model, hxint l, hxint cls) {
  for (const Layout& m : layouts) {
    if (m.model != model) continue;
    for (const Card& k : m.cards) writecard(k, model, l, cls);
    return true;
  }
  return false;
}

std::string_view kwcompositekey(hxint cls) {
  return cls == kwclass::shell ? "*MAT_COMPOSITE_FAILURE_SHELL_MODEL" : "*MAT_COMPOSITE_FAILURE_SOLID_MODEL";
}

}  // namespace hx
