// Blude parts: a face set of the mesh built so far swept through the block
// of the part. Its four-node faces become base quadrilaterals over M
// distinct nodes; the nodes are carried in n layers along the block's mesh
// lines from its initial face to the opposite one, and every base gives
// n - 1 bricks, with the boundary of the face set (its chains, in loop
// order) marking their exterior faces, "bludebb" interfaces along runs of
// the boundary, and the corner lines and chains in the wire frame.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// The face set's bases and the layers of the part, made at its first level
// instance and taken again by the later ones.
struct Bludestate {
  hxint m = 0;  // distinct nodes of the bases
  hxint n = 0;  // layers (0 until they are made)
  std::vector<std::array<hxint, 4>> quads;  // local node numbers 1..m
  std::vector<hxint> global;                // the face set's node of each local node
  std::vector<double> x, y, z;              // layer l, node L at (l - 1) m + L - 1
  std::vector<std::vector<hxint>> chains;   // the boundary chains in loop order
};
namespace partphase {
inline Bludestate bludestate;  // the mutable instance: partphase/ only
}
inline const Bludestate& bludestate = partphase::bludestate;

// The base quadrilaterals of the four-node faces (kinds 1 and 2) of face
// set `name`, their nodes numbered locally in order of first appearance
// and placed from the merged-node cache (work array 7, n nodes): status 0,
// 1 after " error - face set ... cannot be extruded - 0 contents".
[[nodiscard]] hxint fsetquads(std::string_view name, hxint n);
// The chains of the boundary of the bases (each a list of local nodes, a
// closed one repeating its first node at its end) rewritten in loop order:
// a chain reached at its last node is reversed. A chain end that meets no
// other chain ends the walk there.
std::vector<std::vector<hxint>> chainorder(const std::vector<std::vector<hxint>>& chains);
// The extrusion of one level instance (copy 0 the first, which makes the
// layers) after the end-of-part driver has left the block's coordinates in
// work arrays 1 to 3: face the initial face id 1..6; the nodes, bricks and
// interfaces of the part written, the wire-frame words appended and added
// to wirewords.
void bludebuild(hxint face, hxint copy, hxint& wirewords);

// The per-run reset (registered at start-up by partphase/hooks).
void bludepartreset();

}  // namespace hx
