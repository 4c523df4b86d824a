// The wire-frame pictures, first form: see wireframe.h.
#include "graphics/wireframe.h"

#include "graphics/hilite.h"
#include "graphics/partdepth.h"

namespace hx {

bool srfpicture(hxint, Srfpic&) { return false; }
void drawpart() { partdepthrange(); }
void compwindow(hxint code) { regionhilite(code, code, code); }

}  // namespace hx
