// The ANSYS options command: see ansysopts.h. This file holds the block,
// the list reader, the general, solver and thermal options, the
// temperature table and the handler that tries the option groups in turn.
#include "analysis/options/ansysopts.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/status.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

Ansopt block;

// The kind peekword gives a number.
constexpr hxint peekednumber = 2;

std::string pad8(std::string_view s) {
  std::string t(s);
  if (t.size() < 8) t.resize(8, ' ');
  return t;
}

std::string_view text8(const char (&w)[8]) { return {w, 8}; }

// "antype": the value kept unless it is one of the analysis types.
void antypeword() {
  hxint v = 0;
  if (!readintval(" Analysis option:", v)) return;
  if (v == -1 || (v >= 0 && v <= 4) || v == 7 || v == 8) block.antype = v;
  else ansinvalid(fmti(v, 8));
}

void autotsword() {
  char w[8];
  if (readword(" switch (on/off): ", w) != Status::ok) return;
  if (wordis(w, "on")) block.autots = 1;
  else if (wordis(w, "off")) block.autots = 0;
  else inputerrtext(" error - illegal timing swith");
}

constexpr Wordcode<hxint> solvers[] = {
    {"front", 1}, {"sparse", 2}, {"jcg", 3}, {"jcgo", 4},  {"iccg", 5},  {"pcg", 6},
    {"pcgo", 7},  {"amg", 8},    {"dds", 9}, {"ddsb", 10}, {"iter", 11},
};

// "eqslv": the solver, for "pcg" and "pcgo" the multiplier first; the
// tolerance is read in every case, also after a word that names no solver.
void eqslvword() {
  char w[8];
  if (readword(" Solution Method: ", w) != Status::ok) return;
  const hxint code = wordcode(w, solvers);
  if (code == 6 || code == 7) {
    if (!readrealval(" multiplier:", block.eqmult)) return;
  }
  if (code > 0) block.eqslv = code;
  else ansinvalid(text8(w));
  (void)readrealval(" tolerance:", block.eqtol);
}

// A vector option: three reals, each with its prompt.
struct Vecword {
  std::string_view word;
  double (Ansopt::*field)[3];
  std::string_view px, py, pz;
};
constexpr std::string_view dox = " global angular acceleration (x) :", doy = " global angular acceleration (y) :",
                           doz = " global angular acceleration (z) :";
constexpr std::string_view omx = " global angular velocity (x) :", omy = " global angular velocity (y) :",
                           omz = " global angular velocity (z) :";
constexpr Vecword vecwords[] = {
    {"cgloc", &Ansopt::cgloc, " x-coordinate:", " y-coordinate:", " z-coordinate:"},
    {"domega", &Ansopt::domega, dox, doy, doz},
    {"omega", &Ansopt::omega, omx, omy, omz},
    {"dcgomg", &Ansopt::dcgomg, dox, doy, doz},
    {"cgomga", &Ansopt::cgomga, omx, omy, omz},
    {"acel", &Ansopt::acel, " global x-acceleration:", " global y-acceleration:", " global z-acceleration:"},
};

// The general options; true when the word was one of them.
bool generalword(const char* word) {
  if (wordis(word, "antype")) antypeword();
  else if (wordis(word, "autots")) autotsword();
  else if (wordis(word, "antime")) (void)readrealval(" termination time:", block.antime);
  else if (wordis(word, "andtime")) (void)readrealval(" time step size:", block.andtime);
  else if (wordis(word, "eqslv")) eqslvword();
  else {
    const auto v = std::ranges::find_if(vecwords, [&](const Vecword& r) { return wordis(word, r.word); });
    if (v != std::end(vecwords)) {
      (void)readrealvals({v->px, v->py, v->pz}, block.*(v->field));
    } else if (wordis(word, "ktemp")) {
      (void)readintval(" heat generation option:", block.ktemp);
    } else {
      return false;
    }
  }
  return true;
}

// "mptemp": a new table in place of the old one, group by group while the
// next item is a number; an item that is none stays in the input (a ";"
// there ends the table). Each group keeps at most six temperatures.
void mptempword() {
  block.mptstate = -1;
  block.mptemp.clear();
  block.mptgroups = 0;
  for (;;) {
    char w[8];
    hxint kind = 0;
    if (peekword(" starting location or ; :", w, kind) != Status::ok || kind != peekednumber) return;
    hxint start = 0;
    if (!readintval(" starting location:", start)) return;
    double values[100];
    hxint n = 0, status = 0;
    readlist("table data entry", values, 100, n, status);
    if (status == 1) return;
    // The list reader has reported its error as an input error already.
    if (status != 0) return putmsgtext(" error - list too long");
    n = std::min(n, mptempmax);
    block.mptemp.push_back({start, std::vector<double>(values, values + n)});
    block.mptgroups = static_cast<hxint>(block.mptemp.size());
    block.mptstate = 1;
  }
}

