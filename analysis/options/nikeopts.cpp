// The NIKE3D and LS-NIKE3D analysis options: see nikeopts.h.
//
// Every keyword is a row with a column per twin. A column reads one value
// (an integer, a real or a word) at its prompt into a local, checks it and
// stores it when it passes; a failed check prints its message and reports
// the input error, and its failure mode says what the field then holds:
// 0 (reset, also a value word's "set to 0"), the value read (kept), or its
// former value (refused). A switch column sets its field to a value. The
// field is written before the input error is reported, since that report
// may end the run.
#include "analysis/options/nikeopts.h"

#include <array>
#include <limits>
#include <span>
#include <string>
#include <variant>

#include "analysis/options/dyna3dopts.h"
#include "analysis/options/dynaopts.h"
#include "analysis/options/optcmds.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

using O = Dynaopt;
using Intfield = hxint Dynaopt::*;
using Realfield = double Dynaopt::*;
using Field = std::variant<std::monostate, Intfield, Realfield>;

// Interprets the option words of two related programs from one table, in which each row holds the
// keyword's spellings and one column description per program. nikeoption first offers the word to
// dynabodyload, then finds the row and hands the column for the current twin to column. That
// function either stores a fixed value or passes on to valueword or number, which prompt, read,
// check and store. All stores go through store into the record that dynaoptset returns, so both
// twins write the same fields. The small constexpr functions build the columns by nesting, and a
// new option is normally just a new row.
enum class Kind : std::uint8_t {
  absent,   // not a keyword of this twin
  intval,   // one integer: checks and stores its integer value
  realval,  // one real: checks and stores its real value
  word,     // one word of a list, stored as its code
  set,      // no operand: the field becomes the value
  timectl   // no operand: auto_ becomes the value, autoword the text
};

// The limits apply to the value as typed, before any negation. Words of a list are not checked
// this way: for them, being found in the list is the check.
enum class Check : std::uint8_t {
  none,
  range,  // lo <= v <= hi
  above,  // v > lo
  curve   // the load curve test: negative refused, undefined warned and kept
};

// The mode matters only after a failed check. If "nste" is answered with -5, reset leaves nstep at
// 0, kept leaves it at -5 and refused leaves what it held before. A read that does not succeed
// changes nothing in any of the modes.
enum class Fail : std::uint8_t { refused, reset, kept };

// Infinity serves as "no upper limit" without a special case, since every finite value passes v <=
// nolimit.
constexpr double nolimit = std::numeric_limits<double>::infinity();

// The defaults describe an absent column, so Spec{} is what a one-twin row holds for the other
// twin. Which of the later members count depends on kind and check; the builder functions below
// set those that belong together.
struct Spec {
  Kind kind = Kind::absent;
  const char* prompt = "";
  Field field{};
  Check check = Check::none;
  // Bounds are doubles for integer columns too, because passes compares both kinds as doubles.
  double lo = 0.0, hi = nolimit;
  // The message of a failed check: lead, the value (when shown), tail.
  const char* lead = "";
  // Appended directly to the value or to lead, so it brings its own leading blank.
  const char* tail = "";
  // False makes lead the whole text of the message, apart from an empty tail. Word columns ignore
  // it and quote the word in every case.
  bool shown = true;
  Fail fail = Fail::refused;
  // Applied only to an accepted value, after the check.
  bool negate = false;                  // the field takes minus the value
  // The span does not own the list, so it must refer to a table that outlives the column, as the
  // namespace-level tables below do.
  std::span<const Wordcode<>> codes{};  // word: the words and their codes
  hxint value = 0;                      // set, timectl
  // Must hold at least four characters, because column copies exactly four without looking for an
  // end.
  const char* text = "";                // timectl: the deck word
};

using Forms = std::array<const char*, 3>;

// Forms not given are null pointers, which rowis has to pass over. A column of kind absent makes
// the word unknown to that twin even though the row exists.
struct Row {
  Forms words;  // the keyword's forms
  // The two columns are independent: they may differ in operand type, limits and failure mode, and
  // may even write different fields.
  Spec n, l;    // the columns of "nikeopts" and "lsnkopts"
};

