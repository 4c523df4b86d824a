// The LS-DYNA models 78 to 88 as descriptors of the reader engine
// (lsdyreader.h): soil/concrete (78) with its checked load curves, the
// hysteretic soil (79), Ramberg-Osgood plasticity (80), plasticity with
// damage (81) and its two curve lists, Fu-Chang's foam (83), the
// orthotropic viscoelastic model (86), the cellular rubber (87) and the
// mechanical threshold stress model (88). 82, 84 and 85 have no model. All
// of them prompt " parameter or ; :" into matcmdword.
#include <array>

#include "analysis/materials/lsdyreader.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// Holds the keyword tables for models 78 to 88, nearly all of them plain rows that send one value
// to one material word. Two models need more: model 78 passes "lcvm" through the hook vonmises,
// which reads and checks a curve number before storing it negated, and model 81 has a family that
// lets its two lists share one length word. The orthotropic table is put together from its own
// rows and row groups shared through the reader header. The models table at the end binds these
// parts to type numbers, and lsdymodels78 hands it out.
constexpr double anyint = 1.0e300;
// Used by the "aopt" row of orthovisco, whose range is 0 to 4.
constexpr const char* invalid = " error - invalid option";

// Model 78: the load curves must be positive; the rejected number stays in
// its word. "lcvm" and "lcyp" share word 24, "lcvm" as minus the number.
constexpr hxint yieldcurve = 24;
// Kept outside soilconcrete, where "lcvm" is a hook row, so that vonmises can run the ordinary
// curve reading on it and then change the sign.
constexpr Lsdyopt vmcurve = R::curve("lcvm", " Load Curve number:", yieldcurve);

// Lets lsdytake do the prompting and the check, then turns the stored number negative, so "lcvm"
// obeys the same rule as the other curves of the model.
Lsdystep vonmises(const Lsdymodel& m, const char* word, Lsdyctx& c) {
  // Must come before the sign change: the check wants a positive number. On failure the hook
  // leaves at once, so a rejected number is not negated.
  if (!lsdytake(m, vmcurve, word, c)) return Lsdystep::ended;
  // Curve 9 is first stored as 9 and then becomes -9. A repeated "lcvm" reads a new number first,
  // so the sign does not flip back.
  lsdyset(c, yieldcurve, 0.0 - lsdyget(c, yieldcurve));
  return Lsdystep::next;
}

// Word 24 is positive after "lcyp" and negative after "lcvm", so its sign shows which kind of
// curve was given; the later keyword replaces the earlier one.
constexpr Lsdyopt soilconcrete[] = {
    {"g", " Shear Modulus:", 21},
    {"k", " Bulk Modulus:", 22},
    R::curve("lcpv", " Load Curve number:", 23),
    R::hook("lcvm"),
    R::curve("lcyp", " Load Curve number:", yieldcurve),
    R::curve("lcfp", " Load Curve number:", 25),
    R::curve("lcrp", " Load Curve number:", 26),
    {"pc", " Pressure Cutoff:", 27},
    {"out", " Plastic Strain Output:", 28},
    {"b", " Residual Strength Factor:", 29},
    {"fail", " Failure of Element:", 30},
};

// Strains and stresses pair up eight words apart: "gam3" is word 31 and "tau3" word 39. The
// keywords "a0" to "a2" ask for the constants that the prompts call C0 to C2.
constexpr Lsdyopt hysteretic[] = {
    {"k0", " Bulk Modulus:", 21},
    {"p0", " Pressure Cutoff:", 22},
    {"b", " Moduli Exponent:", 23},
    {"a0", " Yield Function Constant C0:", 24},
    {"a1", " Yield Function Constant C1:", 25},
    {"a2", " Yield Function Constant C2:", 26},
    {"df", " Damping Factor:", 27},
    {"rp", " Reference Pressure:", 28},
    {"gam1", " Shear Strain Gamma1:", 29},
    {"gam2", " Shear Strain Gamma2:", 30},
    {"gam3", " Shear Strain Gamma3:", 31},
    {"gam4", " Shear Strain Gamma4:", 32},
    {"gam5", " Shear Strain Gamma5:", 33},
    {"tau1", " Shear Stress Tau1:", 37},
    {"tau2", " Shear Stress Tau2:", 38},
    {"tau3", " Shear Stress Tau3:", 39},
    {"tau4", " Shear Stress Tau4:", 40},
    {"tau5", " Shear Stress Tau5:", 41},
    {"lcid", " Load Curve:", 45},
    {"sfld", " Scale Factor:", 46},
};

