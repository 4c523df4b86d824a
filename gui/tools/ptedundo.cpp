// The point-set editor's undo record: see ptedundo.h.
#include "gui/tools/ptedundo.h"

#include "gui/tools/toolstate.h"
#include "gui/windows/winslots.h"

namespace hx {

namespace {

Undorec rec;
Ptedcalls calls;

// One missing operation disables all undos, so an undo can't erase a marker and then find nothing
// to redraw it with.
bool complete(const Ptedcalls& c) {
  return c.swapsel != nullptr && c.markpt != nullptr && c.penddrop != nullptr && c.getpoint != nullptr &&
         c.setpoint != nullptr && c.addpoint != nullptr && c.object != nullptr && c.lastpoint != nullptr;
}

}  // namespace

const Undorec& undorecord() { return rec; }

void setptedcalls(const Ptedcalls& c) { calls = c; }

void undostep(const Ptedcalls& c) {
  if (!complete(c)) return;
  Undorec& r = rec;
  switch (r.kind) {
    case undokind::selection:
      // The record stays: the next undo gives the selection back.
      c.swapsel();
      return;
    case undokind::added:
      c.markpt(-r.n);
      c.penddrop(1);
      // With the kind flipped, the next undo adds the point back from the recorded place.
      r.kind = undokind::removed;
      return;
    case undokind::moved: {
      double now[3] = {0.0, 0.0, 0.0};
      // Reading comes first: if it fails, the marker, the point and the record are all untouched.
      if (!c.getpoint(r.n, now)) return;
      c.markpt(-r.n);
      const double back[3] = {r.x, r.y, r.z};
      c.setpoint(r.n, back);
      c.markpt(r.n);
      // The record takes the place just left. A point moved from x = 1 to x = 5 is recorded with
      // 1; this undo sets 1 and records 5, so the next one sets 5 again.
      r.x = now[0];
      r.y = now[1];
      r.z = now[2];
      hxint mode = 1;
      double m[3] = {back[0], back[1], back[2]};
      markpoint(mode, m[0], m[1], m[2]);
      return;
    }
    case undokind::removed: {
      // The point comes back where it was; its addition records itself.
      const Undorec keep = r;
      // The addition overwrites rec, which r refers to, so the coordinates come from the copy; the
      // point number is left as the addition recorded it.
      c.addpoint(keep.x, keep.y, keep.z, c.object());
      r.kind = undokind::added;
      r.x = keep.x;
      r.y = keep.y;
      r.z = keep.z;
      return;
    }
    default: return;
  }
}

void ptedundo(hxint& kind, hxint& n, double& x, double& y, double& z) {
  if (kind >= 0) {
    rec.kind = kind;
    rec.n = n >= 1 || calls.lastpoint == nullptr ? n : calls.lastpoint();
    rec.x = x;
    rec.y = y;
    rec.z = z;
    return;
  }
  if (kind != -1 || rec.kind == undokind::none || winsel(9) == 0) return;
  undostep(calls);
}

void ptedundoreset() {
  rec = Undorec{};
  calls = Ptedcalls{};
}

}  // namespace hx