// Columns.
constexpr Spec ival(const char* prompt, Field f) {
  // The base of the operand columns: no check, and refused as failure mode. The functions below
  // take such a Spec by value, change their copy and return it, so they can be nested and a shared
  // column is never altered.
  Spec s;
  s.kind = Kind::intval;
  s.prompt = prompt;
  s.field = f;
  return s;
}
constexpr Spec rval(const char* prompt, Field f) {
  // Only the kind differs from ival, but it decides much: number then checks and prints the real
  // value, and store passes it to a real field unrounded.
  Spec s = ival(prompt, f);
  s.kind = Kind::realval;
  return s;
}
// The value is an integer even when the field is real; store converts it.
constexpr Spec setto(Field f, hxint v) {
  Spec s;
  s.kind = Kind::set;
  s.field = f;
  s.value = v;
  return s;
}
// auto_ and autoword have to change together, which is why these words have a kind of their own
// instead of using setto.
constexpr Spec timectl(hxint v, const char* text) {
  Spec s = setto(&O::auto_, v);
  s.kind = Kind::timectl;
  s.text = text;
  return s;
}
// A value word: " error - " with the word and tail when it is none of codes.
constexpr Spec wordval(const char* prompt, Field f, std::span<const Wordcode<>> codes, const char* tail,
                       Fail fail = Fail::refused) {
  // Building on ival supplies the prompt and field; the kind is then replaced so that column sends
  // it to valueword. An unknown word "foo" for bwmo gives " error - ", the eight characters of the
  // word, then " is an illegal bwmo option".
  Spec s = ival(prompt, f);
  s.kind = Kind::word;
  s.codes = codes;
  s.lead = " error - ";
  s.tail = tail;
  s.fail = fail;
  return s;
}

// Checks.
constexpr Spec range(Spec s, double lo, double hi, const char* lead, const char* tail = "",
                     bool shown = true) {
  // Both ends belong to the range: with 0 and 3, the answers 0 and 3 pass and 4 fails. The failure
  // mode is left alone, so failing may be applied before or after.
  s.check = Check::range;
  s.lo = lo;
  s.hi = hi;
  s.lead = lead;
  s.tail = tail;
  s.shown = shown;
  return s;
}
// Zero passes. With the default tail, -1 for "delt" prints the lead, the value and " must be
// non-negative".
constexpr Spec nonneg(Spec s, const char* lead, const char* tail = " must be non-negative",
                      bool shown = true) {
  return range(s, 0.0, nolimit, lead, tail, shown);
}
// A message without the value.
constexpr Spec nonnegtext(Spec s, const char* text) { return nonneg(s, text, "", false); }
// For messages that are complete sentences; the offending value is not printed.
constexpr Spec rangetext(Spec s, double lo, double hi, const char* text) {
  return range(s, lo, hi, text, "", false);
}
// Strictly above 0, so 0 itself fails, unlike in nonneg. hi is not consulted for this check.
constexpr Spec positivetext(Spec s, const char* text) {
  s.check = Check::above;
  s.lo = 0.0;
  s.lead = text;
  s.shown = false;
  return s;
}
// No lead or tail is set, because a rejection ends inside lccheck's test in number and never
// reaches the message built there.
constexpr Spec curve(Spec s) {
  s.check = Check::curve;
  return s;
}
// Overrides whatever mode the column had, which lets one column serve both twins with different
// modes.
constexpr Spec failing(Spec s, Fail f) {
  s.fail = f;
  return s;
}
// For fields where the sign tells two meanings apart. "imass" answered with 5 stores -5 in anal,
// the field that "anal" also writes, so the later of the two words wins.
constexpr Spec negated(Spec s) {
  s.negate = true;
  return s;
}

