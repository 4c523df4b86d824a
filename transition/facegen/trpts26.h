// The centre point of a triquadratic transition cell: one component of its
// 26 boundary points looked up in the generator's seven point sources by
// the cell's pattern record, and their blend.
#pragma once

#include "core/types.h"
#include "transition/patterns/trpatgather.h"

namespace hx {

// The centre of a cell from its boundary values (v[0..7] the corners,
// v[8..19] the edge points, v[20..25] the face points): the face points'
// sum / 4 less the corners' / 16; the edge points weigh nothing, and an
// affine field is reproduced.
double trctrblend(const double v[26]);

// Component c of the centre of the cell whose points 1-26 the record
// names in the sources. Every entry names a source (code 1-7) and a
// position inside it.
double trpts26(const Trsources& src, Trval c, const Trpatrec& rec);

}  // namespace hx
