// The hidden-line and shaded pictures, first form: see hiddenline.h.
#include "graphics/hiddenline/hiddenline.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <numbers>

#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/wireframe/labelmap.h"

namespace hx {

void hlphysmesh(hxint, bool& overflow) { overflow = false; }
void hlphyslines(hxint, bool& overflow) { overflow = false; }
void hlcompedges(hxint, bool& overflow) { overflow = false; }
void hlcomplines(hxint, bool& overflow) { overflow = false; }
void hlcompfill() {}
bool hlpiecesof(bool, Hlpieces&) { return false; }
void rasterclear() {}
void dsptriad() {}

void drawoctmark(double x, double y, double scale) {
  const double r = 0.006 * scale;
  for (int k = 0; k < 8; ++k) {
    const double a = k * std::numbers::pi / 4.0, b = (k + 1) * std::numbers::pi / 4.0;
    drawseg(x + r * std::cos(a), y + r * std::sin(a), x + r * std::cos(b), y + r * std::sin(b));
  }
}

hxint intwidth(hxint n) {
  const hxint digits = static_cast<hxint>(std::to_string(n < 0 ? -n : n).size());
  return std::min<hxint>(digits, 10) + (n < 0 ? 1 : 0);
}

hxint labelfree(hxint column, hxint row, std::int64_t* map, double w, hxint h, hxint n) {
  const hxint span = static_cast<hxint>(static_cast<double>(n) * w);
  if (column < 0 || row > 511 || row - h < 3 || column + span > 509) return 1;
  const hxint r0 = std::max<hxint>(row - h - 4, 0), c1 = std::min<hxint>(column + span + 4, 511);
  for (hxint r = r0; r <= row; ++r)
    for (hxint c = column; c <= c1; ++c)
      if (labelcell(map, c, r)) return 1;
  labelmark(map, column, r0, c1, row);
  return 0;
}

hxint edgesame(hxint a, hxint c, hxint b, hxint d) {
  return a == b || c == d || (a == c && b == d) || (a == d && b == c) ? 1 : 0;
}

void axislabel(double x, double y, double dx, double dy, const std::string& label) {
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  // Beyond the tip, away from the axis.
  const double l = std::hypot(dx, dy);
  const double ox = l > 0.0 ? -dx / l : 0.0, oy = l > 0.0 ? -dy / l : 0.0;
  picdrawtext(x + ox * cw - 0.5 * cw, y + oy * ch - 0.5 * ch, label, 0);
}

void dispmerge() {}
void disppart() {}
void viewmerge(hxint) {}
void viewpart() {}

}  // namespace hx
