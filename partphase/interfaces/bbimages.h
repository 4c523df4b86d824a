// Node images across same-part interfaces: where a node given a position
// ("pa", "pb") is a corner of one side of a same-part pair without a normal
// offset, the corresponding corner of the other side takes the position
// carried across by the two sides' transformations (bbcornerimage); images
// of images are followed until no new node turns up (bbnodeimages).
#pragma once

#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// A node (reduced indices) and its position in the part's coordinates.
struct Bbimage {
  hxint i = 0, j = 0, k = 0;
  double p[3] = {};
};

// The direct images of node n (reduced indices, position in the part's
// coordinates) across the part's same-part pairs, the positions read from
// the node arrays g. ambiguous: a distance-chosen orientation on the way
// was not clearly better than the next (the best sum more than 0.8 of the
// second).
std::vector<Bbimage> bbcornerimage(const Bbimage& n, const Nodegrid& g, bool& ambiguous);

// Every node reached from the nodes of the region (six reduced indices)
// through images, each once: a node that has images comes before them. The
// positions are the node arrays' for the region's nodes, carried across for
// the rest.
std::vector<Bbimage> bbnodeimages(const hxint region[6], const Nodegrid& g, bool& ambiguous);

}  // namespace hx
