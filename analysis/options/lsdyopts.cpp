// The LS-DYNA options command: see optcmds.h (optlsdyna) and dynaopts.h.
//
// The control-card words are one table: the word, its prompt, the field it
// stores into (an integer or a real field of dynactl, or none) and the card
// it marks. A value word reads one value and marks its card after it has
// stored it; a switch word sets its field to 1; a read that ends the
// command marks nothing.
#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "analysis/features/loadcurves.h"
#include "analysis/options/dynaopts.h"
#include "analysis/options/lsdydbase.h"
#include "analysis/options/lsdyloads.h"
#include "analysis/options/optcmds.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Takes one word of the options command, finds the table row or handler that owns it, reads the
// operand if it has one, and stores the result in the shared Dynactl block that this accessor
// returns by reference. optlsdyna tries the owners in a fixed order and stops at the first that
// claims the word. Simple words are rows run by tableword, while words with their own range or
// load-curve rules have small handlers. A handler that marks a card does so after its store, so a
// read that fails or a value that is refused leaves the card flag as it was.
Dynactl& ctl() { return dynactlset(); }

using Intfield = hxint Dynactl::*;
using Realfield = double Dynactl::*;
using Field = std::variant<std::monostate, Intfield, Realfield>;

// Splits the rows into those that finish without input (toggle, mark, card2on) and those that go
// on to read a number (value, card2). tableword switches on it, so a new action needs a case there
// that either returns or breaks through to the read.
enum class Act {
  value,   // read one value into the field
  toggle,  // no operand: the field becomes 1
  mark,    // no operand: only the card is marked
  card2,   // a value word of the second "*CONTROL_ADAPTIVE" card: adpcard2 first
  card2on  // the switch of the second "*CONTROL_ADAPTIVE" card
};

// One row of a word table, filled by position, so the order of the members is part of the format
// of the three tables below. The tables are searched from the top and the first match ends the
// search, so a word repeated further down would not be reached.
struct Optword {
  const char* word;
  // Handed to readreal for the rows that read an operand. Rows that toggle or mark leave it empty,
  // because tableword returns before it would be used.
  const char* prompt;
  // The alternative held here also decides how the number is treated: an integer member gets the
  // range check and the integer form, a real member takes the value unchecked, and monostate keeps
  // nothing. Rows with toggle or card2on must hold an integer member, since std::get throws
  // std::bad_variant_access on another alternative.
  Field field;
  // Index into cardgiven. 0 stands for no card, which is what the damping rows use.
  int card;
  // Defaults to reading a value, so a row that leaves this out prompts for an operand. A switch
  // word has to name its action explicitly.
  Act act = Act::value;
};

