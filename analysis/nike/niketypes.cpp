// The NIKE3D material types with single-value parameters: the user-defined
// type 0, elastic (1), elastic-plastic (3), soil and crushable foam (5),
// viscoelastic (6), power-law plasticity (9), Ramberg-Osgood (12), oriented
// brittle damage (14), Mooney-Rivlin rubber (15), strain-rate-sensitive
// power-law plasticity (19), rigid body (20) and elastic-plastic with a
// forming limit diagram (35); the types whose properties are tables over
// temperature: thermo-elastic-plastic (4), thermo-elastic creep (8), thermal
// power-law plasticity (10) and transient thermal creep (11); the
// directional types: orthotropic (2), thermal orthotropic (7), general
// anisotropic (13), foundation spring (17), transversely isotropic
// hyperelastic (18); thermo-plastic melt (16) and the laminate (23).
#include <array>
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

// The keywords of kind hook read at their row's prompt into their row's
// word, the value kept as these helpers say. The engine calls a model's
// hook only for a row of the model's own table, so the row is found.
const Lsdyopt& rowof(const Lsdymodel& m, const char* word) { return *lsdyfind(m.opts, word); }
Lsdystep stepof(bool read) { return read ? Lsdystep::next : Lsdystep::ended; }

// A flag: 1.0 for any value but zero.
bool readflag(const Lsdyopt& o, const Lsdyctx& c) {
  double v = 0.0;
  if (!readrealval(o.prompt, v)) return false;
  lsdyset(c, o.w, v != 0.0 ? 1.0 : 0.0);
  return true;
}

// The tolerance of the augmented Lagrangian method: its word and the global
// tolerance the NIKE3D options hold, the last value given anywhere kept.
bool readaltol(const Lsdyopt& o, const Lsdyctx& c) {
  double v = 0.0;
  if (!readrealval(o.prompt, v)) return false;
  lsdyset(c, o.w, v);
  dynaoptset().altol = v;
  return true;
}

Lsdystep altolhook(const Lsdymodel& m, const char* word, Lsdyctx& c) { return stepof(readaltol(rowof(m, word), c)); }
Lsdystep flaghook(const Lsdymodel& m, const char* word, Lsdyctx& c) { return stepof(readflag(rowof(m, word), c)); }

constexpr Lsdyopt rubber[] = {
    {"ai", " Coef of 1st invariant term:", 21},
    {"bi", " Coef. of 2nd invariant term:", 22},
    {"pr", " Poisson's ratio:", 23},
    {"aflg", " Augmented Lagrangian flag:", 61},
    {"altol", " Lagrangian method tolerance:", 62, Lsdykind::hook},
};

