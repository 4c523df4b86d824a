// What the graphics register at start-up: see hooks.h.
#include "graphics/hooks.h"

#include "core/runreset.h"
#include "graphics/drawset.h"
#include "graphics/featview.h"
#include "graphics/grafpar.h"
#include "graphics/hilite.h"
#include "graphics/graphdraw.h"
#include "graphics/graphs.h"
#include "graphics/picbox.h"
#include "graphics/picout.h"
#include "graphics/picwin.h"
#include "graphics/projpart.h"
#include "graphics/preview.h"
#include "graphics/psimage.h"
#include "graphics/qualstate.h"
#include "graphics/redraw.h"
#include "graphics/lighting.h"
#include "graphics/viewstate.h"
#include "graphics/xyedit.h"
#include "graphics/winsvc.h"
#include "graphics/zbufseg.h"
#include "input/builtins.h"

namespace hx {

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
  runreset(lightingreset);
  runreset(xyeditreset);
  runreset(zbufsegreset);
  runreset(winsvcreset);
  runreset(drawsetreset);
  runreset(featviewreset);
  runreset(hilitereset);
  builtinreal("xboxmin", [] { return graphics::picbox[0]; });
  builtinreal("yboxmin", [] { return graphics::picbox[1]; });
  builtinreal("zboxmin", [] { return graphics::picbox[2]; });
  builtinreal("xboxmax", [] { return graphics::picbox[3]; });
  builtinreal("yboxmax", [] { return graphics::picbox[4]; });
  builtinreal("zboxmax", [] { return graphics::picbox[5]; });
}

}  // namespace hx
