// Control-phase commands of the pictures: the PostScript family ("postscri",
// "ps"), the part mode ("partmode"), the display settings ("set"), the desk
// calculator ("dc") and user functions ("def").
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// The PostScript family, the colour switches, the item colours and the line
// thickness that these commands set are the pictures' own
// (graphics/devices/picout.h).
struct Picsettings {
  char deftv[8];          // default picture word
  Picsettings();
};
inline Picsettings picsettings;

// Rows 1 to 5 of the control-phase interpreter: true when the word was one
// of their commands (also when the command then failed).
bool ctlpicture(Wordview word);

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void ctlpicturereset();

}  // namespace hx
