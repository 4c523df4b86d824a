// Control-phase commands of the pictures: see ctlpicture.h.
#include "main/ctlpicture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/textfmt.h"
#include "graphics/picout.h"
#include "input/cmdline.h"
#include "input/expreval.h"
#include "input/exprscan.h"
#include "input/formula.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/userfunc.h"
#include "main/runstate.h"
#include "part/partidx.h"

namespace hx {

namespace {

// Prints a message at the stated length and reports the input error.
void refuse(std::string text, std::size_t n) {
  text.resize(n, ' ');
  inputerrtext(text);
}

// "on" or "off" into a colour switch of the pictures.
void colourswitch(void (*set)(hxint), const char* message) {
  char w[8];
  if (readword(" color:", w) != Status::ok) return;
  if (wordis(w, "on")) set(1);
  else if (wordis(w, "off")) set(0);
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
  if (wordis(opt, "cblind")) return colourswitch(setcblind, " error - illegal color set(cblind) option");
  if (wordin(opt, {"bgcolr", "bgcolor"}))
    return colourswitch(setbgswap, " error - illegal color set(bgcolr) option");
  static constexpr const char* classes[] = {"mesh", "grid", "marker", "rax", "sax", "tax"};
  for (hxint c = 1; c <= 6; ++c) {
    if (!wordis(opt, classes[c - 1])) continue;
    char w[8];
    if (readword(" color:", w) != Status::ok) return;
    if (const hxint k = colourbyname(w); k != 0) setitemcolor(c, k);
    else refuse(" warning - illegal color - no action taken", 42);
    return;
  }
  if (wordis(opt, "thick")) {
    double t = 0.0;
    hxint it = 0;
    if (readreal(" line thickness 0-10.0:", t, it) != Status::ok) return;
    if (t < 0.0) refuse(" error - line thickness must be non-negative", 44);
    else if (t > 10.0) refuse(" error - line thickness cannot exceed 10.0", 42);
    else setlinethick(t);
    return;
  }
  refuse(" warning -  illegal set option - no action taken", 48);
}

void userfunction() {
  hxint st = 0;
  fndefine(st);
}

}  // namespace

Picsettings::Picsettings() { putfield(deftv, 8, "disp"); }

bool ctlpicture(Wordview word) {
  if (wordin(word, {"postscri", "ps"})) postscricmd();
  else if (wordis(word, "partmode")) partmodecmd();
  else if (wordis(word, "set")) set();
  else if (wordis(word, "dc")) deskcalc();
  else if (wordis(word, "def")) userfunction();
  else return false;
  return true;
}

void ctlpicturereset() {
  picsettings = Picsettings{};
}

}  // namespace hx