// Rows.
constexpr Row twins(Forms w, Spec n, Spec l) { return {w, n, l}; }
// The same column for both twins; nf and lf their failure modes.
constexpr Row both(Forms w, Spec s, Fail nf = Fail::reset, Fail lf = Fail::refused) {
  // The modes passed here replace the one inside s, and the default for "nikeopts" is reset. A
  // shared column that must not be zeroed on failure has to say so, as "nsmd" does with
  // Fail::refused.
  return {w, failing(s, nf), failing(s, lf)};
}
// Keeps the failure mode the column was built with, which is refused unless the builder was told
// otherwise.
constexpr Row nikeonly(Forms w, Spec s) { return {w, s, Spec{}}; }
// The form for checked columns whose mode is not refused; on a column without a check the mode
// would have no effect.
constexpr Row nikeonly(Forms w, Spec s, Fail f) { return {w, failing(s, f), Spec{}}; }
// Takes no failure mode, so a failed check leaves the former value in place for these words.
constexpr Row lsnikeonly(Forms w, Spec s) { return {w, Spec{}, s}; }

// The value words.
constexpr Wordcode<> nikeanal[] = {{"stat", 0}, {"dyn", 1}, {"dyns", 2}, {"eige", 0}};
// Separate from the list below because the same word has another code: "on" is 2 here and 1 there,
// both stored in bwmo.
constexpr Wordcode<> nikebwmo[] = {{"on", 2}, {"off", 0}, {"new", 1}, {"read", 3}};
constexpr Wordcode<> lsnikebwmo[] = {{"on", 1}, {"off", 0}};
// Entries must fit in eight characters, the size of the buffer that valueword reads into.
constexpr Wordcode<> nsmdcodes[] = {{"bfgs", 1},   {"broy", 2},   {"dfp", 3},      {"mdav", 4},
                                    {"mnewt", 5},  {"marc", 6},   {"mcls", 7},     {"mabfgs", 8},
                                    {"mabroy", 9}, {"madfp", 10}, {"mambfgs", 11}, {"madav", 12},
                                    {"newt", 13},  {"newtls", 14}};
// Numbered on its own, not as a subset of nsmdcodes: "mnewt" is 5 in both, but 4 is "dav" here and
// "mdav" there.
constexpr Wordcode<> munloadcodes[] = {{"bfgs", 1}, {"broy", 2}, {"dfp", 3}, {"dav", 4}, {"mnewt", 5}};
// Code 0 is a real choice, so the reset after an unknown word in "nikeopts" leaves the same value
// as "crisfiel".
constexpr Wordcode<> arclcmcodes[] = {{"crisfiel", 0}, {"ramm", 1}};
// Here too the reset value 0 coincides with a listed word, "fissle".
constexpr Wordcode<> lsolvercodes[] = {
    {"fissle", 0}, {"scaling", 1}, {"crout", 2}, {"gs", 3}, {"cholesky", 4}};

constexpr const char* bwmoprompt = " bandwidth min. option (on or off):";
constexpr const char* bwmotail = " is an illegal bwmo option";
// Shared by the rows "nsmd" and "smd", so both words fill the same field from the same list.
constexpr Spec nsmdspec =
    wordval(" nonlinear solution method:", &O::nsmd, nsmdcodes, " is an illegal nonlinear solution method");
constexpr const char* echotext = " error - illegal echo option";
constexpr const char* stepstext = " error - number of time steps must be non-negative";
constexpr const char* factortext = " error - factor must be positive";
constexpr const char* percenttext = " error - percentage must be positive";

