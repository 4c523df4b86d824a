// The DYNA3D material types 44, 45, 46, 50, 56, 62, 63, 64, 65 and 70:
// rigid foam, two concrete and geological models, anisotropic elasticity,
// the braided and uni-directional composites, visco-hyperelasticity,
// Steinberg-Guinan with failure and brittle damage with power-law
// plasticity. Some prompts hold typographic quotes, printed as UTF-8.
#include <array>
#include <string>

#include "analysis/dyna3d/dynamat.h"
#include "core/textfmt.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// Each row pairs a keyword with its prompt and the number of the word in the material record that
// takes the value, so "ec" fills word 21 and "n" word 65. The numbers are not consecutive: this
// table jumps from 22 to 29 and from 30 to 37, and a value has to stay in its own word whatever
// order the rows have. The curly apostrophe in some prompts takes three bytes in UTF-8, so such a
// prompt has more bytes than printed columns, which matters to code that measures or pads it by
// length.
constexpr Lsdyopt rigidfoam[] = {
    {"ec", " Young’s modulus, Ec:", 21},
    {"ed", " Young’s modulus, Ed:", 22},
    {"prc", " Poisson’s ratio, nu_c:", 29},
    {"prd", " Poisson’s ratio, nu_d:", 30},
    {"sigy", " Yield stress, Kc:", 37},
    {"ca", " Yield parameter, A:", 45},
    {"hys", " Hydrostatic yield stress, Pc:", 53},
    {"dr", " Rate of densification. C:", 61},
    {"rvlup", " Relative volume lock up, Jvd:", 62},
    {"nu", " Viscosity :", 64},
    {"n", " Power law coefficient, N:", 65},
};

// "vdf" and "vsf": up to 13 values, warned of unless there are 13; a list
// that fails stores nothing and ends the reader.
constexpr hxint curvepoints = 13;
// Serves both curve keywords of type 45, with the word choosing the prompt, the warning and the
// first target word. A word other than "vdf" is handled as "vsf", which holds as long as the table
// hooks just these two to it. The values go into a local array first and reach the material only
// after the status check, which is what keeps a failed list from leaving half a curve behind.
Lsdystep damagecurve(const Lsdymodel&, const char* word, Lsdyctx& c) {
  const bool damage = wordis(word, "vdf");
  std::array<double, curvepoints> vals{};
  hxint k = 0, status = 0;
  // The array size is passed as the limit and k comes back as the count read. The store loop
  // relies on k staying within 0 to 13, since a larger count would index past the array and run
  // into the word after the curve.
  readlist(damage ? "Values of damage function" : "Values of scale factor", vals.data(), curvepoints, k, status);
  if (status != 0) return Lsdystep::ended;
  // A wrong count is only warned of: the values that were read are still stored and the reader
  // goes on. After "vdf" with five values, words 37 to 41 are set and 42 to 49 keep what they held
  // before.
  if (k != curvepoints) {
    putmsgtext(damage ? " warning - damage function requires exactly 13 values"
                      : " warning - scale factor requires exactly 13 values");
    putmsgtext(" warning   in DYNA3D material number " + fmti(c.mat, 8));
  }
  // Value i goes to word 37 + i for the damage function and 53 + i for the scale factor. Thirteen
  // values therefore end at word 49 or 65, just below "b3" at 50 and "b2" at 66, so the base words
  // and the number of points cannot be changed apart from the table.
  for (hxint i = 0; i < k; ++i) lsdyset(c, (damage ? 37 : 53) + i, vals[static_cast<std::size_t>(i)]);
  return Lsdystep::next;
}

