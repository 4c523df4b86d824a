// The DYNA3D material types 10 to 19: hydrodynamic elastic-plastic,
// Steinberg-Guinan, isotropic elastic-plastic, with failure, soil and foam
// with failure, Johnson/Cook, concrete, oriented crack, power law and
// strain-rate dependent plasticity.
#include "analysis/dyna3d/dynamat.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// The spall model and the plastic strain iteration flag: an option word
// and its code; any other word stores 0.0 and is reported.
constexpr Lsdychoice spall[] = {{"pl", 1.0}, {"smax", 2.0}, {"hydro", 3.0}};
// An unknown word also stores 0.0, the code of "fast", so after a typing error the stored number
// is that of "fast" and only the report tells the two cases apart.
constexpr Lsdychoice iteration[] = {{"fast", 0.0}, {"accurate", 1.0}};
// Types 10, 11 and 15 take the same three spall words but keep the code in different places (words
// 27, 45 and 32) and word their error differently, so those two are the parameters. With "smax",
// type 10 gets 2.0 in word 27 and type 11 gets 2.0 in word 45. It has to stay constexpr because
// the tables that call it are constant expressions.
constexpr Lsdyopt spallrow(hxint w, const char* msg) { return R::choice("ispall", " Spall model:", w, spall, msg); }

// A plain row is keyword, prompt and the word of the material that takes the number. The two lists
// lie back to back: eps fills up to 16 words from 37 (37 to 52) and es up to 16 from 53 (53 to
// 68). A larger count for eps would therefore run into the first yield stresses.
constexpr Lsdyopt hydrodynamic[] = {
    {"g", " Shear modulus:", 21},
    {"sigy", " Yield stress:", 22},
    {"etan", " Plastic hardening modulus:", 23},
    {"pc", " Pressure cutoff:", 24},
    {"a1", " Linear pressure hardening coefficient:", 25},
    {"a2", " Quadratic pressure hardening coefficient:", 26},
    spallrow(27, " is an illegal spall model"),
    R::list("eps", "effective plastic strain", 37, 16),
    R::list("es", "yield stress", 53, 16),
};

// The words come in groups of eight that start at 21, 29, 37, 45, 53 and 61, and this type fills
// the first five of each. The cold compression coefficients cross such a gap: ec0 to ec4 are words
// 53 to 57, but ec5 is word 61, not 58, so a coefficient's word can't be computed as 53 plus its
// number. A key with a slash carries two spellings of one option.
constexpr Lsdyopt steinberg[] = {
    {"g0", " Shear modulus constant:", 21},
    {"sig0/sigo", " Yield stress constant:", 22},
    {"beta", " Strain hardening law constant:", 23},
    {"n", " Strain hardening exponent:", 24},
    {"gama/gamma", " Initial plastic strain:", 25},
    {"sigm/sigma", " Yield stress work hardening limit:", 29},
    {"b", " Shear modulus pressure constant:", 30},
    {"bp", " Yield stress pressure constant:", 31},
    {"h", " Energy coefficient:", 32},
    {"f", " Energy exponent coefficient:", 33},
    {"a", " Atomic weight:", 37},
    {"t0/to", " Melting temperature constant:", 38},
    {"gam0/gamo", " Thermodynamic gamma:", 39},
    {"sa", " Thermodynamic constant:", 40},
    {"pc", " Pressure cutoff:", 41},
    spallrow(45, " is an illegal spall model"),
    {"r", " R:", 46},
    {"ivar", " polynomial option:", 47},
    {"min", " Optimal minimum limit for energy fit:", 48},
    {"max", " Optimal maximum limit for energy fit:", 49},
    {"ec0", " Cold Compression Polynomial Coefficient Ec0:", 53},
    {"ec1", " Cold Compression Polynomial Coefficient Ec1:", 54},
    {"ec2", " Cold Compression Polynomial Coefficient Ec2:", 55},
    {"ec3", " Cold Compression Polynomial Coefficient Ec3:", 56},
    {"ec4", " Cold Compression Polynomial Coefficient Ec4:", 57},
    {"ec5", " Cold Compression Polynomial Coefficient Ec5:", 61},
    {"ec6", " Cold Compression Polynomial Coefficient Ec6:", 62},
    {"ec7", " Cold Compression Polynomial Coefficient Ec7:", 63},
    {"ec8", " Cold Compression Polynomial Coefficient Ec8:", 64},
    {"ec9", " Cold Compression Polynomial Coefficient Ec9:", 65},
};

