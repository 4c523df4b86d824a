// Control-phase commands of the pictures: the PostScript family ("postscri",
// "ps"), the part mode ("partmode"), the display settings ("set"), the desk
// calculator ("dc") and user functions ("def").
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

struct Picsettings {
  char psfamname[80];     // family of PostScript files; "none": no files are written
  char psfamsave[80];     // the family that "on" brings back
  hxint psfamlen = 0;     // leading characters of psfamname that form the file names
  hxint psfamseq = 0;     // number of the last file of the family
  char deftv[8];          // default picture word
  hxint cblindflag = 0;   // 1: the colour-blind colour mapping
  hxint bgcolorflag = 0;  // 1: colours 1 and 8 exchanged
  double linethick = 0.0;  // line thickness of the pictures, 0 to 10
  Picsettings();
};
inline Picsettings picsettings;

// Rows 1 to 5 of the control-phase interpreter: true when the word was one
// of their commands (also when the command then failed).
bool ctlpicture(Wordview word);

}  // namespace hx
