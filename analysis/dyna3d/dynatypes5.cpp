// The DYNA3D material types 37 to 43: the three-invariant cap, Bammann
// plasticity and the damage model built on it, Fahrenthold brittle damage,
// fabric with damage and its material angles, the multi-material shell and
// transversely isotropic visco-hyperelasticity.
#include <array>

#include "analysis/dyna3d/dynamat.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// The flags (ipres, irock, nplot, nform) and the mode trmm are plain number rows, so this table
// puts no list of permitted values on them. Many keywords also occur in type 25 with other words:
// x0 is 38 here and 39 there, nplot 48 here and 45 there.
constexpr Lsdyopt threeinvariant[] = {
    {"g", " Shear modulus, G:", 21},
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
    {"nform", " Viscoplastic flow function form:", 58},
};

// Bammann's constants; the damage model takes the initial ALPHAxy and
// ALPHAyy in each other's words.
constexpr std::array<Lsdyopt, 28> bammannrows(hxint axy, hxint ayy) {
  // The 28 in the return type must match the rows. One row too many doesn't compile, but one too
  // few does, and leaves an empty row at the end of the table. The constants follow their words,
  // not their numbers: c13 and c14 are 41 and 42, ahead of c9 at 45, and c11 and c12 come after
  // c16. The words of c1 to c18 therefore have to be looked up and can't be computed.
  return {{
      {"e", " Youngs modulus:", 21},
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
      {"k0", " Initial KAPPA0:", 58},
  }};
}
// Type 38 keeps the order xx, xy, yy: an "axy" of 0.1 goes to word 54.
constexpr auto bammann = bammannrows(54, 55);
// The arguments are swapped on purpose, so the same "axy" of 0.1 goes to word 55 and "ayy" to 54.
// The two damage rows follow straight after k0 in word 58, at 59 and 60. Since the common rows
// come from one function, a change to them reaches types 38 and 39 alike.
constexpr auto sandia = lsdyjoin(bammannrows(55, 54), std::to_array<Lsdyopt>({
                                                          {"m", " Damage exponent, M:", 59},
                                                          {"d0", " Initial void volume fraction, D0:", 60},
                                                      }));

// Built like type 21: one angle as a plain number, no hook and no list, so its entry in types
// needs no .hook. Given after "dx", "beta" takes over word 61.
constexpr auto fahrenthold = lsdyjoin(std::to_array<Lsdyopt>({
                                          {"e", " Elastic modulus:", 21},
                                          {"a", " Damage evolution coefficient:", 22},
                                          {"k", " Damage evolution exponent:", 23},
                                          {"pr", " Poissons ratio:", 29},
                                          {"aopt", "  Material axes:", 45},
                                      }),
                                      dynaaxisrows,
                                      // The material angle shares the word of "dx".
                                      std::to_array<Lsdyopt>({{"beta", " material angle:", 61}}));

// Follows type 22 word for word in the moduli, ratios and strengths (21 to 27, 29 to 31, 37 to 39
// and 64 to 68), except that the bulk modulus of the failed material is "kf" here and "k" there.
// Words 32 to 36 are the additions of this type. "beta" is a hook row without a word; dynaangles,
// named in the entry of type 41, reads its list.
constexpr auto fabric = lsdyjoin(std::to_array<Lsdyopt>({
                                     {"ea", " Ea-longitudinal direction:", 21},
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
                                 }),
                                 dynaaxisrows,
                                 std::to_array<Lsdyopt>({
                                     {"sc", " Shear strength on - plane:", 64},
                                     {"xt", " Tensile strength along axis a:", 65},
                                     {"yt", " Tensile strength along axis b:", 66},
                                     {"yc", " Transverse compressive strength:", 67},
                                     {"alpha", " Nonlinear shear stress parameter:", 68},
                                     R::hook("beta"),
                                 }));