// The first row that matches and has a column for the twin is used, so a word must not be repeated
// for one twin. Two words may share a field: "shift" and "frqsht" both write shift, and "noarclda"
// clears what "arcldamp" sets. Rows made with both have the reset mode for "nikeopts" unless they
// name another, so -1 for "delt" leaves 0 there but the former step in "lsnkopts".
const Row rows[] = {
    // Keywords of both twins.
    twins({"anal", "analysis"},
          wordval(" analysis type:", &O::anal, nikeanal, " is an illegal NIKE3D analysis option"),
          range(ival(" analysis type:", &O::anal), 0, 3, " error - ",
                " is an illegal LS-NIKE3D analysis option")),
    twins({"bwm", "bwmo"}, wordval(bwmoprompt, &O::bwmo, nikebwmo, bwmotail),
          wordval(bwmoprompt, &O::bwmo, lsnikebwmo, bwmotail)),
    both({"nste", "nstep", "nsteps"}, nonneg(ival(" number of time steps:", &O::nstep),
                                             " error - number of time steps ", " must be postive")),
    both({"delt"}, nonneg(rval(" time step:", &O::delt), " error - time step")),
    twins({"dcto", "dctol"}, rval(" displacement convergence tolerance:", &O::dctol),
          nonneg(rval(" displacement convergence tolerance:", &O::dctol),
                 " error - displacement convergence tolerance ")),
    both({"ecto", "ectol"},
         nonneg(rval(" energy convergence tolerance:", &O::ectol), " error - energy convergence tolerance ")),
    both({"iprt"}, ival(" print dump interval:", &O::iprt)),
    both({"iplt"}, nonneg(ival(" TUARUS dump interval:", &O::iplt), " error - TUARUS dump interval ")),
    both({"nip1"}, rval(" first Newmark integration parameter:", &O::nip1)),
    both({"nip2"}, rval(" second Newmark integration parameter:", &O::nip2)),
    both({"teo"}, range(ival(" thermal effects option:", &O::teo), -3, nolimit,
                        " error - thermal effects option ", " does not exist")),
    both({"nibs", "nibsr"}, nonneg(ival(" max. # equilibrium iter./maxtrix reform.:", &O::nibsr),
                                   " error - max. # equilibrium iter./maxtrix reform. ")),
    both({"msrf"}, nonneg(ival(" max. # reform/time step:", &O::msrf), " error - max. # reform/time step ")),
    both({"nsmd"}, nsmdspec, Fail::refused),
    nikeonly({"smd"}, nsmdspec),
    both({"neig"}, nonneg(ival(" number of eigenvectors:", &O::neig), " error - number of eigenvectors ")),
    both({"mxnre"}, nonneg(ival(" maximum number of retries:", &O::mxnre), " error - number of retries ")),
    both({"opnit"}, nonneg(ival(" optimal number of iterations per step:", &O::opnit),
                           " error - optimal number of iterations ")),
    both({"mnss"}, nonneg(rval(" minimum allowable step:", &O::mnss), " error - minimum allowable step ")),
    twins({"mxss"}, rval(" maximum allowable step size:", &O::mxss),
          nonneg(rval(" maximum allowable step size:", &O::mxss), " error - maximum allowable step ")),
    both({"nrest"},
         nonneg(ival(" # steps between restarts:", &O::nrest), " error - number of steps between restarts ")),
    both({"ssdm"}, setto(&O::ssdm, 1)),
    twins({"lsto", "lstol"},
          failing(nonneg(rval(" line search convergence tolerance:", &O::lstol),
                         " error - line search convergence tolerance "),
                  Fail::reset),
          range(rval(" line search convergence tolerance:", &O::lstol), 0.5, 0.95,
                " error - illegal line search convergence tolerance ")),
    both({"iobuf"}, nonneg(ival(" IO buffer size:", &O::iobuf), " error - illegal IO buffer size ", "")),
    both({"stifcore"}, ival(" Stiffness Matrix Storage Option:", &O::stifcore)),
    twins({"brstif"}, setto(&O::brstif, 2), setto(&O::brstif, 1)),
    both({"nunload"},
         nonneg(ival(" # unloading steps in mod. arc length:", &O::nunload),
                " error - # unloading steps in mod. arc length "),
         Fail::kept, Fail::kept),
    twins({"munload"},
          wordval(" arc length unloading method:", &O::munload, munloadcodes,
                  " is an illegal arc length unloading method", Fail::reset),
          wordval(" arc length unloading method:", &O::munload, munloadcodes,
                  " is an illegal arc length unloading method")),
    both({"dispnode"},
         nonneg(ival(" node # for arc length method:", &O::dispnode),
                " error - node # for arc length method "),
         Fail::kept, Fail::kept),
    both({"dispdir"},
         rangetext(ival(" direction at node for arc length control:", &O::dispdir), 0, 3,
                   " error - direction at node must 1, 2, or 3"),
         Fail::kept, Fail::kept),
    both({"arcl"}, nonneg(rval(" desired arc length:", &O::arcl), " error - arc length "), Fail::kept,
         Fail::kept),
    twins({"arclcm"},
          wordval(" arc length constraint method:", &O::arclcm, arclcmcodes,
                  " is an illegal arc length constraint method", Fail::reset),
          wordval(" arc length constraint method:", &O::arclcm, arclcmcodes,
                  " is an illegal arc length constraint method")),
    both({"arcldamp"}, setto(&O::arcldamp, 1)),
    twins({"islvdt"}, ival(" Solver data storage option:", &O::islvdt),
          rangetext(ival(" Linear equation solver option:", &O::islvdt), 1, 3,
                    " error - illegal linear equation solver option")),
    // The time step control: NIKE3D's four switches, LS-NIKE3D's flag.
    twins({"auto"}, timectl(1, "auto"),
          rangetext(ival(" auto time step control flag:", &O::auto_), 0, 2,
                    " error - illegal auto time step control flag")),

    // Keywords of "nikeopts" only.
    nikeonly({"maxmem"},
             range(ival(" maximum memory:", &O::maxmem), 0, 100, " error - maximum memory ",
                   " must be from 0 to 100"),
             Fail::reset),
    nikeonly({"nbsr"},
             nonneg(ival(" # steps between matrix reformations:", &O::nbsr),
                    " error - # steps between matrix reformations "),
             Fail::reset),
    nikeonly({"nbei"},
             nonneg(ival(" # steps between equilibrium iterations:", &O::nbei),
                    " error - # steps between equilibrium iterations "),
             Fail::reset),
    nikeonly({"fixed"}, timectl(0, "    ")),
    nikeonly({"ratl"}, timectl(2, "ratl")),
    nikeonly({"cost"}, timectl(3, "cost")),
    nikeonly({"sw3"}, setto(&O::sw3, 3)),
    nikeonly({"sw6"}, setto(&O::sw6, 6)),
    nikeonly({"sw7"}, setto(&O::sw7, 7)),
    nikeonly({"shift"}, rval(" freqency shift:", &O::shift)),
    nikeonly(
        {"itewin"},
        nonneg(ival(" Size of the iteration window:", &O::itewin), " error - size of the iteration window "),
        Fail::reset),
    nikeonly({"sfor"}, ival(" Shell Element Formulation:", &O::sfor)),
    nikeonly({"bfor"}, ival(" Brick Element Formulation:", &O::bfor)),
    nikeonly({"bfgscore"}, setto(&O::bfgscore, 2)),
    nikeonly({"noarclda"}, setto(&O::arcldamp, 0)),
    nikeonly({"lsolver"}, wordval(" linear equation solver:", &O::lsolver, lsolvercodes,
                                  " is an illegal linear equation solver option", Fail::reset)),
    nikeonly({"mxitls"},
             nonneg(ival(" iteration limit for linear solver:", &O::mxitls),
                    " error - iteration limit for linear solver"),
             Fail::kept),
    nikeonly({"ictol"},
             nonneg(rval(" iteration convergence tolerance:", &O::ictol),
                    " error - iteration convergence tolerance"),
             Fail::kept),
    nikeonly({"ilsbuf"},
             nonneg(ival(" out of core linear solver buffer:", &O::ilsbuf),
                    " error - out of core linear solver buffer "),
             Fail::kept),
    nikeonly({"prlis"},
             rangetext(ival(" linear iterative solver print-out:", &O::prlis), 0, 4,
                       " error - print options range from 0 to 4"),
             Fail::kept),
    nikeonly({"segs"}, ival(" Shell element geometric stiffness:", &O::segs)),
    nikeonly({"bef"}, ival(" Beam element formulation:", &O::bef)),
    nikeonly({"begs"}, ival(" Beam element geometric stiffness:", &O::begs)),
    nikeonly({"nsbrr"}, ival(" number of steps between running restarts:", &O::nsbrr)),
    nikeonly({"accflg"}, ival(" Acceleration data dump option:", &O::accflg)),
    nikeonly({"maxaug"}, ival(" Maximum augmented Lagrangian iterations:", &O::maxaug)),
    nikeonly({"igapfg"}, ival(" Interface gap flag:", &O::igapfg)),
    nikeonly({"altol"}, rval(" Global Augmented Lagrangian Tolerance:", &O::altol)),
    nikeonly({"retol"}, rval(" Residual Norm Convergence Tolerance:", &O::retol)),
    // Above 0, with the load curve message but no load curve test.
    nikeonly({"itpro"},
             positivetext(ival(" load curve number:", &O::itpro),
                          " error - load curve number must be non-negative"),
             Fail::kept),

    // Keywords of "lsnkopts" only: every failed check is refused.
    lsnikeonly({"imass"}, negated(nonnegtext(ival(" number of steps:", &O::anal),
                                             " error - number of steps must be positive"))),
    lsnikeonly({"neeig"}, setto(&O::neeig, 1)),
    lsnikeonly({"frqsht"}, rval(" eigenvalue shift:", &O::shift)),
    lsnikeonly({"memsol"}, positivetext(ival(" percentage of memory:", &O::memsol), percenttext)),
    lsnikeonly({"ioro"}, rangetext(ival(" storage option:", &O::ioro), 0, 1,
                                   " error - illegal Quasi-Newton update vectors storage option")),
    lsnikeonly({"npsd"}, rangetext(ival(" Discrete element input flag:", &O::npsd), 0, 2,
                                   " error - illegal discrete element input flag")),
    lsnikeonly({"icnvrg"}, rangetext(ival(" Displacement criteria:", &O::icnvrg), 1, 2,
                                     " error - illegal displacement criteria")),
    lsnikeonly({"initstr"}, setto(&O::initstr, 1)),
    lsnikeonly({"necho"}, rangetext(ival(" Nodal input data echo flag:", &O::necho), 1, 3, echotext)),
    lsnikeonly({"n3decho"},
               rangetext(ival(" Solid element input data echo flag:", &O::n3decho), 1, 2, echotext)),
    lsnikeonly({"n1decho"},
               rangetext(ival(" Beam element input data echo flag:", &O::n1decho), 1, 2, echotext)),
    lsnikeonly({"n2decho"},
               rangetext(ival(" Shell element input data echo flag:", &O::n2decho), 1, 2, echotext)),
    lsnikeonly({"ifpri"}, nonnegtext(ival(" number of time steps:", &O::ifpri), stepstext)),
    lsnikeonly({"icnt1"}, nonnegtext(ival(" number of steps:", &O::icnt1), stepstext)),
    lsnikeonly({"icnt2"}, nonnegtext(ival(" number of steps:", &O::icnt2), stepstext)),
    lsnikeonly({"idynrst"},
               negated(rangetext(ival(" Number of materials to initialize stresses:", &O::idynrst), -1,
                                 nolimit, " error - illegal material initialization option"))),
    // The penalty stiffness: a multiplier, or minus a load curve.
    lsnikeonly({"penldc"}, negated(curve(ival(" Load curve number:", &O::penstab)))),
    lsnikeonly({"penstab"}, nonnegtext(rval(" Penalty stiffness multiplier:", &O::penstab),
                                       " error - Penalty stiffness multiplier must be non-negative")),
    lsnikeonly({"lauto"}, ival(" parameter value:", &O::lauto)),
    lsnikeonly({"nusrldp"}, nonnegtext(ival(" Number of user loading subroutine parameters:", &O::nusrldp),
                                       " error - number of parameters must be non-negative")),
    lsnikeonly({"ifb"}, setto(&O::ifb, 1)),
    lsnikeonly({"iffd"}, setto(&O::iffd, 1)),
    lsnikeonly({"dtroc"}, rangetext(ival(" Type of force recovery:", &O::dtroc), 0, 3,
                                    " error - illegal force recovery type")),
    lsnikeonly({"ndpt"},
               positivetext(ival(" node number:", &O::ndpt), " error - node number must be positive")),
    lsnikeonly({"ifdof"},
               rangetext(ival(" Degree-of-Freedom:", &O::ifdof), 1, 6, " error - illegal Degree-of-Freedom")),
    lsnikeonly({"dsfct"}, positivetext(rval(" factor:", &O::dsfct), factortext)),
    lsnikeonly({"fsfct"}, positivetext(rval(" factor:", &O::fsfct), factortext)),
    lsnikeonly({"lclod1"}, curve(ival(" Load curve number:", &O::lclod1))),
    lsnikeonly({"lclod2"}, curve(ival(" Load curve number:", &O::lclod2))),
    lsnikeonly({"infnm1"}, ival(" interface number:", &O::infnm1)),
    lsnikeonly({"infnm2"}, ival(" interface number:", &O::infnm2)),
    lsnikeonly({"target"}, rval(" strain rate:", &O::target)),
    lsnikeonly({"sprcnt1"}, positivetext(rval(" percentage:", &O::sprcnt1), percenttext)),
    lsnikeonly({"sprcnt2"}, positivetext(rval(" percentage:", &O::sprcnt2), percenttext)),
    lsnikeonly({"sclmin"}, positivetext(rval(" factor:", &O::sclmin), factortext)),
    lsnikeonly({"sclmax"}, positivetext(rval(" factor:", &O::sclmax), factortext)),
    // A count held as a real, checked by its real value.
    lsnikeonly({"ncycsp"}, nonnegtext(rval(" Number of cycles:", &O::ncycsp),
                                      " error - number of cycles must be non-negative")),
};

