// The PATRAN material command: see patranmats.h.
#include "analysis/materials/patranmats.h"

#include <array>
#include <span>
#include <string>

#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// What a keyword checks once its values are stored (every check warns and
// lets the loop go on; the values stay).
enum class Check {
  none,
  youngs,    // type 1 "e": the last E and the last G of the definition both 0 or less
  shear,     // type 1 "g": the same
  poisson,   // type 1 "nu": outside -1 to 0.5 (both excluded) the copies are not made
  positive,  // any value 0 or less
};

// One keyword of a type: its prompts, the record word of each value, the
// words that receive the first value as well, the words it clears.
struct Patrow {
  const char* key;
  std::span<const char* const> prompts;
  std::span<const hxint> words;
  std::array<hxint, 3> copies = {0, 0, 0};
  std::array<hxint, 3> zeros = {0, 0, 0};
  Check check = Check::none;
  const char* warning = nullptr;
};

template <std::size_t N>
using Prompts = std::array<const char*, N>;
template <std::size_t N>
using Words = std::array<hxint, N>;

using namespace patw;

// The prompts and words of the keywords (static arrays, since a row refers
// to them).
constexpr Prompts<1> pe{" Youngs Modulus:"}, pg{" Shear Modulus:"}, pnu{" Poissons Ratio:"},
    prho{" Mass density:"}, pa{" Thermal expansion coefficient:"},
    ptref{" Thermal expansion reference temperature:"}, pge{" Structural element damping coefficient:"},
    pst{" stress limits for tension:"}, psc{" stress limits for compression:"}, pss{" stress limits for shear:"},
    pk{" Thermal conductivity:"}, pcp{" Thermal capacity:"}, pemis{" Emissivity:"};
constexpr Prompts<2> pe2{" Youngs Moduli (2):", " e22:"};
constexpr Prompts<3> pa2{" Thermal expansion coefficients (3):", " a12:", " a22:"},
    pe3{" Youngs Moduli (3):", " e22:", " e33:"}, pnu3{" Poissons Ratios (3):", " nu23:", " nu31:"},
    pg3{" Shear Moduli (3):", " g23:", " g31:"}, pa3{" Thermal expansion coefficients (3):", " a22:", " a33:"};
constexpr Prompts<6> pk6{" Thermal conductivities (6):", " k12:", " k13:", " k22:", " k23:", " k33:"},
    pa6{" Thermal expansion coefficients:", " a12:", " a13:", " a22:", " a23:", " a33:"};
constexpr Prompts<21> ps21{" s11:", " s12:", " s13:", " s14:", " s15:", " s16:", " s22:",
                           " s23:", " s24:", " s25:", " s26:", " s33:", " s34:", " s35:",
                           " s36:", " s44:", " s45:", " s46:", " s55:", " s56:", " s66:"};
constexpr Prompts<21> pc21{" c11:", " c12:", " c13:", " c14:", " c15:", " c16:", " c22:",
                           " c23:", " c24:", " c25:", " c26:", " c33:", " c34:", " c35:",
                           " c36:", " c44:", " c45:", " c46:", " c55:", " c56:", " c66:"};

constexpr Words<1> wyoungs{youngs}, wshear{shear}, wpoisson{poisson}, wdensity{density}, walpha{alpha},
    wtref{tref}, wdamping{damping}, wtension{tension}, wcompress{compress}, wshearlim{shearlim},
    wconduct{conduct}, wcapacity{capacity}, wemis{emissivity};
constexpr Words<2> wyoungs2{youngs, youngs + 1};
constexpr Words<3> walpha2{alpha, alpha + 1, alpha + 3}, wyoungs3{youngs, youngs + 1, youngs + 2},
    wpoisson3{poisson, poisson + 1, poisson + 2}, wshear3{shear, shear + 1, shear + 2},
    walpha3{alpha, alpha + 3, alpha + 5};
constexpr Words<6> wconduct6{conduct, conduct + 1, conduct + 2, conduct + 3, conduct + 4, conduct + 5},
    walpha6{alpha, alpha + 1, alpha + 2, alpha + 3, alpha + 4, alpha + 5};
// The matrix terms in the order asked: row by row of the upper triangle.
constexpr Words<21> wmatrix = [] {
  Words<21> w{};
  std::size_t n = 0;
  for (hxint i = 1; i <= 6; ++i)
    for (hxint j = i; j <= 6; ++j) w[n++] = patmatrixword(i, j);
  return w;
}();

// The rows several types share.
constexpr Patrow rho{"rho", prho, wdensity};
constexpr Patrow trefrow{"tref", ptref, wtref};
constexpr Patrow ge{"ge", pge, wdamping};
constexpr Patrow st{"st", pst, wtension}, sc{"sc", psc, wcompress}, ss{"ss", pss, wshearlim};
constexpr Patrow cp{"cp", pcp, wcapacity};
constexpr Patrow rhochecked{"rho", prho, wdensity, {}, {}, Check::positive, " warning - Density must be > 0"};
constexpr Patrow cpchecked{"cp", pcp, wcapacity, {}, {}, Check::positive, " warning - Capacity must be > 0"};
constexpr Patrow emis{"emis", pemis, wemis, {}, {}, Check::positive, " warning - Emissivity must be > 0"};
constexpr Patrow a6{"a", pa6, walpha6};

