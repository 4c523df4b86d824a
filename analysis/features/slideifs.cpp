// The sliding interfaces of "sid" and "siinfo": see slideifs.h. The words
// and codes are the decks' format: the writers read the records word by word.
#include "analysis/features/slideifs.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "analysis/features/featdefs.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/types.h"
#include "core/wacatalog.h"
#include "core/wachain.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr double fill = bigreal;     // the ABAQUS and ANSYS families' "not given"
// Differs from fill in sign, so a value declared unset can be told from an option never given.
constexpr double unset = -bigreal;   // an unset real parameter
// It also sizes the buffers of sandlist and dynalist, and so bounds what may be copied out of
// them.
constexpr hxint listmax = 5000;      // numbers of one material list

// Rounds a value of 0 or more to the nearest integer: 13.0 gives trunc(13.5) = 13. It does not
// suit negatives, as -1.0 gives trunc(-0.5) = 0.
hxint whole(double x) { return static_cast<hxint>(std::trunc(x + 0.5)); }

// Record n of the interfaces; each access takes the array's base anew, so a
// growth of the material lists in between moves nothing under it.
struct Rec {
  // Interface number, from 1. Nothing in this struct checks it or grows the array, so the record
  // must exist before the first access.
  hxint n;
  hxint at(hxint w) const { return Sidw::words * (n - 1) + w; }
  double get(hxint w) const { return wareal(wa::slideif26, at(w)); }
  void set(hxint w, double v) const { wasetreal(wa::slideif26, at(w), v); }
  void fillwords(hxint from, hxint to, double v) const {
    for (hxint w = from; w <= to; ++w) set(w, v);
  }
};

// How an option stores what it reads: the real read, its integer value, or
// the flag 1.0 / 0.0 without an operand.
enum class Put : unsigned char { real, integer, flag, zero };

// An option of a family's table: its keyword, prompt, word and storing; a
// second word for the same value; the type code it sets (first level), or
// the level it raises word 94 to (LS-DYNA), or 1 when it sets word 20
// (ABAQUS contact).
struct Opt {
  // The table entries are positional, so one with a mark must spell out put and w2 as well; 0 in
  // w2 or mark means none. Keywords are matched against 8-character buffers and cannot be longer
  // than that.
  std::string_view word, prompt;
  hxint w;
  Put put = Put::real;
  hxint w2 = 0;
  hxint mark = 0;
};
constexpr Put I = Put::integer, F = Put::flag;

// Options of different interface types share words: word 2 is the friction of "fric" or the bar
// radius of "rbrad", and whichever is typed last stays. "tcrs" shows a full entry: its value goes
// to words 4 and 61 and the type becomes 13, a code that no type word gives.
constexpr Opt firstopts[] = {
    {"fric", " friction:", 2},
    {"rbrad", " external radius of rebar:", 2},
    {"fric2", " 2nd Friction Coeffiicient:", 3},
    {"kfri", " kinetic coefficient of friction:", 3},
    {"kfric", " kinetic coefficient of friction:", 3},
    {"rbstr", " compression strength of rebar:", 3},
    {"stif", " Stiffness In Stick:", 4},
    {"deca", " exponential decay coefficient:", 4},
    {"decay", " exponential decay coefficient:", 4},
    {"rbshr", " bond shear modulus:", 4},
    {"tcrs", " thermal contact resistance:", 4, Put::real, 61, 13},
    {"merg", "", 5, F},
    {"merge", "", 5, F},
    {"nome", "", 5, Put::zero},
    {"nomerge", "", 5, Put::zero},
    {"rbumax", " max. shear displacement:", 5},
    {"essl", " Equivalent Shear Stress Limit:", 6},
    {"pen", "", 6, F},
    {"srob", " 1 (fastest) or 3 (robust):", 6},
    {"rbexp", " exponent in damage curve:", 6},
    {"sfif", "", 7, F},
    {"mfif", "", 8, F},
    {"pnlts", " slave penalty factor:", 9},
    {"pnlt", " penalty:", 10},
    {"pnltm", " master penalty factor:", 10},
    {"sialt", " Augmented Lagrange Convergence Tolerance:", 11},
    {"bwmrad", " Bandwidth Minimization Radius:", 12, I},
    {"penmax", " penetration:", 17},
    {"dtime", " time:", 53},
    {"concon", " conductance:", 61, Put::real, 0, 13},
    {"radcon", " conductance:", 62, Put::real, 0, 13},
    {"altoln", " Normal direction tolerance:", 65},
    {"altolt", " Tangential direction tolerance:", 66},
    {"tkmult", " Tangent stiffness:", 67},
    {"bury", " Burial time:", 68},
};

