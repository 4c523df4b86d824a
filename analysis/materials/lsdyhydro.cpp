// The LS-DYNA models used with an equation of state: types 8 (high
// explosive burn), 9 (fluid), 10 (hydrodynamic elastic-plastic) and 11
// (Steinberg-Guinan, with the LUND parameters), as descriptors of the
// reader engine (lsdyreader.h).
#include "analysis/materials/lsdyreader.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// The burn option is stored as typed: its range is not tested.
constexpr Lsdyopt explosive[] = {
    {"d", " Detonation velocity:", 21},
    {"pcj", " Chapman-Jouget pressure:", 22},
    {"beta", " Burn option (0,1, or 2):", 23},
    {"k", " Bulk modulus:", 24},
    {"g", " Shear modulus:", 25},
    {"sigy", " Yield stress:", 26},
};

// No row here writes words 25 to 28: the elastic constants go to 29 and 30, past that gap. A new
// keyword must not reuse 21 to 24, 29 or 30.
constexpr Lsdyopt fluid[] = {
    {"pc", " Pressure cutoff:", 21},
    {"mu", " Viscosity coefficient:", 22},
    {"rvt", " Relative volume for erosion in tension:", 23},
    {"rvc", " Relative volume for erosion in copmpression:", 24},
    {"e", " Young's modulus:", 29},
    {"pr", " Poisson's ratio:", 30},
};

// The words that "ispall" takes and the number each one stands for, so "smax" gives 2.0. Types 10
// and 11 share this table but keep the number in different record words, 28 and 45; a spall word
// added here therefore reaches both models.
constexpr Lsdychoice spall[] = {{"pl", 1.0}, {"smax", 2.0}, {"hydro", 3.0}};
constexpr const char* badspall = " is an illegal spall model";

// Type 10 keeps its list length in word 169, so it starts at 0. A redefinition keeps the old
// record words, and without this row the length from the earlier definition would still stand. The
// same use of word 169 is why lsdymatcom refuses "cabrx" and "cabry" for this type.
constexpr Lsdystart len0[] = {{169, 0.0}};
// Each list has room for 16 values: "eps" fills words 37 to 52 and "es" words 53 to 68. They
// adjoin, since 37 + 16 = 53, so a larger limit on the first would run into the second.
constexpr Lsdyopt hydro[] = {
    R::choice("ispall", " Spall model:", 28, spall, badspall),
    {"a1", " Linear hardening coefficient", 26},
    {"a2", " Quadratic hardening coefficient", 27},
    {"g", " Shear modulus:", 21},
    {"sigy", " Yield stress:", 22},
    {"etan", " Plastic hardening modulus:", 23},
    {"pc/pcut", " Pressure cutoff:", 24},
    {"fse", " Failure strain:", 25},
    R::list("eps", "effective plastic strain", 37, 16),
    R::list("es", "yield stress", 53, 16),
};

// Word 50 is the LUND flag: each LUND keyword sets it, nothing here clears
// it. The cold-compression coefficients leave 58 to 60 to LUND words.
constexpr Lsdystart steinberg0[] = {{56, 0.0}};
// Words 53 to 68 form one block without gaps: ec0 to ec4 in 53 to 57, three LUND values in 58 to
// 60, ec5 to ec9 in 61 to 65 and the last three LUND values in 66 to 68. The word of a coefficient
// is thus 53 + n only up to ec4; ec5 is in 61, not 58.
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
    {"pcut", " Pressure cutoff:", 41},
    R::choice("ispall", " Spall model:", 45, spall, badspall),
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
    R::lund("luk", " Activation energy for LUND model:", 58, 50),
    R::lund("lc1", " Exponent prefactor in LUND model:", 59, 50),
    R::lund("lc2", " Coefficient of drag in LUND model:", 60, 50),
    R::lund("lyp", " Peierls stress in LUND model:", 66, 50),
    R::lund("lya", " Athermal yield stress in LUND model:", 67, 50),
    R::lund("lymax", " Work hardening maximum in LUND model:", 68, 50),
};

// The descriptors refer to the tables above instead of holding copies, so those tables must live
// as long as this one, which namespace scope gives them.
constexpr Lsdymodel models[] = {
    {.type = 8, .title = "material type # 8  (High Explosive Burn)", .opts = explosive},
    {.type = 9, .title = "material type # 9  (Fluid)", .opts = fluid},
    {.type = 10,
     .title = "material type #10 (Isotropic-Elastic-Plastic-Hydrodynamic)",
     .start = len0,
     .opts = hydro,
     .lists = Lsdylists::warned2},
    {.type = 11,
     .title = "material type #11  (Steinberg-Guinan High Rate Elastic-Plastic)",
     .start = steinberg0,
     .opts = steinberg},
};

}  // namespace

// Each entry carries its own type number, which is not its position: type 8 is at index 0.
std::span<const Lsdymodel> lsdyhydro() { return models; }

}  // namespace hx
