// The pressure loads of the ANSYS deck: one SFE card for every pressure
// face of the two face files, on the element the deck wrote for its brick
// or shell, with the face number of the brick's true shape.
#pragma once

#include "core/types.h"
#include "output/ansys/ansdeck.h"

namespace hx {

// The ANSYS face number (1 to 6; 0 when the face matches none of the
// shape) of a face on a brick that may be collapsed: brick the eight corner
// deck indices, face the four face corners as deck indices, changed in
// place: a triangle's corners shifted so that the repeated one is last.
// count the distinct corners (fewer than 3: no face number), shape the
// true node count (8, 6 a wedge, 5 a pyramid, 4 a tetrahedron); card, where
// given, the deck indices of the corners of the element's card as the
// solids' block writes it (a wedge's and a tetrahedron's corners repeated
// as its EN card repeats them, a brick's as they are).
hxint ansfacenum(const Ansdeck& d, const hxint brick[8], hxint face[4], hxint& count, hxint& shape,
                 hxint card[8] = nullptr);

// The pressure block, after the elements: nothing when no face holds a
// pressure.
void anspres(Ansdeck& d);

}  // namespace hx
