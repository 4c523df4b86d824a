// The LS-DYNA models 41 to 59 as descriptors of the reader engine
// (lsdyreader.h): the user-defined models 41 to 50 with their ten cards of
// parameters, temperature and rate dependent plasticity (51) and Sandia's
// damage model (52), the closed cell foam (53), the composite damage models
// (54, 55), the low density urethane foam (57) and the plasticity based
// composite failure model (59). 56 and 58 have no model.
#include <array>
#include <string>

#include "analysis/materials/lsdyreader.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// Used as -anyint and anyint, the bounds lie far beyond every integer, so the range check of
// R::integer lets any curve number through.
constexpr double anyint = 1.0e300;
constexpr const char* invalid = " error - invalid option";
constexpr hxint anglepos = static_cast<hxint>(Matreal::anglepos);
constexpr hxint cardpos = 180;  // the position of the card block in work array 69

// Models 41 to 50: card k of up to 8 values into words 9k-8 on of the card
// buffer, the count in word 9k; a card given again is written from its
// first word. The angles follow the card block (its 90 words and two
// leading words) in work array 69.
constexpr Lsdyopt betarow = R::angles("beta", "material angle");

// Hook of models 41 to 50, for "aopt", "beta" and the ten card keywords. Cards go into the buffer
// c.cards, not into the material words; the words receive only the positions in the work array.
Lsdystep usermodel(const Lsdymodel& m, const char* word, Lsdyctx& c) {
  if (wordis(word, "aopt")) return lsdyaxesoption(c, 4);
  if (wordis(word, "beta")) {
    if (!lsdytake(m, betarow, word, c)) return Lsdystep::ended;
    // The position is set only if at least one angle was read. With a length of 1000, the card
    // block is at 1000 and the angles at 1092, past its 90 words and the two leading ones.
    if (c.nangles >= 1) lsdyset(c, anglepos, static_cast<double>(walen(wa::shmatang) + 92));
    return Lsdystep::next;
  }
  hxint k = 0;
  // The card number comes from comparing the word with "card1" to "card10"; the loop stops at the
  // first match. k stays 0 if none fits, and the reader then ends.
  for (hxint i = 1; i <= 10 && k == 0; ++i)
    if (wordis(word, "card" + std::to_string(i))) k = i;
  if (k == 0) return Lsdystep::ended;
  std::array<double, 8> vals{};
  hxint n = 0, status = 0;
  readlist(" parameters", vals.data(), vals.size(), n, status);
  // Any nonzero status returns before the buffer is touched, so a card entered earlier keeps its
  // values and its count.
  if (status != 0) return Lsdystep::ended;
  // Zero-based start of the card's nine words. Card 3 starts at index 18, holds its values in 18
  // to 25 and its count in 26; card 10 has its count at index 89, the last of the 90.
  const auto first = static_cast<std::size_t>(9 * k - 9);
  // Only the first n values are replaced. After a longer card, the old numbers remain behind them,
  // so the count has to be read along with the values.
  for (hxint i = 0; i < n; ++i) c.cards[first + static_cast<std::size_t>(i)] = vals[static_cast<std::size_t>(i)];
  c.cards[first + 8] = static_cast<double>(n);
  lsdyset(c, cardpos, static_cast<double>(walen(wa::shmatang)));
  return Lsdystep::next;
}

// The axes rows and lsdymanglerow are joined separately here because "p1" to "p3" and "beta" are
// given in the first part. The card rows must match the names that usermodel builds in its loop.
constexpr auto userrows = lsdyjoin(std::to_array<Lsdyopt>({
    {"nhv", " nhv:", 21},
    R::flag("iortho", 22, 1.0),
    {"ibulk", " ibulk:", 23},
    {"ig", " ig:", 24},
    R::flag("ivect", 25, 1.0),
    R::flag("ifail", 26, 1.0),
    {"ihyper", " Deformation gradient flag:", 27},
    R::flag("ieos", 28, 1.0),
    R::flag("ithermal", 30, 1.0),
    R::hook("card1"), R::hook("card2"), R::hook("card3"), R::hook("card4"), R::hook("card5"),
    R::hook("card6"), R::hook("card7"), R::hook("card8"), R::hook("card9"), R::hook("card10"),
    R::hook("aopt"),
    R::integer("mopt", " material axes change flag:", 46, 0, 2, invalid),
    {"p1", " p1:", 61},
    {"p2", " p2:", 62},
    {"p3", " p3:", 63},
    R::hook("beta"),
}), lsdyaxesrows, std::to_array<Lsdyopt>({lsdymanglerow}));

