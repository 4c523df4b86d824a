// The boundary model of the MPACTA geometry file, made from the exterior
// polygons of the merged mesh: polygons that coincide with another one
// dropped, the others grouped into model faces (neighbours whose normals
// differ by less than about 18 degrees, or are nearly opposite, share a
// face), the corners where two sides of no face's inside meet as model
// vertices, and the model edges traced along the face boundaries from
// vertex to vertex (a boundary with no vertex as a closed loop). Written as
// the "FaceElFace", "FaceNode", "EdgeElSide", "EdgeNode" and "VertexNode"
// records. Every neighbour is found through the node incidence, so the
// work grows with the polygons' corners, not with their pairs.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "output/cosim/cosimmesh.h"
#include "output/outfiles.h"

namespace hx {

// One exterior polygon as the model takes it.
// (32-bit numbers, as the numbering's own tables hold them: 64 bytes a
// polygon.)
struct Mpapoly {
  std::int32_t corner[4];  // new numbers
  std::int32_t mesh[4];    // the corners' node indices (the geometry, the element's faces)
  std::int32_t mid[4];     // new numbers of the mid-side nodes (side k from corner k), 0 for none
  std::int32_t centre = 0;  // new number of the centre node, 0 for none
  std::int32_t elem = 0;    // the ".fe" element number (0: none)
  bool brick = false;
  bool quadratic = false;
};

// The polygons of the view's display lists: the 4-node list, then the
// 8-node list, each its solids' faces then its shells.
std::vector<Mpapoly> mpapolys(const Cosimmesh& cm);

// The counts of what mpatopo wrote.
struct Mpacounts {
  hxint dropped = 0, faces = 0, edges = 0, vertices = 0;
};

Mpacounts mpatopo(const Cosimmesh& cm, const std::vector<Mpapoly>& polys, Outfile& geo);

}  // namespace hx