// Words of the control cards, from "*CONTROL_ACCURACY" to "*CONTROL_TIMESTEP".
const Optword optwords[] = {
    // *CONTROL_ACCURACY
    {"nosu", "", &Dynactl::nosu, card::accuracy, Act::toggle},
    {"inn", " invariant node numbering flag:", &Dynactl::inn, card::accuracy},
    {"pidosu", " part set ID for stress update:", &Dynactl::pidosu, card::accuracy},
    // *CONTROL_ADAPSTEP
    {"factin", " initial relaxation factor:", &Dynactl::factin, card::adapstep},
    {"dfactr", " incr. relax. increase:", &Dynactl::dfactr, card::adapstep},
    // *CONTROL_ADAPTIVE
    {"adpfreq", " time interval:", &Dynactl::adpfreq, card::adaptive},
    {"adptol", " error in degrees:", &Dynactl::adptol, card::adaptive},
    {"adpopt", " adaptive option (1 or 2):", &Dynactl::adpopt, card::adaptive},
    {"maxlvl", " # refinement levels:", &Dynactl::maxlvl, card::adaptive},
    {"tbirth", " birth time:", &Dynactl::tbirth, card::adaptive},
    {"tdeath", " death time:", &Dynactl::tdeath, card::adaptive},
    {"lcadp", " load curve:", &Dynactl::lcadp, card::adaptive},
    {"gsam", "", &Dynactl::gsam, card::adaptive, Act::toggle},
    {"mnelsz", " Minimum element size:", &Dynactl::mnelsz, card::adaptive, Act::card2},
    {"npss", " Number of passes:", &Dynactl::npss, card::adaptive, Act::card2},
    {"ireflg", " Uniform refinement level:", &Dynactl::ireflg, card::adaptive, Act::card2},
    {"adpene", " Adapt mesh - penetration:", &Dynactl::adpene, card::adaptive, Act::card2},
    {"adpth", " Max shell thickness:", &Dynactl::adpth, card::adaptive, Act::card2},
    {"imem", " Memory flag:", &Dynactl::imem, card::adaptive, Act::card2},
    {"orient", "", &Dynactl::orient, card::adaptive, Act::card2on},
    {"maxel", " Max. number of elements:", &Dynactl::maxel, card::adaptive, Act::card2},
    // *CONTROL_ALE
    {"dct", " continuum option (1-4):", &Dynactl::dct, card::ale},
    {"nadv", " no. of cyles:", &Dynactl::nadv, card::ale},
    {"meth", " advection type (1-4):", &Dynactl::meth, card::ale},
    {"afac", " smoothing weight:", &Dynactl::afac, card::ale},
    {"bfac", " smoothing weight:", &Dynactl::bfac, card::ale},
    {"cfac", " isoparametric weight:", &Dynactl::cfac, card::ale},
    {"dfac", " equipotential weight:", &Dynactl::dfac, card::ale},
    {"efac", " equilibrium weight:", &Dynactl::efac, card::ale},
    {"tbeg", " start time:", &Dynactl::tbeg, card::ale},
    {"tend", " end time:", &Dynactl::tend, card::ale},
    {"aafac", " ALE advection factor:", &Dynactl::aafac, card::ale},
    {"vfact", " Void factor:", &Dynactl::vfact, card::ale},
    {"vlimit", " Velocity limit:", &Dynactl::vlimit, card::ale},
    {"ebc", " Euler BC flag:", &Dynactl::ebc, card::ale},
    // *CONTROL_BULK_VISCOSITY
    {"q1", " linear viscosity:", &Dynactl::q1, card::bulkvisc},
    {"q2", " quadratic viscosity:", &Dynactl::q2, card::bulkvisc},
    {"ibq", " bulk viscosity type:", &Dynactl::ibq, card::bulkvisc},
    // *CONTROL_COARSEN (the seed-node words "sn1" to "sn8" are handled apart)
    {"icoarse", " set coarsening flag:", &Dynactl::icoarse, card::coarsen},
    {"fangl", " set flatness angle:", &Dynactl::fangl, card::coarsen},
    // *CONTROL_CONTACT
    {"slsfac", " sliding penalty factor:", &Dynactl::slsfac, card::contact},
    {"rwpnal", " rigid wall penalty factor:", &Dynactl::rwpnal, card::contact},
    {"islchk", " initial penetration option:", &Dynactl::islchk, card::contact},
    {"shlthk", " shell thickness for contact:", &Dynactl::shlthk, card::contact},
    {"penopt", " penalty stiffness option:", &Dynactl::penopt, card::contact},
    {"thkchg", " shell thickness changes:", &Dynactl::thkchg, card::contact},
    {"orien", " orientation option:", &Dynactl::orien, card::contact},
    {"dkeep", " keep mass option:", &Dynactl::dkeep, card::contact},
    {"usrstr", " storage per contact:", &Dynactl::usrstr, card::contact},
    {"usrfrc", " storage per frictional contact:", &Dynactl::usrfrc, card::contact},
    {"nsbcs", " steps between searching:", &Dynactl::nsbcs, card::contact},
    {"interm", " intermittent searching flag:", &Dynactl::interm, card::contact},
    {"xpene", " max. penetration multiplier:", &Dynactl::xpene, card::contact},
    {"tfst", "", &Dynactl::tfst, card::contact, Act::toggle},
    {"itftss", "", &Dynactl::itftss, card::contact, Act::toggle},
    {"itfpsn", " node projection bypass:", &Dynactl::itfpsn, card::contact},
    {"dsfric", " default static friction:", &Dynactl::dsfric, card::contact},
    {"ddfric", " default dynamic friction:", &Dynactl::ddfric, card::contact},
    {"dedc", " default exponential decay:", &Dynactl::dedc, card::contact},
    {"dvfc", " default viscous friction:", &Dynactl::dvfc, card::contact},
    {"dth", " default contact thickness:", &Dynactl::dth, card::contact},
    {"dthsf", " default thickness scale:", &Dynactl::dthsf, card::contact},
    {"dpensf", " default penalty scale factor:", &Dynactl::dpensf, card::contact},
    {"ignore", " ignore initial penetrations:", &Dynactl::ignore, card::contact},
    {"frceng", " frictional energy flag:", &Dynactl::frceng, card::contact},
    // *CONTROL_COUPLING
    {"unleng", " factor for length:", &Dynactl::unleng, card::coupling},
    {"untime", " factor for time:", &Dynactl::untime, card::coupling},
    {"unforc", " factor for force:", &Dynactl::unforc, card::coupling},
    {"timidl", " idle time:", &Dynactl::timidl, card::coupling},
    {"flipx", " x-flipping:", &Dynactl::flipx, card::coupling},
    {"flipy", " y-flipping:", &Dynactl::flipy, card::coupling},
    {"flipz", " z-flipping:", &Dynactl::flipz, card::coupling},
    {"sybcyl", " subcycling interval:", &Dynactl::sybcyl, card::coupling},
    {"mrpc", " Material repositioning flag:", &Dynactl::mrpc, card::coupling},
    {"icsc", " Implicit coupling for springback:", &Dynactl::icsc, card::coupling},
    {"usaco", "", std::monostate{}, card::coupling, Act::mark},
    {"nsmcol", " Number of ships in MCOL coupling:", &Dynactl::nsmcol, card::coupling},
    // *CONTROL_CPU
    {"cputim", " seconds:", &Dynactl::cputim, card::cpu},
    // *CONTROL_DYNAMIC_RELAXATION
    {"nrcyck", " iterations between check:", &Dynactl::nrcyck, card::dynrelax},
    {"drtol", " convergence tolerance:", &Dynactl::drtol, card::dynrelax},
    {"drfctr", " dynamic relaxation factor:", &Dynactl::drfctr, card::dynrelax},
    {"drterm", " termination time:", &Dynactl::drterm, card::dynrelax},
    {"tssfdr", " time step scaling:", &Dynactl::tssfdr, card::dynrelax},
    {"irelal", " automatic control:", &Dynactl::irelal, card::dynrelax},
    {"edttl", " automatic tolerance:", &Dynactl::edttl, card::dynrelax},
    {"idrflg", " stress initializtion type:", &Dynactl::idrflg, card::dynrelax},
    // *CONTROL_ENERGY
    {"hgen", " energy calculation option:", &Dynactl::hgen, card::energy},
    {"rwen", " stonewall dissipation option:", &Dynactl::rwen, card::energy},
    {"slnten", " sliding dissipation option:", &Dynactl::slnten, card::energy},
    {"rylen", " rayleigh dissipation option:", &Dynactl::rylen, card::energy},
    // *CONTROL_EXPLOSIVE_SHADOW
    {"expsh", "", std::monostate{}, card::explshadow, Act::mark},
    // *CONTROL_HOURGLASS
    {"n36flg", "", &Dynactl::n36flg, card::hourglass, Act::toggle},
    {"ihq", " hourglass viscosity type:", &Dynactl::ihq, card::hourglass},
    {"qh", " hourglass coefficient:", &Dynactl::qh, card::hourglass},
    // *CONTROL_NONLOCAL
    {"nmem", " percentage memory increase:", &Dynactl::nmem, card::nonlocal},
    // *CONTROL_OUTPUT
    {"npopt", " print suppression (input):", &Dynactl::npopt, card::output},
    {"neecho", " print suppression for echo:", &Dynactl::neecho, card::output},
    {"nrefup", " beam reference node update:", &Dynactl::nrefup, card::output},
    {"iaccop", " averaged velocities:", &Dynactl::iaccop, card::output},
    {"opifs", " output interval:", &Dynactl::opifs, card::output},
    {"ipnint", " initial printing:", &Dynactl::ipnint, card::output},
    {"ikedit", " status report interval:", &Dynactl::ikedit, card::output},
    {"iflush", " number of time steps:", &Dynactl::iflush, card::output},
    {"iprtf", " default print flag:", &Dynactl::iprtf, card::output},
    // *CONTROL_PARALLEL
    {"ncpu", " number of CPU's:", &Dynactl::ncpu, card::parallel},
    {"numrhs", " number of rhs's:", &Dynactl::numrhs, card::parallel},
    {"iconst", " parallel solution consistency flag:", &Dynactl::iconst, card::parallel},
    {"ipllacc", " parallel force assembly flag:", &Dynactl::ipllacc, card::parallel},
    // *CONTROL_REMESHING
    {"remin", " minimum edge length:", &Dynactl::remin, card::remeshing},
    {"remax", " maximum edge length:", &Dynactl::remax, card::remeshing},
    // *CONTROL_RIGID
    {"lmf", " Lagrange multiplier flag:", &Dynactl::lmf, card::rigid},
    {"jntf", " generalized joint stiffness:", &Dynactl::jntf, card::rigid},
    {"orthmd", " orthogonalize modes:", &Dynactl::orthmd, card::rigid},
    {"partm", " use global mass matrix:", &Dynactl::partm, card::rigid},
    {"sparse", " Use sparse matrix:", &Dynactl::sparse, card::rigid},
    // *CONTROL_SHELL ("itrist" reads its value and keeps none)
    {"wrpang", " warning angle:", &Dynactl::wrpang, card::shell},
    {"itrist", " triangular shell sorting:", std::monostate{}, card::shell},
    {"irnxx", " Hughes-Liu normal update:", &Dynactl::irnxx, card::shell},
    {"istupd", " shell thickness changes:", &Dynactl::istupd, card::shell},
    {"theory", " shell theory type:", &Dynactl::theory, card::shell},
    {"bwc", " warping stiffness:", &Dynactl::bwc, card::shell},
    {"miter", " plane stress plasticity flag:", &Dynactl::miter, card::shell},
    {"shproj", " plane stress plasticity flag:", &Dynactl::shproj, card::shell},
    {"rotascl", " rotary mass scale factor:", &Dynactl::rotascl, card::shell},
    {"intgrd", " shell integration rule:", &Dynactl::intgrd, card::shell},
    {"lamsht", " laminated shell theory flag:", &Dynactl::lamsht, card::shell},
    // *CONTROL_SOLID
    {"esort", " automatic sorting flag:", &Dynactl::esort, card::solid},
    // *CONTROL_SPH
    {"ncbs", " number of cycles:", &Dynactl::ncbs, card::sph},
    {"boxid", " SPH active particle box:", &Dynactl::boxid, card::sph},
    {"sphdt", " SPH particle death time:", &Dynactl::sphdt, card::sph},
    {"idim", " space dimension for SPH:", &Dynactl::idim, card::sph},
    {"sphmem", " initial number of neighbors per particle:", &Dynactl::sphmem, card::sph},
    {"sphform", " particle approximation theory:", &Dynactl::sphform, card::sph},
    {"sphstart", " SPH starting time:", &Dynactl::sphstart, card::sph},
    {"sphmaxv", " maximum SPH velocity:", &Dynactl::sphmaxv, card::sph},
    {"sphcont", " approximation between SPH parts:", &Dynactl::sphcont, card::sph},
    {"sphderiv", " time integraion type:", &Dynactl::sphderiv, card::sph},
    {"sphini", " computation fo the smoothing length:", &Dynactl::sphini, card::sph},
    // *CONTROL_STRUCTURED, *CONTROL_SUBCYCLE
    {"struct", " on or off (1 or 0):", &Dynactl::structon, card::structured},
    {"iterm", "", &Dynactl::iterm, card::structured, Act::toggle},
    {"subcyl", " off or on (0 or 1):", &Dynactl::subcyl, card::subcycle},
    // *CONTROL_TERMINATION
    {"endtim", " termination time:", &Dynactl::endtim, card::termination},
    {"endcyc", " termination cycle:", &Dynactl::endcyc, card::termination},
    {"dtmin", " scale for min. time step:", &Dynactl::dtmin, card::termination},
    {"endeng", " terminating change in energy:", &Dynactl::endeng, card::termination},
    {"endmas", " terminating change in mass:", &Dynactl::endmas, card::termination},
    // *CONTROL_TIMESTEP ("lctm" is handled apart)
    {"dtinit", " initial time step:", &Dynactl::dtinit, card::timestep},
    {"scft", " scale for computed time:", &Dynactl::scft, card::timestep},
    {"isdo", " time size calculation type:", &Dynactl::isdo, card::timestep},
    {"tslimt", " shell min. time step:", &Dynactl::tslimt, card::timestep},
    {"dt2ms", " time step for mass-scaled sol.:", &Dynactl::dt2ms, card::timestep},
    {"erode", " erosion flag:", &Dynactl::erode, card::timestep},
    {"ms1st", " limit mass scaling:", &Dynactl::ms1st, card::timestep},
    {"dt2msf", " initial time step size scale factor:", &Dynactl::dt2msf, card::timestep},
    // *CONTROL_IMPLICIT_AUTO ("dtmaxi" is handled apart)
    {"iautf", " auto. time step adjustment:", &Dynactl::iautf, card::impauto},
    {"iteropt", " optimum iteration count:", &Dynactl::iteropt, card::impauto},
    {"iterwin", " allowable iteration window:", &Dynactl::iterwin, card::impauto},
    {"dtmini", " mimimum allowable time step:", &Dynactl::dtmini, card::impauto},
    // *CONTROL_IMPLICIT_DYNAMICS
    {"inal", " analysis type flag:", &Dynactl::inal, card::impdynamics},
    {"newgam", " Newmark constant, gamma:", &Dynactl::newgam, card::impdynamics},
    {"newbet", " Newmark constant, beta:", &Dynactl::newbet, card::impdynamics},
    // *CONTROL_IMPLICIT_EIGENVALUE
    {"neig", " number of eigenvalues:", &Dynactl::neig, card::impeigen},
    {"center", " center frequency:", &Dynactl::center, card::impeigen},
    {"lflag", " left end point finite flag:", &Dynactl::lflag, card::impeigen},
    {"lftend", " left end point of interval:", &Dynactl::lftend, card::impeigen},
    {"rflag", " right end point flag:", &Dynactl::rflag, card::impeigen},
    {"rhtend", " right end point of interval:", &Dynactl::rhtend, card::impeigen},
    {"eigmth", " eigenvalue extraction method:", &Dynactl::eigmth, card::impeigen},
    {"shfscl", " shift scale:", &Dynactl::shfscl, card::impeigen},
    // *CONTROL_IMPLICIT_GENERAL
    {"imflag", " analysis type switching flag:", &Dynactl::imflag, card::impgeneral},
    {"dt0", " initial step size for implicit:", &Dynactl::dt0, card::impgeneral},
    {"imform", " element switching flag:", &Dynactl::imform, card::impgeneral},
    {"nsbs", " number of steps in springback:", &Dynactl::nsbs, card::impgeneral},
    {"istress", " initial stress flag:", &Dynactl::istress, card::impgeneral},
    {"cnstn", " tangent stiffness flag:", &Dynactl::cnstn, card::impgeneral},
    {"form", " element formulation:", &Dynactl::form, card::impgeneral},
    {"zerov", " zero out velocity flag:", &Dynactl::zerov, card::impgeneral},
    // *CONTROL_IMPLICIT_SOLUTION (impln2, impln3: its second and third lines)
    {"nsolvr", " nonlinear solver method:", &Dynactl::nsolvr, card::impsolution},
    {"ilimit", " iteraltion limit:", &Dynactl::ilimit, card::impsolution},
    {"maxref", " stiffness reformation limit:", &Dynactl::maxref, card::impsolution},
    {"dctoln", " displacement convergence tol:", &Dynactl::dctoln, card::impsolution},
    {"ectoln", " energy convergence tol:", &Dynactl::ectoln, card::impsolution},
    {"lstoln", " line search convergence tol:", &Dynactl::lstoln, card::impsolution},
    {"dnorm", " convergence displacement norm:", &Dynactl::dnorm, card::impsolution},
    {"diverg", " divergence flag:", &Dynactl::diverg, card::impsolution},
    {"istif", " initial stiffness flag:", &Dynactl::istif, card::impsolution},
    {"nlprt", " nonlinear solver print flag:", &Dynactl::nlprt, card::impsolution},
    {"arcctl", " arc length control node ID:", &Dynactl::arcctl, card::impsolution},
    {"arcdir", " arc length node direction:", &Dynactl::arcdir, card::impsolution},
    {"arclen", " arc length node length:", &Dynactl::arclen, card::impsolution},
    {"arcmth", " arc length method:", &Dynactl::arcmth, card::impsolution},
    {"arcdmp", " arc length damping option:", &Dynactl::arcdmp, card::impsolution},
    {"impln2", "", &Dynactl::impln2, card::impsolution, Act::toggle},
    {"impln3", "", &Dynactl::impln3, card::impsolution, Act::toggle},
    // *CONTROL_IMPLICIT_SOLVER
    {"lsolvr", " linear equation solver method:", &Dynactl::lsolvr, card::impsolver},
    {"lprint", " linear solver print flag:", &Dynactl::lprint, card::impsolver},
    {"negev", " negative eigenvalue flag:", &Dynactl::negev, card::impsolver},
    {"sorder", " solver ordering option:", &Dynactl::sorder, card::impsolver},
    {"drcm", " drilling constraint method:", &Dynactl::drcm, card::impsolver},
    {"drcprm", " drilling parameter:", &Dynactl::drcprm, card::impsolver},
    {"autospc", " AUTOSPC switch:", &Dynactl::autospc, card::impsolver},
    {"autotol", " AUTOSPC tolerance:", &Dynactl::autotol, card::impsolver},
    // *CONTROL_IMPLICIT_STABILIZATION
    {"ias", " stabilization flag:", &Dynactl::ias, card::impstab},
    {"ascale", " stabilization scale factor:", &Dynactl::ascale, card::impstab},
    {"strttim", " start time:", &Dynactl::strttim, card::impstab},
    {"endtime", " end time:", &Dynactl::endtime, card::impstab},
    // *CONTROL_THERMAL_NONLINEAR ("divcp" is handled apart)
    {"mxmrts", " number of time steps:", &Dynactl::mxmrts, card::thermnonlin},
    {"ctolt", " tolerance:", &Dynactl::ctolt, card::thermnonlin},
    // *CONTROL_THERMAL_SOLVER
    {"atype", " thermal analysis type:", &Dynactl::atype, card::thermsolver},
    {"ptype", " thermal problem type:", &Dynactl::ptype, card::thermsolver},
    {"thslvr", " thermal analysis solver type:", &Dynactl::thslvr, card::thermsolver},
    {"cgtol", " convergence tolerance:", &Dynactl::cgtol, card::thermsolver},
    {"gpt", " number of Gauss points:", &Dynactl::gpt, card::thermsolver},
    {"eqheat", " mechanical heat equivalent:", &Dynactl::eqheat, card::thermsolver},
    {"fwork", " fraction of mechanical work:", &Dynactl::fwork, card::thermsolver},
    {"sbc", " Stefan Boltzmann constant:", &Dynactl::sbc, card::thermsolver},
    // *CONTROL_THERMAL_TIMESTEP
    {"ktst", " time step control:", &Dynactl::ktst, card::thermstep},
    {"tipt", " time integration parameter:", &Dynactl::tipt, card::thermstep},
    {"itst", " initial thermal time step:", &Dynactl::itst, card::thermstep},
    {"tmint", " minimum thermal time step:", &Dynactl::tmint, card::thermstep},
    {"tmaxt", " maximum thermal time step:", &Dynactl::tmaxt, card::thermstep},
    {"dtempt", " maximum temperature change:", &Dynactl::dtempt, card::thermstep},
    {"tscpt", " time step control parameter:", &Dynactl::tscpt, card::thermstep},
    // *LOAD_THERMAL_TOPAZ
    {"tpz3d", "", std::monostate{}, card::thermtopaz, Act::mark},
};

