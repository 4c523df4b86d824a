// The three queries of a (u, v) segment against the network's segment
// grid, each visiting only the cells the segment passes through: whether a
// surface path keeps clear of every network segment (and the sampled path
// when it does), and which segment a line crosses first with where it
// leaves the face beyond it.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/network/edgesub.h"
#include "quadmesh/network/netrec.h"

namespace hx {

// 0 when the surface path from (ua, va) to (ub, vb) keeps clear of every
// segment not at x1 or x2 (either -1), 1 blocked.
[[nodiscard]] hxint fragclear(Qmnet& net, const Qmpsurf& s, hxint x1, hxint x2, double ua, double va, double ub,
                              double vb);
// The same, with the sampled path in path when clear (emptied when
// blocked).
[[nodiscard]] hxint fragclearpath(Qmnet& net, const Qmpsurf& s, hxint x1, hxint x2, std::vector<Chainpt>& path,
                                  double ua, double va, double ub, double vb);

// A point of a line traced over the network: its parameters and the
// network segment it lies on (a == b at a node, both -1 free).
struct Crosspt {
  double u = 0.0, v = 0.0;
  hxint a = -1, b = -1;
};
// The fragment of the first segment the line p-q crosses (segments of
// fragment lastid ignored; -1 ignores nothing), or -1 with nothing
// changed. p becomes the crossing on its segment; q the exit from the face
// beyond it, or stays with no segment when the line ends inside the face.
hxint nextcrossing(const Qmnet& net, Crosspt& p, Crosspt& q, hxint lastid);

}  // namespace hx
