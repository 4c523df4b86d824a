// Template placement: the regions of a block, cylinder or blude part that a
// template placement record ("spp", list 52) names take the node pattern of
// a face template saved by an earlier part ("tmplt", the template store of
// partphase/endsteps/templates). Each node of the region goes onto its
// template line (from the record's centre through its template node, or
// through the template node along the record's direction) and onto the
// surfaces the region is attached to (list 8); every layer of the region
// across the sweep direction repeats the template's pattern.
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The placements of the part at one generation stage: 0 the vertices, 1 the
// interior nodes of edges, 2 of faces and 3 of cells (other values move
// nothing). reflen is the length scale handed to the projections. Nothing
// happens while the template store holds fewer than 2 words. At stage 3 a
// record whose template is missing, or whose region face does not have the
// template's node counts (in either order), is reported; such a record
// moves nothing at any stage, nor does one whose region bound lies on a
// deleted partition. Quadratic parts have the mid-side marks of each
// applied region cleared for the later passes.
void applytmpl(const Nodegrid& g, double reflen, hxint stage);

// The orientation (1 to 8) that lays the template corners tc (1 to 4) onto
// the region corners rc most nearly, as directions seen from r: the sum of
// the distances of the matched unit directions is least, a tie keeping the
// lower number. Orientations 1, 4, 5 and 8 keep the template's directions
// along the region face's and are tried only when kept, 2, 3, 6 and 7
// exchange them and are tried only when swapped (so that every template
// node lies inside the template). 0 when no sum is a number.
int tmplbest(const Vec3 rc[4], const Vec3 tc[4], Vec3 r, bool kept, bool swapped);

// The template node, counted from 0, of the node at face offsets (alpha,
// beta) from the region's first corner under orientation o (1 to 8) of a
// template of nu x nv nodes.
void tmplorient(int o, hxint nu, hxint nv, hxint alpha, hxint beta, hxint& p, hxint& q);

}  // namespace hx
