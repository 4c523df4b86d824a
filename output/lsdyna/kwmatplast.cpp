// The data cards of the soil, plasticity, acoustic, brittle damage, spot
// weld, anisotropic viscoplastic and modified honeycomb models: see
// kwmatplast.h. Each model is a table of card rows (the card's number, when
// the row holds, its fields: a record word, the material number, an empty
// field or a word as an integer); a card takes the first of its rows that
// holds. The point lists of model 81 are the one hook.
#include "output/lsdyna/kwmatplast.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/textfmt.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmatcards.h"

namespace hx {

namespace {

// Field codes: a code from 1 to 999 is a record word, through the 10-column
// real field (the unset real as NULL); asint + k is word k plus one half,
// truncated, in 8 integer columns.
constexpr int matno = 0, gap = -1, asint = 1000;
constexpr int halfup(int k) { return asint + k; }

constexpr hxint axesword = 45;    // the material axes option, compared exactly
constexpr hxint angleword = 185;  // model 103's material angle, 0 for none
constexpr hxint plasword = 27;    // model 103's plastic variant flag
constexpr hxint countword = 181;  // model 81's number of table points
constexpr hxint maxpoints = 8;    // the places of each of its lists

// When a row holds.
enum class When : std::uint8_t {
  always,
  plastic,       // model 103's plastic variant (w27 as an integer not 0)
  shellplastic,  // a shell of the plastic variant
  shell,         // a shell
  aopt1,
  aopt2,
  aopt4,
  aopt3angle,  // option 3 with a material angle
  aopt3or4,
};

enum class Form : std::uint8_t {
  fields,  // the fields listed
  points,  // the first P words from the one listed, P the table's points
};

struct Row {
  std::uint8_t card = 0;
  When when = When::always;
  Form form = Form::fields;
  std::uint8_t n = 0;
  std::array<std::int16_t, 8> f{};
};

constexpr Row row(int card, When when, std::initializer_list<int> codes) {
  Row r;
  r.card = static_cast<std::uint8_t>(card);
  r.when = when;
  for (int k : codes) r.f[r.n++] = static_cast<std::int16_t>(k);
  return r;
}
constexpr Row row(int card, std::initializer_list<int> codes) { return row(card, When::always, codes); }
constexpr Row points(int card, int first) {
  Row r = row(card, When::always, {first});
  r.form = Form::points;
  return r;
}

constexpr int g = gap;

// 78: the reader keeps "lcvm" negated and "lcyp" in one word (24), so the
// curves run to w26 and the pressure cutoff, output flag, residual
// strength and failure flag follow in w27 to w30.
constexpr Row soilconcrete[] = {row(1, {matno, 4, 21, 22, 23, 24, 25, 26}), row(2, {27, 28, 29, 30})};
constexpr Row hysteretic[] = {row(1, {matno, 4, 21, 22, 23, 24, 25, 26}), row(2, {27, 28, 45, 46}),
                              row(3, {29, 30, 31, 32, 33}), row(4, {37, 38, 39, 40, 41})};
constexpr Row rambergosgood[] = {row(1, {matno, 4, 21, 29, 37, 45, 53})};
constexpr Row damage[] = {row(1, {matno, 4, 21, 29, 37, 45, 46, 47}),
                          row(2, {22, 23, 38, 48, 49, 50, 51, halfup(52)}), points(3, 53), points(4, 61)};
constexpr Row threshold[] = {row(1, {matno, 4, 21, 22, 23, 24, 50}), row(2, {25, 26, 27, 28, 29, 30, 31, 32}),
                             row(3, {33, 34, 35, 36, 37, 38, 39, 40}), row(4, {41, 42, 43, 44, 45, 46, 47}),
                             row(5, {48, 49, 51, 52})};
constexpr Row acoustic[] = {row(1, {matno, 4, 21, 22, 23, 24, 29}), row(2, {30, 31, 32, 33, 34, 35})};
constexpr Row brittle[] = {row(1, {matno, 4, 21, 29, 37, 38, 45, 53}), row(2, {61, 22, 23, 24, 25, 26, 27})};
constexpr Row spotweld[] = {row(1, {matno, 4, 21, 29, 37, 45, 53}), row(2, {61, 62, 63, 64, 65, 66, 67})};

// 103: the third card of a beam, thick shell or SPH material takes the
// solid's coefficients, as any class that is no shell.
constexpr Row viscoplastic[] = {
    row(1, When::plastic, {matno, 4, 21, 22, 23, 25}),
    row(1, {matno, 4, 21, 22, 23, 24, 25, 26}),
    row(2, When::plastic, {29, 30, 31, 32}),
    row(2, {29, 30, 31, 32, 33, 34, 35, 36}),
    row(3, When::shellplastic, {39, 40, 41, 33, 34, 35, 36}),
    row(3, When::shell, {37, 38, 39, 40, 41}),
    row(3, {37, 38, 39, 40, 41, 42, 43, 44}),
    row(4, {axesword}),
    row(5, When::aopt1, {53, 54, 55}),
    row(5, When::aopt2, {g, g, g, 53, 54, 55}),
    row(5, When::aopt4, {61, 62, 63}),
    row(5, {g, g, g, g, g, g}),
    row(6, When::aopt2, {g, g, g, 61, 62, 63}),
    row(6, When::aopt3angle, {53, 54, 55, g, g, g, angleword}),
    row(6, When::aopt3or4, {53, 54, 55, g, g, g}),
    row(6, {g, g, g, g, g, g}),
};
constexpr Row honeycomb[] = {
    row(1, {matno, 4, 21, 22, 23, 28, 35, 36}),
    row(2, {24, 25, 26, 27, 37, 38, 39, 40}),
    row(3, {29, 30, 31, 32, 33, 34, axesword}),
    row(4, When::aopt1, {53, 54, 55}),
    row(4, When::aopt2, {g, g, g, 53, 54, 55}),
    row(4, {g, g, g, g, g, g}),
    row(5, When::aopt2, {61, 62, 63, 41, 42}),
    row(5, {g, g, g, 41, 42}),
};

struct Layout {
  hxint model;
  std::span<const Row> rows;
};
constexpr Layout layouts[] = {{78, soilconcrete}, {79, hysteretic}, {80, rambergosgood}, {81, damage},
                              {88, threshold},    {90, acoustic},   {96, brittle},       {100, spotweld},
                              {103, viscoplastic}, {126, honeycomb}};

bool holds(When w, hxint l, hxint cls) {
  const double a = kww(l, axesword);
  const bool plastic = kwhalfup(kww(l, plasword)) != 0;
  switch (w) {
    case When::always: return true;
    case When::plastic: return plastic;
    case When::shellplastic: return cls == kwclass::shell && plastic;
    case When::shell: return cls == kwclass::shell;
    case When::aopt1: return a == 1.0;
    case When::aopt2: return a == 2.0;
    case When::aopt4: return a == 4.0;
    case When::aopt3angle: return a == 3.0 && kww(l, angleword) != 0.0;
    case When::aopt3or4: return a == 3.0 || a == 4.0;
  }
  return false;
}

void field(Cardline& c, hxint l, int code) {
  if (code == matno) c.i(l);
  else if (code == gap) c.empty();
  else if (code > asint) kwintfield(c, kww(l, code - asint), kwhalfup(kww(l, code - asint)));
  else kwrealfield(c, kww(l, code));
}

void writerow(const Row& r, hxint l) {
  Cardline c;
  if (r.form == Form::points) {
    // The table has its places only: a larger count writes them all.
    const hxint p = std::min(kwnearest(kww(l, countword)), maxpoints);
    if (p < 1) return deckput("");
    for (hxint k = 0; k < p; ++k) kwrealfield(c, kww(l, r.f[0] + k));
    return c.fit();
  }
  for (std::uint8_t q = 0; q < r.n; ++q) field(c, l, r.f[q]);
  c.fit();
}

// Each card of the model in turn, from the first of its rows that holds.
void writecards(std::span<const Row> rows, hxint l, hxint cls) {
  std::uint8_t last = 0;
  for (const Row& r : rows) last = std::max(last, r.card);
  for (std::uint8_t card = 1; card <= last; ++card) {
    const auto r = std::find_if(rows.begin(), rows.end(),
                                [&](const Row& x) { return x.card == card && holds(x.when, l, cls); });
    if (r != rows.end()) writerow(*r, l);
  }
}

}  // namespace

bool kwmatplast(hxint model, hxint l, hxint cls) {
  for (const Layout& m : layouts) {
    if (m.model != model) continue;
    writecards(m.rows, l, cls);
    return true;
  }
  return false;
}

}  // namespace hx
