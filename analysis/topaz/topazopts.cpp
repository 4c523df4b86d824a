// The TOPAZ3D and ES3D analysis options: see topazopts.h.
#include "analysis/topaz/topazopts.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "analysis/options/dynaopts.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The handler a row is read for: "tz3dopts"/"es3dopts" (t) or "otz3dops" (o).
enum class Twin : std::uint8_t { t, o };

enum class Kind : std::uint8_t {
  real,     // a real value into a real field
  integer,  // the integer value into an integer field
  set,      // no operand: the integer field := value
  choice,   // a value word, one of the listed words, its code into the field
  rband,    // the wavelength break points
  emiss,    // an emissivity curve
  es3d,     // the ES3D command word: the active code becomes 14
};

// A failed check: the value stays in the field (kept) or is not stored
// (refused); either way the message and the input error follow.
enum class Fail : std::uint8_t { kept, refused };

constexpr double inf = std::numeric_limits<double>::infinity();

// The values a twin accepts, and the message of any other (null: no check).
struct Check {
  double lo = -inf, hi = inf;
  const char* msg = nullptr;
};

struct Choice {
  const char* word;
  hxint code;
};

// One keyword. A row whose o check is not given takes the t one; a row
// that the old twin does not know has tonly set.
struct Tzrow {
  const char* key;
  Kind kind;
  const char* prompt = "";
  double Dynaopt::*real = nullptr;
  hxint Dynaopt::*integer = nullptr;
  hxint value = 0;
  Fail fail = Fail::kept;
  Check t{}, o{};
  bool tonly = false;
  // A warning of the t twin: before the value of an integer is read; for a
  // choice, at a word of twarned, which then changes nothing.
  const char* twarn = nullptr;
  std::span<const Choice> tchoices{}, ochoices{};
  std::span<const std::string_view> twarned{};
};

constexpr const char* negsteps = " error - number of steps must not be negative";
constexpr const char* negiters = " error - number of iterations must not be negative";
constexpr const char* negstep = " error - time step cannot be negative";
constexpr Check nonneg(const char* msg) { return {.lo = 0.0, .hi = inf, .msg = msg}; }

constexpr Choice tunits[] = {{"kelvin", 4}, {"rankine", 5}};
constexpr Choice ounits[] = {{"dimensio", 1}, {"centigra", 2}, {"fahrenhe", 3}, {"kelvin", 4}, {"rankine", 5}};
// The units the new deck no longer takes: warned about, nothing changed.
constexpr std::string_view tunitswarned[] = {"dimensio", "fahrenhe", "centigra"};
constexpr Choice stepcodes[] = {{"fixed", 0}, {"variable", 1}};
constexpr Choice tradiation[] = {{"view", 1},     {"exchange", 2}, {"fbexchng", 2},
                                 {"bbexchng", 3}, {"nfaxchng", 4}, {"faexchng", -2}};
constexpr Choice oradiation[] = {{"view", 1}, {"exchange", 2}};

