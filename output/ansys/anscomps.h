// The components of the ANSYS deck: every named element set and node set
// of the model selected by runs of deck numbers and grouped under its name
// by CM, the element components first.
#pragma once

#include "output/ansys/ansdeck.h"

namespace hx {

void anselemcomp(const Ansdeck& d);
void ansnodecomp(const Ansdeck& d);

}  // namespace hx
