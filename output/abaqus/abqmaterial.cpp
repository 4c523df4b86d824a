// The ABAQUS material cards: see abqmaterial.h.
#include "output/abaqus/abqmaterial.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"

namespace hx {

namespace {

bool given(double v) { return abqgiven(v); }
hxint rounded(double v) { return abqrounded(v); }

// The n words of the material tables from position p on (the table's first
// word is word p + 1 of the store); a table that would pass the end of
// the store yields only what is there.
std::vector<double> tablewords(const Abqdeck& d, hxint p, hxint n) {
  std::vector<double> w;
  const auto size = static_cast<hxint>(d.mesh.abqtables.size());
  if (p < 0 || n <= 0 || p >= size) return w;
  const hxint end = std::min(size, p + n);
  for (hxint k = p; k < end; ++k) w.push_back(std::bit_cast<double>(d.mesh.abqtables[static_cast<std::size_t>(k)]));
  return w;
}

// The elastic kinds: the type parameter and the values per row at which
// the row carries field variables (the count written is values - at + 1).
struct Elastickind {
  const char* type;
  hxint at;
};
constexpr Elastickind elastickinds[] = {{",TYPE=ISO", 4},
                                        {",TYPE=ENGINEERING,CONSTANTS", 11},
                                        {",TYPE=LAMINA", 8},
                                        {",TYPE=ORTHOTROPIC", 11},
                                        {",TYPE=ANISO", 23}};

// "*ELASTIC": the rows of the kind's table.
void elasticcard(const Abqdeck& d, hxint m) {
  const Mergedmats& mats = d.mesh.mats;
  const hxint kind = rounded(mats.paramword(m, 60));
  if (kind < 1 || kind > 5) return;
  const Elastickind& k = elastickinds[kind - 1];
  const hxint values = rounded(mats.paramword(m, 57));
  const hxint rows = rounded(mats.paramword(m, 58));
  std::string card = "*ELASTIC";
  if (values >= k.at) card += ",DEPENDENCIES=" + abqint(values - k.at + 1, 10);
  card += k.type;
  std::string out(card.size(), ' ');
  hxint len = 0;
  unscorename(card.data(), static_cast<hxint>(card.size()), out.data(), len);
  out.resize(static_cast<std::size_t>(len));
  // ENGINEERING CONSTANTS keeps its blank: the comma between them was a
  // stand-in that the compaction would not drop.
  for (std::size_t c = 21; c + 1 < out.size() && c < 60; ++c)
    if (out[c] == ',' && out[c - 1] == 'G' && out[c + 1] == 'C') out[c] = ' ';
  deckput(out);
  if (values > 0 && rows > 0) abqtablelines(tablewords(d, rounded(mats.paramword(m, 59)), values * rows), values, rows);
}

// The option cards of the command form that the deck does not write yet,
// each with the condition under which it would be written.
void unbuiltoptions(const Mergedmats& mats, hxint m) {
  auto w = [&](hxint k) { return mats.paramword(m, k); };
  if (w(19) == 1.0 || w(24) == 1.0 || w(29) == 1.0) abqnotbuilt("thermal expansion cards");
  if (const hxint k = rounded(w(33)); k >= 1 && k <= 3) abqnotbuilt("conductivity cards");
  if (rounded(w(36)) > 0) abqnotbuilt("latent heat cards");
  if (rounded(w(38)) > 0) abqnotbuilt("specific heat cards");
  if (const hxint k = rounded(w(42)); k >= 1 && k <= 3) abqnotbuilt("permeability cards");
  if (rounded(w(51)) > 0) abqnotbuilt("porous bulk moduli cards");
  if (given(w(30))) abqnotbuilt("acoustic medium cards");
  if (rounded(w(53)) > 0) abqnotbuilt("deformation plasticity cards");
  if (rounded(w(56)) > 0 || w(55) == 1.0) abqnotbuilt("user material cards");
}

}  // namespace

void abqtablelines(const std::vector<double>& words, hxint c, hxint rows) {
  std::size_t at = 0;
  for (hxint r = 0; r < rows && at < words.size(); ++r) {
    std::string line;
    for (hxint v = 0; v < c && at < words.size(); ++v, ++at) {
      if (v > 0 && v % 8 == 0) {
        abqcard(line + ',');
        line.clear();
      }
      if (v % 8 != 0) line += ',';
      line += given(words[at]) ? abqreal9(words[at]) : std::string(9, ' ');
    }
    abqcard(line);
  }
}

void abqmaterial(Abqdeck& d, hxint m) {
  const Mergedmats& mats = d.mesh.mats;
  d.matwritten = true;
  d.matcode = 0;
  if (mats.header(m, Matint::number) != m) {
    deckput("**** WARNING - MATERIAL " + abqint(m, 4) + " UNDEFINED FOR THE FOLLOWING ELEMENTS ****");
    putmsgtext(" warning - material " + abqint(m, 8) + " not defined");
    d.matname = "unknown";
    return;
  }
  abqcard("*MATERIAL,NAME=M" + abqint(m, 10));
  d.matname = "M" + std::to_string(m);
  auto w = [&](hxint k) { return mats.paramword(m, k); };
  if (given(w(1))) {
    deckput("*DENSITY");
    abqcard(abqreal12(w(1)));
  }
  if (given(w(10)) || given(w(11)) || given(w(12))) {
    std::string card = "*DAMPING";
    if (given(w(10))) card += ",ALPHA=" + abqreal12(w(10));
    if (given(w(11))) card += ",BETA=" + abqreal12(w(11));
    if (given(w(12))) card += ",COMPOSITE=" + abqreal12(w(12));
    abqcard(card);
  }
  if (given(w(13))) {
    deckput("*DEPVAR");
    // Halves away from zero.
    const double v = w(13);
    abqcard(abqint(static_cast<hxint>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)), 5));
  }
  unbuiltoptions(mats, m);
  elasticcard(d, m);
  d.matcode = mats.header(m, Matint::abqeltype);
}

}  // namespace hx
