// Why a deck has no definition of a material another code's commands (or a
// reader of another code's deck) defined: the words a writer adds to its
// " not defined" warning, so that the run says whose material it is.
#pragma once

#include <string>
#include <string_view>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// ": it is defined for the NASTRAN deck, not for the ABAQUS deck" for
// material m that another code's commands or reader defined (deck the code
// of the deck written); empty when m is no other code's.
std::string foreignmat(const Mergedmats& mats, hxint m, Outcode deck);

}  // namespace hx
