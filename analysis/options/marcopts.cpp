// The MARC option words: see marcopts.h (marcopt) and optcmds.h (optmarc).
//
// Each word is a command of its own: a switch sets its field to 1; a value
// word reads one integer, holds it to its range and stores it only when
// accepted; "linear" and "dyop" read a word; "buck", "creep" and "pore"
// read several operands, each command ending at its first refusal with what
// it stored before. Every refusal is its message and an input error.
#include "analysis/options/marcopts.h"

#include <array>
#include <utility>
#include <limits>
#include <string_view>

#include "analysis/nastran/nastmats.h"
#include "analysis/options/optcmds.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

Marcopt rec;

using Field = hxint Marcopt::*;

struct Switchword {
  const char* word;
  Field field;
};
constexpr Switchword switchwords[] = {
    {"bmpar", &Marcopt::bmpar}, {"nolist", &Marcopt::nolist}, {"elastic", &Marcopt::elastic},
    {"fourier", &Marcopt::fourier}, {"imfss", &Marcopt::imfss}, {"lancz", &Marcopt::lancz},
    {"msrec", &Marcopt::msrec}, {"harm", &Marcopt::harm}, {"cxdp", &Marcopt::cxdp},
    {"inrt", &Marcopt::inrt}, {"spra", &Marcopt::spra}, {"rpfl", &Marcopt::rpfl},
    {"ldisp", &Marcopt::ldisp}, {"uplgr", &Marcopt::uplgr}, {"fspl", &Marcopt::fspl},
    {"folf", &Marcopt::folf}, {"visco", &Marcopt::visco}, {"couple", &Marcopt::couple},
};

constexpr hxint nolimit = std::numeric_limits<hxint>::max();

// A value word: one integer accepted in lo..hi; a refused value is not
// stored, and clears the field clears names.
struct Valueword {
  const char* word;
  const char* prompt;
  Field field;
  hxint lo, hi;
  const char* error;
  Field clears = nullptr;
};
constexpr Valueword valuewords[] = {
    {"maxall", " number of words in work space:", &Marcopt::maxall, 20000, nolimit,
     " error - work space must be at least 20000"},
    {"cpu", " number of CPUs:", &Marcopt::ncpu, 1, nolimit, " error - number of CPUs must be positive"},
    {"vlength", " optimal vector length:", &Marcopt::vlength, 1, nolimit,
     " error - vector length must be positive"},
    {"nfexp", " number of Fourier expansions:", &Marcopt::nfexp, 1, nolimit,
     " error - number of Fourier expansions must be positive"},
    {"mxharm", " maximum number of harmonics:", &Marcopt::mxharm, 1, nolimit,
     " error - number of harmonics must be positive"},
    {"nldff", " number of degrees of freedoms:", &Marcopt::nldff, 1, nolimit,
     " error - degrees of freedoms must be positive"},
    {"frsy", " symmetry flag:", &Marcopt::frsy, -2, 2, " error - illegal Fourier expansion symmetry option"},
    {"mxst", " maximum Fourier expansion stations:", &Marcopt::mxst, 1, nolimit,
     " error - number of Fourier expansion stations must be positive"},
    {"mxmo", " maximum number of modes:", &Marcopt::mxmo, 1, nolimit,
     " error - number of modes must be positive"},
    {"xcit", " maximum number excitations:", &Marcopt::xcit, 0, nolimit,
     " error - maximum number excitations must be non-negative"},
    {"xdll", " maximum number excitation load lists:", &Marcopt::xdll, 0, nolimit,
     " error - maximum number of lists must be non-negative"},
    {"nelx", " maximum number of elements:", &Marcopt::nelx, 0, nolimit,
     " error - maximum number of elements must be non-negative"},
    {"sdpf", " number of data points:", &Marcopt::sdpf, 0, nolimit,
     " error - number of data points must be non-negative", &Marcopt::spra},
};

enum class Got { value, refused, ended };

// One integer operand held to lo..hi. ended: the read ended the command
// (end of input). refused: its message and an input error were given, for
// a value outside lo..hi or one too large to be the number typed; a
// refusal first sets the field clears names to 0, since the input error
// may end the run.
Got readmarcint(std::string_view prompt, hxint lo, hxint hi, std::string_view error, hxint& v,
                Field clears = nullptr) {
  double r = 0.0;
  hxint i = 0;
  if (readreal(prompt, r, i) != Status::ok) return Got::ended;
  hxint keep = 0;
  if (clears != nullptr) std::swap(keep, rec.*clears);
  if (!nastintvalue(r)) return Got::refused;
  if (!within(i, lo, hi)) {
    inputerrtext(error);
    return Got::refused;
  }
  if (clears != nullptr) rec.*clears = keep;
  v = i;
  return Got::value;
}

