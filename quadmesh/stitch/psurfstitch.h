// The stitching of a region's polygon surfaces into one conforming
// surface: the cut pieces and the uncut surfaces they reach take part, every
// element at a free boundary node is removed, the gaps so opened are
// described by closed gap loops along the first layer inside the free
// boundaries (seam stretches chained end to end, rings round the uncut
// surfaces), the loops given partners across the gaps, merged and split at
// pinches, and filled with triangles by ear clipping; the kept nodes and
// elements and the gap triangles make the new surface, whose boundary is
// the chain of the cut runs.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The flags of the surfaces that take part (2 a seed, a surface with a
// boundary node on the cut; 1 reached from the seeds through a free boundary
// node within tol of it; 0 not taking part); codes the stitch codes of
// every surface.
std::vector<hxint> psurfconnect(const Qmpsurflist& list, const std::vector<std::vector<std::int64_t>>& codes,
                                double tol);

// The surfaces of list (their boundary codes edited in place) stitched
// into result, with tol the distance of the connection and partner
// searches. A list of one surface is its own result. False, its cause recorded
// (qmfault), when a walk or loop does not close, or
// after the error that names several pieces with no cut run between them;
// without a cut run the first surface is the result, with a warning.
[[nodiscard]] bool psurfstitch(Qmpsurflist& list, double tol, Qmpsurf& result);

}  // namespace hx
