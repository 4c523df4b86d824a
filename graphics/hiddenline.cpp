// The hidden-line and shaded pictures, first form: see hiddenline.h.
#include "graphics/hiddenline.h"

#include <cmath>
#include <numbers>

#include "graphics/picout.h"

namespace hx {

// The list passes take no notice of their capacity but still write overflow, so a caller that
// tests it never reads an unset value.
void hlphysmesh(hxint, bool& overflow) { overflow = false; }
void hlphyslines(hxint, bool& overflow) { overflow = false; }
void hlcompedges(hxint, bool& overflow) { overflow = false; }
void hlcomplines(hxint, bool& overflow) { overflow = false; }
void hlcompfill() {}
void rasterclear() {}
void dsptriad() {}

void drawoctmark(double x, double y, double scale) {
  const double r = 0.006 * scale;
  // Corners lie 45 degrees apart from angle 0; segment k = 7 ends at 2 pi, closing the ring.
  for (int k = 0; k < 8; ++k) {
    const double a = k * std::numbers::pi / 4.0, b = (k + 1) * std::numbers::pi / 4.0;
    drawseg(x + r * std::cos(a), y + r * std::sin(a), x + r * std::cos(b), y + r * std::sin(b));
  }
}

void dispmerge() {}
void disppart() {}
void viewmerge(hxint) {}
void viewpart() {}

}  // namespace hx