// Several spellings may share a code, as "sing" and "single" do. Code 0 must stay unused, because
// sidcmd takes 0 from wordcode as "not a type word".
constexpr Wordcode<hxint> firsttypes[] = {
    {"sl", 1},     {"tied", 2},  {"sv", 3},     {"sing", 4},   {"single", 4}, {"dni", 5},
    {"dnt", 6},    {"sets", 7},  {"nsw", 8},    {"break", 9},  {"owsv", 10},  {"sand", 11},
    {"inter", 12}, {"auto", 14}, {"rebar", 15}, {"dumm", 100}, {"dummy", 100},
};
constexpr hxint interelems = 12;  // "inter": its friction words start unset

constexpr Opt dynaopts[] = {
    {"rbrad", " external radius of rebar:", 2},
    {"scoef", " coefficient:", 2},
    {"rbstr", " compression strength of rebar:", 3},
    {"dcoef", " coefficient:", 3},
    {"rbshr", " bond shear modulus:", 4},
    {"decay", " coefficient:", 4},
    {"rbumax", " max. shear displacement:", 5},
    {"rbexp", " exponent in damage curve:", 6},
    {"isrch", " Search flag:", 6},
    {"incslv", "", 7, F},
    {"incmst", "", 8, F},
    {"sfsps", " factor:", 9},
    {"sfmps", " factor:", 10},
    {"lcrsgo", " load curve number:", 13},
    {"visdam", " percentage :", 14},
    {"kpf", " constraint flag:", 15},
    {"lcair", " load curve2s number_#:", 16},
    {"penmax", " penetration:", 17, Put::real, 0, 2},
    {"thkopt", " thickness flag:", 18, Put::real, 0, 2},
    {"lcfpb", " load curve number:", 19},
    {"fcm", " force calculation method:", 20},
    {"unstf", "", 21, F},
    {"lcbcrf", " load curve number:", 22},
    {"lcnflen", " load curve number:", 23},
    {"dbd", " depth:", 24},
    {"scllc", " factor:", 25},
    {"nitdb", " number of iterations:", 26},
    {"sypl", "", 28, F},
    {"serin", "", 29, F},
    {"sadjmat", "", 30, F},
    {"scoufsf", " factor:", 31},
    {"svfsf", " factor:", 32},
    {"snffs", " stress or force:", 33},
    {"ssffs", " stress or force:", 34},
    {"senf", " exponent:", 35},
    {"sesf", " exponent:", 36},
    {"mypl", "", 38, F},
    {"merin", "", 39, F},
    {"madjmat", "", 40, F},
    {"mcoufsf", " factor:", 41},
    {"mvfsf", " factor:", 42},
    {"mnffs", " stress or force:", 43},
    {"msffs", " stress or force:", 44},
    {"menf", " exponent:", 45},
    {"mesf", " exponent:", 46},
    {"vfcoef", " coefficient:", 47},
    {"thss", " thickness:", 48},
    {"thms", " thickness:", 49},
    {"sthss", " factor:", 50},
    {"sthms", " factor:", 51},
    {"btime", " time:", 52},
    {"dtime", " time:", 53},
    {"softc", " constraint flag:", 54, Put::real, 0, 1},
    {"ssoftc", " factor:", 55, Put::real, 0, 1},
    {"maxpcss", " parametric coordinate:", 56, Put::real, 0, 1},
    {"srchdp", " depth:", 57, Put::real, 0, 1},
    {"ncybs", " cycles:", 58, Put::real, 0, 1},
    {"ncyup", " cycles:", 59, Put::real, 0, 1},
    {"distoc", "", 60, F, 0, 2},
    {"concon", " conductance:", 61},
    {"radcon", " conductance:", 62},
    {"gapcs", " size:", 63},
    {"htc", " conductance:", 64},
    {"gmax", " gap:", 65},
    {"cdfact", " multiplier:", 66},
    {"rwpnal", " scale factor:", 69},
    {"islchk", "", 70, F},
    {"ipenstf", " Penalty Stiffness Flag:", 71, I},
    {"isthch", "", 72, F},
    {"iaor", " Automatic Reorientation Flag:", 73, I},
    {"istrctl", " Storage for interface control:", 74, I},
    {"istrctt", " Storage for interface friction:", 75, I},
    {"nsbcs", "", 76, F},
    {"xpene", " multiplier:", 77},
    {"iast", "", 78, F},
    {"itssoe", "", 79, F},
    {"ctofst", "", 81, F},
    {"lcid1", " Load curve #:", 86, I},
    {"lcid2", " Load curve #:", 87, I},
    {"isym", " Symmetric plane option:", 88, I, 0, 2},
    {"i2d3d", " Segment searching option:", 89, I, 0, 2},
    {"sldthk", " Solid element thickness:", 90, Put::real, 0, 2},
    {"sldstf", " Solid element stiffness:", 91, Put::real, 0, 2},
    {"igap", " implicit convergence behavior:", 92, I, 0, 3},
    {"ignore", " Ignore initial penetration option:", 93, I, 0, 3},
    {"edge", " Edge to edge penetration:", 95, Put::real, 0, 1},
};

