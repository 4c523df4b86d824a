// Picture fitting of the merge phase ("center"): the window rectangle of
// what the picture shows (the merged mesh's shown elements, exploded when
// the display list starts with the explode marker, the named face sets of
// the label display, the particles, the shown surfaces), its middle brought
// to the middle of the window and its larger side made 95 % of the window.
// Nothing shown: nothing changes.
#pragma once

#include "core/textfmt.h"
#include "graphics/view/scrext.h"

namespace hx {

// "center".
void centercmd(Wordview word);
// What the interface adds to the rectangle (the point-set editor's points
// and fitted grid), registered from gui/.
using Centerhook = void (*)(Scrext& e);
void setcenterhook(Centerhook h);

}  // namespace hx
