// The field lines of the NIKE3D deck's control cards 2 to 10, which the
// ENIKE3D deck's comment blocks share (its card 3 ends with a line of its
// own).
#pragma once

#include <array>
#include <string_view>

namespace hx {

// Holds the text of the comment lines that explain the fields of control cards 2 to 10, one
// constant table per card, with the card number in the table's name. Each text opens with the
// deck's comment star and ends with its field's position on the card in brackets, so the order of
// the entries is the order of the values. The views point at string literals, which live for the
// whole program, so they can be kept or passed on without copying. Each length is stated by hand:
// an entry too many fails to compile, but one too few leaves an empty view at the end.
inline constexpr std::array<std::string_view, 10> nkfields2 = {
    "* Input format [1]",
    "* Number of materials [2]",
    "* Number of node points [3]",
    "* Number of brick elements [4]",
    "* Number of beam elements [5]",
    "* Number of shell elements [6]",
    "* Number of 1D slide lines [7]",
    "* Number of sliding interfaces [8]",
    "* Number of rigid walls and symmetry planes [9]",
    "* Discrete element input flag [10]",
};
// Entry k describes field k + 1, so nkfields3[5] is the minimum step size, marked [6]. A line
// added for one deck alone would reach the other as well, since both take this table.
inline constexpr std::array<std::string_view, 8> nkfields3 = {
    "* Number of time steps [1]",
    "* Time step size [2]",
    "* Automatic time step control flag [3]",
    "* Maximum number of retries allowable per step [4]",
    "* Optimal number of iterations per step [5]",
    "* Minimum allowable step size [6]",
    "* Maximum allowable step size [7]",
    "* Size of the iteration window [8]",
};
// The body force fields run in two triples, each in the order x, y, z: for axis a from 0, base
// acceleration is entry 7 + a and angular velocity entry 10 + a.
inline constexpr std::array<std::string_view, 13> nkfields4 = {
    "* Number of load curves [1]",
    "* Maximum number of points defining any load curve [2]",
    "* Number of concentrated nodal loads [3]",
    "* Number of element surfaces having pressure loads applied [4]",
    "* Number of displacement boundary condition cards [5]",
    "* Number of beam elements with aerodynamic drag loads [6]",
    "* Number of node constraint cards [7]",
    "* Body force loads due to base acceleration in x-direction [8]",
    "* Body force loads due to base acceleration in y-direction [9]",
    "* Body force loads due to base acceleration in z-direction [10]",
    "* Body force loads due to angular velocity about the x-direction [11]",
    "* Body force loads due to angular velocity about the y-direction [12]",
    "* Body force loads due to angular velocity about the z-direction [13]",
};
// Fields 4 to 6 go brick, beam, shell, as the element counts of card 2 do.
inline constexpr std::array<std::string_view, 10> nkfields5 = {
    "* Output print interval [1]",
    "* Output plotting interval [2]",
    "* Number of node printblocks [3]",
    "* Number of brick printout blocks [4]",
    "* Number of beam printout blocks [5]",
    "* Number of shell printout blocks [6]",
    "* Number of time steps between restart file generation [7]",
    "* Shell surface strain dump flag [8]",
    "* Initial sense switch toggles [9]",
    "* Acceleration data dump flag [10]",
};
// Twelve lines for eleven fields: the text of field 5 runs over entries 4 and 5, and only the
// second carries the number. The size is therefore not the field count, and from entry 6 on the
// index equals the field number, as nkfields6[6] is [6].
inline constexpr std::array<std::string_view, 12> nkfields6 = {
    "* Method of iterating for equilibrium [1]",
    "* Bandwidth minimization flag [2]",
    "* Number of steps between stiffness reformations [3]",
    "* Number of steps between equilibrium iterations [4]",
    "* Maximum number of equilibrium iterations between stiffness matrix ",
    "*   reformations [5]",
    "* Maximum number of stiffness matrix reformations per time step [6]",
    "* Convergence tolerance on displacement [7]",
    "* Convergence tolerance on energy [8]",
    "* Convergence tolerance line search [9]",
    "* Convergence tolerance for the augmented Lagrangian [10]",
    "* Convergence tolerance on residuals [11]",
};
// The shift of field 6 is a frequency in cycles, not radians: 10 cycles per unit time is an
// angular frequency of about 62.8.
inline constexpr std::array<std::string_view, 8> nkfields7 = {
    "* Analysis type [1]",
    "* Initial condition parameter [2]",
    "* Thermal effects option [3]",
    "* Temperature profile input flag [4]",
    "* Number of eigenvalues and eigenvectors to be executed [5]",
    "* Frequency shift, cycles per unit time [6]",
    "* First Newmark integration parameter [7]",
    "* Second Newmark integration parameter [8]",
};
// The element options go brick (5 and 6), shell (7 to 9), beam (10 and 11), unlike the brick,
// beam, shell order of cards 2 and 5.
inline constexpr std::array<std::string_view, 11> nkfields8 = {
    "* Percent of memory option [1]",
    "* Buffer size (words)element I/O [2]",
    "* Stiffness matrix storage option [3]",
    "* BFGS update vectors storage option [4]",
    "* Brick element formulation [5]",
    "* Brick element geometric stiffness flag [6]",
    "* Shell element formulation [7]",
    "* Hourglass control parameter (Belytschko-Tsay shell only) [8]",
    "* Shell element geometric stiffness flag [9]",
    "* Beam element formulation [10]",
    "* Beam element geometric stiffness flag [11]",
};
// Entries 8 and 10 differ only in their bracketed number: [9] goes with the beam rules counted in
// [8], [11] with the shell rules counted in [10]. A search by wording alone would not tell them
// apart.
inline constexpr std::array<std::string_view, 11> nkfields9 = {
    "* Number of unloading steps in modified arc length method (optional) [1]",
    "* Solution method during arc length unloading [2]",
    "* Node number for displacement arc length method [3]",
    "* Direction of displacement at arc length controlling node [4]",
    "* Desired arc length [5]",
    "* Arc length constraint method [6]",
    "* Arc length damping option [7]",
    "* Number of user-specified integration rules for beams [8]",
    "* Maximum number of user-specified integration points [9]",
    "* Number of user-specified integration rules for shells [10]",
    "* Maximum number of user-specified integration points [11]",
};
// The length is part of an array's type, so this table of 5 and the one of 13 for card 4 are
// different types; code that takes any of them needs a template or a span.
inline constexpr std::array<std::string_view, 5> nkfields10 = {
    "* Linear equation solver option [1]",
    "* Iteration limit for linear solver [2]",
    "* Iteration convergence tolerance [3]",
    "* Buffer size (element) for out-of-core iterative linear solver [4]",
    "* Print-out option for linear iterative solver [5]",
};

}  // namespace hx
