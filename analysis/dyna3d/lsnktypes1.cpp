// The LS-NIKE material types 6 to 11, 19, 20 and 37: viscoelastic, thermal
// orthotropic elastic, thermo-elastic creep, power law plasticity (and its
// temperature-dependent form), slightly compressible Mooney-Rivlin rubber,
// power law viscoplasticity, rigid and transversely anisotropic
// elastic-plastic.
#include "analysis/dyna3d/lsnkmat.h"
#include "core/matrec.h"
#include "input/message.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// The rows of one table stand eight apart (21, 29, 37, 45), the same spacing at which types 8 and
// 10 start their lists of 8.
constexpr Lsdyopt viscoelastic[] = {
    {"k", " Bulk modulus:", 21},
    {"go/g0", " Short-time shear modulus:", 29},
    {"gi", " Long-time shear modulus:", 37},
    {"beta", " Decay constant:", 45},
};

// Its axes have no synonyms ("ax", "dx" ... go to the common keywords).
constexpr Lsdyopt thermalortho[] = {
    {"ea", " Ea:", 21},     {"eb", " Eb:", 22},     {"ec", " Ec:", 23},
    {"prba", " prba:", 29}, {"prca", " prca:", 30}, {"prcb", " prcb:", 31},
    {"alpa", " Alpha-a:", 32}, {"alpb", " Alpha-b:", 33}, {"alpc", " Alpha-c:", 34},
    {"gab", " Gab:", 37},   {"gbc", " Gbc:", 38},   {"gca", " Gca:", 39},
    {"aopt", " material axis option:", 45},
    {"xp", " Xp:", 53},     {"yp", " Yp:", 54},     {"zp", " Zp:", 55},
    {"a1", " a1:", 53},     {"a2", " a2:", 54},     {"a3", " a3:", 55},
    {"d1", " d1:", 61},     {"d2", " d2:", 62},     {"d3", " d3:", 63},
};

// One value for each of at most 8 temperature points.
constexpr Lsdyopt creep[] = {
    R::list("temp", "temperature", 21, 8),
    R::list("g", "shear modulus", 29, 8),
    R::list("k", "bulk modulus", 37, 8),
    R::list("alph/alpha", "thermal expansion coefficient", 45, 8),
    R::list("a0/a", "a-coefficient", 53, 8),
    R::list("b0/b", "b-coefficient", 61, 8),
};

// Four single values at consecutive numbers, 21 to 24, unlike the spacing of eight in type 6.
// Keywords belong to their own table: "k" is the strength coefficient here and in type 10, but the
// bulk modulus in types 6 and 8, so these tables can't share rows by keyword.
constexpr Lsdyopt powerlaw[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 22},
    {"k", " strength coefficient:", 23},
    {"n", " hardening exponent:", 24},
};

// The constants of type 9 again, now as lists over temperature, with thermal expansion added. Six
// lists of 8 start at 21, 29, 37, 45, 53 and 61 and so fill 21 to 68 without a gap; a longer list
// would run into its neighbour.
constexpr Lsdyopt powerlawthermal[] = {
    R::list("temp", "temperature", 21, 8),
    R::list("e", "Youngs modulus", 29, 8),
    R::list("pr", "Poissons ratio", 37, 8),
    R::list("alph/alpha", "thermal expansion coefficient", 45, 8),
    R::list("k", "strength coefficient", 53, 8),
    R::list("n", "hardening exponent", 61, 8),
};

// Poisson's ratio stands between the two constants, at 29, so "b" is at 37 and not next to "a".
constexpr Lsdyopt mooneyrivlin[] = {
    {"a", " Constant a:", 21},
    {"pr", " Poissons ratio:", 29},
    {"b", " Constant b:", 37},
};

// The load curves are numbers stored as given.
constexpr Lsdyopt viscoplastic[] = {
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 22},
    {"sig0", " sigma0 vs. strain rate load curve:", 23},
    {"et", " Hardening Modulus:", 24},
    {"eld", " Young's modulus vs. strain rate load curve:", 25},
    {"etld", " Tangent modulus vs. strain rate load curve:", 26},
    {"ssld", " von Mises stress vs. strain rate load curve:", 27},
};

