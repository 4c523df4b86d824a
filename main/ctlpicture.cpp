// Control-phase commands of the pictures: see ctlpicture.h.
#include "main/ctlpicture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/runreset.h"
#include "core/textfmt.h"
#include "graphics/psdevice.h"
#include "input/cmdline.h"
#include "input/expreval.h"
#include "input/exprscan.h"
#include "input/formula.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/userfunc.h"
#include "main/runstate.h"

namespace hx {

namespace {

void setname(char* field, const char* text) { putfield(field, 80, text); }

// Prints a message at the stated length and reports the input error.
void refuse(std::string text, std::size_t n) {
  text.resize(n, ' ');
  inputerrtext(text);
}

void postscript() {
  char name[80];
  if (readname(" PostScript family file name:", name) != Status::ok) return;
  Picsettings& p = picsettings;
  const std::string_view given = trimmed(name, 80);
  if (given == "off") {
    p.psfamlen = 4;
    std::memcpy(p.psfamsave, p.psfamname, 80);
    setname(p.psfamname, "none");
    return;
  }
  if (given == "on") {
    std::memcpy(p.psfamname, p.psfamsave, 80);
  } else {
    std::memcpy(p.psfamname, name, 80);
    std::memcpy(p.psfamsave, name, 80);
  }
  p.psfamseq = 0;
  // Three characters stay free for the file number.
  hxint k = 0;
  while (k < 77 && p.psfamname[k] != ' ') ++k;
  if (k == 0) {
    setname(p.psfamname, "none");
    p.psfamlen = 4;
  } else {
    p.psfamlen = k;
  }
}

void partmode() {
  char w[8];
  if (readword(" Standard or Interval mode:", w) != Status::ok) return;
  if (wordin(w, {"s", "standard"})) runstate.partmodeflag = 0;
  else if (wordin(w, {"i", "interval"})) runstate.partmodeflag = 1;
  else refuse(" error - illegal part mode", 26);
}

// "on" or "off" into a colour switch.
void colourswitch(hxint& flag, const char* message) {
  char w[8];
  if (readword(" color:", w) != Status::ok) return;
  if (wordis(w, "on")) flag = 1;
  else if (wordis(w, "off")) flag = 0;
  else refuse(message, 42);
}

void set() {
  char opt[8];
  if (readword(" option:", opt) != Status::ok) return;
  Picsettings& p = picsettings;
  if (wordis(opt, "tv")) {
    if (readword(" default tv:", p.deftv) != Status::ok) return;
    if (!wordin(p.deftv, {"v", "view", "tvv", "disp", "display", "none", "poor", "draw"})) {
      refuse(" error - illegal default graphics option " + std::string(p.deftv, 8), 49);
      std::memcpy(p.deftv, "none    ", 8);
    }
    return;
  }
  if (wordis(opt, "cblind")) return colourswitch(p.cblindflag, " error - illegal color set(cblind) option");
  if (wordin(opt, {"bgcolr", "bgcolor"}))
    return colourswitch(p.bgcolorflag, " error - illegal color set(bgcolr) option");
  static constexpr const char* classes[] = {"mesh", "grid", "marker", "rax", "sax", "tax"};
  for (hxint c = 1; c <= 6; ++c) {
    if (!wordis(opt, classes[c - 1])) continue;
    char w[8];
    if (readword(" color:", w) != Status::ok) return;
    static constexpr const char* colours[] = {"white", "red",     "green", "blue",
                                              "cyan",  "magenta", "yellow"};
    for (hxint k = 1; k <= 7; ++k) {
      if (wordis(w, colours[k - 1])) {
        setitemcolor(c, k);
        return;
      }
    }
    refuse(" warning - illegal color - no action taken", 42);
    return;
  }
  if (wordis(opt, "thick")) {
    double t = 0.0;
    hxint it = 0;
    if (readreal(" line thickness 0-10.0:", t, it) != Status::ok) return;
    if (t < 0.0) refuse(" error - line thickness must be non-negative", 44);
    else if (t > 10.0) refuse(" error - line thickness cannot exceed 10.0", 42);
    else p.linethick = t;
    return;
  }
  refuse(" warning -  illegal set option - no action taken", 48);
}

// "dc": the rest of the line as a bracketed expression, and its value.
void deskcalc() {
  const Cmdline& c = cmdline;
  Cmdtokens tok;
  hxint err = 0;
  hxint errcol = 0;
  restexprscan(tok, err, errcol);
  if (err != 0) {
    if (c.curunit == termin) {
      hxint last = static_cast<hxint>(trimlen(c.line, linelen - 1));
      const hxint after = last > 0 ? last + 1 : 80;
      showcaret(std::min(errcol, after));
    }
    if (err >= 1 && err <= 7) putmsgtext(exprerrtext(err));
  } else {
    hxint iv = 0;
    double v = 0.0;
    hxint e = 0;
    cmdexpreval(tok, iv, v, e);
    if (e == 0) putmsgtext(" = " + fmtpe(v, 13, 6));
  }
}

void userfunction() {
  hxint st = 0;
  fndefine(st);
}

const bool reset = runreset([] { picsettings = Picsettings{}; });

}  // namespace

Picsettings::Picsettings() {
  putfield(psfamname, 80, "none");
  putfield(psfamsave, 80, "none");
  putfield(deftv, 8, "disp");
}

bool ctlpicture(Wordview word) {
  if (wordin(word, {"postscri", "ps"})) postscript();
  else if (wordis(word, "partmode")) partmode();
  else if (wordis(word, "set")) set();
  else if (wordis(word, "dc")) deskcalc();
  else if (wordis(word, "def")) userfunction();
  else return false;
  return true;
}

}  // namespace hx
