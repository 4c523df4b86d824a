// The components of the ANSYS deck: every named element set and node set
// of the model selected by runs of deck numbers and grouped under its name
// by CM, the element components first.
#pragma once

#include <set>
#include <string>

#include "output/ansys/ansdeck.h"

namespace hx {

// The element components; the names they took, as ANSYS reads a name (in
// capitals, blanks dropped).
std::set<std::string> anselemcomp(const Ansdeck& d);
// The node components. ANSYS keeps one component of a name, a node one
// replacing an element one: a node set whose name an element component
// took (taken) is written with an X after it (X2, X3 ... where that is
// taken too by a component), warned of.
void ansnodecomp(const Ansdeck& d, const std::set<std::string>& taken);

}  // namespace hx