// The prescriptions are kept negated.
constexpr Lsdyopt rigid[] = {
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 29},
    R::negated("dx", " x-displacement prescription:", 37),
    R::negated("dy", " y-displacement prescription:", 38),
    R::negated("dz", " z-displacement prescription:", 39),
    R::negated("rx", " x-rotation prescription:", 40),
    R::negated("ry", " y-rotation prescription:", 41),
    R::negated("rz", " z-rotation prescription:", 42),
};

// "lcnes" is a plain row like the moduli, not a list: it takes one number, the load curve's, and
// not the curve's points.
constexpr Lsdyopt transaniso[] = {
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 29},
    {"sigy", " Yield stress:", 37},
    {"etan", " Hardening modulus:", 45},
    {"r", " hardening parameter:", 53},
    {"lcnes", " load curve:", 61},
};

// Type 19 is for the Hughes/Liu shell (formulation 0) only.
void hughesliu(Lsdyctx& c) {
  // The formulation is kept as a real, the element class as an integer, hence the two kinds of
  // access below.
  constexpr auto form = Matreal::elform;
  // Both conditions must hold for a silent return. A brick with formulation 0 fails the first, a
  // shell with formulation 2 the second, and both go on to be changed.
  if (matint(c.mat, Matint::elclass) == matclass::shell && matreal(c.mat, form) == 0.0) return;
  // Both words are written whichever of them was wrong, so the material leaves here as a shell of
  // formulation 0 in either case.
  setmatreal(c.mat, form, 0.0);
  setmatint(c.mat, Matint::elclass, matclass::shell);
  // A warning and not an error: the material is kept with its values, and the user learns that its
  // element choice was replaced.
  putmsgtext(" warning - material type 19 can only be used for Hughes/Liu Shell");
  putmsgtext(" warning   automatically set to Hughes/Liu Shell");
}

// The designated initialisers must follow the member order of Lsdymodel, and a member left out
// takes its default. Types 20 and 37 name no atsemi check, so this table sets no element
// restriction for them. The opts spans only point at the tables above, which therefore have to
// keep static storage.
const Lsdymodel types[] = {
    {.type = 6,
     .title = "material type # 6  (Viscoelastic)",
     .opts = viscoelastic,
     .atsemi = lsnikebrickonly,
     .family = &lsnikefamily},
    {.type = 7,
     .title = "material type # 7  (Thermal Ortropic Elastic)",
     .opts = thermalortho,
     .atsemi = lsnikebrickonly,
     .family = &lsnikefamily},
    {.type = 8,
     .title = "material type #8  (Thermo-Elastic-Creep)",
     .opts = creep,
     .atsemi = lsnikebrickonly,
     .family = &lsnikefamily},
    {.type = 9,
     .title = "material type #  9 (Power  Law  Plasticity)",
     .opts = powerlaw,
     .atsemi = lsnikebrickonly,
     .family = &lsnikefamily},
    {.type = 10,
     .title = "material type # 10 (Power Law Plastic)",
     .opts = powerlawthermal,
     .atsemi = lsnikebrickonly,
     .family = &lsnikefamily},
    {.type = 11,
     .title = "material type # 11 (Slightly Compressible Mooney-Rivlin)",
     .opts = mooneyrivlin,
     .atsemi = lsnikebrickonly,
     .family = &lsnikefamily},
    {.type = 19,
     .title = "material type # 19  (Power Law Viscoplasticity)",
     .opts = viscoplastic,
     .atsemi = hughesliu,
     .family = &lsnikefamily},
    {.type = 20, .title = "material type # 20 (Rigid)", .opts = rigid, .family = &lsnikefamily},
    {.type = 37,
     .title = "material type # 37 (Transversely Anisotropic Elastic-Plastic)",
     .opts = transaniso,
     .family = &lsnikefamily},
};

}  // namespace

// The span borrows the array above, which lives for the whole run, so a caller may keep it but
// doesn't own it.
std::span<const Lsdymodel> lsniketypes1() { return types; }

}  // namespace hx