// The card block's position is where the command will append it.
void userreader(const Lsdymodel& m, Lsdyctx& c) {
  lsdybegin(m, c);
  // Set after lsdybegin and before the loop, so the position is present even if no card is
  // entered.
  lsdyset(c, cardpos, static_cast<double>(walen(wa::shmatang)));
  (void)lsdyloop(m, m.opts, c);
}

// Kept as a std::array rather than a plain array so that it can serve model 51 directly and also
// be joined into the table of model 52. The words do not follow the numbering of the keys: "c13"
// is in word 41, between "c8" in 40 and "c9" in 45.
constexpr auto temprate = std::to_array<Lsdyopt>({
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 22},
    {"t", " initial temperature:", 23},
    {"hc", " heat generation coef:", 24},
    {"c1", " Value of C1:", 29},
    {"c2", " Value of C2:", 30},
    {"c3", " Value of C3:", 31},
    {"c4", " Value of C4:", 32},
    {"c5", " Value of C5:", 37},
    {"c6", " Value of C6:", 38},
    {"c7", " Value of C7:", 39},
    {"c8", " Value of C8:", 40},
    {"c13", " Value of C13:", 41},
    {"c14", " Value of C14:", 42},
    {"c9", " Value of C9:", 45},
    {"c10", " Value of C10:", 46},
    {"c15", " Value of C15:", 47},
    {"c16", " Value of C16:", 48},
    {"c11", " Value of C11:", 49},
    {"c12", " Value of C12:", 50},
    {"c17", " Value of C17:", 51},
    {"c18", " Value of C18:", 52},
    {"al1", " Value of Alpha1:", 53},
    {"al2", " Value of Alpha2:", 54},
    {"al4", " Value of Alpha4:", 55},
    {"al5", " Value of Alpha5:", 56},
    {"al6", " Value of Alpha6:", 57},
    {"kap", " Value of Kappa:", 58},
});
// Model 52 takes all the rows of model 51 and adds three. A change to temprate therefore affects
// both models, and its rows must stay clear of words 28, 59 and 60.
constexpr auto sandia = lsdyjoin(temprate, std::to_array<Lsdyopt>({
    {"exp", " exponent in damage evolution:", 59},
    {"por", " porosity:", 60},
    {"efs", " failure strain for erosion:", 28},
}));

constexpr Lsdyopt closedcell[] = {
    {"e", " Young's modulus:", 21},
    {"ca", " Value of A:", 22},
    {"cb", " Value of B:", 23},
    {"cc", " Value of C:", 24},
    {"p0", " pressure:", 25},
    {"phi", " ratio of densities:", 26},
    {"g0", " volumetric strain:", 27},
    R::integer("lcid", " Stress Versus -gamma Load Curve:", 28, -anyint, anyint, ""),
};

// Serves models 54 and 55, whose only hook row is "aopt", so the word is not examined. The limit
// passed is 3, whereas the user-defined models pass 4.
Lsdystep damageaopt(const Lsdymodel&, const char*, Lsdyctx& c) { return lsdyaxesoption(c, 3); }

// One table for models 54 and 55; a row added or moved here changes both.
constexpr auto damagerows = lsdyjoin(std::to_array<Lsdyopt>({
    {"ex", " Young's modulus, Ex:", 21},
    {"ey", " Young's modulus, Ey:", 22},
    {"ez", " Young's modulus, Ez:", 23},
    {"bt", " Weighting factor:", 24},
    {"ycfac", " Compression Strength:", 25},
    {"dfailm", " maximum matrix strain:", 26},
    {"dfails", " maximum matrix shear strain:", 27},
    {"efs", " effective failure strain:", 28},
    {"vba", " Poisson's ratio, nu-ba:", 29},
    {"vca", " Poisson's ratio, nu-ca:", 30},
    {"vcb", " Poisson's ratio, nu-cb:", 31},
    {"gab/gba", " Shear modulus, Gab:", 37},
    {"gbc/gcb", " Shear modulus, Gbc:", 38},
    {"gca", " Shear modulus, Gca:", 39},
    {"tfail", " tfail:", 48},
    {"ns", " shear stress parameter:", 49},
    {"soft", " reduction factor:", 50},
    {"frbt", " fiber tensile strength:", 51},
    {"dfailt", " Failure Strain:", 56},
    {"dfailc", " Failure Strain:", 57},
    {"xc", " compressive strength:", 64},
    {"xt", " long. tensile strength:", 65},
    {"yc", " trans. tensile strength:", 66},
    {"yt", " trans. compressive strength:", 67},
    {"sc", " shear strength:", 68},
    R::hook("aopt"),
}), lsdyaxesgroup);
constexpr Lsdystart mangle0[] = {{185, 0.0}};

