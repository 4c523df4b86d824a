// The records of a factor's dual as the polygon stages see them (boundary
// nodes, interior nodes, the polygons traced from them, the factors and the
// mesher's counts and parities) and the tracing of every polygon of a
// finished dual with its neighbours.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

struct Qmngon;

// A dual node: a boundary node (kind 1) or an interior node (any other kind).
struct Qmdnode {
  hxint number = 0;
  hxint kind = 0;
  double u = 0.0, v = 0.0;
  Vec3 p{};
  bool isb() const { return kind == 1; }
};

struct Qminode;

struct Qmbnode : Qmdnode {
  Qmbnode() { kind = 1; }
  hxint partner = -1;           // index of the paired partner in the factor's array
  Qmdnode* link = nullptr;      // where the chord enters; the partner when paired
  Qminode* iface = nullptr;     // the interface node: links 1 and 3 are the nodes joined
  Qmbnode* prev = nullptr;
  Qmbnode* next = nullptr;
  Qmbnode* chordend = nullptr;
  unsigned flags = 0;           // bit 0 paired
  Qmngon* left = nullptr;       // the polygon before the node along the chain
  Qmngon* right = nullptr;      // and after it
  Vec3 mesh{};                  // the left polygon's mesh-node position
  unsigned meshfixed = 0;       // bit 0: that position stays
  hxint side = -1;              // the network's side record to the next node (-1: not shared)
  Vec3 given{};                 // the network node's position: the output's
  hxint nodekind = 0;           // the network node's kind: 1 a node whose position is fixed
  bool paired() const { return (flags & 1u) != 0; }
};

inline constexpr unsigned qmvisit = 1u << 4, qmbuilt = 1u << 5;

struct Qminode : Qmdnode {
  Qminode() { kind = 2; }
  Qmdnode* link[4] = {nullptr, nullptr, nullptr, nullptr};  // counter-clockwise
  unsigned flags = 0;  // bits 0-3 link k+1 to a boundary node, bit 4 visit, bit 5 faces built
  Qmngon* face[4] = {nullptr, nullptr, nullptr, nullptr};   // face k between links k and k+1
  bool blink(int k) const { return (flags >> k & 1u) != 0; }
  unsigned visit() const { return flags >> 4 & 1u; }
  unsigned built() const { return flags >> 5 & 1u; }
  void setvisit(unsigned b) { flags = (flags & ~qmvisit) | (b << 4); }
  void setbuilt(unsigned b) { flags = (flags & ~qmbuilt) | (b << 5); }
};

// A polygon of the dual: one mesh node.
inline constexpr hxint qmabsorbed = -10;
struct Qmngon {
  hxint number = 0;
  std::vector<Qmdnode*> vert;          // counter-clockwise
  std::vector<std::uint8_t> bnd;       // 1 where the vertex is a boundary node
  std::vector<Qmngon*> nbr;            // across the edge from vertex i to i + 1
  double u = 0.0, v = 0.0;
  unsigned flags = 0;                  // bit 0 visit, bit 1 fixed
  Vec3 p{}, normal{};
  hxint slot = -1;                     // its place in the mesher's list
  hxint n() const { return static_cast<hxint>(vert.size()); }
  unsigned visit() const { return flags & 1u; }
  void setvisit(unsigned b) { flags = (flags & ~1u) | (b & 1u); }
  bool fixed() const { return (flags & 2u) != 0; }
  void setfixed(bool f) { flags = f ? (flags | 2u) : (flags & ~2u); }
};

struct Qmfactor {
  hxint nb = 0, nq = 0, parity = 0;
  std::vector<Qmbnode*> bnodes;  // in chain order
  Qmfactor* next = nullptr;
};

// The mesher's dual state: the records (each kind on its own list, which
// serves their release), the current factor's boundary nodes, the counts,
// the two parities, the sweep limit and the list of factors, which is the
// output list of factor meshes (appended to by qmaddfactorout); and what the
// factor code shares: the polygon surface it meshes, the current factor as
// the network hands it out (per node x, y, z, kind and the side record from
// the node before, entry 0 the closing side) and the length scale.
struct Qmesh {
  std::deque<Qmbnode> bnodelist;
  std::deque<Qminode> inodelist;
  std::deque<Qmfactor> factorlist;
  std::vector<std::unique_ptr<Qmngon>> ngonlist;  // released slots are null
  std::vector<Qmbnode*> bnodes;
  hxint nb = 0, nq = 0;
  unsigned iparity = 0, pparity = 0;
  hxint npoly = 0;
  hxint sweeps = 0;
  Qmfactor* factors = nullptr;
  Qmfactor* lastfactor = nullptr;
  hxint nfactors = 0;
  const Qmpsurf* surface = nullptr;
  std::vector<double> fx, fy, fz;
  std::vector<hxint> fkind, fedge;
  double lengthscale = 0.0;
  hxint nfactor() const { return static_cast<hxint>(fx.size()); }

  Qmbnode* newbnode();
  Qminode* newinode();
  Qmfactor* newfactor();
  Qmngon* newngon();
  // Every record released, the counts and the parities zeroed.
  void clear();
};

namespace quadmesh {
inline Qmesh qmesh;  // the mesher's dual state, which the factor driver fills: quadmesh/ only
}
inline const Qmesh& qmesh = quadmesh::qmesh;

// The polygon released (its slot in the list emptied).
void qmngonfree(Qmesh& m, Qmngon* g);

// The first present link clockwise (j-1, j-2, ...) or counter-clockwise
// (j+1, ...) from link j (1..4) of e, with its boundary flag: 0; 1 when no
// other link is present (the references unchanged).
[[nodiscard]] hxint qmlinkcw(hxint j, const Qminode& e, Qmdnode*& node, bool& bflag);
[[nodiscard]] hxint qmlinkccw(hxint j, const Qminode& e, Qmdnode*& node, bool& bflag);
// The link (1..4) of e that is n, 0 when none is.
hxint qmlinkof(const Qminode& e, const Qmdnode* n);
// The place of d among g's vertices, -1 when it is none of them.
hxint qmvertindex(const Qmngon& g, const Qmdnode* d);
// The vertex after c on a face traced counter-clockwise, c reached from
// prev: at an interior node the next link clockwise from the one back to
// prev, along the chain or through the link at a boundary node; null when
// the dual is malformed there.
Qmdnode* qmtracestep(Qmdnode* c, const Qmdnode* prev);

// Every polygon of the factor whose boundary nodes are given (nb of them,
// nq interior nodes): created with its vertices, positions and neighbours,
// the count added to npoly, both parities flipped. Status 0; 1 after
// " ERROR: malformed dual" when a trace cannot go on or loops past the
// records (the polygons made so far stay).
[[nodiscard]] hxint qmngontrace(Qmesh& m, const std::vector<Qmbnode*>& bnodes, hxint nq, hxint nb,
                                unsigned& iparity, unsigned& pparity, hxint& npoly);
// The polygons of a new dual (npoly 0: traced in full) or the split of the
// existing ones along the chord that starts at start.
[[nodiscard]] hxint qmngons(Qmesh& m, Qmdnode* start, const std::vector<Qmbnode*>& bnodes, hxint nq, hxint nb,
                            unsigned& iparity, unsigned& pparity, hxint& npoly);

// The quad mesher's ERROR lines: printed and counted as an error of a
// command file.
void qmerror(const std::string& text);

}  // namespace hx
