// The coupled freedoms and constraint equations of the ANSYS deck: the
// node-set constraints and the joints of shared freedoms as CP sets, the
// constraint equations of "mpce" as CE cards.
#pragma once

#include <string_view>
#include <vector>

#include "core/types.h"
#include "output/ansys/ansdeck.h"

namespace hx {

// One CP line: "CP", the set number, the freedom's label and the nodes,
// separated by single commas.
void anscpcard(hxint set, std::string_view label, const hxint* nodes, std::size_t count);

// The CP sets of the node-set constraints, then of the joints, numbered
// from 1 in the deck.
void anscouple(const Ansdeck& d);
// The CE cards, three terms to a line.
void ansceqn(const Ansdeck& d);

}  // namespace hx
