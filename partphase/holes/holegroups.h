// The hole groups of a part: the pieces of its "hole" commands (one a face
// region the hole crosses, with the box of index cells it takes) gathered
// into groups of one plane and direction that touch along more than a
// point, the outline of each group traced counterclockwise round the union
// of its pieces' rectangles, the map of the face cells inside the outline,
// and the query of the element loops whether a cell or a face lies in a
// hole.
//
// In-plane directions (a, b) of a direction code: (j, k) for 1, (i, k) for
// 2, (i, j) for 3. A positive code is a piece through the cells along its
// normal, a negative one a piece on one face.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

struct Holepiece {
  hxint lo[3] = {}, hi[3] = {};  // the piece's index box (full indices)
  hxint code = 0;                // the signed direction code
  hxint seq = 0;                 // the command's number
  hxint group = 0;               // 0 before the grouping
  hxint plane = 0;               // the face's constant full index
  hxint surface = 0;             // the face's surface
  double meet[3] = {};           // where the axis meets the face
  double axis[3] = {};           // the unit axis, from the face into the part
  double radius = 0.0, inner = -1.0;
  double fn[3] = {};             // the "fn" vector (3.16e18: not given)
  hxint net = 1;                 // elements across the cylinder's thickness
  double cone = 0.0;             // the cone angle (radians)
  hxint mat = 0;                 // the material of the block
  // Where the hole's cylinder meets the face's surface: 12 s points
  // counterclockwise about the axis from the "fn" vector (or an axis
  // across it), every 30 / s degrees; with a cone angle the point of the
  // cone's axis behind them.
  std::vector<Vec3> ring;
  Vec3 conept{};
};

// An in-plane rectangle (a1, b1)-(a2, b2).
struct Holerect {
  hxint a1 = 0, b1 = 0, a2 = 0, b2 = 0;
};

struct Holegroup {
  hxint number = 0;               // the group number of its pieces
  hxint code = 0;                 // of the group's first piece
  hxint lo[2] = {}, hi[2] = {};   // the in-plane box
  hxint nlo = 0, nhi = 0;         // the first piece's bounds along the normal
  std::vector<std::array<hxint, 2>> outline;  // (a, b), the last the first again
  std::vector<std::int64_t> map;  // bit (a - lo_a) + (hi_a - lo_a)(b - lo_b): inside
};

// The outline of the rectangles' union, from the lowest a1 (then b1)
// counterclockwise in steps of s, each point after its move; empty when
// the walk does not come back within the rectangles' perimeters (then not
// a closed outline).
std::vector<std::array<hxint, 2>> holeoutline(const std::vector<Holerect>& rects, hxint s);
// The cells of the box (their low corners, every s) inside the outline.
std::vector<std::int64_t> holefill(const hxint lo[2], const hxint hi[2],
                                   const std::vector<std::array<hxint, 2>>& outline, hxint s);
// The pieces widened by s over their in-plane high bounds and grouped (each
// piece's group number set), the groups with their outlines and maps. A
// group whose outline cannot be traced is left out with the message of its
// first piece's command in msgs, its pieces' group numbers 0.
std::vector<Holegroup> holegroups(std::vector<Holepiece>& pieces, hxint s, std::vector<std::string>& msgs);
// True when the cell of low corner (i, j, k) (mode 0) or the face at (i,
// j, k) of constant i, j or k (mode -1, -2, -3) lies in a hole.
bool inhole(const std::vector<Holegroup>& groups, hxint i, hxint j, hxint k, hxint mode);

}  // namespace hx
