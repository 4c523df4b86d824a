// What the fixed-column decks have no card for (the keyword deck or another
// code's deck writes it): the nodal conditions of the kinds no group of the
// deck takes, the face conditions, the tie-breaking node sets. Each kind
// the mesh holds is named once, by the words that give it, in a warning,
// and the deck leaves it out (its control-card counts are those of what the
// deck holds).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The nodal conditions of the kinds that no group of the deck writes, kind
// by kind in the order of the kinds: " warning - <count> <what> (<words>)
// are left out: the <deck> deck has no card for them". written: the kinds
// that this deck writes, or warns of itself, beyond those both decks
// write. A record switched off ("rml", a replaced condition) or whose
// shell was deleted counts for none.
void nodecondsleftout(const Mergedmesh& mesh, std::span<const hxint> written, Deckkind kind);

// " warning - <count> <what> are left out: <why>"; nothing for a count of
// 0. The one form of every deck's warning of what it leaves out.
void leftoutwarn(hxint count, std::string_view what, std::string_view why);

// The same walk for any deck: the records for which written(record) is
// false, kind by kind in the order of the kinds, each kind named by the
// words that give it, for the reason why(kind) (the keyword deck's).
void nodecondsleftout(const Mergedmesh& mesh, const std::function<bool(const hxint* rec)>& written,
                      const std::function<std::string(hxint kind)>& why);

struct Leftout {
  // What the deck has no card group for at all (the face conditions named
  // by their words, the tie-breaking node sets), which the keyword deck
  // writes.
  std::vector<std::string> nocard;
  // One warning per entry: " warning - the <deck> deck has no card for
  // <what>: left out".
  void report(std::string_view deck) const;
};

// The face conditions and the tie-breaking node sets of the mesh that the
// deck has no card for; facekinds: the face conditions this deck writes
// beyond those both decks write.
Leftout d3facesleftout(const Mergedmesh& mesh, std::span<const hxint> facekinds = {});

}  // namespace hx
