// What the graphics register at start-up: see hooks.h.
#include "graphics/hooks.h"

#include "core/runreset.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/featview.h"
#include "graphics/display/grafpar.h"
#include "graphics/wireframe/hilite.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/wireframe/graphdraw.h"
#include "graphics/wireframe/graphs.h"
#include "graphics/view/picbox.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/picwin.h"
#include "graphics/view/projpart.h"
#include "graphics/devices/preview.h"
#include "graphics/shaded/psimage.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/display/qualstate.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/lighting.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/xyedit.h"
#include "graphics/devices/winsvc.h"
#include "graphics/devices/zbufseg.h"
#include "input/builtins.h"

namespace hx {

// Passes the reset functions of the graphics modules to runreset by name, then ties six input
// words to the elements of the picture box. A module whose state must return to its start values
// needs its own entry in the first group.
void graphicshooks() {
  runreset(compviewreset);
  runreset(grafparreset);
  runreset(graphdrawreset);
  runreset(graphsreset);
  runreset(picboxreset);
  runreset(picoutreset);
  runreset(picwinreset);
  runreset(previewreset);
  runreset(psimagereset);
  runreset(qualstatereset);
  runreset(redrawstatereset);
  runreset(viewstatereset);
  // The second light's initial direction has squared length 0.16 + 0.5625 + 0.2916 = 1.0141, so it
  // is not a unit vector until this reset has normalised it.
  runreset(lightingreset);
  runreset(viewpicreset);
  runreset(xyeditreset);
  runreset(zbufsegreset);
  runreset(winsvcreset);
  runreset(drawsetreset);
  runreset(featviewreset);
  runreset(hilitereset);
  runreset(hldispreset);
  // The lambda reads picbox when it is called, so the word gives the box of that moment, not a
  // copy from registration.
  builtinreal("xboxmin", [] { return graphics::picbox[0]; });
  builtinreal("yboxmin", [] { return graphics::picbox[1]; });
  builtinreal("zboxmin", [] { return graphics::picbox[2]; });
  // Maxima follow the three minima: axis a has its minimum at a and its maximum at a + 3, so y
  // uses 1 and 4.
  builtinreal("xboxmax", [] { return graphics::picbox[3]; });
  builtinreal("yboxmax", [] { return graphics::picbox[4]; });
  builtinreal("zboxmax", [] { return graphics::picbox[5]; });
}

}  // namespace hx
