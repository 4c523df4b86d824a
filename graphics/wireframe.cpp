// The wire-frame pictures, first form: see wireframe.h.
#include "graphics/wireframe.h"

namespace hx {

bool srfpicture(hxint, Srfpic&) { return false; }
void drawmerge(hxint) {}
void drawpart() {}
void compwindow(hxint) {}
void drawsrf() {}
void drawsrfpts() {}
void drawsrfedge() {}
void drawcrv3d() {}
void drawcrvpts() {}
void drawbb() {}

}  // namespace hx