using D = Dynaopt;
constexpr Tzrow rows[] = {
    {.key = "es3dopts", .kind = Kind::es3d, .tonly = true},
    {.key = "timin", .kind = Kind::real, .prompt = " initial time:", .real = &D::tztimin},
    {.key = "iunit", .kind = Kind::choice, .prompt = " temperature units:", .integer = &D::tziunit,
     .t = {.msg = " error - illegal temperature units option"},
     .twarn = " warning - temperature units option must be kelvin or rakine", .tchoices = tunits,
     .ochoices = ounits, .twarned = tunitswarned},
    {.key = "solver", .kind = Kind::integer, .prompt = " Solver type:", .integer = &D::tzsolver,
     .fail = Fail::refused, .t = {0, 6, " error - illegal solver option"},
     .o = {0, 1, " error - illegal solver option"}},
    {.key = "flux", .kind = Kind::set, .integer = &D::tzflux, .value = 1},
    {.key = "phase", .kind = Kind::set, .integer = &D::tzphase, .value = 1},
    {.key = "bwmo", .kind = Kind::integer, .prompt = " bandwidth minimization:", .integer = &D::tzbwmo,
     .t = {0, 2, " error - illegal bandwidth minimization option"}},
    {.key = "timend", .kind = Kind::real, .prompt = " termination time:", .real = &D::tztimend},
    {.key = "delt", .kind = Kind::real, .prompt = " time step:", .real = &D::tzdelt, .t = nonneg(negstep)},
    {.key = "step", .kind = Kind::choice, .prompt = " time step code:", .integer = &D::tzstep,
     .t = {.msg = " error - illegal time step code"}, .tchoices = stepcodes, .ochoices = stepcodes},
    {.key = "dctol", .kind = Kind::real, .prompt = " equilibrium convergence tolerance:", .real = &D::tzdctol},
    {.key = "iprt", .kind = Kind::integer, .prompt = " steps between print dumps:", .integer = &D::tziprt,
     .t = nonneg(negsteps)},
    {.key = "iplt", .kind = Kind::integer, .prompt = " steps between TAURUS dumps:", .integer = &D::tziplt,
     .t = nonneg(negsteps)},
    {.key = "tipar", .kind = Kind::real, .prompt = " time integration parameter:", .real = &D::tztipar},
    {.key = "nbsr", .kind = Kind::integer, .prompt = " #steps between conductance reform.:",
     .integer = &D::tznbsr, .t = nonneg(negsteps),
     .twarn = " warning - number of steps between conduct. reform. no longer used"},
    {.key = "nbei", .kind = Kind::integer, .prompt = " #steps between equilibrium iter.:",
     .integer = &D::tznbei, .t = nonneg(negsteps),
     .twarn = " warning - number of steps between equilib. iters. no longer used"},
    {.key = "nibsr", .kind = Kind::integer, .prompt = " max. equilibriums/conductance:",
     .integer = &D::tznibsr, .t = nonneg(negiters)},
    {.key = "msrf", .kind = Kind::integer, .prompt = " max. conductance/step:", .integer = &D::tzmsrf,
     .t = nonneg(" error - number of reformations must not be negative")},
    {.key = "sbrf", .kind = Kind::integer, .prompt = " #steps between restart dumps:", .integer = &D::tzsbrf,
     .t = nonneg(negsteps)},
    {.key = "radiatio", .kind = Kind::choice, .prompt = " radiation type:", .integer = &D::tzradiat,
     .t = {.msg = " error - illegal radiation calculation type"}, .o = {.msg = " error - illegal radiation type"},
     .tchoices = tradiation, .ochoices = oradiation},
    {.key = "transien", .kind = Kind::set, .integer = &D::tztransien, .value = 1},
    {.key = "steady", .kind = Kind::set, .integer = &D::tztransien, .value = 0},
    {.key = "dtmin", .kind = Kind::real, .prompt = " minimum time step:", .real = &D::tzdtmin, .t = nonneg(negstep)},
    {.key = "dtmax", .kind = Kind::real, .prompt = " maximum time step:", .real = &D::tzdtmax, .t = nonneg(negstep)},
    {.key = "dcmx", .kind = Kind::real, .prompt = " maximum temperature step:", .real = &D::tzdcmx},
    {.key = "mfts", .kind = Kind::real, .prompt = " time step factor:", .real = &D::tzmfts,
     .t = {0.0, 1.0, " error - factor must be between 0. and 1."},
     .o = nonneg(" error - factor must not be negative")},
    {.key = "linear", .kind = Kind::set, .integer = &D::tznonlin, .value = 0},
    {.key = "nonlinea", .kind = Kind::set, .integer = &D::tznonlin, .value = 1},
    {.key = "tzrelax", .kind = Kind::real, .prompt = " relaxation parameter:", .real = &D::tzrelax},
    {.key = "nssd", .kind = Kind::integer, .prompt = " #viewfactor subsurfaces:", .integer = &D::tznssd},
    {.key = "sbc", .kind = Kind::real, .prompt = " Stefan-Boltzmann constant:", .real = &D::tzsbc},
    {.key = "rctol", .kind = Kind::real, .prompt = " radiosity convergence tolerance:", .real = &D::tzrctol},
    {.key = "mrdi", .kind = Kind::integer, .prompt = " max. radiosity iterations:", .integer = &D::tzmrdi,
     .t = nonneg(negiters)},
    {.key = "rband", .kind = Kind::rband},
    {.key = "emissivi", .kind = Kind::emiss},
    {.key = "cgtol", .kind = Kind::real, .prompt = " conjugate gradient tolerance:", .real = &D::tzcgtol,
     .fail = Fail::refused, .t = nonneg(" error - conj. grad. conv. tol. must not be negative"), .tonly = true},
    {.key = "tzmem", .kind = Kind::integer, .prompt = " in-core stiffness memory size:", .integer = &D::tzmem,
     .fail = Fail::refused, .t = nonneg(" error - memory size must not be negative"), .tonly = true},
};

