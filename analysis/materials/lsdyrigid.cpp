// The LS-DYNA rigid material, type 20: its elastic constants, the
// prescribed motions of the body, its constraints, output system, mass and
// inertia, its MADYMO couplings and VDA surface name, as a descriptor of the
// reader engine (lsdyreader.h) whose sub-prompts are its hook.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "analysis/materials/lsdyreader.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

constexpr hxint motioncount = rigidslot::countword;  // prescribed motions completed
constexpr hxint inertiaflag = 154;  // 1.0 once a mass or inertia word was given
// The rows of slotwords pass over words 126 to 128: slot 4 jumps from 117 to 129, so a fourth
// motion leaves the name intact.
constexpr hxint aliasword = 126;    // 126 to 128: the VDA surface name, packed

// The record's sixth slot would put its vector z on the inertia flag, so
// five motions at most are taken, a fourth only without inertia data and
// inertia data only with at most three motions.
constexpr hxint maxmotions = rigidslot::slots;
// From this slot on, the motions use words 129 to 147, which the table inertia fills too. In slot
// 4 these are fields 10 to 14: word 132 is either the first node (field 13) or the translational
// mass.
constexpr hxint sharedslot = 4;
// Row s - 1 belongs to slot s and column f - 1 to field f: the load curve (field 3) of slot 2 is
// slotwords[1][2], word 83.
constexpr const hxint (&slotwords)[maxmotions][14] = rigidslot::words;

// Rounds a count kept as a double back to an integer, so 2.9999999 gives 3. It holds for values
// from 0 up only: -1.0 would give 0.
hxint whole(double v) { return static_cast<hxint>(std::trunc(v + 0.5)); }

// Returns the ending step so that a caller can give its message and leave in one statement.
Lsdystep refuse(const char* text) {
  inputerrtext(text);
  return Lsdystep::ended;
}

// The next slot of a prescribed motion, cleared; 0 after the refusal.
hxint newslot(Lsdyctx& c) {
  // Only completed motions are counted and the count is not raised here, so a motion broken off
  // leaves its slot to be handed out again.
  const hxint s = whole(lsdyget(c, motioncount)) + 1;
  // This test must come before slotwords is indexed, which has five rows. With three motions done
  // s is 4, and that is refused once a mass or inertia word is stored.
  if (s > maxmotions || (s >= sharedslot && lsdyget(c, inertiaflag) == 1.0)) {
    inputerrtext(" error - too many boundary conditions");
    return 0;
  }
  // Clearing makes each field that is not given read 0, whatever an unfinished motion or earlier
  // data left in these words.
  for (hxint k : slotwords[s - 1]) lsdyset(c, k, 0.0);
  return s;
}

// A load-curve number into field 3 of slot s: it stays, even when refused.
bool slotcurve(Lsdyctx& c, hxint s) {
  double v = 0.0;
  if (!readrealval(" load curve number:", v)) return false;
  // The number is stored before it is tested, so a refused 0 or -2 is still in the record; the
  // motion itself remains uncounted.
  lsdyset(c, slotwords[s - 1][2], v);
  if (v > 0.0) return true;
  inputerrtext(" error - load curve number out of range");
  return false;
}

// Values for fields first, first + 1 ... of slot s, one prompt each.
bool slotvalues(Lsdyctx& c, hxint s, hxint first, std::initializer_list<std::string_view> prompts) {
  // Three values is the most that a call may ask for. They are all read before the first is
  // stored, so a failed read changes none of the fields.
  double v[3] = {0.0, 0.0, 0.0};
  if (!readrealvals(prompts, v)) return false;
  // With first = 5 the second value (i = 1) goes to column 5, which is field 6: word 72 in slot 1.
  for (std::size_t i = 0; i < prompts.size(); ++i) lsdyset(c, slotwords[s - 1][first - 1 + static_cast<hxint>(i)], v[i]);
  return true;
}

