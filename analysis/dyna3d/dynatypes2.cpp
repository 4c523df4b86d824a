// The DYNA3D material types 21, 22 and 24 to 27: thermal orthotropic
// elastic, fiber composite with damage and its material angles, piecewise
// linear plasticity, the geologic cap, metallic honeycomb and compressible
// Mooney-Rivlin rubber.
#include <array>

#include "analysis/dyna3d/dynamat.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "input/lists.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// The three parts are joined at compile time into one table, with the axis rows shared with types
// 22, 40 and 41 in the middle. std::to_array<Lsdyopt> names the element type because braced rows
// alone give the compiler nothing to deduce it from, and it counts the rows itself. Here "beta" is
// a plain number: given after "dx" it replaces that value in word 61, and the other way round.
// Type 22 treats the same keyword as a list.
constexpr auto thermalortho = lsdyjoin(std::to_array<Lsdyopt>({
                                           {"ea", " Ea:", 21},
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
                                       }),
                                       dynaaxisrows,
                                       // The material angle shares the word of "dx".
                                       std::to_array<Lsdyopt>({{"beta", " material angle:", 61}}));

}  // namespace

// Reads a list of material angles, appends it to the stored material lists and keeps its position
// in the material. It stands outside the unnamed namespace because type 41 uses it as its hook and
// dynalaminate ends in it. The model and the keyword are left unnamed since they are not looked
// at: whatever keyword is sent here is read as an angle list, so a caller with several hook rows
// must sort out its other keywords first, as dynalaminate does with its tables.
Lsdystep dynaangles(const Lsdymodel&, const char*, Lsdyctx& c) {
  // Up to 400 angles per list. The size is passed on from the array, so a change of the limit is
  // made in this one place.
  std::array<double, 400> vals{};
  hxint k = 0, status = 0;
  readlist("material angle", vals.data(), vals.size(), k, status);
  // The test comes before the append, so a failed list adds nothing and the reference keeps its
  // earlier value, which for type 22 is the -1.0 of fiberstart when no list came before. The
  // property tables of type 23 behave differently: they keep what was read before the failure.
  if (status != 0) return Lsdystep::ended;
  // Only the k values that were read are handed over, not the zeros that fill the rest of the
  // array.
  const hxint p = matlistappend(vals.data(), k, true);
  // The position goes into the material's words as a real number, like the other options. A second
  // "beta" list is appended as well and its position replaces the first, so the material refers to
  // the list read last.
  lsdyset(c, static_cast<hxint>(Matreal::anglepos), static_cast<double>(p));
  return Lsdystep::next;
}

namespace {

// The "beta" row is a hook: it names no word and no prompt, and control goes to the function in
// .hook, here dynaangles. So angles don't touch word 61 as they do in type 21, and a "dx" given
// with them survives. The strengths after the axis rows use words 64 to 68, just past the word 63
// that "dz" has in type 43.
constexpr auto fibercomposite = lsdyjoin(std::to_array<Lsdyopt>({
                                             {"ea", " Ea-longitudinal direction:", 21},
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
                                         }),
                                         dynaaxisrows,
                                         std::to_array<Lsdyopt>({
                                             {"sc", " Shear strength on a-b plane:", 64},
                                             {"xt", " Longitudinal tensile strength along a-axis:", 65},
                                             {"yt", " Longitudinal tensile strength along b-axis:", 66},
                                             {"yc", " Transverse compressive strength:", 67},
                                             {"alpha", " Nonlinear shear stress parameter:", 68},
                                             R::hook("beta"),
                                         }));
// The angle list's reference: none until a "beta" list is read.
constexpr Lsdystart fiberstart[] = {{101, -1.0}};

// A list that fails ends the reader; the values it read stay.
constexpr Lsdyopt piecewise[] = {
    {"e", " Youngs modulus:", 21},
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
    R::list("eps", "effective plastic strain", 53, 8),
    R::list("es", "yield stress", 61, 8),
};

// Close to type 37 in its keywords but not in its words. The failure envelope (alpha, theta,
// gamma, beta) is in 29 to 32 in both, yet k and g are 21 and 22 here and the other way round
// there, w is 38 here and 45 there, and cbar and n are 40 and 41 here but 36 and 35 there. Rows
// can't be copied from one to the other without their numbers being checked.
constexpr Lsdyopt geologiccap[] = {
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

// The four curves are load-curve numbers, stored as given.
constexpr Lsdyopt honeycomb[] = {
    {"e", " Youngs modulus:", 21},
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
    {"gca", " Initial elastic shear modulus Gca:", 34},
};

// Poissons ratio is in word 23 here, in word 22 for type 26 and in word 29 for type 24, so code
// that needs it must know the type.
constexpr Lsdyopt mooneyrivlin[] = {
    {"a", " A:", 21},
    {"b", " B:", 22},
    {"pr", " Poissons ratio:", 23},
};

// Type 23 is listed in dynatypes3.cpp with its own reader, hence the step from 22 to 24. Type 22
// needs .start and .hook together: the start value -1.0 marks a material without angles, and the
// hook replaces it with a position once a list is read. Type 24 sets strict lists, which is what
// makes a failing eps or es end its reader. As "beta" is the sole hook row of type 22, dynaangles
// can serve it directly.
const Lsdymodel types[] = {
    {.type = 21,
     .title = "material type # 21 (Thermal Orthotropic Elastic)",
     .opts = thermalortho,
     .family = &dynafamily},
    {.type = 22,
     .title = "material type # 22 (Fiber Composite with Damage)",
     .start = fiberstart,
     .opts = fibercomposite,
     .hook = dynaangles,
     .family = &dynafamily},
    {.type = 24,
     .title = "material type # 24 (Piecewise Linear Isotropic Plasticity)",
     .opts = piecewise,
     .lists = Lsdylists::strict,
     .family = &dynafamily},
    {.type = 25,
     .title = "material type # 25 (Invicid Two Invariant Geologic Cap Model)",
     .opts = geologiccap,
     .family = &dynafamily},
    {.type = 26, .title = "material type # 26 (Metaic HoneyComb)", .opts = honeycomb, .family = &dynafamily},
    {.type = 27,
     .title = "material type # 27 (CompressibleMooney-Rivlin Hyperelastic Rubber)",
     .opts = mooneyrivlin,
     .family = &dynafamily},
};

}  // namespace

// A view of the static array above: valid for the whole run, not owned by the caller, with the
// count taken from the array.
std::span<const Lsdymodel> dynatypes2() { return types; }

}  // namespace hx
