// What a deck leaves out of the beams it writes, besides their elements:
// the end offsets and releases that a read deck gave them (written by the
// decks of Cap::beamoffsets and Cap::beamreleases), the values of the
// section definitions they name (none in a deck of Cap::nobeamsections)
// and the direction that orients them (none in a deck of Cap::orientnodes,
// which orients a beam by a node alone); counted in one pass over the beams
// and named in one warning after the writer, so that no deck drops them
// without a word.
#pragma once

#include <string>

#include "core/codetable.h"
#include "core/mergedmesh.h"

namespace hx {

// "the end offsets of 2 beams and the end releases of 1 beam" of what a
// deck of those capabilities leaves out of the mesh's beams; "" for
// nothing. A deck that writes no beam leaves nothing out of them here.
std::string beamsleft(const Mergedmesh& mesh, const Capset& caps);

// After the writer of a deck: " warning - the ABAQUS deck has no card for
// the end offsets of 2 beams: left out", of beamsleft; nothing when it
// leaves nothing out.
void beamsleftwarn(const Mergedmesh& mesh, const Codedesc& desc);

}  // namespace hx
