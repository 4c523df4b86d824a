// Transformation, level and definition commands of every phase: see xfcmds.h.
#include "main/xfcmds.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/numfield.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/userfunc.h"
#include "input/xform.h"
#include "input/params.h"
#include "main/gcmd.h"
#include "main/runstate.h"
#include "part/partopts.h"
#include "part/xfstack.h"

namespace hx {

namespace {

// Two phase codes count as the part phase; pslv and pplv both refuse to run in either.
bool partphase() { return runmode.cmdphase == 2 || runmode.cmdphase == 100002; }

// Defines level n. Both bounds are checked before levroom and levdef are called, so these only get
// numbers from 1 to xfmaxlevels.
void lev() {
  hxint n = 0;
  if (!readintval(" transformation sequence level:", n)) return;
  if (n < 1) return inputerrtext(" error - level number must be positive");
  if (n > xfmaxlevels) return inputerrtext(" error - level number cannot exceed " + fmti(xfmaxlevels, 10));
  levroom(n);
  levdef(n, xfstack.maxlevel);
}

// Takes no number: the array partdup24 is pushed as a whole, and a length below 1 means there is
// nothing to push.
void pslv() {
  if (partphase()) return inputerrtext(" error - Level transformations not invoked in the part phase");
  if (walen(wa::partdup24) < 1) return inputerrtext(" error - no levels to push");
  levpush(wa::partdup24);
}

void pplv() {
  if (partphase()) return inputerrtext(" error - Level transformations not invoked in the part phase");
  levpop();
}

// The shared body of gmi, gsii, lmi and lsii; target selects the Repopts field. When the number
// cannot be read the increment keeps its value.
void increment(std::string_view prompt, hxint Repopts::*target) {
  hxint n = 0;
  if (readintval(prompt, n)) setrepinc(target, n);
}

// Sets the orientation mode: 1 for "+", -1 for "-", 2 for "flip" and 0 for "off". Only the two
// signs read a point; "flip" and "off" leave the stored one as it is.
void orpt() {
  char w[8];
  if (readword(" orientation (+, -, flip, off):", w) != Status::ok) return;
  if (wordis(w, "+") || wordis(w, "-")) {
    static constexpr std::string_view prompts[3] = {" x-coordinate:", " y-coordinate:",
                                                    " z-coordinate:"};
    // The point and the mode are stored together once all three are read.
    double v[3];
    for (int c = 0; c < 3; ++c) {
      hxint i = 0;
      // Each coordinate starts from the stored one. A failed read returns with orient still
      // untouched, since v is only a local copy.
      v[c] = orient.pt[c];
      if (readreal(prompts[c], v[c], i) != Status::ok) return;
    }
    for (int c = 0; c < 3; ++c) setorientpoint(c, v[c]);
    setorientcode(wordis(w, "+") ? 1 : -1);
  } else if (wordis(w, "flip")) {
    setorientcode(2);
  } else if (wordis(w, "off")) {
    setorientcode(0);
  } else {
    inputerrtext(" error - illegal orpt option");
  }
}

void def() {
  hxint status = 0;
  fndefine(status);
}

void gct() {
  hxint n = 0;
  if (!readintval(" number of global transformations:", n)) return;
  if (n < 1) return inputerrtext(" error - number of transformations must be positive");
  // The old count is taken before the arrays are read, for the comparison below.
  const hxint m = parmget(parm::nglobxf);
  const hxint got = readxformarrays(wa::globrot, wa::globtrans, n);
  // The count never shrinks here: with 5 transformations defined, reading 2 leaves 5, while
  // reading 7 raises it to 7.
  parmset(parm::nglobxf, std::max(m, got));
}

// Transforms one point by a global or local transformation, prints the result and keeps it in the
// parameters xprj, yprj and zprj.
void trapt() {
  static constexpr std::string_view prompts[3] = {
      " x-component of point:", " y-component of point:", " z-component of point:"};
  double p[3];
  hxint i = 0;
  for (int c = 0; c < 3; ++c) {
    if (readreal(prompts[c], p[c], i) != Status::ok) return;
  }
  char w[8];
  if (readword(" type of transformation:", w) != Status::ok) return;
  hxint kind = 0;
  if (wordis(w, "gct"))
    kind = 1;
  else if (wordis(w, "lct"))
    kind = 2;
  else
    return inputerrtext(" error - illegal transformation type");
  hxint n = 0;
  if (!readintval(" transformation number:", n)) return;
  if (n < 1) return inputerrtext(" error - transformation number must be positive");
  // The upper limit depends on the type, so the type has to be read before the number.
  if (n > parmget(kind == 1 ? parm::nglobxf : parm::nlocxf))
    return inputerrtext(" error - transformation number too large");
  // The point is transformed in place: from here on p holds the result.
  xfnumpoint(p[0], p[1], p[2], kind, n);
  std::string line = " transformed coordinates:";
  // Each coordinate takes a blank and 13 characters. The field is appended by length, so it needs
  // no terminating NUL.
  for (double v : p) {
    char f[13];
    fielde(f, 13, v, 6);
    line += ' ';
    line.append(f, 13);
  }
  putmsgtext(line);
  parmsetr(parm::xprj, p[0]);
  parmsetr(parm::yprj, p[1]);
  parmsetr(parm::zprj, p[2]);
}

// "lct": the local transformations, as the part repetition options read them.
void lct() {
  hxint st = 0;
  readrepopts("lct     ", st);
}

// The lambdas bind a prompt and a field to increment, because the table entries are functions
// without arguments.
constexpr Gcmd commands[] = {
    {"pslv", taken<pslv>},
    {"pplv", taken<pplv>},
    {"lev", taken<lev>},
    {"gmi", taken<[] { increment(" global material increment:", &Repopts::gmi); }>},
    {"gsii", taken<[] { increment(" global sliding interface increment:", &Repopts::gsii); }>},
    {"lmi", taken<[] { increment(" local material increment:", &Repopts::lmi); }>},
    {"lsii", taken<[] { increment(" local sliding interface increment:", &Repopts::lsii); }>},
    {"def", taken<def>},
    {"orpt", taken<orpt>},
    {"array", taken<arraydef>},
    {"trapt", taken<trapt>},
    {"gct", taken<gct>},
    {"lct", taken<lct>},
};

}  // namespace

Gtable xftable() { return commands; }

}  // namespace hx
