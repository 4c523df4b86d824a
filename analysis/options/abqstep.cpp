// The ABAQUS step command: see abqstep.h.
#include "analysis/options/abqstep.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "analysis/options/abqoutreq.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The one step under construction, shared by the readers below. The output request readers reach
// it through abqstepcur, abqsettimemarks and abqgather. Nothing in it reaches the work arrays
// until storestep copies it.
Abqstepcur cur;
// Each entry is exactly 8 characters, padded with blanks and without a terminating null, so it has
// to be read with an explicit length of 8. Entry numbers elsewhere run from 1, so entry e sits at
// index e - 1.
std::array<std::array<char, 8>, abqrspcount> rspnames = [] {
  std::array<std::array<char, 8>, abqrspcount> t{};
  for (auto& n : t) n.fill(' ');
  return t;
}();

using Name = Abqname;
using Line = Abqline;
// A name not given must be blanks, not zero bytes, because abqnameword packs the 8 characters as
// they stand into the stored record.
Name blankname() {
  Name n;
  n.fill(' ');
  return n;
}

// The word carries no terminating null, so the length is passed. Padding blanks therefore stay in
// the messages built from it.
std::string word8text(Wordview w) { return std::string(w.data(), 8); }

// The checks of the procedure values.
enum class Chk : unsigned char { none, pos, nonneg, alpha };
constexpr const char* mtime = " error - time must be positive";
constexpr const char* mtol = " error - tolerance must be positive";
constexpr const char* meig = " error - number of eigenvalues must be positive";
constexpr const char* mvec = " error - number of vectors must be positive";
constexpr const char* miter = " error - maximum number of iterations must be positive";
constexpr const char* mmodes = " error - number of modes must be positive";
constexpr const char* mchange = " error - maximum change must be positive";
constexpr const char* mtemp = " error - temperature must be positive";
constexpr const char* mfreq = " error - maximum frequency must be positive";
constexpr const char* mshift = " error - squared frequency must be positive";
constexpr const char* mpore = " error - pore pressure rate must be positive";
constexpr const char* malpha = " error - damping parameter must be between -.333 and 0";

// One value of a procedure: integer word ipar(idx) or real word rpar(idx)
// (idx from 1), read with its prompt and tested; a prompt of nullptr is a
// flag that sets ipar(idx) to 1. A choice reads an answer word: answers[k]
// gives ipar(idx) = values[k].
struct Pval {
  const char* word;  // the option word; nullptr for a required operand
  const char* prompt;
  bool isint;
  // Counted from 1 within its own array: ipar(1) and rpar(1) are different words, so an integer
  // and a real value of one procedure may share an index.
  int idx;
  Chk chk = Chk::none;
  const char* msg = nullptr;
  // The list ends at the first nullptr or after four answers. A nullptr in the first place means
  // that the value is a number or a flag, not a choice.
  std::array<const char*, 4> answers = {};
  std::array<hxint, 4> values = {};
};

constexpr Pval I(const char* w, const char* p, int i, Chk c = Chk::none, const char* m = nullptr) {
  return {w, p, true, i, c, m};
}
constexpr Pval R(const char* w, const char* p, int i, Chk c = Chk::none, const char* m = nullptr) {
  return {w, p, false, i, c, m};
}
// The nullptr prompt is what marks the value as a flag for readpval, so nothing is asked and no
// check applies.
constexpr Pval F(const char* w, int i) { return {w, nullptr, true, i}; }
constexpr Pval C(const char* w, const char* p, int i, const char* m, std::array<const char*, 4> a,
                 std::array<hxint, 4> v) {
  return {w, p, true, i, Chk::none, m, a, v};
}
constexpr const char* endconmsg = " error - illegal end condition";
// The index differs by procedure: ipar(1) for heat, ipar(2) for soils. "period" and "p" give 0,
// which is also the value when the option is not used, and only "ss" gives 1.
constexpr Pval endcon(int i) {
  return C("endcon", " PERIOD or SS:", i, endconmsg, {"period", "p", "ss", nullptr}, {0, 0, 1, 0});
}

// Reads one value (or sets one flag); false when the command is abandoned.
bool readpval(const Pval& v) {
  // Flags are tested first because they consume no further input: the option word itself is the
  // whole request.
  if (v.prompt == nullptr) {
    cur.ipar[v.idx - 1] = 1;
    return true;
  }
  // A choice stores values[k] for the first answer that matches. For example "ss" after "endcon"
  // matches at k = 2 and stores values[2] = 1. An answer outside the list abandons the command.
  if (v.answers[0] != nullptr) {
    std::array<char, 8> a{};
    if (readword(v.prompt, a) != Status::ok) return false;
    for (std::size_t k = 0; k < v.answers.size() && v.answers[k] != nullptr; ++k)
      if (wordis(a.data(), v.answers[k])) {
        cur.ipar[v.idx - 1] = v.values[k];
        return true;
      }
    inputerrtext(v.msg);
    return false;
  }
  // Integers are checked through the double x so that one test serves both kinds. The stored value
  // is still the integer n, and the limit in abqreadint keeps it small enough to convert exactly.
  double x = 0.0;
  hxint n = 0;
  if (v.isint) {
    if (!abqreadint(v.prompt, n)) return false;
    x = static_cast<double>(n);
  } else if (!abqreadreal(v.prompt, x)) {
    return false;
  }
  // Zero fails pos but passes nonneg. Both ends of the alpha range are allowed: -0.333 and 0 pass,
  // while -0.34 and 0.1 are refused.
  const bool bad = (v.chk == Chk::pos && !(x > 0.0)) || (v.chk == Chk::nonneg && x < 0.0) ||
                   (v.chk == Chk::alpha && (x > 0.0 || x < -0.333));
  if (bad) {
    // The alpha entry of the dynamic options has no message of its own (msg is nullptr), so the
    // text must come from malpha.
    inputerrtext(v.chk == Chk::alpha ? malpha : v.msg);
    return false;
  }
  // Stored only after the check, so a refused value leaves its word as it was.
  if (v.isint) cur.ipar[v.idx - 1] = n;
  else cur.rpar[v.idx - 1] = x;
  return true;
}