// The two hook rows carry only a keyword; their prompts and word numbers are in damagecurve.
// Between them the rows leave room for the curves: "vdf" owns words 37 to 49 and "vsf" 53 to 65,
// with "b3", "a0y" and "a1y" in 50 to 52 and the last three rows starting at 66. A new row must
// stay out of both ranges, or a later curve would overwrite its value.
constexpr Lsdyopt dtraconcrete[] = {
    {"pr", " Poissons ratio:", 21},
    {"ft", " Unconfined tensile strength:", 22},
    {"comxfs", " Cohesion for max. failure surface:", 23},
    {"a1", " Max. failure surface coefficient, A1:", 24},
    {"a2", " Max. failure surface coefficient, A2:", 25},
    {"b1", " Compressive damage scaling exponent:", 26},
    {"fd", " Fractional dilatency:", 27},
    {"a1f", " Residual failure surface coefficient:", 28},
    {"lstrch", " “Lambda stretch” factor:", 29},
    {"emr", " Output selector for epx1:", 30},
    {"edrop", " Exponent for post peak dilatency decay", 31},
    {"pvstrf", " Value for plastic vol. strain failure:", 32},
    {"lcid", " Load curve giving rate sensitivity:", 34},
    R::hook("vdf"),
    {"b3", " Damage scaling coefficient:", 50},
    {"a0y", " Cohesion for initial yield surface:", 51},
    {"a1y", " Initial yield surface coefficient:", 52},
    R::hook("vsf"),
    {"b2", " Tensile damage scaling exponent:", 66},
    {"a2f", " Residual failure surface coefficient:", 67},
    {"a2y", " Initial yield surface coefficient:", 68},
};

// "smat": the 21 anisotropic constants in a row, each stored as it is read.
Lsdystep constants(const Lsdymodel&, const char*, Lsdyctx& c) {
  // Counting from 1 puts the constants in words 21 to 41, clear of "aopt" at 45.
  for (hxint k = 1; k <= 21; ++k) {
    double v = 0.0;
    // A failed read ends the reader at once, and nothing is rolled back. If the sixth constant
    // fails, words 21 to 25 already hold new values while 26 to 41 are as before, unlike the
    // curves of type 45, which are stored whole or not at all.
    if (!readrealval(" next anisotropic constant:", v)) return Lsdystep::ended;
    lsdyset(c, 20 + k, v);
  }
  return Lsdystep::next;
}

// Joined at compile time from three parts, because the material axis rows come from a shared table
// and have to sit between "aopt" and "beta". Since "beta" writes word 61 as "dx" does, the one
// entered last is the one that remains.
constexpr auto anisoelastic = lsdyjoin(std::to_array<Lsdyopt>({
                                           R::hook("smat"),
                                           {"aopt", "  Material axes:", 45},
                                       }),
                                       dynaaxisrows,
                                       // The material angle shares the word of "dx".
                                       std::to_array<Lsdyopt>({{"beta", " material angle:", 61}}));

// One hook stands in both descriptors and tells them apart by the type number. Every type other
// than 45 gets the 21 constants, so a further descriptor given this hook needs a branch of its own
// here.
Lsdystep type45or46(const Lsdymodel& m, const char* word, Lsdyctx& c) {
  return m.type == 45 ? damagecurve(m, word, c) : constants(m, word, c);
}

