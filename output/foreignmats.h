// Why a deck has no definition of a material another code's commands (or a
// reader of another code's deck) defined: the words a writer adds to its
// " not defined" warning, so that the run says whose material it is.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// ": it is defined for the NASTRAN deck, not for the ABAQUS deck" for
// material m that another code's commands or reader defined (deck the code
// of the deck written); empty when m is no other code's.
std::string foreignmat(const Mergedmats& mats, hxint m, Outcode deck);

// For a deck that has no card of some materials: the materials that a
// code's material command or a reader defined and that the deck does not
// write (written(m) false), named in one warning as left out, with the
// decks they were defined for: " warning - the GEMINI deck has no card for
// 2 materials (defined for the NASTRAN deck): left out" and then why (tail,
// e.g. ", its elements give their numbers alone"). The number of them.
hxint materialsleft(const Mergedmats& mats, std::string_view deck, const std::function<bool(hxint)>& written,
                    std::string_view tail);

}  // namespace hx