// Operands are required and asked for in table order. Options are named by their word and may come
// in any order after them.
struct Proc {
  const char* word;
  // Never 0, since readprocedure returns 0 for an abandoned command.
  hxint code;
  std::span<const Pval> operands;
  std::span<const Pval> options;
};

// ipar(1) is missing here because readprocedure fills it with 1 for "live" or 2 for "dead". These
// operands are asked for only after "live".
constexpr Pval bucklelive[] = {I(nullptr, " Number Of Eigenvalues:", 2, Chk::pos, meig),
                               R(nullptr, " Maximum Eigenvalue:", 1)};
constexpr Pval buckleopts[] = {I("nvecs", " Number Of Vectors:", 3, Chk::pos, mvec),
                               I("maxit", " Maximum Number Of Iterations:", 4, Chk::pos, miter)};
// The operands take rpar words 1, 2, 6 and 7; the options of ctd fill the real words between and
// after them. Moving an index in one table can therefore collide with the other.
constexpr Pval ctdops[] = {R(nullptr, " Tolerance:", 1, Chk::pos, mtol),
                           R(nullptr, " Temperature Tolerance:", 2, Chk::pos, mtol),
                           R(nullptr, " Suggested Time Increment:", 6, Chk::pos, mtime),
                           R(nullptr, " Time Period:", 7, Chk::pos, mtime)};
constexpr Pval ctdopts[] = {F("explicit", 1),
                            R("mtol", " Moments Tolerance:", 3, Chk::pos, mtol),
                            F("nocreep", 2),
                            F("steady", 3),
                            R("cetol", " Creep Tolerance:", 4, Chk::pos, mtol),
                            R("deltmx", " Maximum Change In Temperature:", 5, Chk::pos, mchange),
                            R("timemin", " Minimum Time Increment:", 8, Chk::pos, mtime),
                            R("timemax", " Maximum Time Increment:", 9, Chk::pos, mtime)};
constexpr Pval dynops[] = {R(nullptr, " Suggested Time Increment:", 5, Chk::pos, mtime),
                           R(nullptr, " Time Period:", 6, Chk::pos, mtime)};
// ipar(1) is left out because it holds the analysis method set in readprocedure. rpar(1), the
// tolerance, is read there too, and rpar(2) already holds a start value that "alpha" replaces.
constexpr Pval dynopts[] = {F("direct", 2),
                            I("vectors", " Number Of Modes:", 3, Chk::pos, mmodes),
                            R("alpha", " Damping Parameter:", 2, Chk::alpha),
                            R("haftol", " Half-Step Residual Tolerance:", 3, Chk::pos, mtol),
                            F("initial", 4),
                            R("mtol", " Moments Tolerance:", 4, Chk::pos, mtol),
                            F("nohaf", 5),
                            R("timemin", " Minimum Time Increment:", 7, Chk::pos, mtime),
                            R("timemax", " Maximum Time Increment:", 8, Chk::pos, mtime)};
constexpr Pval freqops[] = {I(nullptr, " Number Of Eigenvalues:", 1, Chk::pos, meig),
                            R(nullptr, " Maximum Frequency:", 1, Chk::pos, mfreq)};
constexpr Pval freqopts[] = {R("shift", " Frequency Shift Squared:", 2, Chk::nonneg, mshift),
                             I("nvecs", " Number Of Vectors:", 2, Chk::pos, mvec),
                             I("maxit", " Maximum Number Of Iterations:", 3, Chk::pos, miter)};
constexpr Pval geoops[] = {R(nullptr, " Tolerance:", 1, Chk::pos, mtol)};
constexpr Pval geoopts[] = {R("mtol", " Moments Tolerance:", 2, Chk::nonneg, mtol)};
constexpr Pval heatops[] = {R(nullptr, " Temperature Tolerance:", 1, Chk::pos, mtol),
                            R(nullptr, " Time Step:", 2, Chk::pos, mtime),
                            R(nullptr, " Time Period:", 3, Chk::pos, mtime),
                            R(nullptr, " Minimum Time Increment:", 4, Chk::pos, mtime)};
constexpr Pval heatopts[] = {R("deltmx", " Maximum Temperature Change:", 5, Chk::nonneg, mtemp),
                             endcon(1),
                             F("steady", 2),
                             R("timmxinc", " Maximum Time Increment:", 6, Chk::nonneg, mtime),
                             R("temprate", " Temperature Change Rate:", 7, Chk::nonneg, mtemp)};
constexpr Pval modops[] = {R(nullptr, " Time Step:", 1, Chk::pos, mtime),
                           R(nullptr, " Total Time:", 2, Chk::pos, mtime)};
// All four answer places are used, so the search in readpval ends at the array size here and not
// at a nullptr.
constexpr Pval modopts[] = {C("initial", " YES or NO:", 1, " error - illegal initial option",
                              {"yes", "y", "no", "n"}, {1, 1, 0, 0})};
constexpr Pval soilops[] = {R(nullptr, " Tolerance:", 1, Chk::pos, mtol),
                            R(nullptr, " Time Step:", 2, Chk::pos, mtime),
                            R(nullptr, " Total Time:", 3, Chk::pos, mtime)};
constexpr Pval soilopts[] = {F("consolid", 1),
                             endcon(2),
                             R("mtol", " Moments Tolerance:", 4, Chk::nonneg, mtol),
                             R("utol", " Maximum Pore Pressure Change:", 5, Chk::nonneg, mtol),
                             R("tmmninc", " Minimum Time Increment:", 6, Chk::pos, mtime),
                             R("tmmxinc", " Maximum Time Increment:", 7, Chk::pos, mtime),
                             R("presrate", " Pore Pressure Rate:", 8, Chk::pos, mpore)};
// Static has no value for rpar(1), which stays 0; its time step and total time begin at rpar(2).
constexpr Pval statops[] = {R(nullptr, " Time Step:", 2, Chk::pos, mtime),
                            R(nullptr, " Total Time:", 3, Chk::pos, mtime)};
constexpr Pval statopts[] = {R("mtol", " Moments Tolerance:", 4, Chk::nonneg, mtol),
                             R("tmmninc", " Minimum Time Increment:", 5, Chk::pos, mtime),
                             R("tmmxinc", " Maximum Time Increment:", 6, Chk::pos, mtime)};
