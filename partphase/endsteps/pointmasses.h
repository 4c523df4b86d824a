// The point masses and springs of a part ("pm", "npm": part list 35;
// "spring": list 37), as entries of the tables the deck writers read: the
// region point masses (work array ptmass116, 8 words an entry: the node,
// the mass, three inertias, two dampings, the packed mass flags), the node
// point masses at their numbered positions (ptmass117) and the springs at
// their numbers (springdamp, 14 words a spring).
#pragma once

#include "core/types.h"

namespace hx {

// The words of a point-mass entry (ptmass116 and ptmass117).
inline constexpr hxint pmasswords = 8;

// A "pm" entry for every node of its region (k outermost, i innermost),
// then for the ntrans transition nodes inside it; an "npm" command makes
// its node (the next node number) and stores it at the position of its
// number, shifted by its increment per part built before; a position below
// 1 or beyond what the table may hold (wakeyedmax) is warned of instead.
void pointmasses(hxint ntrans);
// The springs of the part's "spring" commands, numbered as the point
// masses (a number beyond the table's bound warned of and not stored),
// their ends the nodes at the given reduced indices or point-mass
// positions.
void applysprings();

// The words of a spring record, and the place before the first word of the
// record of spring s (from 1) in the spring table, which first grows to s
// records, the new ones cleared.
inline constexpr hxint springrecwords = 14;
hxint springslot(hxint s);

}  // namespace hx