// "bpm": its options until ";", which completes the motion.
Lsdystep motion(Lsdyctx& c) {
  // The slot is fixed for the whole sub-loop, so the options may come in any order and a repeated
  // one overwrites its earlier value.
  const hxint s = newslot(c);
  if (s == 0) return Lsdystep::ended;
  for (;;) {
    char w[8];
    if (readword(" Boundary Prescribed Motion option or ; :", w) != Status::ok) return Lsdystep::ended;
    bool ok = true;
    if (wordis(w, "dof")) ok = slotvalues(c, s, 1, {" Degrees of Freedom:"});
    else if (wordis(w, "vad")) ok = slotvalues(c, s, 2, {" Type of Condition:"});
    else if (wordis(w, "lcid")) ok = slotcurve(c, s);
    else if (wordis(w, "sf")) ok = slotvalues(c, s, 4, {" amplitude:"});
    else if (wordis(w, "v"))
      ok = slotvalues(c, s, 5, {" x-component of vector:", " y-component of vector:", " z-component of vector:"});
    else if (wordis(w, "birth")) ok = slotvalues(c, s, 8, {" Activation time:"});
    else if (wordis(w, "death")) ok = slotvalues(c, s, 9, {" Deactivation time:"});
    else if (wordis(w, "offset"))
      ok = slotvalues(c, s, 10, {" axis offset in the 1st direction:", " axis offset in the 2nd direction:"});
    else if (wordis(w, "mrb")) ok = slotvalues(c, s, 12, {" master rigid body for measuring:"});
    else if (wordis(w, "nodes"))
      ok = slotvalues(c, s, 13, {" 1st node for relative displacement:", " 2nd node for relative displacement:"});
    else if (wordis(w, ";")) {
      // Raising the count is what makes the motion part of the record, so it happens only here,
      // after the last option. This ";" closes the sub-loop alone; the keyword loop of the
      // material reads on to its own.
      lsdyset(c, motioncount, static_cast<double>(s));
      return Lsdystep::next;
    } else return refuse(" error - illegal boundary condition option");
    if (!ok) return Lsdystep::ended;
  }
}

// "rbv" and "rbd": a velocity (type 1) or displacement (3) in one line.
Lsdystep oneline(Lsdyctx& c, double type) {
  const hxint s = newslot(c);
  // The order of the operands is the order of the prompts, and the first failure stops the rest.
  // The fields not asked for, such as the freedom code and the times, keep the 0 from newslot.
  if (s == 0 || !slotcurve(c, s) || !slotvalues(c, s, 4, {" amplitude:"}) ||
      !slotvalues(c, s, 5, {" x-component of vector:", " y-component of vector:", " z-component of vector:"}))
    return Lsdystep::ended;
  // Field 2 is the word that "vad" fills in the long form.
  lsdyset(c, slotwords[s - 1][1], type);
  lsdyset(c, motioncount, static_cast<double>(s));
  return Lsdystep::next;
}

// One signed word holds the whole choice: 0 for no coupling, a positive ellipsoid number or a
// negated plane number. Ellipsoid 3 is stored as 3.0, plane 3 as -3.0.
Lsdystep madymo(Lsdyctx& c) {
  char w[8];
  if (readword("MADYMO3D coupling type:", w) != Status::ok) return Lsdystep::ended;
  double v = 0.0;
  if (wordis(w, "upno")) lsdyset(c, 26, 0.0);
  else if (wordis(w, "upel")) {
    if (!readrealval("MADYMO3D ellipsoid number:", v)) return Lsdystep::ended;
    lsdyset(c, 26, v);
  } else if (wordis(w, "uppl")) {
    if (!readrealval("MADYMO3D plane number:", v)) return Lsdystep::ended;
    // Subtracting from 0.0 gives a plain 0.0 for the number 0, where a unary minus would give
    // -0.0.
    lsdyset(c, 26, 0.0 - v);
  } else return refuse(" error - invalid MADYMO3D coupling type");
  return Lsdystep::next;
}

constexpr Lsdychoice couplings[] = {{"vdacoup", -1.0}, {"meshcoup", 0.0}, {"undcoup", 1.0},
                                    {"plncoup", 2.0},  {"seatoup", 3.0},  {"conoup", 4.0}};
Lsdystep coupling(Lsdyctx& c) {
  char w[8];
  if (readword("MADYMO/CAL3D coupling option:", w) != Status::ok) return Lsdystep::ended;
  // Word 27 is written only on a match, so a refused answer leaves it as it was.
  for (const Lsdychoice& ch : couplings)
    if (wordis(w, ch.word)) {
      lsdyset(c, 27, ch.value);
      return Lsdystep::next;
    }
  return refuse(" error - invalid MADYMO/CAL3D coupling option");
}

// The VDA surface name: its first 24 characters, 8 a word.
void packalias(Lsdyctx& c, const char* text, hxint n) {
  hxint words[3];
  packtext(text, n, words, 3);
  // The packed characters are written as integers straight into the work array, since lsdyset
  // takes a double and eight characters need not survive that conversion. Materials count from 1,
  // hence c.mat - 1.
  for (hxint i = 0; i < 3; ++i) wasetint(wa::matparams, matparamwords * (c.mat - 1) + aliasword + i, words[i]);
}
Lsdystep alias(Lsdyctx& c) {
  char name[80];
  if (readname(" VDA surface name:", name) != Status::ok) return Lsdystep::ended;
  hxint n = static_cast<hxint>(trimmed(name, sizeof name).size());
  // Three words hold 24 characters, so a name of 30 loses its last six.
  packalias(c, name, std::min<hxint>(n, 24));
  return Lsdystep::next;
}

