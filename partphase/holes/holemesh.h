// The meshes of the part's hole groups: each group's face between its
// outline and the rings of its holes filled with quadrilaterals by the quad
// mesher (holeprepare, before the element loops, which then leave out the
// cells of the groups it meshed), then made into elements once the part's
// nodes are numbered (holemesh): shells where the group's region is one
// node layer thick, bricks swept along the hole axis through its layers
// otherwise, and rings of elements between a hole's radius and its inner
// radius. The outline nodes of every layer are the part's own nodes.
//
// In a quadratic part the mesh becomes one of 8-node quads: every outline
// point followed by the part's mid-edge node after it, a node made on every
// interior edge, the ring's own mid-points on the rings' edges; the shells
// have 8 nodes, the bricks 20.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The quad mesh of one hole group, in the face layer.
struct Holequads {
  hxint group = 0;     // the pieces' group number
  hxint facecode = 0;  // -1..-3 one layer (shells), 1..3 the face on the low side, 4..6 the high side
  hxint faceindex = 0; // the face's full index along the normal
  hxint layers = 1;    // R, node layers through the region
  hxint far = -1;      // the surface of the far face, -1 none
  hxint surface = 0;   // the group's surface
  hxint mat = 0;       // the group's material
  int d = 0, a = 1, b = 2;  // normal and in-plane directions (0..2)
  bool reversed = false;    // the outline was reversed for the mesher
  std::vector<std::array<hxint, 2>> outline;  // in-plane indices, as traced
  std::vector<Vec3> nodes;                    // the mesh nodes (Cartesian)
  // Four corners, or in a quadratic part corners in places 1, 3, 5, 7 and
  // the mid-edge node after each in places 2, 4, 6, 8.
  std::vector<std::array<hxint, 8>> quads;
  std::vector<std::size_t> pieces;            // the group's pieces, in order
  std::vector<std::vector<hxint>> rings;      // mesh nodes of each piece's ring (12 s)
};

struct Holemeshes {
  std::vector<Holequads> groups;
  bool cut = false;  // the element loops leave out the cells of these groups
};
namespace partphase {
inline Holemeshes holemeshes;  // the mutable instance: partphase/ only
}
inline const Holemeshes& holemeshes = partphase::holemeshes;

// The closed outline (n points) reversed in place when ((P - Q) x T) . N > 0,
// Q its point nearest to P and T its unit tangent there: true when it was
// (the test of `loopcw` and `looporient`, repeated points passed over).
bool polyorient(std::vector<Vec3>& outline, Vec3 P, Vec3 N);
// The same test for a ring, which is left as it is: true when it holds.
bool circleorient(const std::vector<Vec3>& ring, Vec3 P, Vec3 N);

// The services the hole meshes share with the VORUR meshes (vorur):
// part coordinates (cylindrical in a cylindrical part) to Cartesian ones
// and back.
Vec3 partcart(Vec3 v);
Vec3 cartpart(Vec3 v);
// The point q onto surface s along an axis: where s meets the two planes
// through q with normals e1 and e2 (size the length scale of the search).
void alongaxis(Vec3& q, hxint s, Vec3 e1, Vec3 e2, double size);
// The frame of unit axis a: e1 the coordinate axis along which |a| is
// smallest (x before y before z on ties) made orthogonal to a, e2 = a x e1.
void axisframe(Vec3 a, Vec3& e1, Vec3& e2);
// The mesher's curves, output, lists and network released.
void clearmesher();
// The region the mesher was given filled: its nodes and quads appended
// (the collapse of the mesher's limits applied, the outline's nkeep nodes
// kept); false, the mesher released, when it cannot be filled: after
// " error - boundary parity" when no mesh of quadrilaterals has the
// region's boundary, else after the mesher's lines and one error line.
bool meshfill(hxint nkeep, std::vector<Vec3>& nodes, std::vector<std::array<hxint, 4>>& quads);
// A new node of the part at part coordinates: its number.
hxint extrudenode(Vec3 part);
// The settings of the shells a mesh writes.
struct Extrudeshell {
  hxint mat = 0;
  double thick = 0.0, offset = 0.0;
  bool flip = false;
  hxint centre = 0;  // the centre node of an 8-node shell (27-node form)
};
// A shell of 4 nodes, or of 8 (corners, then the mid-edge nodes after each).
void extrudeshell(const hxint* nodes, int count, const Extrudeshell& s);
// A brick of two node layers (8 nodes), or of three (corners and mid-edge
// nodes of the lower and upper quads in the quads' order, the middle
// layer's nodes at the corners); swap exchanges the lower and upper layers
// (and the flags of faces 1 and 2). extra, when given, holds the seven
// further nodes of a 27-node brick: four mid-height side nodes, then the
// centres of the lower, the upper and the middle quad.
void extrudebrick(const hxint* lower, const hxint* upper, const hxint* middle, int count, hxint mat,
                  hxint flags, bool swap, const hxint* extra = nullptr);

// The quad meshes of the part's hole groups (holestate), until the first
// group for which the mesher cannot build its network (" error - boundary
// parity"); the groups left unmeshed are taken out of holestate's groups, so
// that their cells stay.
void holeprepare(const Nodegrid& g);
// The nodes and elements of the prepared groups, after the element loops.
void holemesh(const Nodegrid& g);

}  // namespace hx
