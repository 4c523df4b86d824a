// The LS-DYNA metal plasticity models: types 3, 4, 12, 13, 15, 17, 18, 19,
// 24 and 28, as descriptors of the reader engine (lsdyreader.h).
#include <string>

#include "analysis/materials/lsdyreader.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// Word 50 of types 3, 15, 18 and 19: the rate-effect formulation, set by "vp".
constexpr Lsdystart rate0[] = {{50, 0.0}};

// "beta" is the only hook row, so hardening needs no look at the word. "vp" reads no value: naming
// it puts 1.0 in word 50 over the 0.0 that rate0 wrote.
constexpr Lsdyopt kinematic[] = {
    {"e", " Youngs modulus:", 21},
    {"src", " Strain rate parameter C:", 22},
    {"srp", " Strain rate parameter P:", 23},
    {"pr", " Poissons ratio:", 29},
    {"sigy", " Yield stress:", 37},
    {"etan", " Tangent modulus:", 45},
    R::hook("beta"),
    {"fs", " Failure strain for eroding elements:", 61},
    R::flag("vp", 50, 1.0),
};
// The hardening parameter is checked before it is stored.
Lsdystep hardening(const Lsdymodel&, const char*, Lsdyctx& c) {
  // Both bounds are allowed: 0 and 1 pass, while 1.5 prints the message and ends the reader with
  // word 53 untouched. Options stored before that stay.
  double v = 0.0;
  if (!readrealval(" Hardening parameter:", v)) return Lsdystep::ended;
  if (v < 0.0 || v > 1.0) {
    inputerrtext(" error - Hardening parameter " + fmtf(v, 10, 3) + " must be between 0 and 1, inclusive");
    return Lsdystep::ended;
  }
  lsdyset(c, 53, v);
  return Lsdystep::next;
}

// The temperatures and each property matched by position; a yield or
// hardening list makes the model its variant 1004.
constexpr Lsdystart len0[] = {{169, 0.0}};
// Each list has eight words, back to back: temperatures in 21 to 28, moduli in 29 to 36, and so on
// up to 68. Value 3 of "temp" (word 23) thus goes with value 3 of "e" (word 31). A ninth value
// would run into the next property, hence the limit of 8.
constexpr Lsdyopt thermoplastic[] = {
    R::list("temp", "Temperature", 21, 8),
    R::list("e", "Youngs modulus", 29, 8),
    R::list("pr", "Poissons ratio", 37, 8),
    R::list("alpha", "Thermal expansion coefficient", 45, 8),
    R::list("sigy", "Yield stress", 53, 8, 1004),
    R::list("etan", "Hardening modulus", 61, 8, 1004),
};

// These four options use the same words in type 13, which adds its failure options in between and
// after.
constexpr Lsdyopt isoplastic[] = {
    {"g", " Shear modulus:", 21},
    {"sigy", " Yield stress:", 22},
    {"eh", " Tangent modulus:", 23},
    {"k", " Bulk modulus:", 29},
};

// "rem" is checked before it is stored: an answer of 2 gives the message and leaves word 37 as it
// was.
constexpr Lsdyopt isofailure[] = {
    {"g", " Shear modulus:", 21},
    {"sigy", " Yield stress:", 22},
    {"eh", " Tangent modulus:", 23},
    {"fs", " Effective plastic strain at failure:", 24},
    {"fp", " Failure pressure:", 25},
    {"k", " Bulk modulus:", 29},
    R::integer("rem", " Element erosion option (0 or 1):", 37, 0, 1, " error - illegal element erosion option"),
    {"dt", " Element erosion option (0 or 1):", 45},
};

// An answer that is not listed stores 0.0, which differs from all three values, so word 32 still
// tells a refused answer from a chosen model.
constexpr Lsdychoice spall[] = {{"pl", 1.0}, {"smax", 2.0}, {"hydro", 3.0}};
// Here the 0.0 stored for a refused answer is also the value of "fast", so after the error message
// word 33 reads the same as if "fast" had been given.
constexpr Lsdychoice iteration[] = {{"fast", 0.0}, {"accurate", 1.0}};
// The texts for illegal options start with a blank because lsdytake puts the user's answer in
// front of them.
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
    R::choice("ispall", " Spall model:", 32, spall, " is an illegal spall model option"),
    R::choice("iter", " Plastic strain iteration flag:", 33, iteration, " is an illegal iteration option"),
    {"d1", " Failure parameter D1:", 37},
    {"d2", " Failure parameter D2:", 38},
    {"d3", " Failure parameter D3:", 39},
    {"d4", " Failure parameter D4:", 40},
    {"d5", " Failure parameter D5:", 41},
    {"e", " Youngs modulus:", 61},
    {"pr", " Poissons ratio:", 62},
    {"dtcrit", " Time step size for element deleteion:", 63},
    R::flag("vp", 50, 1.0),
};

