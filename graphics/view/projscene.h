// The scene projection of the merge picture: every (selected) node of the
// merged mesh to window coordinates and depth in one pass, the axis box of
// the scene (widened by a small margin) with its tick marks, projected in
// the view state's axis geometry, and the depth values of the hidden-line
// and wire-frame pictures (the depth normalisation and the slice depth).
// Also the map of the nodes that the merge picture shows.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"
#include "graphics/view/viewstate.h"

namespace hx {

// The axis geometry of a scene box (its corners, widened by the margin, and
// the 16 points of every tick), unprojected; and the depth normalisation and
// the slice depth of the view after a projection.
void axisbox(Axisgeom& a, const double smin[3], const double smax[3], const double scale[3],
             double zoom, double s0);
void depthnorm(double angle);

// n nodes x, y, z; the scene box; the axis scale factors; the view angle;
// with selmode 1 node k is taken only when sel[k] exceeds the number taken
// so far (packed). count: the nodes written.
// The arrays may be plain doubles or words of the work space.
void projscene(hxint n, Realout wy, Realout wx, Realout depth, Realarr x, Realarr y, Realarr z,
               const double smin[3], const double smax[3], const double scale[3], double angle,
               const hxint* sel, double zoom, hxint& count, hxint selmode);

// The element classes of the merge picture, the display lists with the ends
// of their groups, and the other node lists that the picture shows.
struct Shownnodes {
  bool classes[6] = {true, true, true, true, true, true};  // 3D, 2D, 1D linear; 3D, 2D, 1D quadratic
  const std::int64_t* rec6 = nullptr;   // 6-word records
  hxint end3 = 0, end2 = 0, end1 = 0;   // 3D faces, then 2D, then 1D entries (end1 the total)
  const std::int64_t* rec11 = nullptr;  // 11-word records
  hxint qend3 = 0, qend2 = 0, qend1 = 0;
  const std::int64_t* noderecs = nullptr;  // 8-word records, word 1 a node
  hxint nnoderecs = 0;
  const std::int64_t* joints = nullptr;  // 20-word joint records, word 1 the type
  hxint njoints = 0;
  bool conditions = false;  // read the kind-70 nodal-condition records
};
// The display flags of material m and part p (0 outside their tables), and
// whether they are shown (not 0).
hxint matflag(hxint m);
hxint partflag(hxint p);
bool matshown(hxint m);
bool partshown(hxint p);
// The material and the part of a packed display record word: first order
// (material in the low 28 bits, part in the 28 above) and second order
// (material in the low 12 bits, part in bits 12-23).
inline hxint rec6mat(std::int64_t w) { return w & ((std::int64_t{1} << 28) - 1); }
inline hxint rec6part(std::int64_t w) { return (w >> 28) & ((std::int64_t{1} << 28) - 1); }
inline hxint rec11mat(std::int64_t w) { return w & ((std::int64_t{1} << 12) - 1); }
inline hxint rec11part(std::int64_t w) { return (w >> 12) & ((std::int64_t{1} << 12) - 1); }

// Bit n - 1 of map (cleared first, (nnode - 1) / 64 + 1 words) for every
// node n the picture shows: the nodes of the shown elements of the switched
// classes whose material and part are both shown, the node records within
// a shown part's node range, the joints' nodes, the particle nodes and the
// nodes of the constraint-equation records.
void activenodemap(const Shownnodes& s, hxint nnode, std::int64_t* map);

}  // namespace hx
