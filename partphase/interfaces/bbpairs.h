// Same-part interface pairs: interfaces whose two sides lie in the part
// being built ("bb" twice with one number, or "trbb" on a "bb" of the same
// part, list 49 against its first side in list 24). After each generation
// stage the second side's nodes follow the images of the first side's
// (bbpairsync): the two regions must fit, their corners are matched, and a
// finer second side gets the nodes between by interpolation. A pair with a
// normal offset on either side takes part only in the build's second run,
// from images of the first side made once the first run is over
// (bbpairimage) in work array 132.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The pairs kept in step after a stage: mode 0 moves the second sides'
// nodes at partition corners only, 1 those matched with the first side's
// rim, 2 every matched node; step the node step of the walk (the part's, or
// 1 after the passes over mid-side nodes). images: -1 in the first run
// (pairs with an offset are passed over), else the offset in work array 132
// of the first image block. Ill-fitting pairs raise the build's interface
// warning count and are reported ten times a build at most, refinement
// faults once.
void bbpairsync(const Nodegrid& g, hxint mode, hxint step, hxint images);
// The images, in each second side's frame, of the first sides of the pairs
// with an offset, appended to work array 132 as linked blocks (a link word,
// then the x, y and z of the first side's nodes, its first direction
// fastest); nothing unless an offset was recorded.
void bbpairimage(const Nodegrid& g);
// Words that bbpairimage will append for the part's pairs.
hxint bbspace();

}  // namespace hx
