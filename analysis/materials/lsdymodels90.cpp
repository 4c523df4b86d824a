// The LS-DYNA models 90 to 134 as descriptors of the reader engine
// (lsdyreader.h): the acoustic material (90), brittle damage (96), the spot
// weld (100), anisotropic viscoplasticity (103) with its angle list, the
// metallic honeycomb (126) and the viscoelastic fabric (134). The other
// numbers of the range have no model.
#include <array>
#include <cstddef>

#include "analysis/materials/lsdyreader.h"
#include "core/status.h"
#include "core/textfmt.h"
#include "core/types.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

constexpr const char* invalid = " error - invalid option";


// Model 90: "fsp" (a point of the free surface) and "fsn" (its normal) are
// three reals in turn; each is stored as soon as it is read, so that the
// end of input keeps those before it.
struct Triple {
  const char* key;
  hxint w;
  std::array<const char*, 3> prompts;
};
constexpr Triple triples[] = {
    {"fsp", 30, {" X-coordinate:", " Y-coordinate:", " Z-coordinate:"}},
    {"fsn", 33, {" X-direction Cosine:", " Y-direction Cosine:", " Z-direction Cosine:"}},
};

Lsdystep freesurface(const Lsdymodel&, const char* word, Lsdyctx& c) {
  for (const Triple& t : triples) {
    if (!wordis(word, t.key)) continue;
    for (hxint i = 0; i < 3; ++i) {
      double v = 0.0;
      if (!readrealval(t.prompts[static_cast<std::size_t>(i)], v)) return Lsdystep::ended;
      lsdyset(c, t.w + i, v);
    }
    return Lsdystep::next;
  }
  return Lsdystep::ended;
}

constexpr Lsdyopt acoustic[] = {
    {"ss", " Sound Speed:", 21},
    {"b", " Damping Factor:", 22},
    {"cf", " Cavitation Flag:", 23},
    {"atmos", " Atmospheric Pressure:", 24},
    {"grav", " Gravitational Acceleration:", 29},
    R::hook("fsp"),
    R::hook("fsn"),
};

constexpr Lsdyopt brittle[] = {
    {"e", " Young's Modulus:", 21},
    {"frarf", " Friction:", 22},
    {"erf", " Young's Modulus:", 23},
    {"ysrf", " Yield Stress:", 24},
    {"ehrf", " Hardening Modulus:", 25},
    {"fsrf", " Failure Strain:", 26},
    {"sigy", " Yield Stress:", 27},
    {"pr", " Poisson's Ratio:", 29},
    {"tlimit", " Tensile Limit:", 37},
    {"slimit", " Shear Limit:", 38},
    {"ftough", " Fracture Toughness:", 45},
    {"sreten", " Shear Retention:", 53},
    {"visc", " Viscosity:", 61},
};

constexpr Lsdyopt spotweld[] = {
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 29},
    {"es", " Yield Stress:", 37},
    {"etan", " Hardening modulus:", 45},
    {"tsms", " Time step size for mass scaling:", 53},
    {"fs", " Failure strain for eroding elements:", 61},
    {"nrrf", " Force resultant Nrrf at failure:", 62},
    {"nrsf", " Force resultant Nrsf at failure:", 63},
    {"nrtf", " Force resultant Nrtf at failure:", 64},
    {"mrrf", " Moment resultant Mrrf at failure:", 65},
    {"mssf", " Moment resultant Mssf at failure:", 66},
    {"trrf", " Moment resultant Trrf at failure:", 67},
};

// Model 103, "flag": its value goes into word 24 as soon as it is read,
// before the check; 1 asks for a load table, 2 for a load curve (word 25),
// 0 asks for nothing more.
constexpr hxint flagword = 24, curveword = 25;

Lsdystep viscoplastic(const Lsdymodel&, const char* word, Lsdyctx& c) {
  if (wordis(word, "aopt")) return lsdyaxesoption(c, 4);
  double v = 0.0;
  hxint flag = 0;
  if (readreal(" Flag:", v, flag) != Status::ok) return Lsdystep::ended;
  lsdyset(c, flagword, v);
  if (flag == 0) return Lsdystep::next;
  if (flag != 1 && flag != 2) {
    inputerrtext(" error - invalid material flag option");
    return Lsdystep::ended;
  }
  double n = 0.0;
  if (!readrealval(flag == 1 ? " Load Table Number:" : " Load Curve:", n)) return Lsdystep::ended;
  lsdyset(c, curveword, n);
  return Lsdystep::next;
}

// Words 33 to 36 and 39 to 41 are shared by two keywords each ("qx1" and
// "s11" ...), as are 61 to 63 ("dx" and "p1" ...): the last value given wins.
constexpr auto viscoplasticrows = lsdyjoin(std::to_array<Lsdyopt>({
    {"e", " Young's Modulus:", 21},
    {"pr", " Poisson's Ratio:", 22},
    {"sigy", " Yield Stress:", 23},
    R::hook("flag"),
    {"lcss", " Load Curve:", 25},
    {"alpha", " Distribution of Hardening:", 26},
    {"qr1", " Qr1:", 29},
    {"cr1", " Cr1:", 30},
    {"qr2", " Qr2:", 31},
    {"cr2", " Cr2:", 32},
    {"qx1", " Qx1:", 33},
    {"cx1", " Cx1:", 34},
    {"qx2", " Qx2:", 35},
    {"cx2", " Cx2:", 36},
    {"vk", " Vk:", 37},
    {"vm", " Vm:", 38},
    {"r00", " R00:", 39},
    {"r45", " R45:", 40},
    {"r90", " R90:", 41},
    {"f", " F:", 39},
    {"g", " G:", 40},
    {"h", " H:", 41},
    {"l", " L:", 42},
    {"m", " M:", 43},
    {"n", " N:", 44},
    R::hook("aopt"),
}), lsdyaxesrows, std::to_array<Lsdyopt>({
    {"p1", " p1:", 61},
    {"p2", " p2:", 62},
    {"p3", " p3:", 63},
    {"beta", " material angle:", 185},
    R::angles("betal", "material angle"),
    R::flag("plas", 27, 1.0),
    {"s11", " Yield stress in local x-direction (S11):", 33},
    {"s22", " Yield stress in local y-direction (S22):", 34},
    {"s33", " Yield stress in local z-direction (S33):", 35},
    {"s12", " Yield stress in local xy-direction (S12):", 36},
}));
// The single angle (185) is not reset: a redefinition keeps it.
constexpr Lsdystart viscoplasticstart[] = {{27, 0.0}};

