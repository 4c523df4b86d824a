// The factor meshes of a region joined into one mesh: the boundary points
// that two factors share through a side of the network become one node,
// every cell of every factor one quadrilateral of the joined mesh, and the
// nodes of the joined mesh's boundary (outline, holes and the sides of a
// factor left out) are fixed.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/dual/dualdisp.h"
#include "quadmesh/psurf/qmdual.h"

namespace hx {

// One factor's mesh: the dispatcher's records and cells, and the mesh
// nodes made from them.
struct Qmfactormesh {
  Dualfactor f;
  std::deque<Qmmeshnode> nodes;
};

// The joined mesh: per node its position, unit normal (zero where none is
// known) and whether it stays (on the boundary or fixed by the network);
// quads of four node numbers from 0, each in its cells' order, and the
// factor each comes from.
struct Qmjoined {
  std::vector<Vec3> p, n;
  std::vector<char> fixed;
  std::vector<std::array<hxint, 4>> quads;
  std::vector<hxint> quadfactor;
  hxint size() const { return static_cast<hxint>(p.size()); }
};

// The factors joined; factors[k].f.factor must be k (the number their
// records are entered under in the shared sides). A side claimed by two
// factors joins record a of the first (points a to a+1) with record b of
// the second (points b+1 to b). owners, when given, gets per joined node
// the factor mesh node it was made from (null for a boundary point without
// one).
Qmjoined qmjoinfactors(std::deque<Qmfactormesh>& factors, const std::deque<Qmnetedge>& sides,
                       std::vector<Qmmeshnode*>* owners = nullptr);

// The quads about each node of m: those of node x are inc[start[x]] up to
// inc[start[x + 1]], in the order of the quads.
void qmnodequads(const Qmjoined& m, std::vector<hxint>& start, std::vector<hxint>& inc);

// The nodes that lie on an edge of one quad alone, and those of a quad
// with a repeated node, marked fixed.
void qmfixbndnodes(Qmjoined& m);

}  // namespace hx
