// The sweeps of one pass of the uniform relaxation of volume regions: the
// interior sweep moves the nodes of the regions by their eight index cells,
// the boundary-layer sweep the numbers of the enclosed set by the cells of
// their cell lists (across block-boundary interfaces and the other regions
// of the command), the Neumann sweep (unifmneumann.h) the numbers of the
// Neumann set with ghost cells. Each reads the source set and writes the
// destination set, so a pass is a Jacobi step; a node written gets w P +
// (1 - w) Q (P the stencil's point, Q its source position) and the code -14.
// A node whose stencil cannot be formed keeps its source position.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/realarr.h"
#include "core/types.h"
#include "core/vec3.h"
#include "geometry/surfaces/surftable.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/unifmarea.h"
#include "meshgen/relax/unifmstencil.h"

namespace hx {

// The surfaces a sweep puts a moved node back onto: the lists of the
// surface attachments at the nodes that may be projected, gathered once per
// record (composites expanded), by number and by node position.
struct Usurfs {
  std::vector<std::vector<Srfentry>> lists;
  std::unordered_map<hxint, std::size_t> bynumber;
  std::unordered_map<hxint, std::size_t> bypos;
  const std::vector<Srfentry>* ofnumber(hxint n) const {
    const auto it = bynumber.find(n);
    return it == bynumber.end() ? nullptr : &lists[it->second];
  }
  const std::vector<Srfentry>* ofpos(hxint p) const {
    const auto it = bypos.find(p);
    return it == bypos.end() ? nullptr : &lists[it->second];
  }
};

// Adds the list of number n, the surfaces attached at its node or the
// members of its group (D, G, members as unifmgroups lays them out), when
// it has one and none yet.
void usurfsadd(Usurfs& surfs, hxint n, const Unumbers& nums, std::span<const std::int64_t> D,
               std::span<const std::int64_t> G, std::span<const std::int64_t> members);

// What the sweeps of one record read.
struct Uvol {
  explicit Uvol(const Nodegrid& grid) : g(grid) {}
  Nodegrid g;  // the part: buffer A and the node codes
  hxint s = 1;
  hxint coordkind = 1;
  double scale = 0.0;
  Unumbers nums;
  hxint nn = 0;
  std::span<const std::int64_t> D, G, members, off, cells, enclosed, interior, neumann;
  std::span<const Regbox> regions;  // full indices
  // The partition indices of each direction: part[d][f - 1] for full index f.
  std::vector<char> part[3];
  Usurfs surfs;
};

// One pass's buffers.
struct Ubuffers {
  Realarr src[3];
  Realout dst[3];
};
// From A (the part's coordinates) to B (second) when atob, else back.
inline Ubuffers ubuffers(const Nodegrid& g, const Realout second[3], bool atob) {
  if (atob) return {{g.c[0], g.c[1], g.c[2]}, {second[0], second[1], second[2]}};
  return {{second[0], second[1], second[2]}, {g.c[0], g.c[1], g.c[2]}};
}

void unifmintsweep(const Uvol& u, const Ubuffers& b, double w, hxint& nwarn);
void unifmbndsweep(const Uvol& u, const Ubuffers& b, double w, hxint& nwarn);

// What the sweeps share with the Neumann sweep.
namespace unifm {
// The linear indices of the nodes of number n (one, or a group's members);
// 0 when n is passed over: a held member, no free node, or more than
// unifmmaxmembers members.
int membersof(const Uvol& u, hxint n, hxint L[]);
// The source position of node position p (from 1), Cartesian.
Vec3 cartat(const Uvol& u, const Ubuffers& b, hxint p);
// Gathers cell id into c at slot c.n with the node's corner; false when the
// cell has no corner carrying n.
bool gathercell(const Uvol& u, const Ubuffers& b, hxint id, hxint n, Ucells& c);
// Puts the Cartesian point P onto the surfaces of number n (if any) and
// writes it to every member, each blended with its own source position.
void writemembers(const Uvol& u, const Ubuffers& b, hxint n, const hxint L[], int m, Vec3 P,
                  double w, hxint& nwarn);
// Every member keeps its source position.
void keepmembers(const Uvol& u, const Ubuffers& b, const hxint L[], int m);
}  // namespace unifm

}  // namespace hx
