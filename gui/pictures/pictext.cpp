// The text primitive of the pictures: see pictext.h.
#include "gui/pictures/pictext.h"

#include "core/units.h"
#include "gui/pictures/picwins.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"

namespace hx {

void drawtext(double x, double y, std::string_view text, hxint anchor) { wintext(x, y, text, anchor); }

void charsize(double& w, double& h) { wincharsize(w, h); }

bool ismainwin() { return xdisplayopen() && winslotof(wincurrent()) == 9; }

void beep() { xbell(); }

void xnoop() {}

}  // namespace hx