// The layout differs from the other composites although keywords recur: "aopt" is word 27 here but
// 45 in types 46 and 56, and the material angle has word 67 to itself instead of sharing 61. Rows
// copied from another type therefore need their word numbers checked.
constexpr Lsdyopt braided[] = {
    {"ex", " Longitudinal modulus:", 21},
    {"ey", " Transverse modulus:", 22},
    {"prba", " Longitudinal-transverse Poissons ratio:", 23},
    {"gab", " Longitudinal-transverse shear modulus:", 24},
    {"gbc", " Transverse-transverse shear modulus:", 25},
    {"gca", " Longitudinal-transverse shear modulus:", 26},
    {"aopt", "  Material axes:", 27},
    {"popt", " Plot variable option, POPT:", 28},
    {"sigma0", " Reference yield stress:", 29},
    {"ep0", " Reference strain:", 30},
    {"n", " Kinematic hardening exponent, N:", 31},
    {"sften", " Transverse tensile strength:", 32},
    {"omten", " Transverse tensile damage energy:", 33},
    {"saten", " Transverse tensile saturation stress:", 34},
    {"d44", " 1-st transverse damage shear factor:", 35},
    {"d55", " 2-nd transverse damage shear factor:", 36},
    {"efail", " Transverse compressive failure strain:", 37},
    {"omcomp", " Transverse compressive damage energy:", 38},
    {"satcom", " Trnsvrse compressive saturat. stress:", 39},
    {"tsyf", " Transverse shear yield factor:", 40},
    {"tsff", " Transverse shear failure factor:", 41},
    {"tsize", " Minimum time step for element deletion:", 42},
    {"feften", " Fiber tensile failure strain:", 45},
    {"fomten", " Fiber tensile damage energy:", 46},
    {"ftsd", " Fiber tensile shear damage factor:", 47},
    {"fsaten", " Fiber tensile saturation stress:", 48},
    {"fefail", " Fiber compressive failure strain:", 49},
    {"fomcom", " Fiber compressive damage energy:", 50},
    {"fsarcm", " Fiber compressive saturation stress:", 51},
    {"fibdir", " Fiber direction characteristic length:", 53},
    {"trndir", " Transverse characteristic length:", 54},
    {"ifdrm", " Kinematic formulation:", 55},
    {"vx", " vx:", 61},
    {"vy", " vy:", 62},
    {"vz", " vz:", 63},
    {"beta", " material angle:", 67},
};

// "xp", "yp", "zp" and "ax", "ay", "az" are two names for the same words 53 to 55. Entering "xp"
// as 1 and then "ax" as 2 leaves 2 in word 53, so a material holds either the point or the vector,
// whereas "dx" to "dz" have words of their own.
constexpr Lsdyopt unidirectional[] = {
    {"em", " Matrix Youngs modulus:", 21},
    {"prm", " Matrix Poissons ratio:", 22},
    {"km", " Matrix yield stress coefficient:", 23},
    {"nm", " Matrix strain hardening exponent:", 24},
    {"ep0", " Reference strain:", 25},
    {"fex", " Fiber longitudinal Young’s modulus:", 29},
    {"fey", " Fiber transverse Young’s modulus:", 30},
    {"fvab", " Fiber long-trnsvrs Poissons ratio:", 31},
    {"fvbc", " Fiber trnsvrs-trnsvrs Poissons ratio:", 32},
    {"fgab", " Fiber long-trnsvrs shear modulus:", 33},
    {"fvf", " Fiber volume fraction:", 34},
    {"aopt", "  Material axes:", 45},
    {"popt", " Plot variable option, POPT:", 46},
    {"xp", " xp:", 53},
    {"yp", " yp:", 54},
    {"zp", " zp:", 55},
    {"ax", " ax:", 53},
    {"ay", " ay:", 54},
    {"az", " az:", 55},
    {"dx", " dx:", 61},
    {"dy", " dy:", 62},
    {"dz", " dz:", 63},
};

// The matrix constants in words 21 to 25 and the fiber constants in 29 to 34 have the same
// keywords and places as in type 56. The rate terms take 26 to 28 and the strengths 37 to 40,
// which that type has no rows for. This table has no material axis rows.
constexpr Lsdyopt ratecomposite[] = {
    {"em", " Matrix Youngs modulus:", 21},
    {"prm", " Matrix Poissons ratio:", 22},
    {"km", " Matrix yield stress coefficient:", 23},
    {"nm", " Matrix strain hardening exponent:", 24},
    {"ep0", " Reference strain:", 25},
    {"ehigh", " Elevated strain rate:", 26},
    {"sigr", " Relative yield strength:", 27},
    {"b3", " Cutoff strain rate:", 28},
    {"fex", " Fiber longitudinal Young’s modulus:", 29},
    {"fey", " Fiber transverse Young’s modulus:", 30},
    {"fvab", " Fiber long-trnsvrs Poissons ratio:", 31},
    {"fvbc", " Fiber trnsvrs-trnsvrs Poissons ratio:", 32},
    {"fgab", " Fiber long-trnsvrs shear modulus:", 33},
    {"fvf", " Fiber volume fraction:", 34},
    {"sigtf", " Transverse lamina tensile strength:", 37},
    {"sigcf", " Transverse lamina compress strength:", 38},
    {"tauf", " Inplane shear strength:", 39},
    {"am", " Matrix pressure dependence coeff:", 40},
};

