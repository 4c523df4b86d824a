// The part numbers and the node sets of the "display" pictures: each shown
// part's number at a node of it on the visible surface (merge phase, and
// the parts made before the current one in the part phase); the members of
// a named node set marked with a cross and their numbers where they are not
// hidden; an ordered node set joined member to member, solid where visible
// and dashed where hidden, each visible member labelled "k.n" in two
// colours. Sets are found by name without making one. The nodes of the
// CFX grid gluings, marked by hexagons in the draw picture and by octagons
// in the display picture.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlwalk.h"

namespace hx::hl {

void dsppartnums(const Itemctx& x);
// The part phase: the parts built before the open one, their nodes' model
// coordinates by node number from 1 (n nodes) projected here.
void dsppartnumsp(const Itemctx& x, Realarr mx, Realarr my, Realarr mz, hxint n);
// The parts 1..last whose records the part table holds: the last of them.
hxint partsheld(hxint last);
// The set's name packed in two words.
void dspnodeset(const Itemctx& x, std::int64_t w1, std::int64_t w2);
void dsponodeset(const Itemctx& x, std::int64_t w1, std::int64_t w2, Hlsink& out);
// The faces of the face set (name packed in two words) outlined, dashed
// where hidden; with labels 1 each face whose four corners are on the
// visible surface labelled with its element ("S-", "B-", "QS-", "QB-").
void dspfaceset(const Itemctx& x, std::int64_t w1, std::int64_t w2, hxint labels, Hlsink& out);
// The gluings that grid w1 (0: every grid) takes part in, the w2-th of them
// (0: all): each node of each glued region marked, by a hexagon (mode 0,
// the draw picture) or by an octagon inside the raster (mode 2, the display
// picture, with its heading). The grids' index ranges come from their saved
// comment lines; a grid without one ends the walk.
void drwgluings(const Itemctx& x, hxint w1, hxint w2, hxint mode);

}  // namespace hx::hl