// Card 0 is accepted and ignored, so callers can pass the card of a row without testing it first.
// Other numbers index the array unchecked and must therefore be card constants. Marking the same
// card again changes nothing, and no code here takes a mark back.
void markcard(int c) {
  if (c != 0) ctl().cardgiven[c] = 1;
}

// The words of the CFD solver cards: the reader returns the card of the
// word it took, which the command then marks.
const Optword cfdwords[] = {
    // *CONTROL_CFD_AUTO
    {"itsflg", " time step control flag:", &Dynactl::itsflg, card::cfdauto},
    {"epsdt", " time truncation error tol.:", &Dynactl::epsdt, card::cfdauto},
    {"dtsf", " max. time step scale factor:", &Dynactl::dtsf, card::cfdauto},
    {"adtmax", " maximum time step:", &Dynactl::adtmax, card::cfdauto},
    // *CONTROL_CFD_GENERAL
    {"insol", " solver type:", &Dynactl::insol, card::cfdgeneral},
    {"cfl", " maximum cfl number:", &Dynactl::cfl, card::cfdgeneral},
    {"ickdt", " Reynolds report interval:", &Dynactl::ickdt, card::cfdgeneral},
    {"iacurc", " accuracy flag:", &Dynactl::iacurc, card::cfdgeneral},
    // *CONTROL_CFD_MOMENTUM
    {"mimass", " mass matrix formulation:", &Dynactl::mimass, card::cfdmomentum},
    {"iadvec", " toggle advection treatment:", &Dynactl::iadvec, card::cfdmomentum},
    {"ifct", " advective flux limiting:", &Dynactl::ifct, card::cfdmomentum},
    {"divu", " RMS divergence tolerance:", &Dynactl::divu, card::cfdmomentum},
    {"thetak", " viscous time weighting:", &Dynactl::thetak, card::cfdmomentum},
    {"thetaa", " advection terms weighting:", &Dynactl::thetaa, card::cfdmomentum},
    {"thetaf", " body forces weighting:", &Dynactl::thetaf, card::cfdmomentum},
    {"msol", " momentum equation solver type:", &Dynactl::msol, card::cfdmomentum},
    {"maxit", " maximum number of iterations:", &Dynactl::maxit, card::cfdmomentum},
    {"ichkit", " convergence check interval:", &Dynactl::ichkit, card::cfdmomentum},
    {"iwrt", "", &Dynactl::iwrt, card::cfdmomentum, Act::toggle},
    {"ihist", "", &Dynactl::ihist, card::cfdmomentum, Act::toggle},
    {"eps", " convergence criterion:", &Dynactl::eps, card::cfdmomentum},
    {"ihg", " mom. hourglass stabilization:", &Dynactl::ihg, card::cfdmomentum},
    {"ehg", " hourglass stabilization mult.:", &Dynactl::ehg, card::cfdmomentum},
    // *CONTROL_CFD_PRESSURE
    {"ipsol", " solver type:", &Dynactl::ipsol, card::cfdpressure},
    {"maxitr", " maximum number of iterations:", &Dynactl::maxitr, card::cfdpressure},
    {"ichcit", " convergence check interval:", &Dynactl::ichcit, card::cfdpressure},
    {"idiag", " toggle diagnostics:", &Dynactl::idiag, card::cfdpressure},
    {"ihst", " history file generation:", &Dynactl::ihst, card::cfdpressure},
    {"epsp", " convergence criterion:", &Dynactl::epsp, card::cfdpressure},
    {"nvec", " number of A-conjugate vectors:", &Dynactl::nvec, card::cfdpressure},
    {"istab", " stabilization type:", &Dynactl::istab, card::cfdpressure},
    {"pbeta", " stabilization parameter:", &Dynactl::pbeta, card::cfdpressure},
    {"ssid", " solid or shell set ID:", &Dynactl::ssid, card::cfdpressure},
    {"plev", " hydrostatic pressure level:", &Dynactl::plev, card::cfdpressure},
    {"plcid", " hydrostatic press. load curve:", &Dynactl::plcid, card::cfdpressure},
    // *CONTROL_CFD_TRANSPORT
    {"itemp", " toggle energy equations:", &Dynactl::itemp, card::cfdtransport},
    {"nspec", " number of species equations:", &Dynactl::nspec, card::cfdtransport},
    {"imss", " mass matrix formulation:", &Dynactl::imss, card::cfdtransport},
    {"ibaltd", " balancing tensor diffusivity:", &Dynactl::ibaltd, card::cfdtransport},
    {"iaflx", " advective flux limiting:", &Dynactl::iaflx, card::cfdtransport},
    {"thetk", " viscous term time weighting:", &Dynactl::thetk, card::cfdtransport},
    {"thtaa", " advection term time weighting:", &Dynactl::thtaa, card::cfdtransport},
    {"thetf", " body forces time weighting:", &Dynactl::thetf, card::cfdtransport},
    {"itsol", " transport equation solver type:", &Dynactl::itsol, card::cfdtransport},
    {"mxiter", " maximum number of iterations:", &Dynactl::mxiter, card::cfdtransport},
    {"ickint", " convergence criteria check:", &Dynactl::ickint, card::cfdtransport},
    {"idiagn", " activate diagnostic output:", &Dynactl::idiagn, card::cfdtransport},
    {"ichist", " convergence history file:", &Dynactl::ichist, card::cfdtransport},
    {"epst", " convergence criteria:", &Dynactl::epst, card::cfdtransport},
    {"ihgt", " hourglass stabilization type:", &Dynactl::ihgt, card::cfdtransport},
    {"ehgt", " hourglass stabilization multiplier:", &Dynactl::ehgt, card::cfdtransport},
    // *CONTROL_CFD_TURBULENCE
    {"itrb", " select turbulence model:", &Dynactl::itrb, card::cfdturbulence},
    {"smagc", " set Smagorinsky constant:", &Dynactl::smagc, card::cfdturbulence},
};

