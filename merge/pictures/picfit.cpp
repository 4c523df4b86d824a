// Picture fitting of the merge phase: see picfit.h.
#include "merge/pictures/picfit.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/view/scrext.h"
#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/viewutil.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/wireframe.h"
#include "input/tokens.h"
#include "merge/mesh/gather.h"
#include "merge/pictures/viewwords.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// The shown surfaces by their projected picture points.
void surfaces(Scrext& e) {
  const Viewstate& v = viewstate;
  for (hxint n = 1; n <= nsurf; ++n) {
    // A surface counts when its type is at least 1, its display word is 1 and its offset is not
    // negative. One that yields no picture is passed over below.
    if (srftype(n) < 1 || srfentryword(n, srfword::display) != 1 ||
        srfentryword(n, srfword::offset) < 0)
      continue;
    Srfpic pic;
    if (!srfpicture(n, pic)) continue;
    const auto np = static_cast<hxint>(pic.x.size());
    std::vector<double> px(pic.x.size()), py(px.size()), pd(px.size());
    for (hxint q = 0; q < np; ++q) {
      const auto i = static_cast<std::size_t>(q);
      projpoint(px[i], py[i], pd[i], pic.x[i], pic.y[i], pic.z[i], v.angle, v.zoom);
    }
    // The same e is passed for each surface and for the mesh before them, so one rectangle gathers
    // everything.
    scrextent(np, px.data(), py.data(), pd.data(), e);
  }
}

// The merged mesh as the picture shows it, from the nodes projected with
// the current view.
void meshextent(Scrext& e) {
  // Must run first, since the projected points read from work8 below are its result. They lie in
  // three runs of n words: with 100 nodes x starts at word 0, y at 100 and the third at 200.
  mrgproject();
  const hxint n = mesh.nnode;
  // w8 and t are raw addresses into the workspace. The pin is made before they are taken and
  // checked after their last use, so nothing that could move the workspace belongs in between.
  const Wapin pin;
  const std::int64_t* w8 = wordptr(wabase(wa::work8));
  const Projpts p{Realarr(w8), Realarr(w8 + n), Realarr(w8 + 2 * n)};
  const Shownnodes shown = mrgshown();
  const Drawset& d = drawset;
  const bool second = shown.qend1 > shown.qend3;
  // The marker counts only as the first entry. This branch takes the unprojected coordinates from
  // work7, because the exploded extents are given the factor, angle and zoom themselves; named
  // face sets are not added here.
  if (!d.kinds.empty() && d.kinds.front() == displistexplode) {
    const std::int64_t* t = wordptr(wabase(wa::work7));
    // nodecolpos counts from 1, hence the -1 on each pointer.
    const Realarr x(t + nodecolpos(n, Nodecol::x, 1) - 1), y(t + nodecolpos(n, Nodecol::y, 1) - 1),
        z(t + nodecolpos(n, Nodecol::z, 1) - 1);
    const Viewstate& v = viewstate;
    scrextxpl1(shown, x, y, z, d.explode, v.angle, v.zoom, e);
    if (second) scrextxpl2(shown, x, y, z, d.explode, v.angle, v.zoom, e);
  } else {
    scrextelems1(shown, p, e);
    // The named face sets of the label display.
    std::size_t at = 0;
    // at is the position of the current entry's operands in d.words. It must move on for every
    // kind, not just for face sets, or later names would be read from the wrong words.
    for (const hxint kind : d.kinds) {
      if (kind == 73 || kind == 74) {
        char name[9] = {};
        hxint len = 8;
        const hxint w = d.words[at];
        unpacktext(&w, 1, name, len);
        std::string n8(name, static_cast<std::size_t>(len));
        // unpacktext gives a length that may be under 8; the name is filled up with blanks to the
        // full 8 characters before the lookup.
        n8.resize(8, ' ');
        scrextfaceset(n8, p, e);
      }
      at += static_cast<std::size_t>(displistwordsof(kind));
    }
    if (second) scrextelems2(shown, p, e);
  }
  scrextcond(d.sph != 0 && d.sphpresent != 0, d.dem != 0 && d.dempresent != 0, p, e);
  pin.check();
}

// Null until something is registered, and centercmd tests for that, so "center" also works without
// an interface.
Centerhook centerhook = nullptr;

}  // namespace

void setcenterhook(Centerhook h) { centerhook = h; }

// The gather comes before the extents, which read the gathered mesh. The empty test must precede
// fitrectangle, as an empty rectangle has no middle or size to fit.
void centercmd(Wordview) {
  uptoken();
  mrgpicgather();
  Scrext e;
  meshextent(e);
  surfaces(e);
  if (centerhook != nullptr) centerhook(e);
  if (e.empty()) return;
  fitrectangle(e.x.lo, e.x.hi, e.y.lo, e.y.hi);
  viewchanged();
}

}  // namespace hx