// The Maxwell terms repeat the equilibrium terms eight words higher: "kinf" is word 21 and "k" 29,
// "g1inf" 22 and "g1" 30, "al3nf" 27 and "al3" 35. The exponent keywords are spelled "al1nf",
// without the "i" of "g1inf".
constexpr Lsdyopt viscohyper[] = {
    {"kinf", " Equilibrium bulk modulus:", 21},
    {"g1inf", " 1-st equilibrium shear modulus:", 22},
    {"al1nf", " 1-st equilibrium exponent:", 23},
    {"g2inf", " 2-nd equilibrium shear modulus:", 24},
    {"al2nf", " 2-nd equilibrium exponent:", 25},
    {"g3inf", " 3-rd equilibrium shear modulus:", 26},
    {"al3nf", " 3-rd equilibrium exponent:", 27},
    {"k", " Bulk modulus, K:", 29},
    {"g1", " 1-st Maxwell shear modulus:", 30},
    {"al1", " 1-st Maxwell exponent:", 31},
    {"g2", " 2-nd Maxwell shear modulus:", 32},
    {"al2", " 2-nd Maxwell exponent:", 33},
    {"g3", " 3-rd Maxwell shear modulus:", 34},
    {"al3", " 3-rd Maxwell exponent:", 35},
    {"rtime", " Relaxation time:", 37},
};

// "ec5" to "ec9" lie in words 179 to 183, the first of them the word that
// the angle-list types read as a position in the side lists.
constexpr Lsdyopt steinbergfailure[] = {
    {"g0", " Shear modulus, G:", 21},
    {"sig0", " Yield stress:", 22},
    {"beta", " Strain hardening law constant:", 23},
    {"n", " Strain hardening component:", 24},
    {"gama", " Initial plastic strain:", 25},
    {"efp", " Plastic strain at failure:", 29},
    {"wys", " Shear failure flag:", 30},
    {"wyt", " Tensile failure flag:", 31},
    {"wm", " Weibull distribution parameter:", 32},
    {"wseed", " Weibull seed:", 33},
    {"fric", " Friction on closed cracks:", 34},
    {"sigm/sigma", " Yield stress work hardening limit:", 37},
    {"b", " Shear modulus pressure constant:", 38},
    {"bp", " Yield stress pressure constant:", 39},
    {"h", " Energy coefficient:", 40},
    {"f", " Energy exponent coefficient:", 41},
    {"a", " Atomic weight:", 45},
    {"t0", " Melting temperature constant:", 46},
    {"gam0/gamo", " Thermodynamic gamma:", 47},
    {"sa", " Thermodynamic constant:", 48},
    {"ft", "  Tensile strength:", 49},
    R::flag("ispall", 53, 4.0),
    {"r", " R:", 54},
    {"ivar", " polynomial option:", 56},
    {"min", " Optimal minimum limit for energy fit:", 57},
    {"max", " Optimal maximum limit for energy fit:", 58},
    {"ec0", " Cold Compression Polynomial Coefficient Ec0:", 61},
    {"ec1", " Cold Compression Polynomial Coefficient Ec1:", 62},
    {"ec2", " Cold Compression Polynomial Coefficient Ec2:", 63},
    {"ec3", " Cold Compression Polynomial Coefficient Ec3:", 64},
    {"ec4", " Cold Compression Polynomial Coefficient Ec4:", 65},
    {"ec5", " Cold Compression Polynomial Coefficient Ec5:", 179},
    {"ec6", " Cold Compression Polynomial Coefficient Ec6:", 180},
    {"ec7", " Cold Compression Polynomial Coefficient Ec7:", 181},
    {"ec8", " Cold Compression Polynomial Coefficient Ec8:", 182},
    {"ec9", " Cold Compression Polynomial Coefficient Ec9:", 183},
};