constexpr Pval viscops[] = {R(nullptr, " Tolerance:", 1, Chk::pos, mtol),
                            R(nullptr, " Time Step:", 2, Chk::pos, mtime),
                            R(nullptr, " Total Time:", 3, Chk::pos, mtime)};
constexpr Pval viscopts[] = {R("cetol", " Creep Tolerance:", 4, Chk::pos, mtol),
                             F("explicit", 1),
                             R("mtol", " Moments Tolerance:", 5, Chk::nonneg, mtol),
                             R("tmmninc", " Minimum Time Increment:", 6, Chk::pos, mtime),
                             R("tmmxinc", " Maximum Time Increment:", 7, Chk::pos, mtime)};

// The procedures in the order their words are compared; buckle, dynamic,
// random, response, ssdyn and cfd read part of their input themselves.
constexpr Proc procs[] = {
    {"buckle", 1, bucklelive, buckleopts}, {"ctd", 2, ctdops, ctdopts},
    {"dynamic", 3, dynops, dynopts},       {"frequenc", 4, freqops, freqopts},
    {"geostati", 5, geoops, geoopts},      {"heat", 6, heatops, heatopts},
    {"moddyn", 7, modops, modopts},        {"random", 8, {}, {}},
    {"response", 9, {}, {}},               {"soils", 10, soilops, soilopts},
    {"static", 11, statops, statopts},     {"ssdyn", 12, {}, {}},
    {"visco", 13, viscops, viscopts},      {"cfd", 14, {}, {}},
};

// The text in what has to begin with a blank, as it is joined directly to the 8 characters of the
// word.
void illegalword(Wordview w, const char* what) {
  inputerrtext(" error - " + word8text(w) + what);
}

// The option loop of a procedure, to its ";".
bool procoptions(std::span<const Pval> options) {
  for (;;) {
    std::array<char, 8> w{};
    if (readword(" Procedure Option or ; :", w) != Status::ok) return false;
    if (wordis(w.data(), ";")) return true;
    // The table entry is found before anything is read for it, so an unknown word consumes no
    // operand.
    const Pval* found = nullptr;
    for (const Pval& v : options)
      if (wordis(w.data(), v.word)) found = &v;
    if (found == nullptr) {
      illegalword(w, " is an illegal procedure option");
      return false;
    }
    if (!readpval(*found)) return false;
  }
}

// Reals are kept as their bit pattern so that they can share one integer array with the counts.
// storestep then writes all of these words as integers without converting them.
void pushreal(double v) { cur.appended.push_back(std::bit_cast<std::int64_t>(v)); }
void pushint(hxint v) { cur.appended.push_back(v); }

// "random" and "ssdyn": frequency ranges until ";".
bool freqranges() {
  // ipar(2) is the offset of the ranges within the appended words. It is 0 here because abqstep
  // clears the words and nothing is appended before the procedure.
  cur.ipar[1] = static_cast<hxint>(cur.appended.size());
  for (;;) {
    double lo = 0.0, hi = 0.0, bias = 0.0;
    hxint points = 0, scale = 0;
    if (!abqreadreal(" Lowest Frequency:", lo) || !abqreadreal(" Highest Frequency:", hi) ||
        !abqreadint(" Number Of Points:", points) || !abqreadreal(" Bias:", bias) ||
        !abqreadint(" Frequency Scale:", scale))
      return false;
    // Counted only once all five values are read, so ipar(1) matches the number of 5-word groups.
    // Two ranges give ipar(1) = 2 and 10 appended words.
    ++cur.ipar[0];
    pushreal(lo);
    pushreal(hi);
    pushint(points);
    pushreal(bias);
    pushint(scale);
    Status st = Status::ok;
    // Only looks ahead: a number is left in place as the lowest frequency of the next range, and a
    // terminator is left for the readword after the loop. A read error is told apart by st.
    const bool term = peekterm(" Next Lowest Frequency or ; :", st);
    if (st != Status::ok) return false;
    if (term) break;
  }
  std::array<char, 8> w{};
  if (readword(" ; :", w) != Status::ok) return false;
  if (!wordis(w.data(), ";")) {
    illegalword(w, " is an illegal list terminator");
    return false;
  }
  return true;
}

// "response": up to three spectra named in the spectrum table.
bool spectra() {
  // After a third spectrum the loop ends without asking for ";", so the next word is read by the
  // option loop in abqstep.
  for (int j = 1; j <= 3; ++j) {
    std::array<char, 8> w{};
    if (readword(" Name Of Response Spectrum or ; :", w) != Status::ok) return false;
    if (wordis(w.data(), ";")) {
      // At j = 1 nothing has been given yet, and the procedure needs at least one spectrum.
      if (j > 1) return true;
      inputerrtext(" error - missing first response spectrum");
      return false;
    }
    int entry = 0;
    // The test entry == 0 stops at the first match, so of two equal names the lower entry counts.
    // All 8 characters are compared, blanks included.
    for (int e = 1; e <= abqrspcount && entry == 0; ++e)
      if (std::string_view(rspnames[static_cast<std::size_t>(e - 1)].data(), 8) ==
          std::string_view(w.data(), 8))
        entry = e;
    if (entry == 0) {
      illegalword(w, " is an undefined Response Spectrum");
      return false;
    }
    // Table entries count from 1, which leaves 0 to mean that spectrum j was not given.
    cur.ipar[j - 1] = entry;
    // Each spectrum owns four real words: three direction cosines and the magnitude. For j = 2, b
    // is 4 and the values go to rpar(5) to rpar(8).
    const int b = 4 * j - 4;
    if (!abqreadreal(" X-direction cosine:", cur.rpar[b]) || !abqreadreal(" Y-direction cosine:", cur.rpar[b + 1]) ||
        !abqreadreal(" Z-direction cosine:", cur.rpar[b + 2]) || !abqreadreal(" Magnitude:", cur.rpar[b + 3]))
      return false;
  }
  return true;
}

