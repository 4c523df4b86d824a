// What the draw pictures read of the named sets and of the element shapes,
// which belong to the merge phase and the output support above this folder:
// the members of a node set by name (none, and no set made, for a name no
// set has), the member entries of a face set kind by kind (likewise), and
// the face number of a brick face on the brick's true shape. The merge
// phase and the output support register them at start-up.
#pragma once

#include <string_view>
#include <vector>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

// Words 1 to 13 of a face-set member entry (word 1 the key, 2 and 3 the
// tree links, the nodes from word 4 or 5 on, by kind).
inline constexpr int fsetentrycopy = 13;

struct Setviews {
  // The generated node numbers of the node set, in its order.
  std::vector<hxint> (*nsetmembers)(std::string_view name8) = nullptr;
  // The entries of kind k (1..4) of the face set, in walk order (a member,
  // its lower tree, its higher one), fsetentrycopy words each.
  std::vector<hxint> (*fsetmembers)(std::string_view name8, hxint k) = nullptr;
};
void setsetviews(const Setviews& v);
const Setviews& setviews();

// The face of element e of kind 2 (8-node brick) or 4 (20-node brick) whose
// corners (merged numbers) are given, numbered on the element's true shape:
// a wedge's or a tetrahedron's face number, the stored face code for the
// other shapes.
using Brickfacehook = hxint (*)(hxint kind, hxint element, hxint facecode, const hxint corners[4]);
void setbrickfacehook(Brickfacehook h);
hxint brickface(hxint kind, hxint element, hxint facecode, const hxint corners[4]);

void setviewsmissing(Hooknames& missing);

}  // namespace hx
