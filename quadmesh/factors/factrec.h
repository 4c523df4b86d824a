// The records of the quad mesher's result and the factor code's state: the
// quads, the boundary node records of each factor and the polys (the nodes
// of the result) the template generator and the poly builder make, the
// output list of factor meshes, the mark parities of the floods over them,
// and the current factor the network hands out.
//
// The records live in the vectors of one Qmfactors and name each other by
// index, so the resets free them with the run; a link that may lead to a
// quad or to a boundary node record is a Qmref.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

struct Qmref {
  enum : hxint { none = -1, quad = 0, bnode = 1 };
  hxint kind = none;
  hxint id = -1;
  bool operator==(const Qmref&) const = default;
};

// Quad flags: bits 0-3 a link to a boundary node record, bit 4 the floods'
// visit mark, bit 5 the second mark the joining and the output set with it.
struct Qmquad {
  hxint number = 0;
  double u = 0.0, v = 0.0;
  Qmref links[4];
  std::uint8_t flags = 0;
  hxint corners[4] = {-1, -1, -1, -1};  // polys
  double x = 0.0, y = 0.0, z = 0.0;
};

// A factor's boundary node (flags bit 0: the link passes through to the
// far factor's record).
struct Qmbnode {
  hxint number = 0;  // its place in the factor's array
  double u = 0.0, v = 0.0;
  Qmref link;
  hxint side = -1;  // the network's side record to the next node (-1 none)
  hxint prev = -1, next = -1;
  std::uint8_t flags = 0;
  hxint leftpoly = -1, rightpoly = -1;  // the left poly is the node's output node
  double x = 0.0, y = 0.0, z = 0.0;     // on the surface
  double gx = 0.0, gy = 0.0, gz = 0.0;  // the network node's: the output's
  hxint kind = 0;                       // 1 a node whose position is fixed
};

// A node of the result: its corners in cyclic order (quads and boundary
// node records), the boundary mask (corner j bit 31 - j mod 32 of word
// j / 32), the polys across each side (-1 on the boundary); flags bit 0 the
// visit mark, bit 1 fixed.
struct Qmpoly {
  hxint number = 0;  // the output node number, from 1
  std::vector<Qmref> corners;
  std::vector<std::uint32_t> bndmask;
  std::vector<hxint> neighbours;
  std::uint8_t flags = 0;
  double x = 0.0, y = 0.0, z = 0.0;
  double nx = 0.0, ny = 0.0, nz = 0.0;
  hxint count() const { return static_cast<hxint>(corners.size()); }
  bool onboundary(hxint j) const {
    const auto w = static_cast<std::size_t>(j / 32);
    return w < bndmask.size() && ((bndmask[w] >> (31 - j % 32)) & 1u) != 0;
  }
  void setboundary(hxint j);
};

// A factor mesh of the output list: its boundary node records
// bnodes[first .. first + nbnd - 1].
struct Qmfactorout {
  hxint nbnd = 0;
  hxint nquads = 0;
  hxint qparity = 0;
  hxint first = 0;
};

struct Qmfactors {
  std::vector<Qmquad> quads;
  std::vector<Qmbnode> bnodes;
  std::vector<Qmpoly> polys;
  std::vector<Qmfactorout> out;  // the output list, in the order added
  const Qmpsurf* surface = nullptr;
  // The current factor as the network hands it out: per node x, y, z, kind
  // and the side record from the node before (entry 0 the closing side);
  // its boundary node records from bnodefirst.
  std::vector<double> fx, fy, fz;
  std::vector<hxint> fkind, fedge;
  hxint bnodefirst = 0;
  hxint nquads = 0, npolys = 0;
  hxint qparity = 0, pparity = 0;
  double lengthscale = 0.0;
  hxint nfactor() const { return static_cast<hxint>(fx.size()); }
};
namespace quadmesh {
inline Qmfactors qmfactors;  // the mutable instance: quadmesh/ only
}
inline const Qmfactors& qmfactors = quadmesh::qmfactors;

// Whether a record whose mark bit is mark is unvisited under parity, and
// the mark flipped on a visit.
inline bool qmunvisited(std::uint8_t flags, int bit, hxint parity) { return ((flags >> bit) & 1) == (parity & 1); }
inline void qmvisit(std::uint8_t& flags, int bit) { flags = static_cast<std::uint8_t>(flags ^ (1u << bit)); }

// The current factor appended to the output list.
void qmaddfactorout(Qmfactors& f);
// The output list emptied and the factor meshes' records freed.
void qmclearout(Qmfactors& f);
// The factor code's state back to that before the first cell: no surface,
// no factor, an empty output list, the records freed.
void qmfactorreset();

}  // namespace hx