// "cfd": options only, no checks.
bool cfdoptions() {
  for (;;) {
    std::array<char, 8> w{};
    if (readword(" Procedure Option or ; :", w) != Status::ok) return false;
    if (wordis(w.data(), ";")) return true;
    if (wordis(w.data(), "incomp")) {
      // Each flag has a fixed word whatever the order of input: "incomp" ipar(1), "energy"
      // ipar(2), "inc" ipar(3) and "steady" ipar(4). "energy" and "inc" also read a real that
      // selects the variant.
      cur.ipar[0] = 1;
    } else if (wordis(w.data(), "steady")) {
      cur.ipar[3] = 1;
    } else if (wordis(w.data(), "energy")) {
      cur.ipar[1] = 1;
      if (!abqreadreal(" energy option (1,2):", cur.rpar[0])) return false;
    } else if (wordis(w.data(), "inc")) {
      cur.ipar[2] = 1;
      if (!abqreadreal(" incrementation option (1,2):", cur.rpar[1])) return false;
      static constexpr const char* full[] = {
          " initial time increment:", " time period:", " scale factor:", " CFL number:",
          " stability check interval:", " max increment:", " tolerance:",
          " viscous time weight theta:", " advective time weight theta:",
          " boundary condition time weight theta:"};
      static constexpr const char* brief[] = {" time increment:", " time period:", " tolerance:",
                                              " viscous time weight theta:"};
      // The value is compared exactly: 1 asks for the ten values in rpar(3) to rpar(12), and
      // whatever else was entered asks for the four in rpar(13) to rpar(16). The two sets do not
      // overlap, so a reader of the record can tell them apart by rpar(2).
      if (cur.rpar[1] == 1.0) {
        // The bound must match the number of prompts in full; a further prompt would also run into
        // the words of the brief set.
        for (int k = 0; k < 10; ++k)
          if (!abqreadreal(full[k], cur.rpar[2 + k])) return false;
      } else {
        for (int k = 0; k < 4; ++k)
          if (!abqreadreal(brief[k], cur.rpar[12 + k])) return false;
      }
    } else {
      illegalword(w, " is an illegal procedure option");
      return false;
    }
  }
}

// Reads the procedure; its code, or 0 when the command is abandoned.
hxint readprocedure() {
  std::array<char, 8> w{};
  if (readword(" ABAQUS STEP PROCEDURE:", w) != Status::ok) return 0;
  const Proc* p = nullptr;
  // The test on p keeps the first match, so the table order decides if a word could fit more than
  // one entry.
  for (const Proc& q : procs)
    if (p == nullptr && wordis(w.data(), q.word)) p = &q;
  if (p == nullptr) {
    inputerrtext(" error - illegal step procedure");
    return 0;
  }
  switch (p->code) {
    case 1: {
      std::array<char, 8> a{};
      if (readword(" LIVE or DEAD:", a) != Status::ok) return 0;
      // A "dead" load has no operands and no options, so only the closing ";" is accepted and the
      // shared path below is skipped.
      if (wordin(a.data(), {"dead", "d"})) {
        cur.ipar[0] = 2;
        if (readword(" no options - must use ; :", a) != Status::ok) return 0;
        if (!wordis(a.data(), ";")) {
          illegalword(a, " is an illegal procedure option");
          return 0;
        }
        return 1;
      }
      if (!wordin(a.data(), {"live", "l"})) {
        inputerrtext(" error - illegal buckle procedure option");
        return 0;
      }
      cur.ipar[0] = 1;
      break;
    }
    case 3: {
      // Start value of the damping parameter, within the range that Chk::alpha allows. It has to
      // be set before the options are read, or it would overwrite a value given with "alpha".
      cur.rpar[1] = -0.05;
      std::array<char, 8> a{};
      if (readword(" Analysis Method:", a) != Status::ok) return 0;
      if (wordis(a.data(), "explicit")) {
        cur.ipar[0] = 1;
      } else if (wordis(a.data(), "subspace")) {
        cur.ipar[0] = 2;
      } else if (wordis(a.data(), "implicit")) {
        cur.ipar[0] = 0;
        // Only the implicit method has a tolerance; for explicit and subspace rpar(1) stays 0. It
        // is read here so that it comes before the two time operands common to all three methods.
        if (!readpval(R(nullptr, " Tolerance:", 1, Chk::pos, mtol))) return 0;
      } else {
        illegalword(a, " is an illegal procedure option");
        return 0;
      }
      break;
    }
    // "random" and "ssdyn" share one reader and differ only in the code returned.
    case 8:
    case 12: return freqranges() ? p->code : 0;
    case 9: return spectra() ? p->code : 0;
    case 14: return cfdoptions() ? p->code : 0;
    default: break;
  }
  // The operands are positional, so they must all be read before procoptions starts to look for
  // option words.
  for (const Pval& v : p->operands)
    if (!readpval(v)) return 0;
  return procoptions(p->options) ? p->code : 0;
}

// The results-file and data-file requests.
struct Request {
  double freq = abqnofreq;
  // -1 marks a value that was not given.
  hxint lmode = -1, fmode = -1, posi = -1;
  // glob and sum start at 1 and are cleared by "noglob" and "nsum"; the others start at 0 and are
  // set by their word.
  hxint dir = 0, glob = 1, sum = 1, tot = 0, laxe = 0, nupd = 0;
  hxint anchor = 0, axis1 = 0, axis2 = 0;  // kinds: 0 none, 1 node, 2 point
  // The kind decides how these words are read: a node has its number in the first word and 0 in
  // the other two, a point has the bit patterns of three reals.
  std::int64_t anchorw[3] = {}, axis1w[3] = {}, axis2w[3] = {};
  // Stored as packed blanks when not given.
  Name master = blankname(), slave = blankname(), nset = blankname(), elset = blankname(),
       cavity = blankname(), surface = blankname(), rebar = blankname(), section = blankname();
};

enum class Fld : unsigned char { freq, master, slave, nset, dir, lmode, fmode, posi, elset, rebar, glob, cavi, surf, sum, tot };