constexpr Patrow isotropic[] = {
    {"e", pe, wyoungs, {youngs + 1, youngs + 2}, {}, Check::youngs, " warning - One of E or G must be positive"},
    {"g", pg, wshear, {shear + 1, shear + 2}, {}, Check::shear, " warning - One of E or G must be positive"},
    {"nu", pnu, wpoisson, {poisson + 1, poisson + 2}, {}, Check::poisson, " warning - NU must be > -1. and < .5"},
    rho,
    {"a", pa, walpha, {alpha + 3, alpha + 5}, {alpha + 1, alpha + 2, alpha + 4}},
    trefrow, ge, st, sc, ss};
constexpr Patrow ortho2d[] = {
    {"e", pe2, wyoungs2, {}, {youngs + 2}},
    {"nu", pnu, wpoisson, {}, {poisson + 1, poisson + 2}},
    {"g", pg, wshear, {}, {shear + 1, shear + 2}},
    {"a", pa2, walpha2, {}, {alpha + 2, alpha + 4, alpha + 5}},
    rho, trefrow, ge, st, sc, ss};
constexpr Patrow ortho3d[] = {
    {"e", pe3, wyoungs3, {}, {}, Check::positive, " warning - E must be > 0."},
    {"nu", pnu3, wpoisson3},
    {"g", pg3, wshear3, {}, {}, Check::positive, " warning - G must be > 0."},
    {"a", pa3, walpha3, {}, {alpha + 1, alpha + 2, alpha + 4}},
    rho, trefrow, ge};
constexpr Patrow thermiso[] = {
    {"k", pk, wconduct, {conduct + 3, conduct + 5}, {conduct + 1, conduct + 2, conduct + 4}, Check::positive,
     " warning - Conductivity must be > 0"},
    rhochecked, cpchecked, emis};
constexpr Patrow thermaniso[] = {{"k", pk6, wconduct6}, rhochecked, cpchecked, emis};
constexpr Patrow compliance[] = {{"ssc", ps21, wmatrix}, a6, rho, ge, cp, trefrow};
constexpr Patrow stiffness[] = {{"ssc", pc21, wmatrix}, a6, rho, ge, cp, trefrow};

constexpr std::span<const Patrow> typerows[] = {isotropic, ortho2d, ortho3d, thermiso, thermaniso, compliance,
                                                stiffness};

// The moduli that type 1's check weighs: the last given in this
// definition, 1.0 until given.
struct Moduli {
  double e = 1.0;
  double g = 1.0;
};

void put(hxint m, hxint k, double v) { wasetreal(wa::matparams, matparamwords * (m - 1) + k, v); }

// One keyword of the type after its word was taken: false when the command
// ends (end of input at a prompt).
bool take(const Patrow& r, hxint m, Moduli& moduli) {
  double first = 0.0;
  bool positive = true;
  for (std::size_t k = 0; k < r.prompts.size(); ++k) {
    double v = 0.0;
    hxint iv = 0;
    if (readreal(r.prompts[k], v, iv) != Status::ok) return false;
    put(m, r.words[k], v);
    if (k == 0) first = v;
    if (v <= 0.0) positive = false;
  }
  bool copy = true;
  bool warn = false;
  switch (r.check) {
    case Check::none: break;
    case Check::youngs:
    case Check::shear:
      (r.check == Check::youngs ? moduli.e : moduli.g) = first;
      warn = moduli.e <= 0.0 && moduli.g <= 0.0;
      break;
    case Check::poisson:
      copy = first > -1.0 && first < 0.5;
      warn = !copy;
      break;
    case Check::positive: warn = !positive; break;
  }
  if (copy)
    for (hxint w : r.copies)
      if (w != 0) put(m, w, first);
  for (hxint w : r.zeros)
    if (w != 0) put(m, w, 0.0);
  if (warn) putmsgtext(r.warning);
  return true;
}

const Patrow* findrow(std::span<const Patrow> rows, const char* word8) {
  for (const Patrow& r : rows)
    if (wordis(word8, r.key)) return &r;
  return nullptr;
}

// The model reader of type t: the type stored, then the keyword loop. The
// next word is looked at before it is taken, so that a word of no keyword
// stays in the input.
void patreader(hxint m, hxint t) {
  setmatint(m, Matint::model, t);
  put(m, patw::type, static_cast<double>(t));
  const std::span<const Patrow> rows = typerows[t - 1];
  Moduli moduli;
  for (;;) {
    char w[8];
    hxint kind = 0;
    if (peekword(" parameter or ; :", w, kind) != Status::ok) return;
    const bool ends = wordis(w, ";") || wordis(w, "endmat");
    const Patrow* r = ends ? nullptr : findrow(rows, w);
    if (!ends && r == nullptr) {
      putmsgtext(" warning - " + std::string(w, 8) + " is not a patmats option - material ended");
      return;
    }
    if (readword(" parameter or ; :", w) != Status::ok || ends) return;
    if (!take(*r, m, moduli)) return;
  }
}

}  // namespace

void matpatran(const char* word, hxint& found) {
  found = 0;
  if (!wordis(word, "patmats")) return;
  found = 1;
  hxint m = 0;
  if (!matreadnumber(" material number:", m)) return;
  setcurmatno(m);
  double tv = 0.0;
  hxint t = 0;
  if (readreal(" material type:", tv, t) != Status::ok) return;
  // The type is tested before anything is cleared, so that a mistyped type
  // loses no material defined before.
  if (t < pattype::isotropic || t > pattype::stiffness) {
    inputerrtext(" error - illegal material type");
    return;
  }
  matclaim(m);
  raisemaxmatno(m);  // matreadnumber bounded it
  matzero(m, matheaderwords - 1);
  patreader(m, t);
}

}  // namespace hx
