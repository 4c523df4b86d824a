// The LS-DYNA options command: see optcmds.h (optlsdyna) and dynaopts.h.
//
// The control-card words are one table: the word, its prompt, the field it
// stores into (an integer or a real field of dynactl, or none) and the card
// it marks. A value word reads one value and marks its card after it has
// stored it; a switch word sets its field to 1; a read that ends the
// command marks nothing.
#include <string>
#include <variant>

#include "analysis/features/loadcurves.h"
#include "analysis/options/dynaopts.h"
#include "analysis/options/lsdydbase.h"
#include "analysis/options/optcmds.h"
#include "analysis/options/optwords.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

Dynactl& ctl() { return dynactlset(); }

using Intfield = hxint Dynactl::*;
using Realfield = double Dynactl::*;
using Field = std::variant<std::monostate, Intfield, Realfield>;

enum class Act {
  value,   // read one value into the field
  toggle,  // no operand: the field becomes 1
  mark,    // no operand: only the card is marked
  card2,   // a value word of the second "*CONTROL_ADAPTIVE" card: adpcard2 first
  card2on  // the switch of the second "*CONTROL_ADAPTIVE" card
};

struct Optword {
  const char* word;
  const char* prompt;
  Field field;
  int card;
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
};

void markcard(int c) { ctl().cardgiven[c] = 1; }

// One word of the table.
void tableword(const Optword& o) {
  Dynactl& d = ctl();
  switch (o.act) {
    case Act::mark: markcard(o.card); return;
    case Act::toggle:
      d.*std::get<Intfield>(o.field) = 1;
      markcard(o.card);
      return;
    case Act::card2on:
      d.adpcard2 = 1;
      d.*std::get<Intfield>(o.field) = 1;
      markcard(o.card);
      return;
    case Act::card2: d.adpcard2 = 1; break;
    case Act::value: break;
  }
  double r = 0.0;
  hxint i = 0;
  Status st = Status::ok;
  st = readreal(o.prompt, r, i);
  if (st != Status::ok) return;
  if (const auto* f = std::get_if<Intfield>(&o.field)) d.**f = i;
  else if (const auto* g = std::get_if<Realfield>(&o.field)) d.**g = r;
  markcard(o.card);
}

// "sn1" to "sn8": a seed node of "*CONTROL_COARSEN" each.
bool seednode(const char* word) {
  for (int k = 0; k < 8; ++k) {
    const char name[4] = {'s', 'n', static_cast<char>('1' + k), '\0'};
    if (!wordis(word, name)) continue;
    hxint v = 0;
    if (!readintval(" define seed node:", v)) return true;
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
  if (n < 0) {
    inputerrtext(" error - load curve number must be non-negative");
    return;
  }
  ctl().lctm = n;
  if (n > nlcrv) {
    putmsgtext(" warning - load curve " + fmti(n, 8) + " not defined");
    return;
  }
  markcard(card::timestep);
}

// "lsnwds": the memory size of the deck's first line; no card.
void lsnwdsword() {
  hxint n = 0;
  if (!readintval(" Memory size in LS-DYNA (megawords): ", n)) return;
  ctl().lsnwds = n < 0 ? 0 : n;
}

// The sub-readers not built yet take no word: their words stand in the
// table of the words not built (analysis/options/optwords), which answers last.
void lsdybrode(const char*, hxint& found) { found = 0; }
void lsdycfd(const char*, hxint& found, int& cardno) {
  found = 0;
  cardno = 0;
}
void lsdydamp(const char*, hxint& found) { found = 0; }

}  // namespace

bool lccheck(hxint n) {
  if (n < 0) {
    inputerrtext(" error - load curve number must be non-negative");
    return false;
  }
  if (n > 0 && !lcdefined(n)) putmsgtext(" warning - load curve " + fmti(n, 8) + " not defined");
  return true;
}

void optlsdyna(const char* word, hxint& found) {
  lsdybrode(word, found);
  if (found == 1) return;
  found = 1;
  for (const Optword& o : optwords) {
    if (wordis(word, o.word)) {
      tableword(o);
      return;
    }
  }
  if (seednode(word)) return;
  if (wordis(word, "lctm")) return lctmword();
  if (wordis(word, "lsnwds")) return lsnwdsword();
  int cardno = 0;
  lsdycfd(word, found, cardno);
  if (found == 1) {
    if (cardno != 0) markcard(cardno);
    return;
  }
  lsdydbase(word, found);
  if (found == 1) return;
  lsdydamp(word, found);
  if (found == 1) return;
  found = optnotbuilt(Optfamily::lsdyna, word);
}

}  // namespace hx