constexpr Lsdyopt rigid[] = {
    {"e", " Young's Modulus:", 21},
    {"pr", " Poisson's Ratio:", 29},
    {"xtrans", " X-trans. bound. cond. code:", 37},
    {"ytrans", " Y-trans. bound. cond. code:", 38},
    {"ztrans", " Z-trans. bound. cond. code:", 39},
    {"xrot", " X-rot. bound. cond. code:", 40},
    {"yrot", " Y-rot. bound. cond. code:", 41},
    {"zrot", " Z-rot. bound. cond. code:", 42},
    {"comflg", " Center of mass input flag:", 45, Lsdykind::hook},  // a flag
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

// "matrix": 21 terms at the row's prompt, each stored as it is read, so
// that an end of input keeps those before it. The compliance matrix of the
// general anisotropic type lies packed in words 21 to 41; the stiffness of
// the foundation spring is the upper triangle of a symmetric 6 x 6 matrix,
// row by row, term (i, j) in word 20 + 8(i - 1) + j: row i in group i + 2
// of the model area from field i on.
constexpr hxint matrixterms = 21;
hxint matrixword(hxint type, hxint k) {
  if (type != 17) return 21 + k;
  hxint i = 1;
  for (; k >= 7 - i; ++i) k -= 7 - i;  // row i holds 7 - i terms
  return 20 + 8 * (i - 1) + i + k;
}
Lsdystep matrixhook(const Lsdymodel& m, const char* word, Lsdyctx& c) {
  const Lsdyopt& o = rowof(m, word);
  for (hxint k = 0; k < matrixterms; ++k) {
    double v = 0.0;
    if (!readrealval(o.prompt, v)) return Lsdystep::ended;
    lsdyset(c, matrixword(m.type, k), v);
  }
  return Lsdystep::next;
}

// The axes of the general anisotropic type lie in words 46 to 51.
constexpr Lsdyopt anisotropic[] = {
    {"matrix", " next component in compliance matrix:", 21, Lsdykind::hook},
    {"alpha1", " alpha1:", 42},
    {"alpha2", " alpha2:", 43},
    {"alpha3", " alpha3:", 44},
    {"aopt", " material axis option:", 45},
    {"xp", " xp:", 46},
    {"yp", " yp:", 47},
    {"zp", " zp:", 48},
    {"a1", " a1:", 46},
    {"a2", " a2:", 47},
    {"a3", " a3:", 48},
    {"d1", " d1:", 49},
    {"d2", " d2:", 50},
    {"d3", " d3:", 51},
};

constexpr Lsdyopt spring[] = {
    {"matrix", " next stiffness matrix term:", 21, Lsdykind::hook},
};

// The transversely isotropic hyperelastic type: the three components of a
// point or vector of its axes each at its own prompt, stored as read, from
// the row's word on (the row's prompt is the first).
struct Triple {
  const char* key;
  std::array<const char*, 3> prompts;
};
constexpr Triple triples[] = {
    {"nodes", {" node1:", " node2:", " node3:"}},
    {"pt", {" xp:", " yp:", " zp:"}},
    {"avec", {" a1:", " a2:", " a3:"}},
    {"dvec", {" d1:", " d2:", " d3:"}},
};
bool readtriple(const Triple& t, const Lsdyopt& o, const Lsdyctx& c) {
  for (hxint i = 0; i < 3; ++i) {
    double v = 0.0;
    if (!readrealval(t.prompts[static_cast<std::size_t>(i)], v)) return false;
    lsdyset(c, o.w + i, v);
  }
  return true;
}
Lsdystep hyperhook(const Lsdymodel& m, const char* word, Lsdyctx& c) {
  const Lsdyopt& o = rowof(m, word);
  if (lsdykeyis(word, "altol")) return stepof(readaltol(o, c));
  for (const Triple& t : triples)
    if (lsdykeyis(word, t.key)) return stepof(readtriple(t, o, c));
  return stepof(readflag(o, c));
}

constexpr Lsdyopt hyperelastic[] = {
    {"c1", " Mooney-Rivlin Coefficient, C1:", 21},
    {"c2", " Mooney-Rivlin Coefficient, C2:", 22},
    {"c3", " Exponential Stress Coefficient:", 23},
    {"c4", " Fiber Uncrimping Coefficient:", 24},
    {"c5", " Modulus of Straightened Fibers:", 25},
    {"k", " Bulk Modulus:", 29},
    {"lambda", " Fiber stretch for fibers:", 30},
    {"isf", " Initial stretch flag:", 37, Lsdykind::hook},
    {"lcis", " Load curve for initial stretch:", 38},
    {"aflg", " Augmented Lagrangian flag:", 39},
    {"altol", " Lagrangian tolerance:", 40, Lsdykind::hook},
    R::integer("aopt", " Material axes option:", 45, 0.0, 2.0, " error - invalid material axes option", true),
    {"nodes", " node1:", 53, Lsdykind::hook},
    {"pt", " xp:", 53, Lsdykind::hook},
    {"avec", " a1:", 53, Lsdykind::hook},
    {"dvec", " d1:", 61, Lsdykind::hook},
};

// The thermo-plastic melt: the flags, and the load curves and Gurson
// parameters that share words 54 and 55 (both in one definition warn).
Lsdystep melthook(const Lsdymodel& m, const char* word, Lsdyctx& c) {
  const Lsdyopt& o = rowof(m, word);
  if (lsdykeyis(word, "lsm") || lsdykeyis(word, "cemf")) return stepof(readflag(o, c));
  double v = 0.0;
  if (!readrealval(o.prompt, v)) return Lsdystep::ended;
  lsdyset(c, o.w, v);
  // Which of the shared words hold load curves, for the deck's check of
  // them: bit 1 word 54 ("lctpt"), bit 2 word 55 ("lccpt"); a Gurson
  // parameter given later clears its bit.
  if (o.w == nikemeltcurves::first || o.w == nikemeltcurves::second) {
    const hxint bit = o.w == nikemeltcurves::first ? 1 : 2;
    const bool curve = lsdykeyis(word, "lctpt") || lsdykeyis(word, "lccpt");
    const auto flags = static_cast<hxint>(lsdyget(c, nikemeltcurves::flags));
    lsdyset(c, nikemeltcurves::flags, static_cast<double>(curve ? flags | bit : flags & ~bit));
  }
  nikepairmark(c, word);
  return Lsdystep::next;
}

// A selector out of its range is not stored and ends the command.
constexpr const char* curve = " Load curve:";
constexpr Lsdyopt melt[] = {
    {"lcyt", curve, 21},
    {"lypt", curve, 22},
    {"lyet", curve, 23},
    R::integer("fsm", " Flow strength model:", 24, 0.0, 3.0, " error - invalid flow strength model", true),
    R::integer("ffm", " Fluid flow model:", 25, 0.0, 3.0, " error - invalid fluid flow model", true),
    R::integer("vgm", " Void growth model:", 26, 0.0, 2.0, " error - invalid void growth model", true),
    {"lsm", " Liquid-Solid Model:", 27, Lsdykind::hook},
    R::integer("vardb", " Variable for Database:", 28, 0.0, 3.0, " error - invalid liquid-solid transition model",
               true),
    {"bulk", " Bulk Modulus:", 29},
    {"lcyst/lcist", curve, 30},
    {"lcptt/lcfst", curve, 31},
    {"lcsrt", curve, 32},
    {"lcscbt", curve, 33},
    {"lcsent", curve, 34},
    {"lcsck1t", curve, 37},
    {"lcsen1t", curve, 38},
    {"lcrck2t", curve, 39},
    {"lcfren2t", curve, 40},
    {"lcsren3t", curve, 41},
    {"lcfvt", curve, 45},
    {"ivs", " Initial void strain:", 53},
    {"lctpt", curve, 54, Lsdykind::hook},
    {"g1", " First Gurson parameter:", 54, Lsdykind::hook},
    {"lccpt", curve, 55, Lsdykind::hook},
    {"g2", " Second Gurson parameter:", 55, Lsdykind::hook},
    {"cemf", " Consistent elastic moduli flag:", 60, Lsdykind::hook},
    {"lcfsft", curve, 61},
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
      {.type = 15, .title = "material type # 15 (Mooney-Rivlin Rubber)", .opts = rubber, .hook = altolhook, .atsemi = nikekindcheck,
       .family = &nikefamily},
      {.type = 19, .title = "material type # 19 (Strain Rate Sens. Power Law Plastic)", .opts = ratepowerlaw,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 20, .title = "material type # 20 (Rigid Body)", .opts = rigid, .hook = flaghook, .atsemi = nikekindcheck,
       .family = &nikefamily},
      {.type = 2, .title = "material type # 2  (Orthotropic Elastic)", .opts = lsnikemodel(2)->opts,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 7, .title = "material type # 7  (Thermal Ortropic Elastic)", .opts = lsnikemodel(7)->opts,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 13, .title = "material type # 13 (General Anisotropic Thermo-Elastic)", .opts = anisotropic,
       .hook = matrixhook, .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 16, .title = "material type # 16 (Thermo-Plastic Melt)", .opts = melt, .hook = melthook,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 17, .title = "material type # 17 (Foundation Boundary Spring)", .opts = spring, .hook = matrixhook,
       .atsemi = nikekindcheck, .family = &nikefamily},
      {.type = 18, .title = "material type # 18 (Transv. Isotropic Hyperelasticity)", .opts = hyperelastic,
       .hook = hyperhook, .atsemi = nikekindcheck, .family = &nikefamily},
      // The laminate reads as that of LS-NIKE: its 13 tables in the block of
      // the lamination array, word 100 the block, word 179 the angle list of
      // its last "beta", the element kind a shell from the start.
      {.type = 23, .title = "material type # 23 (Thermal Orthotropic Elastic Laminate)",
       .opts = lsnikemodel(23)->opts, .hook = dynalaminate, .atsemi = nikekindcheck,
       .reader = lsnikemodel(23)->reader, .family = &nikefamily},
      {.type = 35, .title = "material type # 35 (Elastic-Plastic w. Forming Diagram)", .opts = formingdiagram,
       .atsemi = nikekindcheck, .family = &nikefamily},
  };
  return models;
}

}  // namespace hx
