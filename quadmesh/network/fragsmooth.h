// A traced fragment in the fragment buffer made a usable mesh line: its
// inner points straightened on the surface from both fixed ends inward, or
// relaxed by alternate points with surplus points dropped, and the chain
// re-spaced to the target spacing with the point-count parity the network
// needs. No move is kept that would cross the network.
#pragma once

#include "core/types.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The inner points moved, the count kept; at most smoothmaxit passes.
void smoothfrag(Qmnet& net, const Qmpsurf& s);
// The inner points relaxed by alternate points, short ones dropped where
// the shortcut is clear (start and end the fragment's end nodes); a count
// of the other parity re-spaced in space at the end.
void relaxfrag(Qmnet& net, const Qmpsurf& s, hxint start, hxint end, hxint parity);
// The flagged points dropped where the network allows, then points put in
// so that every segment is about fragspacing long, at least fragminseg
// segments, the count of parity fragparity: placed by the parameters
// (mode 2) or in space and projected (mode 3). The buffers grow to fit.
enum : hxint { respaceuv = 2, respacespace = 3 };
void respacefrag(Qmnet& net, const Qmpsurf& s, hxint mode);

}  // namespace hx
