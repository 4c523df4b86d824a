// The loads of the LS-DYNA options command: see lsdyloads.h.
#include "analysis/options/lsdyloads.h"

#include <bit>
#include <cmath>
#include <span>
#include <string_view>

#include "analysis/features/loadcurves.h"
#include "analysis/materials/mattable.h"
#include "analysis/options/dynaopts.h"
#include "analysis/options/optcmds.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Reads the operands of the LS-DYNA load words and stores them in the shared settings behind
// ctl(), opt() and dynadbset(). lsdybodyload looks a word up in the tables and then among the
// single words, and the matching handler prompts for its own operands; lsdybrode and gravload are
// separate entries. Lists of varying length, the spring-back materials and the construction
// stages, are appended to one work array, with their start and count kept in Dynactl. Option lists
// go through optlistword, which looks ahead and takes a word only if it belongs to the list, so a
// foreign word stays in the input.
Dynactl& ctl() { return dynactlset(); }
Dynaopt& opt() { return dynaoptset(); }

// The body loads: each word reads all its operands, checks its load curve
// and only then stores, so an abandoned read or a refused curve leaves
// every field as it was.
struct Accelword {
  const char* word;
  const char* scaleprompt;
  const char* curveprompt;
  // Pointers to members, so that one handler serves all six words: a row says which value and
  // which curve number bodyload fills.
  double Dynaopt::*value;
  hxint Dynaopt::*curve;
};
constexpr Accelword accelwords[] = {
    {"xgrav", " scale factor of x-acceleration:", " load curve # for the x-component:", &Dynaopt::gravx,
     &Dynaopt::gravlcx},
    {"ygrav", " scale factor of y-acceleration:", " load curve # for the y-component:", &Dynaopt::gravy,
     &Dynaopt::gravlcy},
    {"zgrav", " scale factor of z-acceleration:", " load curve # for the z-component:", &Dynaopt::gravz,
     &Dynaopt::gravlcz},
    {"xvel", " x-angular velocity:", " load curve #:", &Dynaopt::avelx, &Dynaopt::avellcx},
    {"yvel", " y-angular velocity:", " load curve #:", &Dynaopt::avely, &Dynaopt::avellcy},
    {"zvel", " z-angular velocity:", " load curve #:", &Dynaopt::avelz, &Dynaopt::avellcz},
};

// These words carry a curve number and no factor. The number is stored only once lccheck has
// accepted it.
struct Relaxword {
  const char* word;
  const char* prompt;
  hxint Dynactl::*curve;
};
constexpr Relaxword relaxwords[] = {
    {"xgdr", " load curve # for the x-relaxation:", &Dynactl::xgdr},
    {"ygdr", " load curve # for the y-relaxation:", &Dynactl::ygdr},
    {"zgdr", " load curve # for the z-relaxation:", &Dynactl::zgdr},
    {"xavdr", " load curve # for the x-relaxation:", &Dynactl::xavdr},
    {"yavdr", " load curve # for the y-relaxation:", &Dynactl::yavdr},
    {"zavdr", " load curve # for the z-relaxation:", &Dynactl::zavdr},
};

struct Centreword {
  const char* word;
  // Points to a whole array of three coordinates, indexed after it is applied to ctl().
  double (Dynactl::*centre)[3];
};
constexpr Centreword centrewords[] = {
    {"xavcr", &Dynactl::xavcr}, {"yavcr", &Dynactl::yavcr}, {"zavcr", &Dynactl::zavcr}};

void accelword(const Accelword& a) { bodyload(a.scaleprompt, a.curveprompt, a.value, a.curve); }

// Sets the three body-load values together, and only when all three components were read. The
// curve numbers are left alone; they come from "xgrav", "ygrav" and "zgrav", which also store
// their factor as typed, without the change of sign made here.
void gravword() {
  double g[3];
  if (!readrealvals({" x-component of gravity:", " y-component of gravity:", " z-component of gravity:"}, g))
    return;
  // The decks take a base acceleration, the opposite of gravity: "grav 0 0
  // -9.81" pulls the model down as 9.81 on the z body load.
  opt().gravx = -g[0];
  opt().gravy = -g[1];
  opt().gravz = -g[2];
}

// The words of the spring-back list, after which each reads its operands.
constexpr std::string_view spbkwords[] = {"opt1", "opt2", "mts", "nshv", "ftype", "nd1", "nd2", "nd3", "nd4"};

