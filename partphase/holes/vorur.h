// VORUR ("vorur", auto quad extrude): two faces of a block, cylinder or
// blude part on planes of constant index in one direction, meeting at a
// corner, and the area a user curve closes off next to them, meshed afresh
// with quadrilaterals and extruded through the part's column of cells into
// hexahedra (or into shells where the faces have no cell on either side).
//
// quafecheck, after the part's nodes are placed and before its elements are
// made, checks every record of list 62, meshes it (the boundary loop round
// the two faces, quafeloop, closed with the curve's inner points into the
// boundary polygon, handed to the quad mesher on the surface of face A's
// plane) and fills the region-pair table (work array 236, 24 words an
// entry), whose faces the element loops leave out (regpaircover). The mesh
// is made here so that an entry whose mesh fails keeps its cells.
// quafeapply, once the part's nodes are numbered, makes every entry's mesh
// into node layers, hexahedra or shells (quafebuild).
//
// In a quadratic part the mesh gets its mid-side nodes first
// (quafemidnodes: the loop's the part's own, the others midpoints on the
// surface, in the 27-node form the quad centres too) and becomes 20- or
// 27-node bricks, or 8-node shells. The table is emptied at the start of every check pass, so that an
// entry never reaches another part's nodes.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

inline constexpr hxint vorurwords = 24;  // words of a region-pair entry

// A region-pair entry (full indices; directions 0..2 for i, j, k).
struct Vorurpair {
  hxint code = 0;                    // d, d + 3 or -d (d = 1..3 the normal direction)
  hxint lo[3][2] = {}, hi[3][2] = {};  // first and second index of face A ([0]) and B ([1])
  hxint count = 0;                   // triples of the boundary loop
  hxint clo = 0, chi = 0;            // the ends of the cell column along the normal
  hxint layers = 1;                  // chi - clo + 1
  hxint srfhi = 0, srflo = 0;        // the surfaces of the planes chi and clo
  hxint curve = 0;
  hxint mat = 0;
  Vec3 ref{};                        // the reference point inside the polygon
};

// The quad mesh of an entry, made by the check pass: the boundary loop,
// whether srftopolys turned the polygon round, the curve's direction (+1
// from the loop's last triple), the polygon's size n and the mesher's nodes
// (Cartesian, the polygon's first) and quads.
struct Vorurmesh {
  std::vector<std::array<hxint, 3>> loop;
  bool reversed = false;
  hxint curvedir = 1;
  hxint n = 0;
  std::vector<Vec3> nodes;
  std::vector<std::array<hxint, 4>> quads;
};
namespace partphase {
inline std::vector<Vorurmesh> vorurmeshes;  // the mutable instance: partphase/ only
}
inline const std::vector<Vorurmesh>& vorurmeshes = partphase::vorurmeshes;

// Entry e (from 1) of the region-pair table, and an entry appended.
Vorurpair vorurentry(hxint e);
void vorurappend(const Vorurpair& p);
hxint vorurcount();

// The boundary loop of an entry: the far end of A's omitted edge, round
// three sides of A to its corner cA nearest to B, then from B's corner cB
// (not itself in the loop) round three sides of B to the far end of B's
// omitted edge; node step s. cA and cB are set; the reference point (0.9
// of cA's node and 0.1 of its neighbour along A's omitted edge) when ref is
// given.
std::vector<std::array<hxint, 3>> quafeloop(const Nodegrid& g, const Vorurpair& p, hxint s,
                                            std::array<hxint, 3>& cA, std::array<hxint, 3>& cB,
                                            Vec3* ref);

// The check pass and the apply pass (see above).
void quafecheck(const Nodegrid& g);
void quafeapply(const Nodegrid& g);

}  // namespace hx
