// The NASTRAN and NE/NASTRAN option cards: see nastopts.h. A card is read
// whole into a local record before anything is stored, so that a card
// abandoned at any prompt leaves the lists and array 182 as they were.
#include "analysis/nastran/nastopts.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "analysis/nastran/nastmats.h"
#include "analysis/options/optwords.h"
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
  void integer(hxint v) { words.push_back(v); }
  void real(double v) { words.push_back(std::bit_cast<std::int64_t>(v)); }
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

// The NE/NASTRAN option loop of a card: each option word taken with its
// value into its field (values[k] for options[k]); any other token ends
// the loop and stays unread. False when a read fails.
bool optionloop(std::initializer_list<std::string_view> options, std::initializer_list<std::string_view> prompts,
                hxint* values) {
  for (;;) {
    char w[8];
    hxint kind = 0;
    if (peekword(" option:", w, kind) != Status::ok) return false;
    if (kind != peekedword) return true;
    std::size_t k = 0;
    for (std::string_view o : options) {
      if (wordis(w, o)) break;
      ++k;
    }
    if (k == options.size()) return true;
    if (readword(" option:", w) != Status::ok) return false;
    if (!readi(*(prompts.begin() + k), values[k])) return false;
  }
}

void grav(bool nenastran) {
  hxint id = 0;
  if (!readid(id)) return;
  double v[4];
  if (!readrealvals({"gravity vector scale factor:", "gravity vector x-component:",
                     "gravity vector y-component:", "gravity vector z-component:"},
                    v))
    return;
  hxint opt[4] = {0, 0, 0, 0};  // cid, tid1, tid2, tid3
  if (nenastran) {
    if (!optionloop({"cid", "tid1", "tid2", "tid3"},
                    {"coordinate system number:", "curve for x-scale factor:", "curve for x-scale factor:",
                     "curve for x-scale factor:"},
                    opt))
      return;
  } else {
    // NASTRAN takes "cid" alone, once.
    char w[8];
    hxint kind = 0;
    if (peekword(" option:", w, kind) != Status::ok) return;
    if (kind == peekedword && wordis(w, "cid")) {
      if (readword(" option:", w) != Status::ok || !readi("coordinate system number:", opt[0])) return;
    }
  }
  Card c;
  c.integer(opt[0]);
  for (double x : v) c.real(x);
  for (int k = 1; k < 4; ++k) c.integer(opt[k]);
  storefixed(Nastcard::grav, id, c);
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
  found = optnotbuilt(Optfamily::nastran, word);
}

void optnenastran(const char* word, hxint& found) {
  found = 1;
  if (sharedcard(word, true)) return;
  found = optnotbuilt(Optfamily::nenastran, word);
}

void nastcardsreset() { analysis::nastcards = Nastcards{}; }

}  // namespace hx