// The constraint words of one spring-back node to ";": true with its
// code, false when the command ends.
bool spbkconstraints(hxint& code) {
  // Indexed like dofs, so the order of the words there decides which flag each one sets: "dx rz ;"
  // packs {1,0,0,0,0,1}. Naming a constraint twice has no further effect, and ";" alone packs six
  // zeros.
  hxint flags[6] = {};
  constexpr std::string_view dofs[6] = {"dx", "dy", "dz", "rx", "ry", "rz"};
  for (;;) {
    char w[8];
    bool own = false;
    if (!optlistword("constraint or ; :", dofs, w, own)) return false;
    if (own && wordis(w, ";")) {
      octpack6(flags, code);
      return true;
    }
    for (int k = 0; own && k < 6; ++k)
      if (wordis(w, dofs[k])) flags[k] = 1;
    // The refused word was only looked at, so it is still in the input when the command ends.
    if (!own) {
      inputerrtext(" warning - illegal nodal constraint");
      return false;
    }
  }
}

// "mts": the material list appended to work array abaqstepdata; false when
// the list was not read.
bool spbkmaterials() {
  std::vector<hxint> mats(5000);
  // A list that fails to read returns before anything is appended, so the start and count of an
  // earlier list stay in force.
  hxint count = 0, status = 0;
  readlist2("material number", mats.data(), 5000, count, status);
  if (status != 0) return false;
  Dynactl& d = ctl();
  // The length must be taken before waensure extends the array. Entries are numbered from 1, so
  // start is the place just before the first material: with start 10 and three materials they lie
  // at 11 to 13.
  const hxint start = walen(wa::abaqstepdata);
  waensure(wa::abaqstepdata, start + count);
  for (hxint k = 1; k <= count; ++k) wasetint(wa::abaqstepdata, start + k, mats[static_cast<std::size_t>(k - 1)]);
  d.spbkmatstart = start;
  d.spbkmatcount = count;
  return true;
}

// Reads options in any order until ";". Each is stored as soon as it is read, so a command that
// ends early keeps the options before that point.
void spbkword() {
  Dynactl& d = ctl();
  d.spbktype = 0;
  // -1 means that neither thickness word was given, since 0 and 1 are both real answers; the nodes
  // below use -1 in the same way for "not set".
  d.spbkthick = -1;
  d.spbknshv = 0;
  for (hxint& n : d.spbknode) n = -1;
  for (;;) {
    char w[8];
    bool own = false;
    if (!optlistword("next spring back option:", spbkwords, w, own)) return;
    if (!own) return inputerrtext(" warning - illegal spring back option");
    if (wordis(w, ";")) {
      if (d.spbkmatcount <= 0) putmsgtext(" warning - spring back is missing the material list");
      return;
    }
    if (wordis(w, "opt1")) {
      char t[8];
      if (readword("type of spring back:", t) != Status::ok) return;
      const hxint type = wordis(t, "lsdyna") ? 1 : wordis(t, "nastran") ? 2 : wordis(t, "seamless") ? 3 : 0;
      if (type == 0) return inputerrtext(" warning - illegal spring back type");
      d.spbktype = type;
    } else if (wordis(w, "opt2")) {
      char t[8];
      if (readword("thickness option:", t) != Status::ok) return;
      // The buffer holds eight characters, so the two answers are spelled here with eight letters.
      if (wordis(t, "thicknes")) d.spbkthick = 1;
      else if (wordis(t, "nothickn")) d.spbkthick = 0;
      else return inputerrtext(" warning - illegal sprong back thickness option");
    } else if (wordis(w, "mts")) {
      if (!spbkmaterials()) return;
    } else if (wordis(w, "nshv")) {
      if (!readintval(" number of shell history variables:", d.spbknshv)) return;
    } else if (wordis(w, "ftype")) {
      if (!readintval(" file type:", d.spbkftype)) return;
    } else if (wordin(w, {"nd1", "nd2", "nd3", "nd4"})) {
      // The digit of the word gives the index from 0: "nd3" has '3' - '1' = 2. The wordin test
      // before it keeps q within 0 to 3.
      const auto q = static_cast<std::size_t>(w[2] - '1');
      if (!readintval(" node number:", d.spbknode[q])) return;
      hxint code = 0;
      if (!spbkconstraints(code)) return;
      // Reached only after the constraint list was closed by ";"; until then the node keeps its
      // former code.
      d.spbkcode[q] = code;
    }
  }
}

// Whether a construction stage number fits the 10 columns of the stage cards.
bool stagefits(double v) { return std::fabs(v) <= 999999999.0; }

