// The NIKE3D and LS-NIKE3D analysis options: what whole runs of the option
// words leave in the NIKE option fields and the shared body-load fields of
// dynaopt, read back field by field (no NIKE3D-family deck is written
// yet): the codes and values of every keyword of both twins, each failed
// check with its message and what it leaves in the field (0, the value
// read, or the former value), the body loads with their load-curve test,
// the words that are no keyword of the active twin, and the blocks the
// end-to-end cases leave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <variant>

#include "analysis/options/dynaopts.h"
#include "analysis/options/nikeopts.h"
#include "tests/analysis/lsdysession.h"
#include "tests/support/session.h"

namespace nikeoptstest {

using namespace hx;

using O = Dynaopt;
using Field = std::variant<hxint Dynaopt::*, double Dynaopt::*>;

// Reads one option through its member pointer from the live dynaopt block, so it shows whatever
// the latest run left there; call it before the next run. Integers are widened to double, so one
// expected-value column serves both kinds of field, and the small codes and counts in the tables
// stay exact.
double fieldvalue(const Field& f) {
  // std::get_if gives a null pointer when the variant holds the double alternative. The integer
  // branch is then skipped, and the std::get below reads the one type that remains.
  if (const auto* i = std::get_if<hxint Dynaopt::*>(&f)) return static_cast<double>(dynaopt().*(*i));
  return dynaopt().*std::get<double Dynaopt::*>(f);
}

// What a run hands back to a test. The options themselves are not copied here: they are read from
// dynaopt afterwards. The status starts at -1, a value that no test here expects, and out is the
// text in which the messages are looked up.
struct Result {
  int status = -1;
  std::string out;
};
// The commands after the line select (an option command or a code), then
// "end" unless ends is false; the block stays for check.
Result run(const std::string& select, const std::string& commands, bool ends = true) {
  // The option block outlives a run, so it is put back to its start values first. Without this a
  // field set by one table row would still be set in the next, and rows that expect 0 or a former
  // value would depend on the order of the table.
  dynareset();
  hxtest::Hxrun r;
  // For run(N, "nstep 4") the file reads "nikeopts", "nstep 4", "end", each on its own line. With
  // ends false it stops after the last command, so a command that still wants an operand meets the
  // end of the input and not the word "end".
  r.put("case.hx", select + "\n" + commands + (ends ? "\nend\n" : "\n"));
  Result res;
  // The run has to work on the dynaopt of this very process, because the tests look at the block
  // once it has returned.
  res.status = r.run({"-nogui", "i=case.hx"});
  res.out = r.out;
  return res;
}

// The two option commands, used as the select line of a run and printed in failure messages. Many
// words exist under both but store different codes: "bwmo on" leaves 2 under nikeopts and 1 under
// lsnkopts.
constexpr const char* N = "nikeopts";
constexpr const char* L = "lsnkopts";

// Pins the start values on which other tests lean. The row "necho 4" in the failed table, for
// instance, expects 1 only because 1 is what the reset puts there. A changed default has to be
// followed up in those tables too.
TEST(Nikeopts, StartValues) {
  // No command file is run here, so the reset has to be called directly; otherwise the values left
  // by an earlier test in the same process would be checked.
  dynareset();
  const Dynaopt& d = dynaopt();
  EXPECT_EQ(d.nip1, 0.5);
  EXPECT_EQ(d.nip2, 0.25);
  EXPECT_EQ(d.nsmd, 1);
  EXPECT_EQ(d.neeig, 2);
  EXPECT_EQ(d.necho, 1);
  EXPECT_EQ(d.n3decho, 1);
  EXPECT_EQ(d.n2decho, 1);
  EXPECT_EQ(d.n1decho, 1);
  // The length is given explicitly, so exactly four characters are compared and no terminating
  // null is needed. The empty state is four blanks, not an empty string.
  EXPECT_EQ(std::string(d.autoword, 4), "    ");
  EXPECT_EQ(d.anal, 0);
  EXPECT_EQ(d.auto_, 0);
  EXPECT_EQ(d.penstab, 0.0);
  EXPECT_EQ(d.ncycsp, 0.0);
  EXPECT_EQ(d.nrest, 0);
  EXPECT_EQ(d.sfor, 0);
}

// A keyword of the twin, or the code whose handler it is, and the value it
// leaves in its field.
struct Given {
  // The first line of the command file. It decides which twin's keyword table and checks apply, so
  // the same commands may appear in two rows with different values.
  const char* select;
  // May hold several lines. All of them run in one session, so the last one that writes the field
  // decides what is compared; "anal dyn\nanal eige" goes through 1 and ends at 0.
  const char* commands;
  Field field;
  // What the field holds, which is not always the number typed: "imass 10" leaves -10 in anal,
  // "idynrst 3" leaves -3, and "idynrst -1" leaves 1.
  double value;
};

// Every keyword form of both twins with an accepted value; a code equal to
// the start value is given after another one.
const Given accepted[] = {
    {N, "anal dyn", &O::anal, 1},
    {N, "analysis dyns", &O::anal, 2},
    {N, "anal dyn\nanal eige", &O::anal, 0},
    {N, "anal dyn\nanal stat", &O::anal, 0},
    {N, "bwm on", &O::bwmo, 2},
    {N, "bwmo new", &O::bwmo, 1},
    {N, "bwmo read", &O::bwmo, 3},
    {N, "bwmo on\nbwmo off", &O::bwmo, 0},
    {N, "nste 7", &O::nstep, 7},
    {N, "nstep 5\nnstep 0", &O::nstep, 0},
    {N, "nsteps 9", &O::nstep, 9},
    {N, "delt 0.01", &O::delt, 0.01},
    {N, "dcto -1", &O::dctol, -1},
    {N, "dctol 0.001", &O::dctol, 0.001},
    {N, "ecto 0.5", &O::ectol, 0.5},
    {N, "ectol 0.002", &O::ectol, 0.002},
    {N, "iprt -4", &O::iprt, -4},
    {N, "iplt 3", &O::iplt, 3},
    {N, "nip1 0.6", &O::nip1, 0.6},
    {N, "nip2 0.3", &O::nip2, 0.3},
    {N, "teo -3", &O::teo, -3},
    {N, "teo 9", &O::teo, 9},
    {N, "nibs 4", &O::nibsr, 4},
    {N, "nibsr 5", &O::nibsr, 5},
    {N, "msrf 6", &O::msrf, 6},
    {N, "smd broy", &O::nsmd, 2},
    {N, "nsmd mambfgs", &O::nsmd, 11},
    {N, "nsmd newtls", &O::nsmd, 14},
    {N, "neig 3", &O::neig, 3},
    {N, "mxnre 2", &O::mxnre, 2},
    {N, "opnit 8", &O::opnit, 8},
    {N, "mnss 0.1", &O::mnss, 0.1},
    {N, "mxss -2", &O::mxss, -2},
    {N, "nrest 100", &O::nrest, 100},
    {N, "ssdm", &O::ssdm, 1},
    {N, "lsto 0.3", &O::lstol, 0.3},
    {N, "lstol 0.7", &O::lstol, 0.7},
    {N, "iobuf 64", &O::iobuf, 64},
    {N, "stifcore -1", &O::stifcore, -1},
    {N, "brstif", &O::brstif, 2},
    {N, "nunload 3", &O::nunload, 3},
    {N, "munload dav", &O::munload, 4},
    {N, "munload mnewt", &O::munload, 5},
    {N, "dispnode 12", &O::dispnode, 12},
    {N, "dispdir 2\ndispdir 0", &O::dispdir, 0},
    {N, "arcl 0.5", &O::arcl, 0.5},
    {N, "arclcm ramm", &O::arclcm, 1},
    {N, "arclcm ramm\narclcm crisfiel", &O::arclcm, 0},
    {N, "arcldamp", &O::arcldamp, 1},
    {N, "arcldamp\nnoarclda", &O::arcldamp, 0},
    {N, "islvdt 7", &O::islvdt, 7},
    {N, "maxmem 100", &O::maxmem, 100},
    {N, "nbsr 2", &O::nbsr, 2},
    {N, "nbei 3", &O::nbei, 3},
    {N, "auto", &O::auto_, 1},
    {N, "auto\nfixed", &O::auto_, 0},
    {N, "ratl", &O::auto_, 2},
    {N, "cost", &O::auto_, 3},
    {N, "sw3", &O::sw3, 3},
    {N, "sw6", &O::sw6, 6},
    {N, "sw7", &O::sw7, 7},
    {N, "shift 1.5", &O::shift, 1.5},
    {N, "itewin 4", &O::itewin, 4},
    {N, "sfor 21", &O::sfor, 21},
    {N, "bfor 1", &O::bfor, 1},
    {N, "bfgscore", &O::bfgscore, 2},
    {N, "lsolver scaling", &O::lsolver, 1},
    {N, "lsolver crout", &O::lsolver, 2},
    {N, "lsolver gs", &O::lsolver, 3},
    {N, "lsolver cholesky", &O::lsolver, 4},
    {N, "lsolver gs\nlsolver fissle", &O::lsolver, 0},
    {N, "mxitls 50", &O::mxitls, 50},
    {N, "ictol 1e-4", &O::ictol, 1e-4},
    {N, "ilsbuf 9", &O::ilsbuf, 9},
    {N, "prlis 4", &O::prlis, 4},
    {N, "segs 1", &O::segs, 1},
    {N, "bef 2", &O::bef, 2},
    {N, "begs 1", &O::begs, 1},
    {N, "nsbrr 10", &O::nsbrr, 10},
    {N, "accflg 1", &O::accflg, 1},
    {N, "maxaug 12", &O::maxaug, 12},
    {N, "igapfg 1", &O::igapfg, 1},
    {N, "altol 0.01", &O::altol, 0.01},
    {N, "retol 0.001", &O::retol, 0.001},
    {N, "itpro 2", &O::itpro, 2},
    // The handler of "nikeopts" answers under each NIKE3D code.
    {"nike3d", "nstep 4", &O::nstep, 4},
    {"onike3d", "nstep 5", &O::nstep, 5},
    {"enike3d", "ratl", &O::auto_, 2},
    {"lsnike3d", "imass 2", &O::anal, -2},

    {L, "anal 3", &O::anal, 3},
    {L, "anal 3\nanalysis 0", &O::anal, 0},
    {L, "bwm on", &O::bwmo, 1},
    {L, "bwm on\nbwmo off", &O::bwmo, 0},
    {L, "nste 7", &O::nstep, 7},
    {L, "nstep 0", &O::nstep, 0},
    {L, "nsteps 8", &O::nstep, 8},
    {L, "delt 0.5", &O::delt, 0.5},
    {L, "dcto 0.01", &O::dctol, 0.01},
    {L, "dctol 0.001", &O::dctol, 0.001},
    {L, "ecto 0.2", &O::ectol, 0.2},
    {L, "ectol 0.3", &O::ectol, 0.3},
    {L, "iprt 2", &O::iprt, 2},
    {L, "iplt 4", &O::iplt, 4},
    {L, "nip1 0.7", &O::nip1, 0.7},
    {L, "nip2 0.4", &O::nip2, 0.4},
    {L, "teo -3", &O::teo, -3},
    {L, "nibs 2", &O::nibsr, 2},
    {L, "nibsr 3", &O::nibsr, 3},
    {L, "msrf 2", &O::msrf, 2},
    {L, "nsmd mdav", &O::nsmd, 4},
    {L, "nsmd madav", &O::nsmd, 12},
    {L, "neig 6", &O::neig, 6},
    {L, "mxnre 1", &O::mxnre, 1},
    {L, "opnit 9", &O::opnit, 9},
    {L, "mnss 0.2", &O::mnss, 0.2},
    {L, "mxss 3", &O::mxss, 3},
    {L, "nrest 5", &O::nrest, 5},
    {L, "ssdm", &O::ssdm, 1},
    {L, "lsto 0.5", &O::lstol, 0.5},
    {L, "lstol 0.95", &O::lstol, 0.95},
    {L, "iobuf 3", &O::iobuf, 3},
    {L, "stifcore 2", &O::stifcore, 2},
    {L, "brstif", &O::brstif, 1},
    {L, "nunload 2", &O::nunload, 2},
    {L, "munload broy", &O::munload, 2},
    {L, "dispnode 4", &O::dispnode, 4},
    {L, "dispdir 3", &O::dispdir, 3},
    {L, "arcl 1.5", &O::arcl, 1.5},
    {L, "arclcm ramm", &O::arclcm, 1},
    // A value word is cut to 8 characters.
    {L, "arclcm ramm\narclcm crisfield", &O::arclcm, 0},
    {L, "arcldamp", &O::arcldamp, 1},
    {L, "islvdt 3", &O::islvdt, 3},
    {L, "imass 10", &O::anal, -10},
    {L, "imass 10\nanal 2", &O::anal, 2},
    {L, "neeig", &O::neeig, 1},
    {L, "auto 2", &O::auto_, 2},
    {L, "frqsht 3.5", &O::shift, 3.5},
    {L, "memsol 50", &O::memsol, 50},
    {L, "ioro 1", &O::ioro, 1},
    {L, "npsd 2", &O::npsd, 2},
    {L, "icnvrg 2", &O::icnvrg, 2},
    {L, "initstr", &O::initstr, 1},
    {L, "necho 3", &O::necho, 3},
    {L, "n3decho 2", &O::n3decho, 2},
    {L, "n1decho 2", &O::n1decho, 2},
    {L, "n2decho 2", &O::n2decho, 2},
    {L, "ifpri 5", &O::ifpri, 5},
    {L, "icnt1 3", &O::icnt1, 3},
    {L, "icnt2 4", &O::icnt2, 4},
    {L, "idynrst -1", &O::idynrst, 1},
    {L, "idynrst 3", &O::idynrst, -3},
    {L, "penldc 0", &O::penstab, 0.0},
    {L, "lcd 1 0 0 1 1 ;\npenldc 1", &O::penstab, -1.0},
    {L, "penldc 4\npenstab 2.5", &O::penstab, 2.5},
    {L, "lauto 7", &O::lauto, 7},
    {L, "nusrldp 2", &O::nusrldp, 2},
    {L, "ifb", &O::ifb, 1},
    {L, "iffd", &O::iffd, 1},
    // An integer option held as a real: the integer value.
    {L, "dtroc 2.7", &O::dtroc, 2.0},
    {L, "ndpt 17", &O::ndpt, 17},
    {L, "ifdof 6", &O::ifdof, 6},
    {L, "dsfct 1.5", &O::dsfct, 1.5},
    {L, "fsfct 2.5", &O::fsfct, 2.5},
    {L, "lclod1 0", &O::lclod1, 0},
    {L, "lcd 1 0 0 1 1 ;\nlclod2 1", &O::lclod2, 1},
    {L, "infnm1 -3", &O::infnm1, -3},
    {L, "infnm2 4", &O::infnm2, 4},
    {L, "target 0.01", &O::target, 0.01},
    {L, "sprcnt1 10", &O::sprcnt1, 10},
    {L, "sprcnt2 20", &O::sprcnt2, 20},
    {L, "sclmin 0.5", &O::sclmin, 0.5},
    {L, "sclmax 2", &O::sclmax, 2},
    // A count held as a real keeps its fraction.
    {L, "ncycsp 2.5", &O::ncycsp, 2.5},
};

// Runs each row as a session of its own, so rows can be added or moved freely. The checks are
// EXPECT and not ASSERT: one bad keyword does not hide the rows after it, and the row's select and
// commands are printed to identify it.
TEST(Nikeopts, EveryKeywordStoresItsValue) {
  for (const Given& g : accepted) {
    // The closing "end" is written here, since an accepted command has to let the file run through
    // to a normal finish with status 0.
    const Result r = run(g.select, g.commands);
    EXPECT_EQ(r.status, 0) << g.select << ": " << g.commands << "\n" << r.out;
    // The comparison is exact, also for reals. A value such as 0.6 therefore has to come out of
    // the command reader as the same double that the compiler makes of the literal in the table; a
    // detour through single precision would fail the row.
    EXPECT_EQ(fieldvalue(g.field), g.value) << g.select << ": " << g.commands;
  }
}

// The automatic step words write two things: the numeric flag auto_, covered by the table above,
// and a four-character word in autoword. This test follows the second, including its return to
// blanks.
TEST(Nikeopts, TimeStepControlWord) {
  struct Word {
    const char* commands;
    // Must be exactly four characters long, blanks included, because it is compared with a string
    // built from four characters of autoword.
    const char* deckword;
  };
  // The last entry gives "cost" before "fixed". Given alone, "fixed" would find the field blank
  // already and the row could not show that the word clears it.
  for (const Word& w :
       {Word{"auto", "auto"}, Word{"ratl", "ratl"}, Word{"cost", "cost"}, Word{"cost\nfixed", "    "}}) {
    // ASSERT ends the test here, since after a run that failed the content of autoword would say
    // nothing about the word under test.
    ASSERT_EQ(run(N, w.commands).status, 0) << w.commands;
    EXPECT_EQ(std::string(dynaopt().autoword, 4), w.deckword) << w.commands;
  }
  // The LS-NIKE3D flag leaves the NIKE3D deck word alone.
  ASSERT_EQ(run(L, "auto 1").status, 0);
  // The run started from a reset block, so the four blanks are the start value, still there after
  // "auto 1" has been read.
  EXPECT_EQ(std::string(dynaopt().autoword, 4), "    ");
}

// A failed check: the command file ends at its input error; the message
// (a whole line) and what the field then holds.
struct Failed {
  // The twin matters even more here than for accepted values: after "nstep 5" and "nstep -1" the
  // count is 0 under nikeopts but still 5 under lsnkopts.
  const char* select;
  const char* commands;  // a good value first where the former value shows
  Field field;
  // The field after the run has stopped. The good value given first makes the outcomes
  // distinguishable: with "delt 1" then "delt -0.5", a result of 0 means cleared, 1 means kept,
  // and -0.5 would mean that the refused number was stored.
  double value;
  // Looked up as part of the output, so the blanks count: numbers are padded to a column, with
  // seven blanks before -1 and six before 101. Where the text ends in a newline, the row also pins
  // that nothing follows on that line.
  const char* message;
};

// Together with the accepted table this marks the limits of the ranges. Under nikeopts maxmem
// takes 100 and refuses 101, and teo takes -3 and refuses -4. Under lsnkopts lstol takes 0.5 and
// 0.95 and refuses 0.3 and 0.96, while nikeopts takes 0.3 as well. When a limit changes, both
// tables have to change.
const Failed failed[] = {
    // nikeopts: set to 0.
    {N, "nstep 5\nnstep -1", &O::nstep, 0, " error - number of time steps       -1 must be postive"},
    {N, "delt 1\ndelt -0.5", &O::delt, 0, " error - time step-5.000E-01 must be non-negative"},
    {N, "ectol 1\nectol -2", &O::ectol, 0,
     " error - energy convergence tolerance -2.000E+00 must be non-negative"},
    {N, "iplt 2\niplt -1", &O::iplt, 0, " error - TUARUS dump interval       -1 must be non-negative"},
    {N, "teo 2\nteo -4", &O::teo, 0, " error - thermal effects option       -4 does not exist"},
    {N, "nibsr 2\nnibs -1", &O::nibsr, 0,
     " error - max. # equilibrium iter./maxtrix reform.       -1 must be non-negative"},
    {N, "msrf 2\nmsrf -3", &O::msrf, 0, " error - max. # reform/time step       -3 must be non-negative"},
    {N, "neig 2\nneig -1", &O::neig, 0, " error - number of eigenvectors       -1 must be non-negative"},
    {N, "mxnre 2\nmxnre -1", &O::mxnre, 0, " error - number of retries       -1 must be non-negative"},
    {N, "opnit 2\nopnit -1", &O::opnit, 0,
     " error - optimal number of iterations       -1 must be non-negative"},
    {N, "mnss 1\nmnss -1", &O::mnss, 0, " error - minimum allowable step -1.000E+00 must be non-negative"},
    {N, "nrest 2\nnrest -1", &O::nrest, 0,
     " error - number of steps between restarts       -1 must be non-negative"},
    {N, "lstol 1\nlsto -0.1", &O::lstol, 0,
     " error - line search convergence tolerance -1.000E-01 must be non-negative"},
    {N, "iobuf 2\niobuf -1", &O::iobuf, 0, " error - illegal IO buffer size       -1\n"},
    {N, "maxmem 50\nmaxmem 101", &O::maxmem, 0, " error - maximum memory      101 must be from 0 to 100"},
    {N, "nbsr 2\nnbsr -1", &O::nbsr, 0,
     " error - # steps between matrix reformations       -1 must be non-negative"},
    {N, "nbei 2\nnbei -1", &O::nbei, 0,
     " error - # steps between equilibrium iterations       -1 must be non-negative"},
    {N, "itewin 2\nitewin -1", &O::itewin, 0,
     " error - size of the iteration window       -1 must be non-negative"},
    // nikeopts: the value read kept.
    {N, "nunload -2", &O::nunload, -2,
     " error - # unloading steps in mod. arc length       -2 must be non-negative"},
    {N, "dispnode -1", &O::dispnode, -1,
     " error - node # for arc length method       -1 must be non-negative"},
    {N, "dispdir 4", &O::dispdir, 4, " error - direction at node must 1, 2, or 3\n"},
    {N, "arcl -1", &O::arcl, -1, " error - arc length -1.000E+00 must be non-negative"},
    {N, "mxitls -5", &O::mxitls, -5,
     " error - iteration limit for linear solver      -5 must be non-negative"},
    {N, "ictol -1", &O::ictol, -1, " error - iteration convergence tolerance-1.000E+00 must be non-negative"},
    {N, "ilsbuf -1", &O::ilsbuf, -1,
     " error - out of core linear solver buffer       -1 must be non-negative"},
    {N, "prlis 5", &O::prlis, 5, " error - print options range from 0 to 4\n"},
    {N, "itpro 3\nitpro 0", &O::itpro, 0, " error - load curve number must be non-negative\n"},
    // nikeopts value words: unchanged, or set to 0.
    {N, "anal dyn\nanal eigen", &O::anal, 1, " error - eigen    is an illegal NIKE3D analysis option"},
    {N, "bwmo on\nbwmo yes", &O::bwmo, 2, " error - yes      is an illegal bwmo option"},
    {N, "nsmd broy\nsmd newton", &O::nsmd, 2, " error - newton   is an illegal nonlinear solution method"},
    {N, "munload dfp\nmunload bfg", &O::munload, 0,
     " error - bfg      is an illegal arc length unloading method"},
    {N, "arclcm ramm\narclcm riks", &O::arclcm, 0,
     " error - riks     is an illegal arc length constraint method"},
    {N, "lsolver gs\nlsolver pcg", &O::lsolver, 0,
     " error - pcg      is an illegal linear equation solver option"},

    // lsnkopts: the former value kept.
    {L, "anal 2\nanal 4", &O::anal, 2, " error -        4 is an illegal LS-NIKE3D analysis option"},
    {L, "bwmo on\nbwmo new", &O::bwmo, 1, " error - new      is an illegal bwmo option"},
    {L, "nstep 5\nnstep -1", &O::nstep, 5, " error - number of time steps       -1 must be postive"},
    {L, "delt 1\ndelt -0.5", &O::delt, 1, " error - time step-5.000E-01 must be non-negative"},
    {L, "dctol 1\ndcto -1", &O::dctol, 1,
     " error - displacement convergence tolerance -1.000E+00 must be non-negative"},
    {L, "ectol 1\necto -2", &O::ectol, 1,
     " error - energy convergence tolerance -2.000E+00 must be non-negative"},
    {L, "iplt 2\niplt -1", &O::iplt, 2, " error - TUARUS dump interval       -1 must be non-negative"},
    {L, "teo 2\nteo -4", &O::teo, 2, " error - thermal effects option       -4 does not exist"},
    {L, "nibsr 2\nnibsr -1", &O::nibsr, 2,
     " error - max. # equilibrium iter./maxtrix reform.       -1 must be non-negative"},
    {L, "msrf 2\nmsrf -3", &O::msrf, 2, " error - max. # reform/time step       -3 must be non-negative"},
    {L, "nsmd dfp\nnsmd newt2", &O::nsmd, 3, " error - newt2    is an illegal nonlinear solution method"},
    {L, "neig 2\nneig -1", &O::neig, 2, " error - number of eigenvectors       -1 must be non-negative"},
    {L, "mxnre 2\nmxnre -1", &O::mxnre, 2, " error - number of retries       -1 must be non-negative"},
    {L, "opnit 2\nopnit -1", &O::opnit, 2,
     " error - optimal number of iterations       -1 must be non-negative"},
    {L, "mnss 1\nmnss -1", &O::mnss, 1, " error - minimum allowable step -1.000E+00 must be non-negative"},
    {L, "mxss 1\nmxss -1", &O::mxss, 1, " error - maximum allowable step -1.000E+00 must be non-negative"},
    {L, "nrest 2\nnrest -1", &O::nrest, 2,
     " error - number of steps between restarts       -1 must be non-negative"},
    {L, "lstol 0.5\nlstol 0.3", &O::lstol, 0.5,
     " error - illegal line search convergence tolerance  3.000E-01\n"},
    {L, "lstol 0.5\nlsto 0.96", &O::lstol, 0.5,
     " error - illegal line search convergence tolerance  9.600E-01\n"},
    {L, "iobuf 2\niobuf -1", &O::iobuf, 2, " error - illegal IO buffer size       -1\n"},
    {L, "munload dfp\nmunload bfg", &O::munload, 3,
     " error - bfg      is an illegal arc length unloading method"},
    {L, "arclcm ramm\narclcm riks", &O::arclcm, 1,
     " error - riks     is an illegal arc length constraint method"},
    {L, "islvdt 2\nislvdt 4", &O::islvdt, 2, " error - illegal linear equation solver option\n"},
    {L, "auto 1\nauto 3", &O::auto_, 1, " error - illegal auto time step control flag\n"},
    {L, "anal 2\nimass -1", &O::anal, 2, " error - number of steps must be positive\n"},
    {L, "memsol 5\nmemsol 0", &O::memsol, 5, " error - percentage must be positive\n"},
    {L, "ioro 1\nioro 2", &O::ioro, 1, " error - illegal Quasi-Newton update vectors storage option\n"},
    {L, "npsd 1\nnpsd 3", &O::npsd, 1, " error - illegal discrete element input flag\n"},
    {L, "icnvrg 2\nicnvrg 0", &O::icnvrg, 2, " error - illegal displacement criteria\n"},
    {L, "necho 4", &O::necho, 1, " error - illegal echo option\n"},
    {L, "n3decho 3", &O::n3decho, 1, " error - illegal echo option\n"},
    {L, "n1decho 0", &O::n1decho, 1, " error - illegal echo option\n"},
    {L, "n2decho 3", &O::n2decho, 1, " error - illegal echo option\n"},
    {L, "ifpri 2\nifpri -1", &O::ifpri, 2, " error - number of time steps must be non-negative\n"},
    {L, "icnt1 2\nicnt1 -1", &O::icnt1, 2, " error - number of time steps must be non-negative\n"},
    {L, "icnt2 2\nicnt2 -1", &O::icnt2, 2, " error - number of time steps must be non-negative\n"},
    {L, "idynrst 2\nidynrst -2", &O::idynrst, -2, " error - illegal material initialization option\n"},
    {L, "penstab 2.5\npenldc -1", &O::penstab, 2.5, " error - load curve number must be non-negative\n"},
    // The real value is tested: -0.5 is refused although its integer is 0.
    {L, "penstab 2.5\npenstab -0.5", &O::penstab, 2.5,
     " error - Penalty stiffness multiplier must be non-negative\n"},
    {L, "nusrldp 2\nnusrldp -1", &O::nusrldp, 2, " error - number of parameters must be non-negative\n"},
    {L, "dtroc 1\ndtroc 4", &O::dtroc, 1, " error - illegal force recovery type\n"},
    {L, "ndpt 3\nndpt 0", &O::ndpt, 3, " error - node number must be positive\n"},
    {L, "ifdof 3\nifdof 7", &O::ifdof, 3, " error - illegal Degree-of-Freedom\n"},
    {L, "dsfct 2\ndsfct 0", &O::dsfct, 2, " error - factor must be positive\n"},
    {L, "fsfct 2\nfsfct -1", &O::fsfct, 2, " error - factor must be positive\n"},
    {L, "lclod1 -1", &O::lclod1, 0, " error - load curve number must be non-negative\n"},
    {L, "lclod2 -2", &O::lclod2, 0, " error - load curve number must be non-negative\n"},
    {L, "sprcnt1 5\nsprcnt1 0", &O::sprcnt1, 5, " error - percentage must be positive\n"},
    {L, "sprcnt2 5\nsprcnt2 -1", &O::sprcnt2, 5, " error - percentage must be positive\n"},
    {L, "sclmin 2\nsclmin 0", &O::sclmin, 2, " error - factor must be positive\n"},
    {L, "sclmax 2\nsclmax -1", &O::sclmax, 2, " error - factor must be positive\n"},
    {L, "ncycsp 3\nncycsp -0.5", &O::ncycsp, 3, " error - number of cycles must be non-negative\n"},
    // lsnkopts: the value read kept.
    {L, "nunload -2", &O::nunload, -2,
     " error - # unloading steps in mod. arc length       -2 must be non-negative"},
    {L, "dispnode -1", &O::dispnode, -1,
     " error - node # for arc length method       -1 must be non-negative"},
    {L, "dispdir 4", &O::dispdir, 4, " error - direction at node must 1, 2, or 3\n"},
    {L, "arcl -1", &O::arcl, -1, " error - arc length -1.000E+00 must be non-negative"},
};

// Checks three things per row: the run reports failure, the message is printed, and the field is
// left as the row says. All three are needed, because a check may print the same message under
// both twins and yet treat the field differently.
TEST(Nikeopts, FailedChecks) {
  for (const Failed& f : failed) {
    // No "end" is appended, as the session is expected to stop at the refused value, which stands
    // on the last line.
    const Result r = run(f.select, f.commands, false);
    EXPECT_EQ(r.status, 1) << f.select << ": " << f.commands;
    EXPECT_NE(r.out.find(f.message), std::string::npos) << f.select << ": " << f.commands << "\n" << r.out;
    // Reading the field after the failed run works because the error exit leaves the block as it
    // was at that moment; the reset comes only with the next run.
    EXPECT_EQ(fieldvalue(f.field), f.value) << f.select << ": " << f.commands;
  }
}

// A copy of the twelve body-load fields, so that a row can state the complete outcome in one value
// and a field changed by mistake shows up as well as a missing one.
struct Bodyload {
  double gravx, gravy, gravz;
  // One load curve number per axis. The word "grav" takes a single curve and puts it in all three,
  // while "ngrav" takes one for each axis.
  hxint gravlcx, gravlcy, gravlcz;
  double avelx, avely, avelz;
  hxint avellcx, avellcy, avellcz;
  // Compares member by member and exactly. Negative zero equals zero here, so a 0 component whose
  // sign is turned by "grav" still matches the plain 0 in the table.
  bool operator==(const Bodyload&) const = default;
};
// Takes a snapshot of the shared block; as with fieldvalue, it has to be called after the run in
// question and before the next one.
Bodyload bodyload() {
  const Dynaopt& d = dynaopt();
  // The values are matched to the members of Bodyload by position alone. Swapping two of the same
  // type would still compile, so the order here, in the struct and in the rows of the table has to
  // change together.
  return {d.gravx, d.gravy, d.gravz, d.gravlcx, d.gravlcy, d.gravlcz,
          d.avelx, d.avely, d.avelz, d.avellcx, d.avellcy, d.avellcz};
}

// The body loads of both twins: load curve 1 is defined, 5 and 7 are not.
TEST(Nikeopts, BodyLoads) {
  struct Case {
    const char* commands;
    // Also decides how the command file closes: rows with status 0 get an "end", and rows with
    // status 1 stop after their last command.
    int status;
    // All twelve fields, in the order gravity values, gravity curves, angular values, angular
    // curves. Fields that the commands do not touch are expected at 0, their value after the
    // reset.
    Bodyload loads;
    const char* message;  // "" when none
  };
  // "grav 1 2 3 5" stores -1, -2, -3 with curve 5 on each axis. "ngrav 1 7 2 0 3 1" reads pairs of
  // value and curve, and stores 1, 2, 3 with the signs as given and the curves 7, 0, 1. In the
  // failing "ngrav" row a good "grav" comes first, so a part stored too early would show as 1
  // where -4 is expected.
  const Case cases[] = {
      // Curve 0: no test; the one curve in all three curve fields; the
      // base acceleration kept, the opposite of the gravity given.
      {"grav 0 0 -9.81 0", 0, {0, 0, 9.81, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
      {"grav 1 2 3 1", 0, {-1, -2, -3, 1, 1, 1, 0, 0, 0, 0, 0, 0}, ""},
      // A curve not defined: warned about and stored.
      {"grav 1 2 3 5",
       0,
       {-1, -2, -3, 5, 5, 5, 0, 0, 0, 0, 0, 0},
       " warning - load curve        5 not defined\n"},
      {"ngrav 1 7 2 0 3 1",
       0,
       {1, 2, 3, 7, 0, 1, 0, 0, 0, 0, 0, 0},
       " warning - load curve        7 not defined\n"},
      // A negative curve ends the word with nothing of it stored, also
      // the x part read before.
      {"grav 4 5 6 0\nngrav 1 0 2 -1 3 0",
       1,
       {-4, -5, -6, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       " error - load curve number must be non-negative\n"},
      {"grav 4 5 6 -2",
       1,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       " error - load curve number must be non-negative\n"},
      {"xvel 2.5 0\nyvel 1.5 1\nzvel 3 5",
       0,
       {0, 0, 0, 0, 0, 0, 2.5, 1.5, 3, 0, 1, 5},
       " warning - load curve        5 not defined\n"},
      {"xvel 2.5 1\nxvel 4 -1",
       1,
       {0, 0, 0, 0, 0, 0, 2.5, 0, 0, 1, 0, 0},
       " error - load curve number must be non-negative\n"},
      // The end of input at a prompt stores nothing.
      {"grav 1 2 3", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
      {"ngrav 1 0 2", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
  };
  // Both twins go through the same rows, so a difference between their body-load handling, in
  // values or in messages, fails the test.
  for (const char* twin : {N, L})
    for (const Case& c : cases) {
      // Each run starts from scratch, so curve 1 has to be defined again in front of the commands.
      // For rows such as "grav 1 2 3" the missing "end" is essential: with it, the prompt for the
      // curve would find that word and not the end of the input.
      const Result r = run(twin, std::string("lcd 1 0 0 1 1 ;\n") + c.commands, c.status == 0);
      EXPECT_EQ(r.status, c.status) << twin << ": " << c.commands << "\n" << r.out;
      // Checked for failing rows as well, since what a refused or unfinished word leaves behind is
      // part of what is being pinned.
      EXPECT_TRUE(bodyload() == c.loads) << twin << ": " << c.commands;
      // An empty text would be found in any output, so rows without a message skip the search.
      if (*c.message != '\0') {
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.commands << "\n" << r.out;
      }
    }
}

// The word of another twin is no keyword: found 0, nothing read or
// changed; at the prompt it is an unknown command.
TEST(Nikeopts, WordsOfTheOtherTwin) {
  struct Other {
    Niketwin twin;
    // The keyword as nikeoption gets it here: padded with blanks to eight characters, the same
    // width to which the command reader's error message pads it.
    const char* word;
  };
  // The calls below go straight to nikeoption and not through run, so the reset that run would do
  // has to be done here.
  dynareset();
  // Words that one twin accepts are offered to the other, for example "fixed", which nikeopts
  // knows, to lsnike. The word "nstepx" stands for a near miss: "nstep" and "nsteps" are keywords,
  // yet a longer word that merely begins like them must not match.
  for (const Other& o : {Other{Niketwin::lsnike, "fixed   "}, Other{Niketwin::lsnike, "smd     "},
                         Other{Niketwin::lsnike, "maxmem  "}, Other{Niketwin::nike, "imass   "},
                         Other{Niketwin::nike, "penstab "}, Other{Niketwin::nike, "nstepx  "}}) {
    // Starts at 1 so that the 0 checked below can only come from the call itself.
    hxint found = 1;
    nikeoption(o.twin, o.word, found);
    EXPECT_EQ(found, 0) << o.word;
  }
  // The counterpart starts at 0 and has to become 1. The word "ssdm" suits a direct call because
  // it takes no operand, so no command input has to be set up for it.
  hxint found = 0;
  nikeoption(Niketwin::nike, "ssdm    ", found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(dynaopt().ssdm, 1);
  // The same rule seen from the prompt: the first line is accepted, and "fixed" then stops the
  // session, so the "end" that run appends is not reached.
  const Result r = run(L, "ncycsp 2\nfixed");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - keyword fixed    is not a recognized command"), std::string::npos) << r.out;
  // The value stored before the unknown word survives the error, as the failure does not roll back
  // the session.
  EXPECT_EQ(dynaopt().ncycsp, 2.0);
  EXPECT_EQ(dynaopt().auto_, 0);
}

// Each keyword takes only its operands: what follows on the line is the
// next command.
TEST(Nikeopts, NextCommandStaysInTheInput) {
  // Mixes words without an operand, with a number and with a value word on one line. If "ssdm"
  // took an operand it would swallow "nstep", and the 4 would be left standing as a command; the
  // same holds for "arcldamp" in front of "teo".
  ASSERT_EQ(run(N, "ssdm nstep 4 arcldamp teo -2 lsolver crout sw7").status, 0);
  EXPECT_EQ(dynaopt().ssdm, 1);
  EXPECT_EQ(dynaopt().nstep, 4);
  EXPECT_EQ(dynaopt().arcldamp, 1);
  EXPECT_EQ(dynaopt().teo, -2);
  EXPECT_EQ(dynaopt().lsolver, 2);
  EXPECT_EQ(dynaopt().sw7, 7);
  // The options accumulate across the twins: one block.
  ASSERT_EQ(run(N, "nstep 4\nlsnkopts\ndelt 0.5\nnikeopts\nmaxmem 20").status, 0);
  EXPECT_EQ(dynaopt().nstep, 4);
  EXPECT_EQ(dynaopt().delt, 0.5);
  EXPECT_EQ(dynaopt().maxmem, 20);
}

// The whole block after the end-to-end cases of the control prompt, field
// by field: nikeopts-control-words (its last word, a negative step count,
// sets the count to 0) and lsnkopts-control-words (its last word, a line
// search tolerance below 0.5, is refused).
TEST(Nikeopts, TheControlCasesLeaveTheBlock) {
  const std::string src = hxtest::sourcedir();
  // A missing source tree fails the test and does not skip it, as the cases cannot be run without
  // their files.
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  struct Value {
    // Used only in the failure message: a member pointer cannot be printed in a useful way, so
    // without the name a mismatch could not be traced to its field.
    const char* name;
    Field field;
    // The expected value after the nikeopts case and after the lsnkopts case.
    double nike, lsnike;
  };
  // One row per field with both outcomes side by side. Fields that a case leaves alone are listed
  // too and show their start value, such as 1 for necho and 2 for neeig in the nike column, so a
  // word that writes into a wrong field is caught. Only autoword, being text, is checked apart.
  const Value block[] = {
      {"gravx", &O::gravx, 1, 1},
      {"gravy", &O::gravy, 2, 2},
      {"gravz", &O::gravz, 3, 3},
      {"gravlcx", &O::gravlcx, 1, 1},
      {"gravlcy", &O::gravlcy, 7, 4},
      {"gravlcz", &O::gravlcz, 0, 0},
      {"avelx", &O::avelx, 10, 10},
      {"avely", &O::avely, 20, 20},
      {"avelz", &O::avelz, 30, 30},
      {"avellcx", &O::avellcx, 1, 1},
      {"avellcy", &O::avellcy, 0, 6},
      {"avellcz", &O::avellcz, 5, 0},
      {"anal", &O::anal, 0, -10},
      {"bwmo", &O::bwmo, 3, 0},
      {"nstep", &O::nstep, 0, 0},
      {"delt", &O::delt, 0.01, 0.01},
      {"dctol", &O::dctol, -1, 0.002},
      {"ectol", &O::ectol, 0.02, 0.02},
      {"maxmem", &O::maxmem, 80, 0},
      {"iprt", &O::iprt, 5, 5},
      {"iplt", &O::iplt, 5, 5},
      {"nip1", &O::nip1, 0.55, 0.55},
      {"nip2", &O::nip2, 0.3, 0.3},
      {"teo", &O::teo, -3, 9},
      {"nbsr", &O::nbsr, 3, 0},
      {"nbei", &O::nbei, 2, 0},
      {"nibsr", &O::nibsr, 12, 12},
      {"msrf", &O::msrf, 4, 4},
      {"nsmd", &O::nsmd, 14, 12},
      {"neig", &O::neig, 5, 5},
      {"neeig", &O::neeig, 2, 1},
      {"auto", &O::auto_, 3, 2},
      {"sw3", &O::sw3, 3, 0},
      {"sw6", &O::sw6, 6, 0},
      {"sw7", &O::sw7, 7, 0},
      {"shift", &O::shift, 2.5, 2.5},
      {"mxnre", &O::mxnre, 3, 3},
      {"opnit", &O::opnit, 6, 6},
      {"mnss", &O::mnss, 1e-4, 1e-4},
      {"mxss", &O::mxss, 0.1, 0.1},
      {"nrest", &O::nrest, 100, 100},
      {"itewin", &O::itewin, 2, 0},
      {"ssdm", &O::ssdm, 1, 1},
      {"lstol", &O::lstol, 0.9, 0.95},
      {"sfor", &O::sfor, 21, 0},
      {"bfor", &O::bfor, 1, 0},
      {"iobuf", &O::iobuf, 8, 8},
      {"stifcore", &O::stifcore, 2, 2},
      {"bfgscore", &O::bfgscore, 2, 0},
      {"brstif", &O::brstif, 2, 1},
      {"nunload", &O::nunload, 4, 4},
      {"munload", &O::munload, 4, 5},
      {"dispnode", &O::dispnode, 12, 12},
      {"dispdir", &O::dispdir, 0, 3},
      {"arcl", &O::arcl, 0.2, 0.2},
      {"arclcm", &O::arclcm, 0, 1},
      {"arcldamp", &O::arcldamp, 0, 1},
      {"lsolver", &O::lsolver, 4, 0},
      {"mxitls", &O::mxitls, 100, 0},
      {"ictol", &O::ictol, 1e-6, 0},
      {"ilsbuf", &O::ilsbuf, 64, 0},
      {"prlis", &O::prlis, 4, 0},
      {"segs", &O::segs, 1, 0},
      {"bef", &O::bef, 2, 0},
      {"begs", &O::begs, 1, 0},
      {"nsbrr", &O::nsbrr, 50, 0},
      {"accflg", &O::accflg, 1, 0},
      {"maxaug", &O::maxaug, 10, 0},
      {"igapfg", &O::igapfg, 1, 0},
      {"altol", &O::altol, 0.05, 0},
      {"retol", &O::retol, 1e-3, 0},
      {"islvdt", &O::islvdt, 1, 3},
      {"itpro", &O::itpro, 1, 0},
      {"memsol", &O::memsol, 0, 50},
      {"ioro", &O::ioro, 0, 1},
      {"npsd", &O::npsd, 0, 2},
      {"initstr", &O::initstr, 0, 1},
      {"icnvrg", &O::icnvrg, 0, 2},
      {"necho", &O::necho, 1, 3},
      {"n3decho", &O::n3decho, 1, 2},
      {"n2decho", &O::n2decho, 1, 1},
      {"n1decho", &O::n1decho, 1, 2},
      {"ifpri", &O::ifpri, 0, 5},
      {"icnt1", &O::icnt1, 0, 3},
      {"icnt2", &O::icnt2, 0, 4},
      {"idynrst", &O::idynrst, 0, 1},
      {"penstab", &O::penstab, 0, 2.5},
      {"lauto", &O::lauto, 0, 3},
      {"nusrldp", &O::nusrldp, 0, 2},
      {"ifb", &O::ifb, 0, 1},
      {"iffd", &O::iffd, 0, 1},
      {"dtroc", &O::dtroc, 0, 2},
      {"ndpt", &O::ndpt, 0, 17},
      {"ifdof", &O::ifdof, 0, 6},
      {"dsfct", &O::dsfct, 0, 1.5},
      {"fsfct", &O::fsfct, 0, 0.5},
      {"lclod1", &O::lclod1, 0, 1},
      {"lclod2", &O::lclod2, 0, 6},
      {"infnm1", &O::infnm1, 0, 1},
      {"infnm2", &O::infnm2, 0, 2},
      {"target", &O::target, 0, 0.01},
      {"sprcnt1", &O::sprcnt1, 0, 10},
      {"sprcnt2", &O::sprcnt2, 0, 20},
      {"sclmin", &O::sclmin, 0, 0.5},
      {"sclmax", &O::sclmax, 0, 2},
      {"ncycsp", &O::ncycsp, 0, 2.5},
  };
  // Status 1 is the expected end, because the last word of the case is refused. A status of 0
  // would mean that this check no longer fires.
  ASSERT_EQ(lsdysession::runcase(src, "nikeopts-control-words"), 1);
  // This pass has to come before the second case is run, since both cases write the same block.
  for (const Value& v : block) EXPECT_EQ(fieldvalue(v.field), v.nike) << "nikeopts " << v.name;
  // Goes with the value 3 of auto in the nike column: "cost" sets the number and the word
  // together.
  EXPECT_EQ(std::string(dynaopt().autoword, 4), "cost");
  // The second case has to begin from a reset block, and the lsnike column depends on it: maxmem,
  // left at 80 by the first case, is expected at 0.
  ASSERT_EQ(lsdysession::runcase(src, "lsnkopts-control-words"), 1);
  for (const Value& v : block) EXPECT_EQ(fieldvalue(v.field), v.lsnike) << "lsnkopts " << v.name;
  // Blank although auto is 2 by now. It also shows that the "cost" of the first case has not been
  // carried over.
  EXPECT_EQ(std::string(dynaopt().autoword, 4), "    ");
}

// The merge-prompt case: both twins write the one block, the later word
// for a field winning; the word of the other twin stores nothing.
TEST(Nikeopts, TheMergeCaseLeavesTheBlock) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  // This case too ends in an input error, so the values below are what had been stored up to that
  // point.
  ASSERT_EQ(lsdysession::runcase(src, "nikeopts-merge-words"), 1);
  // A reference to the live block and not a copy: running another case before the checks below
  // would change what they see.
  const Dynaopt& d = dynaopt();
  EXPECT_EQ(d.anal, 2);
  EXPECT_EQ(d.nstep, 40);
  EXPECT_EQ(d.gravy, 9.81);  // "grav 0 -9.81 0 3": the base acceleration
  // The single curve number of "grav" reaches the z field as well, although the z component given
  // is 0.
  EXPECT_EQ(d.gravlcz, 3);
  EXPECT_EQ(d.lsolver, 3);
  // The negative value is the form in which "penldc" records a load curve: "penldc 1" leaves -1,
  // so -3 means curve 3. The word "penstab" refuses negative numbers, which keeps a multiplier and
  // a curve apart in the one field.
  EXPECT_EQ(d.penstab, -3.0);
  EXPECT_EQ(d.ncycsp, 4.0);
  // sw6 is set by a nikeopts word and ncycsp by an lsnkopts word, so the two checks together show
  // that both twins' values stand in the block at the end.
  EXPECT_EQ(d.sw6, 6);
  // 0 is the value after the reset, so nothing has been stored in this field.
  EXPECT_EQ(d.lclod1, 0);
}

}  // namespace nikeoptstest
