// The tools' shared state: see toolstate.h.
#include "gui/tools/toolstate.h"

namespace hx {

namespace {

struct Marked {
  hxint set = 0;
  double x = 0.0, y = 0.0, z = 0.0;
};
struct Marks {
  Marked current, previous;
};
Marks marks;

}  // namespace

void markpoint(hxint& mode, double& x, double& y, double& z) {
  switch (mode) {
    case 1:
      marks.previous = marks.current;
      marks.current = {1, x, y, z};
      return;
    case 0:
      marks.previous = marks.current;
      marks.current.set = 0;
      return;
    case -1:
    case -2: {
      const Marked& m = mode == -1 ? marks.current : marks.previous;
      mode = m.set;
      x = m.x;
      y = m.y;
      z = m.z;
      return;
    }
    default: return;
  }
}

// The point list and the point-set editor are the only takers; their
// windows never open yet (ptlistpanel and ptedpanel answer 0).
void addpickpoint(double, double, double, hxint) {}

void toolstatereset() { marks = Marks{}; }

}  // namespace hx