bool thermalword(const char* word) {
  if (wordis(word, "mptemp")) mptempword();
  else if (wordis(word, "toffset")) (void)readrealval(" temperature offset:", block.toffst);
  else return false;
  return true;
}

}  // namespace

const Ansopt& ansopt() { return block; }
Ansopt& ansoptset() { return block; }
void ansoptreset() { block = Ansopt{}; }

void ansinvalid(std::string_view word) {
  inputerrtext(" error - ANSYS option " + pad8(word) + " invalid");
}

void ansinvalid(std::string_view keyword, std::string_view word) {
  inputerrtext(" error - ANSYS option " + pad8(keyword) + ": " + pad8(word) + " invalid");
}

void anstablefull(std::string_view word) {
  inputerrtext(" error - ANSYS option " + pad8(word) + " holds " + std::to_string(anstablemax) +
               " entries at most");
}

void anstextput(std::span<char> field, std::span<const char> word) {
  const auto n = static_cast<std::ptrdiff_t>(std::min(field.size(), word.size()));
  std::copy_n(word.begin(), n, field.begin());
  std::fill(field.begin() + n, field.end(), ' ');
}

bool ansreadrow(const Ansrow& r) {
  switch (r.act) {
    case Ansact::code: block.*(r.ifield) = r.code; break;
    case Ansact::integer: return readintval(r.prompt, block.*(r.ifield));
    case Ansact::real: return readrealval(r.prompt, block.*(r.rfield));
    case Ansact::text:
    case Ansact::word8: {
      char t[8];
      if (readword(r.prompt, t) != Status::ok) return false;
      if (r.act == Ansact::text) anstextput(block.*(r.tfield), t);
      else anstextput(block.*(r.wfield), t);
      break;
    }
    case Ansact::name: return readname(r.prompt, block.*(r.nfield)) == Status::ok;
  }
  return true;
}

const Ansrow* ansrowof(std::span<const Ansrow> rows, const char* word) {
  const auto r = std::ranges::find_if(rows, [&](const Ansrow& row) { return wordis(word, row.word); });
  return r == rows.end() ? nullptr : &*r;
}

bool ansreadops(std::span<const Ansrow> rows) {
  return std::ranges::all_of(rows, [](const Ansrow& r) { return ansreadrow(r); });
}

bool ansreadlist(const Anslist& list, Ansspecial special) {
  const std::string_view prompt = list.form == Ansform::named ? list.prompt : " next option or ;:";
  for (;;) {
    char w[8];
    if (readword(prompt, w) != Status::ok) return false;
    if (wordis(w, ";")) return true;
    if (special != nullptr) {
      const Anstake t = special(Wordview(w, 8));
      if (t == Anstake::ended) return false;
      if (t == Anstake::taken) continue;
    }
    const Ansrow* r = ansrowof(list.rows, w);
    if (r == nullptr) {
      if (list.form == Ansform::named) {
        ansinvalid(list.keyword, text8(w));
        return false;
      }
      ansinvalid(text8(w));
      if (list.form == Ansform::stop) return false;
      continue;
    }
    if (!ansreadrow(*r)) return false;
    if (r->mark != nullptr && block.*(r->mark) < 0) block.*(r->mark) = r->markto;
  }
}

const Anskey* anskeylist(std::span<const Anskey> keys, const char* word, bool& semicolon) {
  const auto k = std::ranges::find_if(keys, [&](const Anskey& key) { return wordis(word, key.word); });
  if (k == keys.end()) return nullptr;
  k->start(block);
  semicolon = ansreadlist({k->word, k->prompt, k->form, k->rows}, k->special);
  return &*k;
}

// The option groups in the order the handler tries them: the general
// options, the analysis controls and electromagnetic options, the thermal
// options, the nonlinear controls, the dynamic analysis options, the
// spectrum options (the mode combinations among them).
void optansys(const char* word, hxint& found) {
  found = 1;
  if (generalword(word) || anscontrol(word) || thermalword(word) || optansnl(word) || ansdynamic(word) ||
      ansspectrum(word))
    return;
  found = 0;
}

}  // namespace hx