// "staged": the header and the stages, appended to work array
// abaqstepdata as one record when the stage list was not abandoned.
void stagedword() {
  hxint ints[6] = {};
  double reals[6] = {};
  constexpr const char* prompts[6] = {" Time at start of analysis:",
                                      " Construction stage at start of analysis:",
                                      " Construction stage at end of analysis:",
                                      " Default acceleration for gravity loading:",
                                      " Default stiffness and gravity factor:",
                                      " Reference stage for displacements:"};
  // Marks the header values that are stage numbers. They are range-checked and stored as integers,
  // the others as reals.
  constexpr bool integer[6] = {false, true, true, false, false, true};
  for (int k = 0; k < 6; ++k) {
    if (readreal(prompts[k], reals[k], ints[k]) != Status::ok) return;
    // The test uses the real form of the number, which shows its size whatever the integer form
    // can hold.
    if (integer[k] && !stagefits(reals[k])) return inputerrtext(" error - construction stage number is too large");
  }
  std::vector<std::int64_t> stages;
  hxint count = 0, status = 0;
  lsdystages(stages, count, 833, status);
  if (status != 0) return;
  Dynactl& d = ctl();
  const hxint start = walen(wa::abaqstepdata);
  // The record is six header entries followed by six for each stage. With start 0 and two stages
  // it takes 18 entries: the header at 1 to 6, the stages at 7 to 12 and 13 to 18.
  waensure(wa::abaqstepdata, start + 6 + 6 * count);
  for (int k = 0; k < 6; ++k) {
    if (integer[k]) wasetint(wa::abaqstepdata, start + 1 + k, ints[k]);
    else wasetreal(wa::abaqstepdata, start + 1 + k, reals[k]);
  }
  for (hxint k = 0; k < 6 * count; ++k) wasetint(wa::abaqstepdata, start + 7 + k, stages[static_cast<std::size_t>(k)]);
  d.stagestart = start;
  d.stagecount = count;
}

}  // namespace

void bodyload(std::string_view valueprompt, std::string_view curveprompt, double Dynaopt::*value,
              hxint Dynaopt::*curve) {
  double v = 0.0;
  hxint n = 0;
  // The order matters: both operands are read before the curve is checked, and a failure at any
  // point returns before the first store.
  if (!readrealval(valueprompt, v) || !readintval(curveprompt, n) || !lccheck(n)) return;
  opt().*value = v;
  opt().*curve = n;
}

// Returns false only when the input could not be read. True with own false means that the next
// item is a number or a foreign word, still unread; true with own true means that w was taken. An
// empty list of words accepts ";" alone.
bool optlistword(std::string_view prompt, std::span<const std::string_view> words, char (&w)[8], bool& own) {
  own = false;
  hxint kind = 0;
  if (peekword(prompt, w, kind) != Status::ok) return false;
  if (kind != 3) return true;
  own = wordis(w, ";");
  for (std::string_view k : words) own = own || wordis(w, k);
  return !own || readword(prompt, w) == Status::ok;
}

// True means that the word belongs here, even if its operands then failed, so the caller must not
// offer it to another handler.
bool lsdybodyload(const char* word) {
  for (const Accelword& a : accelwords)
    if (wordis(word, a.word)) return accelword(a), true;
  if (wordis(word, "grav")) return gravword(), true;
  for (const Relaxword& r : relaxwords)
    if (wordis(word, r.word)) {
      hxint n = 0;
      if (readintval(r.prompt, n) && lccheck(n)) ctl().*r.curve = n;
      return true;
    }
  for (const Centreword& c : centrewords)
    if (wordis(word, c.word)) {
      double v[3];
      // Read into a local array first, so a failed read does not leave a centre with mixed old and
      // new coordinates.
      if (readrealvals({" x-center of rotation:", " y-center of rotation:", " z-center of rotation:"}, v))
        for (int k = 0; k < 3; ++k) (ctl().*c.centre)[k] = v[k];
      return true;
    }
  if (wordis(word, "spbk")) return spbkword(), true;
  if (wordis(word, "staged")) return stagedword(), true;
  return false;
}

