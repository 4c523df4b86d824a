// The ANSYS analysis controls (flexible-body export, adaptive meshing,
// cutback, cyclic symmetry with its two tables, domain decomposition, the
// result and matrix switches, restart, lumped mass, monitoring,
// optimisation, partial-solution steps, superelements, solution control)
// and the electromagnetic options (capacitance and inductance matrices,
// gauging, the high-frequency options): anscontrol, into ansopt.
#include <algorithm>
#include <iterator>
#include <string_view>

#include "analysis/options/ansysopts.h"
#include "core/numfield.h"
#include "core/status.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

using A = Ansopt;
// The kind peekword gives a number.
constexpr hxint peekednumber = 2;

std::string_view word8(const char (&w)[8]) { return {w, 8}; }

// The lists of the stop form: a word that is none of the list's ends the
// command.
constexpr Ansrow adamsrows[] = {
    ansint("nmodes", " # modes:", &A::adams_nmodes),
    ansint("kstress", " write stress/strain:", &A::adams_kstress),
    ansint("kshell", " shell location:", &A::adams_kshell),
};
constexpr Ansrow adaptrows[] = {
    ansint("nsoln", " # of solutions:", &A::adapt_nsoln), ansreal("stargt", " percentage:", &A::adapt_stargt),
    ansreal("ttargt", " percentage:", &A::adapt_ttargt),  ansreal("facmn", " factor:", &A::adapt_facmn),
    ansreal("facmx", " factor:", &A::adapt_facmx),        ansint("kyps", " modify flag:", &A::adapt_kyps),
    ansint("kymac", " use flag:", &A::adapt_kymac),
};
constexpr Ansrow cutcontrrows[] = {
    ansreal("pls", " plastic strain:", &A::cut_pls),
    ansreal("dsp", " incremental displacement:", &A::cut_dsp),
    ansint("npoint", " # points in cycle:", &A::cut_npoint),
    ansint("noiter", " iteration flag:", &A::cut_noiter),
};
constexpr Ansrow cycoptrows[] = {
    anscode("status", &A::cyc_status, 1),
    anscode("default", &A::cyc_default, 1),
    ansreal("cyctoler", " cycle tolerance:", &A::cyc_toler),
    ansint("cycmove", " iteration flag:", &A::cyc_move),
};
constexpr Ansrow ddsoptrows[] = {
    ansint("config", " DDS Mode:", &A::dds_config),
    ansint("ndomains", " Number of Domains:", &A::dds_ndomains),
};
constexpr Ansrow cmatrixrows[] = {
    ansreal("symfac", " symmetry factor:", &A::cmat_symfac),
    answord8("condname", " prefix:", &A::cmat_prefix),
    ansint("numcond", " number of components:", &A::cmat_numcond),
    ansint("grndkey", " ground key:", &A::cmat_grndkey),
    answord8("capname", " matrix name:", &A::cmat_capname),
};

// "cutcontr" "crp": the creep ratio limit and its analysis type.
Anstake cutcrp(Wordview word) {
  if (!wordis(word, "crp")) return Anstake::no;
  Ansopt& a = ansoptset();
  return readrealval(" creep ratio:", a.cut_crp) && readintval(" analysis type:", a.cut_crptype) ? Anstake::taken
                                                                                                 : Anstake::ended;
}

// Whether the next item is a number, looked at and left in the input;
// false when the input ended.
bool nextnumber(std::string_view prompt, bool& number) {
  char w[8];
  hxint kind = 0;
  if (peekword(prompt, w, kind) != Status::ok) return false;
  number = kind == peekednumber;
  return true;
}

// The word that ends a table entry or a table: ";", or another word
// reported as an invalid option.
enum class Term { semicolon, other, failed };
Term terminator() {
  char w[8];
  if (readword(" terminator ; : ", w) != Status::ok) return Term::failed;
  if (wordis(w, ";")) return Term::semicolon;
  ansinvalid(word8(w));
  return Term::other;
}

