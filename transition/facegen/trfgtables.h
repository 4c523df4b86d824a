// The fixed tables of the 3 by 3 and 3 by 2 face transitions: the template
// bricks of a coarse cell (3 by 3) or pattern unit (3 by 2), the faces each
// may write, the brick orientation table that puts local corners into
// element corner order, and the corner orders of each face type.
//
// Local corners: 1-4 on the coarse side in the order (0,0), (1,0), (1,1),
// (0,1) of the brick's steps along face directions 1 and 2, 5-8 above them
// on the fine side.
#pragma once

#include <array>
#include <span>

#include "core/types.h"

namespace hx {

// The four point sets: the fine face, the coarse face, the first and the
// second blend set.
enum class Trset : int { F, K, A, B };
// A template corner: its set and its offsets from the set's element at the
// cell's base (3 by 3, cell (J, I): F (3J-2, 3I-2), K (J, I), A (2J-1,
// 3I-2), B (J, 2I-1); 3 by 2, unit (l, P): F (3l-2, 4P-3), K (l, 2P-1), A
// (2l-1, 4P-3), B (l, 3P-2)).
struct Trcorner {
  Trset set;
  int da, db;
};
// The face types a brick may write, in the order it writes them.
enum class Trfacetype : int { fine, coarse, firstcol, lastcol, firstrow, lastrow };
struct Trtemplate {
  Trcorner c[8];
  std::array<Trfacetype, 3> faces;
  int nfaces;
  bool adjusted;  // its column sides carry the adjusted box
};

// The 13 bricks of a 3 by 3 cell, the 18 of a 3 by 2 unit, in build order.
std::span<const Trtemplate> trtemplates1a();
std::span<const Trtemplate> trtemplates1b();
// The element of set s at the base of cell (c1, c2), as above.
std::array<hxint, 2> trcellbase1a(Trset s, hxint J, hxint I);
std::array<hxint, 2> trcellbase1b(Trset s, hxint l, hxint P);

// For each orientation code 1-6 and index 4c + 2b + a of a lattice
// position (a, b, c), each 0 or 1, the local corner there: 1 (a, b, c), 2
// (a, b, 1-c), 3 (a, c, b), 4 (a, c, 1-b), 5 (b, c, a), 6 (b, c, 1-a).
extern const int trbrickorient[6][8];
// The corner lattice of an 8-node part's region orientation, entries 1-8.
struct Trlattice8 {
  int a[8], b[8], c[8];
};
extern const Trlattice8 trstdlattice8;
// The local corner of each element corner 1-8 for code (1-6) over lat; false
// when the code is outside 1-6 or an entry is not 0 or 1.
[[nodiscard]] bool trelemcorners(const Trlattice8& lat, hxint code, int local[8]);

// Per face type its local corners, the order trcellset takes them in, and
// the order they are handed to the face writer for the orientation code.
extern const int trfacecornerslocal[6][4];
extern const int trcellsetorder[6][4];
const int* trhandover(Trfacetype f, hxint code);

}  // namespace hx
