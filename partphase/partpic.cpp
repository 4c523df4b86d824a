// The set-up of the part picture: see partpic.h.
#include "partphase/partpic.h"

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/scenebox.h"
#include "part/partidx.h"
#include "part/partopts.h"

namespace hx {

void partpicsetup() {
  Partgrid g;
  g.open = true;
  g.x = Realarr(wordptr(wabase(wa::xcoord)));
  g.y = Realarr(wordptr(wabase(wa::ycoord)));
  g.z = Realarr(wordptr(wabase(wa::zcoord)));
  g.n1 = lastfulli();
  g.n2 = lastfullj();
  g.n3 = lastfullk();
  g.step = idxtab.nodestep;
  g.coordsys = repopts.csys;
  viewfit(partscenebox(g), true);
}

}  // namespace hx