// The LS-DYNA type words; "14" to "25" are codes 22 to 33, "34" to "47"
// their own number.
constexpr Wordcode<hxint> dynatypes[] = {
    {"1", 1},   {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},    {"6", 6},   {"7", 7},   {"8", 8},
    {"9", 9},   {"10", 10}, {"rebar", 15}, {"p1", 16}, {"a3", 17}, {"a5", 18}, {"a10", 19}, {"13", 20},
    {"a13", 21}, {"14", 22}, {"15", 23}, {"16", 24}, {"17", 25},  {"18", 26}, {"19", 27}, {"20", 28},
    {"21", 29}, {"22", 30}, {"23", 31}, {"24", 32}, {"25", 33},  {"34", 34}, {"35", 35}, {"36", 36},
    {"37", 37}, {"38", 38}, {"39", 39}, {"40", 40}, {"41", 41},  {"42", 42}, {"43", 43}, {"44", 44},
    {"45", 45}, {"46", 46}, {"47", 47},
};

// A last column of 1 marks the options that also set word 20. "tied" is here a flag in word 54,
// whereas at the first level the same word is a type. Words 25, 26 and 39 are missing from the
// table because abaqloop fills them from answers that are words, or may be.
constexpr Opt abaqopts[] = {
    {"apt", " Absolute penetration tolerance:", 21, Put::real, 0, 1},
    {"rpt", " Relative penetration tolerance:", 22, Put::real, 0, 1},
    {"approach", "", 23, F, 0, 1},
    {"atolnc", "", 24, F, 0, 1},
    {"maxchp", " number of points:", 31, I, 0, 1},
    {"perrmx", " stress:", 32, Put::real, 0, 1},
    {"reset", "", 33, F, 0, 1},
    {"sldist", " Slide distance:", 38, Put::real, 0, 1},
    {"stfscal", " Stiffness scale factor:", 40, Put::real, 0, 1},
    {"tangentf", " Tangent Fraction:", 41, Put::real, 0, 1},
    {"uerrmx", " distance:", 42, Put::real, 0, 1},
    {"frdamp", " Damping friction:", 43},
    {"cldamp", " Clearance for Damping:", 44},
    {"exzone", " fraction of edge length:", 49},
    {"hcrit", " penetration distance:", 50},
    {"nothick", "", 51, F},
    {"smalls", "", 52, F},
    {"smooth", " degree of smoothing:", 53},
    {"tied", "", 54, F},
    {"const", " method:", 63},
    {"dop", "", 64, F},
    {"weight", " weighting factor:", 65},
    {"outpla", " out of plane thickness:", 66},
    {"pad", " pad thickness:", 67},
    {"nfltrk", "", 73, F, 0, 1},
    {"gtrki", " increment:", 74, Put::real, 0, 1},
    {"spen", " factor:", 75, Put::real, 0, 1},
    {"wcp", " number of increments:", 76, Put::real, 0, 1},
    {"wco", " angle:", 77, Put::real, 0, 1},
};
// These codes lie beyond the 47 entries of typenames.
constexpr Wordcode<hxint> abaqtypes[] = {{"nts", 200}, {"sts", 201}, {"ntse", 202}, {"stse", 203}};
constexpr hxint abaqsummary = 20;  // 1.0 once an option of the marked group was given