// The bulk modulus opens the second group of eight at word 29, so the rows here leave words 24 to
// 28 alone.
constexpr Lsdyopt isotropic[] = {
    {"g", " Shear modulus:", 21},
    {"sigy", " Yield stress:", 22},
    {"eh", " Tangent modulus:", 23},
    {"k", " Bulk modulus:", 29},
};

// The rows of type 12 in the same words, with the two failure limits added in words 24 and 25. The
// two tables are separate, so a change to a common row has to be made in both.
constexpr Lsdyopt withfailure[] = {
    {"g", " Shear modulus:", 21},
    {"sigy", " Yield stress:", 22},
    {"eh", " Tangent modulus:", 23},
    {"fs", " Effective plastic strain at failure:", 24},
    {"fp", " Failure pressure:", 25},
    {"k", " Bulk modulus:", 29},
};

// The vs and ps rows start one word apart, at 29 and 30, so a point of the curve is a strain with
// its pressure beside it: the first point in words 29 and 30, the second in 31 and 32. This
// differs from type 10, where a whole list of strains comes before the list of stresses.
constexpr Lsdyopt foamfailure[] = {
    {"g", " Shear modulus:", 21},
    {"ku", " Bulk unloading modulus:", 22},
    {"a0", " First yield function constant a0:", 23},
    {"a1", " Second yield function constant a1:", 24},
    {"a2", " Third yield function constant a2:", 25},
    {"pf", " Failure pressure for hydrostatic tension:", 26},
    {"iflag", " Failure criterion flag:", 27},
    {"sigmaf", " Maximum principal stress for failure:", 28},
    R::pairs("vs", "volumetric strain", 29),
    R::pairs("ps", "pressure", 30),
};

// "pcut" and "sigmam" both write word 31, so they are two names for one slot and the one given
// last stands. The yield constants a, b, n, sc and m run through words 22 to 26 and the failure
// parameters D1 to D5 through 37 to 41. Youngs modulus, Poissons ratio and the critical time step
// come late, in words 61 to 63, although g is already in word 21.
constexpr Lsdyopt johnsoncook[] = {
    {"g", " Shear modulus:", 21},
    {"a", " Yield stress:", 22},
    {"b", " Strain hardening coefficient:", 23},
    {"n", " Strain hardening exponent:", 24},
    {"sc", " Strain rate dependent coefficient:", 25},
    {"m", " Temperature dependence exponent:", 26},
    {"tm", " Melt temperature (KELVIN):", 27},
    {"tr", " Room temperature (KELVIN):", 28},
    {"x0", " Reference strain rate:", 29},
    {"sh", " Specific heat:", 30},
    {"pcut", " Pressure cutoff:", 31},
    {"sigmam", " Failure stress:", 31},
    spallrow(32, " is an illegal spall model option"),
    R::choice("iter", " Plastic strain iteration flag:", 33, iteration, " is an illegal iteration option"),
    {"d1", " Failure parameter D1:", 37},
    {"d2", " Failure parameter D2:", 38},
    {"d3", " Failure parameter D3:", 39},
    {"d4", " Failure parameter D4:", 40},
    {"d5", " Failure parameter D5:", 41},
    {"e", " Youngs modulus:", 61},
    {"pr", " Poissons ratio:", 62},
    {"dtcrit", " Time step size for element deleteion:", 63},
};

// Word 21 holds Poisson's ratio or minus the shear modulus, whichever came
// last; the checked values stay stored when they fail.
constexpr Lsdyopt concrete[] = {
    {"pr", " Poissons ratio:", 21},
    R::negated("g", " Shear modulus:", 21),
    {"sigy", " Maximum principal stress at failure:", 22},
    {"a0", " Cohesion:", 23},
    {"a1", " First pressure hardening coefficient:", 24},
    {"a2", " Second pressure hardening coefficient:", 25},
    {"b1", " Damage scaling factor:", 26},
    {"a0f", " Failed material cohesion:", 27},
    {"a1f", " Failed material pressure hardening coefficient:", 28},
    R::percent("r", " Percent reinforcement:", 29, " error - pertage out of range"),
    {"emr", " Reinforcement elastic modulus:", 30},
    {"prr", " Reinforcement Poissons ratio:", 31},
    {"sigma0", " Initial yield stress:", 32},
    {"tm", " Tangent modulus:", 33},
    R::curve("lc", " Principle material load curve number:", 34),
    R::curve("lcr", " Reinforcement load curve number:", 35),
    R::list("eps", "effective plastic strain", 37, 16),
    R::list("es", "yield stress", 53, 16),
    R::list("ps", "pressure", 37, 16),
};

