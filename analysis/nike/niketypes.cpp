// The NIKE3D material types with single-value parameters: the user-defined
// type 0, elastic (1), elastic-plastic (3), soil and crushable foam (5),
// viscoelastic (6), power-law plasticity (9), Ramberg-Osgood (12), oriented
// brittle damage (14), Mooney-Rivlin rubber (15), strain-rate-sensitive
// power-law plasticity (19), rigid body (20) and elastic-plastic with a
// forming limit diagram (35); and the types whose properties are tables over
// temperature: thermo-elastic-plastic (4), thermo-elastic creep (8), thermal
// power-law plasticity (10) and transient thermal creep (11).
#include <limits>

#include "analysis/dyna3d/dynamat.h"
#include "analysis/dyna3d/lsnkmat.h"
#include "analysis/nike/nikemat.h"
#include "analysis/options/dynaopts.h"
#include "input/tokens.h"

namespace hx {

// The soil and foam type and the tables of thermo-elastic-plastic,
// thermo-elastic creep and thermal power-law plasticity read as those of
// DYNA3D and LS-NIKE do: their tables are shared.
namespace {

namespace R = lsdyrow;

// The hardening parameter lies in 0 <= beta < 1: the bound is the largest
// value below 1.
constexpr double belowone = 1.0 - std::numeric_limits<double>::epsilon() / 2.0;

constexpr Lsdyopt elasticplastic[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"sigy", " Yield stress:", 37},
    {"etan", " Hardening modulus:", 45},
    R::bounded("beta", " Hardening parameter:", 46, 0.0, belowone, " error - Hardening parameter ",
               " must be between 0 and 1 exclusively"),
    R::list("eps", "effective plastic strain", 53, 8),
    R::list("es", "effective stress", 61, 8),
};

constexpr Lsdyopt transientcreep[] = {
    {"pr", " Poissons Ratio:", 21},
    {"n", " Stress Exponent:", 22},
    R::list("temp", "temperature", 29, 8),
    R::list("e", "Youngs Modulus", 37, 8),
    R::list("a", "Stress coefficient", 45, 8),
    R::list("m", "Time Exponent", 53, 8),
    R::list("alph/alpha", "Thermal Expansion Coefficient", 61, 8),
};

// The tolerance of the augmented Lagrangian method: word 62 and the global
// tolerance the NIKE3D options hold, the last value given anywhere kept.
constexpr const char* altolprompt = " Lagrangian method tolerance:";
Lsdystep rubberhook(const Lsdymodel&, const char*, Lsdyctx& c) {
  double v = 0.0;
  if (!readrealval(altolprompt, v)) return Lsdystep::ended;
  lsdyset(c, 62, v);
  dynaoptset().altol = v;
  return Lsdystep::next;
}

constexpr Lsdyopt rubber[] = {
    {"ai", " Coef of 1st invariant term:", 21},
    {"bi", " Coef. of 2nd invariant term:", 22},
    {"pr", " Poisson's ratio:", 23},
    {"aflg", " Augmented Lagrangian flag:", 61},
    {"altol", altolprompt, 62, Lsdykind::hook},
};

// The centre-of-mass flag is kept as 1.0 for any value but zero.
constexpr const char* comflgprompt = " Center of mass input flag:";
Lsdystep rigidhook(const Lsdymodel&, const char*, Lsdyctx& c) {
  double v = 0.0;
  if (!readrealval(comflgprompt, v)) return Lsdystep::ended;
  lsdyset(c, 45, v != 0.0 ? 1.0 : 0.0);
  return Lsdystep::next;
}

constexpr Lsdyopt rigid[] = {
    {"e", " Young's Modulus:", 21},
    {"pr", " Poisson's Ratio:", 29},
    {"xtrans", " X-trans. bound. cond. code:", 37},
    {"ytrans", " Y-trans. bound. cond. code:", 38},
    {"ztrans", " Z-trans. bound. cond. code:", 39},
    {"xrot", " X-rot. bound. cond. code:", 40},
    {"yrot", " Y-rot. bound. cond. code:", 41},
    {"zrot", " Z-rot. bound. cond. code:", 42},
    {"comflg", comflgprompt, 45, Lsdykind::hook},
    {"xcom", " Center of mass x-coordinate:", 46},
    {"ycom", " Center of mass y-coordinate:", 47},
    {"zcom", " Center of mass z-coordinate:", 48},
};

constexpr Lsdyopt elastic[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
};

constexpr Lsdyopt viscoelastic[] = {
    {"k", " Bulk modulus:", 21},
    {"go/g0", " Short-time shear modulus:", 29},
    {"gi", " Long-time shear modulus:", 37},
    {"beta", " Decay constant:", 45},
};

constexpr Lsdyopt rambergosgood[] = {
    {"gammay", " Reference Shear Strain:", 21},
    {"tauy", " Reference Shear Stress:", 29},
    {"alpha", " Stress Coefficient:", 37},
    {"r", " Stess Exponent:", 45},
    {"k", " Bulk Modulus:", 53},
};

constexpr Lsdyopt brittle[] = {
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 29},
    {"ft", " Tensile strength:", 37},
    {"fs", " Cracked shear strength:", 38},
    {"sigy", " Compressive yield strength:", 39},
    {"gc", " Fracture toughness:", 45},
    {"beta", " Shear retention factor:", 53},
    {"eta", " Viscosity:", 61},
};

