// The DYNA3D options command: see dyna3dopts.h and optcmds.h (optdyna3d).
//
// Every word is a command of its own while the DYNA3D code is active. The
// value words are one table: the word, its prompt and the field of dynaopt
// or cmdstate it stores into. A refused value is never stored: a read that
// ends the command, a negative load curve, a flag other than 0 or 1 and an
// unknown shell formulation leave the field as it was.
#include "analysis/options/dyna3dopts.h"

#include <string>
#include <variant>

#include "analysis/options/dynaopts.h"
#include "analysis/options/lsdyloads.h"
#include "analysis/options/optcmds.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

Cmdstate state;

Dynaopt& opt() { return dynaoptset(); }

using Optint = hxint Dynaopt::*;
using Optreal = double Dynaopt::*;
using Hgint = hxint Cmdstate::*;    // an hourglass word: it sets hgflag too
using Hgreal = double Cmdstate::*;
using Field = std::variant<Optint, Optreal, Hgint, Hgreal>;

struct Valueword {
  const char* word;
  const char* prompt;
  Field field;
  bool curve = false;  // a load-curve number: a negative one is refused
};

const Valueword valuewords[] = {
    {"term", " termination time:", &Dynaopt::term},
    {"snrs", " Hughes-Liu shell normal update option:", &Dynaopt::snrs},
    {"tssf", " time step scale factor:", &Dynaopt::tssf},
    {"teo", " thermal effects option:", &Dynaopt::teo},
    {"ihq", " hourglass stabilization method:", &Cmdstate::ihq},
    {"qh", " hourglass stabilization coefficient:", &Cmdstate::qh},
    {"ibq", " bulk viscosity type:", &Cmdstate::ibq},
    {"q1", " quadratic bulk viscosity coefficient:", &Cmdstate::q1},
    {"q2", " linear bulk viscosity coefficient:", &Cmdstate::q2},
    {"plas", " plasticty option:", &Dynaopt::plas},
    {"stat", " report interval:", &Dynaopt::stat},
    {"prtflg", " print element step size flag:", &Dynaopt::prtflg},
    {"itrx", " iterations to check for relax:", &Dynaopt::itrx},
    {"tolrx", " tolerance for relax:", &Dynaopt::tolrx},
    {"facrx", " factor for relax:", &Dynaopt::facrx},
    {"scftrx", " factor for time step for relax:", &Dynaopt::scftrx},
    {"stss", " shell step size option:", &Dynaopt::stss},
    {"iif", " output interval for interface file:", &Dynaopt::iif},
    {"stsm", " minimum shell element time step factor:", &Dynaopt::stsm},
    {"tsmin", " minimum step size factor:", &Dynaopt::tsmin},
    {"ticsf", " Cross section forces output tine interval:", &Dynaopt::ticsf},
    {"rayl", " Rayleigh damping coefficient:", &Dynaopt::rayl},
    {"prti", " print dump interval:", &Dynaopt::prti},
    {"plti", " plot dump interval:", &Dynaopt::plti},
    {"itss", " initial time step:", &Dynaopt::itss},
    {"pnlt", " penalty factor:", &Dynaopt::pnlt},
    {"lcmax", " limiting load curve number:", &Dynaopt::lcmax, true},
    {"nrest", " # steps between restarts:", &Dynaopt::nrest},
    {"nrunr", " # steps between running restarts:", &Dynaopt::nrunr},
};

void valueword(const Valueword& v) {
  double r = 0.0;
  hxint i = 0;
  if (readreal(v.prompt, r, i) != Status::ok) return;
  if (v.curve && i < 0) return inputerrtext(" error - load curve number must be non-negative");
  if (const auto* f = std::get_if<Optint>(&v.field)) {
    opt().**f = i;
  } else if (const auto* g = std::get_if<Optreal>(&v.field)) {
    opt().**g = r;
  } else {
    if (const auto* h = std::get_if<Hgint>(&v.field)) state.**h = i;
    else state.*std::get<Hgreal>(v.field) = r;
    state.hgflag = 1;
  }
}

// The switches without operands: each sets its field to 1.
struct Switchword {
  const char* word;
  hxint Dynaopt::*field;
};
constexpr Switchword switchwords[] = {{"ssdm", &Dynaopt::ssdm}, {"stup", &Dynaopt::stup}, {"drdb", &Dynaopt::drdb}};