// The three names of the ABAQUS contact family: keyword, prompt, first word.
struct Nameopt {
  // w is the first of four consecutive words that hold the packed name.
  std::string_view word, prompt;
  hxint w;
};
// The names take words 45 to 48, 55 to 58 and 69 to 72, which abaqopts leaves free. A new option
// must not be given a word in these ranges.
constexpr Nameopt abaqnames[] = {{"adjust", " node set name:", 45},
                                 {"sorient", " slave orientation name:", 55},
                                 {"morient", " master orientation name:", 69}};

// Words up to 21 take integers, 22 to 45 reals. Word 5 holds an option here and not the merge
// flag, which is why simarknodes exempts these types from its merge test.
constexpr Opt ansysopts[] = {
    {"ancdof", " DOF:", 2, I},
    {"ancca", " Contact Algorithm:", 3, I},
    {"anccm", " Contact model:", 4, I},
    {"anclcp", " Location of contact point:", 5, I},
    {"anccmd", " Contact normal direction:", 5, I},
    {"ancciaa", " CNOF/ICONT automated adjustment:", 6, I},
    {"anccsv", " Contact stiffness variation:", 7, I},
    {"anceltic", " Element level time increment control:", 8, I},
    {"ancacs", " Asymmetric contact selection:", 9, I},
    {"anceip", " Effect of initial penetration:", 10, I},
    {"anccsu", " Contact stiffness update:", 11, I},
    {"ancste", " Shell thickness effect:", 12, I},
    {"ancbcs", " Behavior of Contact surface:", 13, I},
    {"antbcs", " Behavior of contact surface:", 19, I},
    {"antmpc", " Multipoint constraints:", 21, I},
    {"ancfkn", " Normal penalty factor:", 22},
    {"ancftoln", " Penalty tolerance factor:", 23},
    {"ancicont", " Initial contacy closure:", 24},
    {"ancpinb", " pinball region:", 25},
    {"ancpmax", " Upper limit of initial allowable penetration:", 26},
    {"ancpmin", " Lower limit of initial allowable penetration:", 27},
    {"anctmx", " Maximum friction stress:", 28},
    {"anccnof", " Contact surface offset:", 29},
    {"ancfkop", " Contact opening stiffness or contact damping:", 30},
    {"ancfkt", " Tangent penalty stiffness factor:", 31},
    {"anccohe", " Contact cohesion:", 32},
    {"anctcc", " Thermal contact conductance:", 33},
    {"ancfhtg", " Frictional heating factor:", 34},
    {"ancsbct", " Stefan-Boltzmann constant:", 35},
    {"ancrdvf", " Radiation vew factor:", 36},
    {"ancfwtg", " Heat distribution weighing factor:", 37},
    {"ancecc", " Electric contact conductance:", 38},
    {"ancfheg", " Joule dissipation weight factor:", 39},
    {"ancfact", " Static/dynamic ratio:", 40},
    {"ancdc", " Exponent decay coefficient:", 41},
    {"ancslto", " Allowable elastic slip:", 42},
    {"anctnop", " Maximum allowable tensile contact pressure:", 43},
    {"anctols", " Target edge extension factor:", 44},
    {"ancmcc", " Magnetic contact permeance:", 45},
};
// Either word makes sidcmd pass the rest of the command to ansysloop.
constexpr Wordcode<hxint> ansystypes[] = {{"annts", sitype::ansysnts}, {"ansts", sitype::ansysts}};