// No start values go with this table: an option that is not given leaves its word as it was before
// the command.
constexpr Lsdyopt orientedcrack[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"sigy", " Yield stress:", 37},
    {"eh", " Tangent modulus:", 45},
    {"fs", " Fracture strength:", 53},
    {"pc", " Pressure cutoff:", 61},
};

// Word numbers belong to one type: the strain rate parameters are in 25 and 26 here but in 22 and
// 23 for types 3 and 24. Only "vp" in word 50 is shared with types 3, 15 and 19.
constexpr Lsdyopt powerlaw[] = {
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 22},
    {"k", " Yield stress coefficient:", 23},
    {"n", " Strain hardening exponent:", 24},
    {"src", " Strain rate parameter, C:", 25},
    {"srp", " Strain rate parameter, P:", 26},
    {"sigy", " SIGY:", 27},
    R::flag("vp", 50, 1.0),
};

// The curve rows store the number as a real and refuse 0 and below; whether a curve of that number
// exists is not looked up here. Stored first and checked afterwards, a refused number remains in
// its word.
constexpr Lsdyopt ratedependent[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 22},
    R::curve("lcs0", " Yield stress load curve number:", 23),
    {"etan", " Tangent modulus:", 24},
    R::curve("lce", " Youngs modulus load curve number:", 25),
    R::curve("lcet", " Tangent modulus load curve number:", 26),
    R::curve("lcfs", " Effective stress at failure load curve number:", 27),
    {"tss", " Time step size for automatic element deletion:", 28},
    R::flag("vp", 50, 1.0),
};

// Without "efp" the failure strain is 1.0e21.
constexpr Lsdystart piecewise0[] = {{46, 1.0e21}, {169, 0.0}, {50, 0.0}};
// "vp" asks for an integer from -1 to 1 here, where the other types take it as a bare flag. "lcss"
// and "lc" are plain reals, so unlike the curve rows of type 19 they take 0 without a message. The
// two lists pair up by position: value 1 of "eps" in word 53 with value 1 of "es" in word 61.
constexpr Lsdyopt piecewise[] = {
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 29},
    {"sigy", " yield stress:", 37},
    {"et", " tangent modulus:", 45},
    {"efp", " plastic strain at failure:", 46},
    {"dtcrit", " time step size:", 47},
    {"src", " Strain rate parameter C:", 22},
    {"srp", " Strain rate parameter P:", 23},
    {"lcss", " stress vs. strain load curve:", 38},
    {"lc", " yield stress scale load curve:", 48},
    R::integer("vp", " rate effect formulation:", 50, -1, 1, " error - illegal LS-DYNA formulation parameter"),
    R::list("eps", "effective plastic strain", 53, 8),
    R::list("es", "yield stress", 61, 8),
};

// The four words are those of the same options in type 3.
constexpr Lsdyopt resultant[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"sigy", " yield stress:", 37},
    {"etan", " hardening modulus:", 45},
};

// No model here has its own reader, so lsdyrun writes title and start values and then loops over
// the options. The start values make a redefinition begin afresh in those words: without rate0, a
// "vp" from an earlier definition would stay on. Of the two types with lists, 24 stops at any
// nonzero list status, 4 only at status 1.
constexpr Lsdymodel models[] = {
    {.type = 3,
     .title = "material type # 3 (Kinematic/Isotropic Elastic-Plastic)",
     .start = rate0,
     .opts = kinematic,
     .hook = hardening},
    {.type = 4,
     .title = "material type # 4  (Thermo-Elastic-Plastic)",
     .start = len0,
     .opts = thermoplastic,
     .lists = Lsdylists::warned},
    {.type = 12, .title = "material type # 12 (Isotropic-Elastic-Plastic)", .opts = isoplastic},
    {.type = 13, .title = "material type # 13 (Elasstic-Plastic with Failure Model)", .opts = isofailure},
    {.type = 15, .title = "material type # 15 (Johnson/Cook Elastic-Plastic)", .start = rate0, .opts = johnsoncook},
    {.type = 17, .title = "material type # 17 (Isotropic Elastic-Plastic Oriented Crack Model)", .opts = orientedcrack},
    {.type = 18, .title = "material type # 18 (Power  Law Isotropic Elastic-Plastic)", .start = rate0, .opts = powerlaw},
    {.type = 19,
     .title = "material type # 19 (Strain Rate Dependent Isotropic Plasticity)",
     .start = rate0,
     .opts = ratedependent},
    {.type = 24,
     .title = "material type # 24 (Piecewise Linear Isotropic Plasticity)",
     .start = piecewise0,
     .opts = piecewise,
     .lists = Lsdylists::strict},
    {.type = 28, .title = "material type # 28 (Resultant Plasticity)", .opts = resultant},
};

}  // namespace

// Type numbers must not repeat across the families: lsdymodel returns the first match, and a
// second model of that number would not be reached.
std::span<const Lsdymodel> lsdyplastic() { return models; }

}  // namespace hx
