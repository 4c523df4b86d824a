// The uniform relaxation ("unifm", "unifmi": records of sub-type 6 of list
// 10): a node-based Winslow smoother that views a block part as an
// unstructured mesh, so that the nodes on the faces between the regions of
// one command and on same-part block-boundary interfaces move with the cells
// on both sides. unifm3db relaxes the records whose regions are faces (the
// face stage of the build), unifm3da those whose regions are volumes (the
// volume stage). Both read and write the part's coordinates (buffer A) and
// node codes in place, use second as buffer B, and put moved boundary nodes
// back onto the surfaces attached at them.
//
// Per record, in list order: the regions are checked (each must still have
// the record's dimension after the conversion to full indices, silently;
// a region with deleted entities: " warning - unifm smoothing on deleted
// regions"), the same-part interface nodes inside them freed, the nodes
// numbered and the structures laid out in the work area (unifmsetup.h),
// the region nodes copied to B; then up to N passes (word 8) of weight w
// (word 10) alternate between the buffers, so that a full run ends in A,
// and stop when the largest move of a pass is not above the tolerance
// (word 9). The interface nodes are held again after the passes.
//
// The two stop rules differ: the volume form keeps buffer A as it stands
// (after a stop on a pass that wrote B, the iterate before it); the face
// form copies B back when its parity flag says so, so the iteration that
// met the tolerance is never kept.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

void unifm3da(const Nodegrid& g, const Realout second[3], double scale);
void unifm3db(const Nodegrid& g, const Realout second[3], double scale);

}  // namespace hx
