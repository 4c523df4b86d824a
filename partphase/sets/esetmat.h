// The material of an element set: every member, of whatever kind, takes a
// new material, its record rewritten in place. Bricks mark the faces drawn
// as the visible surface by their face flags, which depend on the materials
// on both sides: a selected brick ends with every face flagged that has
// three corners or more, and an unselected brick of the same part that
// shares a face with one and had its old material flags that face when its
// own material is not the new one (and clears it when it is). The flagged
// faces are counted again in total and part by part.
#pragma once

#include <span>
#include <string_view>

#include "core/types.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

// The members of the element set of that name (made when missing) take
// material m.
void matsetcmd(std::string_view name8, hxint m);

// The parts' runs of flagged faces (first, last: the part words; count:
// the mesh count of them all) moved by change[p], the change of part p's
// flagged faces (change[0] unused): each run starts after the one before.
void facerunsmove(Partint first, Partint last, hxint Meshcounts::*count, std::span<const hxint> change);

}  // namespace hx
