// The SAP2000 file of code 55: the IGES file "sapmesh.igs" in the current
// directory whatever the output name says, of the finite-element entities of the merged mesh
// (sapentities): its start line (the run title), its three global lines,
// the directory and parameter sections and the terminate line. The file
// is written beside its name and renamed into place when complete.
#pragma once

#include <string>
#include <string_view>

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

// The file's base name.
inline constexpr std::string_view sapfilename = "sapmesh.igs";

void sapwrite(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
