// The hidden-line engine's pictures: the merge
// phase's "display" picture in its first form (the raster cleared and sized,
// the depth scale and limit, the first-order elements filled and then
// drawn with hidden lines removed); the part phase's "display" picture
// (the current part, its special polygons, the surfaces); the part
// windows' hidden-line passes, which keep the visible pieces of the part's
// lines for redraws and the highlight; the octagon mark of the hidden-line
// pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "graphics/hiddenline/hilitehl.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/hiddenline/mrgelems.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/mrgctx.h"

namespace hx {

// The raster of the "display" pictures, kept after a picture for the
// tools that read its depths, and its size (" resolution:", 512 at start).
struct Hldisp {
  hl::Visraster raster;
  hxint res = 512;
  std::vector<std::int64_t> rows;     // the picture's node renumbering, kept for its storage
  std::vector<std::int64_t> written;  // the slots of rows the last picture set
  // The projected points the renumbering leads to, packed in the order the
  // records first name them, and the lead rows they come from (their
  // storage kept likewise).
  std::vector<double> px, py, pz;
  std::vector<std::int64_t> leads;
  std::vector<std::int64_t> itemrows;  // every node's projected row for the entries' depths, likewise
  hl::Keptfaces faces;             // the faces the fill sweep kept for the draw sweep, likewise
  Labelgrid labels;                // the label grid of the picture's items
  // The depth scale of the raster's picture (d = (depth - zoff) zscale) and
  // whether it was the merge phase's.
  double zoff = 0.0, zscale = 0.0;
  bool merge = false;
};
namespace graphics {
inline Hldisp hldisp;  // the mutable instance: graphics/ only
}
inline const Hldisp& hldisp = graphics::hldisp;
// The cells per side of the next "display" picture's raster (at least 10).
void setdispres(hxint res);
void hldispreset();

// The hidden-line passes of the physical window (the part's mesh, its
// flagged index lines) and of the computational window (its edges, its
// flagged index lines) into a segment store of the given capacity; overflow
// set when it was too small.
void hlphysmesh(hxint capacity, bool& overflow);
void hlphyslines(hxint capacity, bool& overflow);
void hlcompedges(hxint capacity, bool& overflow);
void hlcomplines(hxint capacity, bool& overflow);
void hlcompfill();
void rasterclear();
void dsptriad();

// A small octagon (radius 0.006 scale) about window point (x, y), eight
// segments in the current pen.
void drawoctmark(double x, double y, double scale);
// Whether a face's corners a, c, b, d repeat an edge (the draw pictures
// share it; the label helpers are in labelgrid.h).
hxint edgesame(hxint a, hxint c, hxint b, hxint d);

// The visible pieces that the hidden-line pass stored for the open part's
// picture in the physical (true) or the computational window, for the
// highlight to draw again; false when none are stored or they were stored
// for other reduced counts.
bool hlpiecesof(bool physical, Hlpieces& pc);

// The "display" pictures of the merge and part phases. The part picture
// draws the current part with hidden lines removed, and names the mesh of
// a plate or disk part, which it does not draw, as left out. The merge
// picture draws its elements (normal or exploded) and the entries of the
// display list.
void dispmerge();
// Whether the merge picture draws the entries of a display-list kind: every
// kind from 1 to 98 but 20, 36, 37 and 75 (passed over).
bool dispkindbuilt(hxint kind);
// What the display list's entries add to a merge picture's depth range (the
// located elements, springs, point masses, shell thickness, face sets,
// constraint relations), the state kinds applied for the entries after
// them only.
void dispitemdepths(const Mrgctx& c, Zrange& zr);
void disppart();

}  // namespace hx
