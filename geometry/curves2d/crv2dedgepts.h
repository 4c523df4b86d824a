// The records of the edge file of the 2D curves: its fixed-column fields and
// the points of one edge (crv2dedgepts), converted, mirrored and reversed as
// its header asks.
#pragma once

#include <string_view>
#include <vector>

#include "core/types.h"
#include "geometry/curves/curves2d.h"

namespace hx {

// The header of one edge (3I5, 4E10.0): its point count (negative: the
// points in reverse order), coordinate kind, mirror option, scale factor
// and the offsets and mirror line.
struct Edgehead {
  hxint n = 0, kind = 0, mirror = 0;
  double scale = 0.0, zoff = 0.0, zmirror = 0.0, xoff = 0.0;
};

// Fixed-column fields of a formatted record: ni integers of iw columns,
// then nr reals of rw columns. A blank field or one past the record's end
// reads as 0; blanks inside a field are passed over. False when a field is
// not a number of its kind.
[[nodiscard]] bool edgefields(std::string_view rec, hxint ni, hxint iw, hxint nr, hxint rw,
                              hxint* iv, double* rv);

// Reads the |h.n| point records of an edge from the edge unit and gives the
// points in xz (x, z pairs), in the order they are stored: reversed when
// h.n < 0, with their mirror images appended for mirror 2. h.n becomes the
// count, a scale of 0 becomes 1; (x1, z1) and (x2, z2) the first and last
// point; ext merged. Status 0, or 1 after a reported failure (at the end of
// the file the unit is closed and the edge file name blanked).
[[nodiscard]] hxint crv2dedgepts(Edgehead& h, std::vector<double>& xz, double& x1, double& z1,
                                 double& x2, double& z2, Ext2d& ext);

}  // namespace hx
