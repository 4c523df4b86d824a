// The current part in the part phase's "display" picture: the fill sweep
// writes the part's shown faces (present, not left out by the face maps)
// into the visibility raster as opaque cells with their sides as lines,
// and the edges the edge maps select as lines; the draw sweep walks the same
// sides and edges across the raster and draws their visible pieces. A
// quadratic part's faces are 3 x 3 nodes, filled as 2 x 2 cells through
// their mid-side nodes and their own or a blended centre. The special
// polygons are drawn in pen 2 at twice the line width, hidden pieces dashed.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/wireframe/partwire.h"

namespace hx::hl {

// The part as the passes read it: the full nodes' window y, x and depth and
// the face and edge maps (p), the node step (1 linear, else quadratic),
// whether quadratic faces carry their own centre node, the depth mapping
// Z = (depth - zoff) zscale and the line-width setting of the pictures.
struct Partscene {
  Partwire p;
  hxint step = 1;
  bool centre = false;
  double zoff = 0.0, zscale = 1.0;
  double linewidth = 0.0;
};

void hlfillpart(Visraster& r, const Partscene& s);
void hldrawpart(const Visraster& r, const Partscene& s, Hlsink& out);
// The special polygons: n4 entries of 4 nodes, n8 of 8, n9 of 9 (12 words
// each, the centre ninth) of the full node numbers; an entry naming a node
// outside the part is left out.
void hldashfaces(Visraster& r, const Partscene& s, const std::int64_t* list, hxint n4, hxint n8, hxint n9,
                 Hlsink& out);

// The outline chains of the parts made before whose display flag is set
// (list: the outline list of the parts, nodes of the model coordinates x, y,
// z), projected with the view's angle and zoom: each segment below the
// depth limit and reaching into the raster written into it and then drawn
// against it, in pen 6; a segment naming a node outside 1..nodes is left
// out. items counts the chains of the shown parts.
void hloutlines(Visraster& r, const std::int64_t* list, Realarr x, Realarr y, Realarr z, hxint nodes,
                const Partscene& s, double angle, double zoom, hxint& items, Hlsink& out);

}  // namespace hx::hl
