// Control-phase commands of the pictures: see ctlpicture.h.
#include "main/ctlpicture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/display/setoption.h"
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

// "set" on the control phase's settings, by the reader the phases share.
void set() {
  Setstate st;
  st.deftv = picsettings.deftv;
  setoption(Setphase::control, st);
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
