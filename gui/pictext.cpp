// The text primitive of the pictures: see pictext.h.
#include "gui/pictext.h"

#include "core/units.h"
#include "graphics/psfile.h"
#include "graphics/psimage.h"

namespace hx {

void drawtext(double x, double y, std::string_view text, hxint anchor) {
  // A shaded picture being written as a raster image takes its texts.
  if (psimageopen()) {
    psimagetext(text, x, y);
    return;
  }
  if (psisopen() && (anchor == 0 || anchor == 1)) pstext(text, x, y);
}

void charsize(double& w, double& h) {
  w = psfile.charw;
  h = psfile.charh;
}

void textwinputv(std::string_view text) { termline(text); }

void beep() {}

bool ismainwin() { return false; }

void picviewport(double& x0, double& y0, double& w, double& h) { x0 = y0 = w = h = 0.0; }

void xnoop() {}

}  // namespace hx
