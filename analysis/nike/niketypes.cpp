// The NIKE3D material types with single-value parameters: the user-defined
// type 0, elastic (1), viscoelastic (6), power-law plasticity (9),
// Ramberg-Osgood (12), oriented brittle damage (14), strain-rate-sensitive
// power-law plasticity (19) and elastic-plastic with a forming limit
// diagram (35).
#include "analysis/dyna3d/dynamat.h"
#include "analysis/nike/nikemat.h"

namespace hx {

namespace {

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

constexpr Lsdyopt powerlaw[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 22},
    {"k", " strength coefficient:", 23},
    {"n", " hardening exponent:", 24},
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
      {.type = 6, .title = "material type # 6  (Viscoelastic)", .opts = viscoelastic, .atsemi = nikekindcheck,
       .family = &nikefamily},
      {.type = 9, .title = "material type #  9 (Power  Law  Plasticity)", .opts = powerlaw,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 12, .title = "material type # 12  (Ramberg-Osgood Elastoplastic)", .opts = rambergosgood,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 14, .title = "material type # 14 (Oriented Brittle Damage)", .opts = brittle,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 19, .title = "material type # 19 (Strain Rate Sens. Power Law Plastic)", .opts = ratepowerlaw,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 35, .title = "material type # 35 (Elastic-Plastic w. Forming Diagram)", .opts = formingdiagram,
       .atsemi = nikekindcheck, .family = &nikefamily},
  };
  return models;
}

}  // namespace hx
