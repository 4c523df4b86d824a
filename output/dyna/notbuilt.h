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
  // What the deck has no card group for at all (the face conditions named
  // by their words, the tie-breaking node sets), which the keyword deck
  // writes.
  std::vector<std::string> nocard;
  // One warning per group: " warning - the <deck> <group> cards are not
  // built yet: the deck leaves them out"; one per entry of nocard: " warning
  // - the <deck> deck has no card for <what>: left out".
  void report(std::string_view deck) const;
};

// The groups of the DYNA3D deck whose data is present and that the deck
// cannot write yet: the nodal conditions, the face conditions, the
// tie-breaking node sets; a deck that writes more, or warns of what it has
// no card for, passes those kinds of the nodal and of the face conditions.
Notbuilt d3notbuilt(const Mergedmesh& mesh, std::span<const hxint> nodekinds = {},
                    std::span<const hxint> facekinds = {});

}  // namespace hx