// "beta" of this model is a decay constant.
constexpr Lsdyopt urethane[] = {
    {"e", " Young's modulus:", 21},
    {"ldns", " load curve:", 22},
    {"tcut", " cut-off stress:", 23},
    {"hunl", "  unloading factor:", 24},
    {"beta", " decay constant:", 25},
    {"vc", " viscous coefficient:", 26},
    {"sf", " shape factor:", 27},
    R::integer("fopt", " failure option:", 28, 0, 1, invalid),
    R::integer("kflg", " viscosity activation flag:", 29, 0, 1, invalid),
    {"oe", " Young's modulus:", 30},
    {"obeta", " decay constant:", 31},
    {"sc", " stiffness coefficient:", 37},
};

// Model 59: word 59 says which form the keywords belong to, 1.0 the shell
// form (the rows that set word 59 once their value was read), 2.0 the
// solid form (these rows).
constexpr hxint formword = 59;
// One keyword of the solid form whose value is a plain real number. "mopt" is an integer with a
// range and is handled apart from these rows.
struct Solidrow {
  const char* key;
  const char* prompt;
  hxint w;
};
// Words 64 to 66 are shared with the shell form: "xt" and "xcs" both write word 64. Only word 59
// tells which meaning applies. Each key also needs an R::hook row in the composite table.
constexpr Solidrow solidrows[] = {
    {"sba", " In plane shear strength, Sba:", 32}, {"sca", " Trans. shear strength, Sca:", 33},
    {"scb", " Trans. shear strength, Scb:", 34},   {"xc", " Long. compressive strength:", 40},
    {"yc", " Trans. compressive strength:", 41},   {"zc", " Normal compressive strength:", 42},
    {"xt", " Long. tensile strength:", 64},        {"yt", " Trans. tensile strength:", 65},
    {"zt", " Normal tensile strength:", 66},
};

// Hook for the keywords of the solid form. It does by hand what the R::lund rows do for the shell
// form: store the value, then mark the form in word 59.
Lsdystep compositesolid(const Lsdymodel&, const char* word, Lsdyctx& c) {
  if (wordis(word, "mopt")) {
    // The form is the solid one as soon as the value is read, also when
    // the value is then refused.
    hxint v = 0;
    if (!readintval(" Material axes change flag:", v)) return Lsdystep::ended;
    lsdyset(c, formword, 2.0);
    if (v < 0 || v > 2) {
      inputerrtext(invalid);
      return Lsdystep::ended;
    }
    lsdyset(c, 46, static_cast<double>(v));
    return Lsdystep::next;
  }
  for (const Solidrow& r : solidrows) {
    if (!wordis(word, r.key)) continue;
    double v = 0.0;
    // Input that ends here leaves both the target word and the form as they were.
    if (!readrealval(r.prompt, v)) return Lsdystep::ended;
    lsdyset(c, r.w, v);
    // The form follows the last keyword entered. "xt" with 5 gives 5.0 in word 64 and 2.0 in word
    // 59; a later "xts" with 7 puts 7.0 into word 65 and 1.0 into word 59, while word 64 still
    // holds 5.0.
    lsdyset(c, formword, 2.0);
    return Lsdystep::next;
  }
  return Lsdystep::ended;
}