// The null test comes first because a row with fewer than three forms has null pointers in the
// remaining places.
bool rowis(const Row& r, const char* word) {
  for (const char* w : r.words)
    if (w != nullptr && wordis(word, w)) return true;
  return false;
}

// The value into the column's field: an integer field takes the integer
// i, a real field the real r (that of an integer column, i as a real).
void store(const Spec& s, hxint i, double r) {
  // Both twins get the same record, so a value set under one is still there when the other is
  // used.
  Dynaopt& d = dynaoptset();
  if (const auto* f = std::get_if<Intfield>(&s.field)) {
    // An integer field takes i even from a real column, so the caller has to supply both numbers
    // consistently, negated or zeroed together.
    d.*(*f) = i;
  } else if (const auto* g = std::get_if<Realfield>(&s.field)) {
    // The kind decides, not the field: for "penldc" answered with 7, number passes i as -7, and a
    // real field receives -7.0. A column without a field matches neither branch and stores
    // nothing.
    d.*(*g) = s.kind == Kind::realval ? r : static_cast<double>(i);
  }
}

// Judges the value only; storing and reporting are left to number.
bool passes(const Spec& s, double v) {
  switch (s.check) {
    case Check::none:
    case Check::curve:
      // A curve number gets here only after lccheck has accepted it, so there is nothing left to
      // test.
      return true;
    case Check::range:
      // A NaN fails both comparisons and is therefore treated as out of range.
      return v >= s.lo && v <= s.hi;
    case Check::above:
      return v > s.lo;
  }
  // Reached only if check holds none of the listed values; such a column would reject its input.
  return false;
}