struct Reqtype {
  const char* word;
  hxint type;
  // The order here is the record layout. For "crsltf" words 4 to 7 are frequency, master, slave
  // and node set, and the keys start at word 8. Reordering a list changes what a reader of the
  // stored record finds.
  std::initializer_list<Fld> fields;  // the words from 4 on, before the keys
  // Just these words are taken as options; another word ends the options and is treated as the
  // first key or the ";".
  std::initializer_list<const char*> options;
};
using F8 = Fld;
// Data-file types are the matching results-file types plus 10. The section types 6 and 16 have no
// fields because filerequest lays out their words itself.
const Reqtype reqtypes[] = {
    {"crsltf", 1, {F8::freq, F8::master, F8::slave, F8::nset}, {"freq", "sinm", "sins", "namens"}},
    {"ersltf", 2, {F8::dir, F8::freq, F8::lmode, F8::fmode, F8::posi, F8::elset, F8::rebar},
     {"dirw", "elesn", "freq", "lmode", "fmode", "posi", "reba"}},
    {"nrsltf", 3, {F8::freq, F8::glob, F8::lmode, F8::fmode, F8::nset}, {"freq", "noglob", "lmode", "fmode", "namens"}},
    {"mrsltf", 4, {F8::freq}, {"freq"}},
    {"rrsltf", 5, {F8::freq, F8::cavi, F8::surf, F8::elset}, {"freq", "cavi", "surf", "namees"}},
    {"srsltf", 6, {}, {"laxe", "freq", "nupd", "dann", "danc", "daxn1", "daxc1", "daxn2", "daxc2"}},
    {"enrsltf", 7, {F8::freq, F8::elset}, {"freq", "namees"}},
    {"cdataf", 11, {F8::freq, F8::sum, F8::tot, F8::master, F8::slave, F8::nset},
     {"freq", "sinm", "sins", "namens", "nsum", "tota"}},
    {"edataf", 12, {F8::dir, F8::freq, F8::lmode, F8::fmode, F8::posi, F8::sum, F8::tot, F8::elset, F8::rebar},
     {"dirw", "elesn", "freq", "lmode", "fmode", "posi", "reba", "nsum", "tota"}},
    {"ndataf", 13, {F8::freq, F8::glob, F8::lmode, F8::fmode, F8::sum, F8::tot, F8::nset},
     {"freq", "noglob", "lmode", "fmode", "namens", "nsum", "tota"}},
    {"mdataf", 14, {F8::freq}, {"freq"}},
    {"rdataf", 15, {F8::freq, F8::sum, F8::tot, F8::cavi, F8::surf, F8::elset},
     {"freq", "cavi", "surf", "nsum", "tota", "namees"}},
    {"sdataf", 16, {}, {"laxe", "freq", "nupd", "dann", "danc", "daxn1", "daxc1", "daxn2", "daxc2"}},
    {"endataf", 17, {F8::freq, F8::elset}, {"freq", "namees"}},
};

// Turns one option into its 64-bit record word: the frequency as a bit pattern, names packed,
// integers as they are.
std::int64_t fieldword(const Request& q, Fld f) {
  switch (f) {
    case Fld::freq: return std::bit_cast<std::int64_t>(q.freq);
    case Fld::master: return abqnameword(q.master);
    case Fld::slave: return abqnameword(q.slave);
    case Fld::nset: return abqnameword(q.nset);
    case Fld::dir: return q.dir;
    case Fld::lmode: return q.lmode;
    case Fld::fmode: return q.fmode;
    case Fld::posi: return q.posi;
    case Fld::elset: return abqnameword(q.elset);
    case Fld::rebar: return abqnameword(q.rebar);
    case Fld::glob: return q.glob;
    case Fld::cavi: return abqnameword(q.cavity);
    case Fld::surf: return abqnameword(q.surface);
    case Fld::sum: return q.sum;
    case Fld::tot: return q.tot;
  }
  return 0;
}

bool readname8(const char* prompt, Name& n) { return readcaseword(prompt, n) == Status::ok; }

// A node number (kind 1) or a point of three reals (kind 2).
bool readnode(const char* prompt, hxint& kind, std::int64_t (&w)[3]) {
  hxint n = 0;
  if (!abqreadint(prompt, n)) return false;
  kind = 1;
  w[0] = n;
  // Clears coordinates left by an earlier point option, so that "danc" followed by "dann" stores a
  // clean node entry.
  w[1] = w[2] = 0;
  return true;
}
// Takes exactly three prompts, since x has three places. kind and w change only when all three
// numbers are read.
bool readpoint(std::initializer_list<const char*> prompts, hxint& kind, std::int64_t (&w)[3]) {
  double x[3] = {};
  int k = 0;
  for (const char* p : prompts)
    if (!abqreadreal(p, x[k++])) return false;
  kind = 2;
  for (int j = 0; j < 3; ++j) w[j] = std::bit_cast<std::int64_t>(x[j]);
  return true;
}