// Plain rows such as "ea" belong to both forms and leave word 59 alone. "shll" and "solid" set the
// form without a value. Here "betal" takes the list of angles and "beta" the single value in word
// 185, so the two must not be swapped.
constexpr auto composite = lsdyjoin(std::to_array<Lsdyopt>({
    {"ea", " Ea:", 21},
    {"eb", " Eb:", 22},
    {"ec", " Ec:", 23},
    {"kf", " bulk modulus:", 24},
    R::lund("sr", " reduction factor:", 25, formword),
    R::lund("sf", " softening reduction factor:", 26, formword),
    {"vba", " Poisson's ratio, nu-ba:", 29},
    {"vca", " Poisson's ratio, nu-ca:", 30},
    {"vcb", " Poisson's ratio, nu-cb:", 31},
    R::hook("sba"),
    R::hook("sca"),
    R::hook("scb"),
    {"gab/gba", " Shear modulus, Gab:", 37},
    {"gbc/gcb", " Shear modulus, Gbc:", 38},
    {"gca", " Shear modulus, Gca:", 39},
    R::hook("xc"),
    R::hook("yc"),
    R::hook("zc"),
    R::hook("mopt"),
    R::lund("tsize", " time step size:", 48, formword),
    R::lund("alp", " shear stress parameter:", 49, formword),
    R::lund("soft", " softening reduction factor:", 50, formword),
    R::lund("fbrt", " softening of strength:", 51, formword),
    R::hook("xt"),
    R::hook("yt"),
    R::hook("zt"),
    R::lund("xcs", " Long. compressive strength:", 64, formword),
    R::lund("xts", " Long. tensile strength:", 65, formword),
    R::lund("ycs", " Trans. compressive strength:", 66, formword),
    R::lund("yts", " Trans. tensile strength:", 67, formword),
    R::lund("sc", " shear strength:", 68, formword),
    R::flag("shll", formword, 1.0),
    R::flag("solid", formword, 2.0),
    R::integer("aopt", " material axes option:", 45, 0, 4, invalid),
}), lsdyaxesrows, std::to_array<Lsdyopt>({
    {"p1", " p1:", 61},
    {"p2", " p2:", 62},
    {"p3", " p3:", 63},
    R::angles("betal", "material angle"),
    {"beta", " mangle:", 185},
}));
// A form of 0.0 means that no keyword of either form, and neither flag, has been given yet.
constexpr Lsdystart compositestart[] = {{185, 0.0}, {58, 0.0}, {formword, 0.0}};

constexpr const char* usertitle = "User-Defined Material Model";
constexpr Lsdystart user0[] = {{185, 0.0}};
// Builds the descriptor of one user-defined model. The ten differ only in type and share the
// title, start values, rows, hook and reader.
constexpr Lsdymodel usermodeldef(hxint type) {
  return {.type = type, .title = usertitle, .start = user0, .opts = userrows, .hook = usermodel,
          .reader = userreader, .family = &lsdynextfamily};
}

// The types have gaps, so an index can't be computed from the type: 57 stands at index 15, not 16.
// Models 54 and 55 differ only in type and title.
constexpr Lsdymodel models[] = {
    usermodeldef(41), usermodeldef(42), usermodeldef(43), usermodeldef(44), usermodeldef(45),
    usermodeldef(46), usermodeldef(47), usermodeldef(48), usermodeldef(49), usermodeldef(50),
    {.type = 51, .title = "Temperature and Rate Dependent Plasticity", .opts = temprate, .family = &lsdynextfamily},
    {.type = 52, .title = "Sandia's Damage Model", .opts = sandia, .family = &lsdynextfamily},
    {.type = 53, .title = "Low Density Closed Cell Polyurethane Foam", .opts = closedcell,
     .family = &lsdynextfamily},
    {.type = 54, .title = "Composite Damage Model (Chang criterion)", .start = mangle0, .opts = damagerows,
     .hook = damageaopt, .family = &lsdynextfamily},
    {.type = 55, .title = "Composite Damage Model (Tsay-Wu criterion)", .start = mangle0, .opts = damagerows,
     .hook = damageaopt, .family = &lsdynextfamily},
    {.type = 57, .title = "Low Density Urethane Foam", .opts = urethane, .family = &lsdynextfamily},
    {.type = 59, .title = "Composite Failure Model - Plasticity Based", .start = compositestart,
     .opts = composite, .hook = compositesolid, .family = &lsdynextfamily},
};

}  // namespace

// Refers to the static table above, so the span remains valid after the call.
std::span<const Lsdymodel> lsdymodels41() { return models; }

}  // namespace hx
