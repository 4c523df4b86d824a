// Control-phase initial velocities and merge tolerances: see ctlmotion.h.
#include "main/ctlmotion.h"

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/runstate.h"
#include "part/partopts.h"
#include "part/parttable.h"

namespace hx {

namespace {

void velocity() {
  setvelgiven();
  double v[3];
  if (!readrealvals({" x-component of velocity:", " y-component of velocity:",
                     " z-component of velocity:"},
                    v))
    return;
  setpartvel(0, v, 3);
}

void rotation() {
  setvelgiven();
  double v[6];
  if (!readrealvals({" x-coordinate of local system:", " y-coordinate of local system:",
                     " z-coordinate of local system:", " x-component of rotation vector:",
                     " y-component of rotation vector:", " z-component of rotation vector:"},
                    v))
    return;
  // Compares the squared length, so an axis shorter than about 1.78e-9 is refused: (0, 0, 1e-9)
  // gives 1e-18 and fails, (0, 0, 2e-9) gives 4e-18 and passes. Only the vector in v[3] to v[5] is
  // tested; the local system may lie at the origin.
  if (v[3] * v[3] + v[4] * v[4] + v[5] * v[5] <= 3.16e-18) {
    putmsgtext(" error - axis of rotation is zero");
    inputerr(1);
    return;
  }
  // The six values start at 3, behind the three that velocity puts at 0, so the two commands do
  // not overwrite each other.
  setpartvel(3, v, 6);
}

}  // namespace

bool ctlmotion(Wordview word) {
  if (wordin(word, {"velo", "velocity"})) {
    velocity();
  } else if (wordis(word, "ptol")) {
    pairtolroom();
    parttolcmd(" part tolerance:");
  } else if (wordin(word, {"bpto", "bptol"})) {
    pairtolroom();
    pairtolcmd();
  } else if (wordis(word, "bnstol")) {
    bnstolcmd();
  } else if (wordis(word, "ztol")) {
    double v = 0.0;
    hxint i = 0;
    // A failed read leaves the zero tolerance unchanged, yet the word still counts as taken.
    if (readreal(" zero tolerance:", v, i) == Status::ok) setzerotol(v);
  } else if (wordin(word, {"rota", "rotation"})) {
    rotation();
  } else {
    return false;
  }
  return true;
}

}  // namespace hx