// "ft" and "lcid" have the same words as in type 45, 22 and 34, but word 23 holds the compressive
// strength here and the cohesion there. What a stored word means thus depends on the material
// type.
constexpr Lsdyopt kcconcrete[] = {
    {"ft", " Unconfined tensile strength:", 22},
    {"fc", " Unconfined compressive strength:", 23},
    {"uleng", " Conversion factor for length:", 32},
    {"unsp", " Conversion factor for stress/pressure:", 33},
    {"lcid", " Load curve giving rate sensitivity:", 34},
};

// Keywords known from other types lead elsewhere here: "ft" is word 38, against 22 in types 45 and
// 65 and 49 in type 64, and "wseed" is 42 against 33 in type 64. A keyword can be resolved only
// through the table of its own type.
constexpr Lsdyopt powerdamage[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 22},
    {"k", " Bulk modulus, K:", 29},
    {"n", " Strain hardening exponent, N:", 30},
    {"e0", " Strain offset:", 31},
    {"sig0", " Stress offset:", 32},
    {"gc", " Fracture toughness:", 37},
    {"ft", " Tensile strength:", 38},
    {"fs", " Shear strength:", 39},
    {"m", " 1-st optional distribution parameter:", 40},
    {"gama", " 2-nd optional distribution parameter:", 41},
    {"wseed", " Weibull seed:", 42},
    {"delta", " Retention factor:", 43},
    {"slid", " Crackface friction idealization:", 44},
    {"sform", " Strain formulation:", 45},
    {"sdist", " Strength distribution model:", 46},
};

// Each descriptor ties a type number to its title and rows under the family's shared rules. Only
// types 45 and 46 name a hook, as only their tables have hook rows; a hook row added to another
// table needs a function here as well. Types 56 and 62 have the same title text apart from the
// number, so the number is what tells them apart.
const Lsdymodel types[] = {
    {.type = 44, .title = "material type #44(Rigid Foam)", .opts = rigidfoam, .family = &dynafamily},
    {.type = 45,
     .title = "material type #45 (DTRA Concrete/Geological Material)",
     .opts = dtraconcrete,
     .hook = type45or46,
     .family = &dynafamily},
    {.type = 46,
     .title = "material type #46 (Anisotropic Elastic)",
     .opts = anisoelastic,
     .hook = type45or46,
     .family = &dynafamily},
    {.type = 50,
     .title = "material type #50 (Braided Composite Model with Damage)",
     .opts = braided,
     .family = &dynafamily},
    {.type = 56,
     .title = "material type #56 (Uni-Directional Elasto-Plastic Composite)",
     .opts = unidirectional,
     .family = &dynafamily},
    {.type = 62,
     .title = "material type #62 (Uni-Directional Elasto-Plastic Composite)",
     .opts = ratecomposite,
     .family = &dynafamily},
    {.type = 63, .title = "material type #63 (Visco-Hyper Elastic)", .opts = viscohyper, .family = &dynafamily},
    {.type = 64,
     .title = "material type #64 (Steinberg-Guinan with 3-D Failure)",
     .opts = steinbergfailure,
     .family = &dynafamily},
    {.type = 65,
     .title = "material type #65 (K&C Concrete/Geological Material)",
     .opts = kcconcrete,
     .family = &dynafamily},
    {.type = 70,
     .title = "material type #70 (Brittle Damage Model with Power-law Plstcity)",
     .opts = powerdamage,
     .family = &dynafamily},
};

}  // namespace

// The span views the static table above, so it stays valid for the whole run and the caller owns
// nothing. Its length comes from the array, and an added descriptor is included without a count to
// adjust.
std::span<const Lsdymodel> dynatypes6() { return types; }

}  // namespace hx
