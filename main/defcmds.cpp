// The definition commands of every phase: see defcmds.h.
#include "main/defcmds.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "analysis/features/arrivals.h"
#include "analysis/features/featdefs.h"
#include "analysis/features/jointdefs.h"
#include "analysis/features/lsystems.h"
#include "analysis/features/planes.h"
#include "core/ioerr.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/message.h"
#include "input/params.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "main/pointinput.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// Taking the array by reference makes the compiler refuse a buffer that is not exactly 8
// characters long.
bool word(std::string_view prompt, char (&w)[8]) { return readword(prompt, w) == Status::ok; }

// Stores two set names as pair n. A ";" at either name prompt blanks the entry instead, while a
// failed read leaves it as it was, because the names are copied only after both prompts.
void mns() {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" merge node set reference number:", r, n) != Status::ok) return;
  if (n < 1 || n > mnsmax)
    return inputerrtext(" error - reference number must be between 1 and " + fmti(mnsmax, 3));
  // Blanks both names but does not lower mnspairs.highest, so entries up to that mark may be
  // blank. User numbers start at 1, array rows at 0.
  auto clear = [n] {
    for (auto& name : mnspairs.names[n - 1]) std::memset(name, ' ', 8);
  };
  char a[8], b[8];
  if (!word(" first node set name:", a)) return;
  if (wordis(a, ";")) return clear();
  if (!word(" second node set name:", b)) return;
  if (wordis(b, ";")) return clear();
  hxint set = 0, st = 0;
  for (const char* name : {a, b}) {
    (void)nsetnamed(std::string_view(name, 8));
    nsetfind(std::string_view(name, 8), set, st);
  }
  std::memcpy(mnspairs.names[n - 1][0], a, 8);
  std::memcpy(mnspairs.names[n - 1][1], b, 8);
  // The mark only rises: storing pair 7 and then pair 3 leaves it at 7.
  mnspairs.highest = std::max(mnspairs.highest, n);
}

void cooref() {
  char w[8];
  if (!word(" type of coordinate reference :", w)) return;
  if (wordis(w, "a") || wordis(w, "absolute")) {
    setcoordref(1);
  } else if (wordis(w, "s") || wordis(w, "symbolic")) {
    setcoordref(0);
  } else {
    inputerrtext(" error - illegal coordinate reference type");
  }
}

// "tpara", "tparamet": typed parameters until ";".
void tpara() {
  // Each pass reads type, name and value and stores the parameter at once, so an error in a later
  // pass keeps those already stored. A ";" ends the loop at the type or the name prompt.
  for (;;) {
    char type[8];
    if (!word(" parameter type (I,R) or ; :", type) || wordis(type, ";")) return;
    if (!wordis(type, "i") && !wordis(type, "r"))
      return inputerrtext(" error - illegal parameter type");
    char name[16];
    if (readword16(" parameter name:", name) != Status::ok || trimmed(name, 16) == ";") return;
    double r = 0.0;
    hxint i = 0;
    if (readreal(" parameter value:", r, i) != Status::ok) return;
    paramset(name, r, i, type);
  }
}

// The three values are set together, and only after the whole point was read.
void ptcor() {
  double x = 0.0, y = 0.0, z = 0.0;
  hxint st = 0;
  readptid(x, y, z, st);
  if (st != 0) return;
  parmsetr(parm::xprj, x);
  parmsetr(parm::yprj, y);
  parmsetr(parm::zprj, z);
}

// "edgefile": the edge file of the 2D curves on its unit; a name that does
// not open is not kept.
void edgefile() {
  // A non-empty name is the record that the unit is open. The old file is closed first because the
  // new one uses the same unit.
  if (!edgefilename.empty()) {
    const hxint code = unitclose(edgeunit);
    if (code != 0) ioerrclose(edgeunit, code, false);
  }
  // Cleared before the prompt, so that every early return below leaves no name for a unit that is
  // now closed.
  setedgefilename("");
  char name[linelen + 1];
  hxint st = 0;
  readfilename(" edge file name:", name, linelen, st);
  if (st == -1) return inputerrtext(" error - filename too long (max of 256 characters)");
  if (st != 0) return;
  const std::string n(trimmed(name, linelen));
  if (unitopen(edgeunit, n, {.status = Fstatus::old, .action = Faction::read}) != 0)
    return inputerrtext(" error - can open edge file");
  // Recorded only after the open succeeded, which keeps the name and the state of the unit in
  // step.
  setedgefilename(n);
}

void box() {
  char rest[20];
  restofline(rest, 1, 20);
  boxlabel = "box " + std::string(rest, 20);
}

void lsbsd() { bsdlist(); }

// "arri": a new load-arrival definition, its number kept whatever its
// options do.
void arri() {
  if (arrcount >= arrmax)
    return inputerrtext(" error - too many arrival definitions - must not exceed " +
                        std::to_string(arrmax));
  // The order matters: both arrays are given room for n definitions and committed before the count
  // admits number n, and arricmd runs last. With 2 definitions stored, n is 3 and each array gets
  // at least 3 records.
  const hxint n = arrcount + 1;
  wasetlenmin(wa::arrtime56, arrintwords * n);
  wasetlenmin(wa::arrtime57, arrrealwords * n);
  wacommit();
  setarrcount(n);
  arricmd();
}

constexpr Gcmd commands[] = {
    {"mns", taken<mns>},       {"jd", taken<jdcmd>},      {"box", taken<box>},
    {"tpara", taken<tpara>},   {"tparamet", taken<tpara>}, {"lsbsd", taken<lsbsd>},
    {"edgefile", taken<edgefile>}, {"plan", taken<planecmd>}, {"plane", taken<planecmd>},
    {"arri", taken<arri>},     {"cooref", taken<cooref>}, {"ptcor", taken<ptcor>},
    {"lsys", taken<lsyscmd>},
};

}  // namespace

// The span refers to a constexpr array with static storage, so a caller may keep it.
Gtable deftable() { return commands; }

void defcmdsreset() {
  mnspairs = Mnspairs{};
  boxlabel.clear();
}

}  // namespace hx
