// The LS-DYNA models of crushable and pressure-dependent materials: types 5
// and 14 (soil and crushable foam), 16 (concrete/geological), 25
// (geologic cap) and 26 (metallic honeycomb), as descriptors of the reader
// engine (lsdyreader.h).
#include "analysis/materials/lsdyreader.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// An integer option that takes any value.
constexpr double anyint = 1.0e300;

constexpr Lsdystart len0[] = {{169, 0.0}};

// Types 5 and 14 differ only in the text of the crushing-option refusal.
constexpr Lsdyopt soilfoam[] = {
    {"g", " Shear modulus:", 21},
    {"ku", " Bulk unloading modulus:", 22},
    {"a0", " Yield function constant a0:", 23},
    {"a1", " Yield function constant a1:", 24},
    {"a2", " Yield function constant a2:", 25},
    {"pc", " Pressure cutoff for tensile fracture:", 26},
    R::hook("vcr"),
    R::pairs("vs", "volumetric strain", 29),
    R::pairs("ps", "pressure", 30),
};
// Type 5 names the refused value (its text has no leading blank).
Lsdystep crushing(const Lsdymodel& m, const char*, Lsdyctx& c) {
  hxint v = 0;
  if (!readintval(" Crushing option (0 or 1):", v)) return Lsdystep::ended;
  if (v != 0 && v != 1) {
    if (m.type == 5) inputerrtext("error - invalid crushing option vcr = " + fmti(v, 8));
    else inputerrtext(" error - illegal vcr option");
    return Lsdystep::ended;
  }
  lsdyset(c, 27, static_cast<double>(v));
  return Lsdystep::next;
}

// Word 21 holds Poisson's ratio, or minus the shear modulus; "eps" and "ps"
// share their words. The option is applied at ";" only.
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
    R::percent("r", " Percent reinforcement:", 29),
    {"emr", " Reinforcement elastic modulus:", 30},
    {"prr", " Reinforcement Poissons ratio:", 31},
    {"sigma0", " Initial yield stress:", 32},
    {"tm", " Tangent modulus:", 33},
    R::curve("lc", " Principle material load curve number:", 34),
    R::curve("lcr", " Reinforcement load curve number:", 35),
    R::list("eps", "effective plastic strain", 37, 16),
    R::list("es", "yield stress", 53, 16),
    R::list("ps", "pressure", 37, 16),
    R::option("opt", " option (1-5):"),
};
void concreteatsemi(Lsdyctx& c) {
  if (c.option == 2) {
    const double a0 = lsdyget(c, 23);
    lsdyset(c, 23, a0 == 0.0 ? -1.0 : -(a0 < 0.0 ? -a0 : a0));
  } else if (c.option == 3) {
    for (hxint k = 23; k <= 28; ++k) lsdyset(c, k, 0.0);
  } else if (c.option == 4) {
    lsdyset(c, 26, 0.0);
    lsdyset(c, 169, 0.0);
  }
}

constexpr Lsdyopt geocap[] = {
    {"k", " Initial bulk modulus, K:", 21},
    {"g", " Initial shear modulus, G:", 22},
    {"alpha", " Failure envelope parameters, alpha:", 29},
    {"theta", " Failure envelope linear coefficient, theta:", 30},
    {"gamma", " Failure envelope exponential coefficient, gamma:", 31},
    {"beta", " Failure envelope exponent, beta:", 32},
    {"r", " Cap surface axis ratio, R:", 33},
    {"d", " Hardening law exponent, D:", 37},
    {"w", " Hardening law coefficient, W:", 38},
    {"x0", " Hardening law parameter, X0:", 39},
    {"cbar", " Kinematic hardening coefficient, cbar:", 40},
    {"n", " Kinematic hardening parameter, N:", 41},
    {"nplot", " Plot data base flag:", 45},
    {"ltype", " Formulation flag:", 53},
    {"ivec", " Vectorization flag:", 54},
    {"t", " tension cutoff:", 61},
};

// The aa curve also serves bb, cc and the shear curve, and the shear curve
// the three shear directions, until they are given their own. The point of
// the axes and the vectors share words 53 to 55: the last one given wins.
constexpr auto honeycomb = lsdyjoin(std::to_array<Lsdyopt>({
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 22},
    {"sigy", " compacted yield stress:", 23},
    {"crv", " compacted rel. vol.:", 28},
    {"mu", " viscosity coefficient:", 35},
    {"bulk", " bulk viscosity flag:", 36},
    R::copies("sigaa", " sig-aa vs rel. vol. load curve:", 24, {25, 26, 27}),
    {"sigbb", " sig-bb vs rel. vol. load curve:", 25},
    {"sigcc", " sig-cc vs rel. vol. load curve:", 26},
    R::copies("ssrv", " shear stress vs rel. vol. load curve:", 27, {37, 38, 39}),
    {"sigab", " sig-ab vs rel. vol. load curve:", 37},
    {"sigbc", " sig-bc vs rel. vol. load curve:", 38},
    {"sigca", " sig-ca vs rel. vol. load curve:", 39},
    {"sre", " curve for strain rate effect:", 40},
    {"ea", " Initial elastic modulus Ea:", 29},
    {"eb", " Initial elastic modulus Eb:", 30},
    {"ec", " Initial elastic modulus Ec:", 31},
    {"gab/gba", " Initial elastic shear modulus Gab:", 32},
    {"gbc/gcb", " Initial elastic shear modulus Gbc:", 33},
    {"gca", " Initial elastic shear modulus Gca:", 34},
    R::integer("aopt", " Material axes option flag:", 45, -anyint, anyint, ""),
    {"tsf", " Tensile strain at failure:", 41},
    {"ssf", " Shear strain at failure:", 42},
    {"vx", " vx:", 53},
    {"vy", " vy:", 54},
    {"vz", " vz:", 55},
}), lsdyaxisrows);

constexpr Lsdymodel models[] = {
    {.type = 5,
     .title = "material type # 5  (Soil and Crushable Foam)",
     .start = len0,
     .opts = soilfoam,
     .lists = Lsdylists::warned,
     .hook = crushing},
    {.type = 14,
     .title = "material type # 14 (Soil and Crushable Foam with Failure Model)",
     .start = len0,
     .opts = soilfoam,
     .lists = Lsdylists::warned,
     .hook = crushing},
    {.type = 16,
     .title = "material type #16  (Concrete/Geological Model)",
     .start = len0,
     .opts = concrete,
     .lists = Lsdylists::warned,
     .atsemi = concreteatsemi},
    {.type = 25, .title = "material type # 25 (Invicid Two Invariant Geologic Cap Model)", .opts = geocap},
    {.type = 26, .title = "material type # 26 (Metaic HoneyComb)", .opts = honeycomb},
};

}  // namespace

std::span<const Lsdymodel> lsdysoil() { return models; }

}  // namespace hx