// "mnI" (I = 1 to 47) is the material of integration point I, word 20 + I,
// prompted " Material number of I-st integration point:" with the suffix
// of I's last digit (-st, -nd, -rd) but for 11 to 13, else -th.
struct Pointkey {
  // Room for "mn", two digits and the closing null, as in "mn47"; a point number of three digits
  // would not fit.
  char key[5];
  // The longest prompt has 20 characters of head, 2 digits, 3 of suffix and 19 of tail, 44 in all,
  // and with the null 45 of the 48. A longer text has to be counted again.
  char prompt[48];
};
// The texts are built once, during compilation, and kept at namespace scope because the rows of
// multimaterial refer to them; as a local array they would be gone when the table is used. A write
// past the end of a key or prompt would stop the compilation, since it isn't allowed in a constant
// expression.
constexpr auto pointkeys = [] {
  std::array<Pointkey, 47> p{};
  for (int i = 1; i <= 47; ++i) {
    Pointkey& k = p[static_cast<std::size_t>(i - 1)];
    char digits[3] = {};
    int n = 0;
    // The tens digit is written from 10 on, so there is no leading zero: 7 gives "mn7" and not
    // "mn07", while 12 gives '1' and then '2'.
    if (i >= 10) digits[n++] = static_cast<char>('0' + i / 10);
    digits[n++] = static_cast<char>('0' + i % 10);
    const int last = i % 10;
    const bool teen = i >= 11 && i <= 13;
    // The teens are tested first, or 11 would end in "-st" like 1 and 21. Traced: 11 is a teen, so
    // "-th"; 20 has last digit 0, below 1, so "-th"; 22 gives "-nd"; 43 gives "-rd"; 47 has last
    // digit 7, above 3, so "-th".
    const char* suffix = teen || last < 1 || last > 3 ? "-th" : last == 1 ? "-st" : last == 2 ? "-nd" : "-rd";
    int q = 0;
    k.key[q++] = 'm';
    k.key[q++] = 'n';
    for (int d = 0; d < n; ++d) k.key[q++] = digits[d];
    k.key[q] = '\0';
    const char* head = " Material number of ";
    const char* tail = " integration point:";
    // The position still holds the length of the key; without the reset the prompt would begin
    // with null characters and read as empty.
    q = 0;
    // Copied character by character because the C string functions can't be used in a constant
    // expression. For i = 22 the four loops give " Material number of 22-nd integration point:".
    for (const char* c = head; *c != '\0'; ++c) k.prompt[q++] = *c;
    for (int d = 0; d < n; ++d) k.prompt[q++] = digits[d];
    for (const char* c = suffix; *c != '\0'; ++c) k.prompt[q++] = *c;
    for (const char* c = tail; *c != '\0'; ++c) k.prompt[q++] = *c;
    k.prompt[q] = '\0';
  }
  return p;
}();
// Turns the texts into option rows and must come after pointkeys, whose values it needs at compile
// time.
constexpr auto multimaterial = [] {
  // The same 47 as in pointkeys. A larger number here would index past that array and fail to
  // compile; a smaller one would silently drop the last points.
  std::array<Lsdyopt, 47> rows{};
  for (std::size_t k = 0; k < rows.size(); ++k)
    rows[k] = {pointkeys[k].key, pointkeys[k].prompt, 21 + static_cast<hxint>(k)};
  // The rows run from "mn1" in word 21 to "mn47" in word 67, since index k counts from 0.
  return rows;
}();

// The axis rows are written out because the words differ in use: "node1", "xp" and "ax" share word
// 53, and likewise 54 and 55 for the second and third. The keyword given last decides what the
// word holds, so nodes and coordinates can't be kept together. The viscoelastic terms are split
// three and three, g1 to g3 in 26 to 28 and g4 to g6 in 42 to 44, and a relaxation time lies eight
// words after its coefficient: g2 is 27 and tau2 is 35, g5 is 43 and tau5 is 51.
constexpr Lsdyopt viscohyper[] = {
    {"c1", " Mooney-Rivlin Coefficient, C1:", 21},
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
    {"node1", " node1:", 53},
    {"xp", " xp:", 53},
    {"ax", " ax:", 53},
    {"node2", " node2:", 54},
    {"yp", " yp:", 54},
    {"ay", " ay:", 54},
    {"node3", " node3:", 55},
    {"zp", " zp:", 55},
    {"az", " az:", 55},
    {"dx", " dx:", 61},
    {"dy", " dy:", 62},
    {"dz", " dz:", 63},
};

// Type 41 is the one entry with a hook, as its table is the one here with a hook row. If such a
// row is added to another table, its entry needs a .hook too, and dynaangles fits only when the
// row stands for an angle list. Types 38 and 39 have separate tables even though their rows come
// from one function.
const Lsdymodel types[] = {
    {.type = 37,
     .title = "material type #37  (Three-Invariant ViscoplasticCap Model)",
     .opts = threeinvariant,
     .family = &dynafamily},
    {.type = 38, .title = "material type #38  (Bammann Plasticity Model)", .opts = bammann, .family = &dynafamily},
    {.type = 39, .title = "material type #39  (Sandia Damage Model)", .opts = sandia, .family = &dynafamily},
    {.type = 40,
     .title = "material type #40  (Fahrenthold Brittle Damage)",
     .opts = fahrenthold,
     .family = &dynafamily},
    {.type = 41,
     .title = "material type #41  (Fabric with Damage)",
     .opts = fabric,
     .hook = dynaangles,
     .family = &dynafamily},
    {.type = 42,
     .title = "material type #42  (Multi-Material Shell Element Model)",
     .opts = multimaterial,
     .family = &dynafamily},
    {.type = 43,
     .title = "material type #43 (Transversely Isotropic Visco-Hyperelasticity)",
     .opts = viscohyper,
     .family = &dynafamily},
};

}  // namespace

// A view of the static array above, valid for the whole run and not owned by the caller.
std::span<const Lsdymodel> dynatypes5() { return types; }

}  // namespace hx