// Status becomes 1 when a read fails or a stage number is too large, and the caller then drops the
// list. An illegal option or a full list is reported with status 0, so the complete stages read so
// far are kept.
void lsdystages(std::vector<std::int64_t>& stages, hxint& count, hxint capacity, hxint& status) {
  count = 0;
  status = 0;
  constexpr const char* prompts[6] = {" Stage ID:",
                                      " Analysis time at start of stage:",
                                      " Analysis time at end of stage:",
                                      " Analysis time duration of ramp:",
                                      " Real time at start of stage:",
                                      " Real time at end of stage:"};
  for (;;) {
    std::int64_t rec[6];
    for (int k = 0; k < 6; ++k) {
      double r = 0.0;
      hxint i = 0;
      if (readreal(prompts[k], r, i) != Status::ok) return void(status = 1);
      if (k == 0 && !stagefits(r)) {
        inputerrtext(" error - construction stage number is too large");
        return void(status = 1);
      }
      // The stage number goes in as an integer and the five times as the bit patterns of their
      // doubles, so one integer vector carries both; a reader must turn those five back by bits,
      // not by conversion.
      rec[k] = k == 0 ? i : std::bit_cast<std::int64_t>(r);
    }
    stages.insert(stages.end(), rec, rec + 6);
    ++count;
    char w[8];
    hxint kind = 0;
    if (peekword(" next stage ID or ; :", w, kind) != Status::ok) return void(status = 1);
    if (kind != 2) {
      // A word that is no stage id: ";" ends the list; another word that
      // begins like one is taken and refused; any other stays in the input.
      if (w[0] == ';' || w[0] == ':') {
        if (readword(" ; :", w) != Status::ok) return void(status = 1);
        if (wordis(w, ";")) return;
      }
      return inputerrtext(" error - illegal construction stage option");
    }
    // Tested only when another number follows, so a list of exactly capacity stages closed by ";"
    // is accepted.
    if (count >= capacity) return inputerrtext(" error - exceeded limit of construction stages");
  }
}

void lsdybrode(const char* word, hxint& found) {
  struct Brodeword {
    const char* word;
    const char* prompt;
    double Dynadb::*real;
    // Each row sets exactly one of the two pointers; the store below relies on integer being set
    // whenever real is null.
    hxint Dynadb::*integer;
  };
  static constexpr Brodeword brodewords[] = {
      {"yldb", " yield (Ktons):", &Dynadb::yldb, nullptr},
      {"hiteb", " height of burst:", &Dynadb::hiteb, nullptr},
      {"xb0", " x-coordinate of brode origin:", &Dynadb::xb0, nullptr},
      {"yb0", " y-coordinate of brode origin:", &Dynadb::yb0, nullptr},
      {"zb0", " z-coordinate of brode origin:", &Dynadb::zb0, nullptr},
      {"tb0", " time of brode:", &Dynadb::tb0, nullptr},
      {"lcb1", " arrival vs range load curve:", nullptr, &Dynadb::lcb1},
      {"lcb2", " yield vs time load curve:", nullptr, &Dynadb::lcb2},
      {"clb", " conversion factor in length:", &Dynadb::clb, nullptr},
      {"ctb", " conversion factor in time:", &Dynadb::ctb, nullptr},
      {"cpb", " conversion factor in pressure:", &Dynadb::cpb, nullptr},
  };
  found = 0;
  for (const Brodeword& b : brodewords) {
    if (!wordis(word, b.word)) continue;
    found = 1;
    double r = 0.0;
    hxint i = 0;
    // Found is already 1 here, so a failed operand still counts as this reader's word, but neither
    // the value nor brodeflag changes.
    if (readreal(b.prompt, r, i) != Status::ok) return;
    Dynadb& d = dynadbset();
    if (b.real != nullptr) d.*b.real = r;
    else d.*b.integer = i;
    opt().brodeflag = 1;
    return;
  }
}

// Stores each part as it goes, so a later failure leaves the acceleration and direction already
// read in place.
void gravload() {
  Dynactl& d = ctl();
  if (!readrealval(" gravity acceleration:", d.gvstacc)) return;
  char w[8];
  if (readword(" gravitational loading direction:", w) != Status::ok) return;
  const hxint dir = wordin(w, {"x", "1"}) ? 1 : wordin(w, {"y", "2"}) ? 2 : wordin(w, {"z", "3"}) ? 3 : 0;
  if (dir == 0) return inputerrtext(" error - illegal load direction");
  d.gvstdir = dir;
  // Cleared before the list is read, so a failed read leaves no materials rather than the count of
  // an earlier command.
  d.gvstnmat = 0;
  hxint mats[13] = {};
  hxint count = 0, status = 0;
  readnumlist("material number", mats, 13, count, status);
  if (status != 0) return;
  d.gvstnmat = count;
  for (hxint k = 0; k < count; ++k) d.gvstmat[k] = mats[k];
  // Every material named is brought into being with its records; a number
  // past any machine's room is refused as the material commands refuse it.
  for (hxint k = 0; k < count; ++k) {
    if (mats[k] <= 0) return inputerrtext(" error - illegal material number");
    if (!raisemaxmatno(mats[k])) return inputerrtext(matnumbertoolarge);
  }
  std::vector<double> pairs;
  hxint npairs = 0;
  readpairs("Mass density:", "Depth:", pairs, npairs, status);
  if (status != 0) return;
  // The pairs go to the load curve data only after the whole list was read; gvstpos and gvstnpair
  // are set together and describe the same list.
  d.gvstpos = lcdataappend(pairs);
  d.gvstnpair = npairs;
}

}  // namespace hx