// The damping words: they mark no card; each "*DAMPING_" card is written
// when its switch is 1. "iddlc" and "lcid" are handled apart.
const Optword dampwords[] = {
    {"gflg", "", &Dynactl::gflg, 0, Act::toggle},
    {"mflg", "", &Dynactl::mflg, 0, Act::toggle},
    {"sflg", "", &Dynactl::sflg, 0, Act::toggle},
    {"rflg", "", &Dynactl::rflg, 0, Act::toggle},
    {"valdmp", " System damping constant:", &Dynactl::valdmp, 0},
    {"dmpid", " Part ID number:", &Dynactl::dmpid, 0},
    {"lcsf", " Load curve scale factor:", &Dynactl::lcsf, 0},
    {"icflg", " Component damping flag:", &Dynactl::icflg, 0},
    {"stx", " Scale factor, x translations:", &Dynactl::stx, 0},
    {"sty", " Scale factor, y translations:", &Dynactl::sty, 0},
    {"stz", " Scale factor, z translations:", &Dynactl::stz, 0},
    {"srx", " Scale factor, x rotations:", &Dynactl::srx, 0},
    {"sry", " Scale factor, y rotations:", &Dynactl::sry, 0},
    {"srz", " Scale factor, z rotations:", &Dynactl::srz, 0},
    {"idstf", " Material (Part) ID:", &Dynactl::idstf, 0},
    {"drayl", " Rayleigh damping coefficient:", &Dynactl::drayl, 0},
    {"cdamp", " fraction of critical damping:", &Dynactl::cdamp, 0},
    {"frq", " frequency:", &Dynactl::frq, 0},
    {"pidrb", " material ID of rigid body:", &Dynactl::pidrb, 0},
    {"psid", " part set ID:", &Dynactl::psid, 0},
};

