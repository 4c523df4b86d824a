// The facet surface record (types 24 and 61): a mesh of triangles and
// quadrilaterals over a list of nodes, which the projection, the pictures
// and the ViewPoint writer read. Elements of array 46, a the array's length
// before the record, nn nodes, nf facets:
//   a+1 .. a+3nn  the nodes' x, then y, then z;
//   a+3nn+1 ..    the bucket grid of the nodes and the facets (an index of
//                 nb + 2 words, then the entries: nodes positive, facets
//                 negative), the array then made a+4nn+nb+E+2 long;
//   o+1 .. o+40   the header (o that length, the surface's data offset; see
//                 facw::);
//   o+41 ..       the facets, 4 node numbers each (a triangle when the
//                 fourth equals the third);
//   B+1 ..        (B = o+40+4nf) the start table of the node-to-facet lists
//                 (nn + 2 words: word i where node i's facets begin, word 1
//                 being 1, words nn+1 and nn+2 t+1), the t facet numbers,
//                 three zero words;
//   then          the chains (each its node count then its nodes; the
//                 boundary chains first, their count in header word 27, then
//                 the sharp-edge chains; one zero ends the area);
//   then          the edge list: its count, then (lower, higher) pairs.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/facets/facetedges.h"

namespace hx {

namespace facw {
inline constexpr hxint nf = 1;       // the facet count (real)
inline constexpr hxint measure = 2;  // the longest triangle edge or quadrilateral diagonal
inline constexpr hxint box = 3;      // 3-8: the nodes' box, widened by 0.005 of each extent
inline constexpr hxint nn = 9;       // the node count (real)
inline constexpr hxint nodes = 10;   // a, the node block's offset (an integer word)
inline constexpr hxint nbx = 11;     // 11-13: the bucket counts (reals)
inline constexpr hxint cell = 14;    // the bucket cell edge
inline constexpr hxint xform = 15;   // 15-26: the transformation kept (zeros unless stlsd)
inline constexpr hxint nbound = 27;  // the number of boundary chains (an integer word)
inline constexpr hxint header = 40;
}  // namespace facw

// Merges coincident vertices (the small-gap tolerance), the nodes in order
// of first appearance: node[k] the node number (from 1) of vertex k, the
// nodes' positions (the first vertex of each).
void facetmerge(const std::vector<Vec3>& vertices, std::vector<hxint>& node,
                std::vector<Vec3>& nodes);
// The same for the vertices as three blocks x, y, z.
void facetmerge(const std::vector<double>& x, const std::vector<double>& y,
                const std::vector<double>& z, std::vector<hxint>& node, std::vector<Vec3>& nodes);
// The transformation (t1, t2, t3, a11 .. a33 by rows) applied to the nodes;
// undefined nodes (x = -3.16e18) stay.
void facetxform(std::vector<Vec3>& nodes, const double xf[12]);
// The facets whose first three nodes are not pairwise distinct left out.
void facetdropcollapsed(std::vector<Facet4>& facets);
// Appends the record of the nodes and facets with xf (or zeros) kept in
// header words 15-26 and raises the largest picture grid size; the data
// offset o. Status 0; 1 when the bucket registration overflowed its room.
// With tail, the chain area and the edge list are those given (another
// record's, taken with facettail) instead of being found.
struct Facettail {
  std::vector<std::int64_t> words;  // the chains, their ending zero, the edge count and pairs
  hxint nbound = 0;
};
[[nodiscard]] hxint facetstore(const std::vector<Vec3>& nodes, const std::vector<Facet4>& facets,
                               const double* xf, hxint& offset, const Facettail* tail = nullptr);
// The chain area and edge list of the facet record at data offset o.
Facettail facettail(hxint o);

}  // namespace hx