// The names "siinfo" shows, by code 1 to 47.
constexpr std::string_view typenames[48] = {
    "",
    "sliding only",
    "tied",
    "sliding with voids",
    "single sided sliding",
    "discrete nodes impacting surface",
    "discrete nodes tied to surface",
    "shell edge tied to shell surface",
    "nodes spot welded",
    "tie-break interface",
    "one-way sliding with voids",
    "adaptive new definitions (SAND)",
    "ABAQUS Interface Elements",
    "TOPAZ3D sliding interface",
    "automatic contact",
    "1 dimensional slide line",
    "symmetric with pentalties",
    "impact, friction, no orientation",
    "nodes on surface, no orientation",
    "one way, no orientation",
    "automatic w/ beams, no orien.",
    "automatic w/ beams, airbag",
    "surface to surface eroding",
    "single surface eroding",
    "node to surface eroding",
    "symmetric/asymmetric constraint",
    "node to surface constraint",
    "rigid body to rigid body",
    "rigid nodes to rigid body",
    "1 way rigid body to rigid body",
    "surface edge to edge",
    "simulated draw bead",
    "Automatic surf-surf tiebreak",
    "Auto one way surf-surf tiebreak",
    "Automatic general",
    "Automatic general interior",
    "Force transducer constraint",
    "Force transducer penalty",
    "Forming nodes to surface",
    "Forming on way surface-surface",
    "Surface to surface",
    "Nodes to surface interference",
    "One way surf-surf interference",
    "Spotweld",
    "Spotweld with torsion",
    "Surface to surface interference",
    "Tiebreak nodes only",
    "Tied surface to surface failure",
};

// Linear search; the first match wins and nullptr means that the word is not in the table. The
// tables are constants, so the pointer stays valid.
const Opt* find(const char* w, std::span<const Opt> table) {
  for (const Opt& o : table)
    if (wordis(w, o.word)) return &o;
  return nullptr;
}

// Option o read and stored; false when the input ended.
bool take(const Rec& r, const Opt& o) {
  // The starting value is already the answer for options without an operand: 0.0 for Put::zero,
  // 1.0 for Put::flag. Thus "nomerge" writes 0.0 and "merge" 1.0 to the same word 5, with nothing
  // read.
  double v = o.put == Put::zero ? 0.0 : 1.0;
  if (o.put == Put::real || o.put == Put::integer) {
    hxint i = 0;
    // A failed read returns before anything is stored, so the word keeps its earlier value.
    if (readreal(o.prompt, v, i) != Status::ok) return false;
    // readreal delivers the number in both forms; integer options keep the integer one, stored as
    // a real like the rest of the record.
    if (o.put == Put::integer) v = static_cast<double>(i);
  }
  r.set(o.w, v);
  if (o.w2 != 0) r.set(o.w2, v);
  return true;
}

// Both helpers only report; the caller must return by itself to end the command.
void illegal() { inputerrtext(" error - illegal option in slide surface definition"); }
void illegalcontact() { inputerrtext(" error - illegal contact option"); }


// "sms"/"mms": a list under name; any failure of the list ends the command.
bool sandlist(const Rec& r, double side, std::string_view name) {
  // Unlike dynalist, no word of the record keeps the result of the append: the list is known by
  // the interface number and side in its head. With a nonzero status nothing is appended.
  std::vector<double> v(listmax);
  hxint m = 0, st = 0;
  readlist(name, v.data(), listmax, m, st);
  if (st != 0) return false;
  silistappend(r.n, side, v, m);
  return true;
}

// "slvmat"/"mstmat": a badly ended or too long list keeps what it read (the
// list reader has reported it, which ends the command).
bool dynalist(const Rec& r, double side, std::string_view name, hxint word) {
  // Status 1 stores nothing; any other nonzero status stores what was read and then returns false.
  // The caller stops on false in both cases.
  std::vector<double> v(listmax);
  hxint m = 0, st = 0;
  readlist(name, v.data(), listmax, m, st);
  if (st == 1) return false;
  // The clamp keeps the count within the buffer even if the reader reports more than listmax
  // numbers. The word then holds the result of the append in place of the -1.0 from dynaloop; a
  // second list for the same side replaces it.
  r.set(word, static_cast<double>(silistappend(r.n, side, v, std::clamp<hxint>(m, 0, listmax))));
  return st == 0;
}