// One option of a request; false when the command is abandoned.
bool reqoption(const char* o, Request& q) {
  hxint n = 0;
  if (wordis(o, "freq")) return abqreadreal(" frequency:", q.freq);
  if (wordis(o, "sinm")) return readname8(" master sliding interface name:", q.master);
  if (wordis(o, "sins")) return readname8(" slave sliding interface name:", q.slave);
  if (wordis(o, "namens")) return readname8(" node set name:", q.nset);
  // Both words fill the same element set name; which of them is accepted depends on the request
  // type.
  if (wordin(o, {"namees", "elesn"})) return readname8(" element set name:", q.elset);
  if (wordis(o, "cavi")) return readname8(" cavity name:", q.cavity);
  if (wordis(o, "surf")) return readname8(" surface name:", q.surface);
  if (wordis(o, "reba")) return readname8(" rebar name:", q.rebar);
  if (wordin(o, {"lmode", "fmode", "posi"})) {
    if (!abqreadint(wordis(o, "posi") ? " position:" : " mode:", n)) return false;
    (wordis(o, "lmode") ? q.lmode : wordis(o, "fmode") ? q.fmode : q.posi) = n;
    return true;
  }
  // Flags read nothing more and fall through to the return at the end, while the node and point
  // options return the result of their own reading.
  if (wordis(o, "dirw")) q.dir = 1;
  else if (wordis(o, "noglob")) q.glob = 0;
  else if (wordis(o, "nsum")) q.sum = 0;
  else if (wordis(o, "tota")) q.tot = 1;
  else if (wordis(o, "laxe")) q.laxe = 1;
  else if (wordis(o, "nupd")) q.nupd = 1;
  else if (wordis(o, "dann")) return readnode(" node number:", q.anchor, q.anchorw);
  else if (wordis(o, "danc")) return readpoint({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, q.anchor, q.anchorw);
  else if (wordis(o, "daxn1")) return readnode(" first node number:", q.axis1, q.axis1w);
  else if (wordis(o, "daxc1"))
    return readpoint({" first x-coordinate:", " first y-coordinate:", " first z-coordinate:"}, q.axis1, q.axis1w);
  else if (wordis(o, "daxn2")) return readnode(" second node number:", q.axis2, q.axis2w);
  else if (wordis(o, "daxc2"))
    return readpoint({" second x-coordinate:", " second y-coordinate:", " second z-coordinate:"}, q.axis2, q.axis2w);
  return true;
}

// A nullptr is not an error: abqstep goes on to compare the word with its remaining options.
const Reqtype* filereqtype(Wordview w) {
  for (const Reqtype& t : reqtypes)
    if (wordis(w.data(), t.word)) return &t;
  return nullptr;
}

// One results-file or data-file request; false when the command is abandoned.
bool filerequest(const Reqtype& t, hxint step) {
  Request q;
  // The two section types name a surface and a section before their options, and they use a record
  // layout of their own.
  const bool section = t.type == 6 || t.type == 16;
  if (section && (!readname8(" surface name:", q.surface) || !readname8(" section name:", q.section))) return false;
  Line line{};
  char o[8];
  for (;;) {
    if (abqreadline(" option or keys:", line) != Status::ok) return false;
    // Only the copy is lowered. The line keeps the text as typed, because a word that is no option
    // becomes the first key.
    lowercopy(line.data(), o, 8);
    bool isopt = false;
    for (const char* w : t.options) isopt = isopt || wordis(o, w);
    if (!isopt) break;
    if (!reqoption(o, q)) return false;
  }
  const bool energy = t.type == 7 || t.type == 17;
  // A ";" with no key before it drops the request without a message, and the step goes on. Energy
  // requests are the exception, as they have no keys and are stored at this point.
  if (abqlineis(line, ";") && !energy) return true;
  // An energy request followed by anything but ";" is reported and not stored, but the true result
  // lets the step continue.
  if (energy && !abqlineis(line, ";")) {
    inputerrtext(" error - illegal ABAQUS LOAD option");
    return true;
  }
  std::string keys;
  // The line already holds the first key, so abqvarlist starts with it and reads on to the ";".
  if (!energy && !abqvarlist(line, keys)) return false;
  // Word 1 is a placeholder for the length, which only abqgather knows once the keys are packed.
  std::vector<std::int64_t> rec = {0, step, t.type};
  if (section) {
    // These 17 words fill record words 4 to 20, so the keys of a section request start at word 21.
    // Both axis kinds come before the words of either axis.
    const std::int64_t words[] = {q.laxe, std::bit_cast<std::int64_t>(q.freq), q.nupd, q.anchor, q.anchorw[0],
                                  q.anchorw[1], q.anchorw[2], q.axis1, q.axis2, q.axis1w[0], q.axis1w[1],
                                  q.axis1w[2], q.axis2w[0], q.axis2w[1], q.axis2w[2], abqnameword(q.surface),
                                  abqnameword(q.section)};
    rec.insert(rec.end(), std::begin(words), std::end(words));
  } else {
    for (Fld f : t.fields) rec.push_back(fieldword(q, f));
  }
  abqgather(rec, keys);
  return true;
}

// A load-case entry of "abdload" or "abcload"; false when the command is
// abandoned.
struct Loadtype {
  const char* word;
  hxint code;
};
constexpr Loadtype dloads[] = {{"pr", -1}, {"tr", -9}, {"ge", -10}};
constexpr Loadtype cloads[] = {{"fc", 0},   {"fd", 1},   {"fv", 2}, {"ft", 3},
                               {"acc", 20}, {"mom", 25}, {"b", 54}};

// Reads one load case and adds a 10-word entry to the words after the procedure data. The flag
// selects which table of load words applies.
bool loadcase(bool distributed) {
  std::array<char, 8> w{};
  if (readword(" By Load Case (blc):", w) != Status::ok) return false;
  if (!wordis(w.data(), "blc")) {
    inputerrtext(" error - illegal option to select a set");
    return false;
  }
  hxint lc = 0;
  if (!abqreadint(" Load Case Number:", lc)) return false;
  if (readword(" type of load:", w) != Status::ok) return false;
  const std::span<const Loadtype> types = distributed ? std::span<const Loadtype>(dloads)
                                                      : std::span<const Loadtype>(cloads);
  const Loadtype* t = nullptr;
  for (const Loadtype& k : types)
    if (wordis(w.data(), k.word)) t = &k;
  if (t == nullptr) {
    inputerrtext(" error - illegal ABAQUS LOAD option");
    return false;
  }
  // An entry is the load case number, the load code and eight zeros. ipar(10) counts the entries
  // and ipar(9) gives the offset of the first, so entry i starts at ipar(9) + 10 * (i - 1).
  cur.appended.push_back(lc);
  cur.appended.push_back(t->code);
  cur.appended.resize(cur.appended.size() + 8, 0);
  ++cur.ipar[9];
  return true;
}

// An answer word among two pairs: value 1 for the first pair, 2 for the
// second; otherwise the message and an input error, the field unchanged.
void choice(const char* prompt, std::initializer_list<std::string_view> one,
            std::initializer_list<std::string_view> two, const char* what, hxint& field, bool& ok) {
  std::array<char, 8> a{};
  // ok reports only whether a word was read. An illegal answer gives a message but leaves ok true,
  // so the step is not abandoned for it.
  ok = readword(prompt, a) == Status::ok;
  if (!ok) return;
  if (wordin(a.data(), one)) field = 1;
  else if (wordin(a.data(), two)) field = 2;
  else illegalword(a, what);
}

// Copies the finished step into the work arrays. The record is added at the end of the step data
// and the pointer of step s is set to it, so storing a number again makes the pointer lead to the
// new record.
void storestep(hxint s, hxint code) {
  const hxint nstep = walen(wa::abaqstepptr);
  if (s > nstep) {
    waensure(wa::abaqstepptr, s);
    // Step numbers may be skipped. With 2 steps present and s = 5, entries 3 and 4 become -1,
    // which cannot be mistaken for the valid offset 0 of the first record.
    for (hxint k = nstep + 1; k < s; ++k) wasetint(wa::abaqstepptr, k, -1);
  }
  const hxint l = walen(wa::abaqstepdata);
  // The pointer is the number of words before the record, so the record's word k is at pointer +
  // k.
  wasetint(wa::abaqstepptr, s, l);
  const auto n = static_cast<hxint>(cur.appended.size());
  // The space must be there before the words are set. The appended words start at word 61, so
  // abqsteprecwords has to cover the 60 words before them.
  waensure(wa::abaqstepdata, l + abqsteprecwords + n);
  wasetint(wa::abaqstepdata, l + 1, code);
  const hxint opts[] = {cur.amplitude, cur.cycle, cur.increments, cur.geometry, cur.monotonic};
  // Words 2 to 6 in the order of opts; a new option inserted there would shift the ones after it.
  for (hxint k = 0; k < 5; ++k) wasetint(wa::abaqstepdata, l + 2 + k, opts[k]);
  wasetreal(wa::abaqstepdata, l + 7, cur.rottol);
  wasetint(wa::abaqstepdata, l + 8, cur.submax);
  wasetint(wa::abaqstepdata, l + 9, cur.restart);
  wasetint(wa::abaqstepdata, l + 10, cur.rewtm);
  wasetint(wa::abaqstepdata, l + 11, cur.rewov);
  // ipar takes words 31 to 40 and rpar words 41 to 60, so ipar(9) and ipar(10), which locate and
  // count the load cases, are words 39 and 40.
  for (hxint k = 0; k < 10; ++k) wasetint(wa::abaqstepdata, l + 31 + k, cur.ipar[k]);
  for (hxint k = 0; k < 20; ++k) wasetreal(wa::abaqstepdata, l + 41 + k, cur.rpar[k]);
  for (hxint k = 0; k < n; ++k)
    wasetint(wa::abaqstepdata, l + 61 + k, cur.appended[static_cast<std::size_t>(k)]);
  // The step's output requests follow it into their array.
  const hxint r = walen(wa::abaqoutreq);
  const auto nr = static_cast<hxint>(cur.requests.size());
  waensure(wa::abaqoutreq, r + nr);
  // Each record already starts with its own length and step number, so the records can follow one
  // another without a pointer array. Reals among them are bit patterns and go over as integers.
  for (hxint k = 0; k < nr; ++k) wasetint(wa::abaqoutreq, r + 1 + k, cur.requests[static_cast<std::size_t>(k)]);
}

// A non-negative count of a step option: a negative value is reported and
// gives 0.
bool nonnegcount(const char* prompt, const char* msg, hxint& field) {
  // The result is false only if no number could be read; a negative count is not a reason to
  // abandon the step.
  hxint v = 0;
  if (!abqreadint(prompt, v)) return false;
  if (v < 0) {
    inputerrtext(msg);
    v = 0;
  }
  field = v;
  return true;
}

}  // namespace