// "cycopt" "noddia": intervals while the next item is a number, each read
// whole and ended by ";" before it is stored (the count first restarts at
// 0); the table then ends with ";". A wrong terminator or an interval past
// the room of the table ends the command.
Anstake noddialist() {
  Ansopt& a = ansoptset();
  a.cyc_nnoddia = 0;
  for (;;) {
    bool number = false;
    if (!nextnumber(" start or ; :", number)) return Anstake::ended;
    if (!number) break;
    Noddiarec r{0.0, 0.0, unsetreal, -100.0};
    if (!readrealval(" start:", r.start) || !readrealval(" end:", r.end)) return Anstake::ended;
    if (!nextnumber(" Yeild Stress or ; :", number)) return Anstake::ended;
    if (number) {
      if (!readrealval(" increment:", r.incr)) return Anstake::ended;
      if (!nextnumber(" -1 to exclude intervals or ; :", number)) return Anstake::ended;
      if (number) {
        hxint flag = 0;
        if (!readintval(" -1 to excude intervals:", flag)) return Anstake::ended;
        r.excl = static_cast<double>(flag);
      }
    }
    if (terminator() != Term::semicolon) return Anstake::ended;
    if (a.cyc_nnoddia == anstablemax) {
      anstablefull("noddia");
      return Anstake::ended;
    }
    a.cycnoddia[a.cyc_nnoddia++] = r;
  }
  return terminator() == Term::semicolon ? Anstake::taken : Anstake::ended;
}

// "cycopt" "dof": coupling records while the next item is a number, as the
// intervals; a wrong word after the table is reported and the "cycopt"
// list goes on.
Anstake doflist() {
  Ansopt& a = ansoptset();
  a.cyc_ndof = 0;
  constexpr std::string_view first = " 1st coefficient or ; :";
  for (;;) {
    bool number = false;
    if (!nextnumber(first, number)) return Anstake::ended;
    if (!number) break;
    hxint pair = 0;
    if (!readintval(" Component Pair ID Number:", pair)) return Anstake::ended;
    Cycdofrec r;
    r.pair = static_cast<double>(pair);
    std::fill(std::begin(r.coef), std::end(r.coef), unsetreal);
    if (!nextnumber(first, number)) return Anstake::ended;
    if (number && !readrealvals({" 1st coefficient:", " 2nd coefficient:", " 3rd coefficient:", " 4th coefficient:",
                                 " 5th coefficient:", " 6th coefficient:"},
                                r.coef))
      return Anstake::ended;
    if (terminator() != Term::semicolon) return Anstake::ended;
    if (a.cyc_ndof == anstablemax) {
      anstablefull("dof");
      return Anstake::ended;
    }
    a.cycdof[a.cyc_ndof++] = r;
  }
  return terminator() == Term::failed ? Anstake::ended : Anstake::taken;
}

Anstake cyctables(Wordview word) {
  if (wordis(word, "noddia")) return noddialist();
  if (wordis(word, "dof")) return doflist();
  return Anstake::no;
}

void nostart(Ansopt&) {}

const Anskey listkeys[] = {
    {"adams", {}, adamsrows, nostart, nullptr, Ansform::stop},
    {"adapt", {}, adaptrows, [](Ansopt& a) { a.adapt_nsoln = 5; }, nullptr, Ansform::stop},
    {"cmatrix", {}, cmatrixrows, [](Ansopt& a) { a.cmat_grndkey = 0; }, nullptr, Ansform::stop},
    {"cutcontr", {}, cutcontrrows, nostart, cutcrp, Ansform::stop},
    {"cycopt", {}, cycoptrows, nostart, cyctables, Ansform::stop},
    {"ddsopt", {}, ddsoptrows,
     [](Ansopt& a) {
       a.dds_config = -1;
       a.dds_ndomains = 0;
     },
     nullptr, Ansform::stop},
};

// The options of one integer each; the row's word is the keyword.
constexpr Ansrow singles[] = {
    ansint("ematwr", " write flag 0/1:", &A::ematwr),
    ansint("eresx", " extrapolation flag 0/1/2:", &A::eresx),
    ansint("expass", " Expansion flag 0/1:", &A::expass),
    ansint("msave", " activation 0/1:", &A::msave),
    ansint("precisio", " Precision flag 0/1:", &A::precision),
    ansint("rate", " Rate flag 0/1:", &A::rate),
};

