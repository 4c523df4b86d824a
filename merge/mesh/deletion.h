// Deleting elements of the merged mesh ("delem"): bricks leave their record
// files, shells, beams and 8-node shells stay there with their material
// lowered by 20000 (a material above 20000 becomes -material - 20000, so a
// deleted element never looks live). The element numbers behind them close
// up in every reference: face conditions, element-based nodal conditions,
// element and face sets, the part table's ranges. A brick face shared with
// a deleted brick becomes exterior. Then the active-node pass marks the
// nodes still used by anything; the others keep their rows and coordinates
// but lose their merged numbers, their nodal conditions (node field
// -n - 20000) and their place in the node sets.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

// The six kinds of "delem" in their order: "lb", "ls", "lbm", "qbm", "qs",
// "qb"; their element-set kind codes are 2, 1, 5, 6, 3, 4.
enum class Delkind { brick8, shell4, beam2, beam3, shell8, brick20 };

// The new number of element e after the deletion of the sorted numbers in
// del: 0 when e is one of them, else e lowered by those below it.
hxint delrenum(const std::vector<hxint>& del, hxint e);

// The material word of a deleted shell, beam or 8-node shell.
constexpr hxint deletedmat(hxint mat) { return mat <= 20000 ? mat - 20000 : -mat - 20000; }

// Deletes the elements of one kind, numbers sorted, unique and within
// 1..count, and brings every reference up to date (the active-node pass is
// the caller's).
void delelements(Delkind kind, const std::vector<hxint>& del);

// The active-node pass: the active-nodes bit vector made from what uses the
// nodes, the nodal conditions of inactive nodes switched off, the inactive
// nodes dropped from every node set.
void activenodepass();

// What follows a deletion: the active-node pass, the display lists of the
// pictures gathered again from every part, the nodes numbered anew (the
// last node merge applied again).
void afterdeletion();

// "delem" at " merge>".
void delemcmd();
// Spring s of "spring" zeroed, the count kept; nothing for s outside
// 1..the spring count.
void spddelete(hxint s);
// "delspd" (one number) and "delspds" (a list): numbered springs and
// dampers zeroed, their count kept; a number out of range is an input
// error, the others of a list are still deleted.
void delspdcmd();
void delspdscmd();

}  // namespace hx
