// The four transition record files of the part being built: one record per
// transition element (unit 87), boundary face of one (unit 88), node (unit
// 89) and shell edge (unit 90). The generators append, each writer raising
// the file's counter before its record; the end-of-part steps rewind a file
// and read back as many records as its counter says. Records are sequential
// binary records of 8-byte words (integers, and reals through their bits).
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr hxint trelemunit = 87, trfaceunit = 88, trnodeunit = 89, tredgeunit = 90;

// A transition element: its index box, number (negative for a shell),
// material, the fractional index position of its centre, those of its
// nodes (eight i, then eight j, then eight k; a shell the first four of
// each) and the x, y, z of its centre.
struct Trelem {
  hxint box[6];
  hxint elem;
  hxint mat;
  double centrefrac[3];
  double nodefrac[24];
  double centre[3];
};
static_assert(sizeof(Trelem) == 38 * 8);

// A 27-point transition element on the same file: its box, number and
// material, the fractional index position of its centre, those of its 27
// points (points 1 to 8 its corners) in i, then j, then k, and the x, y, z
// of its centre.
struct Trel27 {
  hxint box[6];
  hxint elem;
  hxint mat;
  double centrefrac[3];
  double frac[3][27];
  double centre[3];
};
static_assert(sizeof(Trel27) == 95 * 8);

// A face of a transition element: its index box, the corner nodes (then the
// mid-side nodes of edges 1-2, 2-3, 3-4, 4-1 and the centre word, 0 when
// none, at node step 2), their x, y, z (corners, mid-sides, centre), the
// element (negative for a shell) and the face's number in it (0 a shell).
// On file a linear face is 24 words: box, 4 nodes, 12 reals, element, face.
struct Trface {
  hxint box[6] = {};
  hxint nodes[8] = {};
  hxint centre = 0;
  double xyz[9][3] = {};
  hxint elem = 0;
  hxint face = 0;
};
inline constexpr hxint trfacewords1 = 24, trfacewords2 = 44;

// A transition node: its box (a bound the node lies on in both words), the
// node number, x, y, z and the fractional index position.
struct Trnode {
  hxint words[6];
  hxint node;
  double x, y, z, fi, fj, fk;
};
static_assert(sizeof(Trnode) == 13 * 8);

// A transition edge: its shell (negative), index box and two nodes.
struct Tredge {
  hxint elem;
  hxint box[6];
  hxint nodes[2];
};
static_assert(sizeof(Tredge) == 9 * 8);

// Appends one record of bytes to unit (87 to 90), counter raised first; a
// failed write is reported and ends the run. Unit 90 is opened on first use.
void trwriterec(hxint unit, const void* rec, hxint bytes, hxint& counter);

}  // namespace hx