// "atbo": its option and the values that option asks for.
bool atbo(const Rec& r) {
  // The option number is the integer form k. A number outside 1 to 6 is refused before any word
  // changes.
  double v = 0.0;
  hxint k = 0;
  if (readreal(" option number:", v, k) != Status::ok) return false;
  if (k < 1 || k > 6) {
    illegal();
    return false;
  }
  r.set(82, static_cast<double>(k));
  // Cleared so that repeating the option with another number does not keep the stresses of the
  // first: after option 2, option 4 leaves both at 0.
  r.set(83, 0.0);
  r.set(84, 0.0);
  hxint i = 0;
  switch (k) {
    case 2:
    case 3:
      if (readreal(" normal failure stress:", v, i) != Status::ok) return false;
      // Stored at once, so input that ends before the second value leaves the first in place and
      // word 84 at 0.
      r.set(83, v);
      if (readreal(" shear failure stress:", v, i) != Status::ok) return false;
      r.set(84, v);
      break;
    case 5:
      if (readreal(" plastic failure stress:", v, i) != Status::ok) return false;
      r.set(83, v);
      if (readreal(" load curve number:", v, i) != Status::ok) return false;
      // A curve number, so the integer form i is kept and not v.
      r.set(84, static_cast<double>(i));
      break;
    case 6:
      if (readreal(" critical distance:", v, i) != Status::ok) return false;
      r.set(85, v);
      break;
    // Options 1 and 4 ask for no values.
    default: break;
  }
  return true;
}

// Reads the type word first, then options up to ";" or the end of the input. Values go straight
// into the record, so those given before an illegal word stay.
void dynaloop(const Rec& r) {
  char w[8];
  if (readword(" LS-DYNA sliding surface type:", w) != Status::ok) return;
  r.set(Sidw::lsdyna, 1.0);
  const hxint code = wordcode(w, dynatypes);
  if (code == 0) {
    illegal();
    return;
  }
  r.set(Sidw::type, static_cast<double>(code));
  // -1.0 stands for "no list" until slvmat or mstmat is given.
  r.set(Sidw::slvlist, -1.0);
  r.set(Sidw::mstlist, -1.0);
  for (;;) {
    if (readword(" LS-DYNA sliding surface option:", w) != Status::ok || wordis(w, ";")) return;
    if (const Opt* o = find(w, dynaopts)) {
      if (!take(r, *o)) return;
      // The level only rises: "igap" (3) followed by "softc" (1) leaves 3, so the order of the
      // options does not matter.
      if (o->mark > 0) r.set(Sidw::level, std::max(r.get(Sidw::level), static_cast<double>(o->mark)));
    } else if (wordis(w, "slvmat")) {
      if (!dynalist(r, 1.0, "slave material", Sidw::slvlist)) return;
    } else if (wordis(w, "mstmat")) {
      if (!dynalist(r, 2.0, "master material", Sidw::mstlist)) return;
    } else if (wordis(w, "atbo")) {
      if (!atbo(r)) return;
    } else {
      illegal();
      return;
    }
  }
}

// "onsetfrc" and "lagmult": the word's value, -1 for an answer of neither
// kind (reported).
int answer(const char* w) {
  // Returns 0 or 1 for a valid answer and -2 when the input ended, which is not reported here.
  // Callers need only test for a negative result.
  char a[8];
  if (wordis(w, "onsetfrc")) {
    if (readword(" Friction Onset:", a) != Status::ok) return -2;
    if (wordis(a, "immediat")) return 0;
    if (wordis(a, "delayed")) return 1;
  } else {
    if (readword(" Lagrange Multiplier:", a) != Status::ok) return -2;
    // Only the leading letters count, so any word that begins with "no" or "yes" is accepted.
    if (a[0] == 'n' && a[1] == 'o') return 0;
    if (a[0] == 'y' && a[1] == 'e' && a[2] == 's') return 1;
  }
  // Reached from both branches when the answer matched nothing.
  illegalcontact();
  return -1;
}

