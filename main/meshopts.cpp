// The quad-mesher and output options of every phase: see meshopts.h.
#include "main/meshopts.h"

#include <string>
#include <string_view>

#include "core/codetable.h"
#include "core/settings.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/globalcmds.h"
#include "main/runstate.h"
#include "output/cardtext.h"
#include "part/partidx.h"
#include "partphase/commands/runflags.h"
#include "quadmesh/qmlimits.h"

namespace hx {

namespace {

// The integer result of the read is dropped. On false the callers return without storing anything,
// so the earlier setting stays.
bool real(std::string_view prompt, double& v) {
  hxint i = 0;
  return readreal(prompt, v, i) == Status::ok;
}

void arquah() {
  double a = 0.0;
  if (!real(" maximum aspect ratio:", a)) return;
  // Zero passes as a special value and goes on to the setter. Written as !(a > 1.0), the test also
  // refuses a value that is not a number: 1.0 is refused, 1.5 is taken.
  if (a != 0.0 && !(a > 1.0)) return inputerrtext(" error - aspect ratio must be greater than 1.0");
  qmsetaspect(a);
}

void esquah() {
  double e = 0.0;
  if (!real(" minimum edge size:", e)) return;
  // Zero is let through here too, so this refuses negative sizes and values that are not numbers.
  if (e != 0.0 && !(e > 0.0)) return inputerrtext(" error - edge size must be posiitive.");
  qmsetedgemin(e);
}

// The setter is a template argument, so each limit command below is one line naming its setter and
// its prompt. The value goes to the setter as read.
template <void (*Set)(double)>
void limit(std::string_view prompt) {
  double v = 0.0;
  if (real(prompt, v)) Set(v);
}
void qsnglcri() { limit<qmsetkinkraw>(" single node concavity:"); }
void qkink() { limit<qmsetkink>(" maximum quad kink:"); }
void qconcav() { limit<qmsetconcav>(" maximum quad concavity:"); }
void qresolve() { limit<qmsetresol>(" resolution factor for automatic quads:"); }
void qrefnn() { limit<qmsetfragres>(" resolution frags:"); }
void qcritang() { limit<qmsetcritang>(" critical factor angle:"); }

void rfholes() {
  double v = 0.0;
  if (real(" radial factor for holes:", v)) newparts.rfholes = v;
}

// This handler chooses its own result, so it stands in the table without the taken wrapper: a
// failed read gives taken, while every option that was read, even an illegal one, gives redraw.
// "on" is stored as -1.
Handled lcrtgl(Gctx&) {
  char w[8];
  if (readword(" option:", w) != Status::ok) return Handled::taken;
  if (wordis(w, "on")) {
    newparts.lcrtgl = -1;
  } else if (wordis(w, "off")) {
    newparts.lcrtgl = 0;
  } else {
    inputerrtext(" error - illegal local rotation to global loads option");
  }
  return Handled::redraw;
}

// The pending element order and kind of the parts made from now on;
// "linear", "quadrati" and "triquadr" only before the first part.
void order(hxint o, hxint kind, bool beforeparts) {
  // Refused before either pending value changes: with no parts yet the request passes, with one or
  // more it leaves order and kind as they were.
  if (beforeparts && parmget(parm::nparts) >= 1)
    return inputerrtext(" error - request to change element order is out of sequence");
  // Order and kind are set as a pair, so a later command replaces both: "linear" after "sparticl"
  // brings the kind back from 2 to 1.
  setpendingorder(o);
  setpendingkind(kind);
}
void linear() { order(1, 1, true); }
void quadrati() {
  // The kind is settled by the code in force when the command is given: 3 for a triquadratic code,
  // else 1. Choosing the code afterwards does not run this choice again.
  order(2, codehas(parmget(parm::outcode), Cap::triquadratic) ? 3 : 1, true);
}
void triquadr() { order(2, 3, true); }
// "sparticl" and "demicle" make the next part of their elements: given in a
// part, they make the part after it, not this one, which is said.
void nextpartkind(hxint kind, std::string_view word, std::string_view what) {
  // The pending values are set before the phase is looked at, so the warning does not cancel the
  // request.
  order(1, kind, false);
  if (runstate.phase == 2)
    putmsgtext(" warning - " + std::string(word) + " makes the next part of " + std::string(what) +
               ": it comes before the part it makes, and this part is not of them");
}
void sparticl() { nextpartkind(2, "sparticl", "SPH particles"); }
void demicle() { nextpartkind(4, "demicle", "discrete spheres"); }

void offset() {
  // Each row ties a word to its prompt and to the member it sets, so a new kind of offset needs
  // only a new row.
  struct Field {
    std::string_view word, prompt;
    hxint Idoffsets::*field;
  };
  static constexpr Field fields[] = {
      {"nodes", " node offset:", &Idoffsets::nodes},
      {"bricks", " brick offset:", &Idoffsets::bricks},
      {"shells", " shell offset:", &Idoffsets::shells},
      {"beams", " beam offset:", &Idoffsets::beams},
      {"tshells", " thick shell offset:", &Idoffsets::tshells},
      {"nsets", " node set offset:", &Idoffsets::nsets},
      {"fsets", " face set offset:", &Idoffsets::fsets},
      {"esets", " element set offset:", &Idoffsets::esets},
      {"parts", " part number offset:", &Idoffsets::parts},
      {"vecids", " vector id offset:", &Idoffsets::vecids},
      {"lsys", " local system offset:", &Idoffsets::lsys},
  };
  // One command takes any number of word and value pairs until ";" or a failed read. Each offset
  // is stored as soon as it is read, so an error in a later pair keeps the earlier ones.
  for (;;) {
    char w[8];
    if (readword(" object to be offset or ; :", w) != Status::ok || wordis(w, ";")) return;
    const Field* f = nullptr;
    for (const Field& c : fields)
      if (wordis(w, c.word)) f = &c;
    if (f == nullptr) return inputerrtext(" error - illegal offset option");
    hxint n = 0;
    // Accepted offsets run from 0 to idoffsetmax; a false result ends the whole command, not just
    // this pair.
    if (!readintin(f->prompt, n, 0, idoffsetmax, " error - offset must be non-negative",
                   " error - offset too large - must not exceed " + std::to_string(idoffsetmax)))
      return;
    setidoffset(f->field, n);
  }
}

void temp() {
  double t = 0.0;
  if (!real(" temperature:", t)) return;
  // The flags go with the value because a temperature of 0 is a valid entry that the number alone
  // could not tell from none given.
  newparts.deftemp = t;
  newparts.tempflag = 1;
  setrunflag(&Runflags::tempgiven, 1);
}

void gtemp() {
  double t = 0.0;
  if (!real(" temperature:", t)) return;
  newparts.gtemp = t;
  newparts.gtempgiven = true;
}

// Handlers without parameters go through taken; lcrtgl has the table's own signature and is
// entered directly.
constexpr Gcmd commands[] = {
    {"temp", taken<temp>},         {"gtemp", taken<gtemp>},       {"quadrati", taken<quadrati>},
    {"triquadr", taken<triquadr>}, {"linear", taken<linear>},     {"sparticl", taken<sparticl>},
    {"demicle", taken<demicle>},   {"lcrtgl", lcrtgl},            {"arquah", taken<arquah>},
    {"esquah", taken<esquah>},     {"offset", taken<offset>},     {"qsnglcri", taken<qsnglcri>},
    {"qconcav", taken<qconcav>},   {"qresolve", taken<qresolve>}, {"qrefnn", taken<qrefnn>},
    {"qcritang", taken<qcritang>}, {"rfholes", taken<rfholes>},   {"qkink", taken<qkink>},
};

}  // namespace

Gtable meshopttable() { return commands; }

}  // namespace hx
