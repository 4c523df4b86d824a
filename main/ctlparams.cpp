// Control-phase settings: see ctlparams.h.
#include "main/ctlparams.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/params.h"
#include "input/tokens.h"
#include "main/runstate.h"
#include "part/xfstack.h"

namespace hx {

namespace {

// Reads a permutation of 1, 2, 3 as its first two indices; false when the
// read or the check failed (the check reports its error).
bool readaxes(hxint& i, hxint& j) {
  // readreal hands back the entry as a real and as an integer. Only the integer is used here, so
  // one real serves both prompts.
  double r = 0.0;
  if (readreal(" index of first coordinate (1,2,3):", r, i) != Status::ok) return false;
  if (i < 1 || i > 3) {
    inputerrtext(" error - index must be 1, 2, or 3");
    return false;
  }
  if (readreal(" second index different from the first:", r, j) != Status::ok) return false;
  // Equal indices would spoil the permutation, because callers derive the third as 6 - i - j: with
  // i = j = 1 it would be 4.
  if (j < 1 || j > 3 || j == i) {
    inputerrtext(" error - index must be 1, 2, or 3 but not equal to " + std::to_string(i));
    return false;
  }
  return true;
}

// Two prompts fix the whole order, because 1 + 2 + 3 = 6: entries 3 and 1 give 6 - 3 - 1 = 2 as
// the third index. Nothing is stored until both indices have passed, so a failed entry keeps the
// previous order.
void exchange() {
  hxint i = 0, j = 0;
  if (!readaxes(i, j)) return;
  parmset(parm::exch1, i);
  parmset(parm::exch2, j);
  parmset(parm::exch3, 6 - i - j);
}

// Derives the third index as exchange does, but hands the order to the global node transform and
// leaves the exch settings alone.
void globalexchange() {
  hxint i = 0, j = 0;
  if (!readaxes(i, j)) return;
  setglobaxes(i, j, 6 - i - j);
}

void density() {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" material number:", r, n) != Status::ok) return;
  // A refused number leaves the current material alone: the material
  // commands address the material arrays through it.
  if (n <= 0) {
    inputerrtext(" error - material number must be positive");
    return;
  }
  if (n > matnumbermax) {
    inputerrtext(matnumbertoolarge);
    return;
  }
  // From here on material n is current, even when the density below is not read.
  setcurmatno(n);
  raisemaxmatno(n);
  double d = 0.0;
  hxint id = 0;
  if (readreal(" density:", d, id) != Status::ok) return;
  hxint unused = 0;
  matword(wordptr(wabase(wa::matheader)), wordptr(wabase(wa::matparams)), 0, 1, d, unused,
          static_cast<hxint>(Matreal::density), n);
}

// The two letters may come in either order. A word outside these sets leaves the option unchanged
// and gives no message.
void flip() {
  char w[8];
  if (readword(" flip option:", w) != Status::ok) return;
  if (wordis(w, "default")) runstate.flipopt = 0;
  else if (wordin(w, {"st", "ts"})) runstate.flipopt = 1;
  else if (wordin(w, {"rt", "tr"})) runstate.flipopt = 2;
  else if (wordin(w, {"rs", "sr"})) runstate.flipopt = 3;
}

}  // namespace

bool ctlparams(Wordview word) {
  // The scale and offset words change one coordinate of the output
  // placement: a value not read leaves it as it was.
  auto scale = [](int c, const char* prompt) {
    // Preloaded with the stored factor because the setter below runs whether or not a value was
    // read.
    double s = nodexform.globscale[c];
    (void)readrealval(prompt, s);
    setglobscale(c, s);
  };
  auto offset = [](int c, const char* prompt) {
    double v = nodexform.globoffset[c];
    (void)readrealval(prompt, v);
    setgloboffset(c, v);
  };
  if (wordin(word, {"exch", "exchange"})) {
    exchange();
  } else if (wordin(word, {"ro", "rho"})) {
    density();
  } else if (wordin(word, {"para", "paramete"})) {
    paramcmd(false);
  } else if (wordis(word, "fllomaax")) {
    flip();
  } else if (wordis(word, "csca")) {
    // One factor goes to all three coordinates. The setters must wait for a successful read here,
    // since s starts at 0 and would otherwise overwrite every factor with 0.
    double s = 0.0;
    if (readrealval(" global scale factor:", s))
      for (int c = 0; c < 3; ++c) setglobscale(c, s);
  } else if (wordis(word, "xsca")) {
    scale(0, " scale factor for x-coordinte:");
  } else if (wordis(word, "ysca")) {
    scale(1, " scale factor for y-coordinte:");
  } else if (wordis(word, "zsca")) {
    scale(2, " scale factor for z-coordinte:");
  } else if (wordis(word, "xoff")) {
    offset(0, " offset in the x-direction:");
  } else if (wordis(word, "yoff")) {
    offset(1, " offset in the y-direction:");
  } else if (wordis(word, "zoff")) {
    offset(2, " offset in the z-direction:");
  } else if (wordin(word, {"gexc", "gexch"})) {
    globalexchange();
  } else {
    return false;
  }
  return true;
}

}  // namespace hx
