// Graphics core and devices, first form: the PostScript option and the
// colours of the drawing classes as the start-up and the control phase set
// them. No picture is drawn yet; the values wait for the drawing routines.
#pragma once

#include "core/types.h"

namespace hx {

struct Psdevice {
  hxint epsf = 0;              // -1: pictures are written as EPS files, 0: plain PostScript
  hxint itemcolor[6] = {};     // colour number of drawing classes 1..6 (0: the default)
};
namespace graphics {
inline Psdevice psdevice;  // the mutable instance: graphics/ only
}
inline const Psdevice& psdevice = graphics::psdevice;

// Sets the EPSF option of PostScript output (-1 on, 0 off).
void setepsf(hxint v);
// Stores the colour of drawing class 1 to 6 (1 mesh, 2 grid, 3 marker,
// 4, 5, 6 the axes "rax", "sax", "tax"); another class changes nothing.
void setitemcolor(hxint cls, hxint colour);

}  // namespace hx
