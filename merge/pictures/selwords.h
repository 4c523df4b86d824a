// The picture selection of the merge phase: which parts ("p", "dp", "ap",
// "rp", "dap", "rap", "dps", "aps", "rps"), materials ("m", "dm", "am", "rm",
// "dam", "ram", "dms", "ams", "rms"), block-boundary interfaces ("dbb",
// "abb", "rbb", "dabb", "rabb", "dbbs", "abbs", "rbbs"), surface
// definitions ("dsd", "asd", "rsd", "dasd", "rasd", "dsds", "asds",
// "rsds", "ansd") and 3D curves ("dcd", "acd", "rcd", "dacd", "racd",
// "dcds", "acds", "rcds") the pictures show, and the elements chosen by
// their measure ("elm", "elmoff"). The words change display flags and ask
// for a redraw; the part and material words make the map of the shown
// nodes again.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

void selword(Wordview word);

}  // namespace hx