// The five values sit eight words apart, from 21 to 53, and not side by side.
constexpr Lsdyopt rambergosgood[] = {
    {"gy", " Reference Shear Strain:", 21},
    {"ty", " Reference Shear Stress:", 29},
    {"a", " Stress Coefficient:", 37},
    {"r", " Stress Exponent:", 45},
    {"k", " Elastic Bulk Modulus:", 53},
};

// Model 81: the longest list stays in word 181 across definitions (the
// word keeps the larger of its value and a list's length); a list error
// that the list reader reported keeps the values read and reads on.
constexpr hxint damagecount = 181;
// Both lists of the model report to this one word: five "eps" values followed by three "es" values
// leave 5 in it.
constexpr Matfamily damagefamily{.listword = damagecount, .listgrows = true};

// "eps" fills words 53 to 60 and "es" starts right behind at 61, so the length 8 of the first
// cannot grow. "lcdm" and "numint" are integer rows whose bounds of 1.0e300 either way leave the
// range practically open.
constexpr Lsdyopt damage[] = {
    {"e", " Young's Modulus:", 21},
    {"cc", " Strain Rate Parameter C:", 22},
    {"p", " Strain Rate Parameter p:", 23},
    {"pr", " Poisson's Ratio:", 29},
    {"sigy", " Yield Stress:", 37},
    {"lcss", " Load Curve:", 38},
    {"etan", " Tangent Modulus:", 45},
    {"eppf", " Plastic Strain:", 46},
    {"tdel", " Time Step:", 47},
    {"lcsr", " Load Curve:", 48},
    {"eppfr", " Plastic Strain at Rupture:", 49},
    R::flag("vp", 50, 1.0),
    R::integer("lcdm", " load curve:", 51, -anyint, anyint, ""),
    R::integer("numint", " Number of points:", 52, -anyint, anyint, ""),
    R::list("eps", " Plastic Strain", 53, 8),
    R::list("es", " Yield Stress", 61, 8),
};
// "vp" can set word 50 but not clear it, so the 0 has to come from here. Word 181 is deliberately
// absent from this list, as a start value would undo the length kept across definitions.
constexpr Lsdystart damage0[] = {{50, 0.0}};

// "c2" prompts without its digit.
constexpr Lsdyopt fuchang[] = {
    {"e", " Young's Modulus:", 21},
    {"ed", " Stiffness Coefficient:", 22},
    {"tc", " Tension Cut-off Stress:", 23},
    {"fail", " Failure Option:", 24},
    {"damp", " Viscous Coefficient:", 25},
    R::curve("tbid", " Table (Load Curve) number:", 26),
    {"bvflag", " Bulk Viscosity Activation:", 29},
    {"sflag", " Strain Rate Flag:", 30},
    {"rflag", " Strain Rate Evaluation Flag:", 31},
    {"tflag", " Tensile Stress Evaluation Flag:", 32},
    R::integer("pvid", " load curve:", 33, -anyint, anyint, ""),
    {"sraf", " Strain Rate Average Flag:", 34},
    {"d0", " Material Constant D0:", 37},
    {"n0", " Material Constant n0:", 38},
    {"n1", " Material Constant n1:", 39},
    {"n2", " Material Constant n2:", 40},
    {"n3", " Material Constant n3:", 41},
    {"c0", " Material Constant c0:", 42},
    {"c1", " Material Constant c1:", 43},
    {"c2", " Material Constant c:", 44},
    {"c3", " Material Constant c3:", 45},
    {"c4", " Material Constant c4:", 46},
    {"c5", " Material Constant c5:", 47},
    {"aij", " Material Constant aij:", 48},
    {"sij", " Material Constant sij:", 49},
    {"ratemin", " Minimum Strain Rate:", 50},
    {"ratemax", " Maximum Strain Rate:", 51},
};

// Model 86: the point and vectors of the axes group without its single
// angle or angle list; "beta" is one real in the word of "dx".
constexpr auto orthovisco = lsdyjoin(std::to_array<Lsdyopt>({
    {"ea", " ea:", 21},
    {"eb", " eb:", 22},
    {"ec", " ec:", 23},
    {"vf", " Volume Friction of Viscoelastic:", 24},
    {"k", " Elastic Bulk Modulus:", 25},
    {"g0", " Short-Time Shear Modulus:", 26},
    {"ginf", " Long-Time Shear Modulus:", 27},
    {"b", " Decay Constant:", 28},
}), lsdyratiorows, std::to_array<Lsdyopt>({
    R::integer("aopt", " material axes option:", 45, 0, 4, invalid),
}), lsdyaxesrows, std::to_array<Lsdyopt>({{"beta", " material angle:", 61}}));

