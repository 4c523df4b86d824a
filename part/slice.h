// Slicing the merged mesh by the slicing plane Ax x + Ay y + Az z + A0 = 0:
// every 8-node and 20-node brick is cut into section polygons over section
// points for the pictures. A 20-node brick is cut as the eight hexahedra of
// its 27-point lattice.
//
// A polygon record is 10 words: 1-6 the point numbers of its vertices (the
// rest 0), 7 the element's material, 8 the element number, 9 the part
// number, 10 zero. Points are not shared between elements.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The section lists with their capacities. A point or polygon that does not
// fit is still counted, is not stored, and sets ovf to 1.
struct Sectionlists {
  std::int64_t* polys;  // polycap records of 10 words
  hxint npoly;
  hxint polycap;
  double* px;
  double* py;
  double* pz;  // ptcap points
  hxint npt;
  hxint ptcap;
  hxint ovf;
};

// Cuts every brick of parts 1..P (ranges of the part table) with the plane
// Ax x + Ay y + Az z + A0 = 0 (plane: Ax, Ay, Az, A0; the pictures give
// their slicing plane, grafpar.slice). x, y, z: the merged node coordinates
// by node number. Counts and the overflow flag are cleared first.
void sliceelems(Realarr x, Realarr y, Realarr z, hxint P, const double plane[4],
                Sectionlists& out);
// Cuts one hexahedron whose corners are indices (from 1) into x, y, z, with
// the plane (Ax, Ay, Az, A0).
void hexslice(Realarr x, Realarr y, Realarr z, const hxint corners[8], hxint elem, hxint part,
              hxint mat, const double plane[4], Sectionlists& out);
// Does nothing: the interpreters and the part redraw call it at fixed points.
void emptyhook();

}  // namespace hx