// The mode kept has no meaning for a word, since an unknown word has no code to keep; it would act
// like refused. No word column uses it.
void valueword(const Spec& s) {
  char w[8];
  // Unsuccessful reads leave the field alone, even for a column whose mode is reset.
  if (readword(s.prompt, w) != Status::ok) return;
  // The code goes in as the integer argument; the 0.0 is a filler, because store uses the real
  // argument for real columns only.
  for (const Wordcode<>& c : s.codes)
    if (wordis(w, c.word)) return store(s, c.code, 0.0);
  // Has to come before the report, which may not return.
  if (s.fail == Fail::reset) store(s, 0, 0.0);
  // The length is given explicitly because w has no terminator when all eight characters are used.
  inputerrtext(std::string(s.lead) + std::string(w, 8) + s.tail);
}

// The read delivers the operand both as a real and as an integer. The column's kind decides which
// one is checked and printed, while store receives both.
void number(const Spec& s) {
  double r = 0.0;
  hxint i = 0;
  if (readreal(s.prompt, r, i) != Status::ok) return;
  const bool isint = s.kind == Kind::intval;
  // Tested apart from passes because lccheck does its own reporting. On a rejection the field
  // keeps its former value whatever the failure mode.
  if (s.check == Check::curve && !lccheck(i)) return;
  // The integer is widened to double so that a single comparison function serves both kinds.
  if (passes(s, isint ? static_cast<double>(i) : r)) {
    // Negated columns accept no value whose negation overflows.
    if (s.negate) return store(s, -i, -r);
    // The plain case: 20 for "nste" arrives as i = 20 and r = 20.0, and an integer field takes the
    // 20.
    return store(s, i, r);
  }
  // Refused needs no branch, as doing nothing preserves the former value. The kept branch stores
  // the value without negation, which is sound because no negated column has that mode.
  if (s.fail == Fail::reset)
    store(s, 0, 0.0);
  else if (s.fail == Fail::kept)
    store(s, i, r);
  std::string msg = s.lead;
  // The value is placed between lead and tail, so -5 for "nste" in an integer column is printed as
  // an integer and a time step in exponent form.
  if (s.shown) msg += isint ? fmti(i, 8) : fmtpe(r, 10, 3);
  inputerrtext(msg + s.tail);
}

