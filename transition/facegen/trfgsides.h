// The boundary faces of one template brick of a linear face transition,
// both groups: for each face type the brick may write whose side box its
// cell hands over, the cell face of the brick that holds it (checked
// against the brick's corners), the side box (fitted to the face corners'
// whole indices where the brick is marked adjusted), the face record in
// hand-over order with its points, and the brick's face flag.
#pragma once

#include <cstddef>

#include "core/types.h"
#include "transition/facegen/trfg1.h"
#include "transition/facegen/trfgwindow.h"

namespace hx {

// The set of the four a template's corner names.
Trptset& trfgset(Trfgsets& s, Trset set);

// A corner of a template brick: its set and element.
struct Trfgcorner {
  Trptset* p;
  std::size_t at;
};

// What the brick writes its faces with: the box of each face type (in
// Trfacetype order; null where the cell records no such face), whether an
// adjusted brick fits its direction-2 sides (else its direction-1 ones),
// the orientation code and the transition number for the messages.
struct Trfgsidebox {
  const hxint* box[6] = {};
  bool fitrows = false;
  hxint code = 1;
  hxint trnum = 0;
};

// The faces of brick t with corners cn, their nodes (local order), the
// element corners elem and the corners' index coordinates frac (eight i,
// eight j, eight k); flags set for the faces written. Four nodes that are
// not one face of the brick, each once, write no record and no flag, with
// an internal error.
void trfgsides(const Trtemplate& t, const Trfgsidebox& b, const Trfgcorner cn[8], const hxint nodes[8],
               const hxint elem[8], const double frac[24], const Trfgservices& svc, hxint flags[6]);

// The node of a brick's corner: its set's node where it has one; else, for
// a point on a side of the window box or of the box of its strip cell
// (which a window clipped to its block's range lies inside), the node a
// window of the other group made at its index position (alternated cells
// hold it at another index); else a new node, kept by its position when it
// lies on a side.
void trfgcornernode(const Trfgcorner& c, const Trwinbox& box, const Trwinbox& cell, hxint trnum,
                    const Trfgservices& svc);

}  // namespace hx
