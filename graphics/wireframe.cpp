// The wire-frame pictures, first form: see wireframe.h.
#include "graphics/wireframe.h"

namespace hx {

bool srfpicture(hxint, Srfpic&) { return false; }
void drawpart() {}
void compwindow(hxint) {}

}  // namespace hx
