// The highlight of the index selection drawn over the wire-frame pictures
// of the open part. An item that gains a class is drawn again in the class
// colour, one that loses it in the mesh colour, nothing else is touched.
// The physical window draws the inner mesh lines of the reduced faces and
// the full-index segments of the reduced edges (both ends in front of the
// depth cut, plates without the test), the computational window the
// straight reduced edges. Point marks are short ticks from the node along
// each drawn edge: 0.01 long in window units, kept between 2.5 and 20
// percent of the edge. The hover drawers (direction d 0..2 normal to the
// plane; mode 1 draws, 0 erases) pass over every item with a class in the
// shown buffer. Each drawer sets the line width it needs and puts back the
// one it found.
#pragma once

#include "core/types.h"
#include "graphics/wireframe/hilite.h"
#include "graphics/wireframe/partwire.h"

namespace hx {

// The physical picture: the projected full nodes, their counts and the
// maps (Partwire), the node step, and whether the part is a plate or disk
// part (its i-j plane, no depth test).
struct Hilitemesh {
  Partwire p;
  hxint step = 1;
  bool plate = false;
};

void regionwp(const Hilitemesh& m, const Hiliteclasses& c);
void regionwc(const Partwire& lattice, const Hiliteclasses& c);
void hoverwp(int d, hxint plane, hxint mode, const Hilitemesh& m, const Hiliteclasses& c);
void hoverwc(int d, hxint plane, hxint mode, const Partwire& lattice, const Hiliteclasses& c);
// The point marks of buffer b; the marks of the shown buffer covered in
// pen colour 8 and the edges under them drawn again in the mesh colour.
void pointswp(const Hilitemesh& m, const Hiliteclasses& c, hxint b);
void pointswc(const Partwire& lattice, const Hiliteclasses& c, hxint b);
void unpointswp(const Hilitemesh& m, const Hiliteclasses& c);
void unpointswc(const Partwire& lattice, const Hiliteclasses& c);

}  // namespace hx