// The print flags: 0 or 1, any other value refused.
struct Flagword {
  const char* word;
  const char* prompt;
  hxint Dynaopt::*field;
};
constexpr Flagword flagwords[] = {
    {"rfpf", " reaction forces print flag:", &Dynaopt::rfpf},
    {"defpf", " descrete element forces print flag:", &Dynaopt::defpf},
    {"edsdf", " element deletion/SAND database flag:", &Dynaopt::edsdf},
};

void flagword(const Flagword& f) {
  hxint v = 0;
  if (!readintval(f.prompt, v)) return;
  if (v != 0 && v != 1) return inputerrtext(" error - illegal flag");
  opt().*f.field = v;
}

// "sfor": the default shell element formulation by name.
constexpr Wordcode<hxint> shellforms[] = {{"hl", 1},   {"bt", 2},     {"bciz", 3}, {"c0", 4},    {"membrane", 5},
                                          {"yase", 6}, {"yasefi", 7}, {"bdfi", 8}, {"btsri", 9}};

void sforword() {
  char w[8];
  if (readword(" default shell element formulation:", w) != Status::ok) return;
  const hxint form = wordcode(w, shellforms);
  if (form == 0) return inputerrtext(" error - illegal shell element formulation " + std::string(w, 8));
  opt().sfor = form;
}

// "grav": three components and one load curve for all three.
void gravword() {
  double g[3];
  hxint n = 0;
  if (!readrealvals({" x-component of gravity:", " y-component of gravity:", " z-component of gravity:"}, g) ||
      !readintval(" load curve #:", n) || !lccheck(n))
    return;
  // The decks take a base acceleration, the opposite of gravity: "grav 0 0
  // -9.81 0" pulls the model down as 9.81 on the z body load.
  Dynaopt& o = opt();
  o.gravx = -g[0];
  o.gravy = -g[1];
  o.gravz = -g[2];
  o.gravlcx = o.gravlcy = o.gravlcz = n;
}

// "ngrav": a scale factor and a load curve for each direction, each curve
// checked as it is read; stored once all six are accepted.
void ngravword() {
  constexpr const char* prompts[3][2] = {
      {" scale factor of x-acceleration:", " load curve # for the x-component:"},
      {" scale factor of y-acceleration:", " load curve # for the y-component:"},
      {" scale factor of z-acceleration:", " load curve # for the z-component:"}};
  double f[3];
  hxint n[3];
  for (int k = 0; k < 3; ++k)
    if (!readrealval(prompts[k][0], f[k]) || !readintval(prompts[k][1], n[k]) || !lccheck(n[k])) return;
  Dynaopt& o = opt();
  o.gravx = f[0];
  o.gravy = f[1];
  o.gravz = f[2];
  o.gravlcx = n[0];
  o.gravlcy = n[1];
  o.gravlcz = n[2];
}

// The loads due to the angular velocities, each with its load curve.
struct Velword {
  const char* word;
  const char* prompt;
  double Dynaopt::*value;
  hxint Dynaopt::*curve;
};
constexpr Velword velwords[] = {
    {"xvel", " load due to x-angular velocity:", &Dynaopt::avelx, &Dynaopt::avellcx},
    {"yvel", " load due to y-angular velocity:", &Dynaopt::avely, &Dynaopt::avellcy},
    {"zvel", " load due to z-angular velocity:", &Dynaopt::avelz, &Dynaopt::avellcz},
};

}  // namespace

bool dynabodyload(const char* word) {
  for (const Velword& v : velwords)
    if (wordis(word, v.word)) return bodyload(v.prompt, " load curve #:", v.value, v.curve), true;
  if (wordis(word, "grav")) return gravword(), true;
  if (wordis(word, "ngrav")) return ngravword(), true;
  return false;
}

const Cmdstate& cmdstate() { return state; }
Cmdstate& cmdstateset() { return state; }
void cmdstatereset() { state = Cmdstate{}; }

// The Brode blast words come first; then the DYNA3D words, each of which
// takes the word whatever becomes of its operands.
void optdyna3d(const char* word, hxint& found) {
  lsdybrode(word, found);
  if (found == 1) return;
  found = 1;
  for (const Valueword& v : valuewords)
    if (wordis(word, v.word)) return valueword(v);
  for (const Switchword& s : switchwords)
    if (wordis(word, s.word)) return void(opt().*s.field = 1);
  for (const Flagword& f : flagwords)
    if (wordis(word, f.word)) return flagword(f);
  if (dynabodyload(word)) return;
  if (wordis(word, "sfor")) return sforword();
  if (wordis(word, "gvst")) return gravload();
  found = 0;
}

}  // namespace hx