void valueword(const Valueword& w) {
  hxint v = 0;
  if (readmarcint(w.prompt, w.lo, w.hi, w.error, v, w.clears) == Got::value) rec.*w.field = v;
}

// A yes or no answer: 1 "y" or "yes", 0 "n" or "no", -1 another word.
hxint yesno(Wordview w) {
  if (wordin(w, {"y", "yes"})) return 1;
  if (wordin(w, {"n", "no"})) return 0;
  return -1;
}

// A yes or no answer into the field; refused (after the message and the
// input error) for another word, which first sets the field clears names
// to 0.
Got yesnoword(std::string_view prompt, Field field, std::string_view error, Field clears = nullptr) {
  std::array<char, 8> w{};
  if (readword(prompt, w) != Status::ok) return Got::ended;
  const hxint a = yesno(w);
  if (a < 0) {
    if (clears != nullptr) rec.*clears = 0;
    inputerrtext(error);
    return Got::refused;
  }
  rec.*field = a;
  return Got::value;
}

void linearword() {
  std::array<char, 8> w{};
  if (readword(" save beta W or WO stress-strain law:", w) != Status::ok) return;
  if (wordis(w, "w")) rec.linear = 1;
  else if (wordis(w, "wo")) rec.linear = 0;
  else inputerrtext(" error - illegal linear option");
}

// "dyop": the request, then the method; an unknown method keeps the one
// stored before.
void dyopword() {
  static constexpr Wordcode<hxint> methods[] = {{"modal", 1}, {"newmark", 2}, {"houbolt", 3}, {"central", 4}};
  rec.dyop = 1;
  std::array<char, 8> w{};
  if (readword(" dynamic analysis option:", w) != Status::ok) return;
  if (const hxint m = wordcode(w.data(), methods); m != 0) rec.dyoptype = m;
  else inputerrtext(" error - illegal dynamic analysis option");
}

// "buck": the request, the most modes and the positive modes, then the
// recovery answer; a refused operand withdraws the request.
void buckword() {
  struct Modes {
    Field field;
    const char* prompt;
  };
  static constexpr Modes modes[] = {{&Marcopt::buckmax, " maximum number of buckling modes:"},
                                    {&Marcopt::buckpos, " number of positive buckling modes:"}};
  rec.buck = 1;
  for (const Modes& m : modes) {
    hxint v = 0;
    if (readmarcint(m.prompt, 0, nolimit, " error - number of modes must be positive", v, &Marcopt::buck) !=
        Got::value)
      return;
    rec.*m.field = v;
  }
  yesnoword(" recovery or storing option (Y or N):", &Marcopt::buckrec,
            " error - illegal recovery or store option", &Marcopt::buck);
}

void creepword() {
  rec.creep = 1;
  hxint t = 0;
  if (readmarcint(" creep type:", 0, 2, " error - illegal creep type", t) != Got::value) return;
  rec.creeptype = t;
  if (yesnoword(" Creep Kelvin Model (Y or N):", &Marcopt::kelvin,
                " error illegal Creep Kelvin Model option") != Got::value)
    return;
  yesnoword(" Implicit Maxwell Creep (Y or N):", &Marcopt::maxwell,
            " error - illegal Implicit Maxwell Creep option");
}

// "pore": the type is stored before the stress answer; the request only
// after both.
void poreword() {
  hxint t = 0;
  if (readmarcint(" type of soil analysis:", 0, 2, " error - illegal soil analysis option", t) != Got::value)
    return;
  rec.soiltype = t;
  if (yesnoword(" soil stress analysis option (Y or N):", &Marcopt::soilstress,
                " error - illegal soil stress analysis option") != Got::value)
    return;
  rec.pore = 1;
}

}  // namespace

const Marcopt& marcopt() { return rec; }
void marcoptreset() { rec = Marcopt{}; }

void optmarc(const char* word, hxint& found) {
  found = 1;
  for (const Switchword& s : switchwords)
    if (wordis(word, s.word)) {
      rec.*s.field = 1;
      return;
    }
  for (const Valueword& v : valuewords)
    if (wordis(word, v.word)) return valueword(v);
  if (wordis(word, "linear")) return linearword();
  if (wordis(word, "dyop")) return dyopword();
  if (wordis(word, "buck")) return buckword();
  if (wordis(word, "creep")) return creepword();
  if (wordis(word, "pore")) return poreword();
  found = 0;
}

}  // namespace hx
