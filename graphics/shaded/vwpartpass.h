// The part phase's passes of the view picture: the mesh of the part being
// built (its present faces lit or filled and outlined, the partition edges
// its edge map selects, the special polygons of the element selection)
// and its block-boundary regions as a hexagon, a line or faces by how many
// directions they extend in, each moved by the region's own
// transformation.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwfaces.h"
#include "graphics/view/scenebox.h"
#include "graphics/wireframe/bbwire.h"
#include "graphics/wireframe/partwire.h"

namespace hx {

// The build setting the part's mesh reads: elemform 3 when quadratic faces
// carry their own centre node (27-node parts).
struct Vwpartform {
  hxint elemform = 0;
};
// The open part's, as the part's element kind gives it.
Vwpartform vwpartform();

// The part's mesh into vp's raster (p: the part's window points and maps,
// step the node step). With mesh, the present faces whose face-mask bit is
// clear, lit two-sided in the colour of identity 2: outline 1 fills them
// flat and outlines each cell in colour 15 (a quadratic face's inner lines
// in the identity's colour index), outline 0 lights them smooth; then the
// present edges whose edge-map bit is set, in colour 21. Then the special
// polygons of l (node numbers of the part's full nodes) in red. The
// slicing plane is not consulted; two-sided lighting is left off.
void vwpartmesh(Viewpic& vp, const Partwire& p, hxint step, hxint outline, bool mesh, const Vwlists& l,
                const Vwpartform& form);

// The part's block-boundary regions, read, moved by their record's
// transformation and projected as the part's wire frame walks them (a
// region's corners in either order; one with an entity that is not present
// draws nothing), mapped by vp into its raster. A node region: a hexagon
// of the token scale at the node's depth in the line colour found. A line
// region: its segments along the part's edges, in colour 15 along k, in
// the line colour found along i and j. A face region: its cells in the
// colour of identity id, flat and each outlined in colour 15 while
// interior is 0, lit smooth without lines otherwise; two-sided lighting
// left off. The slicing plane is not consulted.
void vwpartbbpoint(Viewpic& vp, const Partgrid& g, const Bbxform& f, const hxint reg[6], double tokenscale);
void vwpartbbline(Viewpic& vp, const Partgrid& g, const Bbxform& f, const hxint reg[6]);
void vwpartbbface(Viewpic& vp, const Partgrid& g, const Bbxform& f, const hxint reg[6], hxint id, hxint interior);
// Every region of the part's shown interfaces by its dimension, in pen
// colour 5 of the picture, the faces in identity 20000.
void vwpartbbregions(Viewpic& vp, const Partgrid& g);

}  // namespace hx
