// The DYNA3D material types 28 and 30 to 36: resultant plasticity, the
// shell plasticity of types 30 and 34, Frazer-Nash rubber, Ramberg-Osgood,
// general anisotropic plasticity, forming limits and brittle damage.
#include "analysis/dyna3d/dynamat.h"
#include "core/matrec.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// One value at the head of each of four groups of eight: words 21, 29, 37 and 45. Type 30 uses the
// same keywords and words and differs in the prompt of "etan".
constexpr Lsdyopt resultant[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"sigy", " yield stress:", 37},
    {"etan", " hardening modulus:", 45},
};

// Type 34 has these four rows in the same words and adds "r" in word 53; both go through
// shellreader.
constexpr Lsdyopt shellplastic[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"sigy", " yield stress:", 37},
    {"etan", " Tangent modulus:", 45},
};

// The digits in a keyword don't give its word. The ten coefficients are split five and five, g001
// to g101 in words 21 to 25 and g110 to g400 in 29 to 33, so g110 is word 29 and not 26. The
// maximum strain comes before the minimum, in words 45 and 46.
constexpr Lsdyopt frazernash[] = {
    {"g001", " g001:", 21}, {"g010", " g010:", 22}, {"g020", " g020:", 23},
    {"g100", " g100:", 24}, {"g101", " g101:", 25}, {"g110", " g110:", 29},
    {"g200", " g200:", 30}, {"g210", " g210:", 31}, {"g300", " g300:", 32},
    {"g400", " g400:", 33}, {"ilimit", " Strain limit option:", 37}, {"stmx", " maximum strain:", 45},
    {"stmn", " minimum strain:", 46},
};

// Five group heads again, 21 to 53 in steps of eight. The elastic part is given by the bulk
// modulus in word 53; there are no rows for Youngs modulus or Poissons ratio.
constexpr Lsdyopt rambergosgood[] = {
    {"gammay", " Reference shear strain:", 21},
    {"tauy", " Reference shear stress:", 29},
    {"alpha", " Stress coefficient:", 37},
    {"r", " Stress expnent:", 45},
    {"k", " Bulk modulus:", 53},
};

// Its axes in words 39 to 44, not in those of the other types; a list that
// fails ends the reader, keeping what it read.
constexpr double anyint = 9.0e18;
// Each axis word has two keywords: "xp" and "ax" both write 39, "dx" and "vx" both write 42, and
// the one given last stands. The axis option is word 32 here, not 45, and "beta" is one plain
// angle in word 38, not a list. The lists hold eight values each, epsap in 53 to 60 and sigmaya
// from 61 on, so neither can grow in place without meeting the other or passing word 68. The
// bounds of "npss" lie just inside the signed 64-bit range (about 9.22e18) and so turn no usual
// count away.
constexpr Lsdyopt anisotropic[] = {
    {"ea", " Elastic modulus, Ea:", 21},
    {"eb", " Elastic modulus, Eb:", 22},
    {"ec", " Elastic modulus, Ec:", 23},
    {"r", " Anisotropic coefficient, R:", 24},
    {"acp", " Anisotropic coefficient, P:", 25},
    {"qbc", " Anisotropic coefficient, Qbc:", 26},
    {"qab", " Anisotropic coefficient, Qab:", 27},
    {"qac", " Anisotropic coefficient, Qac:", 28},
    {"prba", " Poissons ratio, vba:", 29},
    {"prca", " Poissons ratio, vca:", 30},
    {"prcb", " Poissons ratio, vcb:", 31},
    {"aopt", " Material axes option:", 32},
    {"sigya", " Yeld stress:", 37},
    {"beta", " Material angle:", 38},
    {"xp", " xp:", 39},
    {"ax", " ax:", 39},
    {"yp", " yp:", 40},
    {"ay", " ay:", 40},
    {"zp", " zp:", 41},
    {"az", " az:", 41},
    {"dx", " dx:", 42},
    {"vx", " vx:", 42},
    {"dy", " dy:", 43},
    {"vy", " vy:", 43},
    {"dz", " dz:", 44},
    {"vz", " vz:", 44},
    {"eap", " Hardening modulus:", 45},
    {"gbc", " Shear modulus, Gbc:", 46},
    {"gab", " Shear modulus, Gab:", 47},
    {"gac", " Shear modulus, Gac:", 48},
    R::integer("npss", " Number of plasticity substeps:", 51, -anyint, anyint, ""),
    R::list("epsap", "plastic strain", 53, 8),
    R::list("sigmaya", "yield stress", 61, 8),
};

