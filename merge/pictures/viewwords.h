// The view commands of the merge phase: the rotations ("rx", "ry", "rz"),
// the translations ("u"/"ytrans", "d", "l", "r"/"xtrans"), the zooms ("zf",
// "zb"), the centre of rotation ("trans"), the fixed view ("fix",
// "unfix"), the perspective angle ("angle") and the axis scale factors
// ("scal"/"scale", "xscl"/"xscale", "yscl"/"yscale", "zscl"/"zscale").
// Each reads its operands, changes the view and asks for the picture to be
// drawn again; an operand that is refused changes nothing. A rotation of a
// free view after a translation first moves the centre along the line of
// sight to the middle of what lies under the picture centre.
#pragma once

#include <string_view>

#include "core/textfmt.h"

namespace hx {

// Carries out one of the words above.
void viewcmd(Wordview word);

// The depth of the view centre re-centred on the merged mesh and the shown
// surfaces under the picture centre (the request cleared).
void viewrecentre();

// One real at its prompt into v; false when the command is abandoned. And
// the redraw request of a word that changed the view.
bool readviewreal(std::string_view prompt, double& v);
void viewchanged();

}  // namespace hx
