// The ABAQUS material cards: see abqmaterial.h.
#include "output/abaqus/abqmaterial.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/materials/abaqmat.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "output/foreignmats.h"
#include "input/message.h"
#include "output/abaqus/abqinelastic.h"
#include "output/cardtext.h"

namespace hx {

namespace {

bool given(double v) { return abqgiven(v); }
hxint rounded(double v) { return abqrounded(v); }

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
  if (values > 0 && rows > 0) abqtablelines(abqtablewords(d, rounded(mats.paramword(m, 59)), values, rows), values, rows);
}

// The anisotropy level's type parameter and its number of coefficients.
const char* leveltype(hxint kind) {
  static const char* const types[] = {",TYPE=ISO", ",TYPE=ORTHO", ",TYPE=ANISO"};
  return kind >= 1 && kind <= 3 ? types[kind - 1] : nullptr;
}
hxint levelcoefs(hxint kind) { return kind == 1 ? 1 : kind == 2 ? 3 : 6; }

// "*EXPANSION": the thermal, effective pressure stress and pore fluid
// kinds, each from its block of five words (kind, table position, field
// variables, rows, given-flag); every card carries the one initial
// temperature.
void expansioncards(const Abqdeck& d, hxint m) {
  const Mergedmats& mats = d.mesh.mats;
  auto w = [&](hxint k) { return mats.paramword(m, k); };
  struct Expkind {
    hxint first;       // the kind word
    bool fieldvars;    // the rows may carry field variables
    hxint columns;     // the row's values past the coefficients (without field variables)
    const char* extra;
  };
  static constexpr Expkind kinds[] = {
      {15, true, 1, ""}, {20, false, 2, ",MATERIAL_STRUCTURAL"}, {25, true, 1, ",PORE_FLUID"}};
  for (const Expkind& k : kinds) {
    if (w(k.first + 4) != 1.0) continue;
    const hxint kind = k.first == 25 ? 1 : rounded(w(k.first));
    const char* type = leveltype(kind);
    if (type == nullptr) continue;
    const hxint nfv = k.fieldvars ? std::max<hxint>(rounded(w(k.first + 2)), 0) : 0;
    std::string card = "*EXPANSION";
    if (nfv >= 1) card += ",DEPENDENCIES=" + abqint(nfv, 5);
    card += type;
    card += k.extra;
    if (given(w(14))) card += ",ZERO=" + abqreal12(w(14));
    abqcard(card);
    const hxint values = levelcoefs(kind) + k.columns + nfv;
    const hxint rows = rounded(w(k.first + 3));
    if (rows > 0) abqtablelines(abqtablewords(d, rounded(w(k.first + 1)), values, rows), values, rows);
  }
}

// "*CONDUCTIVITY": rows of 1, 3 or 6 conductivities, the temperature and
// the field variables.
void conductivitycard(const Abqdeck& d, hxint m) {
  const Mergedmats& mats = d.mesh.mats;
  auto w = [&](hxint k) { return mats.paramword(m, k); };
  const hxint kind = rounded(w(33));
  const char* type = leveltype(kind);
  if (type == nullptr) return;
  const hxint nfv = std::max<hxint>(rounded(w(34)), 0);
  std::string card = "*CONDUCTIVITY";
  if (nfv >= 1) card += ",DEPENDENCIES=" + abqint(nfv, 5);
  abqcard(card + type);
  const hxint values = levelcoefs(kind) + 1 + nfv;
  const hxint rows = rounded(w(35));
  if (rows > 0) abqtablelines(abqtablewords(d, rounded(w(32)), values, rows), values, rows);
}

// "*SPECIFIC HEAT": a row of the specific heat, the temperature and the
// field variables; a row of more than eight values continues by the table
// line rule.
void specificheatcard(const Abqdeck& d, hxint m) {
  const Mergedmats& mats = d.mesh.mats;
  const hxint rows = rounded(mats.paramword(m, 38));
  if (rows <= 0) return;
  const hxint values = rounded(mats.paramword(m, 40));
  std::string card = "*SPECIFIC,HEAT";
  if (values >= 3) card += ",DEPENDENCIES=" + abqint(values - 2, 5);
  abqblankedcard(card, {9});
  if (values > 0) abqtablelines(abqtablewords(d, rounded(mats.paramword(m, 39)), values, rows), values, rows);
}

// "*PERMEABILITY": one line of the 1, 3 or 6 permeabilities and the voids
// ratio.
void permeabilitycard(const Abqdeck& d, hxint m) {
  const Mergedmats& mats = d.mesh.mats;
  auto w = [&](hxint k) { return mats.paramword(m, k); };
  const hxint kind = rounded(w(42));
  const char* type = leveltype(kind);
  if (type == nullptr) return;
  std::string card = std::string("*PERMEABILITY") + type;
  if (given(w(41))) card += ",SPECIFIC=" + abqreal12(w(41));
  abqcard(card);
  std::vector<double> line;
  for (hxint k = 0; k < levelcoefs(kind); ++k) line.push_back(w(43 + k));
  line.push_back(w(49));
  abqtablelines(line, static_cast<hxint>(line.size()), 1);
}

// "*USER MATERIAL": the constants as one row by the table line rule.
void usermaterialcard(const Abqdeck& d, hxint m) {
  const Mergedmats& mats = d.mesh.mats;
  auto w = [&](hxint k) { return mats.paramword(m, k); };
  const hxint n = std::max<hxint>(rounded(w(56)), 0);
  std::string card = "*USER,MATERIAL,CONSTANTS=" + abqint(n, 10);
  if (w(55) == 1.0) card += ",UNSYMM";
  abqblankedcard(card, {5});
  if (n > 0) abqtablelines(abqtablewords(d, rounded(w(54)), n, 1), n, 1);
}

// The option cards after the dependent variables and before the elastic
// card, each under its condition, in the deck's order.
void optioncards(const Abqdeck& d, hxint m) {
  const Mergedmats& mats = d.mesh.mats;
  auto w = [&](hxint k) { return mats.paramword(m, k); };
  expansioncards(d, m);
  conductivitycard(d, m);
  if (rounded(w(36)) > 0) {
    deckput("*LATENT HEAT");
    abqtenrows(d, m, 36, 37, 3, false);
  }
  specificheatcard(d, m);
  permeabilitycard(d, m);
  if (rounded(w(51)) > 0) {
    deckput("*POROUS BULK MODULI");
    abqtenrows(d, m, 51, 50, 3, true);
  }
  if (given(w(30))) {
    abqcard("*ACOUSTIC_MEDIUM,BULK_MODULUS=" + abqreal12(w(30)));
    abqtenrows(d, m, 31, abqacousticpos, 2, false);
  }
  if (rounded(w(53)) > 0) {
    deckput("*DEFORMATION PLASTICITY");
    abqtenrows(d, m, 53, 52, 6, true);
  }
  if (rounded(w(56)) > 0 || w(55) == 1.0) usermaterialcard(d, m);
}

}  // namespace

