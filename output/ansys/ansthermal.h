// The thermal loads of the ANSYS deck, after the pressures: the nodal
// temperatures as D cards of TEMP where an element type of the deck has a
// temperature freedom (a thermal or coupled-field analysis: the freedom's
// value), else as BF cards of TEMP (the structure's temperature load), the
// element heat generation as BFE, the
// convection faces as a node selection and SF, and the heat flow, fluid
// flow, current and flux as F cards. Each block writes its header before
// its first card only.
#pragma once

#include "output/ansys/ansdeck.h"

namespace hx {

void anstemps(const Ansdeck& d);
void anshgen(const Ansdeck& d);
void ansconv(const Ansdeck& d);
void ansheatflow(const Ansdeck& d);

}  // namespace hx