// The options of several operands, read in order into their fields.
constexpr Ansrow hfpcswpops[] = {
    ansreal({}, " beginning frequncy:", &A::hfp_fbeg),
    ansreal({}, " ending frequency:", &A::hfp_fend),
    ansreal({}, " frequency increment:", &A::hfp_finc),
    ansint({}, " number of modes:", &A::hfp_nmodes),
};
constexpr Ansrow hfsweepops[] = {
    ansreal({}, " beginning Frequence:", &A::hfs_fbeg),
    ansreal({}, " Ending Frequency:", &A::hfs_fend),
    ansreal({}, " Frequence Increment:", &A::hfs_finc),
    ansint({}, " Input Port Number:", &A::hfs_portin),
    ansint({}, " Matched Output Port:", &A::hfs_portmatched),
    ansint({}, " Second Output Port:", &A::hfs_port2),
    ansint({}, " Third Output Port:", &A::hfs_port3),
    ansint({}, " EMF Port:", &A::hfs_emfport),
    ansreal({}, " Phase Angle:", &A::hfs_phase),
    ansreal({}, " Propagation Distance:", &A::hfs_propdist),
    answord8({}, " EMF Path Name:", &A::hfs_emfpath),
    answord8({}, " MMF Path Name:", &A::hfs_mmfpath),
    ansreal({}, " Voltage factor:", &A::hfs_vfact),
    ansreal({}, " Current factor:", &A::hfs_cfact),
};
constexpr Ansrow lmatrixops[] = {
    ansreal({}, " Geometric Symmetry Factor:", &A::lmat_symfac),
    answord8({}, " Coil Label Prefix:", &A::lmat_prefix),
    answord8({}, " Coil Currents Name:", &A::lmat_curname),
    answord8({}, " Inductance Matrix Name:", &A::lmat_indname),
};
constexpr Ansrow seoptops[] = {
    ansfile({}, " Superelement matrix file:", &A::seopt_file),
    ansint({}, " Matrix generation key:", &A::seopt_genkey),
    ansint({}, " Print key:", &A::seopt_prtkey),
    ansint({}, " Stress stiffness key:", &A::seopt_sstkey),
};
struct Opseq {
  std::string_view word;
  std::span<const Ansrow> ops;
};
const Opseq sequences[] = {
    {"hfpcswp", hfpcswpops},
    {"hfsweep", hfsweepops},
    {"lmatrix", lmatrixops},
    {"seopt", seoptops},
};

// A word that chooses a code: its row sets the field; another word is
// reported as an invalid option and sets nothing.
void readchoice(std::string_view prompt, std::span<const Ansrow> rows) {
  char w[8];
  if (readword(prompt, w) != Status::ok) return;
  const Ansrow* r = ansrowof(rows, w);
  if (r != nullptr) (void)ansreadrow(*r);
  else ansinvalid(word8(w));
}

constexpr Ansrow lumpmrows[] = {anscode("on", &A::lumpm, 1), anscode("off", &A::lumpm, 0)};
constexpr Ansrow gaugerows[] = {anscode("tree", &A::gauge, 0), anscode("off", &A::gauge, 1)};
constexpr Ansrow hfeigoptrows[] = {anscode("cavity", &A::gauge, 0)};
constexpr Ansrow hfscatrows[] = {
    anscode("off", &A::hfscat, 0), anscode("scat", &A::hfscat, 1), anscode("total", &A::hfscat, 2)};

// "fsrs": the restart by time or by load step, both first back to not
// given; a load step below 1 is refused.
void fsrsword() {
  Ansopt& a = ansoptset();
  a.fsrs_ldstep = -1;
  a.fsrs_time = unsetreal;
  char w[8];
  if (readword(" Type of Restart:", w) != Status::ok) return;
  if (wordis(w, "time")) {
    (void)readrealval(" time for restart:", a.fsrs_time);
  } else if (wordis(w, "ldstep")) {
    hxint n = 0;
    if (!readintval(" load step number:", n)) return;
    if (n < 1) inputerrtext(" error - load step number must be positive");
    else a.fsrs_ldstep = n;
  } else {
    ansinvalid(word8(w));
  }
}

// "monitor": the field and node numbers, then the quantity, of which the
// first four characters are kept.
void monitorword() {
  Ansopt& a = ansoptset();
  if (!readintval(" Variable Field Number:", a.mon_field) ||
      !readintval(" Node Number to be Monitored:", a.mon_node))
    return;
  char w[8];
  if (readword(" Quantity to be Monitored:", w) != Status::ok) return;
  if (wordin(w, {"ux", "uy", "uz", "rotx", "roty", "rotz", "temp", "fx", "fy", "fz", "mx", "my", "mz", "heat"}))
    anstextput(a.mon_quantity, w);
  else ansinvalid(word8(w));
}

// "opncontr": the label is read and not kept (the deck names TEMP).
void opncontrword() {
  char w[8];
  Ansopt& a = ansoptset();
  if (readword(" DOF label:", w) != Status::ok) return;
  (void)(readrealval(" optimaztion value:", a.opn_value) &&
         readintval(" number of steps in optimization:", a.opn_steps));
}

