// The DYNA3D material command: every keyword row of its readers and of the
// common keywords against the tables of the record format (word, prompt,
// form, in the order they are compared), the records that whole runs of
// command files leave, the titles, and the side lists of work array 69.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/deckdata.h"
#include "analysis/dyna3d/dynamat.h"
#include "analysis/materials/matcmds.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "tests/analysis/keyrows.h"
#include "tests/analysis/lsdysession.h"
#include "tests/support/session.h"

namespace dyna3dtest {

using namespace hx;
using lsdysession::h;
using lsdysession::line;
using lsdysession::padded;
using lsdysession::w;


using Result = lsdysession::Coderun;
// The commands after "dyna3d", then "end"; the state stays for check.
Result session(const std::string& commands, const std::string& name = "case.hx") {
  // The fourth argument names the command file, and the tests leave it at the default. Callers get
  // the exit status, the printed output and the journal back, then read the records through w, h
  // and line before they start another run, because those helpers look at the live work arrays and
  // not at a copy kept in the result.
  return lsdysession::coderun("dyna3d", commands, true, name);
}

using keyrows::F;
using keyrows::Row;
using keyrows::Type;
using keyrows::expectrows;

// The experimental type: "pIJ" is word 21 + 8 (I - 3) + (J - 1).
std::vector<Row> cardrows() {
  // The rows hold only the pointers that c_str gives, so the strings must outlive this call, which
  // is why both vectors are static. A second call clears and refills them, which leaves the
  // pointers in rows from an earlier call dangling. That does not happen here, since the static
  // table in types calls this function once.
  static std::vector<std::string> keys, prompts;
  keys.clear();
  prompts.clear();
  // Six leading digits by eight trailing digits give 48 keys, "p31" to "p88", in the order in
  // which the words follow one another.
  for (char i = '3'; i <= '8'; ++i)
    for (char j = '1'; j <= '8'; ++j) {
      // The string must stand first in the sum, so that both digits are appended as characters.
      // Written as i + j on their own, two chars would be added as integers, and '3' + '1' would
      // give the number 100 instead of the text "31".
      keys.push_back(std::string("p") + i + j);
      // The prompt is the key itself between a blank and a colon, so "p31" is asked for as "
      // p31:".
      prompts.push_back(" " + keys.back() + ":");
    }
  // The rows are built in a second pass, after both vectors have reached their full size. Taking
  // c_str while keys still grows would be wrong: a reallocation moves the strings, and a short
  // string keeps its characters inside the object, so the pointers taken earlier would no longer
  // be valid.
  std::vector<Row> rows;
  // The two digits are read back out of the key. "p45" gives 21 + 8 * 1 + 4 = 33, and the last
  // key, "p88", gives 21 + 8 * 5 + 7 = 68.
  for (std::size_t k = 0; k < keys.size(); ++k)
    rows.push_back({keys[k].c_str(), prompts[k].c_str(), 21 + 8 * (keys[k][1] - '3') + (keys[k][2] - '1')});
  return rows;
}

// The words of the spall option and the number that each one stores. Types 10, 11 and 15 share
// this list and differ in the word they store to and in the text of their error. Type 64 also has
// a keyword "ispall", but there it is a flag that takes no word and stores 4.0.
std::vector<std::pair<std::string, double>> spallcodes() { return {{"pl", 1}, {"smax", 2}, {"hydro", 3}}; }

// Types 38 and 39: the constants of Bammann's model, ALPHAxy and ALPHAyy
// in the given words, the damage model's two more.
std::vector<Row> bammann(hxint axy, hxint ayy, bool damage) {
  // The two parameters exist because type 38 keeps "axy" in word 54 and "ayy" in word 55, while
  // type 39 has them the other way round. Only the words change: the two rows stay in the same
  // places, so the order of comparison is the same for both types.
  std::vector<Row> r = {{"e", " Youngs modulus:", 21},
                        {"pr", " Poissons ratio:", 22},
                        {"t0", " Initial Temperature (Kelvin):", 23},
                        {"hc", " Heat generation coefficien:", 24},
                        {"c1", " Constant C1 (psi):", 29},
                        {"c2", " Constant C2 (degrees-R):", 30},
                        {"c3", " Constant C3 (psi):", 31},
                        {"c4", " Constant C4 (degrees-R):", 32},
                        {"c5", " Constant C5 (1/s):", 37},
                        {"c6", " Constant C6 (degrees-R):", 38},
                        {"c7", " Constant C7 (1/s):", 39},
                        {"c8", " Constant C8 (degrees-R):", 40},
                        {"c13", " Constant C13 (1/psi):", 41},
                        {"c14", " Constant C14 (degrees-R):", 42},
                        {"c9", " Constant C9 (psi):", 45},
                        {"c10", " Constant C10 (degrees-R):", 46},
                        {"c15", " Constant C15 (psi):", 47},
                        {"c16", " Constant C16 (degrees-R):", 48},
                        {"c11", " Constant C11 (1/psi-s):", 49},
                        {"c12", " Constant C12 (degrees-R):", 50},
                        {"c17", " Constant C17 (1/psi-s):", 51},
                        {"c18", " Constant C18 (degrees-R):", 52},
                        {"axx", " Initial ALPHAxx:", 53},
                        {"axy", " Initial ALPHAxy:", axy},
                        {"ayy", " Initial ALPHAyy:", ayy},
                        {"ayz", " Initial ALPHAyz:", 56},
                        {"azx", " Initial ALPHAzx:", 57},
                        {"k0", " Initial KAPPA0:", 58}};
  // The two extra rows go behind "k0", which gives type 39 thirty rows where type 38 has
  // twenty-eight. Type 38 must not know them: Types37To43 checks that "m" given to type 38 is
  // refused as an unknown keyword.
  if (damage) {
    r.push_back({"m", " Damage exponent, M:", 59});
    r.push_back({"d0", " Initial void volume fraction, D0:", 60});
  }
  return r;
}

// Type 42: "mnI" prompts " Material number of I" + suffix + " integration
// point:" into word 20 + I.
std::vector<Row> pointrows() {
  // Static for the same reason as in cardrows: the rows point into these strings. The call from
  // the static table in types is the only one, so the clearing below does not pull the text away
  // from rows still in use.
  static std::vector<std::string> keys, prompts;
  keys.clear();
  prompts.clear();
  // Forty-seven points fill words 21 to 67. The bound matters in both directions, since the tests
  // store through "mn47" and expect "mn48" to be refused.
  for (int i = 1; i <= 47; ++i) {
    // "-th" is the default and the three tests below replace it. The numbers 11, 12 and 13 are
    // left out of them on purpose, because English says 11-th, 12-th and 13-th, while 21, 22 and
    // 23 take "-st", "-nd" and "-rd". The lists end in the forties because the points end at 47.
    std::string suffix = "-th";
    if (i == 1 || i == 21 || i == 31 || i == 41) suffix = "-st";
    if (i == 2 || i == 22 || i == 32 || i == 42) suffix = "-nd";
    if (i == 3 || i == 23 || i == 33 || i == 43) suffix = "-rd";
    // Key and prompt are pushed together, so one index finds both in the pass that builds the
    // rows.
    keys.push_back("mn" + std::to_string(i));
    prompts.push_back(" Material number of " + std::to_string(i) + suffix + " integration point:");
  }
  std::vector<Row> rows;
  for (std::size_t k = 0; k < keys.size(); ++k)
    rows.push_back({keys[k].c_str(), prompts[k].c_str(), 21 + static_cast<hxint>(k)});
  return rows;
}

// One entry is the type number, the title and the rows. A row gives the key, with a slash between
// its spellings, then the prompt, the word and the form. What follows depends on the form: the
// most values of a list, the value a flag or header keyword stores, the further words of a copy,
// the error text, whether an error ends the reader, and the words of a choice. A hook row has word
// 0 and no prompt, because a handler of its own does the storing, so the tests check hooks by
// hand.
const std::vector<Type>& types() {
  // Built once, on the first call, and then shared by reference. Many rows of one type name the
  // same word on purpose: in type 2, "xp", "a1" and "v1" all write word 53, and "d1" and "beta"
  // both write word 61. The value given last therefore stays, and a test that wants to see each
  // row's effect needs a separate material for each.
  static const std::vector<Type> t = {
      {0, "experimental material type      ", cardrows()},
      {1, "material type # 1  (Elastic)    ", {{"e", " Youngs modulus:", 21}, {"pr", " Poissons ratio:", 29}}},
      {2,
       "material type # 2  (Orthotropic Elastic)",
       {{"ea", " ea:", 21},
        {"eb", " eb:", 22},
        {"ec", " ec:", 23},
        {"prba", " prba:", 29},
        {"prca", " prca:", 30},
        {"prcb", " prcb:", 31},
        {"gab", " Gab:", 37},
        {"gbc", " Gbc:", 38},
        {"gca", " Gca:", 39},
        {"aopt", " material axis option:", 45},
        // The keywords are distinct, so their order does not choose among
        // them: the axes come in the order the LS-DYNA models share.
        {"xp", " xp:", 53},
        {"yp", " yp:", 54},
        {"zp", " zp:", 55},
        {"a1/ax", " a1:", 53},
        {"a2/ay", " a2:", 54},
        {"a3/az", " a3:", 55},
        {"d1/dx", " d1:", 61},
        {"d2/dy", " d2:", 62},
        {"d3/dz", " d3:", 63},
        {"v1/vx", " vx:", 53},
        {"v2/vy", " vy:", 54},
        {"v3/vz", " vz:", 55},
        {"beta", " Angle offset of material axis:", 61}}},
      {3,
       "material type # 3 (Kinematic/Isotropic Elastic-Plastic) ",
       {{"e", " Youngs modulus:", 21},
        {"pr", " Poissons ratio:", 29},
        {"sigy", " Yield stress:", 37},
        {"etan", " Tangent modulus:", 45},
        {"beta", " Hardening parameter:", 53, F::bounded}}},
      {4,
       "material type # 4  (Thermo-Elastic-Plastic)     ",
       {{"temp", "Temperature", 21, F::list, 8},
        {"e", "Youngs modulus", 29, F::list, 8},
        {"pr", "Poissons ratio", 37, F::list, 8},
        {"alpha", "Thermal expansion coefficient", 45, F::list, 8},
        {"sigy", "Yield stress", 53, F::list, 8},
        {"etan", "Hardening modulus", 61, F::list, 8}}},
      {5,
       "material type # 5  (Soil and Crushable Foam)    ",
       {{"g", " Shear modulus:", 21},
        {"ku", " Bulk unloading modulus:", 22},
        {"a0", " Yield function constant a0:", 23},
        {"a1", " Yield function constant a1:", 24},
        {"a2", " Yield function constant a2:", 25},
        {"pc", " Pressure cutoff for tensile fracture:", 26},
        {"ul", " Unloading option:", 27},
        {"vs", "volumetric strain", 29, F::pairs},
        {"ps", "pressure", 30, F::pairs}}},
      {6,
       "material type # 6  (Viscoelastic)       ",
       {{"k", " Bulk modulus:", 21},
        {"go/g0", " Short-time shear modulus:", 29},
        {"gi", " Long-time shear modulus:", 37},
        {"beta", " Decay constant:", 45},
        {"mflag", " Model formulation:", 53}}},
      {7, "material type # 7 (Blatz - Ko Hyperelastic Rubber)      ", {{"g", " Shear modulus:", 21}}},
      {8,
       "material type # 8  (High Explosive Burn)",
       {{"d", " Detonation velocity:", 21}, {"pcj", " Chapman-Jouget pressure:", 22}}},
      {9,
       "material type # 9  (Fluid)      ",
       {{"pc", " Pressure cutoff:", 21}, {"mu", " Viscosity coefficient:", 22}}},
      {10,
       "material type #10 (Isotropic-Elastic-Plastic-Hydrodynamic)      ",
       {{"g", " Shear modulus:", 21},
        {"sigy", " Yield stress:", 22},
        {"etan", " Plastic hardening modulus:", 23},
        {"pc", " Pressure cutoff:", 24},
        {"a1", " Linear pressure hardening coefficient:", 25},
        {"a2", " Quadratic pressure hardening coefficient:", 26},
        {"ispall", " Spall model:", 27, F::choice, 0, {}, " is an illegal spall model", false, spallcodes()},
        {"eps", "effective plastic strain", 37, F::list, 16},
        {"es", "yield stress", 53, F::list, 16}}},
      {11,
       "material type #11  (Steinberg-Guinan High Rate Elastic-Plastic) ",
       {{"g0", " Shear modulus constant:", 21},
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
        {"pc", " Pressure cutoff:", 41},
        {"ispall", " Spall model:", 45, F::choice, 0, {}, " is an illegal spall model", false, spallcodes()},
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
        {"ec9", " Cold Compression Polynomial Coefficient Ec9:", 65}}},
      {12,
       "material type # 12 (Isotropic-Elastic-Plastic)  ",
       {{"g", " Shear modulus:", 21},
        {"sigy", " Yield stress:", 22},
        {"eh", " Tangent modulus:", 23},
        {"k", " Bulk modulus:", 29}}},
      {13,
       "material type # 13 (Elasstic-Plastic with Failure Model)",
       {{"g", " Shear modulus:", 21},
        {"sigy", " Yield stress:", 22},
        {"eh", " Tangent modulus:", 23},
        {"fs", " Effective plastic strain at failure:", 24},
        {"fp", " Failure pressure:", 25},
        {"k", " Bulk modulus:", 29}}},
      {14,
       "material type # 14 (Soil and Crushable Foam with Failure Model) ",
       {{"g", " Shear modulus:", 21},
        {"ku", " Bulk unloading modulus:", 22},
        {"a0", " First yield function constant a0:", 23},
        {"a1", " Second yield function constant a1:", 24},
        {"a2", " Third yield function constant a2:", 25},
        {"pf", " Failure pressure for hydrostatic tension:", 26},
        {"iflag", " Failure criterion flag:", 27},
        {"sigmaf", " Maximum principal stress for failure:", 28},
        {"vs", "volumetric strain", 29, F::pairs},
        {"ps", "pressure", 30, F::pairs}}},
      {15,
       "material type # 15 (Johnson/Cook Elastic-Plastic)       ",
       {{"g", " Shear modulus:", 21},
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
        {"sigmam", " Failure stress:", 31},
        {"ispall", " Spall model:", 32, F::choice, 0, {}, " is an illegal spall model option", false, spallcodes()},
        {"iter", " Plastic strain iteration flag:", 33, F::choice, 0, {}, " is an illegal iteration option", false,
         {{"fast", 0}, {"accurate", 1}}},
        {"d1", " Failure parameter D1:", 37},
        {"d2", " Failure parameter D2:", 38},
        {"d3", " Failure parameter D3:", 39},
        {"d4", " Failure parameter D4:", 40},
        {"d5", " Failure parameter D5:", 41},
        {"e", " Youngs modulus:", 61},
        {"pr", " Poissons ratio:", 62},
        {"dtcrit", " Time step size for element deleteion:", 63}}},
      {16,
       "material type #16  (Concrete/Geological Model)  ",
       {{"pr", " Poissons ratio:", 21},
        {"g", " Shear modulus:", 21, F::negated},
        {"sigy", " Maximum principal stress at failure:", 22},
        {"a0", " Cohesion:", 23},
        {"a1", " First pressure hardening coefficient:", 24},
        {"a2", " Second pressure hardening coefficient:", 25},
        {"b1", " Damage scaling factor:", 26},
        {"a0f", " Failed material cohesion:", 27},
        {"a1f", " Failed material pressure hardening coefficient:", 28},
        {"r", " Percent reinforcement:", 29, F::percent, 0, {}, " error - pertage out of range"},
        {"emr", " Reinforcement elastic modulus:", 30},
        {"prr", " Reinforcement Poissons ratio:", 31},
        {"sigma0", " Initial yield stress:", 32},
        {"tm", " Tangent modulus:", 33},
        {"lc", " Principle material load curve number:", 34, F::curve},
        {"lcr", " Reinforcement load curve number:", 35, F::curve},
        {"eps", "effective plastic strain", 37, F::list, 16},
        {"es", "yield stress", 53, F::list, 16},
        {"ps", "pressure", 37, F::list, 16}}},
      {17,
       "material type # 17 (Isotropic Elastic-Plastic Oriented Crack Model)     ",
       {{"e", " Youngs modulus:", 21},
        {"pr", " Poissons ratio:", 29},
        {"sigy", " Yield stress:", 37},
        {"eh", " Tangent modulus:", 45},
        {"fs", " Fracture strength:", 53},
        {"pc", " Pressure cutoff:", 61}}},
      {18,
       "material type # 18 (Power  Law Isotropic Elastic-Plastic)       ",
       {{"e", " Youngs modulus:", 21},
        {"pr", " Poissons ratio:", 22},
        {"k", " Yield stress coefficient:", 23},
        {"n", " Strain hardening exponent:", 24}}},
      {19,
       "material type # 19 (Strain Rate Dependent Isotropic Plasticity) ",
       {{"e", " Youngs modulus:", 21},
        {"pr", " Poissons ratio:", 22},
        {"lcs0", " Yield stress load curve number:", 23, F::curve, 0, {}, " error - load curve number must be positive", true},
        {"etan", " Tangent modulus:", 24},
        {"lce", " Youngs modulus load curve number:", 25, F::curve, 0, {}, " error - load curve number must be positive", true},
        {"lcet", " Tangent modulus load curve number:", 26, F::curve, 0, {}, " error - load curve number must be positive", true},
        {"lcfs", " Effective stress at failure load curve number:", 27, F::curve, 0, {}, " error - load curve number must be positive", true},
        {"tss", " Time step size for automatic element deletion:", 28}}},
      {20,
       "material type # 20 (Rigid)      ",
       {{"e", " Youngs modulus:", 21}, {"pr", " Poissons ratio:", 29}, {"rbv", "", 0, F::hook}, {"bpm", "", 0, F::hook}}},
      {23,
       "material type # 23 (Thermal Orthotropic Elastic Laminate)       ",
       {{"ea", "", 0, F::hook},
        {"eb", "", 0, F::hook},
        {"ec", "", 0, F::hook},
        {"vba", "", 0, F::hook},
        {"vca", "", 0, F::hook},
        {"vcb", "", 0, F::hook},
        {"aa", "", 0, F::hook},
        {"ab", "", 0, F::hook},
        {"ac", "", 0, F::hook},
        {"gab", "", 0, F::hook},
        {"gbc", "", 0, F::hook},
        {"gca", "", 0, F::hook},
        {"t", "", 0, F::hook},
        {"aopt", " material axes option:", 45},
        {"xp", " xp:", 53},
        {"yp", " yp:", 54},
        {"zp", " zp:", 55},
        {"a1/ax", " a1:", 53},
        {"a2/ay", " a2:", 54},
        {"a3/az", " a3:", 55},
        {"d1/dx", " d1:", 61},
        {"d2/dy", " d2:", 62},
        {"d3/dz", " d3:", 63},
        {"v1/vx", " v1:", 53},
        {"v2/vy", " v2:", 54},
        {"v3/vz", " v3:", 55},
        {"beta", "", 0, F::hook}}},
      {21,
       "material type # 21 (Thermal Orthotropic Elastic)",
       {{"ea", " Ea:", 21},
        {"eb", " Eb:", 22},
        {"ec", " Ec:", 23},
        {"prba", " prba:", 29},
        {"prca", " prca:", 30},
        {"prcb", " prcb:", 31},
        {"alpa", " alpha-a:", 32},
        {"alpb", " alpha-b:", 33},
        {"alpc", " alpha-c:", 34},
        {"gab", " Gab:", 37},
        {"gbc", " Gbc:", 38},
        {"gca", " Gca:", 39},
        {"aopt", " material axis option:", 45},
        {"xp", " xp:", 53}, {"ax", " ax:", 53}, {"vx", " vx:", 53}, {"yp", " yp:", 54}, {"ay", " ay:", 54},
        {"vy", " vy:", 54}, {"zp", " zp:", 55}, {"az", " az:", 55}, {"vz", " vz:", 55}, {"dx", " dx:", 61},
        {"dy", " dy:", 62}, {"dz", " dz:", 63},
        {"beta", " material angle:", 61}}},
      {22,
       "material type # 22 (Fiber Composite with Damage)",
       {{"ea", " Ea-longitudinal direction:", 21},
        {"eb", " Eb-transverse direction:", 22},
        {"ec", " Ec-normal direction:", 23},
        {"k", " bulk modulus of failed material:", 24},
        {"sn", " Normal tensile strength:", 25},
        {"sbc", " Tranverse shear strength:", 26},
        {"sca", " Tranverse shear strength:", 27},
        {"prba", " prba:", 29},
        {"prca", " prca:", 30},
        {"prcb", " prcb:", 31},
        {"gab", " Gab:", 37},
        {"gbc", " Gbc:", 38},
        {"gca", " Gca:", 39},
        {"aopt", " material axes option:", 45},
        {"axes", " Material axes change:", 46},
        {"xp", " xp:", 53}, {"ax", " ax:", 53}, {"vx", " vx:", 53}, {"yp", " yp:", 54}, {"ay", " ay:", 54},
        {"vy", " vy:", 54}, {"zp", " zp:", 55}, {"az", " az:", 55}, {"vz", " vz:", 55}, {"dx", " dx:", 61},
        {"dy", " dy:", 62}, {"dz", " dz:", 63},
        {"sc", " Shear strength on a-b plane:", 64},
        {"xt", " Longitudinal tensile strength along a-axis:", 65},
        {"yt", " Longitudinal tensile strength along b-axis:", 66},
        {"yc", " Transverse compressive strength:", 67},
        {"alpha", " Nonlinear shear stress parameter:", 68},
        {"beta", "", 0, F::hook}}},
      {24,
       "material type # 24 (Piecewise Linear Isotropic Plasticity)      ",
       {{"e", " Youngs modulus:", 21},
        {"pr", " Poissons ratio:", 29},
        {"sigy", " yield stress:", 37},
        {"sc", " strength coefficient:", 38},
        {"n", "hardening exponent:", 39},
        {"e0", " initial reference strain:", 40},
        {"et", " tangent modulus:", 45},
        {"efp", " plastic strain at failure:", 46},
        {"dtcrit", " time step size:", 47},
        {"lc", " yield stress scale load curve:", 48},
        {"edf", " element deletion flag:", 49},
        {"eps", "effective plastic strain", 53, F::list, 8},
        {"es", "yield stress", 61, F::list, 8}}},
      {25,
       "material type # 25 (Invicid Two Invariant Geologic Cap Model)   ",
       {{"k", " Initial bulk modulus, K:", 21},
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
        {"t", " tension cutoff:", 61}}},
      {26,
       "material type # 26 (Metaic HoneyComb)   ",
       {{"e", " Youngs modulus:", 21},
        {"pr", " Poissons ratio:", 22},
        {"sigy", " compacted yield stress:", 23},
        {"sigaa", " sig-aa vs rel. vol. load curve:", 24},
        {"sigbb", " sig-bb vs rel. vol. load curve:", 25},
        {"sigcc", " sig-cc vs rel. vol. load curve:", 26},
        {"ssrv", " shear stress vs rel. vol. load curve:", 27},
        {"crv", " compacted rel. vol.:", 28},
        {"ea", " Initial elastic modulus Ea:", 29},
        {"eb", " Initial elastic modulus Eb:", 30},
        {"ec", " Initial elastic modulus Ec:", 31},
        {"gab", " Initial elastic shear modulus Gab:", 32},
        {"gbc", " Initial elastic shear modulus Gbc:", 33},
        {"gca", " Initial elastic shear modulus Gca:", 34}}},
      {27,
       "material type # 27 (CompressibleMooney-Rivlin Hyperelastic Rubber)      ",
       {{"a", " A:", 21}, {"b", " B:", 22}, {"pr", " Poissons ratio:", 23}}},
      {28,
       "material type # 28 (Resultant Plasticity)       ",
       {{"e", " Youngs modulus:", 21}, {"pr", " Poissons ratio:", 29}, {"sigy", " yield stress:", 37},
        {"etan", " hardening modulus:", 45}}},
      {30,
       "material type # 30 (Closed-Form Update Elastic-Plastic for Shells)      ",
       {{"e", " Youngs modulus:", 21}, {"pr", " Poissons ratio:", 29}, {"sigy", " yield stress:", 37},
        {"etan", " Tangent modulus:", 45}}},
      {31,
       "material type # 31 (Frazer-Nash Hyperelastic Rubber Model)      ",
       {{"g001", " g001:", 21}, {"g010", " g010:", 22}, {"g020", " g020:", 23}, {"g100", " g100:", 24},
        {"g101", " g101:", 25}, {"g110", " g110:", 29}, {"g200", " g200:", 30}, {"g210", " g210:", 31},
        {"g300", " g300:", 32}, {"g400", " g400:", 33}, {"ilimit", " Strain limit option:", 37},
        {"stmx", " maximum strain:", 45}, {"stmn", " minimum strain:", 46}}},
      {32,
       "material type # 32 (Ramberg-Osgood Elastic-Plastic)     ",
       {{"gammay", " Reference shear strain:", 21}, {"tauy", " Reference shear stress:", 29},
        {"alpha", " Stress coefficient:", 37}, {"r", " Stress expnent:", 45}, {"k", " Bulk modulus:", 53}}},
      {33,
       "material type # 33 (General Anisotropic Elastic-Plastic)",
       {{"ea", " Elastic modulus, Ea:", 21},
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
        {"xp", " xp:", 39}, {"ax", " ax:", 39}, {"yp", " yp:", 40}, {"ay", " ay:", 40},
        {"zp", " zp:", 41}, {"az", " az:", 41}, {"dx", " dx:", 42}, {"vx", " vx:", 42},
        {"dy", " dy:", 43}, {"vy", " vy:", 43}, {"dz", " dz:", 44}, {"vz", " vz:", 44},
        {"eap", " Hardening modulus:", 45},
        {"gbc", " Shear modulus, Gbc:", 46},
        {"gab", " Shear modulus, Gab:", 47},
        {"gac", " Shear modulus, Gac:", 48},
        {"npss", " Number of plasticity substeps:", 51, F::integer},
        {"epsap", "plastic strain", 53, F::list, 8},
        {"sigmaya", "yield stress", 61, F::list, 8}}},
      {34,
       "material type # 34 (Normal Anisotropic Elastic-Plastic for Shells)      ",
       {{"e", " Youngs modulus:", 21}, {"pr", " Poissons ratio:", 29}, {"sigy", " yield stress:", 37},
        {"etan", " Tangent modulus:", 45}, {"r", " Anisotropic parameter:", 53}}},
      {35,
       "material type # 35 (Elastic-Plastic with Forming Limit Diagram) ",
       {{"e", " Youngs modulus:", 21},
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
        {"ep", "plastic strain", 53, F::list, 8},
        {"sigmay", "yield stress", 61, F::list, 8}}},
      {36,
       "material type # 36 (Brittle Damage Model",
       {{"e", " Youngs modulus:", 21}, {"pr", " Poissons ratio:", 29}, {"ft0", " Tensile limit:", 37},
        {"fs0", " Shear limit:", 38}, {"gc", " Fracture toughness:", 45}, {"beta", " Shear retention:", 53},
        {"nu", " Viscosity:", 61}}},
      {37,
       "material type #37  (Three-Invariant ViscoplasticCap Model)      ",
       {{"g", " Shear modulus, G:", 21},
        {"k", " Initial bulk modulus, K:", 22},
        {"gratio", " Gruneisen ratio:", 23},
        {"sp", " Shock parameter:", 24},
        {"ipres", " Pore compression flag:", 25},
        {"alpha", " Shear failure surface constant, alpha:", 29},
        {"theta", " Shear failure surface coefficient, theta:", 30},
        {"gamma", " Shear failure surface exponential, gamma:", 31},
        {"beta", " Shear failure surface exponent, beta:", 32},
        {"tcp", " Tensile pressure cutoff:", 33},
        {"trmm", " Tensile return mapping mode:", 34},
        {"n", " Kinematic hardening parameter, N:", 35},
        {"cbar", " Kinematic hardening coefficient, cbar:", 36},
        {"r0", " Initial ellipticity, R0:", 37},
        {"x0", " Initial J1-axis intercept, X0:", 38},
        {"irock", " Cap contraction option:", 39},
        {"secp", " Shear-enhanced compaction parameter:", 40},
        {"w", " Maximum plastic volume strain, W:", 45},
        {"d1", " Exponent D1:", 46},
        {"d2", " Exponent D2:", 47},
        {"nplot", " Plot variable output option:", 48},
        {"msi", " Maximum strain increment:", 49},
        {"q1", " Three-invariant parameter, Q1", 53},
        {"q2", " Three-invariant parameter, Q2", 54},
        {"deltab", " Rounded vertices parameter, (degrees):", 55},
        {"delta", " Rounded vertices parameter, delta:", 56},
        {"vpfp", " Viscoplasticity fluidity parameter:", 57},
        {"nform", " Viscoplastic flow function form:", 58}}},
      {38, "material type #38  (Bammann Plasticity Model)                   ", bammann(54, 55, false)},
      {39, "material type #39  (Sandia Damage Model)                        ", bammann(55, 54, true)},
      {40,
       "material type #40  (Fahrenthold Brittle Damage)                 ",
       {{"e", " Elastic modulus:", 21},
        {"a", " Damage evolution coefficient:", 22},
        {"k", " Damage evolution exponent:", 23},
        {"pr", " Poissons ratio:", 29},
        {"aopt", "  Material axes:", 45},
        {"xp", " xp:", 53}, {"ax", " ax:", 53}, {"vx", " vx:", 53}, {"yp", " yp:", 54}, {"ay", " ay:", 54},
        {"vy", " vy:", 54}, {"zp", " zp:", 55}, {"az", " az:", 55}, {"vz", " vz:", 55}, {"dx", " dx:", 61},
        {"dy", " dy:", 62}, {"dz", " dz:", 63},
        {"beta", " material angle:", 61}}},
      {41,
       "material type #41  (Fabric with Damage)                         ",
       {{"ea", " Ea-longitudinal direction:", 21},
        {"eb", " Eb-transverse direction:", 22},
        {"ec", " Ec-normal direction:", 23},
        {"kf", " Bulk modulus of failed material:", 24},
        {"sn", " Normal tensile strength, Sn:", 25},
        {"sbc", " Transverse shear strength, Sbc:", 26},
        {"sca", " Transverse shear strength, Sca:", 27},
        {"prba", " Poissons ratio, vba:", 29},
        {"prca", " Poissons ratio, vca:", 30},
        {"prcb", " Poissons ratio, vcb:", 31},
        {"soft", " soft E to stiff E ratio:", 32},
        {"sigsl", " Stress value at transition:", 33},
        {"filrad", "  Fillet radius for transition:", 34},
        {"tsize", " Minimum time step for element deletion:", 35},
        {"ssf", " Stress/strain formulation:", 36},
        {"gab", " Shear modulus, Gab:", 37},
        {"gbc", " Shear modulus, Gbc:", 38},
        {"gca", " Shear modulus, Gca:", 39},
        {"aopt", "  Material axes:", 45},
        {"xp", " xp:", 53}, {"ax", " ax:", 53}, {"vx", " vx:", 53}, {"yp", " yp:", 54}, {"ay", " ay:", 54},
        {"vy", " vy:", 54}, {"zp", " zp:", 55}, {"az", " az:", 55}, {"vz", " vz:", 55}, {"dx", " dx:", 61},
        {"dy", " dy:", 62}, {"dz", " dz:", 63},
        {"sc", " Shear strength on - plane:", 64},
        {"xt", " Tensile strength along axis a:", 65},
        {"yt", " Tensile strength along axis b:", 66},
        {"yc", " Transverse compressive strength:", 67},
        {"alpha", " Nonlinear shear stress parameter:", 68},
        {"beta", "", 0, F::hook}}},
      {42, "material type #42  (Multi-Material Shell Element Model)         ", pointrows()},
      {43,
       "material type #43 (Transversely Isotropic Visco-Hyperelasticity)",
       {{"c1", " Mooney-Rivlin Coefficient, C1:", 21},
        {"c2", " Mooney-Rivlin Coefficient, C2:", 22},
        {"c3", " Exponential Stress Coefficient, C3:", 23},
        {"c4", " Fiber Uncrimping Coefficient, C4:", 24},
        {"c5", " Modulus of Straightened Fibers, C5:", 25},
        {"g1", " Viscoelastic Coefficient, gamma1:", 26},
        {"g2", " Viscoelastic Coefficient, gamma2:", 27},
        {"g3", " Viscoelastic Coefficient, gamma3:", 28},
        {"k", " Bulk modulus, K:", 29},
        {"lambda", " Fiber stretch for straightened fibers:", 30},
        {"tau1", " Relaxation time, tau1:", 34},
        {"tau2", " Relaxation time, tau2:", 35},
        {"tau3", " Relaxation time, tau3:", 36},
        {"ifsf", " Initial Stretch Flag:", 37},
        {"lcid", " load curve number:", 38},
        {"g4", " Viscoelastic Coefficient, gamma4", 42},
        {"g5", " Viscoelastic Coefficient, gamma5:", 43},
        {"g6", " Viscoelastic Coefficient, gamma6:", 44},
        {"aopt", "  Material axes:", 45},
        {"tau4", " Relaxation time, tau4:", 50},
        {"tau5", " Relaxation time, tau5:", 51},
        {"tau6", " Relaxation time, tau6:", 52},
        {"node1", " node1:", 53}, {"xp", " xp:", 53}, {"ax", " ax:", 53},
        {"node2", " node2:", 54}, {"yp", " yp:", 54}, {"ay", " ay:", 54},
        {"node3", " node3:", 55}, {"zp", " zp:", 55}, {"az", " az:", 55},
        {"dx", " dx:", 61}, {"dy", " dy:", 62}, {"dz", " dz:", 63}}},
      {44,
       "material type #44(Rigid Foam)",
       {{"ec", " Young’s modulus, Ec:", 21}, {"ed", " Young’s modulus, Ed:", 22}, {"prc", " Poisson’s ratio, nu_c:", 29},
        {"prd", " Poisson’s ratio, nu_d:", 30}, {"sigy", " Yield stress, Kc:", 37}, {"ca", " Yield parameter, A:", 45},
        {"hys", " Hydrostatic yield stress, Pc:", 53}, {"dr", " Rate of densification. C:", 61},
        {"rvlup", " Relative volume lock up, Jvd:", 62}, {"nu", " Viscosity :", 64},
        {"n", " Power law coefficient, N:", 65}}},
      {45,
       "material type #45 (DTRA Concrete/Geological Material)",
       {{"pr", " Poissons ratio:", 21},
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
        {"vdf", "", 0, F::hook},
        {"b3", " Damage scaling coefficient:", 50},
        {"a0y", " Cohesion for initial yield surface:", 51},
        {"a1y", " Initial yield surface coefficient:", 52},
        {"vsf", "", 0, F::hook},
        {"b2", " Tensile damage scaling exponent:", 66},
        {"a2f", " Residual failure surface coefficient:", 67},
        {"a2y", " Initial yield surface coefficient:", 68}}},
      {46,
       "material type #46 (Anisotropic Elastic)",
       {{"smat", "", 0, F::hook},
        {"aopt", "  Material axes:", 45},
        {"xp", " xp:", 53}, {"ax", " ax:", 53}, {"vx", " vx:", 53}, {"yp", " yp:", 54}, {"ay", " ay:", 54},
        {"vy", " vy:", 54}, {"zp", " zp:", 55}, {"az", " az:", 55}, {"vz", " vz:", 55}, {"dx", " dx:", 61},
        {"dy", " dy:", 62}, {"dz", " dz:", 63},
        {"beta", " material angle:", 61}}},
      {50,
       "material type #50 (Braided Composite Model with Damage)",
       {{"ex", " Longitudinal modulus:", 21},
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
        {"beta", " material angle:", 67}}},
      {56,
       "material type #56 (Uni-Directional Elasto-Plastic Composite)",
       {{"em", " Matrix Youngs modulus:", 21},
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
        {"xp", " xp:", 53}, {"yp", " yp:", 54}, {"zp", " zp:", 55}, {"ax", " ax:", 53}, {"ay", " ay:", 54},
        {"az", " az:", 55}, {"dx", " dx:", 61}, {"dy", " dy:", 62}, {"dz", " dz:", 63}}},
      {62,
       "material type #62 (Uni-Directional Elasto-Plastic Composite)",
       {{"em", " Matrix Youngs modulus:", 21},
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
        {"am", " Matrix pressure dependence coeff:", 40}}},
      {63,
       "material type #63 (Visco-Hyper Elastic)",
       {{"kinf", " Equilibrium bulk modulus:", 21}, {"g1inf", " 1-st equilibrium shear modulus:", 22},
        {"al1nf", " 1-st equilibrium exponent:", 23}, {"g2inf", " 2-nd equilibrium shear modulus:", 24},
        {"al2nf", " 2-nd equilibrium exponent:", 25}, {"g3inf", " 3-rd equilibrium shear modulus:", 26},
        {"al3nf", " 3-rd equilibrium exponent:", 27}, {"k", " Bulk modulus, K:", 29},
        {"g1", " 1-st Maxwell shear modulus:", 30}, {"al1", " 1-st Maxwell exponent:", 31},
        {"g2", " 2-nd Maxwell shear modulus:", 32}, {"al2", " 2-nd Maxwell exponent:", 33},
        {"g3", " 3-rd Maxwell shear modulus:", 34}, {"al3", " 3-rd Maxwell exponent:", 35},
        {"rtime", " Relaxation time:", 37}}},
      {64,
       "material type #64 (Steinberg-Guinan with 3-D Failure)",
       {{"g0", " Shear modulus, G:", 21},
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
        {"ispall", "", 53, F::flag, 4.0},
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
        {"ec9", " Cold Compression Polynomial Coefficient Ec9:", 183}}},
      {65,
       "material type #65 (K&C Concrete/Geological Material)",
       {{"ft", " Unconfined tensile strength:", 22}, {"fc", " Unconfined compressive strength:", 23},
        {"uleng", " Conversion factor for length:", 32}, {"unsp", " Conversion factor for stress/pressure:", 33},
        {"lcid", " Load curve giving rate sensitivity:", 34}}},
      {70,
       "material type #70 (Brittle Damage Model with Power-law Plstcity)",
       {{"e", " Youngs modulus:", 21}, {"pr", " Poissons ratio:", 22}, {"k", " Bulk modulus, K:", 29},
        {"n", " Strain hardening exponent, N:", 30}, {"e0", " Strain offset:", 31}, {"sig0", " Stress offset:", 32},
        {"gc", " Fracture toughness:", 37}, {"ft", " Tensile strength:", 38}, {"fs", " Shear strength:", 39},
        {"m", " 1-st optional distribution parameter:", 40}, {"gama", " 2-nd optional distribution parameter:", 41},
        {"wseed", " Weibull seed:", 42}, {"delta", " Retention factor:", 43},
        {"slid", " Crackface friction idealization:", 44}, {"sform", " Strain formulation:", 45},
        {"sdist", " Strength distribution model:", 46}}},
  };
  // The reference is to the static table, so it stays valid for callers that keep it or loop over
  // it.
  return t;
}

// The keywords every DYNA3D material shares, in their order.
const std::vector<Row>& commonrows() {
  // Rows of the forms header and headerint write the material's header, while the others write its
  // parameter record, so "bqt" and "bqq" both say word 1 and yet do not meet. Within the record
  // some rows do share a word: "propt" and "bmcross" use word 19, and "elfom" and "elfor" use word
  // 120. A copies row fills its own word and the ones in braces, so "shth" sets 10 to 13, and a
  // later "sthi2" changes 11 alone.
  static const std::vector<Row> r = {
      {"rho", " density:", 4},
      {"hgq", " hourglass viscosity:", 3},
      {"bqq", " quadratic bulk viscosity:", 1},
      {"bql", " linear bulk viscosity:", 2},
      {"hgqt", " hourglass viscosity type:", 2, F::headerint},
      {"bqt", " bulk viscosity type:", 1, F::headerint},
      {"mhead", "", 0, F::hook},
      {"head/heading/titl", "", 0, F::hook},
      {"tshe/tshell", "", 3, F::header, 1},
      {"ltmn", "", 4, F::header, 1},
      {"ltmx", "", 4, F::header, 2},
      {"beam/beams", "", 3, F::header, 2},
      {"shel/shell/shells", "", 3, F::header, 3},
      {"quad/quadratu", " quadrature rule:", 16},
      {"shear", " shear factor:", 17},
      {"sthi", " beam thickness in s-direction:", 10, F::copies, 0, {11}},
      {"shth", " shell thickness:", 10, F::copies, 0, {11, 12, 13}},
      {"sthi1/shth1", " thickness:", 10},
      {"sthi2/shth2", " thickness:", 11},
      {"tthi", " thickness:", 12, F::copies, 0, {13}},
      {"tthi1/shth3", " thickness:", 12},
      {"tthi2/shth4", " thickness:", 13},
      {"sloc/shloc", " reference in s-direction:", 14},
      {"tloc", " reference in t-direction:", 15},
      {"thic/thick", " thickness:", 10, F::copies, 0, {11, 12, 13}},
      {"tsti", " # through shell integrations:", 18, F::integer},
      {"propt", " print out option:", 19},
      {"gravity/grav", "", 119, F::flag, 1.0},
      {"bmcross", " beam cross section:", 19},
      {"elfom", " beam formulation:", 120, F::choice, 0, {}, " error - illegal beam element formulation ", false,
       {{"hl", 1}, {"bs", 2}, {"truss", 3}}},
      {"elfor", " shell formulation:", 120, F::choice, 0, {}, " error - illegal shell element formulation ", false,
       {{"hl", 1}, {"bt", 2}, {"bciz", 3}, {"c0", 4}, {"membrane", 5}, {"yase", 6}, {"yasefi", 7}, {"bdfi", 8},
        {"btsri", 9}}},
      {"carea", " Cross-sectional area:", 10},
      {"iss", " Area moment of inertia about s-axis:", 11},
      {"itt", " Area moment of inertia about t-axis:", 12},
      {"irr", " Polar moment of inertia about r-axis:", 13},
      {"sarea", " Shear area:", 14},
  };
  return r;
}

// Every row of every type and of the common keywords as the tables give it,
// in the order of comparison (the first match wins).
TEST(Dyna3d, EveryKeywordRowAsTheFormatGivesIt) {
  // Counts the types compared, so that an entry lost from the table above shows up as a wrong
  // total and does not simply go unchecked.
  hxint n = 0;
  for (const Type& t : types()) {
    // The lookup goes by type number, not by position, so the table and the program may hold their
    // types in different orders.
    const Lsdymodel* m = dynamodel(t.type);
    // This has to be an ASSERT: the next lines read through the pointer, and a type that is not
    // found would crash the whole run and not just fail this test.
    ASSERT_NE(m, nullptr) << t.type;
    // Compares addresses. All the material types must point at the one dynafamily object, whose
    // prompt and flags are checked once at the end of this test.
    EXPECT_EQ(m->family, &dynafamily);
    // Both titles are padded to the same width first, because the table's texts end in differing
    // numbers of blanks. "material type # 1  (Elastic)    " and the same text without the trailing
    // blanks count as equal.
    EXPECT_EQ(padded(m->title), padded(t.name)) << t.type;
    // The rows are compared in order, and the label names the type in a failure, which would
    // otherwise be hard to place among so many tables.
    expectrows(t.rows, m->opts, "type " + std::to_string(t.type));
    ++n;
  }
  EXPECT_EQ(n, 53);
  // The common keywords belong to no single type and come from a function of their own, so they
  // are compared once, outside the loop.
  expectrows(commonrows(), dynacommonrows(), "common");
  EXPECT_STREQ(dynafamily.prompt, " parameter or ; :");
  EXPECT_FALSE(dynafamily.ownword);
  EXPECT_FALSE(dynafamily.failends);
  EXPECT_FALSE(dynafamily.listlen);
}

// The first key of a row.
std::string firstkey(const char* key) {
  // A key without a slash makes find return npos, and substr then gives the whole key. "a1/ax"
  // gives "a1", and "rho" gives "rho".
  const std::string k(key);
  return k.substr(0, k.find('/'));
}

// Each row given a value in a material of its own, through whole commands:
// the value lands in its words and nowhere else is the list count stored.
TEST(Dyna3d, EveryKeywordStoresInItsWords) {
  // One expected value: the material m, the word k and the value v. The flag header chooses
  // between the header, read with h, and the parameter record, read with w, since both number
  // their words from low values up.
  struct Want {
    hxint m;
    bool header;
    hxint k;
    double v;
  };
  // The expectations are gathered while the commands are written, and they are compared only after
  // one run over the complete text. This keeps the test to a single session for all the rows.
  std::vector<Want> want;
  std::string cmds;
  hxint m = 0;
  // Appends the command for one spelling of one row and notes what it must leave behind. It
  // captures by reference, since it changes the material counter, the command text and the
  // expectations.
  auto put = [&](hxint type, const std::string& key, const Row& r) {
    // The number goes up before the form is looked at, so a choice or hook row uses up a number
    // without defining a material. The last comparison of this test needs the final number to be a
    // defined material. That holds because the common rows end with "sarea", a plain real value,
    // and a new last row of another kind would upset it.
    ++m;
    // The value depends on the material, so a number that lands in the wrong record is noticed:
    // material 7 gets 1007.25. A quarter is exact in binary, and to_string writes six decimals, so
    // the value survives the trip through text and can be compared with ==.
    const double v = 1000.0 + static_cast<double>(m) + 0.25;
    // Type 0 is followed by a second number, the experimental type, before any keyword may come.
    // The extra " 0 " supplies it. Without it the reader would take the keyword for that number.
    std::string c = "dynamats " + std::to_string(m) + " " + std::to_string(type) + (type == 0 ? " 0 " : " ") + key;
    switch (r.form) {
      case F::real:
      case F::bounded:
      case F::copies: {
        // A bounded value must lie within 0 to 1, and the usual value of over 1000 would be
        // refused and end the file, so such rows get 0.25.
        const double x = r.form == F::bounded ? 0.25 : v;
        c += " " + std::to_string(x);
        want.push_back({m, false, r.w, x});
        // A copies row must fill its further words too: "tthi" is expected in word 12 and also in
        // word 13. For the other two forms of this case the list is empty and nothing is added.
        for (hxint a : r.also) want.push_back({m, false, a, x});
        break;
      }
      case F::list:
        // The semicolon here closes the list only. The one added after the switch closes the
        // material, so the command ends in two of them.
        c += " " + std::to_string(v) + " " + std::to_string(v + 1) + " ;";
        want.push_back({m, false, r.w, v});
        want.push_back({m, false, r.w + 1, v + 1});
        // Two values were given, so the third word must still be zero. A count or an end mark
        // written behind the values would show up here. Word 169 is checked in the same way on the
        // next line but one.
        want.push_back({m, false, r.w + 2, 0.0});
        want.push_back({m, false, 169, 0.0});
        break;
      case F::pairs:
        // Points 1, 2 and 3 of the curve: two pairs a card.
        c += " 1 2 3 ;";
        // A curve's points take every other word of a card, and the next card starts 8 words on.
        // For "vs" with word 29, the points 1, 2 and 3 land in 29, 31 and 37.
        want.push_back({m, false, r.w, 1});
        want.push_back({m, false, r.w + 2, 2});
        want.push_back({m, false, r.w + 8, 3});
        // The word next to the first point belongs to the other curve, or to that curve's next
        // point, and must stay zero because only one of the two curves is given.
        want.push_back({m, false, r.w + 1, 0});
        break;
      // Such a keyword takes no value: the word alone stores the row's number in the header, so
      // "beam" puts 2 in header word 3.
      case F::header: want.push_back({m, true, r.w, r.v}); break;
      case F::headerint:
        // A fraction is given on purpose, to show that the header receives the truncated whole
        // number 2 and not the rounded 3.
        c += " 2.7";
        want.push_back({m, true, r.w, 2});
        break;
      case F::integer:
        // The same check for a whole number kept in the parameter record: 3.9 must be cut to 3.
        c += " 3.9";
        want.push_back({m, false, r.w, 3});
        break;
      // The keyword stands alone here as well, but its number goes into the parameter record:
      // "gravity" stores 1.0 in word 119.
      case F::flag: want.push_back({m, false, r.w, r.v}); break;
      case F::negated:
        c += " " + std::to_string(v);
        // The value is stored with its sign turned. In type 16 this is what tells the two uses of
        // word 21 apart, since "g" leaves a negative number there and "pr" leaves the number as
        // given.
        want.push_back({m, false, r.w, -v});
        break;
      case F::percent:
      case F::curve:
        // One number serves both forms: 50.5 lies within the range allowed for a percentage and is
        // positive, as a load curve number must be. The expectation also shows that the fraction
        // of a curve number is stored uncut.
        c += " 50.5";
        want.push_back({m, false, r.w, 50.5});
        break;
      case F::choice:
      // Returning, not breaking, skips the line that adds the command. A choice needs one of its
      // own words and a hook a layout of its own, so neither can be given a generated number. They
      // have tests of their own further down.
      case F::hook: return;
    }
    cmds += c + " ;\n";
  };
  // Each row runs under its first and its last spelling. Where there is no slash, rfind gives
  // npos, and npos + 1 wraps to 0, so the whole key is taken and the row simply runs twice. A
  // spelling in the middle, such as "shell" in "shel/shell/shells", is not tried here.
  for (const Type& t : types())
    for (const Row& r : t.rows)
      for (std::string key : {firstkey(r.key), std::string(r.key).substr(std::string(r.key).rfind('/') + 1)}) put(t.type, key, r);
  // The common keywords are tried on type 1, whose own keywords are just "e" and "pr". None of the
  // common ones has either name, so it is the common row that answers.
  for (const Row& r : commonrows())
    for (std::string key : {firstkey(r.key), std::string(r.key).substr(std::string(r.key).rfind('/') + 1)}) put(1, key, r);
  const Result res = session(cmds);
  // One refused command ends the file and leaves all the later materials undefined. Stopping here,
  // with the output shown, avoids a failure for every value that was not read.
  ASSERT_EQ(res.status, 0) << res.out;
  for (const Want& x : want) {
    if (x.header) {
      // The header holds whole numbers while the expectation is kept as a double, hence the cast.
      // The values put there are small whole numbers, so it loses nothing.
      EXPECT_EQ(h(x.m, x.k), static_cast<hxint>(x.v)) << "material " << x.m << " header " << x.k;
    } else {
      EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
    }
  }
  // The highest material number must have followed the definitions up to the last one.
  EXPECT_EQ(matnums.maxmatno, m);
}

// The formulation words of "elfom" and "elfor", whole words on 8 characters.
TEST(Dyna3d, FormulationWords) {
  // "membranes" is expected to work as well as "membrane", since only the first 8 characters are
  // compared and those are the same. "yase" and "yasefi" must still be told apart, so a match on
  // the beginning of a word would not be enough.
  const struct {
    const char* cmd;
    double v;
  } cases[] = {{"elfom hl", 1},   {"elfom bs", 2},        {"elfom truss", 3},   {"elfor hl", 1},     {"elfor bt", 2},
               {"elfor bciz", 3}, {"elfor c0", 4},        {"elfor membrane", 5}, {"elfor membranes", 5}, {"elfor yase", 6},
               {"elfor yasefi", 7}, {"elfor bdfi", 8},   {"elfor btsri", 9}};
  std::string cmds;
  hxint m = 0;
  // Each case gets its own material, because all of them write word 120 and only the last would
  // otherwise remain.
  for (const auto& c : cases) cmds += "dynamats " + std::to_string(++m) + " 1 " + c.cmd + " ;\n";
  const Result r = session(cmds);
  ASSERT_EQ(r.status, 0) << r.out;
  // The counter starts again so that the second loop meets the same material numbers in the same
  // order. The increment inside EXPECT_EQ is sound, because the macro evaluates its arguments
  // once.
  m = 0;
  for (const auto& c : cases) EXPECT_EQ(w(++m, 120), c.v) << c.cmd;
}

// A word outside the list: word 120 := 0 and the error, which ends the
// file; "elfom" takes a ";" as its word, so the reader reads on.
TEST(Dyna3d, FormulationRefused) {
  // The first command stores 2 for "bt" in word 120. Without it the zero expected below could just
  // as well be a word that was never written. With it, the zero shows that the refused word wiped
  // the earlier choice. "membran" is one letter short of "membrane" and so does not match.
  Result r = session("dynamats 1 1 elfor bt ;\ndynamats 1 1 elfor membran ;");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(w(1, 120), 0.0);
  EXPECT_NE(r.out.find(" error - illegal shell element formulation membran\n"), std::string::npos) << r.out;
  // Here the semicolon is swallowed as the formulation word and is printed back in the message. It
  // therefore does not end the material, and "rho 5 ;" behind it still belongs to the same
  // command.
  r = session("errmod 2\ndynamats 1 1 elfom ; rho 5 ;\nresume");
  EXPECT_NE(r.out.find(" error - illegal beam element formulation ;\n"), std::string::npos) << r.out;
  EXPECT_EQ(w(1, 120), 0.0);
}

// The handler's steps and what it leaves in the records.
TEST(Dyna3d, MaterialStep) {
  Result r = session("dynamats 3 1 e 2.0e11 pr 0.3 rho 7800 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // Header word 7 holds the type number. The title was not given, so the record takes the title of
  // the type.
  EXPECT_EQ(h(3, 7), 1);
  EXPECT_EQ(w(3, 21), 2.0e11);
  EXPECT_EQ(w(3, 29), 0.3);
  EXPECT_EQ(w(3, 4), 7800.0);
  EXPECT_EQ(line(3), padded("material type # 1  (Elastic)"));
  // Only a lower bound is checked here, because the highest number tells of the largest material
  // and not of how many there are.
  EXPECT_GE(matnums.maxmatno, 3);

  // A redefinition keeps what it does not give again; 2.7 is type 2.
  r = session("dynamats 2 1 e 1 pr 0.25 ;\ndynamats 2 1 e 3 ;\ndynamats 4 2.7 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // "pr" was given in the first definition only and must survive the second, while "e" takes the
  // newer value 3.0. Defining a material again therefore does not clear its words.
  EXPECT_EQ(w(2, 29), 0.25);
  EXPECT_EQ(w(2, 21), 3.0);
  EXPECT_EQ(h(4, 7), 2);
  EXPECT_EQ(line(4), padded("material type # 2  (Orthotropic Elastic)"));

  // The experimental type: its number in header word 7.
  r = session("dynamats 7 0 15 p31 1.0 p41 7.5 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // The 0 in the command only selects the experimental reader. The number typed after it, 15, is
  // what the header keeps. "p31" and "p41" are eight words apart, so they land in words 21 and 29.
  EXPECT_EQ(h(7, 7), 15);
  EXPECT_EQ(w(7, 21), 1.0);
  EXPECT_EQ(w(7, 29), 7.5);
  EXPECT_EQ(line(7), padded("experimental material type"));

  // Material 401: its words, no title.
  r = session("dynamats 401 1 e 1.0 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(401, 21), 1.0);
  // A parameter record is 240 words long, so a material numbered 401 needs the array to hold 401
  // whole records, whatever the number of materials defined.
  EXPECT_GE(walen(wa::matparams), 240 * 401);

  // The shared words: the value given last stays; type 3's hardening
  // parameter within 0 to 1 only.
  r = session("dynamats 1 2 a1 1.0 xp 2.0 d1 1.0 beta 30 ;\ndynamats 2 3 beta 1 beta 0 ;\n"
              "dynamats 3 0 1 p33 9 p38 9 ;\ndynamats 3 4 temp 20 100 ; ;\ndynamats 4 5 vs 0.0 0.1 0.2 ; ;\n"
              "dynamats 5 1 shth 0.1 sthi2 0.2 tsti 3.9 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // "a1" wrote 1.0 into word 53 and "xp" then wrote 2.0 over it. In the same way "beta" replaced
  // what "d1" had put in word 61.
  EXPECT_EQ(w(1, 53), 2.0);
  EXPECT_EQ(w(1, 61), 30.0);
  // Both ends of the range are given, 1 and then 0. Had either been refused, the file would have
  // ended there and the status above would not be 0.
  EXPECT_EQ(w(2, 53), 0.0);
  // Material 3 is first an experimental one with 9 in words 23 and 28, then becomes type 4 with a
  // list of two temperatures. The list changes words 21 and 22 alone, so the nines remain: neither
  // the change of type nor a short list clears the rest of a card.
  EXPECT_EQ(h(3, 7), 4);
  EXPECT_EQ(w(3, 21), 20.0);
  EXPECT_EQ(w(3, 22), 100.0);
  EXPECT_EQ(w(3, 23), 9.0);
  EXPECT_EQ(w(3, 28), 9.0);
  // Three points of one curve with two pairs to a card: words 29 and 31 on the first card and word
  // 37 on the next.
  EXPECT_EQ(w(4, 29), 0.0);
  EXPECT_EQ(w(4, 31), 0.1);
  EXPECT_EQ(w(4, 37), 0.2);
  // "shth" filled words 10 to 13 with 0.1 and "sthi2", coming later, replaced word 11 only. In the
  // reverse order word 11 would be 0.1 as well.
  for (hxint k : {10, 12, 13}) EXPECT_EQ(w(5, k), 0.1) << k;
  EXPECT_EQ(w(5, 11), 0.2);
  EXPECT_EQ(w(5, 18), 3.0);
}

using lsdysession::runcase;

// The records of the end-to-end case of every built type, read back in
// their word maps: its file ends on the refused hardening parameter, after
// every other definition.
TEST(Dyna3d, TheCaseOfEveryTypeLeavesItsRecords) {
  // The case files live in the source tree, so without it there is nothing to run. An assertion
  // with its own text tells this apart from a wrong result.
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  // The status is 1 by intention, since the case ends on an error. The definitions before the
  // error have been stored by then and are what the rest of this test reads.
  ASSERT_EQ(runcase(src, "dyna3d-materials"), 1);
  // Material, word and value. Material 6 shows how two curves interleave: the strains 0, 0.1 and
  // 0.2 sit in words 29, 31 and 37, and the pressures 0, 10 and 30 beside them in 30, 32 and 38.
  const struct {
    hxint m, k;
    double v;
  } words[] = {{1, 21, 1.0},  {1, 29, 7.5},  {1, 68, 2},     {2, 21, 2.0e11}, {2, 29, 0.3},   {2, 4, 7800},
               {3, 21, 1},    {3, 31, 0.3},  {3, 39, 6},     {3, 45, 2},      {3, 53, 1},     {3, 61, 30},
               {3, 62, 1},    {3, 10, 0.5},  {3, 13, 0.5},   {3, 18, 3},      {4, 53, 1},     {4, 45, 1000},
               {5, 21, 20},   {5, 22, 400},  {5, 30, 1.5e5}, {5, 38, 0.32},   {5, 46, 1.2e-5}, {5, 54, 120},
               {5, 62, 500},  {5, 23, 0},    {6, 26, -1},    {6, 29, 0},      {6, 31, 0.1},   {6, 37, 0.2},
               {6, 30, 0},    {6, 32, 10},   {6, 38, 30},    {7, 29, 2},      {7, 45, 0.5},   {8, 21, 9},
               {8, 120, 3},   {8, 10, 2},    {8, 14, 6},     {9, 22, 3e10},   {9, 1, 1.5},    {9, 2, 0.06},
               {9, 3, 0.1},   {10, 21, -10}, {10, 22, 1e-3}, {10, 119, 1},    {401, 21, 1},   {11, 53, 0.5}};
  for (const auto& x : words) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
  // The same layout for the headers. Word 7 is the type, which need not match the material's
  // number: material 10 is of type 9, and the experimental material 1 carries 15.
  const struct {
    hxint m, k, v;
  } headers[] = {{1, 7, 15}, {2, 7, 1}, {3, 7, 2}, {3, 3, 3},  {5, 7, 4},  {8, 3, 2},  {9, 1, 1},
                 {9, 2, 2},  {10, 3, 1}, {10, 4, 2}, {10, 7, 9}, {401, 7, 1}, {11, 7, 3}};
  for (const auto& x : headers) EXPECT_EQ(h(x.m, x.k), x.v) << "material " << x.m << " header " << x.k;
  EXPECT_EQ(line(1), padded("experimental material type"));
  EXPECT_EQ(line(2), padded("Structural steel, grade S355"));
  // The odd beginning follows from "mhead", which copies the command line from column 7 on.
  // "dynamats 7 6" loses its first six characters and starts as "ts 7 6", and the keywords before
  // "mhead" become part of the title too.
  EXPECT_EQ(line(7), padded("ts 7 6 k 10 go 2 gi 1 beta 0.5 mflag 0 mhead Viscous Rubber"));
  EXPECT_EQ(line(10), padded("material type # 9  (Fluid)"));
}

// The equation-of-state forms as the format's tables give them.
std::vector<Row> coefficientrows() {
  // Static so that the pointers in the rows stay valid after the return, as in cardrows. The
  // single call comes from the static table in eosforms.
  static std::vector<std::string> keys, prompts;
  keys.clear();
  prompts.clear();
  // Seven by four gives 28 coefficients, "a10" to "a73". The second digit starts at 0 and stops at
  // 3, so "a14" and "a24" are not made here and are added by hand below.
  for (char i = '1'; i <= '7'; ++i)
    for (char j = '0'; j <= '3'; ++j) {
      keys.push_back(std::string("a") + i + j);
      prompts.push_back(std::string(" A") + i + j + ":");
    }
  std::vector<Row> rows;
  // "a23" gives 71 + 4 * 1 + 3 = 78, and the last one, "a73", gives 98. The rows added afterwards
  // carry on at word 99 without a gap.
  for (std::size_t k = 0; k < keys.size(); ++k)
    rows.push_back({keys[k].c_str(), prompts[k].c_str(), 71 + 4 * (keys[k][1] - '1') + (keys[k][2] - '0')});
  // These rows point at string literals, which live as long as the program, so they need no place
  // in the static vectors. They go behind the generated ones because the rows are compared in
  // order.
  for (Row r : std::vector<Row>{{"alph/alpha", " Alpha:", 99},
                                {"beta", " Beta:", 100},
                                {"a14", " A14:", 101},
                                {"a24", " A24:", 102},
                                {"e0", " Initial Internal Energy:", 103},
                                {"v0", " Initial Relative Volume:", 104}})
    rows.push_back(r);
  return rows;
}

const std::vector<Type>& eosforms() {
  // The rows of form 1, kept apart because form 6 begins with the same ones. Both vectors are made
  // anew on each call, but the static table is filled from them on the first call only.
  const std::vector<Row> poly = {{"c0", " Pressure Constant:", 71},
                                 {"c1", " Linear Compression Coefficient:", 72},
                                 {"c2", " Quadratic Compression Coefficient:", 73},
                                 {"c3", " Cubic Compression Coefficient:", 74},
                                 {"c4", " First Energy Coefficient:", 75},
                                 {"c5", " Second Energy Coefficient:", 76},
                                 {"c6", " Third Energy Coefficient:", 77},
                                 {"e0", " Initial Internal Energy:", 78},
                                 {"v0", " Initial Relative Volume:", 79}};
  // Form 6 is form 1 with one more row, the load curve in word 80, directly after the last
  // polynomial word, 79.
  std::vector<Row> deposition = poly;
  deposition.push_back({"lc", " Energy Deposition Load Curve:", 80});
  // The numbers have gaps: there is no form 10 or 12, and the tests expect those to be refused.
  // Form 14 has no rows, so naming it is all that it takes. In form 8 four lists of ten fill words
  // 71 to 110 and the single values start at 111, while form 9 lacks the fourth list and has its
  // single values from 101 on.
  static const std::vector<Type> t = {
      {1, "equation of state form 1  (Linear Polynomial)   ", poly},
      {2,
       "equation of state form 2 (JWL High Explosive)   ",
       {{"a", " A:", 71},
        {"b", " B:", 72},
        {"r1", " R1:", 73},
        {"r2", " R2:", 74},
        {"omeg/omega", " Omega:", 75},
        {"e0", " Initial Internal Energy:", 76},
        {"v0", " Initial Relative Volume:", 77}}},
      {3,
       "equation of state form 3 (Sack)",
       {{"a1", " A1:", 71},
        {"a2", " A2:", 72},
        {"a3", " A3:", 73},
        {"b1", " B1:", 74},
        {"b2", " B2:", 75},
        {"e0", " Initial Internal Energy:", 76},
        {"v0", " Initial Relative Volume:", 77}}},
      {4,
       "equation of state form 4 (Gruneisen)    ",
       {{"vci", " Velocity Curve Intercept:", 71},
        {"s1", " First Slope Coefficient:", 72},
        {"s2", " Second Slope Coefficient:", 73},
        {"s3", " Third Slope Coefficient:", 74},
        {"gamm/gamma", " Gamma:", 75},
        {"sa", " First Order Volume Correction Coefficient:", 76},
        {"e0", " Initial Internal Energy:", 77},
        {"v0", " Initial Relative Volume:", 78}}},
      {5, "equation of state form 5  (Ratio Of Polynomials)", coefficientrows()},
      {6, "equation of state form 1  (Linear Polynomial With Energy Deposition)    ", deposition},
      {7,
       "equation of state form 7 (Ignition And Growth Of Reaction In High Explosive)    ",
       {{"ap", " Ap:", 71},
        {"bp", " Bp:", 72},
        {"r1p", " R1p:", 73},
        {"r2p", " R2p:", 74},
        {"g", " Second  Ignition Coeffient, G:", 75},
        {"wpcp", " WpCp:", 79},
        {"ae", " Ae:", 80},
        {"be", " Be:", 81},
        {"wece", " WeCe:", 82},
        {"r1e", " R1e:", 83},
        {"r2e", " R2e:", 87},
        {"fcri/fcrit", " Critical Friction Reacted:", 88},
        {"i", " First Ignition Coefficient, I:", 89},
        {"h", " Growth Coefficient, H:", 90},
        {"z", " Pressure Exponent, z:", 91},
        {"x", " x:", 95},
        {"y", " Reacted Fraction Exponent, y:", 96},
        {"cp", " Heat Capacity Of Reaction Products:", 97},
        {"ce", " Heat Capacity Of Unreacted HE:", 98},
        {"m", " Product Compression Exponent, m:", 103},
        {"e0/eo", " Initial Energy Of HE Per Unit Volume:", 104},
        {"t0/to", " Initial Temperature (Kelvin):", 105}}},
      {8,
       "equation of state form 8 (Tabulated With Compaction)    ",
       {{"eps", "Volumetric Strain", 71, F::list, 10},
        {"pc", "C", 81, F::list, 10},
        {"t", "Temperature", 91, F::list, 10},
        {"ku", "Unloading Bulk Modulus", 101, F::list, 10},
        {"gamm/gamma", " Gamma:", 111},
        {"e0", " Initial Internal Energy:", 112},
        {"v0", " Initial Relative Volume:", 113}}},
      {9,
       "equation of state form 9 (Tabulated)    ",
       {{"eps", "Volumetric Strain", 71, F::list, 10},
        {"pc", "C", 81, F::list, 10},
        {"t", "Temperature", 91, F::list, 10},
        {"gamm/gamma", " Gamma:", 101},
        {"e0", " Initial Internal Energy:", 102},
        {"v0", " Initial Relative Volume:", 103}}},
      {11,
       "equation of state form 11 (Pore Collapse)       ",
       {{"mu1", " Excess Compression Before Collapse:", 73},
        {"mu2", " Virgin And Crushed Curve Intersection:", 74},
        {"e0", " Initial Internal Energy:", 75},
        {"mu0", " Initial Excess Compression:", 76},
        {"virgin", "", 0, F::hook},
        {"crushed", "", 0, F::hook}}},
      {13,
       "equation of state form 13 (Ignition And Growth Of Reaction In High Explosive)   ",
       {{"r1", " R1:", 71},
        {"r2", " R2:", 72},
        {"r5", " R5:", 73},
        {"r6", " R6:", 74},
        {"g", " Second  Ignition Coeffient, G:", 75},
        {"r3", " R3:", 79},
        {"r1e", " R1e:", 80},
        {"r2e", " R2e:", 81},
        {"r3e", " R3e:", 82},
        {"r5e", " R5e:", 83},
        {"r6e", " R6e:", 87},
        {"fmaxi", " Ignition Fmax:", 88},
        {"fq", " Fq:", 89},
        {"g1", " G1:", 90},
        {"m", " Product Compression Exponent, m:", 91},
        {"a1", " a1:", 95},
        {"s1", " s1:", 96},
        {"cp", " Heat Capacity Of Reaction Products:", 97},
        {"ce", " Heat Capacity Of Unreacted HE:", 98},
        {"h", " Nu:", 99},
        {"ccrit", " Ccrit:", 103},
        {"qr", " Qr:", 104},
        {"t0/to", " Initial Temperature (Kelvin):", 105},
        {"fcut", " Minimum fraction reacted:", 106},
        {"tolpi", " Tolerance for pressure iteration:", 107},
        {"chi", " Maximum reaction per cycle:", 108},
        {"a2", " a2:", 111},
        {"s2", " s2:", 112},
        {"g2", " G2:", 113},
        {"fmaxr", " Growth Fmax:", 114},
        {"fminr", " Growth Fmin:", 115}}},
      {14, "equation of state form 13 (Self-Generated Table with Compaction)", {}},
  };
  return t;
}

// Material m has its title at index m - 1, so m must be at least 1. The length is given outright,
// so the result is the whole field of 80 characters with its blanks, which is what padded makes of
// an expected text.
std::string eosline(hxint m) { return std::string(eostitles.text[m - 1], 80); }

TEST(Dyna3d, EveryEquationOfStateRowAsTheFormatGivesIt) {
  // The form numbers are collected in the order the program holds them and compared as a whole, so
  // a form that is added, lost or moved is noticed even where its rows are right.
  std::vector<hxint> have;
  for (const Lsdymodel& m : dynaeosforms()) have.push_back(m.type);
  EXPECT_EQ(have, (std::vector<hxint>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14}));
  for (const Type& t : eosforms()) {
    // The forms have a lookup of their own, so a form and a material type with the same number do
    // not get in each other's way. The pointer is asserted first because the following lines read
    // through it.
    const Lsdymodel* m = dynaeosmodel(t.type);
    ASSERT_NE(m, nullptr) << t.type;
    // The forms share a family object other than that of the materials, again compared by its
    // address.
    EXPECT_EQ(m->family, &dynaeosfamily);
    EXPECT_EQ(padded(m->title), padded(t.name)) << t.type;
    expectrows(t.rows, m->opts, "form " + std::to_string(t.type));
  }
  // The two gaps in the numbering must give a null pointer and not a neighbouring form.
  // IllegalFormEndsTheCommand shows what a command makes of them.
  EXPECT_EQ(dynaeosmodel(10), nullptr);
  EXPECT_EQ(dynaeosmodel(12), nullptr);
  EXPECT_EQ(dynaeosfamily.titlemax, 300);
}

// Every value row of every form, each in a material of its own.
TEST(Dyna3d, EveryEquationOfStateKeywordStoresInItsWord) {
  std::string cmds;
  // No header flag is needed in this version, because the rows tried here all store in the
  // parameter record.
  struct Want {
    hxint m, k;
    double v;
  };
  std::vector<Want> want;
  hxint m = 0;
  for (const Type& t : eosforms())
    for (const Row& r : t.rows) {
      // Skipped before the counter moves, so the curves of form 11 use up no material number. They
      // are checked in the next test, as they store into another work array.
      if (r.form == F::hook) continue;
      const std::string keys(r.key);
      // The first and the last spelling, as for the materials. "gamm/gamma" is tried under both
      // names, and a key without a slash runs twice.
      for (std::string key : {firstkey(r.key), keys.substr(keys.rfind('/') + 1)}) {
        ++m;
        // One half is exact in binary and survives being written with six decimals, so == is a
        // fair comparison. The material's number in the value gives away a number stored in the
        // wrong record.
        const double v = 500.0 + static_cast<double>(m) + 0.5;
        cmds += "dynaeos " + std::to_string(m) + " " + std::to_string(t.type) + " " + key + " " + std::to_string(v);
        // A list gets a second value and its own closing semicolon. The one on the next line then
        // closes the command.
        if (r.form == F::list) cmds += " " + std::to_string(v + 1) + " ;";
        cmds += " ;\n";
        want.push_back({m, r.w, v});
        // The second value of a list must land in the very next word, unlike the points of a
        // material's curve, which take every other word.
        if (r.form == F::list) want.push_back({m, r.w + 1, v + 1});
      }
    }
  const Result res = session(cmds);
  ASSERT_EQ(res.status, 0) << res.out;
  for (const Want& x : want) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
}

// Type and form live side by side in one header, in words 7 and 8, and the two commands must leave
// each other's word and title alone.
TEST(Dyna3d, EquationsOfState) {
  // The form in header word 8, the name in the equation-of-state titles;
  // the material's own title stays.
  Result r = session("dynamats 5 1 e 1 ;\ndynaeos 5 1 c0 1.5 ;\ndynaeos 4 14 ;\ndynaeos 301 2 a 3 ;\n"
                     "dynaeos 7 3 head\nSack of material seven\n;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(5, 8), 1);
  EXPECT_EQ(h(5, 7), 1);
  EXPECT_EQ(w(5, 71), 1.5);
  EXPECT_EQ(eosline(5), padded("equation of state form 1  (Linear Polynomial)"));
  EXPECT_EQ(line(5), padded("material type # 1  (Elastic)"));
  EXPECT_EQ(h(4, 8), 14);
  // Material 4 has an equation of state but no material definition, so its type is still 0.
  EXPECT_EQ(h(4, 7), 0);
  EXPECT_EQ(eosline(4), padded("equation of state form 13 (Self-Generated Table with Compaction)"));
  EXPECT_EQ(w(301, 71), 3.0);
  // The line after "head" went to the titles of the equations of state. The material's own title
  // must stay blank, which the next line checks.
  EXPECT_EQ(eosline(7), padded("Sack of material seven"));
  EXPECT_EQ(line(7), padded(""));

  // Tables of form 8: the words past the values read keep theirs; eleven
  // values store ten, and the reader goes on (the file handed over).
  r = session("dynaeos 1 8 t 9 9 9 9 ; eps 1 2 3 ; ;\nerrmod 2\ndynaeos 2 8 eps 1 2 3 4 5 6 7 8 9 10 11 ;");
  // The list "t" was read first, with four nines, then "eps" with three values. Words 71 to 73
  // hold the strains, word 74 is still zero, and words 91 to 94 keep their nines, so a list
  // touches only as many words as it has values.
  EXPECT_EQ(w(1, 71), 1.0);
  EXPECT_EQ(w(1, 73), 3.0);
  EXPECT_EQ(w(1, 74), 0.0);
  EXPECT_EQ(w(1, 91), 9.0);
  EXPECT_EQ(w(1, 94), 9.0);
  // The tenth of the eleven values sits in the last word of the list, 71 + 9 = 80. The eleventh
  // brings the error and is not stored.
  EXPECT_EQ(w(2, 80), 10.0);
  EXPECT_NE(r.out.find(" error - too many items in the list"), std::string::npos) << r.out;

  // Form 11: each curve appended to work array eosdata, the record with its
  // count and the array's length before it.
  r = session("dynaeos 6 11 virgin 0 0 0.1 5 ; crushed ; virgin 1 2 ; mu1 0.25 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // Word 77 is the length of the array before the newest virgin curve, so that curve starts one
  // word further on. Word 78 is the same for the crushed curve.
  const hxint l = static_cast<hxint>(w(6, 77));
  // The count is in pairs and belongs to the curve given last: "virgin 1 2" is one pair, although
  // the first virgin curve had two.
  EXPECT_EQ(w(6, 71), 1.0);
  EXPECT_EQ(w(6, 72), 0.0);
  // The crushed curve was empty and came just before the second virgin one. It added nothing, so
  // both noted the same length.
  EXPECT_EQ(w(6, 78), static_cast<double>(l));
  EXPECT_EQ(w(6, 73), 0.25);
  // Only the two numbers of the last curve lie behind position l, so the array ends at l + 2.
  ASSERT_EQ(walen(wa::eosdata), l + 2);
  const double values[] = {0, 0, 0.1, 5, 1, 2};
  // A new curve does not overwrite the old one. The four numbers of the first virgin curve still
  // fill positions l - 3 to l, and the new pair follows at l + 1 and l + 2, though the record now
  // points at the new pair alone.
  for (hxint k = 0; k < 6; ++k) EXPECT_EQ(wareal(wa::eosdata, l - 3 + k), values[k]) << k;
}

// A curve ended by ":" stores nothing of it, and the error ends the file.
TEST(Dyna3d, EquationOfStateCurveRefused) {
  const Result r = session("dynaeos 6 11 virgin 1 2 : ;");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - :        illegal list terminator\n"), std::string::npos) << r.out;
  // The count and the position are both still zero, so the record does not refer to a curve that
  // was broken off.
  EXPECT_EQ(w(6, 71), 0.0);
  EXPECT_EQ(w(6, 77), 0.0);
}

// A form without a reader is warned of; the word that started the command
// does not start another, so the next command runs as typed.
TEST(Dyna3d, IllegalFormEndsTheCommand) {
  // The first command has no closing semicolon, because the refused form number ends it. If the
  // reader went on looking for keywords, it would take in the next line, and material 3 would not
  // be defined.
  const Result r = session("dynaeos 4 10\ndynamats 3 1 e 1 ;\ndynaeos 4 12 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" warning - illegal equation of state type number       10\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" warning - illegal equation of state type number       12\n"), std::string::npos) << r.out;
  // The illegal number stays in header word 8, and it is the later of the two, 12, so the number
  // is stored before it is judged.
  EXPECT_EQ(h(4, 8), 12);
  EXPECT_EQ(w(3, 21), 1.0);
}

// The records of the end-to-end case of the equations of state.
TEST(Dyna3d, TheCaseOfTheEquationsOfStateLeavesItsRecords) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  ASSERT_EQ(runcase(src, "dyna3d-eos"), 1);
  // Material, word and value, compared exactly. Most of these materials have an equation of state
  // only, so the words lie from 71 up.
  const struct {
    hxint m, k;
    double v;
  } words[] = {{5, 21, 2e5},  {5, 71, 1.5},   {5, 72, 2},     {5, 79, 1},    {6, 71, 3.7e11}, {6, 75, 0.3},
               {6, 77, 1},    {7, 71, 1},     {7, 98, 2},     {7, 101, 3},   {7, 99, 0.5},    {8, 72, -0.1},
               {8, 83, 3e8},  {8, 101, 1e9},  {8, 103, 1e9},  {8, 111, 2},   {9, 71, 3},      {9, 72, 2},
               {9, 73, 0.1},  {9, 74, 0.2},   {9, 76, 0},     {10, 103, 0.5}, {10, 105, 298}, {10, 115, 0.1},
               {11, 4, 1800}, {13, 71, 0}};
  for (const auto& x : words) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
  const hxint forms[] = {1, 2, 5, 8, 11, 13, 14, 10, 11};  // materials 5 to 13
  // The list starts with material 5, hence the shift of the index. Material 12 has the number 10,
  // which has no reader but is kept in the header all the same.
  for (hxint m = 5; m <= 13; ++m) EXPECT_EQ(h(m, 8), forms[m - 5]) << m;
  // The two curves of material 9, one after the other in work array eosdata.
  const hxint v = static_cast<hxint>(w(9, 77)), c = static_cast<hxint>(w(9, 78));
  // The virgin curve has three pairs, which are six numbers, so the crushed one begins six
  // positions later.
  EXPECT_EQ(c, v + 6);
  const double curves[] = {0, 0, 0.1, 5, 0.2, 20, 0, 0, 0.2, 20};
  // The noted position is the array's length before the curve, so the first number lies at v + 1.
  // Both curves are read in one go: six numbers of the first, then four of the second.
  for (hxint k = 0; k < 10; ++k) EXPECT_EQ(wareal(wa::eosdata, v + 1 + k), curves[k]) << k;
  EXPECT_EQ(eosline(5), padded("equation of state form 1  (Linear Polynomial)"));
  EXPECT_EQ(eosline(6), padded("JWL of the charge"));
  EXPECT_EQ(line(5), padded("material type # 1  (Elastic)"));
}

// The checks of types 10 to 19: the file hands over to the terminal at the
// error ("errmod 2"), whose lines then show whether the reader read on.
Result handover(const std::string& commands, const std::string& typed) {
  // The titles are held in a global variable and not in the work arrays, so they are cleared by
  // hand. Otherwise a title from an earlier test could still be there when this run is checked.
  analysis::mattitles = Mattitles{};
  hxtest::Hxrun r;
  // "errmod 2" has to come first, so that it is in force when the commands meet their error. No
  // "end" is written to the file, so the typed lines must bring it, as each caller's do.
  r.put("case.hx", "errmod 2\ndyna3d\n" + commands + "\n");
  Result res;
  // The second argument is what is typed at the terminal once the file has been given up.
  res.status = r.run({"-nogui", "i=case.hx"}, typed);
  res.out = r.out;
  return res;
}

TEST(Dyna3d, OptionWordsAndChecks) {
  // The words are given in pairs that fight over one place: "pcut" and "sigmam" in word 31, "pr"
  // and "g" in word 21, and "eps" and "ps" from word 37 on. The order within each command decides
  // what must be found afterwards.
  Result r = session("dynamats 1 10 ispall smax ;\ndynamats 2 15 iter accurate ispall hydro pcut -100 sigmam 500 ;\n"
                     "dynamats 3 16 pr 0.2 g 3.0e9 ;\ndynamats 4 16 g 3.0e9 pr 0.2 eps 1 2 ; ps 7 ; ;\n"
                     "dynamats 5 11 to 1500 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 27), 2.0);
  EXPECT_EQ(w(2, 33), 1.0);
  EXPECT_EQ(w(2, 32), 3.0);
  EXPECT_EQ(w(2, 31), 500.0);
  // "g" came last, so word 21 holds the shear modulus with its sign turned. Material 4 has the two
  // the other way round and keeps the plain 0.2.
  EXPECT_EQ(w(3, 21), -3.0e9);
  EXPECT_EQ(w(4, 21), 0.2);
  // "ps" had one value and replaced the first strain only. The second strain is still in word 38,
  // which shows that the shorter list does not clear what the longer one left.
  EXPECT_EQ(w(4, 37), 7.0);
  EXPECT_EQ(w(4, 38), 2.0);
  // "to" is the second spelling of "t0", and both store in word 38.
  EXPECT_EQ(w(5, 38), 1500.0);

  // A word outside the option's list: 0.0, the message, and the reader reads on.
  r = handover("dynamats 1 10 ispall smax ispall plx rho 1 ;", "rho 5 ;\nend\n");
  // The refused word is printed on 8 characters, hence the blanks after "plx".
  EXPECT_NE(r.out.find(" error - plx      is an illegal spall model\n"), std::string::npos) << r.out;
  // The first "ispall smax" had stored 2, so the zero was written by the refused second one. The
  // typed "rho 5" on the next line was taken as an option, which it can only be if the reader is
  // still at work on the material.
  EXPECT_EQ(w(1, 27), 0.0);
  EXPECT_EQ(w(1, 4), 5.0);
  r = handover("dynamats 1 15 iter accurate iter slow ;", "rho 5 ;\nend\n");
  EXPECT_NE(r.out.find(" error - slow     is an illegal iteration option\n"), std::string::npos) << r.out;
  EXPECT_EQ(w(1, 33), 0.0);
  EXPECT_EQ(w(1, 4), 5.0);
  r = handover("dynamats 1 15 ispall x ;", "end\n");
  EXPECT_NE(r.out.find(" error - x        is an illegal spall model option\n"), std::string::npos) << r.out;

  // Type 16: the checked values stay stored, and the reader reads on.
  r = handover("dynamats 1 16 r 120 ;", "lc 0 ;\nrho 5 ;\nend\n");
  // Two errors in one material, the first from the file and the second from the typed line. That
  // the second is reported at all shows that the reader went on after the first.
  EXPECT_NE(r.out.find(" error - pertage out of range\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" error - load curve number out of range\n"), std::string::npos) << r.out;
  // The value is stored before it is checked, so 120 stays in the record although it was refused.
  EXPECT_EQ(w(1, 29), 120.0);
  EXPECT_EQ(w(1, 34), 0.0);
  EXPECT_EQ(w(1, 4), 5.0);

  // Type 19: the load curve stays stored and the reader ends; what follows
  // is read as commands.
  r = handover("dynamats 1 19 lce -1 ;", "tss 5 ;\nend\n");
  EXPECT_NE(r.out.find(" error - load curve number must be positive\n"), std::string::npos) << r.out;
  // Here too the refused number stays, but the typed "tss 5" did not reach the material: word 28
  // is zero, since the reader had ended and the line was read as a command. This is the difference
  // between the load curves of type 19 and those of type 16.
  EXPECT_EQ(w(1, 25), -1.0);
  EXPECT_EQ(w(1, 28), 0.0);
}

// The records of the end-to-end case of types 10 to 19.
TEST(Dyna3d, TheCaseOfTypes10To19LeavesItsRecords) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  ASSERT_EQ(runcase(src, "dyna3d-types-10-19"), 1);
  // Material and type numbers agree in this case file, so a row can be looked up directly in the
  // table of types. Word 21 of material 16 is negative because "g" stores its value with the sign
  // turned.
  const struct {
    hxint m, k;
    double v;
  } words[] = {{10, 21, 80e9},  {10, 27, 1},     {10, 38, 0.1},   {10, 54, 4e8},   {11, 38, 2310},  {11, 45, 3},
               {11, 65, 9},     {11, 61, 5},     {12, 29, 160e9}, {13, 25, -1e9},  {14, 28, 1e3},   {14, 31, -0.1},
               {14, 32, 1e5},   {15, 31, -1e9},  {15, 32, 2},     {15, 33, 0},     {15, 39, -2.12}, {15, 63, 1e-9},
               {16, 21, -12e9}, {16, 29, 2},     {16, 35, 2},     {16, 38, 0.01},  {16, 54, 2e6},   {17, 61, -3e6},
               {18, 23, 5e8},   {19, 23, 1},     {19, 25, 0},     {19, 28, 0}};
  for (const auto& x : words) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
  // Header word 7 is compared with the material's own number, which works because the file gives
  // material 10 type 10, and so on up to 19.
  for (hxint m = 10; m <= 19; ++m) EXPECT_EQ(h(m, 7), m) << m;
  EXPECT_EQ(line(13), padded("material type # 13 (Elasstic-Plastic with Failure Model)"));
}

// Declared here because the tests of the angle lists come before the chain's own tests, where the
// function is defined.
std::vector<hxint> chainwalk();

// Type 22's material angles: each "beta" list appended to the side lists
// at once, none too, word 179 pointing at the newest record; a list that
// fails appends nothing. Type 24's curves keep what a failed list read, and
// the reader ends.
TEST(Dyna3d, AnglesAndCurvesOfTypes22And24) {
  // Material 1 has no angles, material 2 has two lists and material 3 has an empty one. The two
  // materials of type 21 then show that "beta" is a plain value there, sharing word 61 with "dx".
  Result r = session("dynamats 1 22 ea 1 ;\ndynamats 2 22 beta 0 45 90 ; beta 30 ; ;\ndynamats 3 22 beta ; ;\n"
                     "dynamats 4 21 dx 1 beta 30 ; dynamats 5 21 beta 30 dx 1 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 101), -1.0);
  // Zero means that there is no list. It cannot be mistaken for a record, because positions in the
  // array start at 1.
  EXPECT_EQ(w(1, 179), 0.0);
  const std::vector<hxint> records = chainwalk();
  // Three records, one for each list and not one for each material. An assertion, since the lines
  // below index the vector.
  ASSERT_EQ(records.size(), 3U);
  // The second list does not replace the first in the array. Both remain, and word 179 points at
  // the later one, so the record at records[0] can only be found by walking the chain.
  EXPECT_EQ(w(2, 179), static_cast<double>(records[1]));
  EXPECT_EQ(matangles(records[0]), (std::vector<double>{0, 45, 90}));
  EXPECT_EQ(matangles(records[1]), (std::vector<double>{30}));
  EXPECT_EQ(w(3, 179), static_cast<double>(records[2]));
  // The word after the link is the count. An empty list has a record like the others, with 0
  // there.
  EXPECT_EQ(wareal(wa::shmatang, records[2] + 1), 0.0);
  EXPECT_EQ(w(4, 61), 30.0);
  // Material 4 gave "dx" and then "beta", material 5 the reverse, and in both the later value
  // stands in word 61.
  EXPECT_EQ(w(5, 61), 1.0);

  r = handover("dynamats 1 22 beta 10 20 : ;", "rho 5 ;\nend\n");
  EXPECT_EQ(w(1, 179), 0.0);
  EXPECT_EQ(w(1, 4), 0.0);
  // One word is left, the end mark of an empty chain. The two angles read before the colon were
  // not written to it. The zero in word 4 above shows that the typed "rho 5" no longer reached the
  // material.
  EXPECT_EQ(walen(wa::shmatang), 1);

  r = handover("dynamats 1 24 eps 1 2 3 4 5 6 7 8 9 ;", "rho 5 ;\nend\n");
  EXPECT_NE(r.out.find(" error - too many items in the list"), std::string::npos) << r.out;
  // Nine values were given for eight words, 53 to 60. The eighth is in place, so this list is
  // filled while it is read, unlike the angles, which are appended only when complete.
  EXPECT_EQ(w(1, 60), 8.0);
  EXPECT_EQ(w(1, 4), 0.0);
}

// The records of the end-to-end case of types 21 to 27.
TEST(Dyna3d, TheCaseOfTypes21To27LeavesItsRecords) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  ASSERT_EQ(runcase(src, "dyna3d-types-21-27"), 1);
  const struct {
    hxint m, k;
    double v;
  } words[] = {{21, 34, 3e-5}, {21, 39, 6},    {21, 54, 1},    {21, 61, 30},   {22, 27, 7},    {22, 46, 1},
               {22, 67, 12},   {22, 68, 0.1},  {22, 101, -1},  {24, 39, 0.2},  {24, 48, 3},    {24, 55, 0.2},
               {24, 63, 320},  {25, 33, 2},    {25, 61, -1e5}, {26, 27, 4},    {26, 34, 3e5},  {27, 23, 0.495}};
  for (const auto& x : words) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
  // The case has one list, and the chain check below finds the same single record, so nothing else
  // was appended on the way.
  EXPECT_EQ(matangles(static_cast<hxint>(w(22, 179))), (std::vector<double>{0, 45, -45, 90}));
  EXPECT_EQ(chainwalk().size(), 1U);
  EXPECT_EQ(line(26), padded("material type # 26 (Metaic HoneyComb)"));
}

// Type 20's prescribed motions: six entries at most, each counted once
// whole; a load curve that is not positive stays in its entry word, is
// reported and ends the reader.
TEST(Dyna3d, RigidMotions) {
  // Despite the name, the loop makes five motions. The sixth is a "bpm" in the first command and a
  // further "rbv" in the later one, so the same text serves both to fill the table and to run over
  // it.
  std::string six;
  for (int k = 1; k <= 5; ++k) six += " rbv " + std::to_string(k) + " 2 1 0 0";
  Result r = session("dynamats 1 20 bpm dof 3 lcid 2 sf 1.5 v 1 0 0 ; rbv 7 2.5 0 1 0 bpm ; ;\n"
                     "dynamats 2 20" + six + " bpm ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // Three entries are counted: a "bpm" with options, an "rbv" and a bare "bpm", which counts even
  // though it was given nothing.
  EXPECT_EQ(w(1, 70), 3.0);
  // Each entry takes six words from word 71 on: the kind of motion, the load curve, the factor and
  // three components. "rbv" puts 4 in the first of them by itself, while "bpm" takes the number
  // from "dof". The bare "bpm" leaves six zeros.
  const double entries[] = {3, 2, 1.5, 1, 0, 0, 4, 7, 2.5, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  for (hxint k = 0; k < 18; ++k) EXPECT_EQ(w(1, 71 + k), entries[k]) << 71 + k;
  EXPECT_EQ(w(2, 70), 6.0);
  // The fifth entry starts at 71 + 4 * 6 = 95, so its load curve number, 5, is in word 96.
  EXPECT_EQ(w(2, 96), 5.0);

  // A redefinition starts from no entries.
  r = handover("dynamats 2 20 rbv 1 1 1 1 1 rbv 0 ;", "rho 5 ;\nend\n");
  EXPECT_NE(r.out.find(" error - load curve number must be positive\n"), std::string::npos) << r.out;
  // The second motion failed on its load curve 0, so one is counted. Its first word, 77, is
  // already filled with 4, and the refused 0 stands in 78: what is stored of an entry lies in the
  // record before it is counted, and only the count says how many are whole.
  EXPECT_EQ(w(2, 70), 1.0);
  EXPECT_EQ(w(2, 77), 4.0);
  EXPECT_EQ(w(2, 78), 0.0);
  EXPECT_EQ(w(2, 4), 0.0);
  // Five from the text and "rbv 6" make six, so "rbv 7" is the first one too many. The count must
  // stay at 6.
  r = handover("dynamats 2 20" + six + " rbv 6 1 0 0 0 rbv 7 ;", "end\n");
  EXPECT_NE(r.out.find(" error - too many boundary conditions\n"), std::string::npos) << r.out;
  EXPECT_EQ(w(2, 70), 6.0);
  // The error comes inside the first entry, so the count is still zero although "dof 1" had been
  // read.
  r = handover("dynamats 2 20 bpm dof 1 x ;", "end\n");
  EXPECT_NE(r.out.find(" error - illegal boundary condition option\n"), std::string::npos) << r.out;
  EXPECT_EQ(w(2, 70), 0.0);
}

// Type 23's tables in a fresh block of work array matlamin for every
// definition, the largest count in word 21, its angles as type 22's.
TEST(Dyna3d, LaminateTables) {
  // The first definition fills several tables, and the second gives the same material again with
  // only "eb". What the second one leaves alone is as important here as what it stores.
  Result r = session("dynamats 1 23 ea 1 2 3 ; t 10 20 ; aopt 3 v1 1 beta 0 90 ; ;\ndynamats 1 23 eb 5 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // Word 100 holds the length of the array before the material's block, so the block begins at b +
  // 1. Thirteen tables of 48 words make the 624 of one block, and the newest block is the last in
  // the array.
  const hxint b = static_cast<hxint>(w(1, 100));
  EXPECT_EQ(walen(wa::matlamin), b + 624);
  // "eb" is the second table, so its first value is at b + 48 + 1.
  EXPECT_EQ(wareal(wa::matlamin, b + 49), 5.0);
  // The block of the first definition is still in the array, just before the new one, although the
  // record no longer points at it.
  const hxint first = b - 624;
  for (hxint k = 0; k < 3; ++k) EXPECT_EQ(wareal(wa::matlamin, first + 1 + k), k + 1.0) << k;
  // The temperatures are the thirteenth table and start after 12 * 48 = 576 words.
  EXPECT_EQ(wareal(wa::matlamin, first + 577), 10.0);
  EXPECT_EQ(wareal(wa::matlamin, first + 578), 20.0);
  // The count comes from the three values of "ea" in the first definition. The single value of the
  // second does not lower it, though it went into a fresh block.
  EXPECT_EQ(w(1, 21), 3.0);
  EXPECT_EQ(w(1, 101), -1.0);
  EXPECT_EQ(w(1, 45), 3.0);
  EXPECT_EQ(w(1, 53), 1.0);
  // The second definition gave no angles, and word 179 still points at the list of the first.
  EXPECT_EQ(matangles(static_cast<hxint>(w(1, 179))), (std::vector<double>{0, 90}));
  EXPECT_EQ(line(1), padded("material type # 23 (Thermal Orthotropic Elastic Laminate)"));

  // A table that fails keeps what it read and changes no count.
  r = handover("dynamats 1 23 ea 1 2 ; ec 1 2 3 4 :", "rho 5 ;\nend\n");
  const hxint b2 = static_cast<hxint>(w(1, 100));
  // "ec" is the third table and starts at b2 + 97, so the fourth value is at b2 + 100. It was
  // stored before the colon broke the table off, but the count below remains at 2, from "ea".
  EXPECT_EQ(wareal(wa::matlamin, b2 + 100), 4.0);
  EXPECT_EQ(w(1, 21), 2.0);
  EXPECT_EQ(w(1, 4), 0.0);
}

// The records of the end-to-end cases of the angles, the rigid material and
// the laminate.
TEST(Dyna3d, TheCasesOfAnglesMotionsAndTablesLeaveTheirRecords) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  // This case runs to its end without an error. The one of the rigid and laminate materials
  // further down ends with status 1.
  ASSERT_EQ(runcase(src, "dyna3d-angles"), 0);
  EXPECT_EQ(h(1, 7), 22);
  EXPECT_EQ(w(1, 101), -1.0);
  // The first list in the array starts at position 1, directly where the end mark of the empty
  // chain stood.
  EXPECT_EQ(w(1, 179), 1.0);
  EXPECT_EQ(matangles(1), (std::vector<double>{0, 45, 90}));
  EXPECT_EQ(chainwalk(), (std::vector<hxint>{1}));

  ASSERT_EQ(runcase(src, "dyna3d-rigid-laminate"), 1);
  // Two entries of six words: an "rbv", marked by 4, and a "bpm" for direction 3 with curve 2 and
  // factor 1.5.
  const double motion[] = {4, 1, 1, 0, 0, -1, 3, 2, 1.5, 1, 0, 0};
  for (hxint k = 0; k < 12; ++k) EXPECT_EQ(w(1, 71 + k), motion[k]) << 71 + k;
  EXPECT_EQ(w(1, 70), 2.0);
  EXPECT_EQ(w(1, 4), 7800.0);
  const hxint b = static_cast<hxint>(w(2, 100));
  // The second value of each of the three moduli tables, which lie 48 words apart.
  for (hxint t : {0, 1, 2}) EXPECT_EQ(wareal(wa::matlamin, b + 48 * t + 2), 2e9) << t;
  EXPECT_EQ(wareal(wa::matlamin, b + 145), 0.3);
  EXPECT_EQ(wareal(wa::matlamin, b + 578), 200.0);
  EXPECT_EQ(w(2, 21), 2.0);
  EXPECT_EQ(w(2, 53), 1.0);
  EXPECT_EQ(w(2, 62), 1.0);
  EXPECT_EQ(matangles(static_cast<hxint>(w(2, 179))), (std::vector<double>{0, 90, 0}));
  // Material 3 has the full six motions counted.
  EXPECT_EQ(w(3, 70), 6.0);
}

// A rigid, composite or laminate material with an equation of state: their
// words overlap, which is warned of in either order; the words stay.
TEST(Dyna3d, SharedWordsWarned) {
  // Material 1 gets its type first and then the equation of state, and material 2 the reverse, so
  // that both commands are seen to make the check. Material 3 is elastic and must bring no
  // warning.
  const Result r = session("dynamats 1 20 rbv 1 1 0 0 1 ;\ndynaeos 1 1 c0 5 ;\ndynaeos 2 2 a 1 ;\n"
                           "dynamats 2 22 ea 1 ;\ndynamats 3 1 e 1 ;\ndynaeos 3 1 c0 1 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" warning - material type       20 and its equation of state share record words 71 to 115\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(" warning - material type       22 and its equation of state share record words 71 to 115\n"),
            std::string::npos)
      << r.out;
  // The total at the end of the run pins the number of warnings to the two expected, so one for
  // material 3 would be noticed.
  EXPECT_NE(r.out.find("       2 WARNING(S)"), std::string::npos) << r.out;
  // "c0" overwrote the first word of the motion, which had been 4. The count in word 70 lies
  // outside the shared words and still says 1.
  EXPECT_EQ(w(1, 71), 5.0);
  EXPECT_EQ(w(1, 70), 1.0);
}

// Types 28 and 30 to 36: the shell kind of types 30 and 34 before anything
// is read, the whole number of type 33's substeps, and the curves of type
// 35, which end the reader when they fail and keep what they read.
TEST(Dyna3d, Types28To36) {
  Result r = session("dynamats 1 30 e 1 ;\ndynamats 2 34 beam ;\ndynamats 3 33 vx 1 dx 2 ax 3 npss 3.9 ;\n"
                     "dynamats 4 35 sigmay 9 9 9 9 9 9 9 9 ; ep 1 2 3 ; ;\ndynamats 5 28 e 7 ;\ndynamats 6 36 nu 4 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // Type 30 is a shell without being told so. For type 34 the keyword "beam" gives 2, which works
  // only because the default is set before the keywords are read. Set afterwards, it would undo
  // the user's choice.
  EXPECT_EQ(h(1, 3), 3);
  EXPECT_EQ(h(2, 3), 2);
  // "vx" and "dx" share word 42 in type 33, and the later one stays. "ax" has word 39, so the
  // three components do not lie together as they do in the other types.
  EXPECT_EQ(w(3, 42), 2.0);
  EXPECT_EQ(w(3, 39), 3.0);
  EXPECT_EQ(w(3, 51), 3.0);
  EXPECT_EQ(w(4, 55), 3.0);
  // "ep" has three values in words 53 to 55 and leaves the next one at zero. The eight stresses
  // given before it are untouched up to word 68.
  EXPECT_EQ(w(4, 56), 0.0);
  EXPECT_EQ(w(4, 68), 9.0);
  EXPECT_EQ(w(5, 21), 7.0);
  EXPECT_EQ(w(6, 61), 4.0);
  EXPECT_EQ(line(6), padded("material type # 36 (Brittle Damage Model"));

  r = handover("dynamats 1 35 sigmay 1 2 3 4 5 6 7 8 9 ;", "rho 5 ;\nend\n");
  EXPECT_NE(r.out.find(" error - too many items in the list"), std::string::npos) << r.out;
  EXPECT_EQ(w(1, 68), 8.0);
  EXPECT_EQ(w(1, 4), 0.0);
}

// The records of the end-to-end case of types 28 to 36.
TEST(Dyna3d, TheCaseOfTypes28To36LeavesItsRecords) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  ASSERT_EQ(runcase(src, "dyna3d-types-28-36"), 1);
  const struct {
    hxint m, k;
    double v;
  } words[] = {{28, 45, 1e9}, {30, 37, 2e8}, {31, 33, 10},  {31, 46, -1},  {32, 53, 1e9}, {33, 32, 2},
               {33, 38, 30},  {33, 42, 1},   {33, 48, 3},   {33, 51, 4},   {33, 54, 0.1}, {33, 62, 3e8},
               {34, 53, 1.2}, {35, 34, 5},   {35, 46, 0.5}, {35, 61, 2e8}, {36, 53, 0.03}};
  for (const auto& x : words) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
  EXPECT_EQ(h(30, 3), 3);
  EXPECT_EQ(h(34, 3), 3);
  // Type 28 gets no default kind, so its header word stays 0, in contrast to types 30 and 34.
  EXPECT_EQ(h(28, 3), 0);
}

// Types 37 to 43: the swapped words of types 38 and 39, type 41's angles
// appended at once with the record re-addressed after, the integration
// point materials of type 42.
TEST(Dyna3d, Types37To43) {
  // The index into the rows is one less than the point. The three chosen prompts cover a regular
  // "-st", the exception at 12 and the last row.
  EXPECT_EQ(std::string(dynamodel(42)->opts[0].prompt), " Material number of 1-st integration point:");
  EXPECT_EQ(std::string(dynamodel(42)->opts[11].prompt), " Material number of 12-th integration point:");
  EXPECT_EQ(std::string(dynamodel(42)->opts[46].prompt), " Material number of 47-th integration point:");
  // "axy" is 1 and "ayy" is 2 for both of the first two materials, so the same input must turn up
  // in swapped words. The third gives "ea" after its angles: the append may move the work arrays,
  // and a value written through an old address would be lost.
  Result r = session("dynamats 1 38 axy 1 ayy 2 ;\ndynamats 2 39 axy 1 ayy 2 m 3 d0 4 ;\n"
                     "dynamats 3 41 beta 10 20 ; ea 5 ;\ndynamats 4 41 beta ; ;\ndynamats 5 42 mn47 3 ;\n"
                     "dynamats 6 43 node2 1 yp 2 ;\ndynamats 7 40 dx 1 beta 30 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 54), 1.0);
  EXPECT_EQ(w(1, 55), 2.0);
  EXPECT_EQ(w(2, 54), 2.0);
  EXPECT_EQ(w(2, 55), 1.0);
  EXPECT_EQ(w(2, 59), 3.0);
  EXPECT_EQ(w(2, 60), 4.0);
  EXPECT_EQ(matangles(static_cast<hxint>(w(3, 179))), (std::vector<double>{10, 20}));
  // Read after the list, and still stored in the material's own record.
  EXPECT_EQ(w(3, 21), 5.0);
  EXPECT_EQ(wareal(wa::shmatang, static_cast<hxint>(w(4, 179)) + 1), 0.0);
  // Materials 3 and 4 have one list each, and the empty one counts as a record too.
  EXPECT_EQ(chainwalk().size(), 2U);
  EXPECT_EQ(w(5, 67), 3.0);
  EXPECT_EQ(w(6, 54), 2.0);
  EXPECT_EQ(w(7, 61), 30.0);

  // The damage exponent belongs to type 39 only, so the plain model must refuse the keyword.
  r = session("dynamats 1 38 m 3 ;");
  EXPECT_NE(r.out.find(" error - keyword m        not a recognized material option\n"), std::string::npos) << r.out;
  r = session("dynamats 1 42 mn48 3 ;");
  EXPECT_NE(r.out.find(" error - keyword mn48     not a recognized material option\n"), std::string::npos) << r.out;
}

// The records of the end-to-end case of types 37 to 43.
TEST(Dyna3d, TheCaseOfTypes37To43LeavesItsRecords) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  ASSERT_EQ(runcase(src, "dyna3d-types-37-43"), 1);
  const struct {
    hxint m, k;
    double v;
  } words[] = {{37, 23, 0.1},  {37, 33, -1e5}, {37, 49, 0.01}, {37, 54, 0.8}, {38, 24, 0.9}, {38, 41, 13},
               {38, 52, 18},   {38, 54, 1},    {38, 55, 2},    {38, 58, 0.5}, {39, 54, 2},   {39, 55, 1},
               {39, 59, 3},    {39, 60, 0.01}, {40, 53, 1},    {40, 54, 1},   {40, 63, 1},   {41, 34, 0.01},
               {41, 37, 1e8},  {42, 21, 1},    {42, 22, 2},    {42, 32, 12},  {42, 67, 47},  {43, 38, 3},
               {43, 42, 0.1},  {43, 53, 11},   {43, 55, 13},   {43, 63, 1}};
  for (const auto& x : words) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
  // The angles are found through the position in word 179, as for type 22.
  EXPECT_EQ(matangles(static_cast<hxint>(w(41, 179))), (std::vector<double>{0, 90}));
  EXPECT_EQ(w(44, 59), 0.0);
}

// Types 44 to 70: the damage and scale-factor lists of type 45, warned of
// unless they hold 13 values and stored only when read whole; the 21
// constants of type 46; the spall word and the coefficients of type 64.
TEST(Dyna3d, Types44To70) {
  // The 21 constants are written as one run without a semicolon behind them. "smat" knows how many
  // it needs, so the keyword "ax" follows directly. The constants go to words 21 to 41.
  std::string constants;
  for (int k = 1; k <= 21; ++k) constants += " " + std::to_string(k);
  Result r = session("dynamats 1 45 vdf 1 2 3 ; ;\ndynamats 2 45 vsf 1 2 3 4 5 6 7 8 9 10 11 12 13 ; ;\n"
                     "dynamats 3 46 smat" + constants + " ax 1 xp 2 ;\ndynamats 4 64 ispall ;\n"
                     "dynamats 5 64 ec4 4 ec5 5 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" warning - damage function requires exactly 13 values\n"
                       " warning   in DYNA3D material number        1\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("scale factor requires"), std::string::npos) << r.out;
  // The three values were stored from word 37 on in spite of the warning: a wrong number of values
  // is pointed out but not refused.
  EXPECT_EQ(w(1, 39), 3.0);
  EXPECT_EQ(w(1, 40), 0.0);
  // Thirteen values from word 53 on end in word 65. This list has the right length, so the output
  // must hold no warning about it.
  EXPECT_EQ(w(2, 65), 13.0);
  EXPECT_EQ(w(3, 21), 1.0);
  EXPECT_EQ(w(3, 41), 21.0);
  EXPECT_EQ(w(3, 53), 2.0);
  // "ispall" was followed directly by the semicolon, and the keyword by itself stored 4.
  EXPECT_EQ(w(4, 53), 4.0);
  EXPECT_EQ(w(5, 65), 4.0);
  // The coefficients do not run on in one piece: "ec4" is in word 65 and "ec5" goes to word 179.
  // The zero in word 66 shows that nothing was put where the next one might be looked for.
  EXPECT_EQ(w(5, 179), 5.0);
  EXPECT_EQ(w(5, 66), 0.0);

  r = handover("dynamats 1 45 vsf 1 2 3 4 5 6 7 8 9 10 11 12 13 14 ;", "rho 5 ;\nend\n");
  EXPECT_NE(r.out.find(" error - too many items in the list"), std::string::npos) << r.out;
  // Fourteen values are one too many, and not even the first of them is in the record. The lists
  // of types 24 and 35 behave differently and keep the first eight.
  EXPECT_EQ(w(1, 53), 0.0);
  EXPECT_EQ(w(1, 4), 0.0);
}

// The records of the end-to-end case of types 44 to 70.
TEST(Dyna3d, TheCaseOfTypes44To70LeavesItsRecords) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  ASSERT_EQ(runcase(src, "dyna3d-types-44-70"), 1);
  // Type 39's damage function shows its first zero at word 40 for material 45, and material 46 has
  // its constants up to word 41.
  const struct {
    hxint m, k;
    double v;
  } words[] = {{44, 30, 0.2},  {44, 65, 1},    {45, 29, 100},  {45, 31, 1},    {45, 34, 7},   {45, 39, 1},
               {45, 40, 0},    {45, 50, 1.15}, {45, 68, 0.01}, {46, 21, 1},    {46, 41, 21},  {46, 45, 2},
               {46, 54, 1},    {46, 61, 45},   {50, 27, 0},    {50, 28, 1},    {50, 63, 1},   {50, 67, 30},
               {56, 29, 2.3e11}, {56, 53, 1},  {56, 62, 1},    {62, 26, 100},  {62, 40, 0.1}, {63, 37, 0.01},
               {64, 49, 2e9},  {64, 53, 4},    {64, 179, 5},   {64, 183, 9},   {65, 34, 2},   {70, 46, 2},
               {71, 53, 0}};
  for (const auto& x : words) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
  EXPECT_EQ(line(44), padded("material type #44(Rigid Foam)"));
}

// Only the types with a reader are legal: the others keep their number in
// the header and end the command with the error.
TEST(Dyna3d, TypesWithoutAReader) {
  // Gaps in the table of types, the first number past its end and a negative one.
  for (const char* t : {"29", "47", "55", "66", "71", "-1"}) {
    const Result r = session(std::string("dynamats 2 ") + t + " e 1 ;");
    EXPECT_EQ(r.status, 1) << t;
    // The number is printed on 8 characters, so the expected text is built with the same width and
    // not typed out for each case.
    EXPECT_NE(r.out.find(" error - illegal material type number " + fmti(std::stoi(t), 8)), std::string::npos)
        << r.out;
    // The refused number is in header word 7 already when the error is raised, so anything that
    // reads the header later must be ready for a type without a reader.
    EXPECT_EQ(h(2, 7), std::stoi(t));
  }
}

// The errors, each ending its file; what was stored before stays.
TEST(Dyna3d, Refusals) {
  // The first value is legal and the second is not. The refused 1.5 must not reach word 53, which
  // sets this check apart from those of type 16, where the refused value stays.
  Result r = session("dynamats 2 3 beta 0.5 beta 1.5 ;");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - Hardening parameter  0.150E+01 must be between 0 and 1, inclusive\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(w(2, 53), 0.5);

  r = session("dynamats 5 29 e 1 ;");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - illegal material type number       29\n"), std::string::npos) << r.out;
  EXPECT_EQ(h(5, 7), 29);
  // The command ended at the type number, so "e 1" was not read as an option.
  EXPECT_EQ(w(5, 21), 0.0);

  r = session("dynamats 0 1 ;");
  EXPECT_NE(r.out.find(" error - material number must be positive\n"), std::string::npos) << r.out;
  // Material 0 is refused before it can change the highest number, which is 1 in a run that
  // defines nothing.
  EXPECT_EQ(matnums.maxmatno, 1);

  // Not a keyword of type 7 nor a common one: reported, and the file ends.
  r = session("dynamats 1 7 e 1.0 ;");
  EXPECT_NE(r.out.find(" error - keyword e        not a recognized material option\n"), std::string::npos) << r.out;
  r = session("dynamats 1 6 g 1.0 ;");
  // Type 6 has "go" and "g0" but not "g" alone. The beginning of a keyword is no match, so this
  // must be refused like any unknown word.
  EXPECT_NE(r.out.find(" error - keyword g        not a recognized material option\n"), std::string::npos) << r.out;

  // Eleven points: the first ten stored, then the list's own error (the
  // file handed over to the terminal, so that the reader goes on).
  r = session("errmod 2\ndynamats 1 5 vs 1 2 3 4 5 6 7 8 9 10 11 ;");
  EXPECT_NE(r.out.find(" error - too many items in the list"), std::string::npos) << r.out;
  // The tenth point is the second one on the fifth card: 29 + 4 * 8 + 2 = 63.
  EXPECT_EQ(w(1, 63), 10.0);
}

// A type of 1e8 or more would read as the experimental type 0: it is an
// illegal type, and no experimental type is asked for.
TEST(Dyna3d, HugeTypeIsIllegal) {
  // The number 5 behind the type is a bait: if the huge type were read as 0, it would be taken as
  // the experimental type's number. The run must therefore show the error and no word of
  // "experimental", and the header must not hold 0.
  for (const char* t : {"1.0e8", "-3e9"}) {
    const Result r = session(std::string("dynamats 6 ") + t + " 5 ;");
    EXPECT_EQ(r.status, 1) << t;
    EXPECT_NE(r.out.find(" error - illegal material type number "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("experimental"), std::string::npos) << r.out;
    EXPECT_NE(h(6, 7), 0) << t;
  }
}

// The records are sized for the material, never shorter than another
// command left them.
TEST(Dyna3d, RecordsNeverShortened) {
  hxtest::Session s;
  // Both arrays are made large enough for five materials, at 11 header words and 240 parameter
  // words each, as if another command had left them so.
  waensure(wa::matheader, 11 * 5);
  waensure(wa::matparams, 240 * 5);
  // The highest number says 1 while the arrays hold five. A handler that sized the records from
  // the numbers alone would cut them back to two materials.
  setmaxmatno(1);
  parmset(parm::defcode, Outcode::dyna3d);
  // The command word itself is missing from the input, because setmatcmdword supplies it. The
  // handler begins with the material number.
  s.input("in.hx", "2 1 e 4 ;\n");
  setmatcmdword("dynamats");
  hxint found = 0;
  s.run("", [&] { matdyna3d(found); });
  EXPECT_EQ(found, 1);
  EXPECT_EQ(walen(wa::matheader), 11 * 5);
  EXPECT_EQ(walen(wa::matparams), 240 * 5);
  EXPECT_EQ(matnums.maxmatno, 2);
  EXPECT_EQ(w(2, 21), 4.0);
}

// The handler takes only its own words, and none while no code is chosen.
TEST(Dyna3d, FoundFlag) {
  // The flag starts at 1 so that the test sees the handler set it to 0. Starting from 0, a handler
  // that did nothing at all would pass.
  hxtest::Session s;
  hxint found = 1;
  setmatcmdword("dynamats");
  matdyna3d(found);
  EXPECT_EQ(found, 0);
  // From here on the code is the right one, so only the command word can make the handler decline.
  // The words are near misses, padded to 8 characters: one letter short, another short form, and
  // the command of a neighbouring code.
  parmset(parm::defcode, Outcode::dyna3d);
  for (const char* word : {"dynamat ", "dynaeo  ", "lsdymats"}) {
    found = 1;
    setmatcmdword(word);
    matdyna3d(found);
    EXPECT_EQ(found, 0) << word;
  }
}

// "head": the next line of the file is the title, and the journal holds it
// after the line with "head" and before the rest of that line, so that the
// journal run again gives the same records.
TEST(Dyna3d, HeadTitleReplays) {
  // Three places for a title: in the middle of a line with "rho 5" still to be read, at the end of
  // a line, and on a material past the last one that can have a title. In the third case the line
  // must still be used up, or "dropped line" would be read as keywords.
  const std::string cmds =
      "dynamats 3 1 e 2 head rho 5\n"
      "My Steel, Grade 2\n"
      "pr 0.3 ;\n"
      "dynamats 4 1 titl\n"
      "  Second Title\n"
      ";\n"
      "dynamats 401 1 heading\n"
      "dropped line\n"
      "e 4 ;";
  Result r = session(cmds);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(line(3), padded("My Steel, Grade 2"));
  EXPECT_EQ(line(4), padded("  Second Title"));
  // The rest of the line with "head" is read after the title line, so "rho 5" is not lost.
  EXPECT_EQ(w(3, 4), 5.0);
  EXPECT_EQ(w(3, 29), 0.3);
  EXPECT_EQ(w(401, 21), 4.0);
  EXPECT_NE(r.out.find(" warning - ignored material header past      400\n"), std::string::npos) << r.out;
  // The journal cuts the line after "head", puts the title in next and then the remainder behind
  // blanks that keep its column. Written in the order typed, "rho 5" would stand before the title,
  // and a rerun would still work only if the title were the very next line.
  EXPECT_NE(r.journal.find("dynamats 3 1 e 2 head\nMy Steel, Grade 2\n                      rho 5\npr 0.3 ;\n"),
            std::string::npos)
      << r.journal;

  // The journal as a command file: the same titles and words.
  std::string journal = r.journal;
  // Copied out now, because the second run refills the same work arrays and the comparison would
  // otherwise be of the records with themselves.
  const std::vector<double> words{w(3, 4), w(3, 21), w(3, 29), w(401, 21)};
  const std::string t3 = line(3), t4 = line(4);
  // Clearing the titles makes sure that those compared below come out of the journal and not from
  // the first run.
  analysis::mattitles = Mattitles{};
  hxtest::Hxrun again;
  again.put("replay.hx", journal);
  ASSERT_EQ(again.run({"-nogui", "i=replay.hx"}), 0) << again.out;
  EXPECT_EQ(line(3), t3);
  EXPECT_EQ(line(4), t4);
  EXPECT_EQ((std::vector<double>{w(3, 4), w(3, 21), w(3, 29), w(401, 21)}), words);
}

// "head" at the terminal reads nothing: the next line is commands.
TEST(Dyna3d, HeadAtTheTerminal) {
  // The line after "head" is "pr 0.3 ;". If it were taken as a title, the material would have that
  // text as its name and no Poisson's ratio.
  analysis::mattitles = Mattitles{};
  hxtest::Hxrun r;
  ASSERT_EQ(r.run({"-nogui"}, "dyna3d\ndynamats 1 1 head\npr 0.3 ;\nend\n"), 0) << r.out;
  EXPECT_EQ(line(1), padded("material type # 1  (Elastic)"));
  EXPECT_EQ(w(1, 29), 0.3);
}

// "mhead": columns 7 to 80 of the line as typed into characters 1 to 74;
// the line reads on at column 81, or after an "mhead" that stands there.
TEST(Dyna3d, MheadColumns) {
  // Twelve characters and 72 blanks put "mhead" at column 85, past the last column copied. The
  // title is then the start of the line and blanks, and reading goes on after the keyword, not at
  // column 81, which would find "mhead" again.
  const std::string far = "dynamats 2 1" + std::string(72, ' ') + "mhead pr 0.5 ;";
  ASSERT_GT(far.find("mhead"), 80U);
  // Sixty blanks carry "rho" past column 80, so it is read as an option. Closer to the title, it
  // would be swallowed as a part of it.
  Result r = session("dynamats 1 1 mhead Title By Columns" + std::string(60, ' ') + "rho 7 ;\n" + far +
                     "\ndynamats 401 1 mhead x\n;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(line(1), padded("ts 1 1 mhead Title By Columns"));
  EXPECT_EQ(w(1, 4), 7.0);
  EXPECT_EQ(line(2).substr(0, 6), "ts 2 1");
  EXPECT_EQ(w(2, 29), 0.5);
  EXPECT_NE(r.out.find(" warning - ignored material header past      400\n"), std::string::npos) << r.out;
}

// The side lists of work array 69: each record the position of the next,
// its count and its values; the array ends in -1.0 after every append.
std::vector<hxint> chainwalk() {
  // Walks the chain from position 1 and gives back where each record starts, checking every link
  // on the way. With 3 values a record at 1 must point to 1 + 3 + 2 = 6: one word for the link,
  // one for the count, then the values.
  std::vector<hxint> starts;
  const hxint len = walen(wa::shmatang);
  hxint p = 1;
  // The position is tested against the array before it is read, so a bad link ends the walk and
  // not the program.
  while (p >= 1 && p <= len && wareal(wa::shmatang, p) != -1.0) {
    starts.push_back(p);
    const hxint next = static_cast<hxint>(wareal(wa::shmatang, p));
    EXPECT_EQ(next, p + static_cast<hxint>(wareal(wa::shmatang, p + 1)) + 2) << p;
    // A link that does not lead forward would keep the loop going for ever. It has been reported
    // as a failure above, so leaving is enough.
    if (next <= p) break;
    p = next;
  }
  // The walk must end on the last word of the array, which is the end mark. An earlier stop means
  // a broken link, and words left behind it would belong to no record.
  EXPECT_EQ(p, len);
  return starts;
}

TEST(Dyna3d, SideListChain) {
  hxtest::Session s;
  // An empty chain is a single word with the end mark. It is set up by hand here because no
  // command has run that would do it.
  waensure(wa::shmatang, 1);
  wasetreal(wa::shmatang, 1, -1.0);
  // The length before the append is the position of the coming record, since the new record starts
  // on the old end mark and overwrites it. A caller has to note it before the call, because
  // afterwards the length has moved on.
  const hxint ref1 = walen(wa::shmatang);
  const double a[] = {10.0, 20.0, 30.0};
  matlistappend(a, 3);
  // Link, count, three values and the new end mark: the array grows from 1 word to 6, which is the
  // number of values plus two.
  const double first[] = {6, 3, 10, 20, 30, -1};
  ASSERT_EQ(walen(wa::shmatang), 6);
  for (hxint k = 1; k <= 6; ++k) EXPECT_EQ(wareal(wa::shmatang, k), first[k - 1]) << k;
  EXPECT_EQ(ref1, 1);
  const hxint ref2 = walen(wa::shmatang);
  const double b[] = {1.5, 2.5};
  matlistappend(b, 2);
  // The second record starts on position 6, where the end mark was. Its link is 6 + 2 + 2 = 10.
  const double second[] = {10, 2, 1.5, 2.5, -1};
  ASSERT_EQ(walen(wa::shmatang), 10);
  for (hxint k = 6; k <= 10; ++k) EXPECT_EQ(wareal(wa::shmatang, k), second[k - 6]) << k;
  EXPECT_EQ(ref2, 6);
  // A count of 0 changes nothing here, whereas an empty "beta" list in a command does leave a
  // record with a count of 0. The two cases must not be taken for one another.
  matlistappend(b, 0);
  EXPECT_EQ(walen(wa::shmatang), 10);
  EXPECT_EQ(chainwalk(), (std::vector<hxint>{1, 6}));
}

// The LS-DYNA command's angle lists in the same chain.
TEST(Dyna3d, SideListChainAfterTheLsdynaAngles) {
  hxtest::Hxrun r;
  r.put("case.hx", "lsdyna keyword\nlsdymats 1 22 beta 0 45 90 ; ;\nlsdymats 2 23 beta 30 ; ;\nend\n");
  ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << r.out;
  // The three angles of the first material fill positions 1 to 5, and the one of the second 6 to
  // 8, so the end mark is at 9. Both commands write the same layout, and one reader of the chain
  // serves both.
  EXPECT_EQ(chainwalk(), (std::vector<hxint>{1, 6}));
  EXPECT_EQ(walen(wa::shmatang), 9);
}

}  // namespace dyna3dtest
