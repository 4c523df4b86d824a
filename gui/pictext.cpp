// The text primitive of the pictures: see pictext.h.
#include "gui/pictext.h"

#include "core/units.h"
#include "gui/picwins.h"
#include "gui/winslots.h"
#include "gui/xdisplay.h"

namespace hx {

void drawtext(double x, double y, std::string_view text, hxint anchor) { wintext(x, y, text, anchor); }

void charsize(double& w, double& h) { wincharsize(w, h); }

bool ismainwin() { return xdisplayopen() && winslotof(wincurrent()) == 9; }

void beep() { xbell(); }

void xnoop() {}

}  // namespace hx
