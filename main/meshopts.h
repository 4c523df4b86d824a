// The quad-mesher and output options of every phase: the limits of the
// quadrilateral mesher ("arquah", "esquah", "qsnglcri", "qkink", "qconcav",
// "qresolve", "qrefnn", "qcritang"), the radial factor for holes
// ("rfholes"), local rotations applied to global loads ("lcrtgl"), the
// element order and kind of the parts made from now on ("linear",
// "quadrati", "triquadr", "sparticl", "demicle"), the numbering offsets of
// the decks ("offset") and the temperatures ("temp", "gtemp").
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable meshopttable();

}  // namespace hx
