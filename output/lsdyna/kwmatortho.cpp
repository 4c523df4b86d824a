// The data cards of the orthotropic, cap, shape memory, rubber and glass
// models (see kwmatortho.h), as tables of card layouts: each card the
// fields of its row (a record word, the material number or an empty
// field), the material-axes cards one row per axes option; the temperature
// table of model 23 and the material list of model 32 are the hooks after
// the fixed cards.
#include "output/lsdyna/kwmatortho.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "analysis/deckdata.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmatcards.h"

namespace hx {

namespace {

// Field codes of a card: a positive code is a record word.
constexpr int matno = 0, gap = -1;
constexpr hxint axesword = 45;   // the material axes option, compared exactly with 1 to 4
constexpr hxint angleword = 185;  // the single material angle, 0 when none is given

struct Card {
  std::array<std::int16_t, 8> f{};
  std::uint8_t n = 0;
  bool angle = false;  // the last field (the single angle) only while that word is not 0
};

constexpr Card card(std::initializer_list<int> codes, bool angle = false) {
  Card c;
  for (int k : codes) c.f[c.n++] = static_cast<std::int16_t>(k);
  c.angle = angle;
  return c;
}
constexpr Card empties(int n) {
  Card c;
  for (int k = 0; k < n; ++k) c.f[c.n++] = gap;
  return c;
}

// A material-axes card: its row for the options 1 to 4, and for any other
// value (0, a fraction, NaN).
struct Axes {
  std::array<Card, 4> option;
  Card other;
};

// A card of fixed fields, or one chosen by the axes option.
struct Step {
  Card fixed;
  const Axes* axes = nullptr;
};
constexpr Step fields(std::initializer_list<int> codes) { return {card(codes)}; }
constexpr Step byaxes(const Axes& a) { return {Card{}, &a}; }

constexpr Card sixempty = empties(6), sevenempty = empties(7);
constexpr Card point = card({53, 54, 55, gap, gap, gap});   // xp, yp, zp
constexpr Card avector = card({gap, gap, gap, 53, 54, 55});  // ax, ay, az
constexpr Card vvector = card({53, 54, 55, gap, gap, gap});  // vx, vy, vz
constexpr Card ppoint = card({61, 62, 63, gap, gap, gap});   // p1, p2, p3
constexpr Card dvector = card({gap, gap, gap, 61, 62, 63});  // dx, dy, dz

// The point or the vector a (the point p for option 4) of models 21, 22
// and 23.
constexpr Axes pointaxes = {{point, avector, sixempty, ppoint}, sixempty};
// Model 21's second axes card, of seven fields but for option 4: d, or v
// with the material angle of w61, or v.
constexpr Axes thermalvector = {
    {sevenempty, card({gap, gap, gap, 61, 62, 63, gap}), card({53, 54, 55, gap, gap, gap, 61}), vvector},
    sevenempty};
// Models 22 and 23: d, or v with the single angle when one is given, or v.
constexpr Axes anglevector = {
    {sixempty, dvector, card({53, 54, 55, gap, gap, gap, static_cast<int>(angleword)}, true), vvector}, sixempty};
// Model 26: the point or a; then d (option 2 only) before the failure
// strains.
constexpr Card strains = card({gap, gap, gap, 41, 42});
constexpr Axes honeypoint = {{point, avector, sixempty, sixempty}, sixempty};
constexpr Axes honeystrains = {{strains, card({61, 62, 63, 41, 42}), strains, strains}, strains};

constexpr Step thermortho[] = {fields({matno, 4, 21, 22, 23, 29, 30, 31}), fields({37, 38, 39, 32, 33, 34, 45}),
                               byaxes(pointaxes), byaxes(thermalvector)};
constexpr Step composite[] = {fields({matno, 4, 21, 22, 23, 29, 30, 31}), fields({37, 38, 39, 24, 45, 46}),
                              byaxes(pointaxes), byaxes(anglevector), fields({64, 65, 66, 67, 68, 71, 72, 73})};
constexpr Step temportho[] = {fields({matno, 4, 45}), byaxes(pointaxes), byaxes(anglevector)};
constexpr Step geocap[] = {fields({matno, 4, 21, 22, 29, 30, 31, 32}), fields({33, 37, 38, 39, 40, 41}),
                           fields({45, 53, 54, 61})};
constexpr Step honeycomb[] = {fields({matno, 4, 21, 22, 23, 28, 35, 36}), fields({24, 25, 26, 27, 37, 38, 39, 40}),
                              fields({29, 30, 31, 32, 33, 34, 45}), byaxes(honeypoint), byaxes(honeystrains)};
constexpr Step shapememory[] = {fields({matno, 4, 21, 29}), fields({22, 23, 24, 25, 26, 27, 28})};
constexpr Step frazernash[] = {fields({matno, 4, 21, 22, 23, 24, 25}), fields({29, 30, 31, 32, 37, 45, 46}),
                               fields({53, 54, 55, 56})};
constexpr Step glass[] = {fields({matno, 4, 21, 22, 23, 24, 25, 29}), fields({30, 31, 32})};

// Model 23: two cards a temperature point, from the material's block of
// tables (w184 its start, w21 the point count, at most the 48 a table
// holds). Without points, one pair of empty cards, which reads as the
// defaults, so that the keyword is never without its table.
void temperaturetable(hxint l) {
  const hxint n = std::min(kwnearest(kww(l, 21)), matlampoints);
  if (n < 1) {
    deckput("");
    deckput("");
    return;
  }
  const hxint p = kwnearest(kww(l, 184));
  for (hxint j = 1; j <= n; ++j) {
    Cardline moduli, rest;
    for (hxint k = 0; k < 6; ++k) kwrealfield(moduli, matlamvalue(p, k, j));
    moduli.fit();
    for (hxint k = 6; k < matlamtables; ++k) kwrealfield(rest, matlamvalue(p, k, j));
    rest.fit();
  }
}

// Model 32: the material list, w37 on, eight entries a card; its count in
// w184, capped at the 32 words the list has.
void materiallist(hxint l) {
  constexpr hxint first = 37, size = 32, percard = 8;
  const hxint n = std::min(kwnearest(kww(l, 184)), size);
  for (hxint from = 0; from < n; from += percard) {
    Cardline c;
    for (hxint i = from; i < std::min(n, from + percard); ++i) kwrealfield(c, kww(l, first + i));
    c.fit();
  }
}

struct Layout {
  hxint model;
  std::span<const Step> steps;
  void (*hook)(hxint l) = nullptr;  // the cards after the fixed ones
};
constexpr Layout layouts[] = {{21, thermortho},  {22, composite},   {23, temportho, temperaturetable},
                              {25, geocap},      {26, honeycomb},   {30, shapememory},
                              {31, frazernash},  {32, glass, materiallist}};

const Card& axescard(const Axes& a, hxint l) {
  const double aopt = kww(l, axesword);
  for (std::size_t o = 0; o < a.option.size(); ++o)
    if (aopt == static_cast<double>(o + 1)) return a.option[o];
  return a.other;
}

void writecard(const Card& k, hxint l) {
  std::uint8_t n = k.n;
  if (k.angle && kww(l, k.f[n - 1]) == 0.0) --n;
  Cardline c;
  for (std::uint8_t i = 0; i < n; ++i) {
    const int code = k.f[i];
    if (code == matno) c.i(l);
    else if (code == gap) c.empty();
    else kwrealfield(c, kww(l, code));
  }
  c.fit();
}

}  // namespace

bool kwmatortho(hxint model, hxint l) {
  for (const Layout& m : layouts) {
    if (m.model != model) continue;
    for (const Step& s : m.steps) writecard(s.axes != nullptr ? axescard(*s.axes, l) : s.fixed, l);
    if (m.hook != nullptr) m.hook(l);
    return true;
  }
  return false;
}

}  // namespace hx