// The anisotropic parameter takes the next group head, word 53, after the four rows it has in
// common with type 30.
constexpr Lsdyopt normalaniso[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"sigy", " yield stress:", 37},
    {"etan", " Tangent modulus:", 45},
    {"r", " Anisotropic parameter:", 53},
};

// The five curves are load-curve numbers, stored as given.
constexpr Lsdyopt forminglimit[] = {
    {"e", " Youngs modulus:", 21},
    {"ifld", " Failure option:", 22},
    {"pr", " Poissons ratio:", 29},
    {"lclh", " Left side load curve:", 30},
    {"lcrh", " Right side load curve:", 31},
    {"lcpx", " Pressure dependence load curve:", 32},
    {"lcedf", " Rate dependence load curve:", 33},
    {"lcedm", " Yield stress load curve:", 34},
    {"sigy", " yield stress:", 37},
    {"scldev", " Failure scale factor:", 38},
    {"etan", " Tangent modulus:", 45},
    {"beta", " Hardening parameter:", 46},
    R::list("ep", "plastic strain", 53, 8),
    R::list("sigmay", "yield stress", 61, 8),
};

// "beta" is the shear retention here, but a material angle in type 33 and a hardening parameter in
// type 35: a keyword has its meaning within its own table.
constexpr Lsdyopt brittle[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"ft0", " Tensile limit:", 37},
    {"fs0", " Shear limit:", 38},
    {"gc", " Fracture toughness:", 45},
    {"beta", " Shear retention:", 53},
    {"nu", " Viscosity:", 61},
};

// Types 30 and 34 are shell materials: the element kind is set before the
// title, a later element keyword may change it.
void shellreader(const Lsdymodel& m, Lsdyctx& c) {
  // Set after the loop instead, this would overwrite the element kind that the user chose with a
  // keyword.
  setmatint(c.mat, Matint::elclass, matclass::shell);
  // A type with its own reader has to open the model and run the option loop itself, in this
  // order. The loop gets the table of the model passed in, which lets one function serve types 30
  // and 34.
  lsdybegin(m, c);
  (void)lsdyloop(m, m.opts, c);
}

// Types 33 and 35, the two with value lists, are set strict, so a failing list ends their reader.
// Types 30 and 34 must keep .reader, since it is what marks them as shell materials; with the
// table alone they would read the same numbers but miss the element kind.
const Lsdymodel types[] = {
    {.type = 28, .title = "material type # 28 (Resultant Plasticity)", .opts = resultant, .family = &dynafamily},
    {.type = 30,
     .title = "material type # 30 (Closed-Form Update Elastic-Plastic for Shells)",
     .opts = shellplastic,
     .reader = shellreader,
     .family = &dynafamily},
    {.type = 31,
     .title = "material type # 31 (Frazer-Nash Hyperelastic Rubber Model)",
     .opts = frazernash,
     .family = &dynafamily},
    {.type = 32,
     .title = "material type # 32 (Ramberg-Osgood Elastic-Plastic)",
     .opts = rambergosgood,
     .family = &dynafamily},
    {.type = 33,
     .title = "material type # 33 (General Anisotropic Elastic-Plastic)",
     .opts = anisotropic,
     .lists = Lsdylists::strict,
     .family = &dynafamily},
    {.type = 34,
     .title = "material type # 34 (Normal Anisotropic Elastic-Plastic for Shells)",
     .opts = normalaniso,
     .reader = shellreader,
     .family = &dynafamily},
    {.type = 35,
     .title = "material type # 35 (Elastic-Plastic with Forming Limit Diagram)",
     .opts = forminglimit,
     .lists = Lsdylists::strict,
     .family = &dynafamily},
    {.type = 36, .title = "material type # 36 (Brittle Damage Model", .opts = brittle, .family = &dynafamily},
};

}  // namespace

// A view of the static array above; the caller must not free it, and its length follows the array.
std::span<const Lsdymodel> dynatypes4() { return types; }

}  // namespace hx