// "stablize": a damping coefficient, or "none" (unset); false when the
// command ends.
bool stablize(const Rec& r) {
  constexpr std::string_view prompt = " Damping coefficient or None:";
  double v = 0.0;
  hxint i = 0, kind = 0;
  char text[24];
  // This call only settles the kind of the answer, 2 being a number; the value itself comes from
  // the readreal or readword that follows, under the same prompt.
  if (readnumword(prompt, i, v, text, kind) != Status::ok) return false;
  if (kind == 2) {
    if (readreal(prompt, v, i) != Status::ok) return false;
  } else {
    char w[8];
    if (readword(prompt, w) != Status::ok) return false;
    if (!wordis(w, "none")) {
      inputerrtext(" error - illegal stabilization option");
      return false;
    }
    // "none" is stored as -bigreal, distinct from the +bigreal that abaqloop puts there when the
    // option is not given at all.
    v = unset;
  }
  r.set(39, v);
  // The option is not in abaqopts, so no mark does this for it.
  r.set(abaqsummary, 1.0);
  return true;
}

void abaqloop(const Rec& r) {
  // Everything in words 20 to 77 starts as "not given", including values that first-level options
  // such as "dtime" (word 53) put there before the type word. Words below 20 survive, so "fric"
  // may come first.
  r.fillwords(20, 77, fill);
  // Must follow the fill: the name words lie inside 20 to 77 and have to start at zero, not at
  // bigreal.
  for (const Nameopt& o : abaqnames) r.fillwords(o.w, o.w + 3, 0.0);
  char w[8];
  for (;;) {
    if (readword(" Contact Surface Options:", w) != Status::ok || wordis(w, ";")) return;
    if (const Opt* o = find(w, abaqopts)) {
      if (!take(r, *o)) return;
      // Word 20 stays at bigreal unless a marked option, an answer or a stabilization was given.
      if (o->mark > 0) r.set(abaqsummary, 1.0);
      continue;
    }
    if (wordin(w, {"onsetfrc", "lagmult"})) {
      const int a = answer(w);
      // Covers both the refused answer and the end of the input; the record is not touched.
      if (a < 0) return;
      r.set(wordis(w, "onsetfrc") ? 25 : 26, static_cast<double>(a));
      r.set(abaqsummary, 1.0);
      continue;
    }
    if (wordis(w, "stablize")) {
      if (!stablize(r)) return;
      continue;
    }
    // Tried last, after the table and the special words; a word that is no name either ends the
    // command.
    const Nameopt* nm = nullptr;
    for (const Nameopt& o : abaqnames)
      if (wordis(w, o.word)) nm = &o;
    if (nm == nullptr) {
      illegalcontact();
      return;
    }
    char name[80];
    if (readname(nm->prompt, name) != Status::ok) return;
    hxint packed[4];
    packtext(name, 16, packed, 4);
    // Written with wasetint because these words hold packed text as integers. Reading them with
    // get or sidword would treat the text as a real number.
    for (hxint k = 0; k < 4; ++k) wasetint(wa::slideif26, r.at(nm->w + k), packed[k]);
  }
}

void ansysloop(const Rec& r) {
  // Clears words 2 to 46, so first-level options typed before the type word, such as "fric" (2) or
  // "merge" (5), are lost: the type word has to come first.
  r.fillwords(2, 46, fill);
  char w[8];
  for (;;) {
    if (readword(" Contact Surface Options:", w) != Status::ok || wordis(w, ";")) return;
    const Opt* o = find(w, ansysopts);
    if (o == nullptr) {
      illegalcontact();
      return;
    }
    if (!take(r, *o)) return;
  }
}

}  // namespace

double sidword(hxint n, hxint w) {
  // Also covers an interface that is counted but whose record the array does not hold yet. The 0.0
  // makes sidtype return 0, which the directory code takes as "not defined".
  if (n < 1 || n > featcounts.sid || w < 1 || w > Sidw::words || Sidw::words * n > walen(wa::slideif26))
    return 0.0;
  return wareal(wa::slideif26, Sidw::words * (n - 1) + w);
}

// 0 for an interface out of range or without a type.
hxint sidtype(hxint n) { return whole(sidword(n, Sidw::type)); }

std::string_view sidtypename(hxint code) {
  // Code 0 and codes above 47 never index the table; apart from the dummy type they give an empty
  // name.
  if (code >= 1 && code <= 47) return typenames[code];
  return code == sitype::dummy ? "a dummy slide" : "";
}