// Carries out one keyword completely; for the kinds without an operand nothing is read from the
// input.
void column(const Spec& s) {
  switch (s.kind) {
    case Kind::absent:
      // nikeoption skips absent columns before calling, so this case only completes the switch.
      return;
    case Kind::set:
      // No check is made, so the value in the row must already be valid for the field.
      return store(s, s.value, 0.0);
    case Kind::timectl:
      store(s, s.value, 0.0);
      // Four characters are copied without a terminator. "fixed" supplies four blanks, which wipes
      // out an earlier "auto", "ratl" or "cost". The "auto" of "lsnkopts" is an ordinary integer
      // column and leaves autoword untouched.
      for (int k = 0; k < 4; ++k) dynaoptset().autoword[k] = s.text[k];
      return;
    case Kind::word:
      return valueword(s);
    case Kind::intval:
    case Kind::realval:
      return number(s);
  }
}

}  // namespace

// found becomes 1 for any recognized word, including one whose operand was then refused; the input
// error is reported separately.
void nikeoption(Niketwin twin, const char* word, hxint& found) {
  found = 1;
  // Asked before the table, so a word that dynabodyload takes never reaches a row with the same
  // spelling.
  if (dynabodyload(word)) return;
  for (const Row& r : rows) {
    // Any twin other than nike gets the second column.
    const Spec& s = twin == Niketwin::nike ? r.n : r.l;
    // An absent column lets the search go on instead of ending it. "maxmem" under "lsnkopts" thus
    // runs through the whole table and ends with found 0.
    if (s.kind != Kind::absent && rowis(r, word)) return column(s);
  }
  found = 0;
}

// These two entry points have the same signature as the other option handlers, and fix only which
// column of the table applies.
void optnike(const char* word, hxint& found) { nikeoption(Niketwin::nike, word, found); }
void optlsnike(const char* word, hxint& found) { nikeoption(Niketwin::lsnike, word, found); }

}  // namespace hx