// Six values, one at the head of each group of eight: the row at index i has word 21 + 8i, so "pc"
// at index 5 has word 61. A new option put at the next free number, such as 22, would share the
// group of "e".
constexpr Lsdyopt orientedcrack[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"sigy", " Yield stress:", 37},
    {"eh", " Tangent modulus:", 45},
    {"fs", " Fracture strength:", 53},
    {"pc", " Pressure cutoff:", 61},
};

// Four numbers in a row from word 21, with Poissons ratio in word 22 and not in word 29 as for
// type 17.
constexpr Lsdyopt powerlaw[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 22},
    {"k", " Yield stress coefficient:", 23},
    {"n", " Strain hardening exponent:", 24},
};

// A load curve of 0 or less stays stored and ends the reader.
constexpr const char* lcpositive = " error - load curve number must be positive";
// The message and the true flag are what make these curve rows strict; the curves of type 16 are
// given without them. With "lce" and -3, word 25 holds -3, the error is reported and no later
// option of this material is read. A constant and its curve have separate words (etan in 24, lcet
// in 26), so giving both keeps both.
constexpr Lsdyopt ratedependent[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 22},
    R::curve("lcs0", " Yield stress load curve number:", 23, lcpositive, true),
    {"etan", " Tangent modulus:", 24},
    R::curve("lce", " Youngs modulus load curve number:", 25, lcpositive, true),
    R::curve("lcet", " Tangent modulus load curve number:", 26, lcpositive, true),
    R::curve("lcfs", " Effective stress at failure load curve number:", 27, lcpositive, true),
    {"tss", " Time step size for automatic element deletion:", 28},
};

// The type number is in .type and not in the position: type 10 is at index 0. The designated
// initialisers must follow the order in which Lsdymodel declares its fields, so a new field can't
// be added at an arbitrary place in an entry. None of these ten types names a hook or a reader of
// its own; their tables say what is read.
const Lsdymodel types[] = {
    {.type = 10,
     .title = "material type #10 (Isotropic-Elastic-Plastic-Hydrodynamic)",
     .opts = hydrodynamic,
     .family = &dynafamily},
    {.type = 11,
     .title = "material type #11  (Steinberg-Guinan High Rate Elastic-Plastic)",
     .opts = steinberg,
     .family = &dynafamily},
    {.type = 12, .title = "material type # 12 (Isotropic-Elastic-Plastic)", .opts = isotropic, .family = &dynafamily},
    {.type = 13,
     .title = "material type # 13 (Elasstic-Plastic with Failure Model)",
     .opts = withfailure,
     .family = &dynafamily},
    {.type = 14,
     .title = "material type # 14 (Soil and Crushable Foam with Failure Model)",
     .opts = foamfailure,
     .family = &dynafamily},
    {.type = 15,
     .title = "material type # 15 (Johnson/Cook Elastic-Plastic)",
     .opts = johnsoncook,
     .family = &dynafamily},
    {.type = 16, .title = "material type #16  (Concrete/Geological Model)", .opts = concrete, .family = &dynafamily},
    {.type = 17,
     .title = "material type # 17 (Isotropic Elastic-Plastic Oriented Crack Model)",
     .opts = orientedcrack,
     .family = &dynafamily},
    {.type = 18,
     .title = "material type # 18 (Power  Law Isotropic Elastic-Plastic)",
     .opts = powerlaw,
     .family = &dynafamily},
    {.type = 19,
     .title = "material type # 19 (Strain Rate Dependent Isotropic Plasticity)",
     .opts = ratedependent,
     .family = &dynafamily},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run and the caller
// frees nothing. Its length comes from the array, so a new entry in types needs no change here.
std::span<const Lsdymodel> dynatypes1() { return types; }

}  // namespace hx