// The hyperelastic coefficients use words 37 to 41, the same places as in the Ogden rubber 77.
constexpr Lsdyopt cellular[] = {
    {"pr", " Poisson's Ratio:", 21},
    {"n", " Order of Fit:", 22},
    {"sgl", " Specimen Guage Length:", 29},
    {"sw", " Specimen Width:", 30},
    {"st", " Specimen Thickness:", 31},
    {"lcid", " Load Curve:", 32},
    {"c10", " Hyperelastic Coefficient C10:", 37},
    {"c01", " Hyperelastic Coefficient C01:", 38},
    {"c11", " Hyperelastic Coefficient C11:", 39},
    {"c20", " Hyperelastic Coefficient C20:", 40},
    {"c02", " Hyperelastic Coefficient C02:", 41},
    {"p0", " Initial Air Pressure:", 53},
    {"phi", " Ratio:", 54},
    {"ivs", " Initial Volumetric Strain:", 55},
    {"g", " Shear Relaxation Modulus:", 61},
    {"b", " Decay Constant:", 62},
};

// The 32 rows fill words 21 to 52 without a gap. Words 36 to 47 are three groups of four in the
// same order, strain rate, activation energy and two constants, so "g0", "g0i" and "g0s" are words
// 37, 41 and 45. Many prompts are identical, and the keyword is what tells them apart.
constexpr Lsdyopt threshold[] = {
    {"siga", " Long Range Interactions:", 21},
    {"sigi", " Interstitial Atoms Interactions:", 22},
    {"sigs", " Solute Atoms Interactions:", 23},
    {"sig0", " Initial Value of Sigma:", 24},
    {"hf0", " Material Constant:", 25},
    {"hf1", " Material Constant:", 26},
    {"hf2", " Material Constant:", 27},
    {"sigs0", " Stress:", 28},
    {"edots0", " Strain Rate:", 29},
    {"burg", " Vector Magnitude:", 30},
    {"capa", " Material Constant:", 31},
    {"boltz", " Boltzmann's Constant:", 32},
    {"sm0", " Shear Modulus:", 33},
    {"sm1", " Shear Modulus Constant:", 34},
    {"sm2", " Shear Modulus Constant:", 35},
    {"edot0", " Reference Strain-Rate:", 36},
    {"g0", " Activation Energy:", 37},
    {"pinv", " Material Constant:", 38},
    {"qinv", " Material Constant:", 39},
    {"edoti", " Strain Rate:", 40},
    {"g0i", " Activation Energy:", 41},
    {"pinvi", " Material Constant:", 42},
    {"qinvi", " Material Constant:", 43},
    {"edots", " Strain-Rate:", 44},
    {"g0s", " Activation Energy:", 45},
    {"pinvs", " Material Constant:", 46},
    {"qinvs", " Material Constant:", 47},
    {"rhocpr", " Density*Specific Heat:", 48},
    {"temprf", " Temperature:", 49},
    {"bulk", " Bulk Modulus:", 50},
    {"alpha", " Material Constant:", 51},
    {"eps0", " Factor:", 52},
};

// Model 78 needs its .hook for the "lcvm" row, and model 81 its .start and .family for the flag
// and the shared list length; the others get by with the descriptor's defaults.
constexpr Lsdymodel models[] = {
    {.type = 78, .title = "Solid/Concrete", .opts = soilconcrete, .hook = vonmises},
    {.type = 79, .title = "Hysteretic Soil", .opts = hysteretic},
    {.type = 80, .title = "Ramberg-Osgood Plasticity", .opts = rambergosgood},
    {.type = 81, .title = "Pastic with Damage", .start = damage0, .opts = damage, .family = &damagefamily},
    {.type = 83, .title = "Fu-Chang's Foam with Rate Effects", .opts = fuchang},
    {.type = 86, .title = "Orthotropic-Viscoelastic", .opts = orthovisco},
    {.type = 87, .title = "Cellular Rubber", .opts = cellular},
    {.type = 88, .title = "Mechanical Threshold Stress", .opts = threshold},
};

}  // namespace

// The table has static storage, so the returned view does not expire and nothing is copied.
std::span<const Lsdymodel> lsdymodels78() { return models; }

}  // namespace hx
