// The node update of the uniform relaxation of face regions: the new
// position of a node is a weighted average over the quads around it, with
// weights from each quad's own shape in its tangent plane at the node
// (quadpinch, quadframe, fanaverage). unifmface moves the interior nodes of
// the face regions by their four quads, unifmbnd the movable border numbers
// (unifmgroups.h) by the quads of their quad lists, putting them back onto
// their surfaces. Both read the source set and write the destination set.
//
// A quad's corners follow its border; its first direction runs from corner 1
// to 2 (and 4 to 3), its second from 1 to 4 (and 2 to 3). The node is the
// quad's centre corner c: its first-direction neighbour is 2, 1, 4, 3, its
// second-direction neighbour 4, 3, 2, 1 and its diagonal 3, 4, 1, 2 for
// c = 1, 2, 3, 4.
#pragma once

#include <cstdint>
#include <span>

#include "core/types.h"
#include "core/vec3.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/unifmarea.h"
#include "meshgen/relax/unifmsweep.h"

namespace hx {

// A fan of at most 25 quads around one node.
struct Ufan {
  static constexpr int cap = 25;
  Vec3 x[cap][4];
  int centre[cap];
  int n = 0;
};

// A collapsed edge at the centre takes the opposite corner's position, so
// that no direction from the centre is zero.
void quadpinch(Ufan& f);
// The local coordinates (u, v) of every corner of every quad in the quad's
// tangent plane at its centre.
void quadframe(const Ufan& f, double U[][4], double V[][4]);
// The weighted average of the fan; false (p untouched) when the total weight
// is negligible against a sum (|W| <= 3.16e-18 |S|).
[[nodiscard]] bool fanaverage(const Ufan& f, const double U[][4], const double V[][4], Vec3& p);

// What the node updates of one record read.
struct Uface {
  explicit Uface(const Nodegrid& grid) : g(grid) {}
  Nodegrid g;  // the part: the first coordinate set and the node codes
  hxint s = 1;
  hxint coordkind = 1;
  double scale = 0.0;
  Unumbers nums;
  hxint n = 0;
  std::span<const std::int64_t> D, G, members, P, quads, bits;
  std::span<const Regbox> regions;  // full indices
  Usurfs surfs;                     // the surfaces of the movable numbers
};

void unifmface(const Uface& u, const Ubuffers& b, double w);
void unifmbnd(const Uface& u, const Ubuffers& b, double w, hxint& nwarn);

}  // namespace hx
