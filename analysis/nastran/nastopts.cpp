// The NASTRAN and NE/NASTRAN option cards: see nastopts.h. A card is read
// whole into a local record before anything is stored, so that a card
// abandoned at any prompt leaves the lists and array 182 as they were.
#include "analysis/nastran/nastopts.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/nastran/nastmats.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

Nastcards analysis::nastcards;

namespace {

// The kind peekword gives a word (a number is 2).
constexpr hxint peekedword = 3;
constexpr hxint peekednumber = 2;

// A card's fields from word 3 on, each word an integer or the bits of a real.
struct Card {
  std::vector<std::int64_t> words;
  Card() = default;
  // A fixed-length card of k words, its fields 0 (the integers' default).
  explicit Card(hxint k) : words(static_cast<std::size_t>(k - nastcw::fields + 1), 0) {}
  void integer(hxint v) { words.push_back(v); }
  void real(double v) { words.push_back(std::bit_cast<std::int64_t>(v)); }
  std::int64_t& at(hxint w) { return words[static_cast<std::size_t>(w - nastcw::fields)]; }
  void setreal(hxint w, double v) { at(w) = std::bit_cast<std::int64_t>(v); }
  // Words from..to := the unset value (the reals' default).
  void unset(hxint from, hxint to) {
    for (hxint w = from; w <= to; ++w) setreal(w, unsetreal);
  }
};

bool readr(std::string_view prompt, double& v) {
  hxint i = 0;
  return readreal(prompt, v, i) == Status::ok;
}

// An integer field; false when the card is abandoned.
bool readi(std::string_view prompt, hxint& v) {
  double r = 0.0;
  hxint i = 0;
  if (readreal(prompt, r, i) != Status::ok || !nastintvalue(r)) return false;
  v = i;
  return true;
}

bool readintfield(std::string_view prompt, Card& c) {
  hxint v = 0;
  if (!readi(prompt, v)) return false;
  c.integer(v);
  return true;
}

bool readrealfield(std::string_view prompt, Card& c) {
  double v = 0.0;
  if (!readr(prompt, v)) return false;
  c.real(v);
  return true;
}

// The identification number; a number below 1 names no card and is refused.
bool readid(hxint& id) {
  if (!readi("Identification number: ", id)) return false;
  if (id >= 1) return true;
  inputerrtext(" error - identification number " + fmti(id, 8) + " must be positive");
  return false;
}

hxint rec(hxint o, hxint w) { return waint(wa::lcint, o + w); }

// A new record of the kind after the array's last word, linked at the end
// of its list; returns its offset.
hxint appendrecord(Nastcard kind, hxint id, const Card& c) {
  const auto k = static_cast<std::size_t>(kind);
  const hxint o = walen(wa::lcint);
  waensure(wa::lcint, o + nastcw::fields - 1 + static_cast<hxint>(c.words.size()));
  wasetint(wa::lcint, o + nastcw::next, -1);
  wasetint(wa::lcint, o + nastcw::id, id);
  for (std::size_t j = 0; j < c.words.size(); ++j)
    wasetint(wa::lcint, o + nastcw::fields + static_cast<hxint>(j), c.words[j]);
  Nastcards& h = analysis::nastcards;
  if (h.first[k] == -1) h.first[k] = o;
  else wasetint(wa::lcint, h.last[k] + nastcw::next, o);
  h.last[k] = o;
  return o;
}

// A fixed-length card: the record of its id overwritten in place, or a new
// one.
void storefixed(Nastcard kind, hxint id, const Card& c) {
  const hxint o = optrecfind(id, nastcards.first[static_cast<std::size_t>(kind)]);
  if (o == -1) {
    (void)appendrecord(kind, id, c);
    return;
  }
  for (std::size_t j = 0; j < c.words.size(); ++j)
    wasetint(wa::lcint, o + nastcw::fields + static_cast<hxint>(j), c.words[j]);
}

// What an option word does to its field.
enum class Ok {
  code,     // field := the row's code, nothing read
  bit,      // field |= the row's code (each bit once), nothing read
  integer,  // field := the integer read
  real,     // field := the real read
  shock,    // a shock direction: one base-4 digit more, each direction once
};
// Under which code an option is one.
enum class Only { both, nastran, nenastran };

struct Optrow {
  std::string_view word;
  hxint at;
  Ok kind;
  std::string_view prompt = {};
  hxint code = 0;
  Only only = Only::both;
};
using Optrows = std::span<const Optrow>;

// The option loop: each option word of the card, under this code, taken
// and carried out; any other token ends the loop and stays unread. At most
// one option when once is true. False when a read fails (the card is
// abandoned).
bool optionloop(Optrows rows, Card& c, bool nenastran, bool once = false) {
  hxint shocks = 0;  // the directions given, a bit each
  for (int n = 0; !once || n < 1; ++n) {
    char w[8];
    hxint kind = 0;
    if (peekword(" option:", w, kind) != Status::ok) return false;
    if (kind != peekedword) return true;
    const Optrow* r = nullptr;
    for (const Optrow& o : rows) {
      const bool here = o.only == Only::both || (o.only == Only::nenastran) == nenastran;
      if (here && wordis(w, o.word)) {
        r = &o;
        break;
      }
    }
    if (r == nullptr) return true;
    if (readword(" option:", w) != Status::ok) return false;
    switch (r->kind) {
      case Ok::code: c.at(r->at) = r->code; break;
      case Ok::bit: c.at(r->at) |= r->code; break;
      case Ok::integer: {
        hxint v = 0;
        if (!readi(r->prompt, v)) return false;
        c.at(r->at) = v;
        break;
      }
      case Ok::real: {
        double v = 0.0;
        if (!readr(r->prompt, v)) return false;
        c.setreal(r->at, v);
        break;
      }
      case Ok::shock:
        // A direction given again keeps its digit: the field holds at most
        // three, one for each direction.
        if ((shocks & (hxint{1} << r->code)) != 0) break;
        shocks |= hxint{1} << r->code;
        c.at(r->at) = 4 * c.at(r->at) + r->code;
        break;
    }
  }
  return true;
}

constexpr Optrow gravrows[] = {
    {"cid", 3, Ok::integer, "coordinate system number:"},
    {"tid1", 8, Ok::integer, "curve for x-scale factor:", 0, Only::nenastran},
    {"tid2", 9, Ok::integer, "curve for x-scale factor:", 0, Only::nenastran},
    {"tid3", 10, Ok::integer, "curve for x-scale factor:", 0, Only::nenastran},
};

void grav(bool nenastran) {
  hxint id = 0;
  if (!readid(id)) return;
  double v[4];
  if (!readrealvals({"gravity vector scale factor:", "gravity vector x-component:",
                     "gravity vector y-component:", "gravity vector z-component:"},
                    v))
    return;
  Card c(gravwords);
  for (hxint k = 0; k < 4; ++k) c.setreal(4 + k, v[k]);
  // NASTRAN takes "cid" alone, once.
  if (!optionloop(gravrows, c, nenastran, !nenastran)) return;
  storefixed(Nastcard::grav, id, c);
}

constexpr Optrow nlparmrows[] = {
    {"auto", 4, Ok::code, {}, 1},
    {"iter", 4, Ok::code, {}, 2},
    {"semi", 4, Ok::code, {}, 3},
    {"kstep", 5, Ok::integer, "number of iterations:"},
    {"maxiter", 6, Ok::integer, "number of iterations:"},
    {"u", 7, Ok::bit, {}, 1},
    {"p", 7, Ok::bit, {}, 2},
    {"w", 7, Ok::bit, {}, 4},
    {"yes", 8, Ok::code, {}, 1},
    {"no", 8, Ok::code, {}, 2},
    {"all", 8, Ok::code, {}, 3},
    {"maxdiv", 9, Ok::integer, "divergence limit:"},
    {"maxbis", 10, Ok::integer, "number of bisections:"},
    {"maxqn", 11, Ok::integer, "number of quasi-Newton steps:", 0, Only::nastran},
    {"maxls", 12, Ok::integer, "number of line searches:"},
    {"epsu", 13, Ok::real, "displacement error tolerance:"},
    {"epsp", 14, Ok::real, "load error tolerance:"},
    {"epsw", 15, Ok::real, "work error tolerance:"},
    {"fstress", 16, Ok::real, "load error tolerance:"},
    {"rtolb", 17, Ok::real, "maximum rotation increment:"},
    {"lstol", 18, Ok::real, "line search tolerance:"},
    {"maxr", 19, Ok::real, "time iterval for creep:", 0, Only::nastran},
    {"dt", 20, Ok::real, "time iterval for creep:", 0, Only::nastran},
};

void nlparm(bool nenastran) {
  hxint id = 0, n = 0;
  if (!readid(id) || !readi("number of increments:", n)) return;
  Card c(nlparmwords);
  c.at(3) = n;
  c.unset(13, nlparmwords);
  if (!optionloop(nlparmrows, c, nenastran)) return;
  storefixed(Nastcard::nlparm, id, c);
}

constexpr Optrow tstepnlrows[] = {
    {"no", 4, Ok::integer, "output time increment:"},
    {"method", 5, Ok::integer, "output time increment:"},
    {"kstep", 6, Ok::integer, "number of iterations:"},
    {"adjust", 7, Ok::integer, "adjustment skip factor:"},
    {"maxiter", 8, Ok::integer, "number of iterations:"},
    {"u", 9, Ok::bit, {}, 1},
    {"p", 9, Ok::bit, {}, 2},
    {"w", 9, Ok::bit, {}, 4},
    {"maxdiv", 11, Ok::integer, "number of divergence conditions:"},
    {"maxbis", 12, Ok::integer, "number of bisections:"},
    {"maxqn", 13, Ok::integer, "number of quasi-Newton steps:", 0, Only::nastran},
    {"maxls", 14, Ok::integer, "number of line searches:"},
    {"mstep", 15, Ok::integer, "number of line searches:"},
    {"epsu", 16, Ok::real, "displacement error tolerance:"},
    {"epsp", 17, Ok::real, "load error tolerance:"},
    {"epsw", 18, Ok::real, "work error tolerance:"},
    {"fstress", 19, Ok::real, "load error tolerance:"},
    {"rtolb", 20, Ok::real, "maximum rotation increment:"},
    {"utol", 21, Ok::real, "line search tolerance:"},
    {"maxr", 22, Ok::real, "time iterval for creep:"},
    {"rb", 24, Ok::real, "time iterval for creep:"},
    {"lstol", 25, Ok::real, "line search tolerance:", 0, Only::nenastran},
};

void tstepnl(bool nenastran) {
  hxint id = 0, n = 0;
  double dt = 0.0;
  if (!readid(id) || !readi("number of time steps:", n) || !readr("time increments:", dt)) return;
  Card c(tstepnlwords);
  c.at(3) = n;
  c.unset(16, tstepnlwords);
  c.setreal(23, dt);
  if (!optionloop(tstepnlrows, c, nenastran)) return;
  storefixed(Nastcard::tstepnl, id, c);
}

constexpr Optrow ddamrows[] = {
    {"xshk", 5, Ok::shock, {}, 1},
    {"yshk", 5, Ok::shock, {}, 2},
    {"zshk", 5, Ok::shock, {}, 3},
    {"fadir", 6, Ok::integer, "forward/aft component:"},
    {"vdir", 7, Ok::integer, "vertical component:"},
    {"gcf", 22, Ok::real, "mass conversion factor:"},
    {"minacc", 23, Ok::real, "minimum acceleration:"},
    {"cutoff", 24, Ok::real, "Modal mass cutoff:"},
    {"elastic", 8, Ok::code, {}, 1},
    {"plastic", 8, Ok::code, {}, 2},
};

void ddamdat() {
  hxint id = 0;
  if (!readid(id)) return;
  Card c(ddamwords);
  c.unset(21, ddamwords);
  char w[8];
  if (readword("ship type: ", w) != Status::ok) return;
  c.at(3) = wordis(w, "surface") ? 1 : wordis(w, "submerg") ? 2 : 0;
  if (readword("mounting location type: ", w) != Status::ok) return;
  c.at(4) = wordis(w, "deck") ? 1 : wordis(w, "hull") ? 2 : wordis(w, "shell") ? 3 : 0;
  if (c.at(3) == 1 && (c.at(4) == 2 || c.at(4) == 3)) {
    double a4 = 0.0;
    if (!readr("acceleration weight factor 4: ", a4)) return;
    c.setreal(21, a4);
  }
  // Read as the prompts go, stored in the record's order.
  constexpr std::string_view prompts[] = {
      "velocity scale factor 1: ",        "velocity scale factor 2: ",        "velocity scale factor 3: ",
      "velocity weight factor 1: ",       "velocity weight factor 2: ",       "velocity weight factor 3: ",
      "acceleration scale factor 1: ",    "acceleration scale factor 2: ",    "acceleration scale factor 3: ",
      "acceleration weight factor 1: ",   "acceleration weight factor 2: ",   "acceleration weight factor 3: "};
  constexpr hxint words[] = {9, 10, 11, 15, 16, 17, 12, 13, 14, 18, 19, 20};
  for (std::size_t k = 0; k < std::size(prompts); ++k) {
    double v = 0.0;
    if (!readr(prompts[k], v)) return;
    c.setreal(words[k], v);
  }
  if (!optionloop(ddamrows, c, true)) return;
  storefixed(Nastcard::ddamdat, id, c);
}

void randps() {
  hxint id = 0;
  Card c;
  if (!readid(id) || !readintfield("excited load set id number:", c) ||
      !readintfield("applied load set id number:", c) || !readintfield("spectral density curve number:", c) ||
      !readrealfield("real part of complex number:", c) || !readrealfield("imaginary part of complex number:", c))
    return;
  storefixed(Nastcard::randps, id, c);
}

void randt1() {
  hxint id = 0;
  Card c;
  if (!readid(id) || !readintfield("number of time lag intervals:", c) ||
      !readrealfield("starting time lag:", c) || !readrealfield("maximum time lag:", c))
    return;
  storefixed(Nastcard::randt1, id, c);
}

// TSTEP: the rows gather in the card; a record of the id is superseded and
// the card appended.
void tstep() {
  hxint id = 0;
  if (!readid(id)) return;
  Card rows;
  hxint n = 0;
  for (;;) {
    if (!readintfield("number of time steps:", rows) || !readrealfield("time increment:", rows) ||
        !readintfield("skip factor:", rows))
      return;
    ++n;
    char w[8];
    hxint kind = 0;
    if (peekword(" number of time steps:", w, kind) != Status::ok) return;
    if (kind != peekednumber) break;
  }
  Card c;
  c.integer(n);
  c.words.insert(c.words.end(), rows.words.begin(), rows.words.end());
  if (const hxint o = optrecfind(id, nastcards.first[static_cast<std::size_t>(Nastcard::tstep)]); o != -1)
    wasetint(wa::lcint, o + nastcw::id, -1);
  (void)appendrecord(Nastcard::tstep, id, c);
}

// The cards both codes share; false for a word that is none of them.
bool sharedcard(const char* word, bool nenastran) {
  if (wordis(word, "grav")) grav(nenastran);
  else if (wordis(word, "randps")) randps();
  else if (wordis(word, "randt1")) randt1();
  else if (wordis(word, "tstep")) tstep();
  else if (wordis(word, "nlparm")) nlparm(nenastran);
  else if (wordis(word, "tstepnl")) tstepnl(nenastran);
  else return false;
  return true;
}

}  // namespace

hxint optrecfind(hxint id, hxint first) {
  // A list of records that lie within the array; a link out of it ends the walk.
  const hxint len = walen(wa::lcint);
  for (hxint o = first, steps = 0; o >= 0 && o + nastcw::id <= len && steps <= len; o = rec(o, nastcw::next), ++steps)
    if (rec(o, nastcw::id) == id) return o;
  return -1;
}

void optnastran(const char* word, hxint& found) {
  found = 1;
  if (sharedcard(word, false)) return;
  if (wordis(word, "sol")) {
    hxint v = 0;
    if (readi(" solution number:", v)) analysis::nastcards.sol = v;
    return;
  }
  found = 0;
}

void optnenastran(const char* word, hxint& found) {
  found = 1;
  if (sharedcard(word, true)) return;
  if (wordis(word, "ddamdat")) {
    ddamdat();
    return;
  }
  found = 0;
}

void nastcardsreset() { analysis::nastcards = Nastcards{}; }

}  // namespace hx