// The integer value of readreal; either sign counts for the limit.
bool abqreadint(std::string_view prompt, hxint& v) {
  double r = 0.0;
  hxint i = 0;
  if (readreal(prompt, r, i) != Status::ok) return false;
  // Written as a negated comparison so that a value that is not a number is refused too. 99999999
  // passes and 100000000 does not; v is left unchanged on failure.
  if (!(std::fabs(r) < 1e8)) {
    inputerrtext(" error - integer value must be below 100000000");
    return false;
  }
  v = i;
  return true;
}

bool abqreadreal(std::string_view prompt, double& v) {
  // readreal also returns an integer value, which is of no use here.
  hxint i = 0;
  return readreal(prompt, v, i) == Status::ok;
}

// readname, where a ";" (which ends a name without being taken) is taken as
// the whole line ";".
Status abqreadline(std::string_view prompt, Line& line) {
  Status st = Status::ok;
  // The ";" has to be looked for first, because readname would stop in front of it without taking
  // it and the caller would never see it.
  if (peekterm(prompt, st)) {
    Name w{};
    if (readword(prompt, w) != Status::ok) return Status::failed;
    // Blanks the whole line before the short word is copied in, since abqlineis requires
    // everything after the word to be blank.
    line.fill(' ');
    std::copy(w.begin(), w.end(), line.begin());
    return Status::ok;
  }
  // A false peekterm can also mean that the input failed, so the status is tested before a name is
  // read.
  if (st != Status::ok) return st;
  return readname(prompt, line);
}

bool abqlineis(const Line& line, std::string_view word) {
  // The comparison is by exact case, and the size test keeps it inside the line. The rest must be
  // blank, so "list2" is not taken for "list".
  if (word.size() > line.size() || std::string_view(line.data(), word.size()) != word) return false;
  return std::all_of(line.begin() + static_cast<std::ptrdiff_t>(word.size()), line.end(),
                     [](char c) { return c == ' '; });
}

// A name is its first 20 characters, blanks cut.
bool abqvarlist(Line& line, std::string& text) {
  // The line comes in holding the first key and goes out holding ";". If it is ";" at the start,
  // the text is left as it was.
  while (!abqlineis(line, ";")) {
    std::size_t m = 20;
    while (m > 0 && line[m - 1] == ' ') --m;
    // A blank line adds neither a name nor a separator.
    if (m > 0) {
      // Counts the separating blank: a text of 3 characters and a name of 4 need 3 + 1 + 4 = 8.
      // Testing before the append keeps the text within abqkeymax.
      const std::size_t need = text.empty() ? m : text.size() + 1 + m;
      if (need > abqkeymax) {
        inputerrtext(" error - output variable names pass 1280 characters");
        return false;
      }
      if (!text.empty()) text += ' ';
      text.append(line.data(), m);
    }
    if (abqreadline(" next variable name or ; :", line) != Status::ok) return false;
  }
  return true;
}

