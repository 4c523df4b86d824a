// The inelastic and special material cards of the ABAQUS deck: see
// abqinelastic.h.
#include "output/abaqus/abqinelastic.h"

#include <algorithm>
#include <string>
#include <vector>

#include "output/abaqus/abqmaterial.h"
#include "output/cardtext.h"

namespace hx {

namespace {

bool given(double v) { return abqgiven(v); }
hxint rounded(double v) { return abqrounded(v); }

// The words of material m's record.
struct Words {
  const Mergedmats& mats;
  hxint m;
  double operator()(hxint k) const { return mats.paramword(m, k); }
};

// One compacted line of ten-character fields.
void tenline(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t k = 0; k < fields.size(); ++k) line += (k > 0 ? "," : "") + fields[k];
  abqcard(line);
}
void tenline(const Words& w, hxint first, hxint n, bool blankunset) {
  std::vector<std::string> f;
  for (hxint k = 0; k < n; ++k) f.push_back(abqten(w(first + k), blankunset));
  tenline(f);
}

// ",DEPENDENCIES=" and the number of field variables when there are any.
std::string dependencies(double nfv) {
  const hxint n = rounded(nfv);
  return n >= 1 ? ",DEPENDENCIES=" + abqint(n, 10) : std::string();
}

// The rows of a table by the table line rule: nfv + fixed values a row.
void tablerows(const Abqdeck& d, const Words& w, hxint posword, hxint rowsword, hxint values) {
  const hxint rows = rounded(w(rowsword));
  if (rows <= 0 || values <= 0) return;
  abqtablelines(abqtablewords(d, rounded(w(posword)), values, rows), values, rows);
}

// "*PLASTIC": each row's plastic strain measured from the first row's, an
// unset strain left blank.
void plasticcard(const Abqdeck& d, const Words& w) {
  const hxint rows = rounded(w(80));
  if (rows <= 0) return;
  std::string card = "*PLASTIC" + dependencies(w(81));
  if (w(79) == 0.0) card += ",HARDENING=ISOTROPIC";
  if (w(79) == 1.0) card += ",HARDENING=KINEMATIC";
  abqcard(card);
  const hxint values = std::max<hxint>(rounded(w(81)), 0) + 3;
  std::vector<double> t = abqtablewords(d, rounded(w(78)), values, rows);
  const double first = t.size() > 1 && given(t[1]) ? t[1] : 0.0;
  for (std::size_t at = 1; at < t.size(); at += static_cast<std::size_t>(values))
    if (given(t[at])) t[at] -= first;
  abqtablelines(t, values, rows);
}

// "*CREEP": the user law, the time and strain laws' rows, or the
// hyperbolic law's line.
void creepcard(const Abqdeck& d, const Words& w) {
  static const char* const laws[] = {"USER", "TIME", "STRAIN", "HYPERB"};
  const double law = w(96);
  if (law != 1.0 && law != 2.0 && law != 3.0 && law != 4.0) return;
  abqcard(std::string("*CREEP,LAW=") + laws[static_cast<int>(law) - 1]);
  if (law == 2.0 || law == 3.0) abqtenrows(d, w.m, 92, 91, 4, false);
  if (law == 4.0) tenline({abqten(w(91), false), abqten(w(92), false), abqten(w(93), false), abqten(w(94), true),
                           abqten(w(95), false)});
}

// "*ORNL" and its parameters.
void ornlcard(const Words& w) {
  if (w(97) != 1.0) return;
  std::string card = "*ORNL";
  if (given(w(98))) card += ",A=" + abqreal10(w(98));
  if (given(w(99))) card += ",H=" + abqreal10(w(99));
  if (w(100) == 1.0) card += ",MATERIAL=SS";
  if (w(101) == 1.0) card += ",RESET";
  abqcard(card);
}

// "*SWELLING": the user law, or rows of the strain rate, the temperature
// and the field variables (a row of more than eight values continued).
void swellingcard(const Abqdeck& d, const Words& w) {
  if (w(102) == 1.0) deckput("*SWELLING,LAW=USER");
  if (w(102) != 2.0) return;
  deckput("*SWELLING");
  tablerows(d, w, 103, 104, std::max<hxint>(rounded(w(105)), 0) + 2);
}

// "*HYPERELASTIC": the user form, or rows of the order's coefficients C,
// D and the temperature out of the stored row of 20 words.
void hyperelasticcard(const Abqdeck& d, const Words& w) {
  if (!given(w(109))) return;
  const hxint n = rounded(w(109));
  if (n == 0) {
    deckput("*HYPERELASTIC,USER");
    return;
  }
  if (n < 1 || n > 4) return;  // the command takes orders 1 to 4 only
  abqcard("*HYPERELASTIC,N=" + abqint(n, 10));
  const hxint rows = rounded(w(111));
  if (rows <= 0) return;
  const std::vector<double> t = abqtablewords(d, rounded(w(110)), 20, rows);
  const hxint values = n * (n + 3) / 2 + n + 1;
  std::vector<double> out;
  for (std::size_t r = 0; r + 20 <= t.size(); r += 20) {
    for (hxint k = 0; k < n * (n + 3) / 2; ++k) out.push_back(t[r + static_cast<std::size_t>(k)]);
    for (hxint k = 0; k < n; ++k) out.push_back(t[r + 14 + static_cast<std::size_t>(k)]);
    out.push_back(t[r + 19]);
  }
  abqtablelines(out, values, rows);
}

// "*CLAY PLASTICITY": the data line, its third entry blank in the
// intercept form.
void claycard(const Words& w) {
  const double form = w(119);
  if (form != 1.0 && form != 2.0) return;
  if (form == 2.0) deckput("*CLAY PLASTICITY");
  else abqblankedcard("*CLAY,PLASTICITY,INTERCEPT=" + abqreal10(w(122)), {5});
  tenline({abqten(w(120), false), abqten(w(121), false), form == 1.0 ? std::string(10, ' ') : abqten(w(122), false),
           abqten(w(123), false), abqten(w(124), false)});
}

// "*VISCOELASTIC": the formula's line, or rows of the frequency table or
// of the Prony series.
void viscoelasticcard(const Abqdeck& d, const Words& w) {
  const double kind = w(136);
  if (kind != 1.0 && kind != 2.0 && kind != 3.0) return;
  static const char* const cards[] = {"*VISCOELASTIC,FREQUENCY=FORMULA", "*VISCOELASTIC,FREQUENCY=TABULAR",
                                      "*VISCOELASTIC,TIME=PRONY"};
  deckput(cards[static_cast<int>(kind) - 1]);
  const hxint pos = rounded(w(135));
  if (kind == 1.0) {
    const std::vector<double> t = abqtablewords(d, pos, 6, 1);
    if (t.size() < 6) return;
    const bool k1 = given(t[3]);
    tenline({abqten(t[0], false), abqten(t[1], false), abqten(t[2], false), abqten(t[3], !k1), abqten(t[4], !k1),
             abqten(t[5], !k1)});
    return;
  }
  const hxint rows = rounded(w(137));
  if (rows <= 0) return;
  const hxint c = kind == 2.0 ? 5 : 3;
  const std::vector<double> t = abqtablewords(d, pos, c, rows);
  for (std::size_t r = 0; r + static_cast<std::size_t>(c) <= t.size(); r += static_cast<std::size_t>(c)) {
    if (kind == 2.0) {
      const bool wk = given(t[r + 2]);
      tenline({abqten(t[r], false), abqten(t[r + 1], false), abqten(t[r + 2], !wk), abqten(t[r + 3], !wk),
               abqten(t[r + 4], false)});
    } else {
      tenline({abqten(t[r], true), abqten(t[r + 1], true), abqten(t[r + 2], false)});
    }
  }
}

}  // namespace

