// The NASTRAN material command: see nastmats.h. Each type is a descriptor:
// its type code, where its initialisation starts clearing, its preset of
// the property kind, and the keyword tables tried in order (its own, then
// the blocks and sub-readers it shares); one engine reads every type.
#include "analysis/nastran/nastmats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/outcode.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"

namespace hx {

namespace {

// What a keyword does with its prompts.
enum class Nk {
  real,      // the real value
  integer,   // the integer value, as a real
  set,       // no prompt: the row's value
  nlelast,   // no prompt: the row's value, stored only in a type-1 material
  reals6,    // six prompts, six words from the row's word on
  mcsid,     // a transformation: origin and two axis points, words 1..9
  cordm,     // a transformation: the axes' z and x directions, words 125..130
  poisson,   // real, -1 <= v < 0.5
  // Real values with a check; a failing one is reported with the row's
  // message, the value in the d.ddd exponent form unless said otherwise.
  positive0,  // above 0, the value in the 0.ddd form
  positive,   // above 0
  nonzero,    // not 0
  nonneg,     // 0 or above
  curve,     // integer above 0; a bad one leaves the word as it was
  theory,    // integer 0..3, a bad one sets the error flag
  lamopt,    // integer 0 or 1, the same
  plies,     // the ply list into the command's buffer
  reals,     // one prompt each (the row's prompts), words from the row's word on
  plyints,   // an NE/NASTRAN ply list of integers (the row's code: the list)
  plyreals,  // an NE/NASTRAN ply list of reals
  mapp,      // the shell application of the material's own number
};

// When a keyword is taken: always, or only while the property kind word
// holds the block's kind.
enum class Open { always, solid, shear };

struct Nastrow {
  std::string_view word;
  hxint at = 0;  // the record word
  Nk kind = Nk::real;
  std::string_view prompt = {};
  Open open = Open::always;
  double value = 0.0;  // what Nk::set and Nk::nlelast store
  std::string_view msg = {};  // the start of a checked value's message
  std::span<const std::string_view> prompts = {};  // Nk::reals
};

using Rows = std::span<const Nastrow>;

// Type 1, isotropic: the fields both commands share, then NASTRAN's
// temperature curves.
constexpr Nastrow type1rows[] = {
    {"mcsid", nastw::mcsid, Nk::mcsid},
    {"e", 21, Nk::real, " Young's modulus:"},
    {"g", 22, Nk::real, " Shear modulus:"},
    {"nu", 23, Nk::poisson, " Poisson's ratio:"},
    {"rho", 24, Nk::real, " Mass density:"},
    {"a", 25, Nk::real, " Thermal expansion coefficient:"},
    {"tref", 26, Nk::real, " Reference temperature:"},
    {"ge", 27, Nk::real, " Damping Coefficient:"},
    {"st", 28, Nk::real, " Stress limit for tension:"},
    {"sc", 29, Nk::real, " Stress limit for compression:"},
    {"ss", 30, Nk::real, " Stress limit for shear:"},
};

constexpr Nastrow type1curves[] = {
    {"r1", 61, Nk::real, " Temperature curve for Young's modulus:"},
    {"r2", 62, Nk::real, " Temperature curve for shear modulus:"},
    {"r3", 63, Nk::real, " Temperature curve for Poisson's ratio:"},
    {"r4", 64, Nk::real, " Temperature curve for mass density:"},
    {"r5", 65, Nk::real, " Temperature curve for thermal expansion coefficient:"},
    {"r7", 67, Nk::real, " Temperature curve for damping coefficient:"},
    {"r8", 68, Nk::real, " Temperature curve for stress limit for tension:"},
    {"r9", 69, Nk::real, " Temperature curve for stress limit for compression:"},
    {"r10", 70, Nk::real, " Temperature curve for stress limit for shear:"},
};

constexpr Nastrow type2rows[] = {
    {"mcsid", nastw::mcsid, Nk::mcsid},
    {"g", 21, Nk::reals6},
    {"rho", 27, Nk::real, " Mass density:"},
    {"a1", 28, Nk::real, " Thermal Expansion coefficient a1:"},
    {"a2", 29, Nk::real, " Thermal Expansion coefficient a2:"},
    {"a12", 30, Nk::real, " Thermal Expansion coefficient a12:"},
    {"tref", 31, Nk::real, " Reference temperature:"},
    {"ge", 32, Nk::real, " Damping coefficient:"},
    {"st", 33, Nk::real, " Stress limit for tension:"},
    {"sc", 34, Nk::real, " Stress limit for compression:"},
    {"ss", 35, Nk::real, " Stress limit for shear:"},
};

constexpr Nastrow type2curves[] = {
    {"r1", 61, Nk::real, " Temperature curve for matrix element g11:"},
    {"r2", 62, Nk::real, " Temperature curve for matrix element g12:"},
    {"r3", 63, Nk::real, " Temperature curve for matrix element g13:"},
    {"r4", 64, Nk::real, " Temperature curve for matrix element g22:"},
    {"r5", 65, Nk::real, " Temperature curve for matrix element g23:"},
    {"r6", 66, Nk::real, " Temperature curve for matrix element g33:"},
    {"r7", 67, Nk::real, " Temperature curve for mass density:"},
    {"r8", 68, Nk::real, " Temperature curve for expansion coefficient a1:"},
    {"r9", 69, Nk::real, " Temperature curve for expansion coefficient a2:"},
    {"r10", 70, Nk::real, " Temperature curve for expansion coefficient a12:"},
    {"r12", 72, Nk::real, " Temperature curve for damping coefficient:"},
    {"r13", 73, Nk::real, " Temperature curve for stress limit for tension:"},
    {"r14", 74, Nk::real, " Temperature curve for stress limit for compression:"},
    {"r15", 75, Nk::real, " Temperature curve for stress limit for shear:"},
};

// The six prompts of type 2's "g", words 21 to 26 in this order.
constexpr std::array<std::string_view, 6> gprompts = {
    " Matrix element g11:", " Matrix element g12:", " Matrix element g13:",
    " Matrix element g22:", " Matrix element g23:", " Matrix element g33:"};

constexpr std::string_view youngmsg = " error - Young's modulus ";

constexpr Nastrow type3rows[] = {
    {"ex", 21, Nk::positive0, " Young's modulus in the x-direction:", Open::always, 0.0, youngmsg},
    {"etheta", 22, Nk::positive0, " Young's modulus in the theta-direction:", Open::always, 0.0, youngmsg},
    {"ez", 23, Nk::positive0, " Young's modulus in the z-direction:", Open::always, 0.0, youngmsg},
    {"nuxtheta", 24, Nk::real, " Poisson's ratio in the x-direction:"},
    {"nuthetaz", 25, Nk::real, " Poisson's ratio in the theta-direction:"},
    {"nuzx", 26, Nk::real, " Poisson's ratio in the z-direction:"},
    {"rho", 27, Nk::real, " Mass density:"},
    {"gzx", 30, Nk::positive0, " Shear modulus:", Open::always, 0.0, " error - Shear modulus "},
    {"ax", 31, Nk::real, " Thermal expansion ax:"},
    {"atheta", 32, Nk::real, " Thermal expansion atheta:"},
    {"az", 33, Nk::real, " Thermal expansion az:"},
    {"tref", 34, Nk::real, " Reference temperature:"},
    {"ge", 35, Nk::real, " Damping coefficient:"},
};

constexpr Nastrow type3curves[] = {
    {"r1", 81, Nk::real, " Temperature curve for Youngs x-modulus:"},
    {"r2", 82, Nk::real, " Temperature curve for Youngs theta-modulus:"},
    {"r3", 83, Nk::real, " Temperature curve for Youngs z-modulus:"},
    {"r4", 84, Nk::real, " Temperature curve for Poissons Ratio in xtheta direction:"},
    {"r5", 85, Nk::real, " Temperature curve for Poissons Ratio in thetaz direction:"},
    {"r6", 86, Nk::real, " Temperature curve for Poissons Ratio in zx direction:"},
    {"r7", 87, Nk::real, " Temperature Mass density curve:"},
    {"r10", 90, Nk::real, " Temperature Shear modulus curve:"},
    {"r11", 91, Nk::real, " Temperature Thermal expansion ax curve:"},
    {"r12", 92, Nk::real, " Temperature Thermal expansion atheta curve:"},
    {"r13", 93, Nk::real, " Temperature Thermal expansion az curve:"},
    {"r15", 95, Nk::real, " Temperature Damping coefficient curve:"},
};

// The load curves of type 3.
constexpr Nastrow type3lcrows[] = {
    {"tex", 51, Nk::real, " Youngs modulus (x) load curve:"},
    {"teth", 52, Nk::integer, " Youngs modulus (theta) load curve:"},
    {"tez", 53, Nk::integer, " Youngs modulus (z) load curve:"},
    {"tnuxth", 54, Nk::real, " Poissons ratio (x) load curve:"},
    {"thuthz", 55, Nk::real, " Poissons ratio (theta) load curve:"},
    {"tnuzx", 56, Nk::real, " Poissons ratio (z) load curve:"},
    {"trho", 57, Nk::real, " Mass density load curve:"},
    {"tgzx", 60, Nk::real, " Shear modulus load curve:"},
    {"tax", 61, Nk::real, " Thermal expansion ax load curve:"},
    {"tath", 62, Nk::real, " Thermal expansion atheta load curve:"},
    {"taz", 63, Nk::real, " Thermal expansion az load curve:"},
};

// Type 4, thermal isotropic (its temperature-curve prompts end without a
// colon).
constexpr Nastrow type4rows[] = {
    {"k", 21, Nk::real, " Thermal conductivity:"},
    {"cp", 22, Nk::real, " Thermal capacity:"},
    {"rho", 23, Nk::real, " density:"},
    {"h", 24, Nk::real, " heat transfer coefficient:"},
    {"mu", 25, Nk::real, " Dynamic viscosity:"},
    {"hgen", 26, Nk::real, " Heat generation capability:"},
    {"refenth", 27, Nk::real, " Reference enthalpy:"},
    {"tch", 28, Nk::real, " Lower temperature limit:"},
    {"tdelta", 29, Nk::real, " temperature change:"},
    {"qlat", 30, Nk::real, " Latent heat of fusion:"},
    {"r1", 61, Nk::real, " Temperature curve for Thermal conductivity"},
    {"r2", 62, Nk::real, " Temperature curve for heat capacity"},
    {"r4", 64, Nk::real, " Temperature curve for heat transfer coefficient"},
    {"r5", 65, Nk::real, " Temperature curve for dynamic viscosity"},
    {"r6", 66, Nk::real, " Temperature curve for heat generation"},
};

// Type 5, thermal anisotropic: the conductivities, the capacity and the
// density, and their curves, both commands' (the rest differs).
constexpr Nastrow type5rows[] = {
    {"kxx", 21, Nk::real, " Thermal conductivity KXX:"},
    {"kxy", 22, Nk::real, " Thermal conductivity KXY:"},
    {"kxz", 23, Nk::real, " Thermal conductivity KXZ:"},
    {"kyy", 24, Nk::real, " Thermal conductivity KYY:"},
    {"kyz", 25, Nk::real, " Thermal conductivity KYZ:"},
    {"kzz", 26, Nk::real, " Thermal conductivity KZZ:"},
    {"cp", 27, Nk::nonneg, " Thermal capacity:", Open::always, 0.0, " error - Thermal capacity "},
    {"rho", 28, Nk::real, " Density:"},
    {"tkxx", 61, Nk::real, " Temperature curve for thermal conductivity KXX:"},
    {"tkxy", 62, Nk::real, " Temperature curve for thermal conductivity KXY:"},
    {"tkxz", 63, Nk::real, " Temperature curve for thermal conductivity KXZ:"},
    {"tkyy", 64, Nk::real, " Temperature curve for thermal conductivity KYY:"},
    {"tkyz", 65, Nk::real, " Temperature curve for thermal conductivity KYZ:"},
    {"tkzz", 66, Nk::real, " Temperature curve for thermal conductivity KZZ:"},
};

constexpr Nastrow nast5rows[] = {
    {"hgen", 29, Nk::real, " Heat generation:"},
    {"tcp", 68, Nk::real, " Temperature curve for thermal capacity:"},
    {"thgen", 69, Nk::real, " Temperature curve for  heat generation:"},
};

// Type 8, 2D orthotropic (word 70 has no keyword).
constexpr Nastrow type8rows[] = {
    {"e1", 21, Nk::nonzero, " Longitudinal modulus of elasticity:", Open::always, 0.0, " error - Modulus of elasticity "},
    {"e2", 22, Nk::nonzero, " Lateral modulus of elasticity:", Open::always, 0.0, " error - Modulus of elasticity "},
    {"v12", 23, Nk::real, " Poisson's ratio:"},
    {"g12", 24, Nk::positive, " Inplane shear modulus:", Open::always, 0.0, " error - Transverse shear modulus "},
    {"g1z", 25, Nk::positive, " 1-Z plane transverse shear modulus:", Open::always, 0.0, " error - Transverse shear modulus "},
    {"g2z", 26, Nk::positive, " 2-Z plane transverse shear modulus:", Open::always, 0.0, " error - Transverse shear modulus "},
    {"rho", 27, Nk::real, " Mass density:"},
    {"a1", 28, Nk::real, " Thermal expansion coefficient in 1-direction:"},
    {"a2", 29, Nk::real, " Thermal expansion coefficient in 2-direction:"},
    {"tref", 30, Nk::real, " Reference temperature:"},
    {"xt", 31, Nk::positive, " Allowable longitudinal stresses in tension:", Open::always, 0.0, " error - Longitudinal stress "},
    {"xc", 32, Nk::positive, " Allowable longitudinal stresses in compression:", Open::always, 0.0, " error - Longitudinal stress "},
    {"yt", 33, Nk::positive, " Allowable lateral stresses in tension:", Open::always, 0.0, " error - Lateral stress "},
    {"yc", 34, Nk::positive, " Allowable lateral stresses in compression:", Open::always, 0.0, " error - Lateral stress "},
    {"s", 35, Nk::positive, " Allowable inplane shear stress:", Open::always, 0.0, " error - Inplane shear stress "},
    {"ge", 36, Nk::real, " Damping coefficient:"},
    {"f12", 37, Nk::real, " Tensor interaction term:"},
    {"strn", 38, Nk::set, {}, Open::always, 1.0},
};

constexpr Nastrow type8curves[] = {
    {"r1", 61, Nk::real, " Temperature curve for matrix element g11:"},
    {"r2", 62, Nk::real, " Temperature curve for matrix element g12:"},
    {"r3", 63, Nk::real, " Temperature curve for matrix element g13:"},
    {"r4", 64, Nk::real, " Temperature curve for matrix element g14:"},
    {"r5", 65, Nk::real, " Temperature curve for matrix element g15:"},
    {"r6", 66, Nk::real, " Temperature curve for matrix element g16:"},
    {"r7", 67, Nk::real, " Temperature curve for matrix element g22:"},
    {"r8", 68, Nk::real, " Temperature curve for matrix element g23:"},
    {"r9", 69, Nk::real, " Temperature curve for matrix element g24:"},
    {"r11", 71, Nk::real, " Temperature curve for matrix element g26:"},
    {"r12", 72, Nk::real, " Temperature curve for matrix element g33:"},
    {"r13", 73, Nk::real, " Temperature curve for matrix element g34:"},
    {"r14", 74, Nk::real, " Temperature curve for matrix element g35:"},
    {"r15", 75, Nk::real, " Temperature curve for matrix element g36:"},
    {"r16", 76, Nk::real, " Temperature curve for matrix element g44:"},
    {"r17", 77, Nk::real, " Temperature curve for matrix element g45:"},
};

// The load curves of type 8.
constexpr Nastrow type8lcrows[] = {
    {"te1", 51, Nk::real, " modulus of elasticity E1 load curve:"},
    {"te2", 52, Nk::integer, " Youngs modulus (theta) load curve:"},
    {"tnu12", 53, Nk::integer, " Poissons ratio load curve:"},
    {"tg12", 54, Nk::real, " Inplane shear modulus load curve:"},
    {"tg1z", 55, Nk::real, " 1-Z plane transverse shear modulus load curve:"},
    {"tg2z", 56, Nk::real, " 2-Z plane transverse shear modulus load curve:"},
    {"trho", 57, Nk::real, " Mass density load curve:"},
    {"ta1", 58, Nk::real, " Thermal expansion coefficient in 1-direction load curve:"},
    {"ta2", 59, Nk::real, " Thermal expansion coefficient in 2-direction load curve:"},
};

// Type 9, 3D anisotropic: the 21 matrix elements, the expansion
// coefficients and their curves (word 89 has no keyword).
constexpr Nastrow type9rows[] = {
    {"g11", 21, Nk::real, " G11:"},
    {"g12", 22, Nk::real, " G12:"},
    {"g13", 23, Nk::real, " G13:"},
    {"g14", 24, Nk::real, " G14:"},
    {"g15", 25, Nk::real, " G15:"},
    {"g16", 26, Nk::real, " G16:"},
    {"g22", 27, Nk::real, " G22:"},
    {"g23", 28, Nk::real, " G23:"},
    {"g24", 29, Nk::real, " G24:"},
    {"g25", 30, Nk::real, " G25:"},
    {"g26", 31, Nk::real, " G26:"},
    {"g33", 32, Nk::real, " G33:"},
    {"g34", 33, Nk::real, " G34:"},
    {"g35", 34, Nk::real, " G35:"},
    {"g36", 35, Nk::real, " G36:"},
    {"g44", 36, Nk::real, " G44:"},
    {"g45", 37, Nk::real, " G45:"},
    {"g46", 38, Nk::real, " G46:"},
    {"g55", 39, Nk::real, " G55:"},
    {"g56", 40, Nk::real, " G56:"},
    {"g66", 41, Nk::real, " G66:"},
    {"rho", 42, Nk::real, " Mass density:"},
    {"a1", 43, Nk::real, " Thermal expansion coefficient A1:"},
    {"a2", 44, Nk::real, " Thermal expansion coefficient A2:"},
    {"a3", 45, Nk::real, " Thermal expansion coefficient A3:"},
    {"a4", 46, Nk::real, " Thermal expansion coefficient A4:"},
    {"a5", 47, Nk::real, " Thermal expansion coefficient A5:"},
    {"a6", 48, Nk::real, " Thermal expansion coefficient A6:"},
    {"tref", 49, Nk::real, " Reference temperature:"},
    {"ge", 50, Nk::real, " Damping Coefficient:"},
    {"r1", 61, Nk::real, " Temperature curve for matrix element g11:"},
    {"r2", 62, Nk::real, " Temperature curve for matrix element g12:"},
    {"r3", 63, Nk::real, " Temperature curve for matrix element g13:"},
    {"r4", 64, Nk::real, " Temperature curve for matrix element g14:"},
    {"r5", 65, Nk::real, " Temperature curve for matrix element g15:"},
    {"r6", 66, Nk::real, " Temperature curve for matrix element g16:"},
    {"r7", 67, Nk::real, " Temperature curve for matrix element g22:"},
    {"r8", 68, Nk::real, " Temperature curve for matrix element g23:"},
    {"r9", 69, Nk::real, " Temperature curve for matrix element g24:"},
    {"r10", 70, Nk::real, " Temperature curve for matrix element g25:"},
    {"r11", 71, Nk::real, " Temperature curve for matrix element g26:"},
    {"r12", 72, Nk::real, " Temperature curve for matrix element g33:"},
    {"r13", 73, Nk::real, " Temperature curve for matrix element g34:"},
    {"r14", 74, Nk::real, " Temperature curve for matrix element g35:"},
    {"r15", 75, Nk::real, " Temperature curve for matrix element g36:"},
    {"r16", 76, Nk::real, " Temperature curve for matrix element g44:"},
    {"r17", 77, Nk::real, " Temperature curve for matrix element g45:"},
    {"r18", 78, Nk::real, " Temperature curve for matrix element g46:"},
    {"r19", 79, Nk::real, " Temperature curve for matrix element g55:"},
    {"r20", 80, Nk::real, " Temperature curve for matrix element g56:"},
    {"r21", 81, Nk::real, " Temperature curve for matrix element g66:"},
    {"r22", 82, Nk::real, " Temperature curve for mass density:"},
    {"r23", 83, Nk::real, " Temperature curve for thermal expansion coefficient a1:"},
    {"r24", 84, Nk::real, " Temperature curve for thermal expansion coefficient a2:"},
    {"r25", 85, Nk::real, " Temperature curve for thermal expansion coefficient a3:"},
    {"r26", 86, Nk::real, " Temperature curve for thermal expansion coefficient a4:"},
    {"r27", 87, Nk::real, " Temperature curve for thermal expansion coefficient a5:"},
    {"r28", 88, Nk::real, " Temperature curve for thermal expansion coefficient a6:"},
    {"r30", 90, Nk::real, " Temperature curve for damping coefficient:"},
};

// Type 10, fluid.
constexpr Nastrow type10rows[] = {
    {"bulk", 21, Nk::real, " Bulk Modulus:"},
    {"rho", 22, Nk::real, " Mass Density:"},
    {"ss", 23, Nk::real, " Sound Speed:"},
    {"ge", 24, Nk::real, " Fluid element damping coefficient:"},
    {"alpha", 25, Nk::real, " coefficient:"},
};

// The nonlinear data of type 1.
constexpr Nastrow nonlinrows[] = {
    {"nlelast", nastw::nonlin, Nk::nlelast, {}, Open::always, 1.0},
    {"plastic", nastw::nonlin, Nk::set, {}, Open::always, 2.0},
    {"tid", 52, Nk::curve, " Stress curve identification number:"},
    {"hslope", 53, Nk::real, " Work hardening slope:"},
    {"yldfun", 54, Nk::integer, " Yield function criterion (1 - 4):"},
    {"hrule", 55, Nk::integer, " Hardening rule (1-4):"},
    {"inyldp", 56, Nk::real, " Initial yield point:"},
    {"ifangl", 57, Nk::real, " Internal friction angle:"},
};

// The solid property block, open once "psolid" set the kind.
constexpr Nastrow solidrows[] = {
    {"psolid", nastw::propkind, Nk::set, {}, Open::always, nastprop::solid},
    {"cordm", nastw::cordmz, Nk::cordm, {}, Open::solid},
    {"in", 101, Nk::integer, " Integration Network:", Open::solid},
    {"stress", 102, Nk::integer, " Stress Output Location:", Open::solid},
    {"isop", 103, Nk::integer, " Integration Scheme:", Open::solid},
    {"fctn", 104, Nk::integer, " Element Flag:", Open::solid},
    {"corot", 106, Nk::integer, " Corotational flag:", Open::solid},
};

// The shear panel block of type 1, open once "pshear" set the kind.
constexpr Nastrow shearrows[] = {
    {"pshear", nastw::propkind, Nk::set, {}, Open::always, nastprop::shear},
    {"t", 105, Nk::real, " Default Membrane Thickness:", Open::shear},
    {"nsm", 110, Nk::real, " Nonstructural Mass/Area:", Open::shear},
    {"f1", 114, Nk::real, " 1st Effectiveness Factor:", Open::shear},
    {"f2", 115, Nk::real, " 2nd Effectiveness Factor:", Open::shear},
};

constexpr Nastrow pshellrows[] = {
    {"mid1", 116, Nk::integer, " Membrane Material Number:"},
    {"t", 105, Nk::real, " Default Membrane Thickness:"},
    {"mid2", 106, Nk::integer, " Bending Material Number:"},
    {"t3", 107, Nk::real, " Bending Stiffness:"},
    {"mid3", 108, Nk::integer, " Transverse Shear Material Number:"},
    {"tst", 109, Nk::real, " Transverse Shear T/Membrane T:"},
    {"nsm", 110, Nk::real, " Nonstructural Mass/Area:"},
    {"z1", 111, Nk::real, " First Fiber Distance:"},
    {"z2", 112, Nk::real, " Second Fiber Distance:"},
    {"mid4", 113, Nk::integer, " Membrane-Bending Coupling Material:"},
};

constexpr Nastrow pcomprows[] = {
    {"pcz0", 118, Nk::real, " Distance:"},
    {"pcnsm", 110, Nk::real, " mass:"},
    {"pcsb", 119, Nk::real, " shear stress:"},
    {"pcft", 120, Nk::theory, " Failure theory:"},
    {"pctref", 121, Nk::real, " Refence temperature:"},
    {"pcge", 122, Nk::real, " Damping coefficient:"},
    {"pclam", 123, Nk::lamopt, " lamination option:"},
    {"pclist", 0, Nk::plies},
};

// The prompts of type 2's "g" and NE/NASTRAN type 9's "matrix" and "a".
constexpr std::string_view g9prompts[] = {" G11:", " G12:", " G13:", " G14:", " G15:", " G16:", " G22:", " G23:", " G24:", " G25:", " G26:", " G33:", " G34:", " G35:", " G36:", " G44:", " G45:", " G46:", " G55:", " G56:", " G66:"};
constexpr std::string_view a9prompts[] = {" Thermal expansion coefficient A1:", " Thermal expansion coefficient A2:", " Thermal expansion coefficient A3:", " Thermal expansion coefficient A4:", " Thermal expansion coefficient A5:", " Thermal expansion coefficient A6:"};

// The NE/NASTRAN temperature curves and fields that differ from NASTRAN's.
constexpr Nastrow nens1curves[] = {
    {"te", 61, Nk::real, " Temperature curve for Young's modulus:"},
    {"tg", 62, Nk::real, " Temperature curve for shear modulus:"},
    {"tnu", 63, Nk::real, " Temperature curve for Poisson's ratio:"},
    {"trho", 64, Nk::real, " Temperature curve for mass density:"},
    {"ta", 65, Nk::real, " Temperature curve for thermal expansion coefficient:"},
    {"tge", 67, Nk::real, " Temperature curve for damping coefficient:"},
    {"tstt", 68, Nk::real, " Temperature curve for stress limit for tension:"},
    {"tsc", 69, Nk::real, " Temperature curve for stress limit for compression:"},
    {"tss", 70, Nk::real, " Temperature curve for stress limit for shear:"},
};

constexpr Nastrow nens2curves[] = {
    {"tg11", 61, Nk::real, " Temperature curve for matrix element g11:"},
    {"tg12", 62, Nk::real, " Temperature curve for matrix element g12:"},
    {"tg13", 63, Nk::real, " Temperature curve for matrix element g13:"},
    {"tg22", 64, Nk::real, " Temperature curve for matrix element g22:"},
    {"tg23", 65, Nk::real, " Temperature curve for matrix element g23:"},
    {"tg33", 66, Nk::real, " Temperature curve for matrix element g33:"},
    {"trho", 67, Nk::real, " Temperature curve for mass density:"},
    {"ta1", 68, Nk::real, " Temperature curve for expansion coefficient a1:"},
    {"ta2", 69, Nk::real, " Temperature curve for expansion coefficient a2:"},
    {"ta3", 70, Nk::real, " Temperature curve for expansion coefficient a12:"},
    {"tge", 72, Nk::real, " Temperature curve for damping coefficient:"},
    {"tstt", 73, Nk::real, " Temperature curve for stress limit for tension:"},
    {"tsc", 74, Nk::real, " Temperature curve for stress limit for compression:"},
    {"tss", 75, Nk::real, " Temperature curve for stress limit for shear:"},
};

constexpr Nastrow nens4rows[] = {
    {"k", 21, Nk::real, " Thermal conductivity:"},
    {"cp", 22, Nk::real, " Thermal heat capacity:"},
    {"rho", 23, Nk::real, " Density:"},
    {"h", 24, Nk::real, " Free convection coefficient:"},
    {"mu", 25, Nk::real, " Dynamic viscosity:"},
    {"hgen", 26, Nk::real, " Heat capacity (QVOL entries):"},
    {"tk", 61, Nk::real, " Temperature curve for Thermal conductivity"},
    {"tcp", 62, Nk::real, " Temperature curve for Thermal heat capacity"},
    {"th", 64, Nk::real, " Temperature curve for free convection coeff"},
    {"tmu", 65, Nk::real, " Temperature curve for dynamic viscosity"},
    {"thgen", 66, Nk::real, " Temperature curve for heat capacity"},
};

constexpr Nastrow nens5rows[] = {
    {"hgen", 29, Nk::real, " Heat capacity (QVOL entries):"},
    {"tcp", 67, Nk::real, " Temperature curve for Thermal heat capacity"},
    {"thgen", 69, Nk::real, " Temperature curve for heat capacity"},
};

constexpr Nastrow nens8curves[] = {
    {"te1", 61, Nk::real, " Temperature curve for long. elas modulus:"},
    {"te2", 62, Nk::real, " Temperature curve for lat. elas. modulus:"},
    {"tnu12", 63, Nk::real, " Temperature curve for Poissons ratio:"},
    {"tg12", 64, Nk::real, " Temperature curve for inplane shear mod.:"},
    {"tg1z", 65, Nk::real, " Temperature curve for 1-Z transvrs shear:"},
    {"tg2z", 66, Nk::real, " Temperature curve for 2-Z transvrs shear:"},
    {"trho", 67, Nk::real, " Temperature curve for mass density:"},
    {"ta1", 68, Nk::real, " Temperature curve for 1-dir thermal expn:"},
    {"ta2", 69, Nk::real, " Temperature curve for 2-dir thermal expn:"},
    {"txt", 71, Nk::real, " Temperature curve for stress in x tension:"},
    {"txc", 72, Nk::real, " Temperature curve for stress in x compres:"},
    {"tyt", 73, Nk::real, " Temperature curve for stress in y tension:"},
    {"tyc", 74, Nk::real, " Temperature curve for stress in y compres:"},
    {"ts", 75, Nk::real, " Temperature curve for stress in-pln shear:"},
    {"tge", 76, Nk::real, " Temperature curve for structural damping:"},
    {"tf12", 77, Nk::real, " Temperature curve for interation term:"},
};

constexpr Nastrow nens9rows[] = {
    {"matrix", 21, Nk::reals, {}, Open::always, 0.0, {}, g9prompts},
    {"rho", 42, Nk::real, " Mass density:"},
    {"a", 43, Nk::reals, {}, Open::always, 0.0, {}, a9prompts},
    {"tref", 49, Nk::real, " Reference temperature:"},
    {"ge", 50, Nk::real, " Damping Coefficient:"},
    {"tg11", 61, Nk::real, " Temperature curve for matrix element g11:"},
    {"tg12", 62, Nk::real, " Temperature curve for matrix element g12:"},
    {"tg13", 63, Nk::real, " Temperature curve for matrix element g13:"},
    {"tg14", 64, Nk::real, " Temperature curve for matrix element g14:"},
    {"tg15", 65, Nk::real, " Temperature curve for matrix element g15:"},
    {"tg16", 66, Nk::real, " Temperature curve for matrix element g16:"},
    {"tg22", 67, Nk::real, " Temperature curve for matrix element g22:"},
    {"tg23", 68, Nk::real, " Temperature curve for matrix element g23:"},
    {"tg24", 69, Nk::real, " Temperature curve for matrix element g24:"},
    {"tg25", 70, Nk::real, " Temperature curve for matrix element g25:"},
    {"tg26", 71, Nk::real, " Temperature curve for matrix element g26:"},
    {"tg33", 72, Nk::real, " Temperature curve for matrix element g33:"},
    {"tg34", 73, Nk::real, " Temperature curve for matrix element g34:"},
    {"tg35", 74, Nk::real, " Temperature curve for matrix element g35:"},
    {"tg36", 75, Nk::real, " Temperature curve for matrix element g36:"},
    {"tg44", 76, Nk::real, " Temperature curve for matrix element g44:"},
    {"tg45", 77, Nk::real, " Temperature curve for matrix element g45:"},
    {"tg46", 78, Nk::real, " Temperature curve for matrix element g46:"},
    {"tg55", 79, Nk::real, " Temperature curve for matrix element g55:"},
    {"tg56", 80, Nk::real, " Temperature curve for matrix element g56:"},
    {"tg66", 81, Nk::real, " Temperature curve for matrix element g66:"},
    {"trho", 82, Nk::real, " Temperature curve for mass density:"},
    {"ta1", 83, Nk::real, " Temperature curve for thermal expansion coefficient a1:"},
    {"ta2", 84, Nk::real, " Temperature curve for thermal expansion coefficient a2:"},
    {"ta3", 85, Nk::real, " Temperature curve for thermal expansion coefficient a3:"},
    {"ta4", 86, Nk::real, " Temperature curve for thermal expansion coefficient a4:"},
    {"ta5", 87, Nk::real, " Temperature curve for thermal expansion coefficient a5:"},
    {"ta6", 88, Nk::real, " Temperature curve for thermal expansion coefficient a6:"},
    {"tge", 90, Nk::real, " Temperature curve for damping coefficient:"},
};

// The NE/NASTRAN property reader: every property kind, open for every kind;
// "mid1" to "mid4" and their neighbours are those of the shell property.
constexpr Nastrow nensproprows[] = {
    {"psolid", nastw::propkind, Nk::set, {}, Open::always, nastprop::solid},
    {"pshell", nastw::propkind, Nk::set, {}, Open::always, nastprop::shell},
    {"pshear", nastw::propkind, Nk::set, {}, Open::always, nastprop::shear},
    {"pbeam", nastw::propkind, Nk::set, {}, Open::always, nastprop::beam},
    {"pcomp", nastw::propkind, Nk::set, {}, Open::always, nastprop::composite},
    {"cordm", nastw::cordmz, Nk::cordm},
    {"in", 101, Nk::integer, " Integration Network:"},
    {"stress", 102, Nk::integer, " Stress Output Location:"},
    {"isop", 103, Nk::integer, " Integration Scheme:"},
    {"fctn", 104, Nk::integer, " Element Flag:"},
    {"pcbeta", 0, Nk::plyreals, "ply material angle", Open::always, 2.0},
    {"pcthck", 0, Nk::plyreals, "ply thickness", Open::always, 1.0},
    {"pcmat", 0, Nk::plyints, "ply material number", Open::always, 0.0},
    {"pcsout", 0, Nk::plyints, "ply tress/strain output", Open::always, 3.0},
    {"mapp", 0, Nk::mapp, " application of this material (1,2,3, or 4):"},
};

constexpr Nastrow nensprop2rows[] = {
    {"f1", 114, Nk::real, " 1st Effectiveness Factor:"},
    {"f2", 115, Nk::real, " 2nd Effectiveness Factor:"},
    {"pczo", 118, Nk::real, " Distance:"},
    {"pcsb", 119, Nk::real, " shear stress:"},
    {"pcft", 120, Nk::theory, " Failure theory:"},
    {"pctref", 121, Nk::real, " Refence temperature:"},
    {"pcge", 122, Nk::real, " Damping coefficient:"},
    {"pclam", 123, Nk::lamopt, " lamination option:"},
    {"pc1ang", 124, Nk::real, " orientation angle:"},
    {"sout", 131, Nk::real, " stress/strain output, 0 - no, 1 - yes:"},
};

// A type: its code, the first record word its initialisation clears, the
// preset of the property kind (0: none), and its tables in the order tried.
struct Nasttype {
  hxint code = 0;
  hxint clearfrom = 1;
  double kind = 0.0;
  std::array<Rows, 6> tables = {};
};

const Nasttype nasttypes[] = {
    {1, 1, 0.0, {Rows(type1rows), Rows(type1curves), Rows(solidrows), Rows(shearrows), Rows(nonlinrows)}},
    {2, 1, 0.0, {Rows(type2rows), Rows(type2curves)}},
    {3, 1, 0.0, {Rows(type3rows), Rows(type3curves), Rows(type3lcrows)}},
    {4, 1, 0.0, {Rows(type4rows), Rows(solidrows)}},
    {5, 1, 0.0, {Rows(type5rows), Rows(nast5rows), Rows(solidrows)}},
    {8, 1, 0.0, {Rows(type8rows), Rows(type8curves), Rows(type8lcrows)}},
    {9, 1, nastprop::solid, {Rows(type9rows), Rows(solidrows)}},
    {10, nastw::params, nastprop::solid, {Rows(type10rows), Rows(solidrows)}},
    {nastpshellcode, nastw::params, nastprop::shell, {Rows(pshellrows)}},
    {nastpcompcode, nastw::params, nastprop::composite, {Rows(pcomprows)}},
};

// The NE/NASTRAN types: each its fields, then the nonlinear data where it
// has them, then the property reader (the shell rows, then the rest).
const Nasttype nenstypes[] = {
    {1, 1, 0.0, {Rows(type1rows), Rows(nens1curves), Rows(nonlinrows), Rows(nensproprows), Rows(pshellrows), Rows(nensprop2rows)}},
    {2, 1, 0.0, {Rows(type2rows), Rows(nens2curves), Rows(nonlinrows), Rows(nensproprows), Rows(pshellrows), Rows(nensprop2rows)}},
    {3, 1, 0.0, {Rows(type3rows), Rows(nensproprows), Rows(pshellrows), Rows(nensprop2rows)}},
    {4, 1, 0.0, {Rows(nens4rows), Rows(nensproprows), Rows(pshellrows), Rows(nensprop2rows)}},
    {5, 1, 0.0, {Rows(type5rows), Rows(nens5rows), Rows(nensproprows), Rows(pshellrows), Rows(nensprop2rows)}},
    {8, 1, 0.0, {Rows(type8rows), Rows(nens8curves), Rows(nonlinrows), Rows(nensproprows), Rows(pshellrows), Rows(nensprop2rows)}},
    {9, 1, 0.0, {Rows(nens9rows), Rows(nonlinrows), Rows(nensproprows), Rows(pshellrows), Rows(nensprop2rows)}},
};

const Nasttype* nasttype(hxint code, bool nens) {
  for (const Nasttype& t : nens ? std::span<const Nasttype>(nenstypes) : std::span<const Nasttype>(nasttypes))
    if (t.code == code) return &t;
  return nullptr;
}

// The ply values of a composite; only a "pclist" of this command fills it.
constexpr hxint nastplymax = 1600;

// The kind peekword gives a word (a number is 2).
constexpr hxint peekedword = 3;

// The command's state: the slot, the identifier, the word read last, the
// reader's error flag and the plies.
struct Nastcmd {
  bool nens = false;  // NE/NASTRAN's command
  hxint slot = 0;
  hxint id = 0;
  char last[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  bool error = false;
  std::vector<double> plies;
  // NE/NASTRAN's four ply lists: material numbers, thicknesses, angles,
  // output flags (each list from its start, at most nensplymax entries).
  std::array<std::vector<double>, 4> plylists;
};

// The entries of one NE/NASTRAN ply list.
constexpr hxint nensplymax = 400;

double rw(const Nastcmd& c, hxint k) { return wareal(wa::matparams, matparamwords * (c.slot - 1) + k); }
void setrw(const Nastcmd& c, hxint k, double v) { wasetreal(wa::matparams, matparamwords * (c.slot - 1) + k, v); }
hxint hw(hxint slot, hxint k) { return waint(wa::matheader, matheaderwords * (slot - 1) + k); }
void sethw(hxint slot, hxint k, hxint v) { wasetint(wa::matheader, matheaderwords * (slot - 1) + k, v); }

// One real; false when the input ended (the command ends).
bool readone(std::string_view prompt, double& r, hxint& i) { return readreal(prompt, r, i) == Status::ok; }

// An integer value: its integer as a real; false for one too large.
bool intvalue(double r, hxint i, double& v) {
  if (!nastintvalue(r)) return false;
  v = static_cast<double>(i);
  return true;
}

// A transformation read for "mcsid" or "cordm": the rotation (columns the
// local axes) and the translation; false when none was read.
bool readaxes(double (&m)[9], double (&t)[3]) {
  double norm[5] = {};
  hxint n = 1;
  readxform(m, t, n, norm);
  return n >= 1;
}

// Whether the row is open in the slot.
bool isopen(const Nastcmd& c, const Nastrow& r) {
  switch (r.open) {
    case Open::always: return true;
    case Open::solid: return rw(c, nastw::propkind) == nastprop::solid;
    case Open::shear: return rw(c, nastw::propkind) == nastprop::shear;
  }
  return false;
}

const Nastrow* findrow(const Nasttype& t, const Nastcmd& c, const char* w) {
  for (Rows rows : t.tables)
    for (const Nastrow& r : rows)
      if (wordis(w, r.word)) return isopen(c, r) ? &r : nullptr;
  return nullptr;
}

// A value that fails its check: the message, the word unset, the report.
void refuse(const Nastcmd& c, hxint at, const std::string& text) {
  putmsgtext(text);
  setrw(c, at, unsetreal);
  inputerr(1);
}

// What a keyword's reading leaves: go on with the loop, or end the reader
// (end of input, or an error reported at the input).
enum class Go { on, end };

Go apply(const Nastrow& r, Nastcmd& c) {
  double v = 0.0;
  hxint i = 0;
  switch (r.kind) {
    case Nk::set:
      setrw(c, r.at, r.value);
      return Go::on;
    case Nk::nlelast:
      if (hw(c.slot, static_cast<hxint>(Matint::model)) == 1) setrw(c, r.at, r.value);
      return Go::on;
    case Nk::real:
      if (!readone(r.prompt, v, i)) return Go::end;
      setrw(c, r.at, v);
      return Go::on;
    case Nk::integer: {
      if (!readone(r.prompt, v, i)) return Go::end;
      double iv = 0.0;
      if (!intvalue(v, i, iv)) return Go::end;
      setrw(c, r.at, iv);
      return Go::on;
    }
    case Nk::reals6:
      for (std::size_t k = 0; k < gprompts.size(); ++k) {
        if (!readone(gprompts[k], v, i)) return Go::end;
        setrw(c, r.at + static_cast<hxint>(k), v);
      }
      return Go::on;
    case Nk::mcsid:
    case Nk::cordm: {
      double m[9], t[3];
      if (!readaxes(m, t)) {
        c.error = true;
        return Go::end;
      }
      const double x[3] = {m[0], m[3], m[6]}, z[3] = {m[2], m[5], m[8]};
      if (r.kind == Nk::cordm) {
        for (hxint k = 0; k < 3; ++k) setrw(c, nastw::cordmz + k, z[k]);
        for (hxint k = 0; k < 3; ++k) setrw(c, nastw::cordmx + k, x[k]);
        return Go::on;
      }
      // The axis points lie at the origin's distance from the global origin,
      // or at 1 for an origin within 1 of it.
      const double tt = t[0] * t[0] + t[1] * t[1] + t[2] * t[2];
      const double l = tt > 1.0 ? std::sqrt(tt) : 1.0;
      for (hxint k = 0; k < 3; ++k) {
        setrw(c, r.at + k, t[k]);
        setrw(c, r.at + 3 + k, t[k] + l * z[k]);
        setrw(c, r.at + 6 + k, t[k] + l * x[k]);
      }
      return Go::on;
    }
    case Nk::poisson:
      if (!readone(r.prompt, v, i)) return Go::end;
      setrw(c, r.at, v);
      if (v >= -1.0 && v < 0.5) return Go::on;
      putmsgtext(" error - Poisson's ratio " + fmtpe(v, 10, 3) + " must be from");
      refuse(c, r.at, "         -1.0 to 0.5 excluding 0.5");
      return Go::on;
    case Nk::positive0:
    case Nk::positive:
    case Nk::nonzero:
    case Nk::nonneg: {
      if (!readone(r.prompt, v, i)) return Go::end;
      setrw(c, r.at, v);
      const bool ok = r.kind == Nk::nonzero ? v != 0.0 : r.kind == Nk::nonneg ? v >= 0.0 : v > 0.0;
      if (ok) return Go::on;
      const char* tail = r.kind == Nk::nonzero  ? " cannot be zero"
                         : r.kind == Nk::nonneg ? " must be non-negative"
                                                : " must be positive";
      refuse(c, r.at, std::string(r.msg) + (r.kind == Nk::positive0 ? fmte(v, 10, 3) : fmtpe(v, 10, 3)) + tail);
      return Go::on;
    }
    case Nk::curve: {
      if (!readone(r.prompt, v, i)) return Go::end;
      double iv = 0.0;
      if (!intvalue(v, i, iv)) return Go::end;
      // A refused number is not stored: the word keeps what it held.
      if (iv <= 0.0) {
        inputerrtext(" error - load curve number must be positive");
        return Go::on;
      }
      setrw(c, r.at, iv);
      return Go::on;
    }
    case Nk::theory:
    case Nk::lamopt: {
      if (!readone(r.prompt, v, i)) return Go::end;
      double iv = 0.0;
      if (!intvalue(v, i, iv)) return Go::end;
      const bool ok = r.kind == Nk::theory ? (iv >= 0.0 && iv <= 3.0) : (iv == 0.0 || iv == 1.0);
      if (ok) {
        setrw(c, r.at, iv);
        return Go::on;
      }
      // The flag stays set: the command's end names the word that ended
      // the reader, and NASTRAN appends no plies; NE/NASTRAN's reader ends.
      c.error = true;
      inputerrtext(r.kind == Nk::theory ? " error - illegal failure theory option"
                                        : " error - illegal symmetric lamination option");
      return c.nens ? Go::end : Go::on;
    }
    case Nk::reals:
      for (std::size_t k = 0; k < r.prompts.size(); ++k) {
        if (!readone(r.prompts[k], v, i)) return Go::end;
        setrw(c, r.at + static_cast<hxint>(k), v);
      }
      return Go::on;
    case Nk::plyints: {
      std::vector<hxint> got(static_cast<std::size_t>(nensplymax), 0);
      hxint count = 0, status = 0;
      readlist2(r.prompt, got.data(), nensplymax, count, status);
      auto& list = c.plylists[static_cast<std::size_t>(r.value)];
      list.assign(got.begin(), got.begin() + std::clamp<hxint>(count, 0, nensplymax));
      // The list's status is the error flag: the end of input ends the
      // reader, a bad end of the list is reported when it ends.
      if (status != 0) c.error = true;
      return status == 1 ? Go::end : Go::on;
    }
    case Nk::plyreals: {
      std::vector<double> got(static_cast<std::size_t>(nensplymax), unsetreal);
      hxint count = 0, status = 0;
      readlist(r.prompt, got.data(), nensplymax, count, status);
      auto& list = c.plylists[static_cast<std::size_t>(r.value)];
      list.assign(got.begin(), got.begin() + std::clamp<hxint>(count, 0, nensplymax));
      return Go::on;
    }
    case Nk::mapp: {
      if (!readone(r.prompt, v, i)) return Go::end;
      double iv = 0.0;
      if (!intvalue(v, i, iv)) return Go::end;
      constexpr hxint words[] = {116, 116, 106, 108, 113};
      if (iv < 0.0 || iv > 4.0) {
        c.error = true;
        inputerrtext(" error - illegal shell material application");
        return Go::end;
      }
      const auto k = static_cast<std::size_t>(iv);
      setrw(c, words[k], k == 0 ? 0.0 : static_cast<double>(c.id));
      return Go::on;
    }
    case Nk::plies: {
      c.plies.assign(static_cast<std::size_t>(nastplymax), 0.0);
      hxint count = 0, status = 0;
      readlist("mat thick orient out or ;", c.plies.data(), nastplymax, count, status);
      c.plies.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
      return status == 0 ? Go::on : Go::end;
    }
  }
  return Go::end;
}

// The slot's initialisation, unless it holds this material of this type
// already.
void initslot(const Nasttype& t, const Nastcmd& c) {
  if (hw(c.slot, static_cast<hxint>(Matint::nastid)) == c.id && hw(c.slot, static_cast<hxint>(Matint::model)) == t.code) return;
  for (hxint k = t.clearfrom; k <= matparamwords; ++k) setrw(c, k, unsetreal);
  matheaderclear(c.slot, 10);
  sethw(c.slot, static_cast<hxint>(Matint::nastid), c.id);
  sethw(c.slot, static_cast<hxint>(Matint::model), t.code);
  if (t.kind != 0.0) setrw(c, nastw::propkind, t.kind);
}

// The reader of a type: true when it ended at a word it cannot take (left
// in c.last) or with its error flag set.
bool runtype(const Nasttype& t, Nastcmd& c) {
  initslot(t, c);
  for (;;) {
    char w[8];
    if (readword(" parameter or ; :", w) != Status::ok) return false;
    std::copy(w, w + 8, c.last);
    if (wordin(w, {";", "endmat"})) return c.error;
    const Nastrow* r = findrow(t, c, w);
    if (r == nullptr) return true;
    if (apply(*r, c) == Go::end) return c.error;
  }
}

// A material among the family's material slots, a property among its
// property slots; 0 when there is none.
hxint findslot(hxint id, bool property, Outcode owner) {
  for (hxint s = 1; s <= matnums.maxmatno; ++s) {
    if (matowner(s) != owner || hw(s, static_cast<hxint>(Matint::nastid)) != id) continue;
    const hxint type = hw(s, static_cast<hxint>(Matint::model));
    if (property ? type > 1000 : (type >= 1 && type <= 10)) return s;
  }
  return 0;
}

// A new slot after the last material, all zero; 0 when the store is full.
hxint appendslot() {
  if (!raisemaxmatno(matnums.maxmatno + 1)) return 0;
  const hxint s = matnums.maxmatno;
  matheaderclear(s, matheaderwords);
  for (hxint k = 1; k <= matparamwords; ++k) wasetreal(wa::matparams, matparamwords * (s - 1) + k, 0.0);
  return s;
}

// The type code at " material type:": a word or a number; false when the
// command ends.
bool readtype(hxint& code, bool nens) {
  char w[8];
  hxint kind = 0;
  if (!nens && peekword(" material type:", w, kind) != Status::ok) return false;
  if (!nens && kind == peekedword) {
    if (readword(" material type:", w) != Status::ok) return false;
    if (wordis(w, "pshell")) code = nastpshellcode;
    else if (wordis(w, "pcomp")) code = nastpcompcode;
    else {
      inputerrtext(" error - material type " + std::string(w, 8) + " not supported");
      return false;
    }
    return true;
  }
  double r = 0.0;
  hxint i = 0;
  if (!readone(" material type:", r, i)) return false;
  double v = 0.0;
  if (!intvalue(r, i, v)) return false;
  code = i;
  return true;
}

// NE/NASTRAN's plies from its four lists, ply by ply: a shorter list gives
// its last entry, an empty one 0.
void nensplies(const Nastcmd& c) {
  const auto& l = c.plylists;
  if (l[0].size() != l[1].size() || l[0].size() != l[2].size())
    putmsgtext(" warning - number of ply materials, angles, and thicknesses differ");
  std::size_t m = 0;
  for (const auto& list : l) m = std::max(m, list.size());
  if (m == 0) return;
  std::vector<double> v;
  for (std::size_t i = 0; i < m; ++i)
    for (const auto& list : l) v.push_back(list.empty() ? 0.0 : list[std::min(i, list.size() - 1)]);
  const hxint at = matlistappend(v.data(), static_cast<hxint>(v.size()));
  setrw(c, nastw::plypos, static_cast<double>(at));
}

void nastcommand(bool nens) {
  Nastcmd c;
  c.nens = nens;
  double r = 0.0;
  hxint i = 0;
  if (!readone(" material number:", r, i)) return;
  double v = 0.0;
  if (!intvalue(r, i, v)) return;
  if (i < 1) {
    inputerrtext(" error - material number " + fmti(i, 8) + " must be positive");
    return;
  }
  c.id = i;
  // The type is known before the slot is sought: a material and a property
  // of one identifier live in slots of their own, and a type refused takes
  // no slot.
  hxint code = 0;
  if (!readtype(code, nens)) return;
  const Nasttype* t = nasttype(code, nens);
  if (t == nullptr) {
    inputerrtext(" error - material type " + fmti(code, 8) + " not supported");
    return;
  }
  const Outcode owner = nens ? Outcode::nenastran : Outcode::nastran;
  c.slot = findslot(c.id, code > 1000, owner);
  if (c.slot == 0) {
    c.slot = appendslot();
    if (c.slot == 0) return inputerrtext(matnumbertoolarge);
    setmatowner(c.slot, owner);
  }
  setcurmatno(c.slot);
  const bool bad = runtype(*t, c);
  if (nens) {
    // A shell or composite is its own membrane material; the plies read
    // before an illegal word are still built.
    const double kind = rw(c, nastw::propkind);
    if (kind == nastprop::shell || kind == nastprop::composite) setrw(c, 116, static_cast<double>(c.id));
    if (bad) putmsgtext(" error - " + std::string(c.last, 8) + " is an illegal NASTRAN material option");
    nensplies(c);
    if (bad) inputerr(1);
    return;
  }
  if (bad) {
    inputerrtext(" error - " + std::string(c.last, 8) + " is an illegal NASTRAN material option");
    return;
  }
  if (c.plies.empty()) return;
  const hxint at = matlistappend(c.plies.data(), static_cast<hxint>(c.plies.size()));
  setrw(c, nastw::plypos, static_cast<double>(at));
}

}  // namespace

bool nastintvalue(double r) {
  // The reader's integer of a larger value is not the number typed.
  if (std::fabs(r) < 1.0e8) return true;
  inputerrtext(int8toolarge);
  return false;
}

hxint nastdensword(hxint type, bool nens) {
  const Nasttype* t = nasttype(type, nens);
  if (t == nullptr) return 0;
  for (const Rows rows : t->tables)
    for (const Nastrow& r : rows)
      if (r.word == "rho") return r.at;
  return 0;
}

void matnastran(const char* word, hxint& found) {
  found = 0;
  if (!wordis(word, "nastmats")) return;
  found = 1;
  nastcommand(false);
}

void matnenastran(const char* word, hxint& found) {
  found = 0;
  if (!wordis(word, "nensmats")) return;
  found = 1;
  nastcommand(true);
}

}  // namespace hx