// A constraint flag 0 to 7; false when the reader ends.
bool constraintflag(const char* prompt, hxint& f) {
  // The range is a precondition of the caller too: constraints uses the flag as an index into a
  // table of eight entries.
  if (!readintval(prompt, f)) return false;
  if (f >= 0 && f <= 7) return true;
  inputerrtext(" error - illegal constraint option");
  return false;
}

// "cmo": the constraints, in the global system ("con") or a local one
// ("spc", as one six-digit code: translations x y z, then rotations).
Lsdystep constraints(Lsdyctx& c) {
  char w[8];
  if (readword(" Constraint option:", w) != Status::ok) return Lsdystep::ended;
  hxint t = 0, r = 0;
  if (wordis(w, "con")) {
    // Word 37 tells how words 45 and 53 are to be read: with 1.0 they are the translational and
    // rotational flags, with -1.0 the local system's number and the combined code.
    lsdyset(c, 37, 1.0);
    if (!constraintflag(" Translational constraint flag:", t)) return Lsdystep::ended;
    lsdyset(c, 45, static_cast<double>(t));
    if (!constraintflag(" Rotational constraint flag:", r)) return Lsdystep::ended;
    lsdyset(c, 53, static_cast<double>(r));
  } else if (wordis(w, "spc")) {
    lsdyset(c, 37, -1.0);
    hxint sys = 0;
    if (!readintval(" LSYS definition number:", sys)) return Lsdystep::ended;
    if (sys < 1) return refuse(" error - illegal lsys identifier");
    lsdyset(c, 45, static_cast<double>(sys));
    if (!constraintflag(" Translational constraint flag:", t) || !constraintflag(" Rotational constraint flag:", r))
      return Lsdystep::ended;
    // The flag selects its x y z digits: 1 to 3 are x, y and z alone, 4 is xy, 5 yz, 6 xz and 7
    // all three.
    static constexpr hxint digits[8] = {0, 100, 10, 1, 110, 11, 101, 111};
    // The factor 1000 moves the translations above the three rotation digits: t = 4 and r = 7 give
    // 110000 + 111 = 110111. Leading zeros vanish, so t = 2 and r = 0 give 10000, meaning 010000.
    lsdyset(c, 53, static_cast<double>(1000 * digits[t] + digits[r]));
  }
  return Lsdystep::next;
}

// "lco": the output system by its id, or by two vectors.
Lsdystep outputsystem(Lsdyctx& c) {
  char w[8];
  if (readword(" output coordinate system type:", w) != Status::ok) return Lsdystep::ended;
  double v[6] = {};
  if (wordis(w, "id")) {
    if (!readrealval(" Local coordinate system id:", v[0])) return Lsdystep::ended;
    // Both forms begin at word 61: the id takes that word alone, the two vectors take 61 to 66.
    lsdyset(c, 61, v[0]);
  } else if (wordis(w, "df")) {
    if (!readrealvals({" x-component of first vector:", " y-component of first vector:",
                       " z-component of first vector:", " x-component of second vector:",
                       " y-component of second vector:", " z-component of second vector:"},
                      v))
      return Lsdystep::ended;
    for (hxint k = 0; k < 6; ++k) lsdyset(c, 61 + k, v[k]);
  }
  return Lsdystep::next;
}