// One word of a table; true when it stored (or only switched), false
// when its read ended the command. mark: the word marks its card.
bool tableword(const Optword& o, bool mark = true) {
  // One reference is held for the whole call, because the row's member pointers are applied to
  // this object in several of the branches below.
  Dynactl& d = ctl();
  // With mark false the card becomes 0 and the markcard calls below do nothing. lsdycfd uses this
  // to learn whether the word succeeded and leave the marking to its caller.
  const int c = mark ? o.card : 0;
  switch (o.act) {
    // Nothing is read or stored for such a word, for example "usaco" or "tpz3d". The card flag is
    // its whole effect, so with mark false it would only report success.
    case Act::mark: markcard(c); return true;
    case Act::toggle:
      // The switch is set, never flipped: giving the word a second time leaves the field at 1.
      // Switching it back to 0 is not possible through this action.
      d.*std::get<Intfield>(o.field) = 1;
      markcard(c);
      return true;
    case Act::card2on:
      // Two flags are needed here: adpcard2 says that the second adaptive card is in use, and the
      // row's own field holds the switch that belongs on it.
      d.adpcard2 = 1;
      d.*std::get<Intfield>(o.field) = 1;
      markcard(c);
      return true;
    // Set ahead of the read, so adpcard2 stays 1 even when the read then ends the command. The
    // adaptive card itself is marked only after the value has been accepted.
    case Act::card2: d.adpcard2 = 1; break;
    case Act::value: break;
  }
  // readreal delivers the same input in two forms, the real in r and the integer in i. Both are
  // needed because the row's field type is looked at only after the read.
  double r = 0.0;
  hxint i = 0;
  // Leaves before the store and the mark, so the old value of the field survives a read that ends
  // the command.
  if (readreal(o.prompt, r, i) != Status::ok) return false;
  if (const auto* f = std::get_if<Intfield>(&o.field)) {
    // An integer of a control card takes at most 10 columns, its sign too.
    if (!(std::fabs(r) <= 999999999.0)) {
      // The test above is on the real form r, before the integer form is used, and is written
      // negated so that a NaN is refused as well. The limit is the same for both signs: -999999999
      // passes with nine digits and a sign, while 1000000000 is refused although it has no sign.
      inputerrtext(integertoolarge);
      return false;
    }
    // f points at the member pointer inside the variant, so the first star fetches the member
    // pointer and the second, as part of the .* operator, applies it to d. The integer form i is
    // stored here, not r, whose purpose on this path was the range check.
    d.**f = i;
  } else if (const auto* g = std::get_if<Realfield>(&o.field)) {
    // Reals are stored as read, with no limit on size or sign. A real word that needs a range,
    // such as "divcp", has a handler of its own instead of a row.
    d.**g = r;
  }
  // A row without a field reaches this line too. "itrist" has its number read and dropped, and
  // still marks the shell card.
  markcard(c);
  return true;
}

