// The quality histogram table and the element selection store: see
// qualstate.h.
#include "graphics/display/qualstate.h"

namespace hx {

// Writes the histogram table and the selection counts, which readers see through const references.
// Kinds and bins count from 1 but are stored from 0. Clearing empties the bins alone; the made
// flags, corners and latest kind stay until qualhistmade or the reset changes them.
void qualhistclear() {
  for (auto& column : graphics::qualhist.bins)
    for (double& b : column) b = 0.0;
}

void qualhistcount(hxint t, hxint b) {
  if (t < 1 || t > qualkinds || b < 1 || b > qualbins) return;
  graphics::qualhist.bins[t - 1][b - 1] += 1.0;
}

void qualhistmade(hxint t, const double lower[2], const double upper[2]) {
  if (t < 1 || t > qualkinds) return;
  Qualhist& h = graphics::qualhist;
  h.latest = t;
  h.made[t - 1] = true;
  for (int c = 0; c < 2; ++c) {
    h.lower[t - 1][c] = lower[c];
    h.upper[t - 1][c] = upper[c];
  }
  // A copy of this kind's corners, replaced whichever kind is made next.
  h.extent[0] = lower[0];
  h.extent[1] = lower[1];
  h.extent[2] = upper[0];
  h.extent[3] = upper[1];
}

void setelmcounts(const hxint count[3]) {
  // The fourth count is left as it was; elmoff and the reset clear it.
  for (int s = 0; s < 3; ++s) graphics::elmstore.count[s] = count[s];
}

void elmclearfirst() { graphics::elmstore.count[0] = 0; }

void elmoff() { graphics::elmstore = Elmstore{}; }

void qualstatereset() {
  graphics::qualhist = Qualhist{};
  graphics::elmstore = Elmstore{};
}

}  // namespace hx