void abqinelastic(const Abqdeck& d, hxint m) {
  const Words w{d.mesh.mats, m};
  if (w(61) == 1.0) deckput("*NO COMPRESSION");
  if (w(62) == 1.0) deckput("*NO TENSION");
  if (rounded(w(64)) > 0) {
    deckput("*CONCRETE");
    abqtenrows(d, m, 64, 63, 2, true);
  }
  if (rounded(w(66)) > 0) {
    deckput("*TENSION STIFFENING");
    abqtenrows(d, m, 66, 65, 2, true);
  }
  if (given(w(67)) || given(w(68)) || given(w(69)) || given(w(70))) {
    deckput("*FAILURE RATIOS");
    tenline(w, 67, 4, true);
  }
  if (given(w(71)) || given(w(72)) || given(w(73)) || given(w(74))) {
    deckput("*SHEAR RETENTION");
    tenline(w, 71, 4, true);
  }
  if (rounded(w(76)) > 0) {
    abqblankedcard("*DRUCKER,PRAGER" + dependencies(w(77)), {8});
    tablerows(d, w, 75, 76, std::max<hxint>(rounded(w(77)), 0) + 4);
  }
  plasticcard(d, w);
  if (given(w(82))) {
    deckput("*POTENTIAL");
    tenline(w, 82, 6, false);
  }
  if (rounded(w(89)) > 0) {
    abqblankedcard("*RATE,DEPENDENT" + dependencies(w(90)), {5});
    tablerows(d, w, 88, 89, std::max<hxint>(rounded(w(90)), 0) + 3);
  }
  creepcard(d, w);
  ornlcard(w);
  swellingcard(d, w);
  if (given(w(106))) {
    deckput("*RATIOS");
    tenline(w, 106, 3, false);
  }
  hyperelasticcard(d, w);
  if (given(w(113))) {
    if (rounded(w(113)) == 0) {
      deckput("*HYPOELASTIC,USER");
    } else {
      deckput("*HYPOELASTIC");
      abqtenrows(d, m, 113, 112, 5, false);
    }
  }
  if (rounded(w(116)) > 0) {
    std::string card = "*POROUS,ELASTIC" + dependencies(w(117));
    if (w(114) == 1.0) card += ",SHEAR=G";
    abqblankedcard(card, {7});
    tablerows(d, w, 115, 116, std::max<hxint>(rounded(w(117)), 0) + 4);
  }
  claycard(w);
  if (w(118) == 1.0) deckput("*HEAT GENERATION");
  if (rounded(w(132)) > 0) {
    deckput(w(133) == 1.0 ? "*CYCLED PLASTIC" : "*CYCLED PLASTIC,CYCLE=100");
    abqtenrows(d, m, 132, 131, 3, false);
  }
  if (given(w(134))) {
    // The keyword as the deck format spells it.
    deckput("*INELASTIC HEAT FRACTION");
    deckput(abqten(w(134), false));
  }
  viscoelasticcard(d, w);
}

}  // namespace hx
