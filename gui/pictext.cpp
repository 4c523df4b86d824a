// The text primitive of the pictures: see pictext.h.
#include "gui/pictext.h"

#include <algorithm>

#include "core/units.h"
#include "graphics/picout.h"
#include "gui/picwins.h"
#include "gui/winslots.h"
#include "gui/xdisplay.h"

namespace hx {

void drawtext(double x, double y, std::string_view text, hxint anchor) { wintext(x, y, text, anchor); }

void charsize(double& w, double& h) { wincharsize(w, h); }

bool ismainwin() { return xdisplayopen() && winslotof(wincurrent()) == 9; }

void picviewport(double& x0, double& y0, double& w, double& h) {
  const Viewport& v = vptab.vp[std::clamp<hxint>(vptab.current, 1, 4) - 1];
  x0 = v.x0;
  y0 = v.y0;
  w = v.w;
  h = v.h;
}

void beep() { xbell(); }

void xnoop() {}

}  // namespace hx