constexpr auto honeycomb = lsdyjoin(std::to_array<Lsdyopt>({
    {"e", " Young's Modulus:", 21},
    {"pr", " Poisson's Ratio:", 22},
    {"sigy", " Yield Stress:", 23},
    {"lca", " Sigma-aa/Normal Strain-bb Load Curve:", 24},
    {"lcb", " Sigma-bb/Normal Strain-bb Load Curve:", 25},
    {"lcc", " Sigma-cc/Normal Strain-bb Load Curve:", 26},
    {"lcs", " Shear Stress/Volume/Strain Load Curve:", 27},
    {"vf", " Relative Volume:", 28},
    {"eaau", " Eaau:", 29},
    {"ebbu", " Ebbu:", 30},
    {"eccu", " Eccu:", 31},
    {"gabu", " Gabu:", 32},
    {"gbcu", " Gbcu:", 33},
    {"gcau", " Gcau:", 34},
    {"mu", " Material Viscosity Coefficient:", 35},
    {"bulk", " Bulk Viscosity Flag:", 36},
    {"lcab", " Sigma-ab/Shear Strain ab Load Curve:", 37},
    {"lcbc", " Sigma-bc/Shear Strain bc Load Curve:", 38},
    {"lcca", " Sigma-ca/Shear Strain ca Load Curve:", 39},
    {"lcsr", " Strain Rate Effects Load Curve:", 40},
    {"tsef", " Tensile Strain at Element Failure:", 41},
    {"ssef", " Shear Strain at Element Failure:", 42},
    // Only the options 0 to 2: the honeycomb has no angle list.
    R::integer("aopt", " material axes option:", 45, 0, 2, invalid),
}), lsdyaxesrows);

constexpr Lsdyopt fabric[] = {
    {"k", " Constant Elastic Bulk Modulus:", 21},
    {"cs", " Compressive Stress:", 22},
    {"g1", " G1 Maxwell Constant:", 29},
    {"beta1", " Beta-1 Decay Constant:", 30},
    {"g2", " G2 Maxwell Constant:", 31},
    {"beta2", " Beta-2 Decay Constant:", 32},
    {"g3", " G3 Maxwell Constant:", 33},
    {"beta3", " Beta-3 Decay Constant:", 34},
    {"g4", " G4 Maxwell Constant:", 35},
    {"beta4", " Beta-4 Decay Constant:", 36},
    {"g5", " G5 Maxwell Constant:", 37},
    {"beta5", " Beta-5 Decay Constant:", 38},
    {"g6", " G6 Maxwell Constant:", 39},
    {"beta6", " Beta-6 Decay Constant:", 40},
    // The fits of the shear relaxation (45 to 48) and of the bulk
    // relaxation (49 to 52) ask alike.
    {"lcid2", " Load Curve for Least Squares Fit:", 45},
    {"nt", " Number of Terms in Fit:", 46},
    {"bstart", " Starting Beta:", 47},
    {"tramp", " Ramp Time for Loading:", 48},
    {"lcidk", " Load Curve for Least Squares Fit:", 49},
    {"ntk", " Number of Terms in Fit:", 50},
    {"bstartk", " Starting Beta:", 51},
    {"trampk", " Ramp Time for Loading:", 52},
    {"k1", " K1 Maxwell Constant:", 53},
    {"bk1", " Beta-K1 Decay Constant:", 54},
    {"k2", " K2 Maxwell Constant:", 55},
    {"bk2", " Beta-K2 Decay Constant:", 56},
    {"k3", " K3 Maxwell Constant:", 57},
    {"bk3", " Beta-K3 Decay Constant:", 58},
    {"k4", " K4 Maxwell Constant:", 59},
    {"bk4", " Beta-K4 Decay Constant:", 60},
    {"k5", " K5 Maxwell Constant:", 61},
    {"bk5", " Beta-K5 Decay Constant:", 62},
    {"k6", " K6 Maxwell Constant:", 63},
    {"bk6", " Beta-K6 Decay Constant:", 64},
};

constexpr Lsdymodel models[] = {
    {.type = 90, .title = "Acoustic", .opts = acoustic, .hook = freesurface},
    {.type = 96, .title = "Brittle Damage", .opts = brittle},
    {.type = 100, .title = "Spot Weld", .opts = spotweld, .family = &lsdynextfamily},
    {.type = 103, .title = "Anisotropic Viscoplastic", .start = viscoplasticstart, .opts = viscoplasticrows,
     .hook = viscoplastic, .family = &lsdyownfamily},
    {.type = 126, .title = "Metallic Honeycomb", .opts = honeycomb, .family = &lsdyownfamily},
    {.type = 134, .title = "Viscoelastic Fabric", .opts = fabric, .family = &lsdyownfamily},
};

}  // namespace

std::span<const Lsdymodel> lsdymodels90() { return models; }

}  // namespace hx
