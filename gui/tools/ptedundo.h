// The point-set editor's one undo record: the last edit that can be taken
// back (a lasso's selection, a point added, a point moved), toggling
// between the edit and its reverse with each undo. The editor that owns
// the points (gui/listtools/ptedpoints) registers the operations the undo
// needs (Ptedcalls); until it registers them an undo does nothing.
#pragma once

#include "core/types.h"

namespace hx {

namespace undokind {
inline constexpr hxint none = 0, selection = 1, added = 2, moved = 3, removed = 4;
}

struct Undorec {
  hxint kind = undokind::none;
  hxint n = 0;                    // the point (committed points first, then pending ones)
  double x = 0.0, y = 0.0, z = 0.0;  // moved: the place before; removed: the point's place
};
const Undorec& undorecord();

// What the editor does for an undo: exchange the edited object's
// membership with the working copy (redrawing what changes), draw (n > 0)
// or erase (n < 0) the marker of point n, drop the last k pending points,
// read and set point n, add a pending point to an object (recording kind
// 2 itself), the object edited, the number of the last point.
struct Ptedcalls {
  void (*swapsel)() = nullptr;
  void (*markpt)(hxint n) = nullptr;
  void (*penddrop)(hxint k) = nullptr;
  bool (*getpoint)(hxint n, double p[3]) = nullptr;
  void (*setpoint)(hxint n, const double p[3]) = nullptr;
  void (*addpoint)(double x, double y, double z, hxint object) = nullptr;
  hxint (*object)() = nullptr;
  hxint (*lastpoint)() = nullptr;
};
void setptedcalls(const Ptedcalls& c);

// kind >= 0 records an edit (n below 1: the last point); kind -1 undoes the
// recorded one, nothing without a record, without the physical window or
// without the editor's operations.
void ptedundo(hxint& kind, hxint& n, double& x, double& y, double& z);
// The undo of the record with the operations given, the window aside.
void undostep(const Ptedcalls& c);

// The per-run reset: no record, no operations.
void ptedundoreset();

}  // namespace hx
