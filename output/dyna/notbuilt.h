// The card groups of the fixed-column decks that are not built yet: each
// group whose data the mesh holds is named once, in a warning, and the deck
// leaves it out (its control-card counts are 0, the size of what the deck
// holds); a group without data writes what a count of 0 writes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/mergedmesh.h"

namespace hx {

struct Notbuilt {
  std::vector<std::string> groups;
  // One warning per group: " warning - the <deck> <group> cards are not
  // built yet: the deck leaves them out".
  void report(std::string_view deck) const;
};

// The groups of the DYNA3D deck whose data is present and that the deck
// cannot write yet; a deck that writes more passes the kinds of the nodal
// and of the face conditions it writes beside them.
Notbuilt d3notbuilt(const Mergedmesh& mesh, std::span<const hxint> nodekinds = {},
                    std::span<const hxint> facekinds = {});

}  // namespace hx
