// The block-boundary patches of the grid writers (TASCflow, CFX-4): each
// side of a block-boundary interface is a patch, an index box on one face
// of a part with the interface's number, and its partner is the later
// patch of that number whose corners fit best under one of eight corner
// orderings, with a relative measure of the misfit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// A region record of the face file (kind -34): a block-boundary patch
// (its interface number not 0) or a named face region (0), its part, its
// index box and the text of its name (its 64 characters, trailing blanks
// cut; the first 32 are the name of a region).
struct Regionrec {
  hxint iface = 0, part = 0;
  hxint box[6] = {};  // first and last i, j, k within the part
  std::string text;
  std::string name;       // its first 32 characters, trailing blanks cut
  bool internal = false;  // the text begins with the escape character (a patch type of the flow codes)
};
// The region records of the mesh in their order: the records of kind -34
// that are pieces of the parts' task blocks, not the FLUENT boundary faces
// of the user's that share the code.
std::vector<Regionrec> regionrecs(const Mergedmesh& mesh);
// Whether a face record of kind -34 is a FLUENT boundary face ("fbc"): it
// names its element (a brick, or minus a shell) and its face, where a piece
// holds name characters in those words.
bool fluentface(const hxint* w);

struct Patch {
  hxint iface = 0;   // the interface number; 0 once the patch is paired
  hxint part = 0;
  hxint box[6] = {};  // first and last i, j, k within the part
  double corner[4][3] = {};
  hxint copy = 0;      // the interface number kept while iface is cleared
  hxint partner = 0;   // the partner's index (from 1) once a pair is made or failed
  hxint order = 0;     // the winning corner ordering
  hxint number = 0;    // the patch number of the file
  hxint firstnode = 0; // the node index of the part's node (1, 1, 1)
};

// The corners of a patch of the part of ni x nj x nk nodes whose node
// (i, j, k) has the coordinates xyz(i, j, k): corners 1 to 4 (first, first),
// (last, first), (first, last), (last, last) of the box's varying indices;
// nothing for a box of no zero extent.
template <class Xyz>
void patchcorners(Patch& p, Xyz&& xyz) {
  const hxint* b = p.box;
  if ((b[1] - b[0]) * (b[3] - b[2]) * (b[5] - b[4]) != 0) return;
  int c = 0;
  for (const hxint k : {b[4], b[5]}) {
    for (const hxint j : {b[2], b[3]}) {
      for (const hxint i : {b[0], b[1]}) {
        if (c < 4) xyz(i, j, k, p.corner[c++]);
        if (b[1] == b[0]) break;
      }
      if (b[3] == b[2]) break;
    }
    if (b[5] == b[4]) break;
  }
}

// The partner of patch d (from 1) among the later patches of its interface
// number, with the misfit and the winning ordering; 0 when d is paired
// already, -1 when it has none.
hxint patchmatch(const std::vector<Patch>& table, hxint d, double& mismatch, hxint& order);

}  // namespace hx
