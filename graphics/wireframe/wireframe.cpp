// The wire-frame pictures, first form: see wireframe.h.
#include "graphics/wireframe/wireframe.h"

#include "graphics/view/partdepth.h"
#include "graphics/wireframe/hilite.h"

namespace hx {

bool srfpicture(hxint, Srfpic&) { return false; }
void drawpart() { partdepthrange(); }
void compwindow(hxint code) { regionhilite(code, code, code); }

}  // namespace hx