// A key text of c characters takes (c + 7) / 8 words, the bytes after the
// text 0; word 1 of the record is then its length.
void abqgather(std::vector<std::int64_t>& rec, const std::string& text) {
  // 9 characters take 2 words and 8 take 1; an empty text takes none, and the record then ends
  // with its fixed words.
  const auto nk = static_cast<hxint>((text.size() + 7) / 8);
  const std::size_t at = rec.size();
  rec.resize(at + static_cast<std::size_t>(nk), 0);
  if (nk > 0) packtext(text.data(), static_cast<hxint>(text.size()), rec.data() + at, nk);
  // The length counts itself and the keys, so a reader gets to the next record by adding it. It
  // can be set only after the resize, and rec must come in with at least one word.
  rec[0] = static_cast<std::int64_t>(rec.size());
  // The record waits with the step until storestep runs; if the step is abandoned, it is dropped
  // by the clear at the start of the next command.
  cur.requests.insert(cur.requests.end(), rec.begin(), rec.end());
}

// The mark belongs to the step, not to one request, so a "tim" given in one field output request
// also holds for later ones in the same step.
void abqsettimemarks(hxint marks) { cur.timemarks = marks; }

std::int64_t abqnameword(const Name& n) {
  // One word holds exactly the 8 characters of a name, so no length has to be stored with it.
  hxint w = 0;
  packtext(n.data(), 8, &w, 1);
  return w;
}

// Refers to the live step, so the caller sees later changes through it.
const Abqstepcur& abqstepcur() { return cur; }
void abqstepreset() { cur = Abqstepcur{}; }
// This is the highest step number stored, and it includes skipped numbers whose pointer is -1.
hxint abqnstep() { return walen(wa::abaqstepptr); }
// entry must lie between 1 and abqrspcount. The 8 characters have no terminating null after them.
const char* abqrspname(int entry) { return rspnames[static_cast<std::size_t>(entry - 1)].data(); }

void abqstep() {
  // Removes what an abandoned command may have left behind. This must happen before the procedure
  // is read, since some procedures append words of their own.
  cur.appended.clear();
  cur.requests.clear();
  hxint s = 0;
  if (!abqreadint(" Step Sequence Number:", s)) return;
  if (s < 1) {
    inputerrtext(" error - step sequence number must be positive");
    return;
  }
  // The pointer array grows up to the step number and fills the gaps, so this limit also bounds
  // its size.
  if (s > abqstepmax) {
    inputerrtext(" error - step sequence number must not pass 1000000");
    return;
  }
  // The procedure readers write only what is given, so without this a value of the previous step
  // would show up in this one.
  for (hxint& v : cur.ipar) v = 0;
  for (double& v : cur.rpar) v = 0.0;
  const hxint code = readprocedure();
  if (code == 0) return;
  // Step options are not carried over from one step to the next; 0 stands for an option not given.
  cur.amplitude = cur.cycle = cur.increments = cur.geometry = cur.monotonic = 0;
  cur.rottol = 0.0;
  cur.submax = 0;
  // The start value when no restart option is given. "rewfreq" stores its number as it is and
  // "rewni" stores it negated, so the sign tells them apart: "rewni" with 5 gives -5. The later of
  // the two counts.
  cur.restart = -1000000;
  cur.rewtm = cur.rewov = 0;
  cur.timemarks = 1;
  // The load cases follow the words of the procedure. After two frequency ranges this is 10, and
  // it must be taken before the first load case is added.
  cur.ipar[8] = static_cast<hxint>(cur.appended.size());
  for (;;) {
    std::array<char, 8> w{};
    if (readword(" ABAQUS STEP option or ; :", w) != Status::ok) return;
    const char* const d = w.data();
    bool ok = true;
    hxint v = 0;
    if (wordis(d, ";")) {
      // The only place where the step is stored. Each other way out of this function leaves the
      // work arrays without the step.
      storestep(s, code);
      return;
    } else if (wordis(d, "rewfreq")) {
      ok = abqreadint(" Restart Write Frequency:", v);
      if (ok) cur.restart = v;
    } else if (wordis(d, "rewni")) {
      ok = abqreadint(" Restart Write Number Interval:", v);
      if (ok) cur.restart = -v;
    } else if (wordis(d, "rewtm")) {
      cur.rewtm = 1;
    } else if (wordis(d, "rewov")) {
      cur.rewov = 1;
    } else if (wordis(d, "amplitud")) {
      choice(" STEP or RAMP:", {"step", "s"}, {"ramp", "r"}, " is an illegal AMPLITUDE option", cur.amplitude,
             ok);
    } else if (wordis(d, "cycle")) {
      ok = nonnegcount(" Maximum Number Of Iterations In An Increment:",
                       " error - maximum iterations must be non-negative", cur.cycle);
    } else if (wordis(d, "inc")) {
      ok = nonnegcount(" Maximum Number Of Increments In A Step:",
                       " error - maximum increments must be non-negative", cur.increments);
    } else if (wordis(d, "linear")) {
      // "linear" and "nlgeom" share one field: 1 for new, 2 for old and 3 for "nlgeom", with the
      // last one given taking effect.
      choice(" NEW or OLD:", {"new", "n"}, {"old", "o"}, " is an illegal linear option", cur.geometry, ok);
    } else if (wordis(d, "monotoni")) {
      cur.monotonic = 1;
    } else if (wordis(d, "nlgeom")) {
      cur.geometry = 3;
    } else if (wordis(d, "rottol")) {
      ok = abqreadreal(" Maximum Rotational Increment (degrees):", cur.rottol);
      if (ok && !(cur.rottol > 0.0)) inputerrtext(" error - rotation must be positive");
    } else if (wordis(d, "submax")) {
      cur.submax = 1;
    } else if (wordis(d, "abdload") || wordis(d, "abcload")) {
      // The word decides between the distributed and the concentrated load table; the entries of
      // both go into the same list in input order.
      ok = loadcase(wordis(d, "abdload"));
    } else if (const Reqtype* t = filereqtype(w); t != nullptr) {
      // The step number goes into each request record, because the requests of all steps end up in
      // one array.
      ok = filerequest(*t, s);
    } else if (wordis(d, "fielo")) {
      ok = abqfieldout(s);
    } else if (wordis(d, "histo")) {
      ok = abqhistout(s);
    } else {
      illegalword(w, " is an illegal ABAQUS step option");
      // An unknown word abandons the whole step, including options and requests already read.
      return;
    }
    // ok is false when a reader gave up, either on failed input or after its own message, so no
    // further message is given here.
    if (!ok) return;
  }
}

}  // namespace hx