// The partial-solution steps and their labels.
struct Steplabel {
  std::string_view word, label;
};
constexpr Steplabel steplabels[] = {
    {"cgsol", "CGSOL"},       {"eigdamp", "EIGDAMP"},   {"eigexp", "EIGEXP"}, {"eigfull", "EIGFULL"},
    {"eiglanb", "EIGLANB"},   {"eigreduc", "EIGREDUC"}, {"eigunsym", "EIGUNSYM"}, {"elform", "ELFORM"},
    {"elprep", "ELPREP"},     {"redwrite", "REDWRITE"}, {"triang", "TRIANG"},
};

// "psolve": labels appended to those stored before, to ";"; a wrong word,
// or a label past the room of the table, ends the command.
void psolveword() {
  Ansopt& a = ansoptset();
  for (;;) {
    char w[8];
    if (readword(" type of partial solution or ; :", w) != Status::ok) return;
    if (wordis(w, ";")) return;
    const auto s = std::ranges::find_if(steplabels, [&](const Steplabel& l) { return wordis(w, l.word); });
    if (s == std::end(steplabels)) return ansinvalid(word8(w));
    if (a.psolve_n == anstablemax) return anstablefull("psolve");
    anstextput(a.psolvetab[a.psolve_n++], s->label);
  }
}

// "seexp": the matrices from a file or an element, the DOF file, the
// imaginary component switch. A wrong selection word is reported and the
// command goes on; a wrong switch unsets the selection.
void seexpword() {
  Ansopt& a = ansoptset();
  char w[8];
  if (readword(" type of selection:", w) != Status::ok) return;
  if (wordis(w, "file")) {
    a.seexp_elem = 0;
    if (readname(" Matrix file name:", a.seexp_file) != Status::ok) return;
  } else if (wordis(w, "elenum")) {
    ansblank(a.seexp_file);
    if (!readintval(" element number:", a.seexp_elem)) return;
  } else {
    ansinvalid(word8(w));
  }
  if (readname(" DOF file name:", a.seexp_doffile) != Status::ok) return;
  if (readword(" imaginary component switch:", w) != Status::ok) return;
  if (wordis(w, "off")) {
    anstextput(a.seexp_imag, std::string_view("OFF"));
  } else if (wordis(w, "on")) {
    anstextput(a.seexp_imag, std::string_view("ON"));
  } else {
    a.seexp_elem = -1;
    ansinvalid(word8(w));
  }
}

// "solcontr": the two keys, the pressure load stiffness, the tolerance. A
// wrong stiffness word unsets the defaults key and ends the command.
void solcontrword() {
  Ansopt& a = ansoptset();
  if (!readintval(" Optimized Defaults:", a.sol_optdef) || !readintval(" Time Step Predictions:", a.sol_tspred))
    return;
  char w[8];
  if (readword(" Pressure Load Stiffness:", w) != Status::ok) return;
  if (wordis(w, "nopl")) {
    anstextput(a.sol_presstiff, std::string_view("NOPL"));
  } else if (wordis(w, "incp")) {
    anstextput(a.sol_presstiff, std::string_view("INCP"));
  } else if (wordis(w, "default")) {
    ansblank(a.sol_presstiff);
  } else {
    a.sol_optdef = -1;
    return ansinvalid(word8(w));
  }
  (void)readrealval(" tolerance:", a.sol_toler);
}

struct Ansfn {
  std::string_view word;
  void (*run)();
};
const Ansfn functions[] = {
    {"fsrs", fsrsword},
    {"lumpm", [] { readchoice(" Lumped Mass Matrix On/Off:", lumpmrows); }},
    {"monitor", monitorword},
    {"opncontr", opncontrword},
    {"psolve", psolveword},
    {"seexp", seexpword},
    {"solcontr", solcontrword},
    {"gauge",
     [] {
       ansoptset().gauge = -1;
       readchoice(" Gauge Key:", gaugerows);
     }},
    {"hfeigopt", [] { readchoice(" Gauge Key:", hfeigoptrows); }},
    {"hfscat", [] { readchoice(" scattering analysis option:", hfscatrows); }},
};

}  // namespace

bool anscontrol(const char* word) {
  bool semicolon = false;
  if (anskeylist(listkeys, word, semicolon) != nullptr) return true;
  if (const Ansrow* r = ansrowof(singles, word)) {
    (void)ansreadrow(*r);
    return true;
  }
  const auto s = std::ranges::find_if(sequences, [&](const Opseq& q) { return wordis(word, q.word); });
  if (s != std::end(sequences)) {
    (void)ansreadops(s->ops);
    return true;
  }
  const auto f = std::ranges::find_if(functions, [&](const Ansfn& q) { return wordis(word, q.word); });
  if (f == std::end(functions)) return false;
  f->run();
  return true;
}

}  // namespace hx