// The CFD solver reader: found 0 when the word is none of its own; cardno
// the card of a value it stored, else 0.
void lsdycfd(const char* word, hxint& found, int& cardno) {
  // Claimed in advance and withdrawn only after the whole table has been searched. A word that
  // matches but whose read fails therefore still counts as found, and optlsdyna does not offer it
  // to the readers that follow.
  found = 1;
  cardno = 0;
  for (const Optword& o : cfdwords)
    if (wordis(word, o.word)) {
      // The row's card is passed back instead of being marked here. If the read ended the command
      // or the integer was too large, cardno stays 0 while found stays 1, which tells the caller
      // that the word was recognised but has no card to mark.
      if (tableword(o, false)) cardno = o.card;
      return;
    }
  // Reached only when no row matched. cardno is still 0 at this point.
  found = 0;
}

// The damping reader: found 0 when the word is none of its own. A negative
// load curve of "iddlc" or "lcid" is refused and not stored.
void lsdydamp(const char* word, hxint& found) {
  // Same convention as in lsdycfd: found is 1 unless both tables below have been searched without
  // a match. This is the last reader that optlsdyna calls, so the value left here is the answer
  // the command returns for the word.
  found = 1;
  for (const Optword& o : dampwords)
    if (wordis(word, o.word)) return void(tableword(o));
  // A smaller row for words whose operand is a load-curve number. They can't be ordinary rows
  // because tableword would store the number without passing it through lccheck.
  struct Curveword {
    const char* word;
    const char* prompt;
    hxint Dynactl::*field;
  };
  // The fields differ but the check and the warning text are shared, so another damping word that
  // takes a load curve needs just one more row here.
  static constexpr Curveword curvewords[] = {{"iddlc", " Damping load curve number:", &Dynactl::iddlc},
                                             {"lcid", " Load curve ID number:", &Dynactl::lcid}};
  for (const Curveword& c : curvewords)
    if (wordis(word, c.word)) {
      // The && below keeps the order: lccheck sees the number only if the read succeeded, and the
      // store happens only if lccheck accepts it. Curve 0 is accepted silently, and an undefined
      // positive curve is stored after a warning.
      hxint n = 0;
      // The damping warning runs the number on after "curve" without a blank.
      if (readintval(c.prompt, n) && lccheck(n, " warning - load curve")) ctl().*c.field = n;
      // Leaves with found at 1 in each case, also when the number was refused, because the word
      // itself was recognised.
      return;
    }
  found = 0;
}

