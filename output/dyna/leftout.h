// The nodal conditions a deck names as left out in the cases its own writer
// knows (the keyword deck's temperatures under another thermal effects
// option, the nodes of an interface whose contact it does not write): each
// kind named once, by the words that give it, in a warning. The kinds a
// deck writes in no case are the code descriptor's (output/condsleft).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/mergedmesh.h"

namespace hx {

// " warning - <count> <what> are left out: <why>"; nothing for a count of
// 0. The one form of every deck's warning of what it leaves out.
void leftoutwarn(hxint count, std::string_view what, std::string_view why);

// The nodal-condition records for which written(record) is false, kind by
// kind in the order of the kinds, each kind named by the words that give
// it, for the reason why(kind). A record switched off ("rml", a replaced
// condition) or whose shell was deleted counts for none.
void nodecondsleftout(const Mergedmesh& mesh, const std::function<bool(const hxint* rec)>& written,
                      const std::function<std::string(hxint kind)>& why);

// The failure nodes ("fn") where the mesh has no failure table, which the
// linear elements make and the decks write them from: all left out, named
// for the reason why.
void failnodesleftout(const Mergedmesh& mesh, std::string_view why);
inline constexpr std::string_view failnowhy = "no failure table holds them: the linear elements make those tables";

}  // namespace hx