const Tzrow* findrow(const char* word, Twin who) {
  for (const Tzrow& r : rows)
    if (wordis(word, r.key)) return who == Twin::o && r.tonly ? nullptr : &r;
  return nullptr;
}

const Check& checkof(const Tzrow& r, Twin who) {
  return who == Twin::o && (r.o.msg != nullptr) ? r.o : r.t;
}

// A value read is stored unless the check refuses it; the message and the
// input error follow a failed check.
template <class T>
void checked(const Tzrow& r, Twin who, T Dynaopt::*field, T v) {
  const Check& c = checkof(r, who);
  const double x = static_cast<double>(v);
  const bool ok = c.msg == nullptr || (x >= c.lo && x <= c.hi);
  if (ok || r.fail == Fail::kept) dynaoptset().*field = v;
  if (!ok) inputerrtext(c.msg);
}

void choice(const Tzrow& r, Twin who) {
  char w[8];
  if (readword(r.prompt, w) != Status::ok) return;
  for (const Choice& c : who == Twin::t ? r.tchoices : r.ochoices) {
    if (!wordis(w, c.word)) continue;
    dynaoptset().*r.integer = c.code;
    return;
  }
  if (who == Twin::t) {
    for (std::string_view warned : r.twarned) {
      if (!wordis(w, warned)) continue;
      putmsgtext(r.twarn);
      return;
    }
  }
  inputerrtext(checkof(r, who).msg);
}

// A list of at most 8 values into a row of the emissivity table from its
// first value on; the words after the last value read keep what they held.
// The list reader writes each value and its count as it reads them, so a
// list that it refuses past its eighth value keeps the eight.
void listrow(std::string_view item, int row, hxint& count) {
  hxint status = 0;
  readlist(item, emisstabset().row[row], emissvalues, count, status);
}

void emissivity() {
  double rv = 0.0;
  hxint n = 0;
  if (readreal(" emissivity curve number:", rv, n) != Status::ok) return;
  // Rows 1 to 10 are the curves, although the message speaks of 8.
  if (n < 1 || n >= emissrows) {
    inputerrtext(" error - emissivity curve number must be between 1 and 8");
    return;
  }
  // The highest curve counts whatever the list reader reports: it is
  // raised before the list, which an error may leave part-read.
  if (n > dynaopt().tznemiss) dynaoptset().tznemiss = n;
  hxint values = 0;  // the count of a curve is not kept
  listrow("emissivity", static_cast<int>(n), values);
}

void tzoption(Twin who, const char* word, hxint& found) {
  found = 1;
  const Tzrow* r = findrow(word, who);
  if (r == nullptr) {
    found = 0;
    return;
  }
  double rv = 0.0;
  hxint iv = 0;
  switch (r->kind) {
    case Kind::real:
      if (readreal(r->prompt, rv, iv) == Status::ok) checked(*r, who, r->real, rv);
      return;
    case Kind::integer:
      if (who == Twin::t && r->twarn != nullptr) putmsgtext(r->twarn);
      if (readreal(r->prompt, rv, iv) == Status::ok) checked(*r, who, r->integer, iv);
      return;
    case Kind::set:
      dynaoptset().*r->integer = r->value;
      return;
    case Kind::choice:
      choice(*r, who);
      return;
    case Kind::rband:
      listrow("wavelength break point", 0, dynaoptset().tznrband);
      return;
    case Kind::emiss:
      emissivity();
      return;
    case Kind::es3d:
      parmset(parm::defcode, Outcode::es3d);
      return;
  }
}

}  // namespace

void opttopaz(const char* word, hxint& found) { tzoption(Twin::t, word, found); }
void optotopaz(const char* word, hxint& found) { tzoption(Twin::o, word, found); }

}  // namespace hx