constexpr Lsdyopt ratepowerlaw[] = {
    {"e", " Young's Modulus:", 21},
    {"pr", " Poisson's Ratio:", 22},
    {"sck", " Strength coefficient:", 23},
    {"hen", " Hardening exponent:", 24},
    {"srsem", " Strain rate sensitivity exponent:", 25},
    {"isr", " Initial strain rate:", 26},
};

constexpr Lsdyopt formingdiagram[] = {
    {"e", " Young's Modulus:", 21},
    {"pr", " Poisson's Ratio:", 29},
    {"sg0", " Yield stress:", 37},
    {"lcxe", " Tangent modulus or load curve:", 45},
    {"lclh", " Left load curve:", 46},
    {"lcrh", " Right load curve:", 47},
    {"lcrx", " Pressure load curve:", 48},
    {"lcedf", " FLD load curve:", 49},
    {"lcedm", " Yield stress load curve:", 50},
    {"eptr", " Transient strain:", 51},
    {"epf", " Scalar effective strain to fail:", 52},
    {"scldev", " Scale factor for dev. stress:", 53},
};

}  // namespace

std::span<const Lsdymodel> nikemodels() {
  static const Lsdymodel models[] = {
      {.type = 0, .title = "experimental material type", .opts = dynacardrows(), .atsemi = nikekindcheck,
       .family = &nikefamily},
      {.type = 1, .title = "material type # 1  (Elastic)", .opts = elastic, .atsemi = nikekindcheck,
       .family = &nikefamily},
      {.type = 3, .title = "material type # 3 (Elastic-Plastic)", .opts = elasticplastic,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 4, .title = "material type # 4  (Thermo-Elastic-Plastic)", .opts = dynamodel(4)->opts,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 5, .title = "material type # 5  (Soil and Crushable Foam)", .opts = dynamodel(5)->opts, .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 6, .title = "material type # 6  (Viscoelastic)", .opts = viscoelastic, .atsemi = nikekindcheck,
       .family = &nikefamily},
      {.type = 9, .title = "material type #  9 (Power  Law  Plasticity)", .opts = lsnikemodel(9)->opts,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 8, .title = "material type #8  (Thermo-Elastic-Creep)", .opts = lsnikemodel(8)->opts, .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 10, .title = "material type # 10 (Power Law Plastic)", .opts = lsnikemodel(10)->opts, .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 11, .title = "material type # 11 (Transient Thermal Creep)", .opts = transientcreep, .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 12, .title = "material type # 12  (Ramberg-Osgood Elastoplastic)", .opts = rambergosgood,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 14, .title = "material type # 14 (Oriented Brittle Damage)", .opts = brittle,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 15, .title = "material type # 15 (Mooney-Rivlin Rubber)", .opts = rubber, .hook = rubberhook, .atsemi = nikekindcheck,
       .family = &nikefamily},
      {.type = 19, .title = "material type # 19 (Strain Rate Sens. Power Law Plastic)", .opts = ratepowerlaw,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 20, .title = "material type # 20 (Rigid Body)", .opts = rigid, .hook = rigidhook, .atsemi = nikekindcheck,
       .family = &nikefamily},
      {.type = 35, .title = "material type # 35 (Elastic-Plastic w. Forming Diagram)", .opts = formingdiagram,
       .atsemi = nikekindcheck, .family = &nikefamily},
  };
  return models;
}

}  // namespace hx