// A mass or inertia keyword with its prompt and the record word that takes its value.
struct Inertiaword {
  const char* key;
  const char* prompt;
  hxint w;
};
// Each key here also needs a hook row in the table rigid, because the keyword loop looks there
// first and reaches this table only through rigidword.
constexpr Inertiaword inertia[] = {
    {"xc", " x-coordinate of center of mass:", 129},
    {"yc", " y-coordinate of center of mass:", 130},
    {"zc", " z-coordinate of center of mass:", 131},
    {"tm", " translational mass:", 132},
    {"ircs", " coordinate system flag (0 or 1):", 133},
    {"nodeid", " CG nodal point:", 134},
    {"ixx", " xx component of intia tensor:", 135},
    {"ixy", " xy component of intia tensor:", 136},
    {"ixz", " xz component of intia tensor:", 137},
    {"iyy", " yy component of intia tensor:", 138},
    {"iyz", " yz component of intia tensor:", 139},
    {"izz", " zz component of intia tensor:", 140},
    {"vtx", " initial x-translational velocity:", 141},
    {"vty", " initial y-translational velocity:", 142},
    {"vtz", " initial z-translational velocity:", 143},
    {"vrx", " initial x-rotational velocity:", 144},
    {"vry", " initial y-rotational velocity:", 145},
    {"vrz", " initial z-rotational velocity:", 146},
    {"xl", " x-coordinate of local axis:", 147},
    {"yl", " y-coordinate of local axis:", 148},
    {"zl", " z-coordinate of local axis:", 149},
    {"xlip", " x-component of vector in local xy plane:", 150},
    {"ylip", " y-component of vector in local xy plane:", 151},
    {"zlip", " z-component of vector in local xy plane:", 152},
    {"cid", " local coordinate system ID:", 153},
};
Lsdystep inertiaword(Lsdyctx& c, const Inertiaword& i) {
  // The counterpart of the test in newslot: whichever of the two kinds of data comes first keeps
  // the shared words. A fourth motion already completed would be overwritten by the store below.
  if (whole(lsdyget(c, motioncount)) >= sharedslot) return refuse(" error - too many boundary conditions");
  double v = 0.0;
  if (!readrealval(i.prompt, v)) return Lsdystep::ended;
  lsdyset(c, i.w, v);
  // Set only after a value was stored, so a failed read does not block a fourth motion.
  lsdyset(c, inertiaflag, 1.0);
  return Lsdystep::next;
}

// Carries out the hook rows of the table rigid: the sub-prompts by name, then the mass and inertia
// words by a search of their table.
Lsdystep rigidword(const Lsdymodel&, const char* word, Lsdyctx& c) {
  if (wordis(word, "bpm")) return motion(c);
  if (wordis(word, "rbv")) return oneline(c, 1.0);
  if (wordis(word, "rbd")) return oneline(c, 3.0);
  if (wordis(word, "nmad")) return madymo(c);
  if (wordis(word, "coup")) return coupling(c);
  if (wordis(word, "alias")) return alias(c);
  if (wordis(word, "cmo")) return constraints(c);
  if (wordis(word, "lco")) return outputsystem(c);
  for (const Inertiaword& i : inertia)
    if (wordis(word, i.key)) return inertiaword(c, i);
  // A hook row added to rigid without a branch or an inertia row here would end the reader at this
  // point.
  return Lsdystep::ended;
}

// Plain rows are stored by the engine itself; the hook rows only name the keywords that go to
// rigidword. The bounds of "mopt" are so wide that they serve as no limit.
constexpr Lsdyopt rigid[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    R::hook("bpm"),
    R::hook("rbv"),
    R::hook("rbd"),
    R::hook("nmad"),
    R::hook("coup"),
    R::integer("mopt", " 0 or rigid body number:", 28, -1.0e300, 1.0e300, ""),
    R::hook("alias"),
    R::hook("cmo"),
    R::hook("lco"),
    R::hook("xc"),   R::hook("yc"),   R::hook("zc"),   R::hook("tm"),   R::hook("ircs"),
    R::hook("nodeid"), R::hook("ixx"), R::hook("ixy"), R::hook("ixz"), R::hook("iyy"),
    R::hook("iyz"),  R::hook("izz"),  R::hook("vtx"),  R::hook("vty"),  R::hook("vtz"),
    R::hook("vrx"),  R::hook("vry"),  R::hook("vrz"),  R::hook("xl"),   R::hook("yl"),
    R::hook("zl"),   R::hook("xlip"), R::hook("ylip"), R::hook("zlip"), R::hook("cid"),
};

// Both must be 0 before the first keyword: newslot derives the slot from the count, and either
// word left from an earlier definition could cause a refusal.
constexpr Lsdystart rigid0[] = {{motioncount, 0.0}, {inertiaflag, 0.0}};

// Takes the place of the engine's usual run only to blank the surface name between the start words
// and the loop.
void rigidreader(const Lsdymodel& m, Lsdyctx& c) {
  lsdybegin(m, c);
  // The start words are doubles, so the packed blanks cannot be a row of rigid0. This has to
  // precede the loop, or it would wipe out a name given by "alias".
  packalias(c, "            ", 12);
  (void)lsdyloop(m, m.opts, c);
}

constexpr Lsdymodel models[] = {
    {.type = 20, .title = "material type # 20 (Rigid)", .start = rigid0, .opts = rigid, .hook = rigidword,
     .reader = rigidreader},
};

}  // namespace

// The span refers to a table of static storage, so it stays valid for the whole run.
std::span<const Lsdymodel> lsdyrigid() { return models; }

}  // namespace hx