// "sn1" to "sn8": a seed node of "*CONTROL_COARSEN" each.
bool seednode(const char* word) {
  // The eight names are built from the index instead of being listed, so the digit in the word and
  // the array element stay in step.
  for (int k = 0; k < 8; ++k) {
    // C++ guarantees that the digit characters are consecutive, so k = 0 gives "sn1" and k = 7
    // gives "sn8". The closing zero is needed because wordis is given a plain character pointer.
    const char name[4] = {'s', 'n', static_cast<char>('1' + k), '\0'};
    if (!wordis(word, name)) continue;
    hxint v = 0;
    // True means that the word was recognised, not that a node was stored. Returning false here
    // would make optlsdyna go on and try the word against the remaining readers after its operand
    // had already been asked for.
    if (!readintval(" define seed node:", v)) return true;
    // The array counts from 0 while the words count from 1: "sn3" is matched at k = 2 and stored
    // in sn[2]. The node number is stored as read, without a check that such a node exists.
    ctl().sn[k] = v;
    markcard(card::coarsen);
    return true;
  }
  return false;
}

// "lctm": the short load-curve check. A negative number is refused and
// not stored; one above the load curves is stored with a warning, the card
// not marked.
void lctmword() {
  hxint n = 0;
  if (!readintval(" load curve for max. step:", n)) return;
  // Tested before the store, so a negative number leaves the earlier curve in place. Zero passes
  // this test.
  if (n < 0) {
    inputerrtext(" error - load curve number must be non-negative");
    return;
  }
  ctl().lctm = n;
  // The comparison is with the count nlcrv, not with lcdefined as in lccheck. If nlcrv is 5,
  // entering 7 stores 7 and prints the warning but leaves the timestep card flag alone, while 5 or
  // 0 goes on to mark the card.
  if (n > nlcrv) {
    putmsgtext(" warning - load curve " + fmti(n, 8) + " not defined");
    return;
  }
  markcard(card::timestep);
}

