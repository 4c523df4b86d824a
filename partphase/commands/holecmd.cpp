// The rivet hole command: see holecmd.h.
#include "partphase/commands/holecmd.h"

#include <cmath>
#include <numbers>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/loops/partloops.h"

namespace hx {

namespace {

// Reads all three components before any word is written, so an aborted read leaves the record as
// it was. The components also come back in v, which lets the caller test the direction afterwards.
bool vector3(Rword w, double v[3]) {
  if (!readrealvals({" x-component:", " y-component:", " z-component:"}, v)) return false;
  for (hxint d = 0; d < 3; ++d) pbset(w + d, v[d]);
  return true;
}

}  // namespace

// Runs the whole dialogue against the current record and stores it only at the end. The status is
// 1 from the start and becomes 0 after the record is stored, so each early return reports failure
// and leaves both the list and the hole count alone.
void pchole(Pcall& c) {
  c.status = 1;
  pcclear();
  // Defaults for options that may not be given. The "inr" option accepts positive radii only, so
  // -1 cannot be mistaken for a radius that was entered.
  pbset(Holew::inner, -1.0);
  for (hxint d = 0; d < 3; ++d) pbset(Holew::fn + d, 3.16e18);
  pbset(Holew::net, 1);
  pbset(Holew::angle, 0.0);
  Pcsel s;
  if (!pcselect(c, Holew::words, 50, s)) return;
  if (s.face == 0) {
    inputerrtext(" error - region must be a valid face of the mesh");
    return;
  }
  double p[3], axis[3];
  if (!readrealvals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, p)) return;
  for (hxint d = 0; d < 3; ++d) pbset(Holew::point + d, p[d]);
  if (!readrealvals({" x-component:", " y-component:", " z-component:"}, axis)) return;
  const double len = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  // Written as a negated comparison so that a NaN length is refused along with a zero one; the
  // division below needs a positive length.
  if (!(len > 0.0)) {
    inputerrtext(" error - direction vector must have length");
    return;
  }
  // The record gets the unit vector, while axis itself keeps its entered length, which the "fn"
  // test needs together with len. An axis of (0, 0, 2) is stored as (0, 0, 1).
  for (hxint d = 0; d < 3; ++d) pbset(Holew::axis + d, axis[d] / len);
  double radius = 0.0;
  if (!readrealval(" radius:", radius)) return;
  if (!(radius > 0.0)) {
    inputerrtext(" error - radius must be positive");
    return;
  }
  pbset(Holew::radius, radius);
  for (;;) {
    Status st = Status::ok;
    if (peekterm(" option or ; :", st)) {
      char w[8];
      if (readword(" :", w) != Status::ok) return;
      if (!wordis(w, ";")) {
        inputerrtext(" error - list illegal terminated");
        return;
      }
      // Looked at only once the list is closed, so the options are still read and checked before
      // the hole is refused for this element kind.
      if (elemorder.kind == 3) {
        inputerrtext(" error - rivet holes not available with triquadratic elements");
        return;
      }
      break;
    }
    if (st != Status::ok) return;
    char o[8];
    if (readword(" option or ; :", o) != Status::ok) return;
    if (wordis(o, "fn")) {
      double v[3];
      if (!vector3(Holew::fn, v)) return;
      const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      // A zero vector has no direction at all: refused, as the axis is.
      if (!(n > 0.0)) {
        inputerrtext(" error - direction vector must have length");
        return;
      }
      // Both vectors still have their entered lengths here, so the dot product is divided by both.
      // With axis (0, 0, 1), a vector (0, 1, 1) gives 0.71 and passes, while (0, 1, 4) gives 0.97
      // and is refused.
      const double cosine = (v[0] * axis[0] + v[1] * axis[1] + v[2] * axis[2]) / (n * len);
      // The absolute value refuses vectors near the axis in either sense, within about 18 degrees
      // of it.
      if (std::fabs(cosine) > 0.95) {
        putmsgtext(" error - hole orientation vector must differ significantly");
        inputerrtext("  from the direction of the axis of the cylinder");
        return;
      }
    } else if (wordis(o, "ang")) {
      double a = 0.0;
      if (!readrealval(" angle of the cone:", a)) return;
      // The angle is entered in degrees and kept in radians: 90 becomes about 1.571. A value that
      // is not positive is reported and sets the angle back to 0, but the option loop goes on.
      if (a > 0.0) {
        pbset(Holew::angle, a * std::numbers::pi / 180.0);
      } else {
        pbset(Holew::angle, 0.0);
        inputerrtext(" error - cone angle must be positive");
      }
    } else if (wordis(o, "inr")) {
      double r = 0.0;
      if (!readrealval(" radius:", r)) return;
      if (!(r > 0.0)) {
        inputerrtext(" error - radius must be positive");
        return;
      }
      // Equal radii are refused too, since they would leave no thickness between the two
      // cylinders.
      if (r >= radius) {
        inputerrtext(" error - inner radius must be smaller than outer radius");
        return;
      }
      pbset(Holew::inner, r);
    } else if (wordis(o, "net")) {
      hxint n = 0;
      if (!readintval(" number of elements in the cylinder thickness:", n)) return;
      // Unlike a bad radius, a bad count does not end the command: it is reported and the earlier
      // value stays.
      if (n <= 0) inputerrtext(" error - number of elements must be positive");
      else pbset(Holew::net, n);
    } else {
      inputerrtext(" error - illegal option");
      return;
    }
  }
  const hxint* r = idxtab.regin;
  // The selection is a face, so one index is the same at both ends of the region, and that is its
  // direction. Region 2 1 1 2 5 5 gives direction 1 at partition 2.
  const hxint d = r[0] == r[3] ? 1 : (r[1] == r[4] ? 2 : 3);
  const hxint at = r[d - 1];
  // The sign of the saved index at the face's partition becomes the sign of the stored direction:
  // a saved -7 in direction 1 gives -1. A partition outside the list counts as 0 and so gives a
  // positive direction.
  const hxint entry = at >= 1 && at <= idxtab.nred[d - 1] ? idxtab.saved[d - 1][at - 1] : 0;
  pbset(Holew::facedir, entry < 0 ? -d : d);
  pcstore(c, Plist::holes, Holew::words);
  ++partphase::partflags.holecount;
  c.status = 0;
}

}  // namespace hx