std::vector<double> abqtablewords(const Abqdeck& d, hxint p, hxint values, hxint rows) {
  std::vector<double> w;
  const auto size = static_cast<hxint>(d.mesh.abqtables.size());
  // Counts past the store (or whose product would overflow) take what is there.
  hxint n = 0;
  if (values <= 0 || rows <= 0 || __builtin_mul_overflow(values, rows, &n)) n = values > 0 && rows > 0 ? size : 0;
  if (p < 0 || n <= 0 || p >= size) return w;
  const hxint end = std::min(size, p + n);
  for (hxint k = p; k < end; ++k) w.push_back(std::bit_cast<double>(d.mesh.abqtables[static_cast<std::size_t>(k)]));
  return w;
}

void abqblankedcard(const std::string& card, std::initializer_list<std::size_t> columns) {
  std::string out(card.size(), ' ');
  hxint len = 0;
  unscorename(card.data(), static_cast<hxint>(card.size()), out.data(), len);
  out.resize(static_cast<std::size_t>(len));
  for (const std::size_t c : columns)
    if (c < out.size() && out[c] == ',') out[c] = ' ';
  deckput(out);
}

std::string abqten(double v, bool blankunset) {
  return blankunset && !given(v) ? std::string(10, ' ') : abqreal10(v);
}

void abqtenrows(const Abqdeck& d, hxint m, hxint rowsword, hxint posword, hxint c, bool blankunset) {
  const Mergedmats& mats = d.mesh.mats;
  const hxint rows = rounded(mats.paramword(m, rowsword));
  if (rows <= 0 || c <= 0) return;
  const std::vector<double> words = abqtablewords(d, rounded(mats.paramword(m, posword)), rows, c);
  for (std::size_t at = 0; at < words.size();) {
    std::string line;
    for (hxint v = 0; v < c && at < words.size(); ++v, ++at) {
      if (v > 0) line += ',';
      line += abqten(words[at], blankunset);
    }
    abqcard(line);
  }
}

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
    putmsgtext(" warning - material " + abqint(m, 8) + " not defined" + foreignmat(mats, m, Outcode::abaqus));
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
  optioncards(d, m);
  elasticcard(d, m);
  abqinelastic(d, m);
  d.matcode = mats.header(m, Matint::abqeltype);
}

}  // namespace hx