// Reads options until ";" or the end of the input and writes each one straight into record n,
// which the caller must have made room for. An error ends the command without undoing earlier
// options. When several type words are given, the last one holds.
void sidcmd(hxint n) {
  const Rec r{n};
  // An interface redefined without "lsdsi" must not keep the mark of an earlier LS-DYNA
  // definition.
  r.set(Sidw::lsdyna, 0.0);
  char w[8];
  for (;;) {
    if (readword(" slide surface option:", w) != Status::ok || wordis(w, ";")) return;
    // Type words are tried before options, so "tied" is type 2 at this level.
    if (const hxint code = wordcode(w, firsttypes); code != 0) {
      r.set(Sidw::type, static_cast<double>(code));
      // The words are reset when "inter" is read, so a friction value typed before it is replaced
      // by unset; options must follow it.
      if (code == interelems)
        for (hxint k : {2, 3, 4, 6}) r.set(k, unset);
    } else if (const Opt* o = find(w, firstopts)) {
      if (!take(r, *o)) return;
      // The type follows from the option, as with "concon" (13), and replaces a type word given
      // earlier.
      if (o->mark != 0) r.set(Sidw::type, static_cast<double>(o->mark));
    } else if (wordis(w, "rbibond")) {
      double v = 0.0;
      hxint i = 0;
      if (readreal(" bond type flag:", v, i) != Status::ok) return;
      // Handled outside the table because a negative flag is refused. Word 11 is also the word of
      // "sialt", so the later of the two holds.
      if (v < 0.0) {
        inputerrtext(" error - illegal bond option");
        return;
      }
      r.set(11, v);
    } else if (wordis(w, "iaug")) {
      double v = 0.0;
      hxint i = 0;
      if (readreal(" Augmentation flag:", v, i) != Status::ok) return;
      // Tests and stores the integer form; only the upper bound is checked.
      if (i > 1) {
        inputerrtext(" error - augmentation flag cannot exceed 1");
        return;
      }
      r.set(64, static_cast<double>(i));
    } else if (wordis(w, "sms") || wordis(w, "mms")) {
      // Side 1 is the slave list and side 2 the master list, the numbering dynalist's callers use
      // too.
      const bool slave = wordis(w, "sms");
      if (!sandlist(r, slave ? 1.0 : 2.0, slave ? "SAND slave material number" : "SAND master material number"))
        return;
    } else if (const hxint a = wordcode(w, abaqtypes); a != 0) {
      // The type is stored before the family's loop runs. That loop reads on to the ";" itself, so
      // the command ends with it and first-level options cannot follow.
      r.set(Sidw::type, static_cast<double>(a));
      abaqloop(r);
      return;
    } else if (const hxint s = wordcode(w, ansystypes); s != 0) {
      r.set(Sidw::type, static_cast<double>(s));
      ansysloop(r);
      return;
    } else if (wordis(w, "lsdsi")) {
      // The type comes from the word that dynaloop reads next, so none is set here.
      dynaloop(r);
      return;
    } else {
      illegal();
      return;
    }
  }
}

void sidlist() {
  if (featcounts.sid < 1) {
    putmsgtext(" There Are No Defined Sliding Interfaces");
    return;
  }
  for (hxint n = 1; n <= featcounts.sid; ++n) {
    const std::string_view name = sidtypename(sidtype(n));
    // Interfaces without a type, or with a code that has no name, are left out of the list.
    if (name.empty()) continue;
    std::string line = "    slide surface " + fmti(n, 4) + " is " + std::string(name);
    // Pads each line to a fixed width, and would cut a longer one. The lead takes 18 + 4 + 4 = 26
    // characters, which leaves 32, the length of the longest names in the table.
    line.resize(58, ' ');
    putmsgtext(line);
  }
}

hxint silistappend(hxint n, double side, const std::vector<double>& v, hxint m) {
  // The head identifies the list by interface and side and gives its length. The chain holds
  // reals, hence the casts. v must hold at least m values, since the append is given only its data
  // pointer and m.
  const double head[3] = {static_cast<double>(n), side, static_cast<double>(m)};
  return wachainappend(wa::slideif42, head, 3, v.data(), m);
}

}  // namespace hx
