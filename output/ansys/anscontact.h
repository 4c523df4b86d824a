// The contact pairs of the ANSYS deck: each sliding interface of an ANSYS
// contact type (node-to-surface, surface-to-surface) with members on both
// sides becomes a target element type (TARGE170) with its real-constant
// set and one or two contact element types (CONTA175, or CONTA173 and
// CONTA174), defined after the materials; the surface elements are laid
// over the sides' nodes by ESURF near the end of the deck.
#pragma once

#include "output/ansys/ansdeck.h"

namespace hx {

// The element types, options and real constants; the numbers come from the
// deck's one counter and are kept for the surface elements.
void anscontet(Ansdeck& d);
// The surface elements: TYPE (and REAL for the target), the side's nodes
// selected, ESURF.
void anscontsurf(const Ansdeck& d);

}  // namespace hx
