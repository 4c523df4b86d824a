// The walk of the part-phase quality display and element selection: the
// regions of the last "measure" (list 14) split into the cells and faces of
// the part's reduced index space that are present, each a box of full
// indices walked as solids or as faces, every element built from the part's
// node numbering (8, 20 or 27 nodes; faces of 4, 8 or 9) with its
// coordinates gathered (cylindrical parts in their Cartesian image), and
// measured by the kernels of the mesh-quality subsystem; the lines of nodes
// of the segment-ratio measures. Both passes of the display and both of the
// selection walk the same elements in the same order and get the same
// values.
#pragma once

#include <functional>

#include "core/types.h"
#include "partphase/pictures/qualhooks.h"

namespace hx {

// How a value enters the statistics: both range tests, the sum and the
// count; the lower or the upper range test only (the two values of
// "subvol"); the range tests only (a face that the face kernel rejects).
enum class Qualrole : unsigned char { value, minonly, maxonly, rangeonly };

struct Qualval {
  double v = 0.0;
  Qualrole role = Qualrole::value;
};

// One measured element as the walk hands it over.
struct Qualelem {
  enum class Kind : unsigned char { solid, face, line };
  Kind kind = Kind::solid;
  bool linear = true;       // a part of linear elements (element step 1)
  hxint nodes[27] = {};     // its nodes (part node numbers) in its layout; a solid turned over
  hxint n = 0;              // entries of nodes
  hxint form = 0;           // a solid's form count, a face's distinct count; 0: no valid form
  hxint distinct[9] = {};   // a face's distinct nodes (part node numbers), corners first
  bool degenerate = false;  // no valid form (counted; no value)
  bool negative = false;    // a negative point Jacobian or a non-positive one-point volume
  hxint seg[3] = {};        // a line: the segment's first node, its middle one, its end
  hxint nvals = 0;
  Qualval vals[128];
};

// The element step, the quadratic form selector and the integration order
// in force for the walk.
struct Qualsetup {
  hxint step = 1;          // 1 linear, 2 quadratic
  bool nine = false;       // 27-node solids and 9-node faces
  bool cylindrical = false;  // x holds r, y the angle in degrees
  hxint order = 2;         // points a direction of the Gauss rules
  hxint ni = 0, nj = 0, nk = 0;  // the part's full node counts
};
Qualsetup qualsetup();

// An element's value added (128 at most); an element begun afresh; whether
// it goes to the statistics once measured: a value that is not finite
// makes it one without a value (counted, as a degenerate one is).
void qualadd(Qualelem& e, double v, Qualrole role = Qualrole::value);
void qualbegin(Qualelem& e, Qualelem::Kind kind, hxint n);
bool qualready(Qualelem& e);

// The values of a Gauss kernel's result g for measure type type of the
// volume family (1, 2, 3, 6, 16, 18) added to e, and e marked negative for
// a negative point (or a non-positive one-point volume of a solid).
void qualgaussvalues(hxint type, bool face, const Gaussout& g, Qualelem& e);

// Walks every element of the measure regions for measure type type (1 to
// 18), handing each to visit.
void qualwalk(hxint type, const std::function<void(const Qualelem&)>& visit);

}  // namespace hx