// "dtmaxi": a positive maximum step, or the load curve of the maximum step
// (the nearest integer to the negated value, halves away from zero). A
// curve past the load curves is refused: warned about, nothing stored and
// the card not marked.
void dtmaxiword() {
  double v = 0.0;
  if (!readrealval(" maximum allowable time step:", v)) return;
  Dynactl& d = ctl();
  // The sign selects the meaning of the number. 0.01 is taken as a step size and stored directly,
  // while zero and negative values go on to be read as a load curve.
  if (v > 0.0) {
    d.dtmaxi = v;
    markcard(card::impauto);
    return;
  }
  // The lower bound of -1e15 keeps the argument of llround within the range of its long long
  // result, since rounding a value outside that range has no defined result. Halves go away from
  // zero: -3.5 rounds to -4 and gives curve 4, -2.4 gives curve 2, and 0 gives curve 0.
  const hxint n = -static_cast<hxint>(std::llround(std::max(v, -1e15)));
  // Checked before either field is written, so a refused curve leaves the old dtmaxi and dtmaxlc
  // as a matching pair. This differs from lctmword, which stores first and then warns.
  if (n > lccount) {
    putmsgtext(" warning - load curve " + fmti(n, 8) + " not defined");
    return;
  }
  // Both forms are kept: dtmaxi holds the number as typed, which is zero or negative on this path,
  // and dtmaxlc holds the curve number worked out from it. They have to be written together.
  d.dtmaxi = v;
  d.dtmaxlc = n;
  markcard(card::impauto);
}

// "ianprc": the solver type, 0 to 5; another number is an input error and
// keeps the old one.
void ianprcword() {
  hxint n = 0;
  if (!readintval(" Solver type:", n)) return;
  // Both ends are allowed, so 0 and 5 are stored while -1 and 6 are refused. The check comes
  // before the store, and a refused number does not mark the solution card either.
  if (n < 0 || n > 5) {
    inputerrtext(" error - illegal LS-DYNA analysis option");
    return;
  }
  ctl().ianprc = n;
  markcard(card::solution);
}

// "divcp": a value from 0 to 1; another is refused with a warning and not
// stored.
void divcpword() {
  double v = 0.0;
  if (!readrealval(" value:", v)) return;
  // Written as a negated range so that a NaN, which fails both comparisons, is refused along with
  // values outside the range. The ends count as inside: 1.0 is stored and 1.01 is not.
  if (!(v >= 0.0 && v <= 1.0)) {
    putmsgtext(" warning - illegal LS-DYNA analysis option");
    return;
  }
  ctl().divcp = v;
  markcard(card::thermnonlin);
}

// "lsnwds": the memory size of the deck's first line; no card.
void lsnwdsword() {
  hxint n = 0;
  if (!readintval(" Memory size in LS-DYNA (megawords): ", n)) return;
  // The size is written in at most eight digits (a negative one as 0).
  if (n > 0 && !fitseight(n)) return;
  // Negative numbers skip the digit check above because they never reach the deck as typed: -5 is
  // stored as 0. A positive number gets here only after fitseight has accepted it, and otherwise
  // the old size stays.
  ctl().lsnwds = n < 0 ? 0 : n;
}

}  // namespace

// Judges a load-curve number for a caller that has read it but not yet stored it. False means that
// the caller must drop the number. True means that it may be stored, which includes a curve that
// is not defined, since that draws a warning and no refusal. The caller supplies the start of the
// warning in lead, so the text can suit its own command.
bool lccheck(hxint n, std::string_view lead) {
  // A negative number is an input error and is turned away first, so the digit check and the
  // lookup below deal with zero or more.
  if (n < 0) {
    inputerrtext(" error - load curve number must be non-negative");
    return false;
  }
  // Comes before the message because the number is formatted there in a field of width 8. A number
  // that fitseight turns down is refused without reaching the lookup.
  if (!fitseight(n)) return false;
  // Zero is left out of the lookup, so it passes with no warning. The lead is copied into a
  // std::string because a string_view can't be joined to a string with + here. Its last characters
  // run straight into the formatted number, so any blank between them must come from the lead or
  // from the padding.
  if (n > 0 && !lcdefined(n)) putmsgtext(std::string(lead) + fmti(n, 8) + " not defined");
  return true;
}

// Offers the word to one reader after another until one claims it. The order matters if two
// readers know the same word, because the earlier one wins and the later one is never asked. found
// tells the caller whether the word was recognised. It does not say that a value was stored, since
// a failed read or a refused number also ends with found at 1.
void optlsdyna(const char* word, hxint& found) {
  lsdybrode(word, found);
  if (found == 1) return;
  // Set once for the handlers that follow and have no found argument of their own, so each of them
  // can simply return. The readers called further down overwrite it with their own answer.
  found = 1;
  for (const Optword& o : optwords) {
    if (wordis(word, o.word)) {
      // The result is dropped on purpose of the convention for found: tableword has already marked
      // the card if it succeeded, and a failed read must not send the word on to other readers.
      tableword(o);
      return;
    }
  }
  // Asked after the table because its eight names are built in a loop and have no rows. The five
  // single words below have handlers because each has a check or a store that a row can't express.
  if (seednode(word)) return;
  if (wordis(word, "lctm")) return lctmword();
  if (wordis(word, "lsnwds")) return lsnwdsword();
  if (wordis(word, "dtmaxi")) return dtmaxiword();
  if (wordis(word, "ianprc")) return ianprcword();
  if (wordis(word, "divcp")) return divcpword();
  // Answers true even when the operands of a body-load word failed, so the search stops here for
  // those words too. No card is marked on this path.
  if (lsdybodyload(word)) return;
  int cardno = 0;
  lsdycfd(word, found, cardno);
  if (found == 1) {
    // cardno is 0 when the CFD word was recognised but its value was not stored. The card is
    // therefore marked here only after a successful store, just as for the words of the main
    // table.
    if (cardno != 0) markcard(cardno);
    return;
  }
  // From here on found is decided by the reader itself, and the result has to be tested before the
  // damping reader is called, because that one sets found again from the start.
  lsdydbase(word, found);
  if (found == 1) return;
  // Nothing follows, so no test is needed. If the damping reader doesn't know the word either, its
  // 0 goes back to the caller as the answer for the whole command.
  lsdydamp(word, found);
}

}  // namespace hx
